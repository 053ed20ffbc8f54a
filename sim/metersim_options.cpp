// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/metersim_options.h"

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include "frontend/console_text.h"
#include "frontend/option_parser.h"

namespace {

// Turns the command line into MetersimOptions and image names into a MeterImage. ParseOptions
// splits the arguments by METERSIM_RULES, then ParseMetersimOptions checks the values with LookUp
// and ParseCount and writes them into the result. The first check that fails puts its message into
// error, so a caller has to look at error before it uses the other fields. BuildMetersimImage
// serves twice: during parsing to test a name, and in main to build the image that is served.
const std::array<std::pair<const char*, SimDelivery>, 3> DELIVERY_NAMES = {{
    {"instant", SimDelivery::Instant},
    {"paced", SimDelivery::Paced},
    {"chunked", SimDelivery::Chunked},
}};

// A new fault needs the count raised with it and its name added to the text of MetersimHelp. A
// count larger than the list would leave null names for LookUp to compare.
const std::array<std::pair<const char*, SimFault>, 13> FAULT_NAMES = {{
    {"none", SimFault::None},
    {"silent", SimFault::Silent},
    {"echo", SimFault::Echo},
    {"bad-header0", SimFault::BadHeader0},
    {"bad-header1", SimFault::BadHeader1},
    {"bad-header-both", SimFault::BadHeaderBoth},
    {"short", SimFault::ShortReply},
    {"garbage", SimFault::Garbage},
    {"unplug", SimFault::UnplugAfter},
    {"line-error", SimFault::LineError},
    {"slow-first-byte", SimFault::SlowFirstByte},
    {"flood", SimFault::Flood},
    {"unplug-after-reply", SimFault::UnplugAfterReply},
}};

// The last field is true for options whose value is read below, and false for --log, where only
// its presence counts.
const std::vector<OptionRule> METERSIM_RULES = {
    {"--image", 0, true},
    {"--delivery", 0, true},
    {"--fault", 0, true},
    {"--fault-after", 0, true},
    {"--short-bytes", 0, true},
    {"--slow-first-byte-ms", 0, true},
    {"--chunk-bytes", 0, true},
    {"--chunk-gap-ms", 0, true},
    {"--replay", 0, true},
    {"--log", 0, false},
    HELP_OPTION,
    VERSION_OPTION,
};

// Nine characters hold at most 999999999, so neither strtol nor the cast to int can overflow.
// *value is written on success alone, so a refused text leaves the default in place.
bool ParseCount(const std::string& text, int* value) {
    if (text.empty() || text.size() > 9) {
        return false;
    }
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it can't use, so "12x" leaves end at the x and is
    // refused. The sign is tested by itself because "-0" and "+5" would otherwise pass as 0 and 5.
    if (*end != '\0' || v < 0 || text[0] == '-' || text[0] == '+') {
        return false;
    }
    *value = static_cast<int>(v);
    return true;
}

// Names must match exactly, case included; without a match *value keeps what it held.
template <typename T, size_t N>
bool LookUp(const std::array<std::pair<const char*, T>, N>& names, const std::string& name,
            T* value) {
    for (const auto& [text, v] : names) {
        if (name == text) {
            *value = v;
            return true;
        }
    }
    return false;
}

}  // namespace

