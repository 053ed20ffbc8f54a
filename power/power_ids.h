// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Control ids of the optical power page; controls carry them as object names (ui/control_id.h),
// and the tests find each control by its id.

inline constexpr int IDC_POWER_GRID = 1003;
inline constexpr int IDC_POWER_UPLOAD = 1005;
inline constexpr int IDC_POWER_SAVE = 1006;
inline constexpr int IDC_POWER_PRINTPREVIEW = 1007;
inline constexpr int IDC_POWER_PRINT = 1008;
inline constexpr int IDC_POWER_COUNT = 1012;
inline constexpr int IDC_POWER_PROGRESS = 1014;
inline constexpr int IDC_POWER_STATUS = 1022;
