#include "site/GenbaOptionForm.h"

#include "common/FormModule.h"
#include "files/LoadOnDemand.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

GenbaOptionForm::GenbaOptionForm(QWidget* parent)
    : QDialog(parent)
    , chkLoadDyna(new QCheckBox(QStringLiteral("各画面を開く際にファイルを読み込む"), this))
    , Label1(new QLabel(QStringLiteral("※当チェックボックスをONにすると、各画面を開く際に ファイルを読み込みます。"), this))
    , Label3(new QLabel(QStringLiteral("このため、現場を開くのが速くなります。"), this))
    , Label2(new QLabel(QStringLiteral("※当チェックボックスをOFFにすると、現場を開く際にすべてのファイルを"), this))
    , Label4(new QLabel(QStringLiteral("読み込みます(Version5以前と同じ動作)。"), this))
    , OKButton(new QPushButton(QStringLiteral("OK"), this))
    , CancelButton(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this))
{
    setWindowTitle(QStringLiteral("設定"));
    setModal(true);
    chkLoadDyna->setObjectName(QStringLiteral("chkLoadDyna"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label4->setObjectName(QStringLiteral("Label4"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    // The notes sit under the check box's text; their second lines continue
    // after the leading "※".
    const int noteIndent = chkLoadDyna->fontMetrics().horizontalAdvance(QStringLiteral("　"));
    const int continuationIndent = noteIndent + Label1->fontMetrics().horizontalAdvance(QStringLiteral("※"));
    Label1->setIndent(noteIndent);
    Label2->setIndent(noteIndent);
    Label3->setIndent(continuationIndent);
    Label4->setIndent(continuationIndent);

    OKButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chkLoadDyna);
    layout->addSpacing(noteIndent / 2);
    layout->addWidget(Label1);
    layout->addWidget(Label3);
    layout->addWidget(Label2);
    layout->addWidget(Label4);
    layout->addSpacing(noteIndent);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(chkLoadDyna, OKButton);
    setTabOrder(OKButton, CancelButton);

    chkLoadDyna->setChecked(FileModule::LoadDynaSetting);
    connect(OKButton, &QPushButton::clicked, this, &GenbaOptionForm::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void GenbaOptionForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

void GenbaOptionForm::OKButtonClick()
{
    FileModule::LoadDynaSetting = chkLoadDyna->isChecked();
    accept();
}
