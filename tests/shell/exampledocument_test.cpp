/*
 * Tests how a list of examples survives the document format. SaveExampleDocument and
 * LoadExampleDocument work on paths, and WriteExampleDocument and ReadExampleDocument work on
 * bytes. Every refused load reports one sentence in m_error and leaves m_examples empty. The tests
 * also fix the version rule: lists of algorithm examples only are written as version 1, and
 * container examples raise the version to 2. They also cover the limits on the names and specs the
 * messages echo, the renaming of examples that clash with built-in cases, and saves and loads
 * against folders, pipes, devices and folders that cannot be written to.
 */
#include "shell/exampledocument.h"

#include "demos/containerexample.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

using EA = EAlgorithm;

// Three algorithm-only examples shared by the tests. The second name holds non-ASCII text, so the
// round trip also covers UTF-8 names. None is a container example, so ExampleDocumentVersion gives
// 1 for this list.
const std::vector<CExample> kExamples{
    {"sort 5 3 8 1", {EA::Sort, {}, {5, 3, 8, 1}}},
    {"Où est 4 ?", {EA::LowerBound, {4}, {1, 2, 4, 4, 5}}},
    {"swap fours", {EA::Replace, {4, -9}, {1, 4, 2, 4}}},
};

// Writes raw bytes to a file in the temporary folder and returns its path. A failed open is
// recorded with EXPECT rather than ASSERT, because gtest's ASSERT can only be used in functions
// returning void.
QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// An empty file is accepted as a document with no examples, while other bytes that are not a
// document are refused.
TEST(ExampleDocument, SavedExamplesOpenAgainAndTheEmptyLegacyFileHasNone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mine.kvl");
    // An empty returned string means the save succeeded; any other string is the error message.
    ASSERT_EQ(SaveExampleDocument(path, kExamples), "");
    const CExampleDocument reopened = LoadExampleDocument(path);
    EXPECT_EQ(reopened.m_error, "");
    EXPECT_EQ(reopened.m_examples, kExamples);

    // Saving an empty list over the same path must leave a file that loads with no examples.
    ASSERT_EQ(SaveExampleDocument(path, {}), "");
    EXPECT_TRUE(LoadExampleDocument(path).m_examples.empty());

    const CExampleDocument legacy = LoadExampleDocument(WriteFile(dir, "old.kvl", ""));
    EXPECT_TRUE(legacy.Ok());
    EXPECT_TRUE(legacy.m_examples.empty());
}

// Fixes the exact bytes of a version 1 file: four-space indent, keys in alphabetical order and a
// closing newline. It then checks that adding container examples raises the written version to 2
// while every example still survives the round trip.
TEST(ExampleDocument, ContainerExamplesMakeAVersionTwoFileAndTodaysFilesOpenUnchanged) {
    // A file as the tutorial wrote it before container examples existed.
    const QByteArray today = "{\n"
                             "    \"examples\": [\n"
                             "        {\n"
                             "            \"name\": \"mine\",\n"
                             "            \"spec\": \"sort: 5 3 8 1\"\n"
                             "        }\n"
                             "    ],\n"
                             "    \"format\": \"korvel-examples\",\n"
                             "    \"version\": 1\n"
                             "}\n";
    const CExampleDocument old = ReadExampleDocument(today);
    EXPECT_EQ(old.m_error, "");
    const std::vector<CExample> mine{{"mine", {EA::Sort, {}, {5, 3, 8, 1}}}};
    EXPECT_EQ(old.m_examples, mine);
    // Algorithm examples alone are written as before, so that earlier tutorials open them.
    EXPECT_EQ(WriteExampleDocument(mine), today);
    // kExamples holds only algorithm examples, so the version stays 1.
    EXPECT_EQ(ExampleDocumentVersion(kExamples), 1);

    // Each container spec is parsed with ParseExample and named after its own text, which gives
    // three algorithm and three container examples.
    std::vector<CExample> mixed = kExamples;
    for (const char* spec :
         {"list: push_back 1 2 3; insert 1 9; erase 0", "map: insert 3 30, 1 10; [] 2",
          "unordered_set: insert 10 17; rehash 13"})
        mixed.push_back({std::string("mine ") + spec, ParseExample(spec).m_value});
    // Checks the premise first: if the last spec were not a container example, the version 2
    // checks below would prove nothing.
    ASSERT_TRUE(mixed.back().m_spec.IsContainer());
    const QByteArray written = WriteExampleDocument(mixed);
    // The whole written text is printed on failure, so the version actually chosen can be seen.
    EXPECT_TRUE(written.contains("\"version\": 2")) << written.toStdString();
    // A container spec is stored as the same text it was parsed from.
    EXPECT_TRUE(written.contains("\"spec\": \"map: insert 3 30, 1 10; [] 2\""));
    QTemporaryDir dir;
    const QString path = dir.filePath("containers.kvl");
    ASSERT_EQ(SaveExampleDocument(path, mixed), "");
    const CExampleDocument reopened = LoadExampleDocument(path);
    EXPECT_EQ(reopened.m_error, "");
    EXPECT_EQ(reopened.m_examples, mixed);
}

