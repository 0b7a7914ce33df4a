#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class FieldLeaveChecks;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The template register ("テンプレートの登録"): the user names and describes
// the template that the sheet settings dialog is about to write, or picks an
// existing one to write over. The caller shows it modally and, when `ret`,
// writes the template to `TmpName` with the description `TmpRemark`.
class SaveTempForm : public QDialog {
    Q_OBJECT
public:
    explicit SaveTempForm(QWidget* parent = nullptr);
    ~SaveTempForm() override;

    // The template file to write: template folder, the name typed, ".tpl".
    QString TmpName;
    // The description typed.
    QString TmpRemark;
    // True only when the dialog closed through OK.
    bool ret = false;

    // Why a template name cannot be used, as the user is told; empty when it can.
    static QString NameRefusal(const QString& name);
    // The same for a description.
    static QString RemarkRefusal(const QString& remark);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void List1_Click();
    // Trims the box's text and says why it cannot be used; empty when it can.
    QString TrimmedRefusal(QLineEdit* box);
    // The leaving check of either box: trim, check, warn. True when accepted.
    bool BoxLostFocus(QLineEdit* box);
    void Command1_Click();
    void Warn(const QString& text);

    // The listed template files (with ".tpl"), entry k being file k.
    QStringList files_;
    // A box whose leaving check has just refused; the focus is on its way back.
    QLineEdit* refusedBox_ = nullptr;

    FieldLeaveChecks* checks_;
    QListWidget* List1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
};
