#pragma once
// Saving a CSV file so that a failed save never costs the user the file that was there: the new
// contents go to a temporary file beside it, which then replaces the old one in one step.

#include <string>

enum class CsvSaveResult {
    Ok,
    Locked,       // the existing file may not be replaced (held by another program, read-only)
    CannotWrite,  // the new file could not be created or written (no folder, disk full)
};

inline constexpr const char* CSV_MSG_LOCKED =
    "Document has been locked by another application!Please close the other application and try "
    "again later.";
inline constexpr const char* CSV_MSG_CANNOT_WRITE =
    "The file could not be saved. Please check the folder and the free disk space.";

CsvSaveResult SaveCsvFile(const std::string& path, const std::string& bytes);

// The message to show for a result ("" for Ok).
const char* CsvSaveMessage(CsvSaveResult result);

// Whether a save to path could succeed, checked before any work whose result it would keep (a
// five-minute upload, say): "" when it could, else a message that names what is in the way.
std::string CsvSaveTargetProblem(const std::string& path);
