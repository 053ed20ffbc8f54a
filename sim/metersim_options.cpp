// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/metersim_options.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

const std::array<std::pair<const char*, SimDelivery>, 3> DELIVERY_NAMES = {{
    {"instant", SimDelivery::Instant},
    {"paced", SimDelivery::Paced},
    {"chunked", SimDelivery::Chunked},
}};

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

bool ParseCount(const std::string& text, int* value) {
    if (text.empty() || text.size() > 9) {
        return false;
    }
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || v < 0 || text[0] == '-' || text[0] == '+') {
        return false;
    }
    *value = static_cast<int>(v);
    return true;
}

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
    bool imageGiven = false;
    for (int i = 1; i < argc && options.error.empty(); ++i) {
        std::string arg = argv[i];
        std::string value;
        const size_t eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        const bool takesValue = name == "--image" || name == "--delivery" || name == "--fault" ||
                                name == "--fault-after" || name == "--short-bytes" ||
                                name == "--slow-first-byte-ms" || name == "--chunk-bytes" ||
                                name == "--chunk-gap-ms" || name == "--replay";
        if (takesValue) {
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg.resize(eq);
            } else if (i + 1 < argc) {
                value = argv[++i];
            } else {
                options.error = arg + " needs a value";
                break;
            }
        }
        int* count = nullptr;
        if (arg == "--log") {
            options.log = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--image") {
            MeterImage probe;
            if (!BuildMetersimImage(value, &probe)) {
                options.error = "unknown image: " + value;
            }
            options.image = value;
            imageGiven = true;
        } else if (arg == "--replay") {
            options.replay = value;
            if (value.empty()) {
                options.error = "--replay needs a trace file";
            }
        } else if (arg == "--delivery") {
            if (!LookUp(DELIVERY_NAMES, value, &options.sim.delivery)) {
                options.error = "unknown delivery: " + value;
            }
        } else if (arg == "--fault") {
            if (!LookUp(FAULT_NAMES, value, &options.sim.fault)) {
                options.error = "unknown fault: " + value;
            }
        } else if (arg == "--fault-after") {
            count = &options.sim.faultAfter;
        } else if (arg == "--short-bytes") {
            count = &options.sim.shortBytes;
        } else if (arg == "--slow-first-byte-ms") {
            count = &options.sim.slowFirstByteMs;
        } else if (arg == "--chunk-bytes") {
            count = &options.sim.chunkBytes;
        } else if (arg == "--chunk-gap-ms") {
            count = &options.sim.chunkGapMs;
        } else {
            options.error = "unknown option: " + arg;
        }
        if (count && !ParseCount(value, count)) {
            options.error = arg + " needs a whole number, not " + value;
        }
    }
    if (options.error.empty() && !options.replay.empty() &&
        (imageGiven || options.sim.fault != SimFault::None)) {
        options.error = "--replay answers as the traced meter did: no --image or --fault with it";
    }
    return options;
}

bool BuildMetersimImage(const std::string& name, MeterImage* image) {
    if (name == "demo") {
        *image = MeterImage::Demo();
        return true;
    }
    if (name == "empty") {
        *image = MeterImage::WithRecords(0);
        return true;
    }
    const std::string prefix = "records:";
    int count = 0;
    if (name.rfind(prefix, 0) == 0 && ParseCount(name.substr(prefix.size()), &count) &&
        count <= RECORD_SLOTS) {
        *image = MeterImage::WithRecords(count);
        return true;
    }
    return false;
}

std::string MetersimHelp() {
    return "Usage: lumaro-metersim [OPTION]...\n"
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
           "  --help              show this help\n"
           "  --version           show the version\n";
}
