#include "shell/exampledocument.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <set>
#include <string>

namespace {

constexpr const char* kFormat = "korvel-examples";

CExampleDocument Failure(const QString& error) {
    CExampleDocument document;
    document.m_error = error;
    return document;
}

} // namespace

CExampleDocument ReadExampleDocument(const QByteArray& bytes) {
    CExampleDocument document;
    if (bytes.trimmed().isEmpty())
        return document;
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    const QJsonObject root = json.object();
    if (parseError.error != QJsonParseError::NoError || !json.isObject() ||
        root.value("format").toString() != kFormat)
        return Failure("The file is not a Korvel document.");
    const int version = root.value("version").toInt(0);
    if (version > kExampleDocumentVersion)
        return Failure(QString("The file was written by a newer version of the tutorial "
                               "(document version %1; this one reads version %2).")
                           .arg(version)
                           .arg(kExampleDocumentVersion));
    if (version < 1 || !root.value("examples").isArray())
        return Failure("The file is not a Korvel document.");
    std::set<std::string> names;
    for (const QJsonValueConstRef entry : root.value("examples").toArray()) {
        const QString name = entry.toObject().value("name").toString().trimmed();
        const QString spec = entry.toObject().value("spec").toString();
        if (name.isEmpty())
            return Failure("An example in the file has no name.");
        const CParsed<CExampleSpec> parsed = ParseExampleSpec(spec.toStdString());
        if (!parsed.Ok())
            return Failure(QString("The example \"%1\" in the file is not valid: %2")
                               .arg(name, QString::fromStdString(parsed.m_error)));
        if (!names.insert(name.toStdString()).second)
            return Failure(QString("Two examples in the file are named \"%1\".").arg(name));
        document.m_examples.push_back({name.toStdString(), parsed.m_value});
    }
    return document;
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
        {"version", kExampleDocumentVersion},
        {"examples", entries},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

CExampleDocument LoadExampleDocument(const QString& path) {
    if (QFileInfo(path).isDir())
        return Failure("It is a folder.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure(file.errorString() + ".");
    return ReadExampleDocument(file.readAll());
}

QString SaveExampleDocument(const QString& path, const std::vector<CExample>& examples) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString() + ".";
    // A document without examples stays the empty file earlier versions wrote and read.
    if (!examples.empty())
        file.write(WriteExampleDocument(examples));
    if (!file.commit())
        return file.errorString() + ".";
    return {};
}
