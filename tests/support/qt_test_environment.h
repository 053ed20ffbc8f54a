// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One Qt application object for a whole test binary, made before the first test and gone after
// the last: a QApplication for the widget tests, a QGuiApplication where only fonts and painting
// are needed.

#include <gtest/gtest.h>

#include <memory>

template <typename Application>
class QtTestEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "lumaro-test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<Application>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

  private:
    std::unique_ptr<Application> m_app;
};
