// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threshold/threshold_upload.h"

#include <QCoreApplication>
#include <thread>

#include "job/job_steps.h"
#include "job/job_texts.h"
#include "job/meter_exchange.h"
#include "link/meter_discovery.h"
#include "link/meter_frame.h"
#include "link/meter_link.h"
#include "threshold/threshold_messages.h"
#include "threshold/threshold_values.h"

namespace {

enum class UploadPass {
    Check,     // the first pass, without progress
    Progress,  // the second pass, moving the bar
};

class ThresholdUpload {
  public:
    ThresholdUpload(MeterLink& link, const SerialPortLister& ports, ThresholdJobPort& port)
        : m_link(link), m_ports(ports), m_port(port), m_exchange(link) {}

    ThresholdUploadResult Run();

  private:
    ThresholdUploadResult ReadAllSets(UploadPass pass);
    ThresholdUploadResult ReadSet(int set);
    ThresholdUploadResult Fail(ThresholdUploadResult result, UploadPass pass);
    // Ends an upload the user stopped, quietly; the page's sets were not touched.
    ThresholdUploadResult Stop();

    MeterLink& m_link;
    const SerialPortLister& m_ports;
    ThresholdJobPort& m_port;
    MeterExchange m_exchange;
    ThresholdTexts m_texts;
};

ThresholdUploadResult ThresholdUpload::Run() {
    ClearStatusLine(m_port);

    if (!OpenMeterOrTell(m_link, m_ports, m_port)) {
        return m_port.StopRequested() ? Stop() : ThresholdUploadResult::MeterNotFound;
    }

    m_texts.Clear();
    m_exchange.ClearReply();
    ClearStatusLine(m_port);

    ThresholdUploadResult result = ReadAllSets(UploadPass::Check);
    if (result != ThresholdUploadResult::Success) {
        return Fail(result, UploadPass::Check);
    }
    m_port.SetProgressRange(0, THRESHOLD_SETS);
    m_port.SetProgressPos(0);
    m_port.ShowProgress(true);
    result = ReadAllSets(UploadPass::Progress);
    if (result != ThresholdUploadResult::Success) {
        return Fail(result, UploadPass::Progress);
    }

    m_port.ReplaceRows(BuildThresholdRows(m_texts));
    std::this_thread::sleep_for(m_link.Timing().beforeValidity);
    m_port.RecomputeValidity();
    std::this_thread::sleep_for(m_link.Timing().afterValidity);
    m_port.RepaintGrid();
    m_port.ShowMessage(JobText(MSG_UPLOAD_DONE), MessageKind::Success);
    m_link.ClosePort();
    m_port.ShowProgress(false);
    return ThresholdUploadResult::Success;
}

ThresholdUploadResult ThresholdUpload::ReadAllSets(UploadPass pass) {
    for (int set = 0; set < THRESHOLD_SETS; ++set) {
        if (m_port.StopRequested()) {
            return ThresholdUploadResult::Stopped;
        }
        const ThresholdUploadResult result = ReadSet(set);
        if (result != ThresholdUploadResult::Success) {
            return result;
        }
        if (pass == UploadPass::Progress) {
            m_port.SetProgressPos(set + 1);
        }
    }
    return ThresholdUploadResult::Success;
}

ThresholdUploadResult ThresholdUpload::ReadSet(int set) {
    const MeterFrame request = BuildReadThresholdSet(static_cast<uint8_t>(set));
    if (m_exchange.Send(request) != SendResult::Answered) {
        return ThresholdUploadResult::NoAnswer;
    }
    // An interrupt cuts the pause short; the read below then ends at once too.
    m_exchange.Pause(m_link.Timing().setReadPause);
    // A reply still short at the limit would leave the previous set's bytes behind its own:
    // refuse it rather than decode them.
    m_exchange.ReadReply(THRESHOLD_READ_REPLY_WAIT_MS);
    switch (m_exchange.CheckData(CMD_READ_THRESHOLD_SET)) {
        case ReplyVerdict::Accepted:
            break;
        case ReplyVerdict::Short:
            return ThresholdUploadResult::ReplyIncomplete;
        default:
            return ThresholdUploadResult::ReplyRefused;
    }
    DecodeThresholdSet(m_exchange.Reply(), set, m_texts);
    return ThresholdUploadResult::Success;
}

ThresholdUploadResult ThresholdUpload::Stop() {
    EndStoppedJob(
        m_link, m_port,
        QCoreApplication::translate("ThresholdUpload", STATUS_THRESHOLD_STOPPED).toStdString());
    return ThresholdUploadResult::Stopped;
}

ThresholdUploadResult ThresholdUpload::Fail(ThresholdUploadResult result, UploadPass pass) {
    // The sets are swapped in only once all ten were read: a stop before leaves them as they were.
    if (result == ThresholdUploadResult::Stopped || m_port.StopRequested()) {
        return Stop();
    }
    if (pass == UploadPass::Progress) {
        m_port.ShowProgress(false);
    }
    // An unanswered request leaves the link open, so that the next upload does not probe again;
    // a refused reply closes it and says so in the status line.
    EndFailedTransfer(m_link, m_port,
                      result == ThresholdUploadResult::NoAnswer
                          ? TransferFailure::LinkKept
                          : TransferFailure::InterruptedLineFirst);
    return result;
}

}  // namespace

ThresholdUploadResult UploadThresholds(MeterLink& link, const SerialPortLister& ports,
                                       ThresholdJobPort& port) {
    return ThresholdUpload(link, ports, port).Run();
}
