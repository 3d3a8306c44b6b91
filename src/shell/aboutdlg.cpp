#include "shell/aboutdlg.h"

#include "scene/dataview.h"
#include "shell/appicon.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The box is laid out in dialog units of its 8-point font: a unit is a quarter of the
// average character width (6 pixels) across and an eighth of the character height
// (13 pixels) down.
QRect DialogUnits(int x, int y, int width, int height) {
    return QRect(x * 6 / 4, y * 13 / 8, width * 6 / 4, height * 13 / 8);
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About Korvel C++ Library Vistrel");
    setFixedSize(DialogUnits(0, 0, 235, 78).size());

    auto* icon = new QLabel(this);
    icon->setPixmap(ApplicationIcon().pixmap(32, 32));
    icon->setGeometry(DialogUnits(11, 17, 21, 20));

    auto* name = new QLabel("Korvel C++ Library Tutorial", this);
    name->setGeometry(DialogUnits(47, 6, 123, 13));

    auto* copyright = new QLabel("\n\nCopyright (C) Korvel Vistrel. All rights reserved.", this);
    copyright->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    copyright->setGeometry(DialogUnits(47, 23, 160, 31));

    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    ok->setGeometry(DialogUnits(178, 6, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    m_webAddress = new QLineEdit(kMakerWebAddress, this);
    m_webAddress->setReadOnly(true);
    m_webAddress->setGeometry(DialogUnits(48, 56, 102, 15));
    m_webAddress->setCursorPosition(0);

    ok->setFocus();
}
