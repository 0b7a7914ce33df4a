#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// The version box of the help menu: the program's picture and title, its
// version, a notice on its use and the Readme.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // The version text, followed by " (" comments ")" when the comments are
    // not blank.
    static QString VersionCaption(const QString& comments);

private:
    void CommandReadmeClick();

    QLabel* lblVersion;
    QLabel* lblDisclaimer;
    QPushButton* CommandReadme;
    QPushButton* cmdOK;
};
