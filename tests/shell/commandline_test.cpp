// The real program run as a script would run it: no display, exit codes and messages.
#include "shell/commandline.h"

#include "platform/version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

namespace {

// Holds code -1 when lumo crashed, or when it was killed after the time limit. Output is decoded
// as local 8-bit text.
struct CRunResult {
    int code = -1;
    QString out;
    QString err;
};

/// Runs lumo without any display; `platform` sets QT_QPA_PLATFORM when not empty.
CRunResult RunLumo(const QStringList& arguments, const QString& platform = {}) {
    // Removing these three variables from the inherited environment leaves lumo with no display,
    // as on a machine without a screen. A test that needs the offscreen platform adds
    // QT_QPA_PLATFORM back through `platform`.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    QProcess lumo;
    lumo.setProcessEnvironment(environment);
    lumo.start(LUMO_BINARY, arguments);
    // A program waiting for an answer nobody can give would never end; the limit only keeps
    // such a fault from hanging the test run.
    if (!lumo.waitForFinished(60000)) {
        // Killed and waited for, so no process outlives the test. The default result returned here
        // has code -1, which fails any code a row expects.
        lumo.kill();
        lumo.waitForFinished();
        return {};
    }
    // A crash is not a normal exit and becomes -1, so a crash can never pass for code 0.
    return {lumo.exitStatus() == QProcess::NormalExit ? lumo.exitCode() : -1,
            QString::fromLocal8Bit(lumo.readAllStandardOutput()),
            QString::fromLocal8Bit(lumo.readAllStandardError())};
}

// One row of the table: the arguments, the exit code, text that must appear in stdout and in
// stderr, and the platform. contains("") is always true, so "" accepts any output.
struct CCommandCase {
    const char* name;
    QStringList arguments;
    int code;
    /// Text that stdout or stderr must hold ("" for anything).
    const char* out;
    const char* err;
    // "" leaves QT_QPA_PLATFORM unset; "offscreen" lets the rows that open a document reach the
    // file checks without a display.
    const char* platform = "";
};

class CommandLineTable : public ::testing::TestWithParam<CCommandCase> {
protected:
    /// $DIR in the arguments stands for an empty temporary folder.
    QStringList Arguments() const {
        // $DIR is replaced inside each argument, so "$DIR/x.png" names a file in this test's own
        // folder, and "$DIR" alone names the folder itself.
        QStringList arguments = GetParam().arguments;
        arguments.replaceInStrings("$DIR", m_dir.path());
        return arguments;
    }
    // Each test constructs a new fixture, so the folder starts empty and is removed when the test
    // ends.
    QTemporaryDir m_dir;
};

TEST_P(CommandLineTable, ExitsWithItsCodeAndSaysWhy) {
    const CCommandCase& expected = GetParam();
    const CRunResult run = RunLumo(Arguments(), expected.platform);
    EXPECT_EQ(run.code, expected.code) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(expected.out)) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(expected.err)) << run.err.toStdString();
    // Whatever failed left nothing behind, not even a temporary file.
    if (expected.code != 0) {
        // Hidden entries are counted too, so a dot-named temporary file left behind by a failed
        // write would fail the check.
        EXPECT_TRUE(
            QDir(m_dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
}

// In these rows, code 2 marks a mistake in the arguments, such as an unknown option, a bad value,
// an unknown case or a bad example. Code 1 marks a failure while running, such as an unwritable
// target, an unopenable document or no display. Steps are typed from 1, with 0 as the opening
// picture, so "copy" accepts steps 0 to 5. Control characters in an echoed argument must come back
// escaped, as \x1b, \t or \n.
const CCommandCase kCommandCases[] = {
    {"Help", {"--help"}, 0, "Usage: lumo [options] [document]", ""},
    {"HelpListsTheCommands", {"-h"}, 0, "--export <CASE>", ""},
    {"UnknownOption", {"--bogus"}, 2, "", "lumo: Unknown option 'bogus'.\n\nUsage: lumo"},
    {"UnknownOptionIsNoDocument", {"--help-me"}, 2, "", "Unknown option 'help-me'"},
    {"MissingValue", {"--dump"}, 2, "", "Missing value after '--dump'"},
    {"UnknownCase",
     {"--dump", "no such case"},
     2,
     "",
     "no use case is named \"no such case\"; `lumo --list` shows the names"},
    {"UnknownCaseToRender",
     {"--render", "Copy", "--step", "0", "-o", "$DIR/x.png"},
     2,
     "",
     "no use case is named \"Copy\""},
    {"StepOutOfRange",
     {"--render", "copy", "--step", "99", "-o", "$DIR/x.png"},
     2,
     "",
     "--step 99 is out of range: \"copy\" has steps 1 to 5 (0: its opening picture)"},
    {"FrameOutOfRange",
     {"--render", "copy", "--step", "1", "--frame", "999", "-o", "$DIR/x.png"},
     2,
     "",
     "--frame 999 is out of range: step 1 has frames 0 to"},
    {"OpeningPictureHasNoFrames",
     {"--render", "copy", "--step", "0", "--frame", "1", "-o", "$DIR/x.png"},
     2,
     "",
     "--frame 1 is out of range: step 0 has frames 0 to 0"},
    {"NegativeStep",
     {"--render", "copy", "--step", "-1", "-o", "$DIR/x.png"},
     2,
     "",
     "--step needs a whole number of 0 or more, not \"-1\""},
    {"StepsBackwards",
     {"--export", "copy", "--from", "3", "--to", "1", "-o", "$DIR/x.gif"},
     2,
     "",
     "--to 1 comes before --from 3"},
    {"BadSize",
     {"--render", "copy", "--step", "0", "--size", "0x10", "-o", "$DIR/x.png"},
     2,
     "",
     "--size needs WIDTHxHEIGHT"},
    {"BadSpeed",
     {"--export", "copy", "--speed", "fast", "-o", "$DIR/x.gif"},
     2,
     "",
     "--speed must be 0.25, 0.5, 1, 2, 4 or instant"},
    {"RenderNeedsAStep",
     {"--render", "copy", "-o", "$DIR/x.png"},
     2,
     "",
     "--render needs --step N"},
    {"ExportNeedsAFile", {"--export", "copy"}, 2, "", "--export needs -o FILE"},
    {"ModifierOfAnotherCommand",
     {"--dump", "copy", "--step", "1"},
     2,
     "",
     "--step does not apply to --dump"},
    {"ModifierWithoutCommand", {"-o", "x.png"}, 2, "", "-o does not apply without a command"},
    {"NarrateUnknownCase", {"--narrate", "no such case"}, 2, "", "no such case"},
    {"NarrateTakesNoFile", {"--narrate", "copy", "-o", "x.txt"}, 2, "", "-o does not apply"},
    {"TwoCommands", {"--list", "--dump-all"}, 2, "", "--list and --dump-all cannot be combined"},
    {"CommandAndDocument", {"--list", "lesson.kvl"}, 2, "", "cannot go with it"},
    {"TwoDocuments", {"a.kvl", "b.kvl"}, 2, "", "only one document can be opened, not 2"},
    {"UnwritableTarget",
     {"--render", "copy", "--step", "0", "-o", "$DIR/no/such/folder/x.png"},
     1,
     "",
     "cannot write \""},
    {"TargetIsAFolder", {"--handout", "copy", "-o", "$DIR"}, 1, "", "cannot write"},
    {"UnopenableDocumentOffscreen",
     {"$DIR/missing.kvl"},
     1,
     "",
     "Cannot open the document \"",
     "offscreen"},
    {"WindowWithoutDisplay", {}, 1, "", "no display is available"},
    // An example written out stands wherever a case name does.
    {"DumpAnExample",
     {"--dump", "sort: 5 3 8 1"},
     0,
     "case -1 \"sort: 5 3 8 1\" title \"Your example: sort: 5 3 8 1\"",
     ""},
    {"NarrateAnExample",
     {"--narrate", "lower_bound(4): 1 2 4 4 5"},
     0,
     "lower_bound on v[0..5)",
     ""},
    {"RenderAnExample",
     {"--render", "replace(4, 9): 1 4 2 4", "--step", "1", "-o", "$DIR/x.png"},
     0,
     "",
     ""},
    {"NarrateAContainerExample",
     {"--narrate", "list: push_back 1 2 3; insert 1 9; erase 0"},
     0,
     "l.insert: 4 links written, 1 element copied (guarantee: constant)",
     ""},
    {"DumpAContainerExample",
     {"--dump", "map: insert 3 30, 1 10; [] 2"},
     0,
     "title \"Your example: map: insert 3 30, 1 10; [] 2\"",
     ""},
    {"RenderAContainerExample",
     {"--render", "vector: push_back 1 2 3", "--step", "3", "-o", "$DIR/x.png"},
     0,
     "",
     ""},
    {"BadContainerExample",
     {"--dump", "vector: push_back 1; erase 1"},
     2,
     "",
     "lumo: In call 2, erase: the position must lie between 0 and 0: the vector holds 1 "
     "element then.\n"},
    {"MalformedExample", {"--dump", "sort 5: x"}, 2, "", "An example is written ALGORITHM"},
    {"UnknownAlgorithm",
     {"--export", "bogosort: 1 2", "-o", "$DIR/x.gif"},
     2,
     "",
     "\"bogosort\" is not an algorithm"},
    {"MissingArgument", {"--narrate", "lower_bound: 1 2"}, 2, "", "lower_bound takes 1 argument"},
    {"ValueOutOfRange", {"--dump", "sort: 1000"}, 2, "", "between -999 and 999"},
    {"TooManyValues",
     {"--dump", "sort: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17"},
     2,
     "",
     "At most 16 values fit"},
    {"WindowWithABadExample", {"--example", "sort: x"}, 2, "", "\"x\" is not a whole number"},
    {"ExampleIsForTheWindow",
     {"--list", "--example", "sort: 1"},
     2,
     "",
     "--example does not apply to --list"},
    {"StepTooLargeForANumber",
     {"--render", "copy", "--step", "2147483648", "-o", "$DIR/x.png"},
     2,
     "",
     "--step 2147483648 is out of range: no case has more than a few hundred steps"},
    {"SizeAboveTheLargestSide",
     {"--export", "copy", "--size", "8192x8192", "-o", "$DIR/x.gif"},
     2,
     "",
     "--size 8192x8192 is too large: a picture has at most 4096 pixels on a side"},
    {"ControlCharactersAreEchoedEscaped",
     {"--dump", "a\x1b[2Jb\tc"},
     2,
     "",
     "lumo: no use case is named \"a\\x1b[2Jb\\tc\"; `lumo --list` shows the names\n"},
    {"ControlCharactersInAnOptionAreEchoedEscaped",
     {"--bo\ngus"},
     2,
     "",
     "lumo: Unknown option 'bo\\ngus'.\n"},
    {"DocumentThatIsADevice",
     {"/dev/zero"},
     1,
     "",
     "It is a pipe or a device, not a file.",
     "offscreen"},
    {"DocumentThatIsAFolder", {"$DIR"}, 1, "", "It is a folder.", "offscreen"},
    {"List", {"--list"}, 0, "Quick Start\n  Quick Start\nSTL Containers\n  Container types\n", ""},
    {"ListEndsWithTheLastCase", {"--list"}, 0, "  sort, binary_search\n  copy_if\n", ""},
    {"LibraryOfNoKnownName",
     {"--narrate", "copy", "--library", "msvc"},
     2,
     "",
     "lumo: --library needs classic or gnu, not \"msvc\"\n"},
    {"LibraryRecordsNothingForTheList",
     {"--list", "--library", "gnu"},
     2,
     "",
     "--library does not apply to --list"},
    {"LibraryClassicIsTheTutorialsOwn",
     {"--narrate", "rotate(1): 1 2 3 4 5", "--library", "classic"},
     0,
     "\n  rotate on 5 elements: 5 assignments, 1 copy (guarantee: at most N = 5 assignments)\n",
     ""},
    {"LibraryGnuSwapsBlocksAndNamesItselfInTheSummary",
     {"--narrate", "rotate(1): 1 2 3 4 5", "--library", "gnu"},
     0,
     "\n  rotate (GNU libstdc++) on 5 elements: 8 assignments, 4 copies, 4 swaps, 8 iterator "
     "moves (guarantee: at most N = 5 swaps)\n",
     ""},
};

// The row's name becomes the test's name, so a failure is reported as, for example,
// Lumo/CommandLineTable.ExitsWithItsCodeAndSaysWhy/BadSpeed.
INSTANTIATE_TEST_SUITE_P(Lumo, CommandLineTable, ::testing::ValuesIn(kCommandCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, VersionIsTheProjectVersionExactly) {
    const CRunResult run = RunLumo({"--version"});
    EXPECT_EQ(run.code, 0);
    // Both checks must hold: the printed version has to match kLumoVersion, and kLumoVersion has
    // to match the literal.
    EXPECT_EQ(run.out, QString("lumo %1\n").arg(kLumoVersion));
    EXPECT_EQ(run.out, "lumo 1.1.0\n");
}

// The narration only adds lines that start with "  say ": every other line is the golden one.
TEST(CommandLine, DumpAllWithTheGoldenSeedPrintsTheGoldenCopyByteForByte) {
    // Seed 2026 makes the shuffled parts the same on every run, so the output can be compared with
    // a stored copy.
    const CRunResult run = RunLumo({"--dump-all", "--seed", "2026"});
    QFile golden(LUMO_GOLDEN_DIR "/dump-all.txt");
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(run.code, 0);
    // Splitting at '\n' and joining again restores the text exactly, apart from the narration
    // lines removed in between. Requiring at least one removed line stops an output with no
    // narration from passing for the golden copy.
    QStringList lines = run.out.split('\n');
    const qsizetype all = lines.size();
    lines.removeIf([](const QString& line) { return line.startsWith("  say \""); });
    EXPECT_GT(all - lines.size(), 0) << "the dump carries the narration";
    EXPECT_TRUE(lines.join('\n') == QString::fromLocal8Bit(golden.readAll()));
}

TEST(CommandLine, NarratePrintsOnlyTheSentencesStepByStep) {
    // Seed 1 fixes the values, so the counts in the summary line, 8 assignments and 16 iterator
    // moves, are exact.
    const CRunResult run = RunLumo({"--narrate", "copy", "--seed", "1"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("copy\nstep 0: ")) << run.out.left(200).toStdString();
    EXPECT_TRUE(run.out.contains("\n  copy on ")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("8 assignments, 16 iterator moves (guarantee: exactly N = 8 "
                                 "assignments)\n"))
        << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("frame ")) << "no pictures";
}

TEST(CommandLine, SeedMakesAShuffledDumpRepeatable) {
    // The same seed gives the same dump wherever --seed stands among the arguments, and a
    // different seed changes the output, which shows the seed reaches the shuffle.
    const CRunResult first = RunLumo({"--seed", "7", "--dump", "Populate"});
    const CRunResult again = RunLumo({"--dump", "Populate", "--seed", "7"});
    const CRunResult other = RunLumo({"--seed", "8", "--dump", "Populate"});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
}

TEST(CommandLine, WritesThePictureFilesItIsAskedFor) {
    QTemporaryDir dir;
    const QString png = dir.filePath("step.png");
    const CRunResult render =
        RunLumo({"--render", "copy", "--step", "1", "--size", "640x360", "-o", png});
    ASSERT_EQ(render.code, 0) << render.err.toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(640, 360));
    // Nothing else is left beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList("step.png"));
}

// A failed write to standard output is a failed command, told in one line.
TEST(CommandLine, AFullStandardOutputFailsTheCommand) {
    // Every write to /dev/full fails with ENOSPC. Each text command must then exit with code 1 and
    // a single line naming the error. QProcess is used directly here because standard output has
    // to be redirected.
    for (const char* command : {"--dump-all", "--list", "--help"}) {
        QProcess lumo;
        lumo.setStandardOutputFile("/dev/full");
        lumo.start(LUMO_BINARY, {command});
        ASSERT_TRUE(lumo.waitForFinished(60000)) << command;
        EXPECT_EQ(lumo.exitCode(), 1) << command;
        EXPECT_EQ(lumo.readAllStandardError(),
                  "lumo: cannot write to standard output: No space left on device\n")
            << command;
    }
    QProcess picture;
    picture.setStandardOutputFile("/dev/full");
    // "-o -" writes the PNG to standard output; a failure there is reported like a failed file
    // write, with "standard output" in place of a path.
    picture.start(LUMO_BINARY, {"--render", "copy", "--step", "0", "--size", "64x48", "-o", "-"});
    ASSERT_TRUE(picture.waitForFinished(60000));
    EXPECT_EQ(picture.exitCode(), 1);
    EXPECT_EQ(picture.readAllStandardError(),
              "lumo: cannot write \"standard output\": No space left on device\n");
}

TEST(CommandLine, OutputGoesToStandardOutputADeviceOrAPipeWithoutReplacingIt) {
    QProcess toStdout;
    toStdout.start(LUMO_BINARY, {"--render", "copy", "--step", "0", "--size", "64x48", "-o", "-"});
    ASSERT_TRUE(toStdout.waitForFinished(60000));
    EXPECT_EQ(toStdout.exitCode(), 0) << toStdout.readAllStandardError().toStdString();
    QImage picture;
    // Nothing but the image may reach stdout, otherwise loadFromData fails.
    EXPECT_TRUE(picture.loadFromData(toStdout.readAllStandardOutput(), "PNG"));
    EXPECT_EQ(picture.size(), QSize(64, 48));

    // /dev/stdout sent to a file writes that file, and nothing beside it.
    QTemporaryDir dir;
    QProcess toFile;
    toFile.setStandardOutputFile(dir.filePath("out.png"));
    toFile.start(LUMO_BINARY,
                 {"--render", "copy", "--step", "0", "--size", "64x48", "-o", "/dev/stdout"});
    ASSERT_TRUE(toFile.waitForFinished(60000));
    EXPECT_EQ(toFile.exitCode(), 0) << toFile.readAllStandardError().toStdString();
    EXPECT_EQ(QImage(dir.filePath("out.png")).size(), QSize(64, 48));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList("out.png"));

    // Writing to /dev/null must not replace the device with a regular file; stat afterwards checks
    // that it is still a character device.
    const CRunResult toNull = RunLumo({"--handout", "copy", "--size", "64x48", "-o", "/dev/null"});
    EXPECT_EQ(toNull.code, 0) << toNull.err.toStdString();
    struct stat info {};
    ASSERT_EQ(stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << "/dev/null is still the device";

    // A pipe is written as the shell writes one, to whoever reads it.
    const QString fifo = dir.filePath("pipe");
    // Opening a FIFO for writing blocks until a reader has it open, so cat is started first. A GIF
    // file starts with "GIF89a", which shows the whole export passed through the pipe.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess reader;
    reader.start("cat", {fifo});
    ASSERT_TRUE(reader.waitForStarted());
    const CRunResult toPipe =
        RunLumo({"--export", "copy", "--to", "1", "--size", "64x48", "-o", fifo});
    ASSERT_TRUE(reader.waitForFinished(60000));
    EXPECT_EQ(toPipe.code, 0) << toPipe.err.toStdString();
    EXPECT_TRUE(reader.readAllStandardOutput().startsWith("GIF89a"));
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe is still a pipe";
}

// Each argument is refused with code 2 and a message that gives its length, not its text: 4096
// characters for any argument, 256 for a case or example. No message may contain a run of ten x's.
TEST(CommandLine, AHugeArgumentIsRefusedWithoutBeingEchoed) {
    struct {
        QStringList arguments;
        const char* err;
    } const cases[] = {
        {{"--dump", QString(100000, 'x')},
         "lumo: an argument of 100000 characters is longer than any file name, case or example "
         "(at most 4096)\n"},
        {{"--narrate", QString(1000, 'x')},
         "lumo: --narrate names a case or an example of more than 256 characters; none is that "
         "long\n"},
        {{"--example", "sort:" + QString(1000, ' ') + "1"},
         "lumo: --example is longer than 256 characters\n"},
    };
    for (const auto& c : cases) {
        const CRunResult run = RunLumo(c.arguments);
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(run.err.startsWith(c.err)) << run.err.left(300).toStdString();
        EXPECT_FALSE(run.err.contains("xxxxxxxxxx"));
    }
}

TEST(CommandLine, ADocumentThatIsAPipeIsRefusedAtOnce) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("lesson.kvl");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const CRunResult run = RunLumo({fifo}, "offscreen");
    // Opening a FIFO with no writer would block, so lumo has to answer with code 1 well within the
    // 60-second limit.
    EXPECT_EQ(run.code, 1) << "a code of -1 is a run that never ended";
    EXPECT_TRUE(run.err.contains("It is a pipe or a device, not a file.")) << run.err.toStdString();
}

// Progress is for a person at a terminal; main shows it only when stderr is one.
TEST(CommandLine, LongExportsTellTheirProgressOnlyWhenAskedTo) {
    QTemporaryDir dir;
    // RunCommand is called inside the test process with two streams. With EProgress::Shown, it
    // writes a "\r"-led counter from 0 up to the two steps asked for by --to 2, then a newline.
    // Without that argument, the second stream stays empty.
    const CCommandLine line = ParseCommandLine(
        {"lumo", "--export", "copy", "--to", "2", "--size", "64x48", "-o", dir.filePath("a.gif")});
    std::ostringstream out;
    std::ostringstream shown;
    ASSERT_EQ(RunCommand(line, out, shown, EProgress::Shown), 0) << shown.str();
    EXPECT_EQ(shown.str(), "\rlumo: 0 of 2 steps written\rlumo: 1 of 2 steps written"
                           "\rlumo: 2 of 2 steps written\n");
    std::ostringstream quiet;
    ASSERT_EQ(RunCommand(line, out, quiet), 0);
    EXPECT_EQ(quiet.str(), "");
    const CRunResult run =
        RunLumo({"--handout", "copy", "--size", "64x48", "-o", dir.filePath("a.pdf")});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "") << "stderr is a pipe here, not a terminal";
}

