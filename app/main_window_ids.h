// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The control ids of the main window and of the About box: controls carry them as object names
// (ui/control_id.h), by which code and tests find them.

inline constexpr int IDC_TABS = 1000;
inline constexpr int IDC_EDIT_COMPANY = 1016;
inline constexpr int IDC_EDIT_USER = 1017;
inline constexpr int IDC_EDIT_NOTE = 1018;
inline constexpr int IDC_STATIC_COMPANY = 1019;
inline constexpr int IDC_STATIC_USER = 1020;
inline constexpr int IDC_STATIC_NOTE = 1021;
inline constexpr int IDC_ABOUT_OK = 1;  // the About box's OK button
// The About command, in the window's context menu and on F1.
inline constexpr int IDM_ABOUTBOX = 16;
