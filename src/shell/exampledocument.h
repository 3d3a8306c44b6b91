#pragma once

#include "content/examplespec.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>
#include <vector>

/// The version of the .kvl document written now; a file of a later one is refused. Version 2
/// added container examples ("list: push_back 1 2"); a document of algorithm examples alone
/// is still written as version 1, so that the tutorials before it read it as ever.
constexpr int kExampleDocumentVersion = 2;
constexpr int kFirstExampleDocumentVersion = 1;
/// The most characters an example's name or its written spec may have: far more than the
/// longest spec of 16 values, short enough to echo in a message.
constexpr int kLongestExampleName = 256;
/// The largest document read: a thousand times the largest document of real examples.
constexpr qint64 kLargestDocumentBytes = qint64(16) << 20;

/// What reading a .kvl document gave: its examples, or one sentence on why it cannot be read.
struct CExampleDocument {
    std::vector<CExample> m_examples;
    QString m_error;
    bool Ok() const { return m_error.isEmpty(); }
};

/// Reads a document's bytes: empty bytes (the file earlier versions wrote) are a document
/// without examples; otherwise {"format": "korvel-examples", "version": 1 or 2, "examples":
/// [{"name": ..., "spec": "sort: 5 3 8 1"}, ...]} with valid specs and distinct, non-empty
/// names.
CExampleDocument ReadExampleDocument(const QByteArray& bytes);
/// The version a document of these examples is written as: the first one that holds them.
int ExampleDocumentVersion(const std::vector<CExample>& examples);
/// The bytes ReadExampleDocument reads back as the same examples.
QByteArray WriteExampleDocument(const std::vector<CExample>& examples);

/// Reads the file at `path`: a regular file of at most kLargestDocumentBytes. Anything else
/// (a folder, a pipe, a device, a larger file) gives the reason in m_error.
CExampleDocument LoadExampleDocument(const QString& path);
/// Writes the examples (none: an empty file) as WriteOutputFile writes, so a failed save leaves
/// the old file byte for byte as it was. Returns an empty string, or the reason it failed.
QString SaveExampleDocument(const QString& path, const std::vector<CExample>& examples);

/// True when `name` is the name of one of the built-in cases.
bool IsBuiltInCaseName(const std::string& name);
/// Gives every example whose name `taken` says is in use a free one: its name followed by
/// " (2)", " (3)", ... Returns one sentence telling what was renamed, or an empty string.
QString RenameTakenExamples(std::vector<CExample>& examples,
                            const std::function<bool(const std::string&)>& taken);
