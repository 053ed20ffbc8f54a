// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into a test binary that paints but shows no widget: its QGuiApplication.
#include <QGuiApplication>

#include "tests/support/qt_test_environment.h"

namespace {

const ::testing::Environment* const g_guiEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QGuiApplication>);

}  // namespace
