/*
 * Writes one threshold set by a single exchange with the meter. The job opens the link, gets the
 * user's consent, takes the focused row and its cell texts through the port, sends the request,
 * pauses and judges the reply. Each step that fails ends the run with its own result, and nothing
 * is sent before the row has passed its range check. The link, the port list and the page's port
 * are held by reference, so they must outlive the call.
 */
#include "threshold/threshold_set_job.h"

#include <thread>

#include "link/meter_discovery.h"
#include "link/meter_frame.h"
#include "link/meter_link.h"
#include "page/job_steps.h"
#include "threshold/threshold_messages.h"
#include "threshold/threshold_values.h"

namespace {

class ThresholdSetJob {
  public:
    ThresholdSetJob(MeterLink& link, const SerialPortLister& ports, ThresholdJobPort& port)
        : m_link(link), m_ports(ports), m_port(port) {}

    ThresholdSetResult Run();

  private:
    ThresholdSetResult End(ThresholdSetResult result);

    MeterLink& m_link;
    const SerialPortLister& m_ports;
    ThresholdJobPort& m_port;
};

ThresholdSetResult ThresholdSetJob::Run() {
    if (!OpenMeterOrTell(m_link, m_ports, m_port)) {
        return ThresholdSetResult::MeterNotFound;
    }
    if (!m_port.AskConfirmation(THRESHOLD_ASK_SET, THRESHOLD_ASK_SET_CAPTION)) {
        return End(ThresholdSetResult::Cancelled);
    }

    // Read once, after the confirmation, so that the range check, the request and the closing
    // message all speak of the same row.
    const int row = m_port.FocusedRow();
    // The set index is the row's low byte: a row outside the table would overwrite another set
    // with limits read from empty texts.
    if (row < 0 || row >= THRESHOLD_ROWS) {
        return End(ThresholdSetResult::NoFocusedRow);
    }
    const MeterFrame request = BuildThresholdSetRequest(
        row, [this](int column, int r) { return m_port.CellText(column, r); });
    if (m_link.SendFrame(request.data()) != SendResult::Answered) {
        EndFailedTransfer(m_link, m_port, TransferFailure::LinkKept);
        return ThresholdSetResult::NoAnswer;
    }
    std::this_thread::sleep_for(THRESHOLD_WRITE_PAUSE);
    // Zeroed first: if nothing arrives, byte 0 is still 0x00, which counts as not confirmed.
    MeterFrame reply{};
    m_link.ReadReply(reply.data(), THRESHOLD_WRITE_REPLY_WAIT_MS);
    if (CheckWriteReply(reply) != ReplyVerdict::Accepted) {
        EndFailedTransfer(m_link, m_port, TransferFailure::LinkClosed);
        return ThresholdSetResult::NotConfirmed;
    }
    m_port.ShowMessage(ThresholdSetDoneMessage(row));
    return End(ThresholdSetResult::Success);
}

ThresholdSetResult ThresholdSetJob::End(ThresholdSetResult result) {
    if (m_link.IsOpen()) {
        m_link.ClosePort();
    }
    return result;
}

}  // namespace

ThresholdSetResult WriteThreshold(MeterLink& link, const SerialPortLister& ports,
                                  ThresholdJobPort& port) {
    return ThresholdSetJob(link, ports, port).Run();
}
