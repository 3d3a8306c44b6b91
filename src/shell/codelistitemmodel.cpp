/*
 * Presents the code list's steps as a Qt list model over a CCodeListModel it does not own. It
 * registers as that model's observer for its whole life and turns the model's reset and selection
 * callbacks into Qt's reset calls and a signal.
 */
#include "shell/codelistitemmodel.h"

namespace {

/// The step's lines as the list draws them, one per text line.
QString StepText(const std::vector<CTextChunk>& runs) {
    // A line break becomes "\n", and every other chunk adds its text.
    QString text;
    for (const CTextChunk& chunk : runs)
        text +=
            IsLineBreak(chunk) ? QStringLiteral("\n") : QString::fromStdString(chunk.m_text.str());
    return text;
}

} // namespace

CCodeListItemModel::CCodeListItemModel(CCodeListModel& steps, QObject* parent)
    : QAbstractListModel(parent), m_steps(steps) {
    // Registering as the observer here lets resets reach the view from the first load on.
    m_steps.SetObserver(this);
}

CCodeListItemModel::~CCodeListItemModel() {
    // Unregistering stops the steps from calling back into a destroyed model.
    m_steps.SetObserver(nullptr);
}

int CCodeListItemModel::rowCount(const QModelIndex& parent) const {
    // The model is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : m_steps.List().GetCount();
}

QVariant CCodeListItemModel::data(const QModelIndex& index, int role) const {
    // Indexes that are invalid, or that have a parent, give an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CTextListCtrl& list = m_steps.List();
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(list.GetText(index.row()).str());
    case Qt::AccessibleTextRole:
        return StepText(list.GetRuns(index.row()));
    default:
        return {};
    }
}
