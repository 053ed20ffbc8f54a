#pragma once
// Reading a PDF back as a user sees it, with poppler's pdftotext and pdfinfo.

#include <array>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

inline std::string RunForOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return out;
    }
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        out.append(buffer.data(), n);
    }
    pclose(pipe);
    return out;
}

// The text of one page (1-based), laid out as on paper.
inline std::string PdfText(const std::string& path, int page) {
    return RunForOutput("pdftotext -layout -f " + std::to_string(page) + " -l " +
                        std::to_string(page) + " '" + path + "' - 2>/dev/null");
}

// One line of pdfinfo ("Pages", "Title", "Page size"), "" when it has none.
inline std::string PdfInfo(const std::string& path, const std::string& key) {
    std::istringstream lines(RunForOutput("pdfinfo '" + path + "' 2>/dev/null"));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            const size_t value = line.find_first_not_of(' ', key.size() + 1);
            return value == std::string::npos ? std::string() : line.substr(value);
        }
    }
    return {};
}

// The first field of every table line of a page (the number before the first run of blanks).
inline std::vector<std::string> RowNumbers(const std::string& pageText) {
    static const std::regex row(R"(^\s*(\d+)\s{2,}\S)");
    std::vector<std::string> numbers;
    std::istringstream lines(pageText);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, match, row)) {
            numbers.push_back(match[1]);
        }
    }
    return numbers;
}

// Table lines that hold a record number and nothing else (records an upload did not read).
inline std::vector<std::string> NumberOnlyRows(const std::string& pageText) {
    static const std::regex bare(R"(^\s*(\d+)\s*$)");
    std::vector<std::string> numbers;
    std::istringstream lines(pageText);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_match(line, match, bare)) {
            numbers.push_back(match[1]);
        }
    }
    return numbers;
}
