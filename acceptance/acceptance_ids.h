// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls of the acceptance page; each carries its id as its object name
// (ui/control_id.h), and the tests find each control by it.

enum class AcceptanceControl {
    Grid = 1003,
    Save = 1006,
    PrintPreview = 1007,
    Print = 1008,
    Progress = 1014,
    Status = 1022,
    ChooserLabel = 1040,
    Chooser = 1041,
    Summary = 1042,
    ResultLine = 1043,
};
