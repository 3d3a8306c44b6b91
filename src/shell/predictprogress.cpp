/*
 * Keeps each case's predict progress in the settings as one "count answered right" string under
 * its percent-encoded case name, and paints a mark after case names in a tree. The constructor
 * reads the whole group once into a hash. Keep writes to both the settings and the hash and emits
 * Changed, and Reset clears both. The delegate's paint reads only the hash, while Of reads the
 * settings afresh.
 */
#include "shell/predictprogress.h"

#include "shell/lumoview.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QSettings>
#include <QUrl>

#include <algorithm>

namespace {

/// A case name as one settings key: a user's example may hold slashes, which QSettings
/// would read as groups.
QString Key(const QString& caseName) {
    // Percent encoding turns a slash into "%2F", so "a/b" becomes the single key "Progress/a%2Fb"
    // rather than a group; the constructor decodes it back.
    return QString(CPredictProgress::kGroup) + '/' +
           QString::fromLatin1(QUrl::toPercentEncoding(caseName));
}

/// A case's progress as the settings keep it under `key`.
CCaseProgress Read(const QSettings& settings, const QString& key) {
    // The value is three numbers separated by spaces, for example "5 3 2": 5 questions, 3 over, 2
    // right. A missing key gives an empty string, which splits into one part and so reads as never
    // tried.
    const QStringList kept = settings.value(key).toString().split(' ');
    if (kept.size() != 3)
        return {};
    // A part that is not a number reads as 0 here, and the checks below then decide.
    CCaseProgress progress{kept[0].toInt(), kept[1].toInt(), kept[2].toInt()};
    // Anything not understood counts as never tried.
    if (progress.m_count < 0 || progress.m_answered < 0 || progress.m_right < 0 ||
        progress.m_right > progress.m_answered || progress.m_answered > progress.m_count)
        return {};
    return progress;
}

} // namespace

CPredictProgress::CPredictProgress(QObject* parent) : QObject(parent) {
    QSettings settings;
    settings.beginGroup(kGroup);
    // Only cases with nonzero progress enter the hash; Cached returns an all-zero progress for a
    // missing name anyway.
    for (const QString& key : settings.childKeys())
        if (const CCaseProgress progress = Read(settings, key); progress != CCaseProgress{})
            m_cases.insert(QUrl::fromPercentEncoding(key.toLatin1()), progress);
}

// Reads the settings, not the hash, so it sees what was kept after any CPredictProgress was made.
CCaseProgress CPredictProgress::Of(const QString& caseName) {
    return Read(QSettings(), Key(caseName));
}

void CPredictProgress::Keep(const QString& caseName, const CCaseProgress& progress) {
    QSettings().setValue(
        Key(caseName),
        QString("%1 %2 %3").arg(progress.m_count).arg(progress.m_answered).arg(progress.m_right));
    // The hash follows the settings so the next paint shows the new mark without rereading;
    // Changed lets the views repaint.
    m_cases.insert(caseName, progress);
    emit Changed();
}

void CPredictProgress::Reset() {
    // Removing the group drops every case's key at once.
    QSettings().remove(kGroup);
    m_cases.clear();
    emit Changed();
}

QString CProgressDelegate::Mark(const CCaseProgress& progress) {
    // Done is tested first: a done case is also started, and it must get the tick rather than the
    // half circle.
    if (progress.IsDone())
        return QString::fromUtf8("\u2713");
    if (progress.IsStarted())
        return QString::fromUtf8("\u25D0");
    return {};
}

int CProgressDelegate::MarkWidth(const QStyleOptionViewItem& option) {
    // Measured on a done progress, that is the tick, plus 6 pixels of gap. sizeHint adds this
    // width to every item, whether or not it has a mark.
    return option.fontMetrics.horizontalAdvance(Mark(CCaseProgress{1, 1, 1})) + 6;
}

QSize CProgressDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(MarkWidth(option), 0);
}

void CProgressDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // When an item carries an example name in this role, progress is looked up under it; otherwise
    // under the displayed text.
    const QString example = index.data(CLumoView::kExampleNameRole).toString();
    const QString name = example.isEmpty() ? index.data(Qt::DisplayRole).toString() : example;
    const QString mark = Mark(m_progress.Cached(name));
    if (mark.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int markWidth = MarkWidth(option);
    int right = option.rect.right();
    // Keeps the mark inside the viewport, so a row wider than the view still shows its mark at the
    // visible right edge.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        right = std::min(right, view->viewport()->width() - 1);
    // The name gives the mark its room, eliding itself where the view is too narrow.
    QStyleOptionViewItem item = option;
    // The max keeps the rectangle from inverting when the view is narrower than the mark.
    item.rect.setRight(std::max(item.rect.left(), right - markWidth));
    QStyledItemDelegate::paint(painter, item, index);
    QStyleOptionViewItem text = option;
    initStyleOption(&text, index);
    // Estimates where the name ends: the left edge, the icon, 8 pixels of padding, the text width,
    // then 2 more. The min below puts the mark right after the name, but pulls it back to right -
    // markWidth + 2 when the name was elided. For example, text ending at 120 with right 200 and
    // markWidth 20 gives 120.
    const int afterText = option.rect.left() + option.decorationSize.width() + 8 +
                          option.fontMetrics.horizontalAdvance(text.text) + 2;
    const QRect at(std::min(afterText, right - markWidth + 2), option.rect.top(), markWidth,
                   option.rect.height());
    painter->save();
    // On a selected row the mark uses the highlighted text colour so it stays readable on the
    // selection.
    painter->setPen(option.palette.color(
        option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(at, Qt::AlignVCenter | Qt::AlignLeft, mark);
    painter->restore();
}
