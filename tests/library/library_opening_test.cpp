// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A server that does not answer, or answers late, holds up nothing: Ctrl+L shows the Library
// window at once, saying that the library is opening, while the main window's events go on; it
// lists the library once the server answers, and says why not once the try fails. A read that
// waits on a server which does not answer it fails within seconds, saying why, in the window, the
// writer and lumaro-cli alike. Against a port that never answers, a relay to the PostgreSQL server
// with_postgres.sh started that holds everything until let go, and that server itself.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "library/library_list_model.h"
#include "library/library_store.h"
#include "library/library_window.h"
#include "library/library_writer.h"
#include "tests/cli/cli_run.h"
#include "tests/library/fresh_store.h"
#include "tests/support/gui_wait.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_files.h"

namespace {

// Far below the server's connect timeout, far above what showing a window takes.
constexpr qint64 AT_ONCE_MS = 5000;
// Far above what a failed connect or a cancelled statement takes.
constexpr int GENEROUS_MS = 60000;

const QString OPENING = QStringLiteral("Opening the library...");

// A port on 127.0.0.1 that takes connections and never says a word: the kernel completes each
// handshake and nobody reads.
class SilentPort {
  public:
    SilentPort() {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
            ::listen(m_fd, 16) == 0 &&
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
            m_port = ntohs(address.sin_port);
        }
    }
    ~SilentPort() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    int Port() const { return m_port; }

  private:
    int m_fd = -1;
    int m_port = 0;
};

// A port on 127.0.0.1 whose connections go on to a server's Unix socket, relayed on a thread of
// its own. Held, it passes nothing on either way (a server slow to answer) until let go.
class Relay {
  public:
    explicit Relay(std::string serverSocket) : m_serverSocket(std::move(serverSocket)) {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_listener >= 0 &&
            ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
            ::listen(m_listener, 16) == 0 &&
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
            m_port = ntohs(address.sin_port);
            m_thread = std::thread([this] { Serve(); });
        }
    }
    ~Relay() {
        m_ending = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
        if (m_listener >= 0) {
            ::close(m_listener);
        }
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    int Port() const { return m_port; }
    void Hold() { m_held = true; }
    void LetGo() { m_held = false; }

  private:
    struct Pair {
        int client = -1;
        int server = -1;
    };

    int ConnectServer() const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        m_serverSocket.copy(address.sun_path, sizeof address.sun_path - 1);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // What one side has sent, passed on whole; false when either side has gone.
    static bool Pass(int from, int to) {
        char buffer[65536];
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got <= 0) {
            return false;
        }
        for (ssize_t sent = 0; sent < got;) {
            const ssize_t wrote = ::write(to, buffer + sent, static_cast<size_t>(got - sent));
            if (wrote <= 0) {
                return false;
            }
            sent += wrote;
        }
        return true;
    }

    void Serve() {
        std::vector<Pair> pairs;
        while (!m_ending) {
            const bool held = m_held;
            std::vector<pollfd> fds{{m_listener, POLLIN, 0}};
            if (!held) {
                for (const Pair& pair : pairs) {
                    fds.push_back({pair.client, POLLIN, 0});
                    fds.push_back({pair.server, POLLIN, 0});
                }
            }
            if (::poll(fds.data(), fds.size(), 20) <= 0) {
                continue;
            }
            std::vector<Pair> kept;
            for (size_t n = 0; n < pairs.size(); ++n) {
                const Pair& pair = pairs[n];
                bool alive = true;
                if (!held) {
                    const pollfd& client = fds[1 + 2 * n];
                    const pollfd& server = fds[2 + 2 * n];
                    if (client.revents != 0) {
                        alive = Pass(pair.client, pair.server);
                    }
                    if (alive && server.revents != 0) {
                        alive = Pass(pair.server, pair.client);
                    }
                }
                if (alive) {
                    kept.push_back(pair);
                } else {
                    ::close(pair.client);
                    ::close(pair.server);
                }
            }
            pairs = std::move(kept);
            if (fds[0].revents & POLLIN) {
                const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                const int server = client >= 0 ? ConnectServer() : -1;
                if (server >= 0) {
                    pairs.push_back({client, server});
                } else if (client >= 0) {
                    ::close(client);
                }
            }
        }
        for (const Pair& pair : pairs) {
            ::close(pair.client);
            ::close(pair.server);
        }
    }

    const std::string m_serverSocket;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_ending{false};
    std::thread m_thread;
};

// An entry as an upload stores it, its table one of the golden files.
LibraryEntry PowerEntry(const QString& note) {
    LibraryEntry entry;
    entry.when = QDateTime::currentDateTime();
    entry.kind = QStringLiteral("power");
    entry.source = QStringLiteral("/dev/ttyUSB0");
    entry.note = note;
    entry.table = QByteArray::fromStdString(ReadFile(TestData("power_pass.csv")));
    entry.recordCount = 1;
    entry.readCount = 1;
    return entry;
}

class LibraryOpeningTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_store.Ok()) << m_store.Why();
        ASSERT_TRUE(m_folder.Ok());
        m_passwords = qEnvironmentVariable("PGPASSFILE");
    }
    void TearDown() override {
        m_window.reset();
        qputenv("PGPASSFILE", m_passwords.toLocal8Bit());
    }

    // count entries stored in the test's library.
    void Fill(int count) {
        LibraryStore store(ParseLibraryUrl(m_store.Url()));
        ASSERT_TRUE(store.Open()) << store.Error().toStdString();
        for (int n = 0; n < count; ++n) {
            ASSERT_TRUE(store.Add(PowerEntry(QStringLiteral("site %1").arg(n))))
                << store.Error().toStdString();
        }
    }

    // The test's library through a port on 127.0.0.1: the server's passwords given for it too.
    QString UrlThrough(int port) {
        std::istringstream lines(ReadFile(m_passwords.toStdString()));
        std::string text;
        for (std::string line; std::getline(lines, line);) {
            // host:port:database:user:password, the host the server's socket folder.
            const size_t rest = line.find(':', line.find(':') + 1);
            text += line + "\n127.0.0.1:*" + line.substr(rest) + "\n";
        }
        const std::string file = m_folder.File("pgpass");
        WriteFile(file, text);
        ::chmod(file.c_str(), 0600);
        qputenv("PGPASSFILE", QByteArray::fromStdString(file));
        const QString url = m_store.Url();
        return QStringLiteral("postgresql://lumaro_tech@127.0.0.1:%1/%2")
            .arg(port)
            .arg(url.mid(url.lastIndexOf(QLatin1Char('/')) + 1));
    }

    std::string ServerSocket() const {
        const LibraryUrl url = ParseLibraryUrl(m_store.Url());
        return (url.host + QStringLiteral("/.s.PGSQL.%1").arg(url.port > 0 ? url.port : 5432))
            .toStdString();
    }

    void ShowMain(const QString& url) {
        m_window = std::make_unique<MainWindow>();
        m_window->SetLibrary(ParseLibraryUrl(url));
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    // Ctrl+L on the main window, which has to come back at once; the Library window.
    LibraryWindow* PressCtrlL() {
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(m_window.get(), Qt::Key_L, Qt::ControlModifier);
        EXPECT_LT(clock.elapsed(), AT_ONCE_MS);
        LibraryWindow* library = m_window->LibraryListWindow();
        EXPECT_NE(library, nullptr);
        if (library) {
            EXPECT_TRUE(library->isVisible());
        }
        return library;
    }

    // Shows that it is opening, lists nothing and offers nothing to do.
    static void ExpectOpening(LibraryWindow* library) {
        EXPECT_EQ(library->StatusText(), OPENING);
        EXPECT_EQ(library->ProblemText(), QString());
        EXPECT_EQ(library->Model()->rowCount(), 0);
        for (QAction* action : {library->OpenAction(), library->LabelsAction(),
                                library->DeleteAction(), library->TrashAction()}) {
            EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
        }
    }

    FreshStore m_store{POSTGRES_STORE};
    TempFolder m_folder;
    QString m_passwords;
    std::unique_ptr<MainWindow> m_window;
};

// A port that never answers: the window shows at once that the library is opening, the main
// window's timers go on meanwhile, closing and showing it again are at once too, and the try's
// failure is said in one line, the window still usable.
TEST_F(LibraryOpeningTest, APortThatNeverAnswersHoldsUpNothing) {
    SilentPort silent;
    ASSERT_GT(silent.Port(), 0);
    ShowMain(UrlThrough(silent.Port()));
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();

    LibraryWindow* library = PressCtrlL();
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(library));
    ExpectOpening(library);
    const int ticksThen = ticks;
    ASSERT_TRUE(WaitFor([&] { return ticks >= ticksThen + 3; }, GENEROUS_MS));
    ExpectOpening(library);

    library->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(library));
    QTest::keyClick(library, Qt::Key_Escape);
    EXPECT_FALSE(library->isVisible());
    ASSERT_EQ(PressCtrlL(), library);
    ExpectOpening(library);

    ASSERT_TRUE(WaitFor([&] { return library->StatusText() != OPENING; }, GENEROUS_MS));
    EXPECT_EQ(library->StatusText(), QStringLiteral("No library"));
    const QString problem = library->ProblemText();
    EXPECT_TRUE(problem.startsWith(QStringLiteral("The library could not be opened: ")))
        << problem.toStdString();
    EXPECT_NE(problem.indexOf(QStringLiteral("127.0.0.1")), -1) << problem.toStdString();
    EXPECT_EQ(problem.indexOf(QLatin1Char('\n')), -1);
    EXPECT_EQ(library->Model()->rowCount(), 0);
    EXPECT_FALSE(library->TrashAction()->isEnabled());
    QTest::keyClicks(library->SearchEdit(), QStringLiteral("x"));
    QTest::keyClick(library->View(), Qt::Key_Delete);
    EXPECT_TRUE(library->isVisible());
    library->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(library));
    QTest::keyClick(library, Qt::Key_Escape);
    EXPECT_FALSE(library->isVisible());
}

