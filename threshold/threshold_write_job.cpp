// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threshold/threshold_write_job.h"

#include <QCoreApplication>
#include <QString>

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
    if (!m_port.AskConfirmation(ThresholdText(THRESHOLD_ASK_SET),
                                ThresholdText(THRESHOLD_ASK_SET_CAPTION))) {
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

QString WriteJobText(const char* text, int count = -1) {
    return QCoreApplication::translate("ThresholdWriteJob", text, nullptr, count);
}

// The numbers of sets[first, last): "3", "3 and 4", "3 to 9", "1, 4 and 6".
QString ListSets(const std::vector<int>& sets, size_t first, size_t last) {
    const size_t count = last - first;
    bool consecutive = true;
    for (size_t i = first + 1; i < last; ++i) {
        consecutive = consecutive && sets[i] == sets[i - 1] + 1;
    }
    if (consecutive && count > 2) {
        //: A run of set numbers, as in "sets 3 to 9".
        return WriteJobText(QT_TRANSLATE_NOOP("ThresholdWriteJob", "%1 to %2"))
            .arg(QString::number(sets[first]), QString::number(sets[last - 1]));
    }
    QString list = QString::number(sets[last - 1]);
    if (count > 1) {
        //: The last two of a list of set numbers, as in "sets 1, 4 and 6".
        list = WriteJobText(QT_TRANSLATE_NOOP("ThresholdWriteJob", "%1 and %2"))
                   .arg(QString::number(sets[last - 2]), list);
    }
    for (size_t i = last - 2; count > 2 && i > first; --i) {
        //: A set number before the rest of a list, as in "sets 1, 4 and 6".
        list = WriteJobText(QT_TRANSLATE_NOOP("ThresholdWriteJob", "%1, %2"))
                   .arg(QString::number(sets[i - 1]), list);
    }
    return list;
}

// What became of sets[first, last), one clause of the summary; how it reads for one set and
// for several.
QString SaySets(const std::vector<int>& sets, size_t first, size_t last, const char* one,
                const char* several) {
    const size_t count = last - first;
    const QString list = ListSets(sets, first, last);
    return count == 1 ? WriteJobText(one).arg(list)
                      : WriteJobText(several, static_cast<int>(count)).arg(list);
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
    QString summary;
    auto add = [&summary](const QString& clause) {
        //: Two clauses of the summary of a write, as in "set 0 was written and confirmed; set 1
        //: was sent but not confirmed".
        summary = summary.isEmpty() ? clause
                                    : WriteJobText(QT_TRANSLATE_NOOP("ThresholdWriteJob", "%1; %2"))
                                          .arg(summary, clause);
    };
    if (confirmed > 0) {
        add(SaySets(
            sets, 0, confirmed,
            //: %1 is the number of one set.
            QT_TRANSLATE_NOOP("ThresholdWriteJob", "set %1 was written and confirmed"),
            //: %1 lists the numbers of several sets ("3 to 9", "1, 4 and 6").
            QT_TRANSLATE_N_NOOP("ThresholdWriteJob", "sets %1 were written and confirmed")));
    }
    if (sent > confirmed) {
        // Only the one set whose frame went out last can be sent and unconfirmed.
        add(WriteJobText(
                QT_TRANSLATE_NOOP("ThresholdWriteJob", "set %1 was sent but not confirmed"))
                .arg(sets[confirmed]));
    }
    if (sets.size() > sent) {
        add(SaySets(sets, sent, sets.size(),
                    QT_TRANSLATE_NOOP("ThresholdWriteJob", "set %1 was not sent"),
                    QT_TRANSLATE_N_NOOP("ThresholdWriteJob", "sets %1 were not sent")));
    }
    if (summary.isEmpty()) {
        return WriteJobText(QT_TRANSLATE_NOOP("ThresholdWriteJob", "No set was to be written."))
            .toStdString();
    }
    summary[0] = summary[0].toUpper();
    //: The end of the summary of a write: the clauses as one sentence.
    return WriteJobText(QT_TRANSLATE_NOOP("ThresholdWriteJob", "%1.")).arg(summary).toStdString();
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
    if (!port.AskConfirmation(ThresholdText(all ? THRESHOLD_ASK_SET_ALL : THRESHOLD_ASK_SET),
                              ThresholdText(THRESHOLD_ASK_SET_CAPTION))) {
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
        port.ShowMessage(JobText(MSG_UPLOAD_FAILED) + "\n" + ThresholdWriteSummary(outcome),
                         MessageKind::Failure);
    }
    return outcome;
}
