// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "acceptance/acceptance_presets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "csv/table_csv_reader.h"
#include "threshold/threshold_csv.h"
#include "threshold/threshold_table.h"
#include "threshold/threshold_values.h"

namespace {

// Finds the preset files, turns each into a set of limits and words those limits for people.
// PresetFolders gives the search order; LoadPresets walks it, has ReadTableCsv parse each file and
// ReadLimits check and copy the fields, and sorts what was read by name. A file that fails adds a
// line to the problems and does not stop the others. No state is kept between calls, so a changed
// folder shows only after another LoadPresets.
constexpr std::string_view LIMIT_UNIT = "dBm";
constexpr const char* PRESET_SUFFIX = ".csv";
constexpr const char* PRESET_SUBFOLDER = "/lumaro/presets";

constexpr const char* PRESETS_CONTEXT = "AcceptancePresets";
//: What is wrong with a field of a preset file; %1 is the field as the file has it.
constexpr const char* TEXT_NOT_A_LIMIT = QT_TRANSLATE_NOOP(
    "AcceptancePresets",
    "\"%1\" is not a number followed by dBm (leave all three fields of a wavelength empty for "
    "no limit)");
//: A wavelength's limits: %1 the wavelength ("1310 nm"), %2 to %4 the limits Pass, Warn, Fail.
constexpr const char* TEXT_LIMITS =
    QT_TRANSLATE_NOOP("AcceptancePresets", "%1 Pass %2 / Warn %3 / Fail %4 dBm");
//: A wavelength without limits; %1 is the wavelength ("1550 nm").
constexpr const char* TEXT_NO_LIMIT = QT_TRANSLATE_NOOP("AcceptancePresets", "%1 no limit");

// Looks the text up at each call, so it follows the language then in force. A message stored by
// ReadLimits keeps the language of its load.
QString Translated(const char* text) {
    return QCoreApplication::translate(PRESETS_CONTEXT, text);
}

QString English(const char* text) {
    return QString::fromUtf8(text);
}

// The phrase function picks the language, so both public variants share one layout. The wavelength
// is an index into the limits and must lie from 0 to ACCEPTANCE_WAVELENGTHS - 1; it is not checked
// here.
std::string FormatLimitsText(const AcceptanceLimits& limits, int wavelength,
                             QString (*phrase)(const char*)) {
    const WavelengthLimits& w = limits.wavelengths[static_cast<size_t>(wavelength)];
    const QString name = QString::fromLatin1(WAVELENGTH_NAMES[static_cast<size_t>(wavelength)]);
    if (!w.present) {
        return phrase(TEXT_NO_LIMIT).arg(name).toStdString();
    }
    // One arg call with all four strings fills the places in a single pass, so a percent sign
    // inside a limit's text is not taken for a place.
    return phrase(TEXT_LIMITS)
        .arg(name, QString::fromStdString(w.pass), QString::fromStdString(w.warn),
             QString::fromStdString(w.fail))
        .toStdString();
}

TableCsvFormats PresetFormats() {
    // Static, so that the array still exists after the return for whatever refers to it.
    static const TableCsvFormat* const formats[] = {&PRESET_CSV_FORMAT};
    return formats;
}

// A limit field: a number followed by dBm, shown as the threshold page would show it.
std::optional<std::string> LimitField(std::string_view field) {
    // The unit is compared exactly: "5.00dbm" is refused, and so is an empty field.
    if (!field.ends_with(LIMIT_UNIT)) {
        return std::nullopt;
    }
    const std::string_view number = field.substr(0, field.size() - LIMIT_UNIT.size());
    // The two nan spellings are let through by name, beside the numbers ShownHundredths accepts.
    if (!ShownHundredths(number) && number != "nan" && number != "-nan") {
        return std::nullopt;
    }
    return LimitText(LimitFromText(std::string(number)));
}

// The limits of the file's one data line (line 3), or what is wrong with it.
std::optional<TableCsvError> ReadLimits(const TableCsv& table, AcceptanceLimits& limits) {
    constexpr int dataLine = 3;
    for (int w = 0; w < ACCEPTANCE_WAVELENGTHS; ++w) {
        WavelengthLimits& wavelength = limits.wavelengths[static_cast<size_t>(w)];
        std::array<std::string*, 3> targets = {&wavelength.pass, &wavelength.warn,
                                               &wavelength.fail};
        int empty = 0;
        for (int i = 0; i < 3; ++i) {
            // Row 0 is the file's only data row, which the format's row limits ensure.
            empty += table.CellText(ThresholdColumn(w, i), 0).empty() ? 1 : 0;
        }
        // Only three empty fields mean no limit. With one or two empty, the loop below reaches an
        // empty field and reports it: Pass "5.00dBm", Warn empty and Fail "0.50dBm" gives an error
        // at Warn's column.
        if (empty == 3) {
            wavelength = {};
            continue;
        }
        for (int i = 0; i < 3; ++i) {
            const int column = ThresholdColumn(w, i);
            const std::string field = table.CellText(column, 0);
            const std::optional<std::string> limit = LimitField(field);
            if (!limit) {
                // Columns count from 0 in the table and from 1 in the message. Limits already
                // copied stay in the caller's object, so the caller must drop it on an error.
                return TableCsvError{
                    dataLine, column + 1,
                    Translated(TEXT_NOT_A_LIMIT).arg(QString::fromStdString(field)).toStdString()};
            }
            *targets[static_cast<size_t>(i)] = *limit;
        }
        // Set only once all three fields have been read, so a present wavelength has all its
        // limits.
        wavelength.present = true;
    }
    return std::nullopt;
}

}  // namespace

