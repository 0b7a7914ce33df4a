#pragma once

#include "files/CItemCol.h"

#include <QDialog>
#include <QString>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The item picker: the user builds an ordered list of the open site's
// instruments and weather items by moving them from the site's items,
// filtered by kind, into the chosen items, optionally naming the list. It
// works on a copy of the caller's list and replaces the caller's list only on
// OK. The caller calls SetData, may set InfoName, shows the dialog modally and
// reads ExitOK (and InfoName) after it closed.
class SelectItemForm : public QDialog {
    Q_OBJECT
public:
    explicit SelectItemForm(QWidget* parent = nullptr);
    ~SelectItemForm() override;

    // The name shown in the name box when a name is asked for; the typed name after OK.
    QString InfoName;
    // True when the dialog ended with OK.
    bool ExitOK = false;

    // Must be called before the dialog is shown; `list` must outlive it.
    void SetData(const QString& caption, CItemCol& list, bool inputName);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormLoad();
    void SetSrcList();
    void SetDstList();
    void AddClick();
    void DelClick();
    void MoveClick(int direction);
    void OkClick();
    void CancelClick();
    static void SelectAllRows(QTreeWidget* list);

    QString caption_;
    CItemCol* callerList_ = nullptr;
    bool inputName_ = false;
    std::unique_ptr<CItemCol> work_;
    bool loaded_ = false;

    QLabel* lblName;
    QLineEdit* txtName;
    QGroupBox* fraSelect;
    QComboBox* Combo1;
    QTreeWidget* lvwSrc;
    QTreeWidget* lvwDst;
    QPushButton* cmdAdd;
    QPushButton* cmdDel;
    QPushButton* cmdAddSel;
    QPushButton* cmdDelSel;
    QPushButton* cmdMoveUp;
    QPushButton* cmdMoveDown;
    QPushButton* ComOK;
    QPushButton* ComCancel;
};