// Each case pairs bytes that must be refused with the exact sentence expected. The cases cover
// truncated JSON, bytes that are not JSON, a wrong format, a version that is missing, fractional
// or too new, an invalid spec under either version, a blank name, a duplicate name and a name with
// control characters. Versions beyond the range of int are still reported as newer, printed as the
// number they were.
TEST(ExampleDocument, RefusesWhatIsNotAValidDocumentWithOneSentence) {
    struct {
        const char* bytes;
        const char* error;
    } const cases[] = {
        {"{\"format\": \"korvel-examples\", \"version\": 1, \"examples\": [", //
         "The file is not a Korvel document."},
        {"\x89PNG\r\n\x1a\n", "The file is not a Korvel document."},
        {"{\"format\": \"other\", \"version\": 1, \"examples\": []}",
         "The file is not a Korvel document."},
        {"{\"format\": \"korvel-examples\", \"examples\": []}",
         "The file is not a Korvel document."},
        {"{\"format\": \"korvel-examples\", \"version\": 3, \"examples\": []}",
         "The file was written by a newer version of the tutorial (document version 3; this "
         "one reads version 2)."},
        {"{\"format\": \"korvel-examples\", \"version\": 1.5, \"examples\": []}",
         "The file is not a Korvel document."},
        {"{\"format\": \"korvel-examples\", \"version\": 2, \"examples\": "
         "[{\"name\": \"a\", \"spec\": \"list: erase 0\"}]}",
         "The example \"a\" in the file is not valid: In call 1, erase: the list is empty then, "
         "so there is nothing to erase."},
        {"{\"format\": \"korvel-examples\", \"version\": 1, \"examples\": "
         "[{\"name\": \"a\", \"spec\": \"sort: 1 x\"}]}",
         "The example \"a\" in the file is not valid: \"x\" is not a whole number."},
        {"{\"format\": \"korvel-examples\", \"version\": 1, \"examples\": "
         "[{\"name\": \" \", \"spec\": \"sort: 1\"}]}",
         "An example in the file has no name."},
        {"{\"format\": \"korvel-examples\", \"version\": 1, \"examples\": "
         "[{\"name\": \"a\", \"spec\": \"sort: 1\"}, {\"name\": \"a\", \"spec\": \"sort: 2\"}]}",
         "Two examples in the file are named \"a\"."},
        // A number too large for an int is still a version, and a newer one.
        {"{\"format\": \"korvel-examples\", \"version\": 1e12, \"examples\": []}",
         "The file was written by a newer version of the tutorial (document version "
         "1000000000000; this one reads version 2)."},
        {"{\"format\": \"korvel-examples\", \"version\": 1e23, \"examples\": []}",
         "The file was written by a newer version of the tutorial (document version 1e+23; "
         "this one reads version 2)."},
        {"{\"format\": \"korvel-examples\", \"version\": 0.5, \"examples\": []}",
         "The file is not a Korvel document."},
        // What is echoed stays on one line and cannot drive the terminal.
        {"{\"format\": \"korvel-examples\", \"version\": 1, \"examples\": "
         "[{\"name\": \"two\\nlines \\u001b[2J\", \"spec\": \"sort: x\"}]}",
         "The name of the example \"two\\nlines \\x1b[2J\" in the file holds a control "
         "character."},
    };
    // Every refusal must also leave m_examples empty, so a half-read document never reaches the
    // caller. The bytes are printed to identify the failing case.
    for (const auto& c : cases) {
        const CExampleDocument document = ReadExampleDocument(QByteArray(c.bytes));
        EXPECT_EQ(document.m_error, c.error) << c.bytes;
        EXPECT_TRUE(document.m_examples.empty()) << c.bytes;
    }
}

