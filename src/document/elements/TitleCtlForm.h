#pragma once

#include "drawing/CFontParam.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class CFigTitle;
class QCheckBox;
class QComboBox;
class QRadioButton;

// The dialog that edits a title row: its text, chosen from proposals or typed,
// its alignment, its underline and its font. It works on copies and writes them
// into the row only when the user confirms with OK.
class TitleCtlForm : public QDialog {
    Q_OBJECT
public:
    // Shows a new dialog modally on the row; true, with the row updated, when the
    // user ended it with OK. Cancel or the close box leave the row as it was.
    static bool ShowInDirect(CFigTitle& rfTitle, QWidget* parent = nullptr);

    // The open site's name, client and contractor, offered after the wizard's
    // graph name. Filled by the application; without it those proposals are empty.
    static inline std::function<QStringList()> SiteProposals;

    static constexpr int32_t HelpTopic = 40221;
    // Items the title's drop-down list shows at once.
    static constexpr int ProposalDropRows = 20;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TitleCtlForm(const CFigTitle& title, QWidget* parent);

    void FillProposals(const QString& current);
    void Command1Click();
    void Command3Click();

    CFontParam font_;
    int16_t drawStyle_;
    bool underLine_;
    QString title_;

    QComboBox* Combo1;
    QRadioButton* Option1[3];
    QCheckBox* Check1;
};
