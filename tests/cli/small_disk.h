// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small file system of a test's own: a tmpfs mounted on a folder the test names, taken down
// with the test. A disk that fills up, or one that is read-only. Mounting needs root (or the
// right to mount): a test without it is skipped.

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

class SmallDisk {
  public:
    // Mounts a tmpfs of the given size on path (made if it is not there).
    explicit SmallDisk(std::string path, const std::string& size = "64k")
        : m_path(std::move(path)) {
        ::mkdir(m_path.c_str(), 0755);
        m_mounted = ::mount("tmpfs", m_path.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted) {
            ::umount2(m_path.c_str(), MNT_DETACH);
        }
        ::rmdir(m_path.c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

    // Fills the disk with one file until it takes no more, then frees freePages of it again.
    bool Fill(int freePages = 0) {
        const std::string filler = File(".filler");
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) {
            return false;
        }
        const long page = ::sysconf(_SC_PAGESIZE);
        const std::string block(static_cast<size_t>(page), 'f');
        off_t size = 0;
        ssize_t n = 0;
        while ((n = ::write(fd, block.data(), block.size())) > 0) {
            size += n;
        }
        const off_t kept = size - static_cast<off_t>(freePages) * page;
        const bool ok = kept >= 0 && ::ftruncate(fd, kept) == 0;
        ::close(fd);
        return ok;
    }
    bool MakeReadOnly() {
        return ::mount(nullptr, m_path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

  private:
    std::string m_path;
    bool m_mounted = false;
};

#define SKIP_UNLESS_MOUNTED(disk)                                                    \
    if (!(disk).Mounted()) {                                                         \
        GTEST_SKIP() << "a tmpfs cannot be mounted here (needs the right to mount)"; \
    }
