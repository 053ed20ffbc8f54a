/*
 * Sets which ports the program sees: a simulated meter's for the demo, the named devices, or no
 * override.
 */
#include "sim/demo_meter.h"

#include "link/meter_discovery.h"

std::unique_ptr<CPtyMeter> StartDemoMeter() {
    auto meter = std::make_unique<CPtyMeter>(MeterImage::Demo());
    if (!meter->Start()) {
        return nullptr;
    }
    // Only after a successful start, so a failure leaves the port list alone.
    SetSerialPortOverride({meter->PortPath()});
    return meter;
}

bool ChooseMeterPorts(const ProgramOptions& options, std::unique_ptr<CPtyMeter>* demo) {
    if (options.demo) {
        *demo = StartDemoMeter();
        return *demo != nullptr;
    }
    if (!options.ports.empty()) {
        SetSerialPortOverride(options.ports);
    }
    return true;
}
