// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into a widget test binary: its QApplication.
#include <QApplication>

#include "tests/support/qt_test_environment.h"

namespace {

const ::testing::Environment* const g_qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QApplication>);

}  // namespace