const TableCsvFormat PRESET_CSV_FORMAT{
    .name = "preset",
    .firstHeader = THRESHOLD_CSV_WAVELENGTHS,
    .secondHeader = THRESHOLD_CSV_FIELDS,
    .firstNumber = 0,
    .minRows = 1,
    .maxRows = 1,
    .limitUnit = {},
    .numbered = false,
};

PresetLoad LoadPresets(const std::vector<std::string>& folders) {
    PresetLoad load;
    for (const std::string& folder : folders) {
        const QDir dir(QString::fromStdString(folder));
        // The suffix compared as a name filter would, without one: a filter is a regular
        // expression, and the window would load the expression engine at start for it.
        const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& file : files) {
            if (!file.fileName().endsWith(QLatin1String(PRESET_SUFFIX), Qt::CaseInsensitive)) {
                continue;
            }
            const std::string path = file.filePath().toStdString();
            AcceptanceLimits limits;
            // Only the last suffix goes: "gpon.v2.csv" becomes "gpon.v2".
            limits.name = file.completeBaseName().toStdString();
            // The first file read under a name wins, so the order of the folders decides. Only
            // presets that loaded count: if the user's "gpon-b+.csv" does not read, it is listed
            // as a problem and the program's file of that name is still loaded.
            if (FindPreset(load.presets, limits.name) != nullptr) {
                continue;
            }
            const TableCsvReadResult read = ReadTableCsv(path, PresetFormats());
            std::optional<TableCsvError> error;
            if (read.table) {
                error = ReadLimits(*read.table, limits);
            } else {
                error = read.error;
            }
            if (error) {
                load.problems.push_back(path + ": " + DescribeTableCsvError(*error));
                continue;
            }
            load.presets.push_back(std::move(limits));
        }
    }
    // Sorted only after the last folder, since the search order has to settle equal names first.
    // The comparison is by bytes, so "Z" comes before "a".
    std::stable_sort(
        load.presets.begin(), load.presets.end(),
        [](const AcceptanceLimits& a, const AcceptanceLimits& b) { return a.name < b.name; });
    return load;
}

std::vector<std::string> PresetFolders() {
    QStringList folders;
    folders << QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   PRESET_SUBFOLDER;
    // applicationDirPath needs the application object; without one this folder is left out.
    if (QCoreApplication::instance() != nullptr) {
        // Cleaning resolves the ".." in the text: a program in /usr/bin gives
        // /usr/share/lumaro/presets, which removeDuplicates can then match with the installed
        // folder. The first of two equal paths stays, so the order holds.
        folders << QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share" +
                                   PRESET_SUBFOLDER);
    }
    folders << QStringLiteral(LUMARO_DATA_DIR) + PRESET_SUBFOLDER;
    folders.removeDuplicates();
    std::vector<std::string> paths;
    for (const QString& folder : folders) {
        paths.push_back(folder.toStdString());
    }
    return paths;
}

// The name must match exactly, case included. The pointer leads into the caller's vector and is
// good only until that vector changes or goes away.
const AcceptanceLimits* FindPreset(const std::vector<AcceptanceLimits>& presets,
                                   const std::string& name) {
    const auto found = std::find_if(presets.begin(), presets.end(),
                                    [&](const AcceptanceLimits& p) { return p.name == name; });
    return found == presets.end() ? nullptr : &*found;
}

std::string PresetNames(const std::vector<AcceptanceLimits>& presets) {
    std::string names;
    for (const AcceptanceLimits& preset : presets) {
        names += (names.empty() ? "" : ", ") + preset.name;
    }
    return names;
}

// Always the English wording, whatever the program's language.
std::string LimitsText(const AcceptanceLimits& limits, int wavelength) {
    return FormatLimitsText(limits, wavelength, English);
}

std::string TranslatedLimitsText(const AcceptanceLimits& limits, int wavelength) {
    return FormatLimitsText(limits, wavelength, Translated);
}
