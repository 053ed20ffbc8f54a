// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_report_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace {

std::string ModulePath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::path(".") : program.parent_path();
    return (folder / LUMARO_MODULE_DIR / REPORT_PDF_MODULE_FILE).lexically_normal().string();
}

// dlerror()'s text without the path it starts with, which the caller names anyway.
std::string LoaderReason(const std::string& path) {
    const char* text = dlerror();
    std::string reason = text != nullptr ? text : "cannot be opened";
    if (reason.starts_with(path + ": ")) {
        reason.erase(0, path.size() + 2);
    }
    return reason;
}

}  // namespace

OpenedReportModule OpenReportModule() {
    const std::string path = ModulePath();
    // Every symbol bound now: a module that does not fit fails here, not half way through.
    void* const handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return {nullptr, path + ": " + LoaderReason(path)};
    }
    const auto entry =
        reinterpret_cast<ReportPdfModuleEntry>(dlsym(handle, REPORT_PDF_MODULE_ENTRY));
    if (entry == nullptr) {
        const std::string reason = LoaderReason(path);
        dlclose(handle);
        return {nullptr, path + ": " + reason};
    }
    const ReportPdfModule* const module = entry();
    if (module == nullptr || module->version != REPORT_PDF_MODULE_VERSION) {
        dlclose(handle);
        return {nullptr, path + ": made for another build of lumaro-cli"};
    }
    return {module, {}};
}
