// The file layer on real files, folders, pipes and devices: what is replaced, what is written
// in place, what is refused, and that a refusal never waits.
#include "platform/qt/filelayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

// kNew is longer than kOld, so writing kOld over it checks that no tail of the longer contents
// survives the exact comparisons.
const QByteArray kOld = "the previous contents\n";
const QByteArray kNew = "the new contents, a little longer than the old\n";

// Writes through the file layer with a writer that succeeds only when the device accepted every
// byte. The writer never sets a reason, so any error text comes from WriteOutputFile itself.
bool WriteBytes(const QString& path, const QByteArray& bytes, QString& error) {
    return WriteOutputFile(
        path, [&](QIODevice& device, QString&) { return device.write(bytes) == bytes.size(); },
        error);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    // Reads with a plain QFile, outside the layer. A file that cannot be opened yields a marker
    // rather than an empty array, so it is not mistaken for an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Put(const QString& path, const QByteArray& bytes) {
    // Creates fixture files directly, so setup does not depend on the code under test. The ASSERT
    // returns only from this helper, not from the calling test.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class FileLayerTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return m_dir.filePath(name); }
    /// Every name in the folder, hidden ones (a temporary file) included.
    QStringList Entries() const {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDir::Name);
    }
    // Each test gets a fresh folder, removed with its contents when the fixture is destroyed.
    QTemporaryDir m_dir;
};

TEST_F(FileLayerTest, ARegularFileIsReplacedWholeKeepingItsPermissionsAndItsLinks) {
    const QString path = Path("out.bin");
    QString error;
    ASSERT_TRUE(WriteBytes(path, kOld, error)) << error.toStdString();
    ASSERT_EQ(Contents(path), kOld);
    // The mode is set between the two writes, so the second write must carry 0640 over to what it
    // puts in place.
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(WriteBytes(path, kNew, error)) << error.toStdString();
    EXPECT_EQ(Contents(path), kNew);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    // Masking with 0777 keeps only the permission bits of st_mode.
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    // Writing through a link replaces the file it points to and leaves the link a link.
    ASSERT_TRUE(QFile::link(path, Path("link.bin")));
    // The target now holds the longer kNew, so reading back exactly kOld proves it was fully
    // replaced.
    ASSERT_TRUE(WriteBytes(Path("link.bin"), kOld, error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(Path("link.bin")).isSymLink());
    EXPECT_EQ(Contents(path), kOld);
    // Exactly two names: no temporary file survived either write.
    EXPECT_EQ(Entries(), QStringList({"link.bin", "out.bin"}));
}

TEST_F(FileLayerTest, AWriterThatGivesUpLeavesTheOldFileAndNoTemporaryOne) {
    const QString path = Path("out.bin");
    Put(path, kOld);
    QString error;
    const bool written = WriteOutputFile(
        path,
        [](QIODevice& device, QString& why) {
            // The writer puts part of its output on the device and then fails with its own reason,
            // which the layer must report unchanged.
            device.write("half of it");
            why = "the encoder gave up";
            return false;
        },
        error);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, "the encoder gave up");
    EXPECT_EQ(Contents(path), kOld);
    // Only the original name remains, so the half-written temporary file was removed.
    EXPECT_EQ(Entries(), QStringList("out.bin"));
}

TEST_F(FileLayerTest, APipeOrACharacterDeviceIsWrittenInPlaceAndNeverReplaced) {
    const QString fifo = Path("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The reader is there first, as a program reading the pipe would be.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    QString error;
    ASSERT_TRUE(WriteBytes(fifo, kNew, error)) << error.toStdString();
    // 256 bytes hold all of kNew, so one read drains what the layer wrote.
    char received[256] = {};
    const ssize_t got = ::read(reader, received, sizeof received);
    ::close(reader);
    EXPECT_EQ(QByteArray(received, int(got)), kNew);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe stays a pipe";

    // /dev/null discards every byte, so only the success and the file type can be checked.
    ASSERT_TRUE(WriteBytes("/dev/null", kNew, error)) << error.toStdString();
    ASSERT_EQ(stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device stays a device";
    EXPECT_EQ(Entries(), QStringList("pipe"));
}

TEST_F(FileLayerTest, WhatCannotBeWrittenIsRefusedWithOneSentence) {
    // Each case pairs a path with the reason expected after the common prefix. The folder gets the
    // layer's own wording; the other cases get the system's text for their error.
    struct {
        QString path;
        const char* reason;
    } const cases[] = {
        {m_dir.path(), "it is a folder"},
        {Path("no/such/folder/out.bin"), "No such file or directory"},
        {"/dev/full", "No space left on device"},
    };
    // /dev/full opens but fails each write for lack of space, so its refusal comes from writing,
    // not from opening.
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(WriteBytes(c.path, kNew, error)) << c.path.toStdString();
        EXPECT_EQ(error, QString("cannot write \"%1\": %2").arg(c.path, c.reason));
    }
    // No refusal may leave a file behind in the folder.
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(FileLayerTest, OnlyARegularFileIsReadAndNothingWaits) {
    Put(Path("doc.kvl"), kOld);
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("pipe")).constData(), 0600), 0);
    // A file past the limit is refused by its size, without reading it.
    Put(Path("huge"), {});
    // 17 << 20 is 17,825,792 bytes, past the 16 << 20 limit of 16,777,216, and truncate reaches
    // that size without writing the bytes.
    ASSERT_EQ(truncate(QFile::encodeName(Path("huge")).constData(), 17 << 20), 0);
    struct {
        QString path;
        const char* error;
    } const cases[] = {
        {m_dir.path(), "It is a folder."},
        {Path("pipe"), "It is a pipe or a device, not a file."},
        {"/dev/zero", "It is a pipe or a device, not a file."},
        {Path("huge"), "It is larger than 16 MiB, which no document is."},
        {Path("absent.kvl"), "No such file or directory."},
    };
    for (const auto& c : cases) {
        // Starting from non-empty bytes proves that a refusal clears the output.
        QByteArray bytes = "stale";
        QString error;
        EXPECT_FALSE(ReadInputFile(c.path, 16 << 20, bytes, error)) << c.path.toStdString();
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(bytes.isEmpty());
    }
    QByteArray bytes;
    QString error;
    EXPECT_TRUE(ReadInputFile(Path("doc.kvl"), 16 << 20, bytes, error)) << error.toStdString();
    EXPECT_EQ(bytes, kOld);
    // A limit of 21 against the 22-byte file: one byte over is refused.
    EXPECT_FALSE(ReadInputFile(Path("doc.kvl"), kOld.size() - 1, bytes, error));
}

TEST(EscapeControls, ShowsEveryControlCharacterAsAnEscapeAndLeavesTheRest) {
    struct {
        QString text;
        const char* shown;
    } const cases[] = {
        {"plain \"name\" é", "plain \"name\" é"},
        {"two\nlines\r\tand a tab", "two\\nlines\\r\\tand a tab"},
        {QString("red \x1b[31m bell \x07 del \x7f"), "red \\x1b[31m bell \\x07 del \\x7f"},
        {QString("c1 ") + QChar(0x85) + " line " + QChar(0x2028), "c1 \\x85 line \\u2028"},
    };
    // Decoding the expected text as UTF-8 makes its é the same character as the one in the input.
    for (const auto& c : cases)
        EXPECT_EQ(EscapeControls(c.text), QString::fromUtf8(c.shown));
}

} // namespace
