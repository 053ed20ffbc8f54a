#include "cli/cli_options.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

std::string CommandOptions::Value(const std::string& name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

CommandOptions ParseCommandOptions(const std::vector<std::string>& args,
                                   const std::vector<std::string>& known) {
    CommandOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            options.error = "unknown option or argument: " + arg;
            return options;
        }
        if (options.Has(name)) {
            options.error = name + " is given twice";
            return options;
        }
        if (equals != std::string::npos) {
            options.values[name] = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            options.values[name] = args[++i];
        } else {
            options.error = name + " needs a value";
            return options;
        }
    }
    return options;
}

bool NameSameFile(const std::string& first, const std::string& second) {
    std::error_code ignored;
    // Resolves links and "..", also where the file does not exist yet.
    const std::filesystem::path a = std::filesystem::weakly_canonical(first, ignored);
    const std::filesystem::path b = std::filesystem::weakly_canonical(second, ignored);
    return !a.empty() && a == b;
}
