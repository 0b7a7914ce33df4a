#include "document/elements/TitleCtlForm.h"

#include "common/ApiWindow.h"
#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "document/CurrentGraphName.h"
#include "document/elements/CFigTitle.h"
#include "drawing/FontStyleForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int SiteProposalCount = 3;

} // namespace

bool TitleCtlForm::ShowInDirect(CFigTitle& rfTitle, QWidget* parent)
{
    TitleCtlForm form(rfTitle, parent);
    if (form.exec() != QDialog::Accepted)
        return false;
    rfTitle.Title = form.title_;
    rfTitle.TiFont = form.font_;
    rfTitle.DrawStyle = form.drawStyle_;
    rfTitle.UnderLine = form.underLine_;
    return true;
}

TitleCtlForm::TitleCtlForm(const CFigTitle& title, QWidget* parent)
    : QDialog(parent)
    , font_(title.TiFont.Copy())
    , drawStyle_(title.DrawStyle)
    , underLine_(title.UnderLine)
    , Combo1(new QComboBox(this))
    , Option1{new QRadioButton(QStringLiteral("左揃え"), this), new QRadioButton(QStringLiteral("中央揃え"), this),
              new QRadioButton(QStringLiteral("右揃え"), this)}
    , Check1(new QCheckBox(QStringLiteral("タイトル文字に下線を引く"), this))
{
    setWindowTitle(QStringLiteral("タイトルの詳細設定"));
    setModal(true);

    auto* label1 = new QLabel(QStringLiteral("タイトル"), this);
    label1->setBuddy(Combo1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumWidth(320);
    Check1->setObjectName(QStringLiteral("Check1"));

    auto* frame = new QGroupBox(QStringLiteral(" 配置"), this);
    auto* frameRow = new QHBoxLayout(frame);
    for (int i = 0; i < 3; ++i) {
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        frameRow->addWidget(Option1[i]);
        // Toggled, not clicked, so that choosing with the arrow keys counts too.
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                drawStyle_ = int16_t(i);
        });
    }
    frameRow->addStretch(1);

    auto* command1 = new QPushButton(QStringLiteral("書式..."), this);
    auto* command3 = new QPushButton(QStringLiteral("OK"), this);
    auto* command4 = new QPushButton(QStringLiteral("キャンセル"), this);
    auto* command5 = new QPushButton(QStringLiteral("ヘルプ"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command3->setObjectName(QStringLiteral("Command3"));
    command4->setObjectName(QStringLiteral("Command4"));
    command5->setObjectName(QStringLiteral("Command5"));
    command3->setDefault(true);
    command1->setAutoDefault(false);
    command4->setAutoDefault(false);
    command5->setAutoDefault(false);

    auto* underlineRow = new QHBoxLayout;
    underlineRow->addWidget(Check1);
    underlineRow->addStretch(1);
    underlineRow->addWidget(command1);

    auto* boxes = new QGridLayout;
    boxes->addWidget(label1, 0, 0);
    boxes->addWidget(Combo1, 0, 1);
    boxes->addWidget(frame, 1, 0, 1, 2);
    boxes->addLayout(underlineRow, 2, 0, 1, 2);
    boxes->setColumnStretch(1, 1);
    boxes->setRowStretch(3, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(command3);
    buttons->addWidget(command4);
    buttons->addWidget(command5);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(boxes, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    setTabOrder(Combo1, Option1[0]);
    setTabOrder(Option1[0], Option1[1]);
    setTabOrder(Option1[1], Option1[2]);
    setTabOrder(Option1[2], Check1);
    setTabOrder(Check1, command1);
    setTabOrder(command1, command3);
    setTabOrder(command3, command4);
    setTabOrder(command4, command5);

    FillProposals(title.Title);
    if (drawStyle_ >= 0 && drawStyle_ < 3)
        Option1[drawStyle_]->setChecked(true);
    Check1->setCheckState(FormModule::BoolToCheck(underLine_ ? int16_t(-1) : int16_t(0)));

    connect(Check1, &QCheckBox::clicked, this,
            [this] { underLine_ = FormModule::CheckToBool(Check1->checkState()); });
    connect(command1, &QPushButton::clicked, this, &TitleCtlForm::Command1Click);
    connect(command3, &QPushButton::clicked, this, &TitleCtlForm::Command3Click);
    connect(command4, &QPushButton::clicked, this, &QDialog::reject);
    connect(command5, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
}

void TitleCtlForm::FillProposals(const QString& current)
{
    QStringList site = SiteProposals ? SiteProposals() : QStringList();
    site.resize(SiteProposalCount);
    Combo1->addItem(CurrentGraphName);
    Combo1->addItems(site);
    Combo1->setEditText(current);
    ApiWindow::SetComboDropHeight(Combo1, ProposalDropRows);
}

void TitleCtlForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

void TitleCtlForm::Command1Click()
{
    // The direction is not offered: a title is always written across.
    FontStyleForm::ShowInDirect(font_, false, true, this);
}

void TitleCtlForm::Command3Click()
{
    title_ = Combo1->currentText();
    accept();
}
