#pragma once
// The meter simulator: a protocol engine over a MeterImage, hosted on a pseudo-terminal so that the
// program talks to it through its real serial layer.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "link/meter_frame.h"
#include "sim/meter_image.h"
#include "sim/trace_replay.h"

enum class SimDelivery {
    Instant,  // the whole reply in one write, like a USB CDC device
    Paced,    // byte by byte at 19200 baud 8N1
    Chunked,  // a few bytes at a time with short gaps, like a USB-serial bridge
};

enum class SimFault {
    None,
    Silent,         // never answers
    Echo,           // a loop-back: returns every request as it came
    BadHeader0,     // reply byte 0 wrong
    BadHeader1,     // reply byte 1 wrong
    BadHeaderBoth,  // both header bytes wrong
    ShortReply,     // only the first shortBytes bytes of each reply
    Garbage,        // random bytes instead of a reply
    UnplugAfter,    // serves faultAfter requests, then the device disappears (hang-up)
    // A line error after faultAfter requests. On POSIX a line error is a hang-up: the open
    // descriptors of the line are hung up but the device stays, so the path opens again (unlike
    // UnplugAfter). Hanging up a pseudo-terminal's line needs CAP_SYS_ADMIN; without it the
    // meter unplugs instead.
    LineError,
    SlowFirstByte,  // the first byte of each reply comes slowFirstByteMs late
    // Once faultAfter requests are served, garbage at full speed and without pause until the meter
    // stops, like an adapter that babbles or a device that ignores the baud rate. Requests are
    // still logged, none is answered.
    Flood,
    // Serves faultAfter requests, answers the next one and disappears right after that reply, as
    // a meter unplugged the moment its last answer went out.
    UnplugAfterReply,
};

struct SimOptions {
    SimDelivery delivery = SimDelivery::Instant;
    SimFault fault = SimFault::None;
    // Requests served normally before the fault takes effect, counted from Start(); the fault
    // hits every request from then on, and a request it hits is still logged.
    int faultAfter = 0;
    int shortBytes = 20;
    int slowFirstByteMs = 200;
    int chunkBytes = 8;
    int chunkGapMs = 2;
};

// Answers requests exactly as the meter does. Pure: no I/O, no threads.
class MeterEngine {
  public:
    explicit MeterEngine(MeterImage image = {});
    // The reply to one request, or nothing when the meter would not answer it (no start mark, an
    // unknown command, a threshold set index beyond the ten).
    std::optional<MeterFrame> Answer(const MeterFrame& request);
    const MeterImage& Image() const { return m_image; }
    MeterImage& Image() { return m_image; }

  private:
    MeterImage m_image;
};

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
    MeterImage ImageSnapshot() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
