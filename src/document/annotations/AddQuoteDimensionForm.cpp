#include "document/annotations/AddQuoteDimensionForm.h"

#include "common/ApiWindow.h"
#include "common/FormModule.h"
#include "common/forms/DoubleInput.h"
#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/WaitCursor.h"
#include "document/annotations/AnnotationDateFrame.h"
#include "document/annotations/AnnotationDateRow.h"
#include "document/elements/CFigText2.h"
#include "drawing/FontsModule.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

AddQuoteDimensionForm::AddQuoteDimensionForm(QWidget* parent)
    : QDialog(parent)
    , checks_(new FieldLeaveChecks(this))
    , Text{new QLineEdit(this), new QLineEdit(this)}
    , Combo1(new QComboBox(this))
    , ExCombo1(new StylePicker(this))
    , SizeInput(new DoubleInput(this))
    , ExCombo2(new StylePicker(this))
    , Shape1(new QFrame(this))
    , FrameSpecifyDate(new AnnotationDateFrame(QString(), *checks_, this))
    , CommandOk(new QPushButton(QStringLiteral("OK"), this))
    , CommandCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    Text[0]->setObjectName(QStringLiteral("Text0"));
    Text[1]->setObjectName(QStringLiteral("Text1"));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    ExCombo1->setObjectName(QStringLiteral("ExCombo1"));
    SizeInput->setObjectName(QStringLiteral("SizeInput"));
    ExCombo2->setObjectName(QStringLiteral("ExCombo2"));
    Shape1->setObjectName(QStringLiteral("Shape1"));
    CommandOk->setObjectName(QStringLiteral("CommandOk"));
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    CommandOk->setDefault(true);
    CommandCancel->setAutoDefault(false);
    // A click on OK leaves the focus where it is, so that a date box still being
    // typed in is checked once, by OK itself.
    CommandOk->setFocusPolicy(Qt::TabFocus);
    Combo1->setMinimumWidth(200);
    SizeInput->setFixedWidth(70);

    Shape1->setFrameShape(QFrame::Box);
    auto* inputs = new QGridLayout(Shape1);
    inputs->addWidget(new QLabel(QStringLiteral("文字列"), Shape1), 0, 0);
    inputs->addWidget(Text[0], 0, 1, 1, 3);
    inputs->addWidget(Text[1], 1, 1, 1, 3);
    inputs->addWidget(new QLabel(QStringLiteral("フォント"), Shape1), 2, 0);
    inputs->addWidget(Combo1, 2, 1, 1, 3);
    inputs->addWidget(new QLabel(QStringLiteral("色"), Shape1), 3, 0);
    inputs->addWidget(ExCombo1, 3, 1, 1, 3);
    inputs->addWidget(new QLabel(QStringLiteral("サイズ"), Shape1), 4, 0);
    inputs->addWidget(SizeInput, 4, 1);
    inputs->addWidget(new QLabel(QStringLiteral("mm"), Shape1), 4, 2);
    inputs->addWidget(new QLabel(QStringLiteral("線種"), Shape1), 5, 0);
    inputs->addWidget(ExCombo2, 5, 1, 1, 3);
    inputs->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CommandOk);
    buttons->addWidget(CommandCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Shape1);
    layout->addWidget(FrameSpecifyDate);
    layout->addLayout(buttons);
    // A fixed frame: the size follows the rows the date mode shows.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QList<QWidget*> tabOrder{Text[0], Text[1], Combo1, ExCombo1, SizeInput, ExCombo2};
    tabOrder << FrameSpecifyDate->TabControls() << CommandOk << CommandCancel;
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    for (QLineEdit* box : Text)
        FormModule::UseEntryConvention(box);
    checks_->SetNoCheckTarget(CommandCancel);
    FrameSpecifyDate->KeepPickedDatesIn(rDateStart, rDateEnd);
    connect(CommandOk, &QPushButton::clicked, this, &AddQuoteDimensionForm::CommandOkClick);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool AddQuoteDimensionForm::ShowInDirect(CFigText2& textBox, QString& rTxt2, int16_t SetMode, const double& clickDateS,
                                         const double& clickDateE, const int32_t& dType)
{
    if (SetMode == LeaderMode)
        mDateMode = LeaderDate;
    else
        mDateMode = dType == 2 ? VerticalDate : StartAndEndDates;
    mText = textBox.str();
    mFontName = textBox.Font().name;
    mFontSize = textBox.Font().Size;
    mFontColor = textBox.Font().Color;
    mFontDirection = textBox.Font().Direction;
    mResult = false;
    Load();

    rDateStart = clickDateS;
    FrameSpecifyDate->Row(0).SetDate(rDateStart);
    rDateEnd = mDateMode == StartAndEndDates ? clickDateE : NoDate;
    if (mDateMode == StartAndEndDates)
        FrameSpecifyDate->Row(1).SetDate(rDateEnd);

    exec();

    if (mResult) {
        textBox.SetStr(mText);
        textBox.Font().name = mFontName;
        textBox.Font().Size = mFontSize;
        textBox.Font().Color = mFontColor;
        textBox.Font().Direction = mFontDirection;
        rTxt2 = mText2;
    }
    return mResult;
}

