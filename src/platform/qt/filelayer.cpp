#include "platform/qt/filelayer.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

CFileCalls& Calls() {
    static CFileCalls calls = SystemFileCalls();
    return calls;
}

QString Reason(int error) {
    // strerror_r in its GNU form may return a static string instead of filling the buffer.
    char buffer[256] = {};
    return QString::fromLocal8Bit(strerror_r(error, buffer, sizeof buffer));
}

QString CannotWrite(const QString& path, const QString& why) {
    return QString("cannot write \"%1\": %2").arg(EscapeControls(path), why);
}

/// A write-only device over a file descriptor that passes every byte on, however many calls
/// the system takes for it, and remembers the first failure: after it every write fails, so
/// an encoder that ignores the result cannot go on as if its output had been stored.
class CDescriptorDevice : public QIODevice {
public:
    explicit CDescriptorDevice(int fd) : m_fd(fd) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    /// The errno of the first failed write; 0 while none failed.
    int Failure() const { return m_failure; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (m_failure != 0)
            return -1;
        qint64 done = 0;
        while (done < size) {
            errno = 0;
            const ssize_t written = Calls().write(m_fd, data + done, std::size_t(size - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                // A write that stores nothing and names no reason is a full device.
                m_failure = written < 0 && errno != 0 ? errno : ENOSPC;
                return -1;
            }
            done += written;
        }
        return done;
    }

private:
    int m_fd;
    int m_failure = 0;
};

/// Writes to an open descriptor that is not replaced: standard output, a device, a pipe.
bool WriteInPlace(int fd, const QString& path, const CFileWriter& write, QString& error) {
    CDescriptorDevice device(fd);
    QString why;
    const bool wrote = write(device, why);
    int failure = device.Failure();
    struct stat info {};
    // Only a regular file (standard output sent to one) has anything to sync.
    if (failure == 0 && wrote && fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        Calls().fsync(fd) != 0)
        failure = errno;
    if (failure != 0) {
        error = CannotWrite(path, Reason(failure));
        return false;
    }
    if (!wrote)
        error = why;
    return wrote;
}

bool WriteToDevice(const QString& path, const QByteArray& name, QString& error,
                   const CFileWriter& write) {
    // A pipe is opened as the shell opens it for `>`: once a program reads from it.
    const int fd = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = CannotWrite(path, Reason(errno));
        return false;
    }
    const bool written = WriteInPlace(fd, path, write, error);
    if (Calls().close(fd) != 0 && written) {
        error = CannotWrite(path, Reason(errno));
        return false;
    }
    return written;
}

/// Creates a new, empty file beside `target` to write in its place; -1 with errno set.
int CreateTemporary(const QString& target, QString& temporary) {
    const QFileInfo info(target);
    // The name stays short enough for any file system, whatever the target's length.
    const QString stem = info.fileName().left(200);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = QString("%1/.%2.%3.tmp")
                        .arg(info.absolutePath(), stem)
                        .arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
        // 0666 before the umask: a new output gets the permissions any new file gets.
        const int fd = ::open(QFile::encodeName(temporary).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool ReplaceFile(const QString& path, const QString& target, const struct stat* old, QString& error,
                 const CFileWriter& write) {
    QString temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0) {
        error = CannotWrite(path, Reason(errno));
        return false;
    }
    const QByteArray temporaryName = QFile::encodeName(temporary);
    // The replacement keeps the permissions of the file it replaces.
    if (old)
        (void)fchmod(fd, old->st_mode & 07777);
    CDescriptorDevice device(fd);
    QString why;
    const bool wrote = write(device, why);
    int failure = device.Failure();
    // Nothing may replace the old file before its bytes are known to be on the disk.
    if (failure == 0 && wrote && Calls().fsync(fd) != 0)
        failure = errno;
    if (Calls().close(fd) != 0 && failure == 0 && wrote)
        failure = errno;
    if (failure == 0 && wrote &&
        Calls().rename(temporaryName.constData(), QFile::encodeName(target).constData()) != 0)
        failure = errno;
    if (failure == 0 && wrote) {
        // The rename itself reaches the disk with the folder; a failure here loses nothing.
        const int folder = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            (void)fsync(folder);
            ::close(folder);
        }
        return true;
    }
    ::unlink(temporaryName.constData());
    error = failure != 0 ? CannotWrite(path, Reason(failure)) : why;
    return false;
}

} // namespace

CFileCalls SystemFileCalls() {
    return {
        [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) { return std::rename(from, to); },
    };
}

CFileCalls SetFileCalls(CFileCalls calls) {
    return std::exchange(Calls(), std::move(calls));
}

bool WriteOutputFile(const QString& path, const CFileWriter& write, QString& error) {
    // /dev/stdout names whatever standard output is, a file the shell opened among them: that
    // file is written as the shell gave it, never replaced behind its back.
    if (path == kStandardOutputName || path == "/dev/stdout")
        return WriteInPlace(STDOUT_FILENO, "standard output", write, error);
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return ReplaceFile(path, path, nullptr, error, write);
    if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))
        return WriteToDevice(path, name, error, write);
    if (S_ISDIR(info.st_mode)) {
        error = CannotWrite(path, "it is a folder");
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = CannotWrite(path, "it is neither a file, a character device nor a pipe");
        return false;
    }
    // A symbolic link stays a link: the file it points to is the one replaced.
    const QString target = QFileInfo(path).isSymLink() ? QFileInfo(path).canonicalFilePath() : path;
    return ReplaceFile(path, target, &info, error, write);
}

bool ReadInputFile(const QString& path, qint64 limit, QByteArray& bytes, QString& error) {
    bytes.clear();
    // Opened without waiting: a pipe with no writer would otherwise hold the open for ever.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason(errno) + ".";
        return false;
    }
    struct stat info {};
    const auto refuse = [&](const QString& why) {
        ::close(fd);
        bytes.clear();
        error = why;
        return false;
    };
    if (fstat(fd, &info) != 0)
        return refuse(Reason(errno) + ".");
    if (S_ISDIR(info.st_mode))
        return refuse("It is a folder.");
    if (!S_ISREG(info.st_mode))
        return refuse("It is a pipe or a device, not a file.");
    const QString tooLarge = QString("It is larger than %1 MiB, which no document is.")
                                 .arg(double(limit) / (1024 * 1024));
    if (info.st_size > limit)
        return refuse(tooLarge);
    // The size may change while it is read: the limit holds for what is read, not the size.
    bytes.resize(qsizetype(info.st_size) + 1);
    qint64 done = 0;
    for (;;) {
        if (done == bytes.size())
            bytes.resize(qsizetype(std::min<qint64>(limit + 1, done * 2 + 1)));
        const ssize_t got = ::read(fd, bytes.data() + done, std::size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return refuse(Reason(errno) + ".");
        if (got == 0)
            break;
        done += got;
        if (done > limit)
            return refuse(tooLarge);
    }
    ::close(fd);
    bytes.resize(qsizetype(done));
    return true;
}

QString EscapeControls(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category != QChar::Other_Control && category != QChar::Separator_Line &&
            category != QChar::Separator_Paragraph) {
            shown += c;
            continue;
        }
        switch (c.unicode()) {
        case '\n':
            shown += "\\n";
            break;
        case '\r':
            shown += "\\r";
            break;
        case '\t':
            shown += "\\t";
            break;
        default:
            shown += c.unicode() < 0x100 ? QString("\\x%1").arg(c.unicode(), 2, 16, QChar('0'))
                                         : QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
        }
    }
    return shown;
}
