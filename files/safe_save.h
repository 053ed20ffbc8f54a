// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Saving a file whole, so that a failed save never costs the user the file that was there: the
// new contents go to a temporary file in the folder the file really lives in (symbolic links
// followed), which then replaces the old one in one step, and the folder is synced so that the
// new file stays after a power cut. Only a regular file is ever replaced: a folder, a device, a
// pipe or a socket at the path is refused, never written into or renamed over. In a shared folder
// (sticky and writable by all, like /tmp) nobody else can steer a save: a link there is followed
// only when it is the user's own or the folder owner's, and another user's file there is not
// replaced, also by root. Every file the program writes whole goes through here: the CSV tables,
// the PDF reports and Print to File; the link trace, written as it goes, is refused the same
// places.

#include <QtGlobal>
#include <atomic>
#include <string>

enum class SaveResult {
    Ok,
    Locked,       // the existing file may not be replaced (held by another program, read-only)
    CannotWrite,  // the new file could not be created or written (no folder, disk full)
};

// The messages of a failed save in English; shown translated (context "SafeSave").
inline constexpr const char* SAVE_MSG_LOCKED = QT_TRANSLATE_NOOP(
    "SafeSave",
    "Document has been locked by another application!Please close the other application and try "
    "again later.");
inline constexpr const char* SAVE_MSG_CANNOT_WRITE = QT_TRANSLATE_NOOP(
    "SafeSave", "The file could not be saved. Please check the folder and the free disk space.");

// What stands in the way of a save, found before anything is written.
enum class SaveTargetIssue {
    None,
    NoName,         // the path is empty
    NotAFile,       // a folder, a device, a pipe or a socket is there (or links in a circle)
    FolderMissing,  // the folder the file would be in does not exist
    Locked,         // the file there is held by another program or has no write permission
    OwnedByOther,   // the file there is another user's, in a folder that lets only them replace it
    LinkOfOther,    // a link on the way is another user's, in a shared folder: it is not followed
    CannotCreate,   // no file can be made in the folder (permissions, a read-only mount)
    NameTooLong,    // the file's name is longer than the folder's file system takes
};

struct SaveTargetCheck {
    SaveTargetIssue issue = SaveTargetIssue::None;
    std::string inTheWay;  // for NotAFile: "a folder", "a device", "a pipe", "a socket"
    std::string file;      // the file a save really writes: the path with its links followed
    std::string folder;    // the folder of that file
    std::string link;      // for LinkOfOther: the link not followed (file and folder are its own)
};

// Whether a save to path could succeed, tried for real where it matters (a file is made in the
// folder and removed again: permission bits, a read-only mount and quotas all show).
SaveTargetCheck CheckSaveTarget(const std::string& path);

struct SaveOutcome {
    SaveResult result = SaveResult::Ok;
    SaveTargetIssue issue = SaveTargetIssue::None;  // what was in the way, when nothing was written
    bool oldFileKept = false;  // on a failure: a file was there and is kept as it was
    int error = 0;             // the errno of a write, flush or rename that failed
    bool stopped = false;      // *stop was set before the new file took the old one's place
};

// Writes bytes to path as a whole or not at all. A file that is replaced keeps its mode, and its
// owner and group where the program may give them (as root it always may). Once another thread
// sets *stop (Ctrl+C), the save ends before the new file takes the old one's place: the temporary
// file goes, the old file stays, and the result is CannotWrite with stopped set.
SaveOutcome SaveWhole(const std::string& path, const std::string& bytes,
                      const std::atomic<bool>* stop = nullptr);

// The message to show for a result ("" for Ok), in the language in use. Every message here is.
std::string SaveFailureMessage(SaveResult result);

// The message for a failed save that names the file, says why and whether the file that was
// there is kept ("" for a save that succeeded): "PATH could not be saved: REASON; the file that
// was there is kept."
std::string SaveOutcomeMessage(const std::string& path, const SaveOutcome& outcome);

// Whether a save to path could succeed, checked before any work whose result it would keep (a
// five-minute upload, say): "" when it could, else a message that names what is in the way.
std::string SaveTargetProblem(const std::string& path);

// Whether a file written in place as it goes (the link trace) may be written at path: "" when it
// may, with *file set to the file to open (the path with its links followed); else why not ("it
// is a pipe, not a file"). Refused as a save is: what is no file, another user's link or file in
// a shared folder.
std::string InPlaceTargetProblem(const std::string& path, std::string* file);

// What is at path when something is there that is no regular file (links followed): "a folder",
// "a device", "a pipe", "a socket"; "" for a regular file or nothing.
std::string NonFileAt(const std::string& path);

// Whether two paths name one file: the same device and inode where both exist, else the same
// path once links are followed.
bool IsSameFile(const std::string& first, const std::string& second);
