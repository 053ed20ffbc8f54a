// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <stdlib.h>

#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/bench_child.h"

namespace {

// One row per suite. The function returns true when the suite met its targets, and that result
// alone decides the exit status.
struct Suite {
    const char* name;
    bool (*run)();
    const char* what;
};

// The order here is the order of a run without named suites. The usage text, the name lookup and
// the default run all read this table, so a new suite needs only a row.
constexpr Suite SUITES[] = {
    {"exchange", RunExchangeBench, "one record read, instant and paced, and with a link trace"},
    {"upload", RunUploadBench, "a 900-record power upload through the worker and the link"},
    {"thresholds", RunThresholdBench, "a threshold upload through the worker and the link"},
    {"gui", RunGuiStallBench, "the GUI thread's stalls during the pages' uploads"},
    {"report", RunReportBench, "the 900-record report written to PDF, against a bare PDF"},
    {"preview", RunPreviewBench, "the print preview opened, repainted, and under an upload"},
    {"openstop", RunOpenStopBench, "a table opened, and a paced upload stopped"},
    {"startup", RunStartupBench, "the window's start-up against a window of the same widgets"},
    {"cli", RunCliBench, "lumaro-cli --version and a paced upload against a QtCore program"},
    {"acceptance", RunAcceptanceStallBench,
     "the GUI thread's stalls on the Acceptance page during a paced upload"},
    {"check", RunCheckBench, "lumaro-cli check of 900 records to PDF, against report"},
    {"libwindow", RunLibraryWindowBench,
     "the Library window over 10 000 entries, on SQLite and PostgreSQL: first screen, search"},
    {"library", RunLibraryBench,
     "the library on SQLite and PostgreSQL: storing, compare, library list, an upload's cost"},
};

void PrintUsage(FILE* to) {
    std::fprintf(to,
                 "usage: lumaro-bench [--slow-down MS] [SUITE]...\n"
                 "Runs the named suites (all of them by default) and exits 0 when every target\n"
                 "was met, 1 when one was missed or could not be measured, 2 on a usage error.\n"
                 "  --slow-down MS  add MS to what each suite measures (tests the bench itself)\n"
                 "suites:\n");
    for (const Suite& suite : SUITES) {
        // The names are padded to ten characters, the length of "acceptance"; a longer one would
        // push its description out of the column.
        std::fprintf(to, "  %-10s %s\n", suite.name, suite.what);
    }
}

// The match is exact, case included. The pointer returned points into SUITES and stays valid for
// the whole run; null means no such suite.
const Suite* FindSuite(const char* name) {
    for (const Suite& suite : SUITES) {
        if (std::strcmp(suite.name, name) == 0) {
            return &suite;
        }
    }
    return nullptr;
}

// A data and settings folder of the bench's own for the whole run, removed at its end: the
// windows and uploads measured store their entries into a library there, as a user's would, and
// never into the user's own library or settings.
class BenchHome {
  public:
    // mkdtemp replaces the six X's in the pattern's own buffer, so afterwards the string holds the
    // real path. m_path is set only on success: empty means there is no folder, for Ok() and the
    // destructor alike.
    BenchHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumaro-bench-XXXXXX");
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
            ::setenv("XDG_DATA_HOME", (m_path + "/data").c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", (m_path + "/config").c_str(), 1);
            ::unsetenv("LUMARO_LIBRARY");
        }
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~BenchHome() {
        std::error_code ignored;
        if (!m_path.empty()) {
            std::filesystem::remove_all(m_path, ignored);
        }
    }
    // A copy would delete the folder while the other object still relied on it.
    BenchHome(const BenchHome&) = delete;
    BenchHome& operator=(const BenchHome&) = delete;
    bool Ok() const { return !m_path.empty(); }

  private:
    std::string m_path;
};

}  // namespace

// lumaro-bench [--slow-down MS] [SUITE]...
int main(int argc, char** argv) {
    // Suites run in the order given, and one named twice runs twice.
    std::vector<const Suite*> wanted;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            PrintUsage(stdout);
            return 0;
        }
        // As the last argument, without a value, --slow-down falls through to the suite lookup and
        // is reported as unknown.
        if (std::strcmp(arg, "--slow-down") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const long ms = std::strtol(argv[++i], &end, 10);
            // "5x" fails on the character left over, an empty value on the 0 it yields, and an
            // overflowing one on the upper limit, as strtol clamps it.
            if (*end != '\0' || ms <= 0 || ms > 60000) {
                std::fprintf(stderr, "lumaro-bench: --slow-down takes 1 to 60000 ms\n");
                PrintUsage(stderr);
                return 2;
            }
            SetBenchSlowDown(static_cast<int>(ms));
            continue;
        }
        const Suite* suite = FindSuite(arg);
        if (suite == nullptr) {
            std::fprintf(stderr, "lumaro-bench: unknown suite or option '%s'\n", arg);
            PrintUsage(stderr);
            return 2;
        }
        wanted.push_back(suite);
    }
    if (wanted.empty()) {
        for (const Suite& suite : SUITES) {
            wanted.push_back(&suite);
        }
    }
    // Made only once the arguments have proved good, and declared before the QApplication so that
    // the folder outlives it.
    const BenchHome home;
    if (!home.Ok()) {
        std::fprintf(stderr, "lumaro-bench: no temporary folder: %s\n", std::strerror(errno));
        return 1;
    }
    // Before this process grows: the children measured are started from a small one.
    // A suite that needs it and finds it missing fails.
    StartChildSpawner();
    // The GUI benchmarks show their pages offscreen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Qt chooses its platform while QApplication is constructed, so this must come first. A
        // value set by the caller is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    bool met = true;
    for (const Suite* suite : wanted) {
        std::fflush(stdout);
        // The suite stands left of && so that it still runs after an earlier one has missed its
        // target.
        met = suite->run() && met;
    }
    std::printf("%s\n", met ? "all targets met" : "a target was missed");
    return met ? 0 : 1;
}
