#pragma once
// The options of one lumaro-cli command: --name VALUE or --name=VALUE, each at most once, from
// the names the command knows.

#include <map>
#include <string>
#include <vector>

// The option naming a command's CSV file.
inline constexpr const char* CLI_CSV_OPTION = "--csv";

struct CommandOptions {
    std::map<std::string, std::string> values;  // by name ("--csv"), as given
    std::string error;                          // set when the options could not be read

    bool Has(const std::string& name) const { return values.count(name) != 0; }
    // "" when the option was not given.
    std::string Value(const std::string& name) const;
};

CommandOptions ParseCommandOptions(const std::vector<std::string>& args,
                                   const std::vector<std::string>& known);

// Whether two paths name one file, existing or not (so that one output cannot overwrite another,
// or the input it is made from).
bool NameSameFile(const std::string& first, const std::string& second);
