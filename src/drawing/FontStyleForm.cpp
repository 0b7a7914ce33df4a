/*
 * Runs the modal text-format dialog on a private copy of the caller's font and hands the result
 * back when OK is clicked. The direction options write into that copy at once, while face, size
 * and colour are read from the controls on OK, just before the dialog is accepted. The chosen face
 * steers the other controls, because the last entry of the font list draws no text and so disables
 * size and colour. FontsModule must have built its list beforehand, or no faces are offered.
 */
#include "drawing/FontStyleForm.h"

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

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

bool FontStyleForm::ShowInDirect(CFontParam& rFont, bool enTxtDir, bool enSelColor, QWidget* parent)
{
    // A fresh window for every use, so nothing of an earlier use carries over.
    FontStyleForm form(rFont, enTxtDir, enSelColor, parent);
    // Cancelling or closing the window returns here before any field of the caller's font is
    // written.
    if (form.exec() != QDialog::Accepted)
        return false;
    rFont.name = form.font_.name;
    rFont.Size = form.font_.Size;
    rFont.Color = form.font_.Color;
    rFont.Direction = form.font_.Direction;
    return true;
}

FontStyleForm::FontStyleForm(const CFontParam& font, bool enTxtDir, bool enSelColor, QWidget* parent)
    : QDialog(parent)
    , font_(font)
    , enTxtDir_(enTxtDir)
    , enSelColor_(enSelColor)
    , LabelFont(new QLabel(QStringLiteral("フォント"), this))
    , FontCombo(new QComboBox(this))
    , LabelSize(new QLabel(QStringLiteral("サイズ"), this))
    , SizeInput(new DoubleInput(this))
    , LabelMm(new QLabel(QStringLiteral("mm"), this))
    , LabelColor(new QLabel(QStringLiteral("色"), this))
    , ExCombo1(new QComboBox(this))
    , Option1Horizontal(new QRadioButton(QStringLiteral("横書き"), this))
    , Option1Vertical(new QRadioButton(QStringLiteral("縦書き"), this))
{
    // The wait cursor lasts until the constructor returns, which covers the filling of the font
    // list.
    const WaitCursor wait;
    setWindowTitle(QStringLiteral("文字の書式"));
    setModal(true);
    LabelFont->setObjectName(QStringLiteral("LabelFont"));
    FontCombo->setObjectName(QStringLiteral("FontCombo"));
    LabelSize->setObjectName(QStringLiteral("LabelSize"));
    SizeInput->setObjectName(QStringLiteral("SizeInput"));
    LabelMm->setObjectName(QStringLiteral("LabelMm"));
    LabelColor->setObjectName(QStringLiteral("LabelColor"));
    ExCombo1->setObjectName(QStringLiteral("ExCombo1"));
    // The digit ending each option's object name is the Direction value that the option stores.
    Option1Horizontal->setObjectName(QStringLiteral("Option1_1"));
    Option1Vertical->setObjectName(QStringLiteral("Option1_0"));
    FontCombo->setEditable(false);
    ExCombo1->setEditable(false);
    FontCombo->setMinimumWidth(200);
    SizeInput->setFixedWidth(70);

    auto* commandOK = new QPushButton(QStringLiteral("OK"), this);
    auto* commandCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    auto* commandHelp = new QPushButton(QStringLiteral("ヘルプ"), this);
    commandOK->setObjectName(QStringLiteral("CommandOK"));
    commandCancel->setObjectName(QStringLiteral("CommandCancel"));
    commandHelp->setObjectName(QStringLiteral("CommandHelp"));
    commandOK->setDefault(true);
    // Without auto-default, focus on Cancel or Help does not take the default role from OK, so
    // Enter still confirms.
    commandCancel->setAutoDefault(false);
    commandHelp->setAutoDefault(false);

    auto* direction = new QGroupBox(QStringLiteral("作図方向"), this);
    auto* directionRow = new QHBoxLayout(direction);
    directionRow->addWidget(Option1Horizontal);
    directionRow->addWidget(Option1Vertical);
    directionRow->addStretch(1);

    auto* boxes = new QGridLayout;
    boxes->addWidget(LabelFont, 0, 0);
    boxes->addWidget(FontCombo, 0, 1, 1, 3);
    boxes->addWidget(LabelSize, 1, 0);
    boxes->addWidget(SizeInput, 1, 1);
    boxes->addWidget(LabelMm, 1, 2);
    boxes->addWidget(LabelColor, 2, 0);
    boxes->addWidget(ExCombo1, 2, 1, 1, 3);
    boxes->addWidget(direction, 3, 0, 1, 4);
    boxes->setColumnStretch(3, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(commandOK);
    buttons->addWidget(commandCancel);
    buttons->addWidget(commandHelp);
    buttons->addStretch(1);
    // The dialog owns this layout, and addLayout makes the two parentless layouts its children, so
    // Qt deletes them with the dialog.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(boxes, 1);
    layout->addLayout(buttons);

    FillColorCombo();
    FillFontCombo();
    SizeInput->DefaultSetting(1, 99.9, 2, 1, true, font_.Size, false);

    // Any direction but vertical is drawn across, so it shows as "横書き"; the
    // stored value changes only when the user picks an option.
    const bool vertical = font_.Direction == 0;
    (vertical ? Option1Vertical : Option1Horizontal)->setChecked(true);
    Option1Vertical->setEnabled(enTxtDir_);
    // With the direction locked, a vertical font shows both options greyed. A horizontal one keeps
    // its checked option enabled, but the user cannot leave it because the other is disabled.
    Option1Horizontal->setEnabled(enTxtDir_ || !vertical);
    // Connected after the initial setChecked, which would otherwise write into the font: a stored
    // direction of 2 shows as horizontal and must stay 2 until the user picks an option.
    connect(Option1Horizontal, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            font_.Direction = 1;
    });
    connect(Option1Vertical, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            font_.Direction = 0;
    });

    ApiWindow::SetComboDropHeight(FontCombo, ApiWindow::FontListDropRows);

    connect(FontCombo, &QComboBox::currentIndexChanged, this, &FontStyleForm::FontComboChanged);
    connect(commandOK, &QPushButton::clicked, this, &FontStyleForm::CommandOKClick);
    connect(commandCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(commandHelp, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
}

void FontStyleForm::showEvent(QShowEvent* event)
{
    // Centring follows a show made by the program. A spontaneous one, such as restoring a
    // minimised window, leaves the dialog where the user put it.
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

void FontStyleForm::FillColorCombo()
{
    ExCombo1->clear();
    if (enSelColor_) {
        ImageComboModule::SetImageList(*ExCombo1, &StyleImageLists::ColorList());
        // Rows are added in colour-code order, so a row's index is the code itself, and
        // CommandOKClick stores that index unchanged.
        const auto names = DrawDefine::GetColorNames();
        for (int16_t i = 0; i < int16_t(names.size()); ++i)
            ImageComboModule::AddComboItem(*ExCombo1, names[std::size_t(i)], i);
        // A code outside the palette, such as the -1 of a font confirmed without colour, is shown
        // as entry 0, and OK then stores 0 if the combo is enabled and the user picks nothing
        // else.
        const int16_t colour = font_.Color >= 0 && font_.Color < ColorPalette::Size ? font_.Color : int16_t(0);
        ExCombo1->setCurrentIndex(colour);
        return;
    }
    LabelColor->setEnabled(false);
    ExCombo1->addItem(QString());
    ExCombo1->setCurrentIndex(0);
    ExCombo1->setEnabled(false);
    // Only the disabled colours change, giving the locked box the button colour. FontComboChanged
    // does not enable it again while enSelColor_ is false.
    QPalette face = ExCombo1->palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
        face.setColor(QPalette::Disabled, role, face.color(QPalette::Active, QPalette::Button));
    ExCombo1->setPalette(face);
}

void FontStyleForm::FillFontCombo()
{
    // Signals stay blocked until this method returns, so the dependent controls are set by the
    // direct call at the end, once list and selection are complete.
    const QSignalBlocker quiet(FontCombo);
    FontCombo->clear();
    // FontCount() is the index of the last entry, not a size: three entries give 2, and the loop
    // must include it to offer the no-text entry.
    for (int16_t i = 0; i <= FontsModule::FontCount(); ++i)
        FontCombo->addItem(FontsModule::FontFace(i));
    // A face missing from this machine's list selects nothing.
    FontCombo->setCurrentIndex(FontsModule::FontIndexOf(font_.name));
    FontComboChanged();
}

void FontStyleForm::FontComboChanged()
{
    // With nothing selected the index is -1, which never equals FontCount(), so a face missing
    // here keeps size and colour editable.
    const bool noText = FontCombo->currentIndex() == FontsModule::FontCount();
    SizeInput->SetEnable(!noText);
    LabelSize->setEnabled(!noText);
    LabelMm->setEnabled(!noText);
    ExCombo1->setEnabled(!noText && enSelColor_);
    LabelColor->setEnabled(!noText && enSelColor_);
}

void FontStyleForm::CommandOKClick()
{
    // With no entry chosen (the face is not installed here) the face is kept, so
    // the sheet still names it where it is installed.
    if (FontCombo->currentIndex() >= 0)
        font_.name = FontCombo->currentText();
    // The size is read even while its box is disabled, so a font set to draw no text still gets
    // one.
    font_.Size = SizeInput->getValue();
    // The enabled state combines both conditions for a colour: the caller allows one and the face
    // draws text.
    font_.Color = ExCombo1->isEnabled() ? int16_t(ExCombo1->currentIndex()) : int16_t(-1);
    accept();
}
