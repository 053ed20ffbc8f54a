// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threshold/threshold_write_job.h"

#include "job/job_steps.h"
#include "job/job_texts.h"
#include "job/meter_exchange.h"
#include "link/meter_discovery.h"
#include "link/meter_frame.h"
#include "link/meter_link.h"
#include "threshold/threshold_messages.h"
#include "threshold/threshold_values.h"

namespace {

// How one Set exchange ended: the frame, the meter's pause, its reply.
enum class SetExchange {
    Confirmed,
    NotWritten,    // the port did not take the whole frame
    NoAnswer,      // sent, and no answer began
    NotConfirmed,  // sent and answered, but the reply was not a whole AA 07 frame
};

SetExchange ExchangeSetFrame(MeterLink& link, const MeterFrame& request) {
    // A reply of its own: no byte of an earlier reply can make up this one.
    MeterExchange exchange(link);
    const SendResult sent = exchange.Send(request);
    if (sent != SendResult::Answered) {
        return sent == SendResult::NotWritten ? SetExchange::NotWritten : SetExchange::NoAnswer;
    }
    exchange.PauseWhole(link.Timing().setWritePause);
    exchange.ReadReply(THRESHOLD_WRITE_REPLY_WAIT_MS);
    return exchange.CheckWrite() == ReplyVerdict::Accepted ? SetExchange::Confirmed
                                                           : SetExchange::NotConfirmed;
}

// A link that merely got no answer stays open, so that the next job does not probe again; one
// whose device has gone, or whose meter answered wrongly, is closed.
void CloseUnlessOnlyUnanswered(MeterLink& link, SetExchange end) {
    if (link.IsOpen() && (end == SetExchange::NotConfirmed || link.LineFailed())) {
        link.ClosePort();
    }
}

// The cell texts of rows the grid showed.
CellTextFn ShownCellText(const ThresholdRows& shown) {
    return [&shown](int column, int row) { return ThresholdRowsCellText(shown, column, row); };
}

class ThresholdWriteJob {
  public:
    ThresholdWriteJob(MeterLink& link, const SerialPortLister& ports, ThresholdJobPort& port)
        : m_link(link), m_ports(ports), m_port(port) {}

    ThresholdSetResult Run();

  private:
    ThresholdSetResult End(ThresholdSetResult result);

    MeterLink& m_link;
    const SerialPortLister& m_ports;
    ThresholdJobPort& m_port;
};

ThresholdSetResult ThresholdWriteJob::Run() {
    if (!OpenMeterOrTell(m_link, m_ports, m_port)) {
        return ThresholdSetResult::MeterNotFound;
    }
    const int row = m_port.FocusedRow();
    // The set index is the row's low byte: a row outside the table would overwrite another set
    // with limits read from empty texts.
    if (row < 0 || row >= THRESHOLD_ROWS) {
        return End(ThresholdSetResult::NoFocusedRow);
    }
    // The limits are read once, as the grid shows them, and checked before the question: the user
    // is asked only about a set that can be written, and it is written as it was shown.
    const ThresholdRows rows = m_port.ShownRows();
    const CellTextFn shown = ShownCellText(rows);
    const std::string refused = UnwritableLimitMessage({row}, shown);
    if (!refused.empty()) {
        m_port.ShowMessage(refused, MessageKind::Failure);
        return End(ThresholdSetResult::LimitRefused);
    }
    if (!m_port.AskConfirmation(THRESHOLD_ASK_SET, THRESHOLD_ASK_SET_CAPTION)) {
        return End(ThresholdSetResult::Cancelled);
    }
    const SetExchange end = ExchangeSetFrame(m_link, BuildThresholdSetRequest(row, shown));
    switch (end) {
        case SetExchange::Confirmed:
            m_port.ShowMessage(ThresholdSetDoneMessage(row), MessageKind::Success);
            return End(ThresholdSetResult::Success);
        case SetExchange::NotWritten:
        case SetExchange::NoAnswer:
            EndFailedTransfer(m_link, m_port, TransferFailure::LinkKept);
            return ThresholdSetResult::NoAnswer;
        case SetExchange::NotConfirmed:
            break;
    }
    EndFailedTransfer(m_link, m_port, TransferFailure::LinkClosed);
    return ThresholdSetResult::NotConfirmed;
}

ThresholdSetResult ThresholdWriteJob::End(ThresholdSetResult result) {
    if (m_link.IsOpen()) {
        m_link.ClosePort();
    }
    return result;
}

// "set 3", "sets 3 and 4", "sets 3 to 9", "sets 1, 4 and 6".
std::string NameSets(const std::vector<int>& sets, size_t first, size_t last) {
    const size_t count = last - first;
    if (count == 1) {
        return "set " + std::to_string(sets[first]);
    }
    bool consecutive = true;
    for (size_t i = first + 1; i < last; ++i) {
        consecutive = consecutive && sets[i] == sets[i - 1] + 1;
    }
    if (consecutive && count > 2) {
        return "sets " + std::to_string(sets[first]) + " to " + std::to_string(sets[last - 1]);
    }
    std::string names = "sets ";
    for (size_t i = first; i < last; ++i) {
        names += (i == first ? "" : (i + 1 == last ? " and " : ", ")) + std::to_string(sets[i]);
    }
    return names;
}

}  // namespace