// A server that answers only after the window has shown: the list comes once it has, through
// the window's own connection; shown again, the window lists it at once.
TEST_F(LibraryOpeningTest, AServerThatAnswersLateIsListedOnceItHas) {
    Fill(2);
    Relay relay(ServerSocket());
    ASSERT_GT(relay.Port(), 0);
    relay.Hold();
    ShowMain(UrlThrough(relay.Port()));

    LibraryWindow* library = PressCtrlL();
    ASSERT_NE(library, nullptr);
    ExpectOpening(library);
    relay.LetGo();
    ASSERT_TRUE(WaitFor([&] { return library->Model()->rowCount() == 2; }, GENEROUS_MS));
    EXPECT_EQ(library->StatusText(), QStringLiteral("2 entries"));
    EXPECT_EQ(library->ProblemText(), QString());
    EXPECT_EQ(library->Model()->Entry(0).note, QStringLiteral("site 1"));
    EXPECT_TRUE(library->OpenAction()->isEnabled());
    EXPECT_TRUE(library->TrashAction()->isEnabled());

    library->close();
    ASSERT_EQ(PressCtrlL(), library);
    EXPECT_EQ(library->Model()->rowCount(), 2);
    EXPECT_EQ(library->StatusText(), QStringLiteral("2 entries"));
}

// A table another client holds locked: a read waiting on it is given up within seconds, with the
// server's reason, in the window, in the writer and in lumaro-cli; once the lock goes it reads.
TEST_F(LibraryOpeningTest, AReadThatWaitsOnTheServerFailsSayingWhy) {
    Fill(3);
    ShowMain(m_store.Url());
    LibraryWindow* library = PressCtrlL();
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(WaitFor([&] { return library->Model()->rowCount() == 3; }, GENEROUS_MS));

    const QString lockerName = QStringLiteral("locker");
    {
        const LibraryUrl url = ParseLibraryUrl(m_store.Url());
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), lockerName);
        locker.setHostName(url.host);
        locker.setUserName(url.user);
        locker.setDatabaseName(url.database);
        ASSERT_TRUE(locker.open()) << locker.lastError().text().toStdString();
        QSqlQuery lock(locker);
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN")));
        ASSERT_TRUE(lock.exec(QStringLiteral("LOCK TABLE entries IN ACCESS EXCLUSIVE MODE")))
            << lock.lastError().text().toStdString();

        const QString cancelled = QStringLiteral("statement timeout");
        QTest::keyClicks(library->SearchEdit(), QStringLiteral("s"));
        EXPECT_NE(library->ProblemText().indexOf(cancelled), -1)
            << library->ProblemText().toStdString();
        EXPECT_EQ(library->ProblemText().indexOf(QLatin1Char('\n')), -1);

        {
            LibraryWriter writer(ParseLibraryUrl(m_store.Url()));
            std::optional<StoreOutcome> outcome;
            QObject context;
            writer.Add(PowerEntry(QStringLiteral("while locked")), &context,
                       [&](const StoreOutcome& stored) { outcome = stored; });
            ASSERT_TRUE(WaitFor([&] { return outcome.has_value(); }, GENEROUS_MS));
            EXPECT_NE(outcome->error.indexOf(cancelled), -1) << outcome->error.toStdString();
        }

        const CliRunResult list = RunCliProcess(
            {"--library", m_store.Url().toStdString(), "library", "list"}, "timeout -s KILL 60");
        EXPECT_EQ(list.exitCode, 1) << list.err;
        EXPECT_NE(list.err.find(cancelled.toStdString()), std::string::npos) << list.err;
        EXPECT_EQ(list.err.find('\n'), list.err.size() - 1) << list.err;

        ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
        locker.close();
    }
    QSqlDatabase::removeDatabase(lockerName);

    QTest::keyClick(library->SearchEdit(), Qt::Key_Backspace);
    EXPECT_EQ(library->Model()->rowCount(), 3);
    EXPECT_EQ(library->StatusText(), QStringLiteral("3 entries"));
    EXPECT_EQ(library->ProblemText(), QString());
}

}  // namespace
