/*
 * Runs a modal dialog over a copy of one bar's look and writes the copy back only after
 * acceptance. The constructor reads the bar's font, colours, pen and hatch into members and fills
 * the controls from them. The OK handler reads the controls back into the same members, and the
 * static entry point then moves the members into the bar. The line style exists in two forms: one
 * combined code for the combo box, and separate thickness and style codes for the bar. Those two
 * codes are worked out only in the OK handler, so it has to run before the write-back.
 */
#include "document/annotations/BarStyleForm.h"

#include "common/ApiWindow.h"
#include "common/FormModule.h"
#include "common/forms/DoubleInput.h"
#include "common/forms/WaitCursor.h"
#include "document/annotations/CFigBar.h"
#include "drawing/DrawDefine.h"
#include "drawing/FontsModule.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <iterator>

bool BarStyleForm::ShowInDirect(CFigBar& fBar, QWidget* parent)
{
    // A fresh window for every use: nothing of an earlier use carries over.
    BarStyleForm form(fBar, parent);
    // exec blocks until the dialog ends. Escape and the close box also end it as rejected, so
    // WriteTo is reached by OK alone.
    if (form.exec() != QDialog::Accepted)
        return false;
    form.WriteTo(fBar);
    return true;
}

// Members are initialised in the order of their declaration: first the values from the bar, then
// each frame ahead of the controls that take it as parent. rBarThick and rBarStyle are not read
// from the bar; they stay 0 until OK.
BarStyleForm::BarStyleForm(const CFigBar& bar, QWidget* parent)
    : QDialog(parent)
    , rFontName(bar.Font().name)
    , rFontSize(bar.Font().Size)
    , rFontColor(bar.Font().Color)
    , rBarColor(bar.Color())
    , rBarLine(DrawDefine::PenPartsToLineStyle(bar.Thick(), int16_t(bar.Style())))
    , rBarHatch(bar.hatch)
    , rSpecifyDate(bar.specifyDate)
    , FrameText(new QGroupBox(QStringLiteral("文字列の設定"), this))
    , ComboFont(new QComboBox(FrameText))
    , ComboFontColor(new StylePicker(FrameText))
    , SizeInput(new DoubleInput(FrameText))
    , FrameBar(new QGroupBox(QStringLiteral("バーの設定"), this))
    , ComboBarColor(new StylePicker(FrameBar))
    , ComboBarLine(new StylePicker(FrameBar))
    , ComboBarHatch(new StylePicker(FrameBar))
    , SpecifyDateCheck(new QCheckBox(QStringLiteral("始点・終点を日時で指定"), this))
{
    // Lives to the end of the constructor and so spans the filling of the font and style lists.
    const WaitCursor wait;
    setWindowTitle(QStringLiteral("バーの書式"));
    setModal(true);
    FrameText->setObjectName(QStringLiteral("FrameText"));
    ComboFont->setObjectName(QStringLiteral("ComboFont"));
    ComboFontColor->setObjectName(QStringLiteral("ComboFontColor"));
    SizeInput->setObjectName(QStringLiteral("SizeInput"));
    FrameBar->setObjectName(QStringLiteral("FrameBar"));
    ComboBarColor->setObjectName(QStringLiteral("ComboBarColor"));
    ComboBarLine->setObjectName(QStringLiteral("ComboBarLine"));
    ComboBarHatch->setObjectName(QStringLiteral("ComboBarHatch"));
    SpecifyDateCheck->setObjectName(QStringLiteral("SpecifyDateCheck"));
    SizeInput->setFixedWidth(70);

    auto* commandOk = new QPushButton(QStringLiteral("OK"), this);
    auto* commandCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    commandOk->setObjectName(QStringLiteral("CommandOk"));
    commandCancel->setObjectName(QStringLiteral("CommandCancel"));
    commandOk->setDefault(true);
    // With auto-default off, Enter presses OK even while Cancel has the focus.
    commandCancel->setAutoDefault(false);

    auto* textRows = new QFormLayout(FrameText);
    textRows->addRow(QStringLiteral("フォント"), ComboFont);
    textRows->addRow(QStringLiteral("色"), ComboFontColor);
    textRows->addRow(QStringLiteral("サイズ"), SizeInput);
    auto* barRows = new QFormLayout(FrameBar);
    barRows->addRow(QStringLiteral("色"), ComboBarColor);
    barRows->addRow(QStringLiteral("線種"), ComboBarLine);
    barRows->addRow(QStringLiteral("ハッチング"), ComboBarHatch);
    // The labels of both frames line up, so that the two sets of boxes do too.
    for (QFormLayout* rows : {textRows, barRows}) {
        for (int row = 0; row < rows->rowCount(); ++row) {
            // addRow builds the label from the string itself, so the layout is the only way to
            // reach it. The longest caption sets the minimum width for every row.
            if (QWidget* label = rows->itemAt(row, QFormLayout::LabelRole)->widget())
                label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("ハッチング")));
        }
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(commandOk);
    buttons->addWidget(commandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FrameText);
    layout->addWidget(FrameBar);
    layout->addWidget(SpecifyDateCheck);
    layout->addLayout(buttons);
    // The dialog takes the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    FontsModule::FillFontCombo(*ComboFont, rFontName);
    ComboFont->setMinimumWidth(200);
    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ComboFontColor, rFontColor);
    SizeInput->DefaultSetting(1, 99.9, 2, 1, true, rFontSize, false);
    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ComboBarColor, rBarColor);
    ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ComboBarLine, rBarLine);
    ImageComboModule::FillStyleCombo(ImageComboModule::HatchCombo, *ComboBarHatch, rBarHatch);
    SpecifyDateCheck->setCheckState(FormModule::BoolToCheck(rSpecifyDate ? -1 : 0));
    // clicked fires for the user's clicks but not for setCheckState, so filling the box above does
    // not run this. CommandOkClick reads the box once more.
    connect(SpecifyDateCheck, &QCheckBox::clicked, this,
            [this] { rSpecifyDate = FormModule::CheckToBool(SpecifyDateCheck->checkState()); });
    ApiWindow::SetComboDropHeight(ComboFont, ApiWindow::FontListDropRows);

    // The order runs down the form and ends at the buttons. setTabOrder links pairs, so nine
    // widgets need eight calls and the loop starts at 1.
    QWidget* const tabOrder[] = {ComboFont,     ComboFontColor,   SizeInput, ComboBarColor, ComboBarLine,
                                 ComboBarHatch, SpecifyDateCheck, commandOk, commandCancel};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // OK takes a detour through CommandOkClick because the controls must be read before exec
    // returns. Cancel goes straight to reject and leaves the members unread.
    connect(commandOk, &QPushButton::clicked, this, &BarStyleForm::CommandOkClick);
    connect(commandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void BarStyleForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them keeps the window where the user put it.
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

void BarStyleForm::CommandOkClick()
{
    // A face missing from this computer's list selects nothing: the bar keeps it.
    if (ComboFont->currentIndex() >= 0)
        rFontName = ComboFont->currentText();
    rFontColor = ImageComboModule::GetComboIndex(*ComboFontColor);
    rFontSize = SizeInput->getValue();
    rBarColor = ImageComboModule::GetComboIndex(*ComboBarColor);
    rBarLine = ImageComboModule::GetComboIndex(*ComboBarLine);
    // Splits the combined code into the two codes the bar stores; a code of 7 is 2 × 3 + 1, so
    // pattern 2 with rank 1.
    DrawDefine::LineStyleToPenParts(rBarLine, rBarThick, rBarStyle);
    rBarHatch = ImageComboModule::GetComboIndex(*ComboBarHatch);
    rSpecifyDate = SpecifyDateCheck->isChecked();
    // Has to come last: it ends exec as accepted, and ShowInDirect then writes the members as they
    // stand.
    accept();
}

// Valid only after CommandOkClick. Before it the two pen codes are still 0 and would replace the
// bar's own thickness and style.
void BarStyleForm::WriteTo(CFigBar& bar) const
{
    bar.Font().name = rFontName;
    bar.Font().Size = rFontSize;
    bar.Font().Color = rFontColor;
    bar.SetColor(rBarColor);
    bar.SetThick(rBarThick);
    bar.SetStyle(rBarStyle);
    bar.hatch = rBarHatch;
    bar.specifyDate = rSpecifyDate;
}
