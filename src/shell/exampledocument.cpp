/*
 * Reads and writes the example document: a JSON object with a format tag, a version and an array
 * of name and spec pairs. Reading stops at the first bad entry and returns one sentence in
 * m_error. An empty or blank file reads as a document without examples. Writing stamps the lowest
 * version that can hold the examples, and saving an empty list writes an empty file. The remaining
 * helpers collect the built-in case names and rename examples that collide with them.
 */
#include "shell/exampledocument.h"

#include "content/scriptreader.h"
#include "content/tutorialscript.h"
#include "content/usecase.h"
#include "demos/containerexample.h"
#include "platform/qt/filelayer.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

// The "format" value a file must carry to be read.
constexpr const char* kFormat = "korvel-examples";

CExampleDocument Failure(const QString& error) {
    CExampleDocument document;
    document.m_error = error;
    return document;
}

/// A version number as its writer meant it: whole numbers in full, huge ones in exponent form.
QString VersionText(double version) {
    // A whole number below 1e15 fits qint64 exactly, so 3.0 prints "3"; 1e20 prints "1e+20".
    if (std::abs(version) < 1e15 && version == std::floor(version))
        return QString::number(qint64(version));
    return QString::number(version, 'g', 6);
}

bool HasControlCharacter(const QString& text) {
    // Comparing with the escaped form works because any change means something was escaped.
    return EscapeControls(text) != text;
}

} // namespace

CExampleDocument ReadExampleDocument(const QByteArray& bytes) {
    CExampleDocument document;
    // Blank input (empty or whitespace only) is a document with no examples and no error, matching
    // what SaveExampleDocument writes for an empty list.
    if (bytes.trimmed().isEmpty())
        return document;
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    const QJsonObject root = json.object();
    // Bad JSON, a root that is not an object and a wrong format tag all give the same sentence.
    if (parseError.error != QJsonParseError::NoError || !json.isObject() ||
        root.value("format").toString() != kFormat)
        return Failure("The file is not a Korvel document.");
    // Any number is a version: one too large for an int is still from a newer tutorial.
    const double version = root.value("version").toDouble(0);
    // A missing version reads as 0 and fails the lower bound below. The newer-version test comes
    // first, so a newer file gets the version sentence rather than the generic one.
    if (version > kExampleDocumentVersion)
        return Failure(QString("The file was written by a newer version of the tutorial "
                               "(document version %1; this one reads version %2).")
                           .arg(VersionText(version))
                           .arg(kExampleDocumentVersion));
    // A fractional version such as 1.5, or one below the first version, is refused as not a
    // document.
    if (version < kFirstExampleDocumentVersion || version != std::floor(version) ||
        !root.value("examples").isArray())
        return Failure("The file is not a Korvel document.");
    std::set<std::string> names;
    for (const QJsonValueConstRef entry : root.value("examples").toArray()) {
        // Names are trimmed before they are checked and stored; specs are not trimmed.
        const QString name = entry.toObject().value("name").toString().trimmed();
        const QString spec = entry.toObject().value("spec").toString();
        // The first failing entry ends reading, and entries accepted before it are dropped with
        // the rest.
        if (name.isEmpty())
            return Failure("An example in the file has no name.");
        // Neither is echoed whole: a message shows at most a line of either.
        if (name.size() > kLongestExampleName)
            return Failure(QString("An example in the file has a name longer than %1 characters.")
                               .arg(kLongestExampleName));
        if (HasControlCharacter(name))
            return Failure(QString("The name of the example \"%1\" in the file holds a control "
                                   "character.")
                               .arg(EscapeControls(name)));
        if (spec.size() > kLongestExampleName)
            return Failure(QString("The example \"%1\" in the file is longer than %2 characters.")
                               .arg(name)
                               .arg(kLongestExampleName));
        const CParsed<CExampleSpec> parsed = ParseExample(spec.toStdString());
        if (!parsed.Ok())
            return Failure(QString("The example \"%1\" in the file is not valid: %2")
                               .arg(name, EscapeControls(QString::fromStdString(parsed.m_error))));
        // Duplicates are compared after trimming, so "a" and " a " clash.
        if (!names.insert(name.toStdString()).second)
            return Failure(QString("Two examples in the file are named \"%1\".").arg(name));
        document.m_examples.push_back({name.toStdString(), parsed.m_value});
    }
    return document;
}

