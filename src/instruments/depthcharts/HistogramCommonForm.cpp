/*
 * Builds and runs the modal dialog that edits one shared colour, line style, mark and depth-text
 * flag. The public members are the exchange area: HistProperty fills them, showEvent copies them
 * into the controls, and OK copies the controls back. A caller must therefore call HistProperty
 * before each showing and read ReturnDialog before using the values.
 */
#include "instruments/depthcharts/HistogramCommonForm.h"

#include "common/FormModule.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <iterator>

HistogramCommonForm::HistogramCommonForm(QWidget* parent)
    : QDialog(parent)
    , ExCombo4(new StylePicker(this))
    , ExCombo5(new StylePicker(this))
    , ExCombo6(new StylePicker(this))
    , CheckDepthText(new QCheckBox(QStringLiteral("深度を表示する"), this))
{
    setObjectName(QStringLiteral("HistogramCommonForm"));
    setWindowTitle(QStringLiteral("全深度を作図する時の設定"));
    setModal(true);

    auto* Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    auto* rows = new QGridLayout(Shape1);
    // Moves a picker created under the dialog into the frame and puts its caption in column 0 and
    // the picker in column 1 of the given row.
    const auto addRow = [&](int row, const char* labelName, const QString& caption, QComboBox* picker,
                            const char* pickerName) {
        picker->setObjectName(QString::fromLatin1(pickerName));
        picker->setParent(Shape1);
        picker->setMinimumWidth(160);
        auto* label = new QLabel(caption, Shape1);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setBuddy(picker);
        rows->addWidget(label, row, 0);
        rows->addWidget(picker, row, 1);
    };
    addRow(0, "Label9", QStringLiteral("色"), ExCombo4, "ExCombo4");
    addRow(1, "Label10", QStringLiteral("線種"), ExCombo5, "ExCombo5");
    addRow(2, "Label5", QStringLiteral("マーク"), ExCombo6, "ExCombo6");
    CheckDepthText->setObjectName(QStringLiteral("CheckDepthText"));

    auto* OKButton = new QPushButton(QStringLiteral("OK"), this);
    auto* CANCELButton = new QPushButton(QStringLiteral("キャンセル"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CANCELButton->setObjectName(QStringLiteral("CANCELButton"));
    OKButton->setDefault(true);
    // Without auto-default, Cancel does not take over the Enter key when it has the focus; OK
    // stays the default button.
    CANCELButton->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &HistogramCommonForm::OKButtonClick);
    connect(CANCELButton, &QPushButton::clicked, this, &HistogramCommonForm::CANCELButtonClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CANCELButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Shape1);
    layout->addWidget(CheckDepthText);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each neighbouring pair is linked in turn, so the array order is the Tab order; a new control
    // has to be inserted at its place here.
    QWidget* const tabOrder[] = {ExCombo4, ExCombo5, ExCombo6, CheckDepthText, OKButton, CANCELButton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void HistogramCommonForm::HistProperty(int16_t HColor, int16_t HStyle, int16_t HMark, int16_t HText)
{
    HistColor = HColor;
    HistLineStyle = HStyle;
    HistMark = HMark;
    HistText = HText;
    ReturnDialog = false;
}

void HistogramCommonForm::showEvent(QShowEvent* event)
{
    // Every showing opens on the values held now, as a freshly loaded form; the
    // caller has already placed the window.
    if (!event->spontaneous()) {
        // Spontaneous show events, such as restoring a minimised window, skip this block;
        // refilling then would discard choices not yet confirmed.
        ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo4, HistColor);
        ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo5, HistLineStyle);
        ImageComboModule::FillStyleCombo(ImageComboModule::MarkCombo, *ExCombo6, HistMark);
        CheckDepthText->setCheckState(FormModule::BoolToCheck(HistText));
        ExCombo4->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

// The members and the flag are set before accept, so code that runs on closing already sees the
// new values.
void HistogramCommonForm::OKButtonClick()
{
    HistColor = ImageComboModule::GetComboIndex(*ExCombo4);
    HistLineStyle = ImageComboModule::GetComboIndex(*ExCombo5);
    HistMark = ImageComboModule::GetComboIndex(*ExCombo6);
    // The flag is stored as -1 or 0, which is what BoolToCheck receives at the next showing.
    HistText = FormModule::CheckToBool(CheckDepthText->checkState()) ? -1 : 0;
    ReturnDialog = true;
    accept();
}

// The four value members keep what HistProperty gave them, since the controls are only read on OK.
void HistogramCommonForm::CANCELButtonClick()
{
    ReturnDialog = false;
    reject();
}
