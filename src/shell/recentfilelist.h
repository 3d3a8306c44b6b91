#pragma once

#include <QString>
#include <QStringList>

/// The most recently opened or saved documents, newest first, kept in the application's
/// settings (group "Recent File List", keys "File1" to "File<size>").
class CRecentFileList {
public:
    explicit CRecentFileList(int size) : m_size(size) {}

    void Load();
    void Save() const;
    /// Moves or adds the file to the front; the oldest entry falls off beyond the size.
    void Add(const QString& path);
    const QStringList& Files() const { return m_files; }

private:
    int m_size;
    QStringList m_files;
};
