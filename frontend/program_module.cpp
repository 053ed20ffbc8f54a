// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontend/program_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace {

// dlerror()'s text without the path it starts with, which the caller names anyway.
std::string LoaderReason(const std::string& path) {
    // dlerror() hands out the latest failure and clears it, so it is read once here, before
    // another dl call can replace it.
    const char* text = dlerror();
    std::string reason = text != nullptr ? text : "cannot be opened";
    if (reason.starts_with(path + ": ")) {
        // The 2 is for the colon and space: with path "/m/a.so", "/m/a.so: invalid ELF header"
        // loses 9 characters and leaves "invalid ELF header".
        reason.erase(0, path.size() + 2);
    }
    return reason;
}

}  // namespace

std::string ProgramModuleFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the folder is taken relative to the current directory.
    const std::filesystem::path folder = error ? std::filesystem::path(".") : program.parent_path();
    return (folder / LUMARO_MODULE_DIR).lexically_normal().string();
}

ModuleEntry OpenModuleEntry(const std::string& folder, const char* file, const char* entry) {
    ModuleEntry opened;
    opened.path = (std::filesystem::path(folder) / file).lexically_normal().string();
    opened.handle = dlopen(opened.path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (opened.handle == nullptr) {
        opened.problem = opened.path + ": " + LoaderReason(opened.path);
        return opened;
    }
    opened.entry = dlsym(opened.handle, entry);
    if (opened.entry == nullptr) {
        // The reason is taken before dlclose, which may change what dlerror() reports; the handle
        // is then cleared so that no caller closes it twice.
        opened.problem = opened.path + ": " + LoaderReason(opened.path);
        dlclose(opened.handle);
        opened.handle = nullptr;
    }
    return opened;
}

void CloseModule(void* handle) {
    if (handle != nullptr) {
        dlclose(handle);
    }
}
