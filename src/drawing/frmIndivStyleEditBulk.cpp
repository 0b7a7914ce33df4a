/*
 * Changes a list of individual styles in place, one attribute at a time or all three after
 * rebuilding the list from the survey dates. The constructor builds one frame per row of
 * BulkAttributes, and the target option decides which buttons can be pressed. A pressed button
 * runs ApplyAttribute on config_, and Finish then records an action code and hides the window.
 * That ends exec() in ShowForm, which reports whether a code was recorded.
 */
#include "drawing/frmIndivStyleEditBulk.h"

#include "common/FormModule.h"
#include "common/basCommon.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// One row per attribute. The row order must match the Attribute enum and frames_, because the
// constructor pairs rows and frames by position and ApplyAttribute indexes both with the enum
// value.
struct BulkAttributeInfo {
    const char* caption;
    const char* name; // object-name stem of the frame's controls
    ImageComboModule::StyleComboKind kind;
    int16_t randomMax; // random codes run from 0 to this
};

// Colour code 15 is never a random pick.
constexpr BulkAttributeInfo BulkAttributes[] = {
    {"色", "Color", ImageComboModule::ColorCombo, 14},
    {"線種", "LineStyle", ImageComboModule::LineStyleCombo, 14},
    {"マーク", "Mark", ImageComboModule::MarkCombo, 10},
};

