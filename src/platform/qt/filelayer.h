#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <cstddef>
#include <functional>

class QIODevice;

/// Writes the bytes of an output to a device; false to give up, with error set (an empty
/// error means cancelled).
using CFileWriter = std::function<bool(QIODevice& device, QString& error)>;

/// The system calls every output goes through. Tests replace them to fail as a full disk, a
/// short write or a failing drive would; the program itself never does.
struct CFileCalls {
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
};

/// The system's own calls.
CFileCalls SystemFileCalls();
/// Makes WriteOutputFile use `calls` from now on; returns the calls used so far.
CFileCalls SetFileCalls(CFileCalls calls);

/// The name standing for standard output where a file name is asked for (`-o -`).
inline constexpr const char* kStandardOutputName = "-";

/// Writes an output so that nothing is lost: a regular file (or a new one) is written to a
/// temporary file beside it, every write's byte count checked, synced and closed, and only
/// then renamed over the target; any failure removes the temporary file and leaves the target
/// byte for byte as it was. A character device or a pipe that the path names (/dev/stdout,
/// /dev/null, a FIFO) is written to directly and never replaced, as is standard output for
/// kStandardOutputName; a pipe is opened as the shell opens it, once a program reads it. A folder
/// or any other kind of file is refused. False with one sentence in error when the output is not
/// written, or with the writer's own error when the writer gave up (empty when it was cancelled).
bool WriteOutputFile(const QString& path, const CFileWriter& write, QString& error);

/// Reads a whole input file of at most `limit` bytes. Only a regular file is read: a folder,
/// a pipe or a device is refused at once, without waiting for it. False with one sentence in
/// error ("It is a folder.") when it is not read.
bool ReadInputFile(const QString& path, qint64 limit, QByteArray& bytes, QString& error);

/// The text with every control character shown as an escape (\n, \t, \x1b, \u2028), so that
/// an echoed name stays on one line and cannot drive the terminal.
QString EscapeControls(const QString& text);