MetersimOptions ParseMetersimOptions(int argc, char** argv) {
    MetersimOptions options;
    const CommandOptions parsed =
        ParseOptions(std::vector<std::string>(argv, argv + argc), METERSIM_RULES);
    if (!parsed.error.empty()) {
        options.error = parsed.error;
        return options;
    }
    if (!parsed.operands.empty()) {
        options.error =
            ConsoleText(QCoreApplication::translate("MetersimOptions", "unexpected argument '%1'"),
                        {parsed.operands.front()});
        return options;
    }
    options.log = parsed.Has("--log");
    // Help and version don't cut the checks short: "--help --fault nonsense" still ends as a usage
    // error, since main looks at error first.
    options.help = parsed.Has(HELP_OPTION.name);
    options.version = parsed.Has(VERSION_OPTION.name);
    if (parsed.Has("--image")) {
        options.image = parsed.Value("--image");
        // The probe is built just to learn whether the name is known, so that a wrong one is
        // reported as a usage error; main builds the image again from the stored name.
        MeterImage probe;
        if (!BuildMetersimImage(options.image, &probe)) {
            options.error =
                ConsoleText(QCoreApplication::translate("MetersimOptions", "unknown image: %1"),
                            {options.image});
            return options;
        }
    }
    options.replay = parsed.Value("--replay");
    // An empty replay means "no trace" to main, so an explicit but empty value has to stop here or
    // the meter would serve an image instead.
    if (parsed.Has("--replay") && options.replay.empty()) {
        options.error = ConsoleText(
            QCoreApplication::translate("MetersimOptions", "--replay needs a trace file"));
        return options;
    }
    if (parsed.Has("--delivery") &&
        !LookUp(DELIVERY_NAMES, parsed.Value("--delivery"), &options.sim.delivery)) {
        options.error =
            ConsoleText(QCoreApplication::translate("MetersimOptions", "unknown delivery: %1"),
                        {parsed.Value("--delivery")});
        return options;
    }
    if (parsed.Has("--fault") &&
        !LookUp(FAULT_NAMES, parsed.Value("--fault"), &options.sim.fault)) {
        options.error =
            ConsoleText(QCoreApplication::translate("MetersimOptions", "unknown fault: %1"),
                        {parsed.Value("--fault")});
        return options;
    }
    // The pointers lead into options.sim, so ParseCount fills the fields directly and an option
    // not given keeps its SimOptions default.
    const std::pair<const char*, int*> counts[] = {
        {"--fault-after", &options.sim.faultAfter},
        {"--short-bytes", &options.sim.shortBytes},
        {"--slow-first-byte-ms", &options.sim.slowFirstByteMs},
        {"--chunk-bytes", &options.sim.chunkBytes},
        {"--chunk-gap-ms", &options.sim.chunkGapMs},
    };
    // With several bad numbers the first in table order is reported, whatever their order on the
    // command line.
    for (const auto& [name, count] : counts) {
        if (parsed.Has(name) && !ParseCount(parsed.Value(name), count)) {
            options.error = ConsoleText(
                QCoreApplication::translate("MetersimOptions", "%1 needs a whole number, not %2"),
                {name, parsed.Value(name)});
            return options;
        }
    }
    // --image conflicts by its presence, even as "--image demo", but --fault by its value, so
    // "--fault none" may stand beside --replay.
    if (!options.replay.empty() && (parsed.Has("--image") || options.sim.fault != SimFault::None)) {
        options.error = ConsoleText(QCoreApplication::translate(
            "MetersimOptions",
            "--replay answers as the traced meter did: no --image or --fault with it"));
    }
    return options;
}

bool BuildMetersimImage(const std::string& name, MeterImage* image) {
    if (name == "demo") {
        *image = MeterImage::Demo();
        return true;
    }
    // The same image as records:0: no records, but still the demo threshold sets.
    if (name == "empty") {
        *image = MeterImage::WithRecords(0);
        return true;
    }
    const std::string prefix = "records:";
    int count = 0;
    // "records:900" fills every slot and "records:901" is refused here, where WithRecords would
    // quietly cut it to 900. A bare "records:" fails because ParseCount takes no empty text.
    if (name.rfind(prefix, 0) == 0 && ParseCount(name.substr(prefix.size()), &count) &&
        count <= RECORD_SLOTS) {
        *image = MeterImage::WithRecords(count);
        return true;
    }
    return false;
}

// The defaults in the text repeat the initialisers of MetersimOptions and SimOptions, so a default
// changed there has to be changed here too.
std::string MetersimHelp() {
    //: lumaro-metersim --help: options, image, delivery and fault names stay as they are; keep
    //: the lines within 80 columns.
    return ConsoleText(QCoreApplication::translate(
        "MetersimOptions",
        "Usage: lumaro-metersim [OPTION]...\n"
        "A simulated PON power meter on a pseudo-terminal. Prints the port's path on the\n"
        "first line and serves until interrupted.\n\n"
        "  --image demo|empty|records:N   what the meter holds (default demo; N up to 900\n"
        "                                 records in slot order)\n"
        "  --delivery instant|paced|chunked  how replies leave (default instant)\n"
        "  --fault NAME        silent, echo, bad-header0, bad-header1, bad-header-both,\n"
        "                      short, garbage, unplug, line-error, slow-first-byte,\n"
        "                      flood, unplug-after-reply\n"
        "  --fault-after N     serve N requests normally before the fault (default 0)\n"
        "  --short-bytes N     bytes a short reply carries (default 20)\n"
        "  --slow-first-byte-ms N  delay of a slow first byte (default 200)\n"
        "  --chunk-bytes N     bytes per chunk in chunked delivery (default 8)\n"
        "  --chunk-gap-ms N    gap between chunks (default 2)\n"
        "  --replay TRACE      answer as the meter in a link trace (lumaro --trace) did:\n"
        "                      the reply that followed the n-th occurrence of a request,\n"
        "                      at once; no answer where the trace has none\n"
        "  --log               print every request in hex on stderr\n"
        "  -h, --help          show this help\n"
        "  -V, --version       show the version\n"));
}
