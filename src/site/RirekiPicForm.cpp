/*
 * Collects a year, a month and a category from three drop-down boxes and hands them out through
 * the op members. The constructor fills the boxes, each with the no-condition entry first, and
 * showEvent clears `ret` before the user can act. Enter steps on from a box instead of closing the
 * dialog. OK copies the choices out and sets `ret`; Cancel, Escape and the close box pass through
 * reject, which leaves the op members as they were.
 */
#include "site/RirekiPicForm.h"

#include "common/ApiWindow.h"
#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "site/RirekiItemForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Also a result: opCombo1 and opCombo3 carry this text out unchanged, so its wording is part of
// what the caller receives.
const QString NoCondition = QStringLiteral("すべて");

} // namespace

RirekiPicForm::RirekiPicForm(QWidget* parent)
    : QDialog(parent)
    , Combo1(new QComboBox(this))
    , Combo2(new QComboBox(this))
    , Combo3(new QComboBox(this))
    , Command1(new QPushButton(QStringLiteral("OK"), this))
    , Command2(new QPushButton(QStringLiteral("キャンセル"), this))
    , Command4(new QPushButton(QStringLiteral("ヘルプ"), this))
{
    setWindowTitle(QStringLiteral("抽出条件の設定"));
    setModal(true);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command4->setObjectName(QStringLiteral("Command4"));

    Combo1->addItem(NoCondition);
    for (int year = 1900; year <= 2100; ++year)
        Combo1->addItem(QString::number(year) + QStringLiteral("年"));
    // The entry index is the month: the no-condition entry takes index 0, so "3月" sits at index 3
    // and Command1Click can hand out the index itself. Inserting or sorting entries would break
    // that.
    Combo2->addItem(NoCondition);
    for (int month = 1; month <= 12; ++month)
        Combo2->addItem(QString::number(month) + QStringLiteral("月"));
    Combo3->addItem(NoCondition);
    Combo3->addItems(RirekiItemForm::Categories());
    ApiWindow::SetComboDropHeight(Combo1, 20);
    ApiWindow::SetComboDropHeight(Combo2, -1);
    ApiWindow::SetComboDropHeight(Combo3, -1);

    auto* frame = new QGroupBox(QStringLiteral("抽出条件"), this);
    auto* fields = new QGridLayout(frame);
    fields->addWidget(new QLabel(QStringLiteral("年"), frame), 0, 0);
    fields->addWidget(Combo1, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("月"), frame), 1, 0);
    fields->addWidget(Combo2, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("分類"), frame), 2, 0);
    fields->addWidget(Combo3, 2, 1);
    fields->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(new QLabel(QStringLiteral("※抽出条件は 3つの項目を同時に設定することができます。"), this));
    layout->addWidget(new QLabel(QStringLiteral("※指定したくない項目は[すべて]を選択して下さい。"), this));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QComboBox* box : {Combo1, Combo2, Combo3})
        box->installEventFilter(this);
    // Without an automatic default button, Enter in a box cannot stand for OK.
    for (QPushButton* b : {Command1, Command2, Command4})
        b->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &RirekiPicForm::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &RirekiPicForm::reject);
    connect(Command4, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
}

void RirekiPicForm::showEvent(QShowEvent* event)
{
    // A spontaneous event comes from the window system, as when a minimised window is restored; it
    // must not reset the result or move the focus.
    if (!event->spontaneous()) {
        ret = false;
        Combo1->setFocus();
    }
    // The base class may place the dialog itself, so the centring has to follow it.
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

// Returning true swallows Return and the keypad's Enter, so neither the box nor the dialog acts on
// the key after the focus has moved.
bool RirekiPicForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FormModule::FocusNext(this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RirekiPicForm::Command1Click()
{
    ret = true;
    opCombo1 = Combo1->currentText();
    opCombo2 = int16_t(Combo2->currentIndex());
    opCombo3 = Combo3->currentText();
    accept();
}

// Escape and the close box arrive here too, not just the cancel button.
void RirekiPicForm::reject()
{
    ret = false;
    QDialog::reject();
}
