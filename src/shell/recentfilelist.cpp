/*
 * Keeps up to m_size paths in the settings as File1, File2 and so on, newest first. Add puts a
 * path at the front and saves at once.
 */
#include "shell/recentfilelist.h"

#include <QFileInfo>
#include <QSettings>

namespace {

constexpr const char* kGroup = "Recent File List";

QString Key(int i) {
    // Keys count from 1: index 0 is "File1".
    return QString("File%1").arg(i + 1);
}

} // namespace

void CRecentFileList::Load() {
    QSettings settings;
    settings.beginGroup(kGroup);
    m_files.clear();
    for (int i = 0; i < m_size; ++i) {
        const QString file = settings.value(Key(i)).toString();
        // Empty or missing keys are skipped, so the list has no gaps.
        if (!file.isEmpty())
            m_files.append(file);
    }
}

void CRecentFileList::Save() const {
    QSettings settings;
    settings.beginGroup(kGroup);
    for (int i = 0; i < m_size; ++i) {
        if (i < m_files.size())
            settings.setValue(Key(i), m_files[i]);
        else
            settings.remove(Key(i));
    }
}

void CRecentFileList::Add(const QString& path) {
    // Made absolute so one file added by relative and absolute path is one entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_files.removeAll(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > m_size)
        m_files.removeLast();
    Save();
}
