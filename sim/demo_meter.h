#pragma once
// The built-in simulated meter behind --demo: a demo image on a pseudo-terminal in this process,
// made the only port the program looks at.

#include <memory>

#include "link/program_options.h"
#include "sim/meter_sim.h"

// Starts the demo meter and points ListSerialPorts at it; nullptr when no pseudo-terminal could
// be had. The meter serves until the returned object goes.
std::unique_ptr<CPtyMeter> StartDemoMeter();

// Points the port list at what the options chose: the demo meter (started here and kept in
// *demo for the program's life), the --port devices, or the system's ports. False when the demo
// meter could not be started.
bool ChooseMeterPorts(const ProgramOptions& options, std::unique_ptr<CPtyMeter>* demo);
