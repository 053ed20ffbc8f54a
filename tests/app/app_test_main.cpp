// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window tests share the program's own application object, made once for the binary.

#include <gtest/gtest.h>

#include "app/lumaro_app.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();  // ctest lists the cases at build time, where there is no display
    }
    LumaroApp app(argc, argv);
    return RUN_ALL_TESTS();
}
