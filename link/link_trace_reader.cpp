// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/link_trace_reader.h"

#include <QCoreApplication>

namespace {

// A text of this file in the language installed.
std::string Say(const char* source) {
    // The context string here has to match the one in each QT_TRANSLATE_NOOP below: the macro only
    // marks a text for extraction, and the lookup happens in this call.
    return QCoreApplication::translate("LinkTraceReader", source).toStdString();
}

// What is wrong with one line, or "" when it was read into *line.
std::string ReadLine(std::string_view text, LinkTraceLine* line) {
    const size_t timeEnd = text.find(' ');
    // When the first space is missing, npos is handed on, so the one check below covers both
    // spaces. Searching from npos + 1 would wrap round to 0 and start again at the front.
    const size_t portEnd =
        timeEnd == std::string_view::npos ? timeEnd : text.find(' ', timeEnd + 1);
    if (portEnd == std::string_view::npos) {
        return Say(QT_TRANSLATE_NOOP("LinkTraceReader", "not TIME PORT EVENT"));
    }
    const std::optional<double> time = ParseTraceTime(text.substr(0, timeEnd));
    if (!time) {
        return Say(QT_TRANSLATE_NOOP("LinkTraceReader",
                                     "the time is not milliseconds with three decimals"));
    }
    const std::optional<std::string> port =
        UnescapeTracePort(text.substr(timeEnd + 1, portEnd - timeEnd - 1));
    if (!port || port->empty()) {
        return Say(QT_TRANSLATE_NOOP("LinkTraceReader", "the port is not a device path"));
    }
    const std::string_view event = text.substr(portEnd + 1);
    const size_t wordEnd = event.find(' ');
    const std::string_view word = event.substr(0, wordEnd);
    // The argument keeps its leading space: "> AA 20" gives " AA 20", the shape AppendTraceBytes
    // writes. Cases that expect a word cut the space off with substr(1).
    const std::string_view argument =
        wordEnd == std::string_view::npos ? std::string_view() : event.substr(wordEnd);
    const std::optional<LinkTraceKind> kind = LinkTraceKindOf(word);
    if (!kind) {
        return Say(QT_TRANSLATE_NOOP("LinkTraceReader", "unknown event"));
    }
    // These fields are set before the argument is checked, so a refused line is left partly
    // filled. ParseLinkTrace drops it in that case.
    line->timeMs = *time;
    line->port = *port;
    line->kind = *kind;
    switch (*kind) {
        case LinkTraceKind::Written:
        case LinkTraceKind::Read: {
            std::optional<std::vector<uint8_t>> bytes = ParseTraceBytes(argument);
            if (!bytes) {
                return Say(QT_TRANSLATE_NOOP(
                    "LinkTraceReader", "the bytes are not two hex digits each, one space apart"));
            }
            line->bytes = std::move(*bytes);
            return "";
        }
        case LinkTraceKind::OpenFailed:
            // The empty test has to come first, because substr(1) on an empty view throws
            // std::out_of_range.
            if (argument.empty() || !OpenFailureOf(argument.substr(1))) {
                return Say(QT_TRANSLATE_NOOP("LinkTraceReader", "unknown reason the open failed"));
            }
            return "";
        case LinkTraceKind::Probe: {
            const std::optional<ProbeVerdict> verdict =
                argument.empty() ? std::nullopt : ProbeVerdictOf(argument.substr(1));
            if (!verdict) {
                return Say(QT_TRANSLATE_NOOP("LinkTraceReader", "unknown probe verdict"));
            }
            line->verdict = *verdict;
            return "";
        }
        default:
            // Even a lone space after the word counts as an argument: "close " is refused where
            // "close" passes.
            return argument.empty() ? ""
                                    : Say(QT_TRANSLATE_NOOP("LinkTraceReader",
                                                            "this event takes nothing after it"));
    }
}

}  // namespace

LinkTraceParse ParseLinkTrace(std::string_view text) {
    LinkTraceParse parse;
    double lastTime = 0;
    int number = 0;
    size_t start = 0;
    while (start < text.size()) {
        // Comments and the header are counted too, so the number in an error is the line's place
        // in the file.
        ++number;
        const size_t end = text.find('\n', start);
        const std::string_view lineText =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        // Moved on before anything below can continue the loop; a comment line would otherwise be
        // read for ever.
        start = end == std::string_view::npos ? text.size() : end + 1;

        // Drops the lines read so far, so an error never comes with half a trace. All three values
        // go into one arg call, which fills the places in a single pass: a "%20" in a quoted port
        // is not taken for a place to fill.
        auto refuse = [&](const std::string& why) {
            parse.lines.clear();
            //: %1 the line's number, %2 what is wrong with it, %3 the line
            parse.error = QCoreApplication::translate("LinkTraceReader", "line %1: %2: %3")
                              .arg(QString::number(number), QString::fromStdString(why),
                                   QString::fromUtf8(lineText.data(),
                                                     static_cast<qsizetype>(lineText.size())))
                              .toStdString();
        };
        // Comes before the torn-line check, so a text cut off inside its header is refused as no
        // link trace instead of being read as an empty one.
        if (number == 1 && lineText != LINK_TRACE_HEADER) {
            refuse(QCoreApplication::translate("LinkTraceReader",
                                               "not a link trace (the first line is not \"%1\")")
                       .arg(QLatin1String(LINK_TRACE_HEADER))
                       .toStdString());
            return parse;
        }
        if (end == std::string_view::npos) {
            // Its bytes may stop anywhere: nothing in it can be trusted.
            parse.tornLine = number == 1 ? 0 : number;
            break;
        }
        // The header passes here as a comment. An empty line does not, and ReadLine refuses it for
        // having no spaces.
        if (!lineText.empty() && lineText.front() == LINK_TRACE_COMMENT) {
            continue;
        }
        LinkTraceLine line;
        if (const std::string wrong = ReadLine(lineText, &line); !wrong.empty()) {
            refuse(wrong);
            return parse;
        }
        // Equal times are accepted, since two events can fall within the same thousandth of a
        // millisecond.
        if (line.timeMs < lastTime) {
            refuse(Say(QT_TRANSLATE_NOOP("LinkTraceReader", "the time goes back")));
            return parse;
        }
        lastTime = line.timeMs;
        parse.lines.push_back(std::move(line));
    }
    // Only an empty text leaves the count at 0, as the loop runs at least once for any other.
    if (number == 0) {
        parse.error =
            QCoreApplication::translate("LinkTraceReader", "empty: not a link trace (no \"%1\")")
                .arg(QLatin1String(LINK_TRACE_HEADER))
                .toStdString();
    }
    return parse;
}
