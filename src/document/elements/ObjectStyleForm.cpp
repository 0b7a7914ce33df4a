/*
 * Asks for the font, size, colour, direction, line thickness and date binding of a figure's text.
 * ShowInDirect builds a dialog for one use, and the constructor copies the caller's font and the
 * statics rLineThick and rSpecifyDate into members. The controls change those members, some at
 * once and the rest in CommandOkClick, and the values go back to the caller after an accepted
 * dialog. A caller therefore sets both statics before the call and reads them after it returned
 * true.
 */
#include "document/elements/ObjectStyleForm.h"

#include "common/ApiWindow.h"
#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/forms/DoubleInput.h"
#include "common/forms/WaitCursor.h"
#include "drawing/ColorPalette.h"
#include "drawing/DrawDefine.h"
#include "drawing/FontsModule.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StyleImageLists.h"
#include "drawing/StylePicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The wording follows what the date fixes: the centre of a free text, the pointed-at end of a
// leader, or the start and end of a dimension line. Other modes get a general caption.
QString SpecifyDateCaption(int16_t setMode)
{
    switch (setMode) {
    case ObjectStyleForm::FreeTextMode: return QStringLiteral("中心位置を日時で指定");
    case ObjectStyleForm::LeaderMode: return QStringLiteral("指点位置を日時で指定");
    case ObjectStyleForm::DimensionMode: return QStringLiteral("始点・終点を日時で指定");
    default: return QStringLiteral("日時で指定");
    }
}

} // namespace

bool ObjectStyleForm::ShowInDirect(CFontParam& rFont, int16_t setMode, QWidget* parent)
{
    // A fresh window for every use: nothing of an earlier use carries over.
    ObjectStyleForm form(rFont, setMode, parent);
    // On any answer but OK neither the font nor the two statics are touched, so the caller can go
    // on using them.
    if (form.exec() != QDialog::Accepted)
        return false;
    // Copied field by field, which leaves whatever else the caller's font holds as it was.
    rFont.name = form.font_.name;
    rFont.Size = form.font_.Size;
    rFont.Color = form.font_.Color;
    rFont.Direction = form.font_.Direction;
    rLineThick = form.lineThick_;
    rSpecifyDate = form.specifyDate_;
    return true;
}

