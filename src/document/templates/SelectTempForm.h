#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class CDrawInfo;
class QLabel;
class QListWidget;
class QPushButton;

// The first step of a new graph sheet ("グラフの新規登録"): the user picks one
// of the saved templates, or "テンプレートを使用しない" for the default
// settings, and the dialog makes the new sheet from that choice as it closes.
// The user can also read each template's description here and delete templates.
// The caller shows it modally, then reads `ret` and takes `DrawInfo`.
class SelectTempForm : public QDialog {
    Q_OBJECT
public:
    explicit SelectTempForm(QWidget* parent = nullptr);
    ~SelectTempForm() override;

    // True when the dialog closed through OK and a sheet was made.
    bool ret = false;
    // The new sheet, named "無題" and the site's sheet count plus one; not yet
    // one of the site's sheets. None unless `ret`.
    std::shared_ptr<CDrawInfo> DrawInfo;

    void done(int result) override;

private:
    void Form_Load();
    void FillList();
    // -1 when no entry is selected.
    int SelectedEntry() const;
    void List1_Click();
    void ComOK_Click();
    void ComDel_Click();
    void MakeSheet();
    void WarnNoSheet(const QString& firstLine);

    // The listed template files (with ".tpl"); entry k of the list is file k - 1.
    QStringList files_;

    QListWidget* List1;
    QLabel* Label2;
    QLabel* Label1;
    QPushButton* ComDel;
    QPushButton* ComHelp;
    QPushButton* ComCancel;
    QPushButton* ComOK;
};