// The parser is a plain function: it prints nothing and decides everything from the vector.
TEST(CommandLineParser, ReadsEveryValueOfACommand) {
    // --from 2 and --to 5 are stored as indices 1 and 4. "4x" is read as ESpeed::Quadruple.
    const CCommandLine line =
        ParseCommandLine({"lumo", "--export", "sort, binary_search", "--from", "2", "--to", "5",
                          "--speed", "4x", "--size", "320x200", "--seed", "9", "-o", "a.gif"});
    ASSERT_TRUE(line.m_error.isEmpty()) << line.m_error.toStdString();
    EXPECT_EQ(line.m_command, CCommand::Export);
    EXPECT_EQ(line.m_caseName, "sort, binary_search");
    // Typed as the window counts the steps, kept as their indices.
    EXPECT_EQ(line.m_from, 1);
    EXPECT_EQ(line.m_to, 4);
    EXPECT_EQ(line.m_speed, ESpeed::Quadruple);
    EXPECT_EQ(line.m_size, QSize(320, 200));
    EXPECT_EQ(line.m_seed, 9u);
    EXPECT_EQ(line.m_output, "a.gif");

    // A single plain argument is a document to open in the window, and an empty vector also gives
    // the window command.
    const CCommandLine window = ParseCommandLine({"lumo", "lesson.kvl"});
    EXPECT_EQ(window.m_command, CCommand::Window);
    EXPECT_EQ(window.m_document, "lesson.kvl");
    EXPECT_EQ(ParseCommandLine({}).m_command, CCommand::Window);
}

} // namespace

