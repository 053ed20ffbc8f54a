// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading a PDF back as a user sees it, with poppler's pdftotext, pdfinfo and pdftoppm.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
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

// A box on the page in points, origin at the sheet's top-left corner, y downwards.
struct PdfBox {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    std::string text;
};

// Every word of one page (1-based) with its box, as pdftotext finds it.
inline std::vector<PdfBox> PdfWords(const std::string& path, int page) {
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    const std::string html = RunForOutput("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                                          std::to_string(page) + " '" + path + "' - 2>/dev/null");
    std::vector<PdfBox> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        words.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
    return words;
}

// The bounding box, in points, of everything drawn on one page, rendered by pdftoppm at 144 dpi
// (half a point a pixel) and taken as ink where it is darker than a light grey, so that a thin
// stroke counts; an empty text when the page is blank or could not be read.
inline PdfBox PdfInkBox(const std::string& path, int page, const std::string& scratchPrefix) {
    constexpr int DPI = 144;
    constexpr int INK_BELOW = 224;
    constexpr double POINTS_PER_PIXEL = 72.0 / DPI;
    RunForOutput("pdftoppm -r " + std::to_string(DPI) + " -gray -singlefile -f " +
                 std::to_string(page) + " -l " + std::to_string(page) + " '" + path + "' '" +
                 scratchPrefix + "' 2>/dev/null");
    std::ifstream in(scratchPrefix + ".pgm", std::ios::binary);
    std::string magic;
    int width = 0;
    int height = 0;
    int maxValue = 0;
    in >> magic >> width >> height >> maxValue;
    in.get();
    const std::string pixels((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    PdfBox ink{1e9, 1e9, -1e9, -1e9, {}};
    if (magic != "P5" || maxValue != 255 || pixels.size() < static_cast<size_t>(width) * height) {
        return {};
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (static_cast<unsigned char>(pixels[static_cast<size_t>(y) * width + x]) <
                INK_BELOW) {
                ink = {std::min(ink.left, x * POINTS_PER_PIXEL),
                       std::min(ink.top, y * POINTS_PER_PIXEL),
                       std::max(ink.right, (x + 1) * POINTS_PER_PIXEL),
                       std::max(ink.bottom, (y + 1) * POINTS_PER_PIXEL), "ink"};
            }
        }
    }
    return ink.text.empty() ? PdfBox{} : ink;
}
