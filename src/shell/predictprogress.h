#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStyledItemDelegate>

/// How far the learner got with one case's questions: how many there are, how many are over
/// (answered, shown or skipped) and how many were answered right.
struct CCaseProgress {
    int m_count = 0;
    int m_answered = 0;
    int m_right = 0;

    bool IsDone() const { return m_count > 0 && m_answered >= m_count; }
    bool IsStarted() const { return m_answered > 0; }
    friend bool operator==(const CCaseProgress&, const CCaseProgress&) = default;
};

/// Predict mode's progress per case, kept in the settings under "Progress/" by case name, so
/// that it survives a restart; Help > Reset Progress forgets it all. The settings are read
/// once, when it is made; the tree's paints read its copy.
class CPredictProgress : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kGroup = "Progress";

    explicit CPredictProgress(QObject* parent = nullptr);
    /// The progress of a case as the settings keep it; all zero for one never tried.
    static CCaseProgress Of(const QString& caseName);
    /// The same from the copy read when this was made and kept up to date since.
    CCaseProgress Cached(const QString& caseName) const { return m_cases.value(caseName); }
    /// Keeps a case's progress and tells the views.
    void Keep(const QString& caseName, const CCaseProgress& progress);
    /// Forgets every case's progress.
    void Reset();

signals:
    void Changed();

private:
    QHash<QString, CCaseProgress> m_cases;
};

/// Draws the tree's items as usual, with a mark after a case's name: a tick for a case whose
/// questions were all answered, a half circle for one begun; nothing for the others. Every
/// item keeps room for a mark, so that one never covers the end of a name.
class CProgressDelegate : public QStyledItemDelegate {
public:
    /// The progress must outlive the delegate.
    CProgressDelegate(const CPredictProgress& progress, QObject* parent)
        : QStyledItemDelegate(parent), m_progress(progress) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// The mark of a case's progress: "\u2713", "\u25D0" or empty.
    static QString Mark(const CCaseProgress& progress);

private:
    /// The room a mark takes after a name, in the option's font.
    static int MarkWidth(const QStyleOptionViewItem& option);

    const CPredictProgress& m_progress;
};
