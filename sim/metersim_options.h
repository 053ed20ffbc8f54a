// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line of lumaro-metersim.

#include <string>

#include "sim/meter_image.h"
#include "sim/sim_options.h"

struct MetersimOptions {
    std::string image = "demo";  // demo, empty, or records:N
    std::string replay;          // a link trace to answer from instead of an image
    SimOptions sim;
    bool log = false;
    bool help = false;
    bool version = false;
    std::string error;  // set when the command line could not be read
};

MetersimOptions ParseMetersimOptions(int argc, char** argv);
// The image an --image value names; false when the value names none.
bool BuildMetersimImage(const std::string& name, MeterImage* image);
std::string MetersimHelp();
