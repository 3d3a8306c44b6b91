#include "shell/exampledocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using EA = EAlgorithm;

const std::vector<CExample> kExamples{
    {"sort 5 3 8 1", {EA::Sort, {}, {5, 3, 8, 1}}},
    {"Où est 4 ?", {EA::LowerBound, {4}, {1, 2, 4, 4, 5}}},
    {"swap fours", {EA::Replace, {4, -9}, {1, 4, 2, 4}}},
};

QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(ExampleDocument, SavedExamplesOpenAgainAndTheEmptyLegacyFileHasNone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mine.kvl");
    ASSERT_EQ(SaveExampleDocument(path, kExamples), "");
    const CExampleDocument reopened = LoadExampleDocument(path);
    EXPECT_EQ(reopened.m_error, "");
    EXPECT_EQ(reopened.m_examples, kExamples);

    ASSERT_EQ(SaveExampleDocument(path, {}), "");
    EXPECT_TRUE(LoadExampleDocument(path).m_examples.empty());

    const CExampleDocument legacy = LoadExampleDocument(WriteFile(dir, "old.kvl", ""));
    EXPECT_TRUE(legacy.Ok());
    EXPECT_TRUE(legacy.m_examples.empty());
}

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
        {"{\"format\": \"korvel-examples\", \"version\": 2, \"examples\": []}",
         "The file was written by a newer version of the tutorial (document version 2; this "
         "one reads version 1)."},
        {"{\"format\": \"korvel-examples\", \"version\": 1, \"examples\": "
         "[{\"name\": \"a\", \"spec\": \"sort: 1 x\"}]}",
         "The example \"a\" in the file is not valid: \"x\" is not a whole number."},
        {"{\"format\": \"korvel-examples\", \"version\": 1, \"examples\": "
         "[{\"name\": \" \", \"spec\": \"sort: 1\"}]}",
         "An example in the file has no name."},
        {"{\"format\": \"korvel-examples\", \"version\": 1, \"examples\": "
         "[{\"name\": \"a\", \"spec\": \"sort: 1\"}, {\"name\": \"a\", \"spec\": \"sort: 2\"}]}",
         "Two examples in the file are named \"a\"."},
    };
    for (const auto& c : cases) {
        const CExampleDocument document = ReadExampleDocument(QByteArray(c.bytes));
        EXPECT_EQ(document.m_error, c.error) << c.bytes;
        EXPECT_TRUE(document.m_examples.empty()) << c.bytes;
    }
}

TEST(ExampleDocument, AFailedSaveLeavesTheOldFileAndAnUnreadableFileIsReported) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mine.kvl");
    ASSERT_EQ(SaveExampleDocument(path, kExamples), "");
    // A target whose folder does not exist cannot be written; a folder cannot be read.
    EXPECT_NE(SaveExampleDocument(dir.filePath("missing/mine.kvl"), kExamples), "");
    EXPECT_EQ(LoadExampleDocument(dir.path()).m_error, "It is a folder.");
    EXPECT_FALSE(LoadExampleDocument(dir.filePath("absent.kvl")).Ok());

    // A folder that may not be written to: the save fails and the old file stays whole.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString failed = SaveExampleDocument(path, {});
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (failed.isEmpty())
        GTEST_SKIP() << "running as a user that writes anywhere (root)";
    EXPECT_EQ(LoadExampleDocument(path).m_examples, kExamples);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"mine.kvl"})
        << "no temporary file is left behind";
}

} // namespace