int ExampleDocumentVersion(const std::vector<CExample>& examples) {
    const bool containers = std::any_of(examples.begin(), examples.end(),
                                        [](const CExample& e) { return e.m_spec.IsContainer(); });
    // Any container example needs kExampleDocumentVersion; otherwise the first version is written.
    return containers ? kExampleDocumentVersion : kFirstExampleDocumentVersion;
}

QByteArray WriteExampleDocument(const std::vector<CExample>& examples) {
    QJsonArray entries;
    for (const CExample& example : examples)
        entries.append(QJsonObject{
            {"name", QString::fromStdString(example.m_name)},
            {"spec", QString::fromStdString(FormatExampleSpec(example.m_spec))},
        });
    const QJsonObject root{
        {"format", kFormat},
        {"version", ExampleDocumentVersion(examples)},
        {"examples", entries},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

CExampleDocument LoadExampleDocument(const QString& path) {
    QByteArray bytes;
    QString error;
    // ReadInputFile refuses files over kLargestDocumentBytes, and its error sentence is passed on
    // as it is.
    if (!ReadInputFile(path, kLargestDocumentBytes, bytes, error))
        return Failure(error);
    return ReadExampleDocument(bytes);
}

QString SaveExampleDocument(const QString& path, const std::vector<CExample>& examples) {
    // A document without examples stays the empty file earlier versions wrote and read.
    const QByteArray bytes = examples.empty() ? QByteArray() : WriteExampleDocument(examples);
    QString error;
    const bool saved = WriteOutputFile(
        path,
        [&](QIODevice& device, QString& /*why*/) { return device.write(bytes) == bytes.size(); },
        error);
    // An empty string means saved; otherwise the error gets a closing period.
    return saved ? QString() : error + ".";
}

bool IsBuiltInCaseName(const std::string& name) {
    // The names are collected once, on the first call, by walking TutorialScript and building each
    // case to read its name.
    static const std::set<std::string> names = [] {
        std::set<std::string> all;
        WalkScript(TutorialScript, {}, [&](int beginLine, int caseIndex) {
            all.insert(CUseCase(TutorialScript, beginLine, caseIndex).m_name.str());
        });
        return all;
    }();
    return names.contains(name);
}

QString RenameTakenExamples(std::vector<CExample>& examples,
                            const std::function<bool(const std::string&)>& taken) {
    std::set<std::string> used;
    for (const CExample& example : examples)
        used.insert(example.m_name);
    QStringList before;
    QStringList after;
    for (CExample& example : examples) {
        if (!taken(example.m_name))
            continue;
        std::string name;
        // Suffixes start at 2 and climb until the name is neither taken nor used by another
        // example. For instance, with "Sort" taken and "Sort (2)" already in the list, the result
        // is "Sort (3)". The empty test forces the first pass.
        for (int suffix = 2; name.empty() || taken(name) || used.contains(name); ++suffix)
            name = example.m_name + " (" + std::to_string(suffix) + ")";
        before << QString("\"%1\"").arg(QString::fromStdString(example.m_name));
        after << QString("\"%1\"").arg(QString::fromStdString(name));
        // Recording the new name keeps two renamed examples from landing on the same name.
        used.insert(name);
        example.m_name = name;
    }
    // Nothing renamed gives empty text; otherwise the sentence is singular or plural to match.
    if (before.isEmpty())
        return {};
    if (before.size() == 1)
        return QString("The example %1 is renamed %2, since a built-in case has that name.")
            .arg(before.first(), after.first());
    return QString("The examples %1 are renamed %2, since built-in cases have those names.")
        .arg(before.join(", "), after.join(", "));
}