// A 100000-character name or spec is refused with a message that states the 256-character limit
// but quotes none of the long value. The spec's message still names its example "a", whose name is
// short.
TEST(ExampleDocument, AHugeNameOrSpecIsRefusedWithoutBeingEchoed) {
    const QString huge(100000, 'n');
    const QString named = QString("{\"format\": \"korvel-examples\", \"version\": 1, \"examples\": "
                                  "[{\"name\": \"%1\", \"spec\": \"sort: 1\"}]}")
                              .arg(huge);
    EXPECT_EQ(ReadExampleDocument(named.toUtf8()).m_error,
              "An example in the file has a name longer than 256 characters.");
    const QString spec = QString("{\"format\": \"korvel-examples\", \"version\": 1, \"examples\": "
                                 "[{\"name\": \"a\", \"spec\": \"sort: 1%1\"}]}")
                             .arg(QString(100000, ' '));
    EXPECT_EQ(ReadExampleDocument(spec.toUtf8()).m_error,
              "The example \"a\" in the file is longer than 256 characters.");
}

// RenameTakenExamples renames in place each example whose name the predicate reports as taken,
// appending the first free " (n)" suffix starting at 2. It returns one sentence for the user, or
// an empty string when nothing changed. In the third case, "find (2)" already belongs to the
// document, so "find" becomes "find (3)", while "copy" becomes "copy (2)".
TEST(ExampleDocument, AnExampleNamedLikeABuiltInCaseTakesTheNextFreeName) {
    EXPECT_TRUE(IsBuiltInCaseName("find"));
    EXPECT_TRUE(IsBuiltInCaseName("Quick Start"));
    EXPECT_FALSE(IsBuiltInCaseName("sort: 3 1 2"));
    struct {
        std::vector<std::string> names;
        std::vector<std::string> renamed;
        const char* told;
    } const cases[] = {
        {{"mine", "sort: 3 1 2"}, {"mine", "sort: 3 1 2"}, ""},
        {{"find", "mine"},
         {"find (2)", "mine"},
         "The example \"find\" is renamed \"find (2)\", since a built-in case has that name."},
        // The next name is free of the built-in cases and of the document's own examples.
        {{"find", "find (2)", "copy"},
         {"find (3)", "find (2)", "copy (2)"},
         "The examples \"find\", \"copy\" are renamed \"find (3)\", \"copy (2)\", since "
         "built-in cases have those names."},
    };
    for (const auto& c : cases) {
        // Every example gets the same spec, since only the names matter to the renaming.
        std::vector<CExample> examples(c.names.size(), {"", kExamples[0].m_spec});
        for (std::size_t i = 0; i < c.names.size(); ++i)
            examples[i].m_name = c.names[i];
        EXPECT_EQ(RenameTakenExamples(examples, IsBuiltInCaseName), c.told);
        std::vector<std::string> names(examples.size());
        for (std::size_t i = 0; i < examples.size(); ++i)
            names[i] = examples[i].m_name;
        EXPECT_EQ(names, c.renamed);
    }
}

// Exercises the file system: a missing folder, a folder, a FIFO, a device, an absent file and a
// folder without write permission.
TEST(ExampleDocument, AFailedSaveLeavesTheOldFileAndAnUnreadableFileIsReported) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mine.kvl");
    ASSERT_EQ(SaveExampleDocument(path, kExamples), "");
    // A target whose folder does not exist cannot be written; a folder cannot be read.
    EXPECT_NE(SaveExampleDocument(dir.filePath("missing/mine.kvl"), kExamples), "");
    EXPECT_EQ(LoadExampleDocument(dir.path()).m_error, "It is a folder.");
    // Neither a pipe nor a device is read: the open neither waits nor reads without end.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe.kvl")).constData(), 0600), 0);
    EXPECT_EQ(LoadExampleDocument(dir.filePath("pipe.kvl")).m_error,
              "It is a pipe or a device, not a file.");
    // /dev/zero never reaches end of file, so reading it whole would not finish.
    EXPECT_EQ(LoadExampleDocument("/dev/zero").m_error, "It is a pipe or a device, not a file.");
    // The FIFO is removed before the listing at the end, which expects only mine.kvl.
    QFile::remove(dir.filePath("pipe.kvl"));
    EXPECT_FALSE(LoadExampleDocument(dir.filePath("absent.kvl")).Ok());

    // A folder that may not be written to: the save fails and the old file stays whole.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString failed = SaveExampleDocument(path, {});
    // Write permission is restored before any check, so QTemporaryDir can still delete the folder
    // if an assertion ends the test.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A process that ignores permissions saves anyway, and then there is no failed save to check.
    if (failed.isEmpty())
        GTEST_SKIP() << "running as a user that writes anywhere (root)";
    // The three original examples must still load, and the folder must hold no leftover file.
    EXPECT_EQ(LoadExampleDocument(path).m_examples, kExamples);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"mine.kvl"})
        << "no temporary file is left behind";
}

} // namespace