void AddQuoteDimensionForm::Load()
{
    const WaitCursor wait;
    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo1, mFontColor);
    QString face = mFontName;
    FontsModule::FillFontCombo(*Combo1, face);
    ApiWindow::SetComboDropHeight(Combo1, ApiWindow::FontListDropRows);
    SizeInput->DefaultSetting(1, 99.9, 2, 1, true, mFontSize, false);
    Text[0]->setText(mText);
    Text[1]->clear();
    setWindowTitle(HelpMode == LeaderHelp ? QStringLiteral("引出線の追加") : QStringLiteral("寸法線の追加"));
    ImageComboModule::FillStyleCombo(ImageComboModule::ThicknessCombo, *ExCombo2, 0);

    FrameSpecifyDate->SetTwoRows(mDateMode == StartAndEndDates);
    switch (mDateMode) {
    case LeaderDate: FrameSpecifyDate->SetCaption(QStringLiteral("指点位置を日時で指定")); break;
    case StartAndEndDates: FrameSpecifyDate->SetCaption(QStringLiteral("始点・終点を日時で指定")); break;
    case VerticalDate: FrameSpecifyDate->SetCaption(QStringLiteral("指点・終点を日時で指定")); break;
    }
    FrameSpecifyDate->SetTied(false);
}

void AddQuoteDimensionForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormModule::CenterForm(this);
        Text[0]->setFocus(Qt::OtherFocusReason);
    }
}

int16_t AddQuoteDimensionForm::GetThick() const
{
    switch (ExCombo2->currentIndex()) {
    case 1: return 3;
    case 2: return 5;
    default: return 1;
    }
}

void AddQuoteDimensionForm::CommandOkClick()
{
    if (!checks_->CheckFocusedBox() || !FrameSpecifyDate->ConfirmDates())
        return;
    mText = Text[0]->text();
    mText2 = Text[1]->text();
    mFontSize = SizeInput->getValue();
    // With no entry chosen (a face not installed here) the face is kept.
    if (Combo1->currentIndex() >= 0)
        mFontName = Combo1->currentText();
    mFontColor = ImageComboModule::GetComboIndex(*ExCombo1);
    rLineThick = GetThick();
    rSpecifyDate = FrameSpecifyDate->Tied();
    // The dates are answered also when not tied; the caller then ignores them.
    rDateStart = FrameSpecifyDate->Row(0).EnteredDate();
    if (mDateMode == StartAndEndDates)
        rDateEnd = FrameSpecifyDate->Row(1).EnteredDate();
    else if (mDateMode == VerticalDate)
        rDateEnd = rDateStart;
    else
        rDateEnd = NoDate;
    mResult = true;
    accept();
}
