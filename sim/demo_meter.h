#pragma once
// The built-in simulated meter behind --demo: a demo image on a pseudo-terminal in this process,
// made the only port the program looks at.

#include <memory>

#include "sim/meter_sim.h"

// Starts the demo meter and points ListSerialPorts at it; nullptr when no pseudo-terminal could
// be had. The meter serves until the returned object goes.
std::unique_ptr<CPtyMeter> StartDemoMeter();