QPushButton* NewBulkButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Enter in a picker must not press a button that rewrites the list.
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmIndivStyleEditBulk::frmIndivStyleEditBulk(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("個別スタイルの一括設定"));
    setModal(true);

    auto* target = new QGroupBox(QStringLiteral("変更対象"), this);
    OptionTargetSet = new QRadioButton(QStringLiteral("設定済みのスタイル"), target);
    OptionTargetAll = new QRadioButton(QStringLiteral("全てのスタイル"), target);
    OptionTargetSet->setObjectName(QStringLiteral("OptionTarget0"));
    OptionTargetAll->setObjectName(QStringLiteral("OptionTarget1"));
    auto* targetLayout = new QHBoxLayout(target);
    targetLayout->addWidget(OptionTargetSet);
    targetLayout->addWidget(OptionTargetAll);
    targetLayout->addStretch(1);

    auto* styles = new QGroupBox(QStringLiteral("作図・線のスタイル"), this);
    auto* stylesLayout = new QVBoxLayout(styles);
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const BulkAttributeInfo& info = BulkAttributes[i];
        const QString stem = QString::fromLatin1(info.name);
        AttributeFrame& f = frames_[i];
        // The caption is Japanese text in a narrow string and needs UTF-8 decoding; the
        // object-name stem is plain ASCII.
        auto* box = new QGroupBox(QString::fromUtf8(info.caption), styles);
        // Radio buttons exclude each other within one parent, so giving each pair its own box
        // keeps the choices for colour, line style and mark independent. This button has no text
        // because the picker stands beside it.
        f.optionPicker = new QRadioButton(box);
        f.optionRandom = new QRadioButton(QStringLiteral("ランダム"), box);
        f.picker = new StylePicker(box);
        f.picker->setMinimumWidth(160);
        f.commandSet = NewBulkButton(QStringLiteral("設定"), QStringLiteral("CommandSet") + stem, box);
        f.optionPicker->setObjectName(QStringLiteral("Option") + stem + QStringLiteral("0"));
        f.optionRandom->setObjectName(QStringLiteral("Option") + stem + QStringLiteral("1"));
        f.picker->setObjectName(QStringLiteral("Combo") + stem);
        ImageComboModule::FillStyleCombo(info.kind, *f.picker, 0);
        f.optionPicker->setChecked(true);

        auto* grid = new QGridLayout(box);
        grid->addWidget(f.optionPicker, 0, 0);
        grid->addWidget(f.picker, 0, 1);
        grid->addWidget(f.optionRandom, 1, 0, 1, 2);
        grid->addWidget(f.commandSet, 0, 2, 2, 1, Qt::AlignVCenter);
        grid->setColumnStretch(1, 1);
        stylesLayout->addWidget(box);

        QComboBox* picker = f.picker;
        // A picker is usable only while its own option is checked. The option was checked before
        // this connection, which agrees with the picker being enabled by default.
        connect(f.optionPicker, &QRadioButton::toggled, picker, &QComboBox::setEnabled);
        const auto attribute = Attribute(i);
        // The attribute is captured by value, so each button keeps its own number after the loop
        // has moved on.
        connect(f.commandSet, &QPushButton::clicked, this, [this, attribute] { CommandSetClick(attribute); });
    }

    CommandAllStyles = NewBulkButton(QStringLiteral("一括設定(全スタイル)"), QStringLiteral("CommandAllStyles"), this);
    QPushButton* commandClose = NewBulkButton(QStringLiteral("閉じる"), QStringLiteral("CommandClose"), this);
    connect(CommandAllStyles, &QPushButton::clicked, this, &frmIndivStyleEditBulk::CommandAllStylesClick);
    // Closing bypasses Finish, so action_ stays 0 and ShowForm returns false.
    connect(commandClose, &QPushButton::clicked, this, &QWidget::hide);

    // One signal covers both options, since checking either one toggles this one. CommandAllStyles
    // must already exist here, because TargetChanged uses it and setChecked below emits the
    // signal.
    connect(OptionTargetSet, &QRadioButton::toggled, this, &frmIndivStyleEditBulk::TargetChanged);
    OptionTargetSet->setChecked(true);
    TargetChanged();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CommandAllStyles);
    buttons->addStretch(1);
    buttons->addWidget(commandClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(target);
    layout->addWidget(styles);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmIndivStyleEditBulk::ShowForm()
{
    // Clears the code of an earlier showing, which would otherwise make a plain close look like a
    // change.
    action_ = 0;
    adjustSize();
    FormModule::CenterForm(this);
    exec();
    return action_ != 0;
}

// Keeps the two ways of working apart: either the three "設定" buttons are enabled or the button
// that rebuilds the list, never both.
void frmIndivStyleEditBulk::TargetChanged()
{
    const bool setOnes = OptionTargetSet->isChecked();
    for (const AttributeFrame& f : frames_)
        f.commandSet->setEnabled(setOnes);
    CommandAllStyles->setEnabled(!setOnes);
}

void frmIndivStyleEditBulk::ApplyAttribute(Attribute attribute)
{
    // An empty list leaves nothing to write. CommandSetClick still calls Finish afterwards, so
    // ShowForm returns true in this case as well.
    if (config_.PINtCount() == 0)
        return;
    const AttributeFrame& f = frames_[std::size_t(attribute)];
    const bool random = f.optionRandom->isChecked();
    const int16_t chosen = ImageComboModule::GetComboIndex(*f.picker);
    const int16_t randomMax = BulkAttributes[attribute].randomMax;
    // The loop variable is const but acts as a pointer, so the assignments below reach the styles
    // held in config_.
    for (const classlIndivStyle::Member& member : config_) {
        // A random code is drawn anew for each member, so styles can differ or coincide, while the
        // picker's code was read once and is the same for all.
        const int16_t value = random ? basCommon::RandomInRange(0, randomMax) : chosen;
        switch (attribute) {
        case ColorAttribute:
            member->PINtLineColor = value;
            break;
        case LineStyleAttribute:
            member->PINtLineStyle = value;
            break;
        case MarkAttribute:
            member->PINtMarkStyle = value;
            break;
        }
    }
}

void frmIndivStyleEditBulk::CommandSetClick(Attribute attribute)
{
    ApplyAttribute(attribute);
    // Shifts the zero-based attribute to a code that leaves 0 free for "nothing done": colour 0
    // becomes 1, mark 2 becomes 3.
    Finish(int16_t(attribute + 1));
}

void frmIndivStyleEditBulk::CommandAllStylesClick()
{
    // Every existing style is dropped first, including those whose dates are not among the offered
    // ones.
    config_.FSUbClear();
    for (const double date : survDates_) {
        // A date for which no member comes back is passed over, so the list can end up shorter
        // than survDates_.
        if (const classlIndivStyle::Member member = config_.FCLsAdd(classlIndivStyle::KeyOfDate(date)))
            member->PDAtDate = date;
    }
    // These calls only write to members already in the list, so they must follow the additions.
    // Each reads its own frame, so a random colour can be combined with a fixed mark.
    ApplyAttribute(ColorAttribute);
    ApplyAttribute(LineStyleAttribute);
    ApplyAttribute(MarkAttribute);
    Finish(4);
}

void frmIndivStyleEditBulk::Finish(int16_t action)
{
    action_ = action;
    hide();
}
