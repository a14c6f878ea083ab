#pragma once

// Real file-system failures for tests that run as root, which ignores file
// permissions: the process drops to an unprivileged user for a while, limits
// the size of the files it writes, or races a second process that keeps
// replacing a file. Nothing here needs a mount or writes to a device.

// The build finds out which of the system calls this needs are there; a test
// whose fault cannot be made skips with the reason.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include <cerrno>
#include <csignal>
#include <cstring>
#if MENUVELL_HAVE_SETRESUID
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#endif
#if MENUVELL_HAVE_SETRLIMIT
#include <sys/resource.h>
#endif
#if MENUVELL_HAVE_FORK
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace faults {

// Why a kind of fault cannot be made here; nullopt when it can.
inline std::optional<QString> missing(bool present, const char *call)
{
    if (present)
        return std::nullopt;
    return QStringLiteral("this system has no %1").arg(QLatin1String(call));
}
inline std::optional<QString> cannotDropRoot()
{
    return missing(MENUVELL_HAVE_SETRESUID, "setresuid");
}
inline std::optional<QString> cannotLimitFileSize()
{
    return missing(MENUVELL_HAVE_SETRLIMIT, "setrlimit");
}
inline std::optional<QString> cannotFork()
{
    return missing(MENUVELL_HAVE_FORK, "fork");
}

#if MENUVELL_HAVE_SETRESUID
// While it lives, the process runs as the user "nobody", so file permissions
// apply; root comes back when it goes. Keeping 0 as the saved set-user-ID is
// what allows the return. A process that is not root is left alone:
// permissions bind it already.
class Unprivileged
{
public:
    Unprivileged()
    {
        if (geteuid() != 0)
            return;
        const passwd *nobody = getpwnam("nobody");
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        getresgid(&m_gids[0], &m_gids[1], &m_gids[2]);
        const int count = getgroups(0, nullptr);
        m_groups.resize(size_t(count > 0 ? count : 0));
        if (count > 0 && getgroups(count, m_groups.data()) != count) {
            m_failure = QStringLiteral("cannot read the groups: %1")
                            .arg(QString::fromLocal8Bit(strerror(errno)));
            return;
        }
        // The groups and the group first: only root may change them.
        if (setgroups(0, nullptr) != 0) {
            m_failure = QStringLiteral("cannot leave the groups: %1")
                            .arg(QString::fromLocal8Bit(strerror(errno)));
            return;
        }
        m_leftGroups = true;
        if (setresgid(gid, gid, m_gids[2]) != 0) {
            m_failure = QStringLiteral("cannot change the group: %1")
                            .arg(QString::fromLocal8Bit(strerror(errno)));
            return;
        }
        m_changedGroup = true;
        if (setresuid(uid, uid, 0) != 0) {
            m_failure = QStringLiteral("cannot change the user: %1")
                            .arg(QString::fromLocal8Bit(strerror(errno)));
            return;
        }
        m_changedUser = true;
    }
    ~Unprivileged()
    {
        // A test that went on as the wrong user would prove nothing.
        if (m_changedUser && setresuid(0, 0, 0) != 0)
            std::abort();
        if (m_changedGroup && setresgid(m_gids[0], m_gids[1], m_gids[2]) != 0)
            std::abort();
        if (m_leftGroups
            && setgroups(m_groups.size(), m_groups.empty() ? nullptr : m_groups.data()) != 0)
            std::abort();
    }
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;

    // Why permissions would not apply; nullopt when they do.
    std::optional<QString> failure() const
    {
        if (!m_failure.isEmpty())
            return m_failure;
        return std::nullopt;
    }

private:
    gid_t m_gids[3] = {0, 0, 0};
    std::vector<gid_t> m_groups;
    QString m_failure;
    bool m_leftGroups = false;
    bool m_changedGroup = false;
    bool m_changedUser = false;
};
#else
class Unprivileged
{
public:
    std::optional<QString> failure() const { return cannotDropRoot(); }
};
#endif

// Lets every user into a folder (and the folders above it) for a test, and
// puts the permissions back afterwards: the unprivileged user must reach the
// files a test prepares.
class OpenToEveryone
{
public:
    explicit OpenToEveryone(const QString &path)
    {
        for (QFileInfo at(QFileInfo(path).absoluteFilePath()); !at.isRoot();
             at = QFileInfo(at.absolutePath())) {
            if (!at.exists())
                continue;
            const QFileDevice::Permissions old = QFile::permissions(at.absoluteFilePath());
            const QFileDevice::Permissions open = at.isDir()
                ? old | QFileDevice::ExeOther | QFileDevice::ReadOther
                : old | QFileDevice::ReadOther;
            if (open == old)
                continue;
            QFile::setPermissions(at.absoluteFilePath(), open);
            m_changed.push_back({at.absoluteFilePath(), old});
        }
    }
    ~OpenToEveryone()
    {
        for (const auto &[path, old] : m_changed)
            QFile::setPermissions(path, old);
    }
    OpenToEveryone(const OpenToEveryone &) = delete;
    OpenToEveryone &operator=(const OpenToEveryone &) = delete;

private:
    std::vector<std::pair<QString, QFileDevice::Permissions>> m_changed;
};

#if MENUVELL_HAVE_SETRLIMIT
// While it lives, no file the process writes may grow past the given size: a
// write beyond it fails as on a full disk (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(std::uint64_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_old;
        limited.rlim_cur = rlim_t(bytes);
        m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_active = false;
};
#else
class FileSizeLimit
{
public:
    explicit FileSizeLimit(std::uint64_t) { }
    bool active() const { return false; }
};
#endif

