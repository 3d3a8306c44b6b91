#include "shell/aboutdlg.h"

#include "platform/version.h"
#include "scene/dataview.h"
#include "shell/appicon.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

/// Converts dialog units, which follow the dialog's font: a unit is a quarter of the average
/// character width across and an eighth of the character height down.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFontMetrics& metrics)
        : m_x(metrics.averageCharWidth()), m_y(metrics.height()) {}
    QRect operator()(int x, int y, int width, int height) const {
        return QRect(x * m_x / 4, y * m_y / 8, width * m_x / 4, height * m_y / 8);
    }

private:
    int m_x;
    int m_y;
};

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About Korvel C++ Library Vistrel");
    const CDialogUnits units(fontMetrics());
    setFixedSize(units(0, 0, 235, 78).size());

    auto* icon = new QLabel(this);
    icon->setPixmap(ApplicationIcon().pixmap(QSize(32, 32), devicePixelRatioF()));
    icon->setGeometry(units(11, 17, 21, 20));

    auto* name = new QLabel("Korvel C++ Library Tutorial", this);
    name->setGeometry(units(47, 6, 123, 13));

    // The version takes the first of the two blank lines above the copyright line.
    auto* copyright =
        new QLabel(QString("Version %1\n\nCopyright (C) Korvel Vistrel").arg(kLumoVersion), this);
    copyright->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    copyright->setGeometry(units(47, 23, 160, 31));

    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    ok->setGeometry(units(178, 6, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    m_webAddress = new QLineEdit(kMakerWebAddress, this);
    m_webAddress->setReadOnly(true);
    // The interface font is wider than the one the box was drawn for: the address must
    // still be readable at a glance.
    QRect field = units(48, 56, 102, 15);
    field.setWidth(std::max(field.width(),
                            m_webAddress->fontMetrics().horizontalAdvance(kMakerWebAddress) + 12));
    m_webAddress->setGeometry(field);
    m_webAddress->setCursorPosition(0);

    ok->setFocus();
}
