/*
 * Builds a small modal dialog with two exclusive radio buttons and turns the checked one into a
 * number. ShowForm is the whole round trip: it creates the form on the stack, centres and runs it,
 * then asks Choice for the result once the user has accepted.
 */
#include "exchange/TextReadFormOption.h"

#include "common/FormModule.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TextReadFormOption::TextReadFormOption(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("読み込みオプション"));
    setObjectName(QStringLiteral("TextReadFormOption"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(this);
    auto* options = new QVBoxLayout(group);
    skip_ = new QRadioButton(QStringLiteral("重複した日付データは置き換えずスキップする"), group);
    skip_->setObjectName(QStringLiteral("optStyle0"));
    replace_ = new QRadioButton(QStringLiteral("重複した日付データを置き換える（補正係数もリセットされます）"), group);
    replace_->setObjectName(QStringLiteral("optStyle1"));
    options->addWidget(skip_);
    options->addWidget(replace_);
    // One button has to start checked, because Choice looks only at replace_ and reports 0 for
    // everything else.
    skip_->setChecked(true);
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("読み込み"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int16_t TextReadFormOption::Choice() const
{
    return replace_->isChecked() ? int16_t(1) : int16_t(0);
}

bool TextReadFormOption::ShowForm(QWidget* parent, int16_t& duplicate)
{
    TextReadFormOption form(parent);
    FormModule::CenterForm(&form);
    // Cancelling or closing the dialog leaves the caller's duplicate untouched, so its value means
    // something only after true is returned.
    if (form.exec() != QDialog::Accepted)
        return false;
    duplicate = form.Choice();
    return true;
}