#if MENUVELL_HAVE_FORK
// A second process that replaces a file again and again, each time atomically
// with complete contents of its own, until this object goes.
class ReplacingProcess
{
public:
    ReplacingProcess(const QString &target, const QByteArray &contents)
    {
        const QByteArray path = QFile::encodeName(target);
        const QByteArray temporary = path + ".other";
        // Shared with the child, so that the test can wait for real competition.
        m_rounds = static_cast<volatile long *>(
            mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
        if (m_rounds == MAP_FAILED) {
            m_rounds = nullptr;
            return;
        }
        *m_rounds = 0;
        m_pid = fork();
        if (m_pid == 0) {
            // Only system calls from here on: the child never returns into the test.
            for (;;) {
                const int fd = open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd >= 0) {
                    const bool whole = write(fd, contents.constData(), size_t(contents.size()))
                        == contents.size();
                    close(fd);
                    if (whole && rename(temporary.constData(), path.constData()) == 0)
                        __atomic_add_fetch(m_rounds, 1, __ATOMIC_RELAXED);
                }
            }
        }
    }
    ~ReplacingProcess()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_rounds)
            munmap(const_cast<long *>(m_rounds), sizeof(long));
    }
    ReplacingProcess(const ReplacingProcess &) = delete;
    ReplacingProcess &operator=(const ReplacingProcess &) = delete;

    bool running() const { return m_pid > 0; }
    long rounds() const { return m_rounds ? __atomic_load_n(m_rounds, __ATOMIC_RELAXED) : 0; }
    // Waits until the file has been replaced a few more times.
    bool waitForRounds(long more) const
    {
        const long until = rounds() + more;
        for (int i = 0; i < 10000 && rounds() < until; ++i)
            usleep(1000);
        return rounds() >= until;
    }

private:
    pid_t m_pid = -1;
    volatile long *m_rounds = nullptr;
};
#else
class ReplacingProcess
{
public:
    ReplacingProcess(const QString &, const QByteArray &) { }
    bool running() const { return false; }
    long rounds() const { return 0; }
    bool waitForRounds(long) const { return false; }
};
#endif

} // namespace faults

#define SKIP_WHERE_MISSING(reason)                                                                 \
    if (const auto why = (reason))                                                                 \
    GTEST_SKIP() << why->toStdString()

#define SKIP_UNLESS_UNPRIVILEGED(scope)                                                            \
    if (const auto why = (scope).failure())                                                        \
    GTEST_SKIP() << "file permissions cannot be made to apply: " << why->toStdString()
