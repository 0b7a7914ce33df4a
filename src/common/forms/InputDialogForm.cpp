#include "common/forms/InputDialogForm.h"

#include "common/FormModule.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

InputDialogForm::InputDialogForm(QWidget* parent)
    : QDialog(parent)
    , LabelInforName(new QLabel(this))
    , LabelSubName(new QLabel(this))
    , LabelUnitName(new QLabel(this))
    , TextInputBox(new QLineEdit(this))
    , CommandOK(new QPushButton(QStringLiteral("OK"), this))
    , CommandCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("入力ダイアログ"));
    setModal(true);
    LabelInforName->setObjectName(QStringLiteral("LabelInforName"));
    LabelSubName->setObjectName(QStringLiteral("LabelSubName"));
    LabelUnitName->setObjectName(QStringLiteral("LabelUnitName"));
    TextInputBox->setObjectName(QStringLiteral("TextInputBox"));
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));

    auto* inputRow = new QHBoxLayout;
    inputRow->addWidget(TextInputBox, 1);
    inputRow->addWidget(LabelUnitName);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelInforName);
    layout->addWidget(LabelSubName);
    layout->addLayout(inputRow);
    layout->addLayout(buttons);
    setMinimumWidth(320);

    // Enter in the box moves on to OK (the program's data-entry convention), so a
    // value is confirmed by a second Enter on the button.
    TextInputBox->installEventFilter(this);
    // Entered by the user, the box selects its text; coming back from another
    // window or a menu, it is as it was.
    FormModule::SelectAllOnEntry(TextInputBox);
    connect(CommandOK, &QPushButton::clicked, this, &InputDialogForm::CommandOKClick);
    connect(CommandCancel, &QPushButton::clicked, this, &InputDialogForm::CommandCancelClick);
}

void InputDialogForm::DialogTitleSetting(const QString& strCaption, const QString& strContent,
                                         const QString& strSubName, const QString& strUnitName)
{
    setWindowTitle(strCaption.trimmed());
    LabelInforName->setText(strContent.trimmed());
    LabelSubName->setText(strSubName.trimmed());
    LabelUnitName->setText(strUnitName.trimmed());
}

void InputDialogForm::showEvent(QShowEvent* event)
{
    // Every use starts from an empty box, like a freshly loaded form.
    if (!event->spontaneous()) {
        TextInputBox->clear();
        TextInputBox->setFocus();
    }
    QDialog::showEvent(event);
}

bool InputDialogForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TextInputBox) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up) {
                focusPreviousChild();
                return true;
            }
            if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void InputDialogForm::CommandOKClick()
{
    returnText_ = TextInputBox->text().trimmed();
    returnDialog_ = true;
    accept();
}

void InputDialogForm::CommandCancelClick()
{
    reject();
}

void InputDialogForm::reject()
{
    // The close box and Escape cancel too: an earlier OK must not read as this one's.
    returnDialog_ = false;
    QDialog::reject();
}
