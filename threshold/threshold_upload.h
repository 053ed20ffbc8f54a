// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// UploadThresholds: reads the meter's ten threshold sets (twice, the second time with progress)
// and hands the page ten new rows. It runs on a worker thread; everything it does to the page
// goes through the port.

#include <QtGlobal>

#include "link/meter_discovery.h"
#include "threshold/threshold_job_port.h"

class MeterLink;

// The meter's pacing of a set read: the link's set read pause after the request was answered,
// then the reply is collected within a wait limit.
constexpr int THRESHOLD_READ_REPLY_WAIT_MS = 200;

enum class ThresholdUploadResult {
    Success,
    MeterNotFound,
    NoAnswer,         // a request got no answer; the link stays open
    ReplyRefused,     // a header byte was not the meter's
    ReplyIncomplete,  // the reply was still short at the wait limit
    Stopped,          // the user stopped it before the sets were swapped in; the table as it was
};

// The status line after the user stopped an upload.
inline constexpr const char* STATUS_THRESHOLD_STOPPED =
    QT_TRANSLATE_NOOP("ThresholdUpload", "Upload stopped: the sets are as they were before");

// ports: where to look for the meter when the link is not open yet.
ThresholdUploadResult UploadThresholds(MeterLink& link, const SerialPortLister& ports,
                                       ThresholdJobPort& port);
