// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PtyMeter: the meter simulator hosted on a pseudo-terminal, so that the program talks to it
// through its real serial layer (--demo, lumaro-metersim, the tests). It answers from a MeterImage
// through MeterEngine, or from a recorded link trace.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/meter_frame.h"
#include "sim/meter_image.h"
#include "sim/sim_options.h"
#include "sim/trace_replay.h"

// A simulated meter on a pseudo-terminal. The program opens PortPath() like any serial device.
class PtyMeter {
  public:
    explicit PtyMeter(MeterImage image = {}, SimOptions options = {});
    // A meter that answers from a trace instead of an image. It has no faults of its own (those of
    // the traced meter are in its replies); the delivery mode still applies.
    explicit PtyMeter(TraceReplay replay, SimOptions options = {});
    ~PtyMeter();
    PtyMeter(const PtyMeter&) = delete;
    PtyMeter& operator=(const PtyMeter&) = delete;

    bool Start();  // false when no pseudo-terminal could be had
    void Stop();
    std::string PortPath() const;

    void SetOptions(const SimOptions& options);
    // Pulls the plug now: the program's side sees a hang-up and the path no longer opens. Returns
    // once the device is gone.
    void Unplug();
    // Called on the serving thread with every whole request as it arrives; set it before Start.
    void SetRequestObserver(std::function<void(const MeterFrame&)> observer);

    // Every request received, in order (whole 40-byte frames).
    std::vector<MeterFrame> RequestLog() const;
    void ClearLog();
    // The bytes of a request begun and not yet whole; 0 once it went stale and was dropped.
    int PartialRequestBytes() const;
    MeterImage ImageSnapshot() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