ObjectStyleForm::ObjectStyleForm(const CFontParam& font, int16_t setMode, QWidget* parent)
    : QDialog(parent)
    , font_(font)
    , setMode_(setMode)
    , specifyDate_(rSpecifyDate)
    , lineThick_(rLineThick)
    , ComboFont(new QComboBox(this))
    , LabelSize(new QLabel(QStringLiteral("サイズ"), this))
    , SizeInput(new DoubleInput(this))
    , LabelMm(new QLabel(QStringLiteral("mm"), this))
    , LabelColor(new QLabel(QStringLiteral("色"), this))
    , ComboColor(new QComboBox(this))
    , OptionHorizontal(new QRadioButton(QStringLiteral("横書き"), this))
    , OptionVertical(new QRadioButton(QStringLiteral("縦書き"), this))
    , ThickLabel(new QLabel(QStringLiteral("線種"), this))
    , ThickCombo(new StylePicker(this))
    , SpecifyDateCheck(new QCheckBox(SpecifyDateCaption(setMode), this))
{
    const WaitCursor wait;
    setWindowTitle(QStringLiteral("文字の書式"));
    setModal(true);
    auto* labelFont = new QLabel(QStringLiteral("フォント"), this);
    ComboFont->setObjectName(QStringLiteral("ComboFont"));
    LabelSize->setObjectName(QStringLiteral("LabelSize"));
    SizeInput->setObjectName(QStringLiteral("SizeInput"));
    LabelMm->setObjectName(QStringLiteral("LabelMm"));
    LabelColor->setObjectName(QStringLiteral("LabelColor"));
    ComboColor->setObjectName(QStringLiteral("ComboColor"));
    // The number in the object name is the Direction value the button stands for: 1 across, 0
    // vertical.
    OptionHorizontal->setObjectName(QStringLiteral("OptionDirection_1"));
    OptionVertical->setObjectName(QStringLiteral("OptionDirection_0"));
    ThickLabel->setObjectName(QStringLiteral("ThickLabel"));
    ThickCombo->setObjectName(QStringLiteral("ThickCombo"));
    SpecifyDateCheck->setObjectName(QStringLiteral("SpecifyDateCheck"));
    ComboFont->setMinimumWidth(200);
    SizeInput->setFixedWidth(70);

    auto* commandOk = new QPushButton(QStringLiteral("OK"), this);
    auto* commandCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    auto* commandHelp = new QPushButton(QStringLiteral("ヘルプ"), this);
    commandOk->setObjectName(QStringLiteral("CommandOk"));
    commandCancel->setObjectName(QStringLiteral("CommandCancel"));
    commandHelp->setObjectName(QStringLiteral("CommandHelp"));
    // Enter means OK here; the other two buttons give up autoDefault so that they do not take it
    // over when focused.
    commandOk->setDefault(true);
    commandCancel->setAutoDefault(false);
    commandHelp->setAutoDefault(false);

    auto* direction = new QGroupBox(QStringLiteral("作図方向"), this);
    auto* directionRow = new QHBoxLayout(direction);
    directionRow->addWidget(OptionHorizontal);
    directionRow->addWidget(OptionVertical);
    directionRow->addStretch(1);

    auto* boxes = new QGridLayout;
    boxes->addWidget(labelFont, 0, 0);
    boxes->addWidget(ComboFont, 0, 1, 1, 3);
    boxes->addWidget(LabelSize, 1, 0);
    boxes->addWidget(SizeInput, 1, 1);
    boxes->addWidget(LabelMm, 1, 2);
    boxes->addWidget(LabelColor, 2, 0);
    boxes->addWidget(ComboColor, 2, 1, 1, 3);
    boxes->addWidget(direction, 3, 0, 1, 4);
    boxes->addWidget(ThickLabel, 4, 0);
    boxes->addWidget(ThickCombo, 4, 1, 1, 3);
    boxes->addWidget(SpecifyDateCheck, 5, 0, 1, 4, Qt::AlignLeft);
    boxes->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(commandOk);
    buttons->addWidget(commandCancel);
    buttons->addWidget(commandHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes, 1);
    layout->addLayout(buttons);

    // The combos are filled once all controls exist, because filling the font combo also enables
    // or disables the colour and size controls.
    FillColorCombo();
    FillFontCombo();
    SizeInput->DefaultSetting(1, 99.9, 2, 1, true, font_.Size, false);

    (font_.Direction == 0 ? OptionVertical : OptionHorizontal)->setChecked(true);
    // Leaders and dimension lines are written across; one that came vertical may
    // be set across once, never back.
    OptionVertical->setEnabled(setMode_ == FreeTextMode);
    // Connected after the first setChecked, so opening the dialog does not write Direction. Each
    // handler acts on the button going on and ignores the other one going off.
    connect(OptionHorizontal, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            font_.Direction = 1;
    });
    connect(OptionVertical, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            font_.Direction = 0;
    });

    FillThickCombo();
    // A free text has no line, so the thickness row is hidden. The combo is still filled and read
    // on OK, which carries 1, 3 or 5 through unchanged.
    const bool showThick = setMode_ != FreeTextMode;
    ThickLabel->setVisible(showThick);
    ThickCombo->setVisible(showThick);

    // BoolToCheck takes -1 for true, hence the conversion from bool.
    SpecifyDateCheck->setCheckState(FormModule::BoolToCheck(specifyDate_ ? -1 : 0));
    connect(SpecifyDateCheck, &QCheckBox::clicked, this,
            [this] { specifyDate_ = FormModule::CheckToBool(SpecifyDateCheck->checkState()); });

    ApiWindow::SetComboDropHeight(ComboFont, ApiWindow::FontListDropRows);
    QWidget* const tabOrder[] = {ComboFont, SizeInput, ComboColor, OptionHorizontal, OptionVertical, ThickCombo, SpecifyDateCheck,
                 commandOk, commandCancel, commandHelp};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Connected after the combo was filled; FillFontCombo has already called the handler once for
    // the first state.
    connect(ComboFont, &QComboBox::currentIndexChanged, this, &ObjectStyleForm::ComboFontChanged);
    connect(commandOk, &QPushButton::clicked, this, &ObjectStyleForm::CommandOkClick);
    connect(commandCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(commandHelp, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
}

void ObjectStyleForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centres when the program shows the dialog, not when the window system brings it back, so a
    // dialog the user has moved stays put.
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

void ObjectStyleForm::FillColorCombo()
{
    ImageComboModule::SetImageList(*ComboColor, &StyleImageLists::ColorList());
    const auto names = DrawDefine::GetColorNames();
    for (int16_t i = 0; i < int16_t(names.size()); ++i)
        ImageComboModule::AddComboItem(*ComboColor, names[std::size_t(i)], i);
    // A colour outside the palette, such as the -1 that CommandOkClick stores for the no-text
    // entry, shows as entry 0. It becomes 0 in the font if the user then picks a real face and
    // confirms.
    const bool known = font_.Color >= 0 && font_.Color < ColorPalette::Size;
    ImageComboModule::SetComboIndex(*ComboColor, known ? font_.Color : int16_t(0));
}

void ObjectStyleForm::FillFontCombo()
{
    const QSignalBlocker quiet(ComboFont);
    // Runs to FontCount inclusive, one entry past the last face. That extra entry is the no-text
    // choice that ComboFontChanged looks for.
    for (int16_t i = 0; i <= FontsModule::FontCount(); ++i)
        ComboFont->addItem(FontsModule::FontFace(i));
    ComboFont->setCurrentIndex(FontsModule::FontIndexOf(font_.name));
    // Called by hand because the signals are blocked, so the controls would otherwise not match
    // the face selected at the opening.
    ComboFontChanged();
}

void ObjectStyleForm::FillThickCombo()
{
    // Thickness 3 is entry 1 and 5 is entry 2; everything else shows as entry 0. GetThick is the
    // reverse and must change together with this, and it turns a thickness of 2, for example, into
    // 1 on OK.
    int16_t item = 0;
    if (lineThick_ == 3)
        item = 1;
    else if (lineThick_ == 5)
        item = 2;
    ImageComboModule::FillStyleCombo(ImageComboModule::ThicknessCombo, *ThickCombo, item);
}

void ObjectStyleForm::ComboFontChanged()
{
    // With the no-text entry chosen, colour and size mean nothing and are disabled. The disabled
    // colour combo is also what CommandOkClick tests.
    const bool noText = ComboFont->currentIndex() == FontsModule::FontCount();
    for (QWidget* control : {static_cast<QWidget*>(LabelColor), static_cast<QWidget*>(ComboColor),
                             static_cast<QWidget*>(LabelSize), static_cast<QWidget*>(LabelMm)})
        control->setEnabled(!noText);
    SizeInput->SetEnable(!noText);
}

int16_t ObjectStyleForm::GetThick() const
{
    switch (ThickCombo->currentIndex()) {
    case 1: return 3;
    case 2: return 5;
    // Also covers an index of -1, when no entry is selected.
    default: return 1;
    }
}

void ObjectStyleForm::CommandOkClick()
{
    // With no entry chosen (a face not installed here) the face is kept.
    if (ComboFont->currentIndex() >= 0)
        font_.name = ComboFont->currentText();
    // A disabled colour combo means the no-text entry, which is stored as colour -1 in place of a
    // palette index.
    font_.Color = ComboColor->isEnabled() ? ImageComboModule::GetComboIndex(*ComboColor) : int16_t(-1);
    lineThick_ = GetThick();
    font_.Size = SizeInput->getValue();
    // Comes last, since ShowInDirect reads the members as soon as exec returns.
    accept();
}
