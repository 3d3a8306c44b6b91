#pragma once

#include <QDialog>

class QLineEdit;

/// The About box: the application's icon, name, version and copyright, an OK button and a read-only
/// field holding the maker's web address, so that it can be copied.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    QLineEdit* WebAddress() const { return m_webAddress; }

private:
    QLineEdit* m_webAddress = nullptr;
};
