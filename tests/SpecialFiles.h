#pragma once

// Files that are no regular file, in the places a regular one is read from.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#ifndef Q_OS_WIN
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace special {

enum class Kind { Folder, Pipe, Socket, Device };

struct Case
{
    Kind kind;
    const char *name;
    const char *reason; // the last line of the program's message
};

inline constexpr Case cases[] = {
    {Kind::Folder, "folder", "It is a folder, not a file."},
    {Kind::Pipe, "pipe", "It is a named pipe (FIFO), not a file."},
    {Kind::Socket, "socket", "It is a socket, not a file."},
    {Kind::Device, "device", "It is a device, not a file."},
};

// Why these cannot be made here; nullopt where they can.
inline std::optional<QString> cannotMake()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Windows has no named pipes, sockets or devices in its folders");
#else
    return std::nullopt;
#endif
}

// Makes one at path: the device is a link to /dev/zero, which gives bytes without end.
inline bool make(Kind kind, const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(kind);
    Q_UNUSED(path);
    return false;
#else
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Kind::Folder:
        return QDir().mkdir(path);
    case Kind::Pipe:
        return mkfifo(name.constData(), 0600) == 0;
    case Kind::Device:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Kind::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof(address.sun_path))
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        // The socket's file stays when the socket is closed.
        const bool bound = fd >= 0
            && bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
        if (fd >= 0)
            close(fd);
        return bound;
    }
    }
    return false;
#endif
}

// Should a reader wait on a named pipe after all, this opens the other end
// after a while, so that the test ends and says so instead of hanging.
class PipeWatch
{
public:
    explicit PipeWatch(const QString &path)
        : m_path(QFile::encodeName(path))
        , m_thread([this] { watch(); })
    {
    }
    ~PipeWatch()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    PipeWatch(const PipeWatch &) = delete;
    PipeWatch &operator=(const PipeWatch &) = delete;

    bool fired() const
    {
        const std::lock_guard lock(m_mutex);
        return m_fired;
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(30), [this] { return m_done; }))
            return;
        m_fired = true;
#ifndef Q_OS_WIN
        const int fd = open(m_path.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            close(fd);
#endif
    }

    QByteArray m_path;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_fired = false;
    std::thread m_thread;
};

} // namespace special
