// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls of the optical power page; each carries its id as its object name
// (ui/control_id.h), and the tests find each control by it.

enum class PowerControl {
    Grid = 1003,
    Upload = 1005,
    Save = 1006,
    PrintPreview = 1007,
    Print = 1008,
    Count = 1012,
    Progress = 1014,
    Status = 1022,
};
