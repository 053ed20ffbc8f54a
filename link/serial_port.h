// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The serial device under MeterLink, as small as the link needs it. One implementation per
// operating system (serial_port_posix.cpp here); tests may put their own beneath a link.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class SerialOpenError {
    None,
    Missing,           // no such device
    NotSerial,         // the path names a file or device that is no serial port
    PermissionDenied,  // the user may not open it (on Linux: not in the dialout group)
    Busy,              // another program holds it
    OwnTerminal,       // the program's own controlling terminal, refused before a byte is sent
    Settings,          // opened, but the line settings could not be applied
    Other,
};

class SerialPort {
  public:
    virtual ~SerialPort() = default;

    // Clears the error state; returns true when a communication error (hang-up, I/O error) was
    // pending.
    virtual bool ClearError() = 0;
    // Bytes waiting in the input queue (a bounded one); -1 when the line has failed and nothing
    // that arrived before is left.
    virtual int QueuedInput() = 0;
    // Discards both queues.
    virtual void Purge() = 0;
    virtual void PurgeInput() = 0;
    // Writes up to count bytes within timeoutMs; returns how many the device took, -1 on failure.
    virtual int Write(const uint8_t* bytes, int count, int timeoutMs) = 0;
    // Reads up to count bytes that are already queued; returns how many, -1 on failure.
    virtual int Read(uint8_t* buffer, int count) = 0;

    enum class Event { Data, LineError, Woken, Timeout };
    // Waits until new input arrives, the line fails, Wake() is called or timeoutMs passes. Input
    // that was reported once and sits unread does not end the next wait, and while the input queue
    // is full new input waits until the owner has read some.
    virtual Event WaitEvent(int timeoutMs) = 0;
    // Ends a WaitEvent in progress on another thread (and the next one, if none is in progress).
    virtual void Wake() = 0;
};

// Opens and configures a serial device for the meter: exclusive, raw, 19200 baud. On a settings
// failure the port is still returned, with *error = SerialOpenError::Settings. A device that
// another program holds open, as /proc shows it, is Busy before it is opened: TIOCEXCL keeps out
// other users but not root. The line settings the device had are given back when the port goes.
std::unique_ptr<SerialPort> OpenSerialDevice(const std::string& path, SerialOpenError* error);

// Gives every port open now the line settings it had before it was opened, for a program that
// ends on a signal without closing them. Safe in a signal handler.
void RestoreOpenSerialLines();

// A program that holds a device open, as /proc shows it: its name (/proc/PID/comm) and id.
struct SerialDeviceHolder {
    std::string program;
    int pid = 0;
};

// The other programs that hold the device open, in process id order: those whose open files
// this user may see in /proc (all of them for root). This program itself is not among them.
std::vector<SerialDeviceHolder> OtherProgramsHolding(const std::string& path);

// Whether this program itself holds the device open (another of its links has it): a busy port is
// then no other program's doing.
bool IsSerialDeviceOpenHere(const std::string& path);
