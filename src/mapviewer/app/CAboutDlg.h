#pragma once

#include <QDialog>

// The version dialog: the program's name and version and the maker's notices.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr auto VersionText = "Tervix 平面図, Version 2.02";

    explicit CAboutDlg(QWidget* parent = nullptr);
};
