// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls of the threshold page; each carries its id as its object name (ui/control_id.h),
// and the tests find each control by it.

enum class ThresholdControl {
    Grid = 1002,
    Upload = 1004,
    Set = 1005,
    Save = 1006,
    Print = 1010,
    PrintPreview = 1013,
    Progress = 1015,
    Status = 1022,
};
