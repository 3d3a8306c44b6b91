// Every kind of output (the document, a PNG, a GIF, a PDF) written while the disk fails under
// it: no room at the first, a middle or the last write, a short write followed by a full disk,
// a failing sync, close or rename. Each time the command fails with one sentence, the file it
// was to replace is byte for byte as it was, and no temporary file is left.
#include "platform/qt/filelayer.h"
#include "shell/commandline.h"
#include "shell/exampledocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <sstream>
#include <string>

namespace {

enum class EOutput { Document, Png, Gif, Pdf };
enum class EFault { NoSpace, ShortWrite, SyncFails, CloseFails, RenameFails };
/// Which write a fault of the writes hits; the others happen once per output.
enum class EWhen { First, Middle, Last, Once };

/// The file calls, with one fault planned: the write numbered `failing` (from 1), or the one
/// sync, close or rename. Counts the writes either way.
class CFaultyDisk {
public:
    CFaultyDisk(EFault fault, int failing) : m_fault(fault), m_failing(failing) {
        m_system = SetFileCalls({
            [this](int fd, const void* data, std::size_t size) { return Write(fd, data, size); },
            [this](int fd) { return Fail(EFault::SyncFails, EIO, m_system.fsync(fd)); },
            // The descriptor is closed all the same: only the report fails, as on a full NFS.
            [this](int fd) { return Fail(EFault::CloseFails, EDQUOT, m_system.close(fd)); },
            [this](const char* from, const char* to) {
                return m_fault == EFault::RenameFails ? Failed(EXDEV) : m_system.rename(from, to);
            },
        });
    }
    ~CFaultyDisk() { SetFileCalls(m_system); }
    CFaultyDisk(const CFaultyDisk&) = delete;
    CFaultyDisk& operator=(const CFaultyDisk&) = delete;

    int Writes() const { return m_writes; }

private:
    static int Failed(int error) {
        errno = error;
        return -1;
    }
    int Fail(EFault fault, int error, int result) const {
        return m_fault == fault ? Failed(error) : result;
    }
    ssize_t Write(int fd, const void* data, std::size_t size) {
        ++m_writes;
        if (m_full)
            return Failed(ENOSPC);
        if (m_writes != m_failing)
            return m_system.write(fd, data, size);
        m_full = true;
        if (m_fault == EFault::ShortWrite && size > 1)
            return m_system.write(fd, data, size / 2);
        return Failed(ENOSPC);
    }

    EFault m_fault;
    int m_failing;
    int m_writes = 0;
    bool m_full = false;
    CFileCalls m_system;
};

struct CFaultCase {
    EOutput output;
    EFault fault;
    EWhen when;
    /// What the one sentence names as the reason.
    const char* reason;
};

std::string CaseName(const ::testing::TestParamInfo<CFaultCase>& info) {
    static const char* const outputs[] = {"Document", "Png", "Gif", "Pdf"};
    static const char* const faults[] = {"NoSpace", "ShortWrite", "SyncFails", "CloseFails",
                                         "RenameFails"};
    static const char* const whens[] = {"AtTheFirstWrite", "AtAMiddleWrite", "AtTheLastWrite", ""};
    return std::string(outputs[int(info.param.output)]) + faults[int(info.param.fault)] +
           whens[int(info.param.when)];
}

const std::vector<CExample> kExamples{
    {"sort 5 3 8 1", {EAlgorithm::Sort, {}, {5, 3, 8, 1}}},
    {"swap fours", {EAlgorithm::Replace, {4, -9}, {1, 4, 2, 4}}},
};

/// Writes the output to `path`: the exit code, and the one line said on stderr.
int WriteOutput(EOutput output, const QString& path, std::string& said) {
    if (output == EOutput::Document) {
        const QString error = SaveExampleDocument(path, kExamples);
        said = error.isEmpty() ? "" : "lumo: " + error.toStdString() + "\n";
        return error.isEmpty() ? kExitOk : kExitFailure;
    }
    QStringList arguments{"lumo"};
    switch (output) {
    case EOutput::Png:
        arguments << "--render"
                  << "copy"
                  << "--step"
                  << "1"
                  << "--size"
                  << "200x120";
        break;
    case EOutput::Gif:
        arguments << "--export"
                  << "copy"
                  << "--to"
                  << "1"
                  << "--size"
                  << "160x100";
        break;
    default:
        arguments << "--handout"
                  << "copy"
                  << "--size"
                  << "160x100";
    }
    const CCommandLine line = ParseCommandLine(arguments << "--seed"
                                                         << "1"
                                                         << "-o" << path);
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCommand(line, out, err);
    said = err.str();
    return code;
}

/// How many writes the output takes when nothing fails, counted once per kind.
int WritesOf(EOutput output) {
    static std::map<EOutput, int> counted;
    if (!counted.contains(output)) {
        QTemporaryDir scratch;
        CFaultyDisk disk(EFault::NoSpace, 0);
        std::string said;
        EXPECT_EQ(WriteOutput(output, scratch.filePath("whole"), said), kExitOk) << said;
        counted[output] = disk.Writes();
    }
    return counted[output];
}

int FailingWrite(EOutput output, EWhen when) {
    const int writes = WritesOf(output);
    switch (when) {
    case EWhen::First:
        return 1;
    case EWhen::Middle:
        return writes / 2 + 1;
    case EWhen::Last:
        return writes;
    case EWhen::Once:
        break;
    }
    return 0;
}

class FaultInjectionTest : public ::testing::TestWithParam<CFaultCase> {
protected:
    QTemporaryDir m_dir;
};

TEST_P(FaultInjectionTest, FailsWithOneSentenceAndLeavesTheOldFileAsItWas) {
    const CFaultCase& c = GetParam();
    const QString path = m_dir.filePath("output");
    const QByteArray old = "the learner's previous file, which must survive\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const int failing = FailingWrite(c.output, c.when);
    ASSERT_GT(WritesOf(c.output), 0);
    std::string said;
    int code = 0;
    {
        CFaultyDisk disk(c.fault, failing);
        code = WriteOutput(c.output, path, said);
        ASSERT_GE(disk.Writes(), failing) << "the planned write happened";
    }
    EXPECT_EQ(code, kExitFailure);
    EXPECT_EQ(said, QString("lumo: cannot write \"%1\": %2%3\n")
                        .arg(path, c.reason, c.output == EOutput::Document ? "." : "")
                        .toStdString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList("output"))
        << "no temporary file is left";
}

std::vector<CFaultCase> AllFaults() {
    std::vector<CFaultCase> cases;
    for (EOutput output : {EOutput::Document, EOutput::Png, EOutput::Gif, EOutput::Pdf}) {
        for (EWhen when : {EWhen::First, EWhen::Middle, EWhen::Last})
            cases.push_back({output, EFault::NoSpace, when, "No space left on device"});
        // The document is one write: short at it is short at the first and the last.
        for (EWhen when : {EWhen::First, EWhen::Last})
            if (output != EOutput::Document || when == EWhen::First)
                cases.push_back({output, EFault::ShortWrite, when, "No space left on device"});
        cases.push_back({output, EFault::SyncFails, EWhen::Once, "Input/output error"});
        cases.push_back({output, EFault::CloseFails, EWhen::Once, "Disk quota exceeded"});
        cases.push_back({output, EFault::RenameFails, EWhen::Once, "Invalid cross-device link"});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryOutput, FaultInjectionTest, ::testing::ValuesIn(AllFaults()),
                         CaseName);

} // namespace
