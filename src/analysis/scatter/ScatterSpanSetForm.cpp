#include "analysis/scatter/ScatterSpanSetForm.h"

#include "common/FormModule.h"
#include "common/forms/NamedButton.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <exception>

namespace {

// 3390 twips at 15 twips a pixel.
constexpr int SpanSetFormWidth = 226;

} // namespace

ScatterSpanSetForm::ScatterSpanSetForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("期間設定"));
    setObjectName(QStringLiteral("ScatterSpanSetForm"));

    // The frame round the colour row.
    auto* Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    auto* row = new QHBoxLayout(Shape1);
    row->setContentsMargins(12, 10, 12, 10);
    auto* Label2 = new QLabel(QStringLiteral("色"), Shape1);
    Label2->setObjectName(QStringLiteral("Label2"));
    row->addWidget(Label2);
    row->addSpacing(8);
    ExCombo2 = new StylePicker(Shape1);
    ExCombo2->setObjectName(QStringLiteral("ExCombo2"));
    Label2->setBuddy(ExCombo2);
    row->addWidget(ExCombo2, 1);

    OKButton = FormModule::NamedButton(this, QStringLiteral("OK"), "OKButton");
    CANCELButton = FormModule::NamedButton(this, QStringLiteral("キャンセル"), "CANCELButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CANCELButton);

    auto* whole = new QVBoxLayout(this);
    whole->addWidget(Shape1);
    whole->addLayout(buttons);
    whole->setSizeConstraint(QLayout::SetFixedSize);

    // OK first, as the dialog opens on it; the colour after the buttons.
    setTabOrder(OKButton, CANCELButton);
    setTabOrder(CANCELButton, ExCombo2);

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(CANCELButton, &QPushButton::clicked, this, [this] { CANCELButtonClick(); });
    // The close box and Escape reject: UnloadFlg keeps the False of the load.
}

ScatterSpanSetForm::~ScatterSpanSetForm() = default;

void ScatterSpanSetForm::showEvent(QShowEvent* event)
{
    // Each showing is a load; a window brought back from the task bar is not.
    if (!event->spontaneous())
        FormLoad();
    QDialog::showEvent(event);
}

void ScatterSpanSetForm::FormLoad()
{
    setMinimumWidth(SpanSetFormWidth);
    try {
        ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo2, colorID);
    } catch (const std::exception&) {
        // A failed fill leaves the list as it is; the dialog still opens.
    }
    FormModule::CenterForm(this);
    UnloadFlg = false;
    OKButton->setFocus(Qt::OtherFocusReason);
}

void ScatterSpanSetForm::OKButtonClick()
{
    colorID = ImageComboModule::GetComboIndex(*ExCombo2);
    UnloadFlg = true;
    accept();
}

void ScatterSpanSetForm::CANCELButtonClick()
{
    UnloadFlg = false;
    reject();
}
