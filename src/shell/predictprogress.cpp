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
    return QString(CPredictProgress::kGroup) + '/' +
           QString::fromLatin1(QUrl::toPercentEncoding(caseName));
}

} // namespace

CCaseProgress CPredictProgress::Of(const QString& caseName) {
    const QStringList kept = QSettings().value(Key(caseName)).toString().split(' ');
    if (kept.size() != 3)
        return {};
    CCaseProgress progress{kept[0].toInt(), kept[1].toInt(), kept[2].toInt()};
    // Anything not understood counts as never tried.
    if (progress.m_count < 0 || progress.m_answered < 0 || progress.m_right < 0 ||
        progress.m_right > progress.m_answered || progress.m_answered > progress.m_count)
        return {};
    return progress;
}

void CPredictProgress::Keep(const QString& caseName, const CCaseProgress& progress) {
    QSettings().setValue(
        Key(caseName),
        QString("%1 %2 %3").arg(progress.m_count).arg(progress.m_answered).arg(progress.m_right));
    emit Changed();
}

void CPredictProgress::Reset() {
    QSettings().remove(kGroup);
    emit Changed();
}

QString CProgressDelegate::Mark(const CCaseProgress& progress) {
    if (progress.IsDone())
        return QString::fromUtf8("\u2713");
    if (progress.IsStarted())
        return QString::fromUtf8("\u25D0");
    return {};
}

void CProgressDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const QString example = index.data(CLumoView::kExampleNameRole).toString();
    const QString name = example.isEmpty() ? index.data(Qt::DisplayRole).toString() : example;
    const QString mark = Mark(CPredictProgress::Of(name));
    if (mark.isEmpty())
        return;
    QStyleOptionViewItem text = option;
    initStyleOption(&text, index);
    const int markWidth = option.fontMetrics.horizontalAdvance(mark) + 4;
    int right = option.rect.right();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        right = std::min(right, view->viewport()->width() - 1);
    // After the name where it fits; a long name keeps its mark in sight at the view's edge.
    const int afterText = option.rect.left() + option.decorationSize.width() + 8 +
                          option.fontMetrics.horizontalAdvance(text.text) + 6;
    QRect at(std::min(afterText, right - markWidth), option.rect.top(), markWidth,
             option.rect.height());
    painter->fillRect(at, option.state & QStyle::State_Selected
                              ? option.palette.brush(QPalette::Highlight)
                              : option.palette.brush(QPalette::Base));
    painter->save();
    painter->setPen(option.palette.color(
        option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(at, Qt::AlignVCenter | Qt::AlignLeft, mark);
    painter->restore();
}
