// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "job/job_steps.h"

#include "job/job_texts.h"
#include "link/meter_link.h"

// Hiding comes first, so the text is emptied out of the user's sight.
void ClearStatusLine(JobPort& port) {
    port.ShowStatusLine(false);
    port.SetStatusText("", MessageKind::Note);
}

bool OpenMeterOrTell(MeterLink& link, const SerialPortLister& ports, JobPort& port) {
    ProbeReport report;
    if (OpenMeter(link, ports, &report)) {
        return true;
    }
    // Asked only once the open has failed: a meter that did open gives true even with a stop
    // pending, which is left for the worker to notice.
    if (port.StopRequested()) {
        return false;  // the job ends quietly
    }
    port.ShowMessage(JobText(MSG_METER_NOT_FOUND), MessageKind::Failure);
    port.ShowProbeHint(ProbeHint(report));
    return false;
}

void EndStoppedJob(MeterLink& link, JobPort& port, const std::string& status) {
    (void)link;
    port.ShowProgress(false);
    // Set before the line is shown, so a port that prints on showing has this text to print, not
    // an earlier one.
    port.SetStatusText(status, MessageKind::Note);
    port.ShowStatusLine(true);
}

void EndFailedTransfer(MeterLink& link, JobPort& port, TransferFailure failure) {
    port.ShowMessage(JobText(MSG_UPLOAD_FAILED), MessageKind::Failure);
    switch (failure) {
        case TransferFailure::LinkKept:
            // Kept only while the device is there: a line that failed leads nowhere.
            if (!link.LineFailed()) {
                // Leaves the function, not just the switch, so the ClosePort at the end is
                // skipped; every other path reaches it.
                return;
            }
            break;
        case TransferFailure::LinkClosed:
            break;
        case TransferFailure::Interrupted:
            port.SetStatusText(JobText(STATUS_INTERRUPTED), MessageKind::Failure);
            port.ShowStatusLine(true);
            break;
        case TransferFailure::InterruptedLineFirst:
            port.ShowStatusLine(true);
            port.SetStatusText(JobText(STATUS_INTERRUPTED), MessageKind::Failure);
            break;
    }
    link.ClosePort();
}
