#include "frontend/program_options.h"

ProgramOptions ParseProgramOptions(int argc, char** argv) {
    ProgramOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port") {
            if (i + 1 >= argc) {
                options.error = "--port needs a device path";
                return options;
            }
            options.ports.push_back(argv[++i]);
        } else if (arg.rfind("--port=", 0) == 0) {
            options.ports.push_back(arg.substr(7));
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else {
            options.rest.push_back(arg);
        }
    }
    if (options.demo && !options.ports.empty()) {
        options.error = "--demo and --port cannot be used together";
    }
    return options;
}

std::string CommonOptionsHelp() {
    return "  --port PATH   look for the meter on this serial device (repeatable; these ports,\n"
           "                in this order, replace the system's list)\n"
           "  --demo        use the built-in simulated meter as the only port\n"
           "  --help        show this help\n"
           "  --version     show the version\n";
}
