/*
 * Asks for the scale at which a graph is copied and returns it as a factor. AskZoom runs the
 * dialog modally on the stack and reads ret and Zoom after exec(); OKButtonClick is the one place
 * that sets them, so a cancelled dialog leaves ret false.
 */
#include "print/CopyClipBoadForm.h"

#include "common/FormModule.h"
#include "common/forms/DoubleInput.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CopyClipBoadForm::CopyClipBoadForm(QWidget* parent) : QDialog(parent), perInput(new DoubleInput(this))
{
    setWindowTitle(QStringLiteral("クリップボードへコピー"));
    setModal(true);
    perInput->setObjectName(QStringLiteral("perInput"));
    perInput->DefaultSetting(1, 200, 3, 0, false, 100, false);
    perInput->setFixedWidth(70);

    // The picture goes to the clipboard as SVG and PNG; the label says so.
    auto* label1 = new QLabel(QStringLiteral("このグラフを \"SVG・PNG形式\" でクリップボードへコピーします。"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addStretch(1);
    scaleRow->addWidget(new QLabel(QStringLiteral("貼付け時の倍率"), this));
    scaleRow->addWidget(perInput);
    scaleRow->addWidget(new QLabel(QStringLiteral("%"), this));
    scaleRow->addStretch(1);

    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    auto* cancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    okButton->setObjectName(QStringLiteral("OKButton"));
    cancelButton->setObjectName(QStringLiteral("CANCELButton"));
    okButton->setDefault(true);
    // Without this, Cancel would become the default button while focused, and Enter there would
    // cancel instead of confirming.
    cancelButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addSpacing(8);
    layout->addLayout(scaleRow);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &CopyClipBoadForm::OKButtonClick);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The size must be settled before centring, which depends on it.
    adjustSize();
    FormModule::CenterForm(this);
}

std::optional<double> CopyClipBoadForm::AskZoom(QWidget* owner)
{
    CopyClipBoadForm form(owner);
    form.exec();
    // ret decides, not Zoom: Zoom is 1.0 from the start, so after a cancel it would look like a
    // chosen 100 %.
    if (!form.ret)
        return std::nullopt;
    return form.Zoom;
}

void CopyClipBoadForm::OKButtonClick()
{
    // Percent to factor: 150 becomes 1.5. Both results are set before accept() ends exec() in
    // AskZoom.
    Zoom = perInput->getValue() / 100.0;
    ret = true;
    accept();
}
