// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Modules a program opens only when the user asks for what they link (lumaro-cli's PDF writer,
// the window's printing), so that every other start goes without those libraries. A module
// exports one function, its entry, which hands out a table whose first member is the table's
// version: a module of another build is refused, not called. Modules are looked for in the folder
// LUMARO_MODULE_DIR names relative to the program's own (the library folder the package installs
// them in, and the same place in the build tree), and opened for good with every symbol bound at
// once, so that one that does not fit fails here, not half way through.

#include <string>

// The folder the running program's modules are in.
std::string ProgramModuleFolder();

struct ModuleEntry {
    void* handle = nullptr;
    void* entry = nullptr;
    std::string path;
    std::string problem;  // when no entry: "MODULE: reason"
};

ModuleEntry OpenModuleEntry(const std::string& folder, const char* file, const char* entry);
void CloseModule(void* handle);

template <typename Table>
struct OpenedModule {
    const Table* table = nullptr;
    std::string problem;  // when none: "MODULE: reason"
};

// program: the program whose build the module must come from, as the refusal names it.
template <typename Table>
OpenedModule<Table> OpenModule(const std::string& folder, const char* file, const char* entry,
                               int version, const char* program) {
    const ModuleEntry opened = OpenModuleEntry(folder, file, entry);
    if (opened.entry == nullptr) {
        return {nullptr, opened.problem};
    }
    const Table* const table = reinterpret_cast<const Table* (*)()>(opened.entry)();
    if (table == nullptr || table->version != version) {
        CloseModule(opened.handle);
        return {nullptr, opened.path + ": made for another build of " + program};
    }
    return {table, {}};
}
