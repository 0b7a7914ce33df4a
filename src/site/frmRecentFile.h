#pragma once

#include <QDialog>
#include <QString>

class CGenbaFolderList;
class QLabel;
class QPushButton;
class QTreeWidget;

// The recently used site-list folders, newest first: the user opens one,
// deletes an entry or changes an entry's location. Deleting and changing write
// the list file at once; OK and Cancel write nothing.
class frmRecentFile : public QDialog {
    Q_OBJECT
public:
    explicit frmRecentFile(CGenbaFolderList& list, QWidget* parent = nullptr);

    // Shows the dialog modally over the program's list. True after OK or a
    // double-click on an entry, with the entry's folder in `folder`; false
    // (and `folder` untouched) otherwise.
    static bool ShowForm(QWidget* owner, QString& folder);

    // Whether the user chose a folder, and which.
    bool Chosen() const { return chosen_; }
    const QString& ChosenFolder() const { return chosenFolder_; }

private:
    void FillList(int selectRow);
    int SelectedRow() const;
    void EnableChoice();
    void SaveList();

    void OKButtonClick();
    void CmdRegDeleteClick();
    void cmdchangeClick();

    CGenbaFolderList& list_;
    QLabel* Label1;
    QTreeWidget* ListView1;
    QPushButton* cmdchange;
    QPushButton* CmdRegDelete;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    QString chosenFolder_;
    bool chosen_ = false;
};
