#pragma once

#include <QDialog>

#include <cstdint>

class QPushButton;
class QTextBrowser;

// The explanation window of the drainage-works judgement: one of its shipped
// pages (HtmlHelp beside the program's resources) in a browser, shown
// modally. A new window serves each page shown.
class frmHelpWaterExclusion : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t PageCount = 4;

    explicit frmHelpWaterExclusion(QWidget* parent = nullptr);
    ~frmHelpWaterExclusion() override;

    // Page 0 "変動量について", 1 "観測期間について", 2 "KS検定とは", 3
    // "有意水準について", owned by the parent form when one is given; any
    // other code does nothing. A missing page file is told instead.
    void FSUBShowHelp(int32_t prmvenmHelpClass, QWidget* prmorParentForm);

    // The page title of a code, empty outside 0 to 3.
    static QString PageTitle(int32_t helpClass);
    // Where the page of a code lies; empty outside 0 to 3.
    static QString PagePath(int32_t helpClass);

private:
    QTextBrowser* wbrDetailInfo = nullptr;
    QPushButton* cmdPreviousForm = nullptr;
};