ThresholdSetResult WriteThreshold(MeterLink& link, const SerialPortLister& ports,
                                  ThresholdJobPort& port) {
    return ThresholdWriteJob(link, ports, port).Run();
}

std::vector<int> AllThresholdSets() {
    std::vector<int> sets;
    for (int set = 0; set < THRESHOLD_SETS; ++set) {
        sets.push_back(set);
    }
    return sets;
}

std::string ThresholdWriteSummary(const ThresholdSetsOutcome& outcome) {
    const std::vector<int>& sets = outcome.sets;
    const size_t confirmed = std::min(static_cast<size_t>(outcome.confirmed), sets.size());
    const size_t sent = std::min(confirmed + (outcome.sentUnconfirmed ? 1 : 0), sets.size());
    std::string summary;
    auto add = [&summary](const std::string& part) {
        summary += (summary.empty() ? "" : "; ") + part;
    };
    auto plural = [](size_t count, const char* one, const char* more) {
        return count == 1 ? one : more;
    };
    if (confirmed > 0) {
        add(NameSets(sets, 0, confirmed) + plural(confirmed, " was", " were") +
            " written and confirmed");
    }
    if (sent > confirmed) {
        add(NameSets(sets, confirmed, sent) + " was sent but not confirmed");
    }
    if (sets.size() > sent) {
        add(NameSets(sets, sent, sets.size()) + plural(sets.size() - sent, " was", " were") +
            " not sent");
    }
    if (summary.empty()) {
        return "No set was to be written.";
    }
    summary[0] = static_cast<char>(summary[0] - 'a' + 'A');
    return summary + ".";
}

ThresholdSetsOutcome WriteThresholdSets(MeterLink& link, const SerialPortLister& ports,
                                        ThresholdJobPort& port, const std::vector<int>& sets) {
    ThresholdSetsOutcome outcome;
    outcome.sets = sets;
    for (const int row : sets) {
        if (row < 0 || row >= THRESHOLD_ROWS) {
            outcome.result = ThresholdSetResult::NoFocusedRow;
            return outcome;
        }
    }
    // Every set is checked before the question and before the meter hears of any: none is
    // written when one cannot be. The sets go out as read here.
    const ThresholdRows shown = port.ShownRows();
    const CellTextFn cellText = ShownCellText(shown);
    const std::string refused = UnwritableLimitMessage(sets, cellText);
    if (!refused.empty()) {
        port.ShowMessage(refused, MessageKind::Failure);
        outcome.result = ThresholdSetResult::LimitRefused;
        return outcome;
    }
    const bool all = static_cast<int>(sets.size()) == THRESHOLD_SETS;
    if (!port.AskConfirmation(all ? THRESHOLD_ASK_SET_ALL : THRESHOLD_ASK_SET,
                              THRESHOLD_ASK_SET_CAPTION)) {
        outcome.result = ThresholdSetResult::Cancelled;
        return outcome;
    }
    // One meter for the whole job: the link is opened once and never probed anew part way, so
    // that a meter that went away is not replaced by another one on the next port.
    if (!OpenMeterOrTell(link, ports, port)) {
        outcome.result = ThresholdSetResult::MeterNotFound;
        return outcome;
    }
    port.SetProgressRange(0, static_cast<int>(sets.size()));
    port.SetProgressPos(0);
    port.ShowProgress(true);
    SetExchange end = SetExchange::Confirmed;
    outcome.result = ThresholdSetResult::Success;
    for (const int row : sets) {
        // A stop ends the job between exchanges, never inside one.
        if (port.StopRequested()) {
            outcome.result = ThresholdSetResult::Stopped;
            break;
        }
        port.SetStatusText(ThresholdWritingStatus(row), MessageKind::Note);
        port.ShowStatusLine(true);
        end = ExchangeSetFrame(link, BuildThresholdSetRequest(row, cellText));
        if (end != SetExchange::Confirmed) {
            outcome.sentUnconfirmed = end != SetExchange::NotWritten;
            outcome.result = end == SetExchange::NotConfirmed ? ThresholdSetResult::NotConfirmed
                                                              : ThresholdSetResult::NoAnswer;
            break;
        }
        ++outcome.confirmed;
        port.SetProgressPos(outcome.confirmed);
    }
    port.ShowProgress(false);
    ClearStatusLine(port);
    CloseUnlessOnlyUnanswered(link, end);
    if (outcome.result == ThresholdSetResult::Success ||
        outcome.result == ThresholdSetResult::Stopped) {
        if (link.IsOpen()) {
            link.ClosePort();
        }
        port.ShowMessage(ThresholdWriteSummary(outcome),
                         outcome.result == ThresholdSetResult::Success ? MessageKind::Success
                                                                       : MessageKind::Note);
    } else {
        port.ShowMessage(std::string(MSG_UPLOAD_FAILED) + "\n" + ThresholdWriteSummary(outcome),
                         MessageKind::Failure);
    }
    return outcome;
}
