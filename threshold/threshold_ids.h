// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Control ids of the threshold page; controls carry them as object names (ui/control_id.h), and
// the tests find each control by its id.

inline constexpr int IDC_THRESHOLD_GRID = 1002;
inline constexpr int IDC_THRESHOLD_UPLOAD = 1004;
inline constexpr int IDC_THRESHOLD_SET = 1005;
inline constexpr int IDC_THRESHOLD_SAVE = 1006;
inline constexpr int IDC_THRESHOLD_PRINT = 1010;
inline constexpr int IDC_THRESHOLD_PRINTPREVIEW = 1013;
inline constexpr int IDC_THRESHOLD_PROGRESS = 1015;
inline constexpr int IDC_THRESHOLD_STATUS = 1022;