TEST(CommandLine, QuizReadsAnswersFromStandardInputAndScoresThem) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    QProcess lumo;
    lumo.setProcessEnvironment(environment);
    lumo.start(LUMO_BINARY, {"--quiz", "lower_bound(4): 1 2 4 4 5"});
    ASSERT_TRUE(lumo.waitForStarted());
    // Five answers are written, then the write channel is closed, so lumo reads end of input after
    // the last answer instead of waiting for more.
    lumo.write("2\nn\ny\nv[2]\nposition 2\n");
    lumo.closeWriteChannel();
    ASSERT_TRUE(lumo.waitForFinished(60000));
    EXPECT_EQ(lumo.exitCode(), 0) << lumo.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(lumo.readAllStandardOutput());
    EXPECT_TRUE(out.startsWith("lower_bound(4): 1 2 4 4 5: 5 questions\n")) << out.toStdString();
    EXPECT_TRUE(out.endsWith("5 of 5 right\n")) << out.toStdString();

    // An unknown case is refused with code 2 before any question is asked, with exactly one line
    // on stderr.
    const CRunResult unknown = RunLumo({"--quiz", "no such case"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(unknown.err,
              "lumo: no use case is named \"no such case\"; `lumo --list` shows the names\n");
}

// A tree example answered by a node's key and a case with iterators answered by their names,
// each through standard input as a learner types them.
TEST(CommandLine, QuizTakesARootByItsKeyAndInvalidIteratorsByTheirNames) {
    struct CTyped {
        const char* caseName;
        const char* input;
        const char* asked;
        const char* score;
    };
    // The tree case is answered with the key 20, which is scored right. The iterator case gets
    // three answers, "q", "skip" and "p", and scores 2 of 3.
    const CTyped runs[] = {
        {"set: insert 10 20 30", "n\ny\n20\n",
         "Which node is the root after s.insert(30)? [key of a node of s: 10 20 30]\n"
         "\u2713 right: after s.insert(30) the root of s holds 20\n",
         "3 of 3 right\n"},
        {"vector insert and erase", "q\nskip\np\n",
         "Which iterators become invalid after v.erase(v.begin() + 1)? [names among p, or "
         "none]\n\u2713 right: v.erase(v.begin() + 1) invalidates p\n",
         "2 of 3 right\n"},
    };
    for (const CTyped& run : runs) {
        // SCOPED_TRACE adds the case name to every failure inside this loop.
        SCOPED_TRACE(run.caseName);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        QProcess lumo;
        lumo.setProcessEnvironment(environment);
        lumo.start(LUMO_BINARY, {"--quiz", run.caseName});
        ASSERT_TRUE(lumo.waitForStarted());
        lumo.write(run.input);
        lumo.closeWriteChannel();
        ASSERT_TRUE(lumo.waitForFinished(60000));
        EXPECT_EQ(lumo.exitCode(), 0) << lumo.readAllStandardError().toStdString();
        const QString out = QString::fromUtf8(lumo.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QString::fromUtf8(run.asked))) << out.toStdString();
        EXPECT_TRUE(out.endsWith(QString::fromUtf8(run.score))) << out.toStdString();
    }
}
