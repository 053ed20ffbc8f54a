// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls of the main window and of the About box: each carries its id as its object name
// (ui/control_id.h), by which code and tests find it.

enum class WindowControl {
    Tabs = 1000,
    CompanyEdit = 1016,
    UserEdit = 1017,
    NoteEdit = 1018,
    CompanyLabel = 1019,
    UserLabel = 1020,
    NoteLabel = 1021,
    AboutOk = 1,        // the About box's OK button
    AboutCommand = 16,  // About..., in the window's context menu and on F1
};
