#include "document/annotations/AddBarForm.h"

#include "common/ApiWindow.h"
#include "common/FormModule.h"
#include "common/forms/DoubleInput.h"
#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/WaitCursor.h"
#include "document/annotations/AnnotationDateFrame.h"
#include "document/annotations/AnnotationDateRow.h"
#include "document/annotations/CFigBar.h"
#include "document/elements/CFigText2.h"
#include "drawing/DrawDefine.h"
#include "drawing/FontsModule.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int16_t OkResult = -1;

QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

AddBarForm::AddBarForm(QWidget* parent)
    : QDialog(parent)
    , checks_(new FieldLeaveChecks(this))
    , Text{new QLineEdit(this), new QLineEdit(this)}
    , ComboFont(new QComboBox(this))
    , ComboFontColor(new StylePicker(this))
    , SizeInput(new DoubleInput(this))
    , ComboBarLine(new StylePicker(this))
    , ComboBarColor(new StylePicker(this))
    , ComboBarHatch(new StylePicker(this))
    , HeightInput(new DoubleInput(this))
    , FrameSpecifyDate(new AnnotationDateFrame(QStringLiteral("始点・終点位置を日時で指定"), *checks_, this))
    , CommandOk(new QPushButton(QStringLiteral("OK"), this))
    , CommandCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setModal(true);
    setWindowTitle(QStringLiteral("バーの追加"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    Text[0]->setObjectName(QStringLiteral("Text0"));
    Text[1]->setObjectName(QStringLiteral("Text1"));
    ComboFont->setObjectName(QStringLiteral("ComboFont"));
    ComboFontColor->setObjectName(QStringLiteral("ComboFontColor"));
    SizeInput->setObjectName(QStringLiteral("SizeInput"));
    ComboBarLine->setObjectName(QStringLiteral("ComboBarLine"));
    ComboBarColor->setObjectName(QStringLiteral("ComboBarColor"));
    ComboBarHatch->setObjectName(QStringLiteral("ComboBarHatch"));
    HeightInput->setObjectName(QStringLiteral("HeightInput"));
    CommandOk->setObjectName(QStringLiteral("CommandOk"));
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    CommandOk->setDefault(true);
    CommandCancel->setAutoDefault(false);
    // A click on OK leaves the focus where it is, so that a date box still being
    // typed in is checked once, by OK itself.
    CommandOk->setFocusPolicy(Qt::TabFocus);
    ComboFont->setMinimumWidth(180);
    SizeInput->setFixedWidth(70);
    HeightInput->setFixedWidth(80);

    auto* strings = new QGridLayout;
    strings->addWidget(NamedLabel("Label4", QStringLiteral("文字列"), this), 0, 0);
    strings->addWidget(Text[0], 0, 1);
    strings->addWidget(Text[1], 1, 1);
    strings->setColumnStretch(1, 1);

    auto* frameText = new QGroupBox(QStringLiteral("文字列の設定"), this);
    frameText->setObjectName(QStringLiteral("FrameText"));
    auto* textGrid = new QGridLayout(frameText);
    textGrid->addWidget(NamedLabel("Label8", QStringLiteral("フォント"), frameText), 0, 0);
    textGrid->addWidget(ComboFont, 0, 1, 1, 3);
    textGrid->addWidget(NamedLabel("Label1", QStringLiteral("色"), frameText), 1, 0);
    textGrid->addWidget(ComboFontColor, 1, 1, 1, 3);
    textGrid->addWidget(NamedLabel("Label2", QStringLiteral("サイズ"), frameText), 2, 0);
    textGrid->addWidget(SizeInput, 2, 1);
    textGrid->addWidget(new QLabel(QStringLiteral("mm"), frameText), 2, 2);
    textGrid->setColumnStretch(3, 1);
    textGrid->setRowStretch(4, 1);

    auto* frameBar = new QGroupBox(QStringLiteral("バーの設定"), this);
    frameBar->setObjectName(QStringLiteral("FrameBar"));
    auto* barGrid = new QGridLayout(frameBar);
    barGrid->addWidget(NamedLabel("Label7", QStringLiteral("線種"), frameBar), 0, 0);
    barGrid->addWidget(ComboBarLine, 0, 1, 1, 3);
    barGrid->addWidget(NamedLabel("Label5", QStringLiteral("色"), frameBar), 1, 0);
    barGrid->addWidget(ComboBarColor, 1, 1, 1, 3);
    barGrid->addWidget(NamedLabel("Label3", QStringLiteral("ハッチング"), frameBar), 2, 0);
    barGrid->addWidget(ComboBarHatch, 2, 1, 1, 3);
    barGrid->addWidget(NamedLabel("Label9", QStringLiteral("高さ"), frameBar), 3, 0);
    barGrid->addWidget(HeightInput, 3, 1);
    barGrid->addWidget(new QLabel(QStringLiteral("mm"), frameBar), 3, 2);
    barGrid->setColumnStretch(3, 1);

    auto* settings = new QHBoxLayout;
    settings->addWidget(frameText);
    settings->addWidget(frameBar);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CommandOk);
    buttons->addWidget(CommandCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(strings);
    layout->addLayout(settings);
    layout->addWidget(FrameSpecifyDate);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QList<QWidget*> tabOrder{Text[0], Text[1], ComboFont, ComboFontColor, SizeInput, ComboBarLine,
                             ComboBarColor, ComboBarHatch, HeightInput};
    tabOrder << FrameSpecifyDate->TabControls() << CommandOk << CommandCancel;
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    for (QLineEdit* box : Text)
        FormModule::UseEntryConvention(box);
    checks_->SetNoCheckTarget(CommandCancel);
    FrameSpecifyDate->KeepPickedDatesIn(rDateStart, rDateEnd);
    connect(CommandOk, &QPushButton::clicked, this, &AddBarForm::CommandOkClick);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

AddBarForm::~AddBarForm() = default;

bool AddBarForm::ShowInDirect(CFigText2& textBox, double& clickDateS, double& clickDateE, double& barheight)
{
    rFigBar = std::make_unique<CFigBar>();
    result_ = 0;
    SetControls(textBox, barheight);
    rDateStart = clickDateS;
    FrameSpecifyDate->Row(0).SetDate(rDateStart);
    rDateEnd = clickDateE;
    FrameSpecifyDate->Row(1).SetDate(rDateEnd);

    exec();

    if (result_ == OkResult)
        FillBar();
    return result_ == OkResult;
}

void AddBarForm::SetControls(const CFigText2& textBox, double barheight)
{
    const WaitCursor wait;
    face_ = textBox.Font().name;
    QString face = face_;
    FontsModule::FillFontCombo(*ComboFont, face);
    ApiWindow::SetComboDropHeight(ComboFont, ApiWindow::FontListDropRows);
    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ComboFontColor, 0);
    SizeInput->DefaultSetting(1, 99.9, 2, 1, true, 0, false);
    HeightInput->DefaultSetting(0, 999.9, 3, 2, true, 5, false);
    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ComboBarColor, 0);
    ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ComboBarLine, 0);
    ImageComboModule::FillStyleCombo(ImageComboModule::HatchCombo, *ComboBarHatch, 0);

    Text[0]->setText(textBox.str());
    Text[1]->clear();
    ImageComboModule::SetComboIndex(*ComboFontColor, textBox.Font().Color);
    SizeInput->SetValue(textBox.Font().Size);
    HeightInput->SetValue(barheight);

    FrameSpecifyDate->SetTied(false);
}

void AddBarForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormModule::CenterForm(this);
        Text[0]->setFocus(Qt::OtherFocusReason);
    }
}

void AddBarForm::CommandOkClick()
{
    if (!checks_->CheckFocusedBox() || !FrameSpecifyDate->ConfirmDates())
        return;
    const bool tied = FrameSpecifyDate->Tied();
    upperText_ = Text[0]->text();
    lowerText_ = Text[1]->text();
    fontSize_ = SizeInput->getValue();
    // With no entry chosen (a face not installed here) the model's face is kept.
    if (ComboFont->currentIndex() >= 0)
        face_ = ComboFont->currentText();
    fontColor_ = ImageComboModule::GetComboIndex(*ComboFontColor);
    height_ = HeightInput->getValue();
    barColor_ = int16_t(ComboBarColor->currentIndex());
    lineStyle_ = int16_t(ComboBarLine->currentIndex());
    rSpecifyDate = tied;
    rDateStart = tied ? FrameSpecifyDate->Row(0).EnteredDate() : NoDate;
    rDateEnd = tied ? FrameSpecifyDate->Row(1).EnteredDate() : NoDate;
    hatch_ = int16_t(ComboBarHatch->currentIndex());
    result_ = OkResult;
    accept();
}

void AddBarForm::FillBar()
{
    CFigBar& bar = *rFigBar;
    bar.SetStr(upperText_);
    bar.str2 = lowerText_;
    bar.Font().name = face_;
    bar.Font().Size = fontSize_;
    bar.Font().Color = fontColor_;
    bar.barheight = height_;
    bar.SetColor(barColor_);
    int16_t thick = 0;
    int16_t pattern = 0;
    DrawDefine::LineStyleToPenParts(lineStyle_, thick, pattern);
    bar.SetThick(thick);
    bar.SetStyle(pattern);
    bar.hatch = hatch_;
    bar.specifyDate = rSpecifyDate;
    bar.mDateStart = rDateStart;
    bar.mDateEnd = rDateEnd;
}
