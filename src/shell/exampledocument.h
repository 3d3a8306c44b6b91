#pragma once

#include "content/examplespec.h"

#include <QByteArray>
#include <QString>

#include <vector>

/// The version of the .kvl document written now; a file of a later one is refused.
constexpr int kExampleDocumentVersion = 1;

/// What reading a .kvl document gave: its examples, or one sentence on why it cannot be read.
struct CExampleDocument {
    std::vector<CExample> m_examples;
    QString m_error;
    bool Ok() const { return m_error.isEmpty(); }
};

/// Reads a document's bytes: empty bytes (the file earlier versions wrote) are a document
/// without examples; otherwise {"format": "korvel-examples", "version": 1, "examples":
/// [{"name": ..., "spec": "sort: 5 3 8 1"}, ...]} with valid specs and distinct, non-empty
/// names.
CExampleDocument ReadExampleDocument(const QByteArray& bytes);
/// The bytes ReadExampleDocument reads back as the same examples.
QByteArray WriteExampleDocument(const std::vector<CExample>& examples);

/// Reads the file at `path`; an unreadable file gives the reason in m_error.
CExampleDocument LoadExampleDocument(const QString& path);
/// Writes the examples (none: an empty file) through a temporary file beside `path` that replaces
/// it only once complete, so a failed save leaves the old file as it was. Returns an empty string,
/// or the reason it failed.
QString SaveExampleDocument(const QString& path, const std::vector<CExample>& examples);
