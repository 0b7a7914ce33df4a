#pragma once

#include "site/GenbaList.h"

#include <QDialog>
#include <QString>

#include <array>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// "現場管理": moves and copies whole sites between the current site-list folder
// (left) and a second folder (right), renames sites and moves them to the
// trash. Shown modally while no site is open; when it closes,
// GenbaModule::GenbaList holds the sites of the site-list folder as they are.
class GenbaManageForm : public QDialog {
    Q_OBJECT
public:
    explicit GenbaManageForm(QWidget* parent = nullptr);

    // The left list from the left folder into GenbaModule::GenbaList.
    void RefreshSourceList();
    // The right list from the right folder (empty while none is chosen); the
    // listing of the left folder is left as it was.
    void RefreshTargetList();

    // Moves or copies the selected sites of one list into the other's folder.
    void TransferRight();
    void TransferLeft();

    // The folder name for a copy of the site `name` in `folder`: the name
    // itself, or the first free "ｺﾋﾟｰ(n) <name>" (n up to 10); the empty text,
    // after telling the user, when the copy is refused.
    QString GetCopyName(const QString& folder, const QString& name);

    // The selected site of the active list to the trash; a new name for it.
    void RecycleGenba();
    void RenameGenba();

    // Which list took the focus last: 0 none yet, 1 the left, 2 the right.
    int ActiveList() const { return activeList_; }

    QLineEdit* Text1;
    QTreeWidget* ListView1;
    QPushButton* Command1; // "→"
    QPushButton* Command7; // "←"
    std::array<QRadioButton*, 2> Option1; // "移動", "コピー"
    QPushButton* Command3; // "削除"
    QPushButton* Command6; // "名前の変更..."
    QPushButton* Command4; // "閉じる"
    QPushButton* Command5; // "ヘルプ"
    QLineEdit* Text2;
    QPushButton* Command2; // "変更..."
    QTreeWidget* ListView2;

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ChooseTargetFolder();
    void Transfer(bool toRight);
    void ActivateList(int list);
    // The one selected site of the active list and its folder; false after
    // telling the user `message` when there is not exactly one.
    bool SingleSelection(const QString& message, QString& folder, QString& name);
    void FillList(QTreeWidget* list, const std::vector<GenbaModule::ListedGenba>& records);

    std::vector<GenbaModule::ListedGenba> targetList_;
    int activeList_ = 0;
};
