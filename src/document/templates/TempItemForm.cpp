/*
 * Lets the user edit one row's figure and the partner that shares its frame. The caller sets Row
 * and Fig, the first showing loads the controls from them, and the handlers then work on Fig, Fig2
 * and newPartner_. A change of kind replaces Fig at once, while a change of partner waits in
 * newPartner_ until OK hands it to Fig. Fig2 is a plain pointer to the current partner, owned by
 * Fig or by newPartner_, so a step that drops the owner must also reset Fig2. Colour and line
 * style stay in the controls until OK.
 */
#include "document/templates/TempItemForm.h"

#include "common/ApiWindow.h"
#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/NotYetAvailable.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "document/CFigure.h"
#include "document/DrawingCheckDataCopier_.h"
#include "document/FigureFactory.h"
#include "drawing/DrawDefine.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StylePicker.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// The small square of the frame box that shows which sides of the row's frame
// are drawn: a drawn side solid and 2 pixels wide, another dotted and 1 pixel.
class FramePreview : public QWidget {
public:
    explicit FramePreview(QWidget* parent) : QWidget(parent) { setFixedSize(44, 44); }

    void SetSides(const std::array<bool, 4>& sides)
    {
        sides_ = sides;
        // Schedules a repaint; paintEvent then reads the stored sides.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // In the 44 pixel square the corners come to lie at 6 and 36, which leaves room around the
        // box for the 2 pixel pen.
        const QRect box = rect().adjusted(6, 6, -7, -7);
        // The lines stand in the order of the sides: 0 top, 1 bottom, 2 left, 3 right. Check1 and
        // the figure's WriteWaku use the same numbers, so a change of order here would show the
        // wrong side.
        const QLine lines[4] = {{box.topLeft(), box.topRight()},
                                {box.bottomLeft(), box.bottomRight()},
                                {box.topLeft(), box.bottomLeft()},
                                {box.topRight(), box.bottomRight()}};
        for (int i = 0; i < 4; ++i) {
            painter.setPen(QPen(palette().color(QPalette::WindowText), sides_[std::size_t(i)] ? 2 : 1,
                                sides_[std::size_t(i)] ? Qt::SolidLine : Qt::DotLine));
            painter.drawLine(lines[i]);
        }
    }

private:
    std::array<bool, 4> sides_{};
};

namespace {

// A caption that names its control, also to screen readers.
QLabel* BuddyLabel(const QString& text, QWidget* control, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    return label;
}


const QString ItemFormCaption = QStringLiteral("作図項目の設定");
constexpr double ItemHeightMin = 0.1;
constexpr double ItemHeightMax = 999.9;
const QString ItemHeightRangeText = QStringLiteral("0.1～999.9");
constexpr int16_t ItemWaterLevelType = 0;
constexpr int16_t ItemRainType = 11;
constexpr int16_t ItemRegressionType = 22;
constexpr int16_t ItemNoPartner = -1;

// The partner types of the share list of the kinds that share with most
// figures; FigShareComboIdx gives positions in this order.
constexpr std::array<int16_t, 13> ItemCommonPartnerTypes = {0, 2, 5, 20, 8, 10, 11, 12, 13, 14, 15, ItemRegressionType, ItemNoPartner};

bool ItemSharesWithMost(int16_t type)
{
    // Type 22 is missing here although it is offered as a partner: as the row's own figure it gets
    // the shorter list of ItemPartnerTypesOf.
    switch (type) {
    case 0: case 2: case 5: case 8: case 10: case 11: case 12: case 13: case 14: case 15: case 20: case 21: case 26:
        return true;
    default:
        return false;
    }
}

// The displacement and strain profiles by depth, whose only partner is a water level.
bool ItemIsDepthProfile(int16_t type)
{
    return type == 1 || type == 4 || type == 19;
}

std::vector<int16_t> ItemPartnerTypesOf(int16_t type)
{
    // Each list returned here ends with ItemNoPartner. RebuildShareList takes a list of one entry
    // as "nothing to choose", and ShowCurrentPartner takes the last entry as "なし".
    if (ItemSharesWithMost(type))
        return {ItemCommonPartnerTypes.begin(), ItemCommonPartnerTypes.end()};
    if (ItemIsDepthProfile(type))
        return {ItemWaterLevelType, ItemNoPartner};
    if (type == ItemRegressionType)
        return {ItemWaterLevelType, ItemRainType, ItemNoPartner};
    return {ItemNoPartner};
}

QString ItemPartnerEntryText(int16_t partnerType)
{
    // "No partner" has no figure type of its own, so it borrows the name of the blank figure.
    return DrawDefine::FigureTypeName(partnerType == ItemNoPartner ? TempItemForm::BlankFigureType : partnerType);
}

} // namespace

TempItemForm::TempItemForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TempItemForm"));
    setWindowTitle(ItemFormCaption);
    setModal(true);
    // Only the controls are made here. Row and Fig are set by the caller after construction, so
    // their values are loaded at the first showing.
    BuildLayout();
}

// Defined here because the unique_ptr members need the complete CFigure to delete it, and the
// header only declares that class.
TempItemForm::~TempItemForm() = default;

QString TempItemForm::HeightText(double height)
{
    return TypeModule::FormatNumberOrBlank(height, MissingValue, 3, 4, 1);
}

void TempItemForm::TellNotAvailable(QWidget* owner, int16_t figType)
{
    NotYetAvailable::Tell(owner, QStringLiteral("「%1」").arg(DrawDefine::FigureTypeName(figType)));
}

void TempItemForm::MarkWaterPartnerOfDepthProfile(const CFigure& figure, CFigure& partner)
{
    // For example, a partner of type 0 under a figure of type 4 is marked, while the same partner
    // under a figure of type 2 is left as it is. The mark is never taken back here.
    if (partner.FigType() == ItemWaterLevelType && ItemIsDepthProfile(figure.FigType()))
        partner.SetIsSharedByT(true);
}

int16_t TempItemForm::FigShareComboIdx(int16_t figType)
{
    // The search stops before the last entry, so a type that is not found yields the position of
    // "なし". Type 20 gives 3, type 22 gives 11, and both 7 and -1 give 12.
    const auto* found = std::find(ItemCommonPartnerTypes.begin(), ItemCommonPartnerTypes.end() - 1, figType);
    return int16_t(found - ItemCommonPartnerTypes.begin());
}

void TempItemForm::BuildLayout()
{
    const auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    Command4 = new QPushButton(QStringLiteral("詳細設定..."), this);
    Command5 = new QPushButton(QStringLiteral("詳細設定..."), this);
    named(Combo1, "Combo1");
    named(Combo2, "Combo2");
    named(Command4, "Command4");
    named(Command5, "Command5");
    const int kindWidth = fontMetrics().horizontalAdvance(QStringLiteral("散布図(排水ボーリング機能低下)")) + 48;
    Combo1->setMinimumWidth(kindWidth);
    Combo2->setMinimumWidth(kindWidth);

    auto* frame = new QGroupBox(QStringLiteral("外枠"), this);
    named(frame, "Frame1");
    const char* sideNames[4] = {"上", "下", "左", "右"};
    auto* sides = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        Check1[std::size_t(i)] = new QCheckBox(QString::fromUtf8(sideNames[i]), frame);
        Check1[std::size_t(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        // clicked comes from the user and not from setChecked, so Form_Load has to call
        // UpdatePreview itself after setting the boxes.
        connect(Check1[std::size_t(i)], &QCheckBox::clicked, this, &TempItemForm::UpdatePreview);
    }
    Line1 = new FramePreview(frame);
    named(Line1, "Line1");
    // The boxes stand where their sides are: top above, bottom below, left and right beside the square.
    sides->addWidget(Check1[0], 0, 1, Qt::AlignCenter);
    sides->addWidget(Check1[2], 1, 0, Qt::AlignRight);
    sides->addWidget(Line1, 1, 1, Qt::AlignCenter);
    sides->addWidget(Check1[3], 1, 2, Qt::AlignLeft);
    sides->addWidget(Check1[1], 2, 1, Qt::AlignCenter);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addLayout(sides);

    ExCombo1 = new StylePicker(this);
    ExCombo2 = new StylePicker(this);
    named(ExCombo1, "ExCombo1");
    named(ExCombo2, "ExCombo2");
    Text1 = new QLineEdit(this);
    named(Text1, "Text1");
    Text1->setAlignment(Qt::AlignRight);
    Text1->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000.0")) + 16);
    UpDown1 = new QWidget(this);
    named(UpDown1, "UpDown1");
    UpButton = new QToolButton(UpDown1);
    DownButton = new QToolButton(UpDown1);
    named(UpButton, "UpButton");
    named(DownButton, "DownButton");
    for (QToolButton* button : {UpButton, DownButton}) {
        // Without focus of their own the step buttons leave it in the height box, so a step does
        // not count as leaving the box and does not run its check. Holding a button down repeats
        // the step.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        // Lets the two buttons shrink below their preferred size and share the narrow strip beside
        // the height box.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    UpButton->setArrowType(Qt::UpArrow);
    DownButton->setArrowType(Qt::DownArrow);
    auto* steps = new QVBoxLayout(UpDown1);
    steps->setContentsMargins(0, 0, 0, 0);
    steps->setSpacing(0);
    steps->addWidget(UpButton);
    steps->addWidget(DownButton);
    UpDown1->setFixedSize(16, Text1->sizeHint().height());
    Text2 = new QLineEdit(this);
    named(Text2, "Text2");
    Text2->setReadOnly(true);
    Text2->setFocusPolicy(Qt::NoFocus);
    Text2->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("最上段")) * 2);

    auto* pen = new QGridLayout;
    pen->addWidget(BuddyLabel(QStringLiteral("線種"), ExCombo1, this), 0, 0);
    pen->addWidget(ExCombo1, 0, 1, 1, 3);
    pen->addWidget(BuddyLabel(QStringLiteral("色"), ExCombo2, this), 1, 0);
    pen->addWidget(ExCombo2, 1, 1, 1, 3);
    pen->addWidget(BuddyLabel(QStringLiteral("高さ"), Text1, this), 2, 0);
    auto* height = new QHBoxLayout;
    height->setSpacing(0);
    height->addWidget(Text1);
    height->addWidget(UpDown1);
    height->addSpacing(4);
    height->addWidget(new QLabel(QStringLiteral("mm"), this));
    height->addStretch(1);
    pen->addLayout(height, 2, 1, 1, 3);
    pen->addWidget(BuddyLabel(QStringLiteral("設定する段"), Text2, this), 3, 0);
    pen->addWidget(Text2, 3, 1, 1, 3, Qt::AlignLeft);
    pen->setColumnStretch(3, 1);

    auto* kinds = new QGridLayout;
    kinds->addWidget(BuddyLabel(QStringLiteral("作図項目"), Combo1, this), 0, 0);
    kinds->addWidget(Combo1, 0, 1);
    kinds->addWidget(Command4, 0, 2);
    kinds->addWidget(BuddyLabel(QStringLiteral("共有作図項目"), Combo2, this), 1, 0);
    kinds->addWidget(Combo2, 1, 1);
    kinds->addWidget(Command5, 1, 2);
    kinds->setColumnStretch(1, 1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(frame);
    middle->addLayout(pen, 1);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command2 = new QPushButton(QStringLiteral("キャンセル"), this);
    Command3 = new QPushButton(QStringLiteral("ヘルプ"), this);
    named(Command1, "Command1");
    named(Command2, "Command2");
    named(Command3, "Command3");
    Command1->setDefault(true);
    // Push buttons in a dialog are auto-default unless told otherwise: with the focus on Cancel or
    // Help, Enter would press that button instead of OK.
    Command2->setAutoDefault(false);
    Command3->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kinds);
    layout->addLayout(middle);
    layout->addLayout(buttons);

    // The step buttons and Text2 are left out because they take no focus.
    QWidget* const tabOrder[] = {Combo1, Command4, Combo2, Command5, Check1[0], Check1[1], Check1[2], Check1[3],
                                 ExCombo1, ExCombo2, Text1, Command1, Command2, Command3};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    FormModule::UseEntryConvention(Text1);
    checks_ = new FieldLeaveChecks(this);
    checks_->Add(Text1, [this] { return HeightLeft(); });
    checks_->SetNoCheckTarget(Command2);

    // activated is sent for a choice by the user only, so filling or resetting the lists from code
    // never replaces a figure or a partner.
    connect(Combo1, &QComboBox::activated, this, &TempItemForm::KindChosen);
    connect(Combo2, &QComboBox::activated, this, &TempItemForm::PartnerChosen);
    connect(Command4, &QPushButton::clicked, this, &TempItemForm::FigureSettingsClicked);
    connect(Command5, &QPushButton::clicked, this, &TempItemForm::PartnerSettingsClicked);
    connect(UpButton, &QToolButton::clicked, this, [this] { StepHeight(+1); });
    connect(DownButton, &QToolButton::clicked, this, [this] { StepHeight(-1); });
    connect(Command1, &QPushButton::clicked, this, &TempItemForm::OkClicked);
    connect(Command2, &QPushButton::clicked, this, [this] {
        ret = false;
        reject();
    });
    connect(Command3, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
}

void TempItemForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for instance when the window is
    // restored, and must not reload the controls over the user's entries. loaded_ also means that
    // one dialog object serves one row: a second showing would keep the first contents.
    if (event->spontaneous() || loaded_)
        return;
    loaded_ = true;
    Form_Load();
    // The size is fitted after loading, since Form_Load may hide the bottom side's box, and the
    // window is centred once its size is final.
    adjustSize();
    FormModule::CenterForm(this);
}

void TempItemForm::Form_Load()
{
    // Closing with Esc runs none of the button handlers, so the refusing value has to stand from
    // the start.
    ret = false;
    FillKindList();
    Fig2 = nullptr;
    newPartner_.reset();
    Text2->setText(DrawDefine::RowPositionName(Row));
    // A partner with a negative type counts as none. Otherwise Fig2 points at the partner that Fig
    // goes on owning.
    if (Fig && Fig->FigShare() && Fig->FigShare()->FigType() >= 0)
        Fig2 = Fig->FigShare();

    int16_t colour = 0;
    int16_t lineStyle = 0;
    if (Fig) {
        colour = Fig->Color();
        // The list shows thickness and pattern as one line style; OkClicked splits the chosen
        // entry into the two parts again.
        lineStyle = DrawDefine::PenPartsToLineStyle(Fig->Thick(), int16_t(Fig->Style()));
        // Side 1, the bottom, is left out here because it depends on the row.
        for (const int16_t side : {0, 2, 3})
            Check1[std::size_t(side)]->setChecked(Fig->WriteWaku(side));
    }
    // Only the bottom row draws the bottom side of the graph's frame.
    if (Row == 10) {
        Check1[1]->setChecked(Fig && Fig->WriteWaku(1));
    } else {
        if (Fig)
            Fig->SetWriteWaku(1, false);
        Check1[1]->setChecked(false);
        Check1[1]->hide();
    }
    ShowCurrentKind();
    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo2, colour);
    ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo1, lineStyle);
    // Needs Fig2 from above, because the share list selects its entry from it.
    RefreshHeight();
    UpdatePreview();
    ApiWindow::SetComboDropHeight(Combo1, -1);
}

void TempItemForm::FillKindList()
{
    const QSignalBlocker quiet(Combo1);
    Combo1->clear();
    // The entries are added in list index order, so a position in Combo1 can be turned into a type
    // and back with the two DrawDefine conversions.
    for (int16_t i = 0; i < DrawDefine::FigureKindCount; ++i)
        Combo1->addItem(DrawDefine::FigureTypeName(DrawDefine::ListIndexToFigType(i)));
}

void TempItemForm::ShowCurrentKind()
{
    const QSignalBlocker quiet(Combo1);
    // Also used to put the list back after a refused choice, since the combo box has already moved
    // to the new entry when KindChosen runs.
    Combo1->setCurrentIndex(Fig ? DrawDefine::FigTypeToListIndex(Fig->FigType()) : -1);
}

void TempItemForm::RefreshHeight()
{
    ShowHeight(Fig ? Fig->Height() : MissingValue);
    // The blank figure has no settings to open.
    Command4->setEnabled(Fig && Fig->FigType() != TempItemForm::BlankFigureType);
    RebuildShareList();
}

void TempItemForm::ShowHeight(double height)
{
    Text1->setText(HeightText(height));
}

void TempItemForm::RebuildShareList()
{
    // A row without a figure is treated as the blank kind, which leaves "なし" as the single entry.
    shareTypes_ = ItemPartnerTypesOf(Fig ? Fig->FigType() : TempItemForm::BlankFigureType);
    {
        const QSignalBlocker quiet(Combo2);
        Combo2->clear();
        for (const int16_t type : shareTypes_)
            Combo2->addItem(ItemPartnerEntryText(type));
    }
    const bool offered = shareTypes_.size() > 1;
    Combo2->setEnabled(offered);
    if (offered)
        ApiWindow::SetComboDropHeight(Combo2, -1);
    // Comes last because the entry is chosen by its position in the list just rebuilt.
    ShowCurrentPartner();
}

void TempItemForm::ShowCurrentPartner()
{
    const int last = int(shareTypes_.size()) - 1;
    // Without a partner, or with a list of one entry, the last entry "なし" stands.
    int entry = last;
    if (Fig2 && last > 0) {
        const int16_t partnerType = Fig2->FigType();
        // The list for type 22 holds 0, 11 and "なし", an order of its own: rain is entry 1 here but
        // entry 6 in the common order, so FigShareComboIdx cannot be used.
        if (Fig && Fig->FigType() == ItemRegressionType)
            entry = partnerType == ItemRainType ? 1 : 0;
        else
            entry = FigShareComboIdx(partnerType);
        // A partner that the list does not offer (from an older file) shows as "なし".
        entry = std::min(entry, last);
    }
    // Remembered so that a refused choice in PartnerChosen can go back to it.
    shareIndex_ = entry;
    {
        const QSignalBlocker quiet(Combo2);
        Combo2->setCurrentIndex(entry);
    }
    Command5->setEnabled(Fig2 != nullptr && shareTypes_.size() > 1);
}

void TempItemForm::KindChosen(int index)
{
    // Choosing the kind that is already there keeps the figure with all its settings instead of
    // replacing it by a new one.
    if (Fig && DrawDefine::FigTypeToListIndex(Fig->FigType()) == index)
        return;
    const int16_t type = DrawDefine::ListIndexToFigType(int16_t(index));
    // The new figure is made before anything is given up, so a kind that cannot be made leaves
    // Fig, its partner and the share list untouched.
    std::unique_ptr<CFigure> made = FigureFactory::IsRegistered(type) ? DrawDefine::NewFigureOfType(type) : nullptr;
    if (!made) {
        TellNotAvailable(this, type);
        ShowCurrentKind();
        return;
    }
    // Fig2 may point at a partner owned by the old figure, which is destroyed when Fig is replaced
    // below, so it is cleared first.
    Fig2 = nullptr;
    newPartner_.reset();
    Fig = std::move(made);
    // Shows the new figure's own height and the partners its kind allows. Colour, line style and
    // frame sides keep what the controls show and reach the new figure at OK.
    RefreshHeight();
}

void TempItemForm::PartnerChosen(int index)
{
    if (index < 0 || index >= int(shareTypes_.size()))
        return;
    const int16_t type = shareTypes_[std::size_t(index)];
    if (type == ItemNoPartner) {
        // The partner that Fig itself owns stays in place until OK, so a cancelled dialog has not
        // removed it.
        newPartner_.reset();
        Fig2 = nullptr;
    } else if (!Fig2 || Fig2->FigType() != type) {
        // Reached only when the type differs from the current partner's, so choosing the same type
        // again keeps its settings. Going from type 0 to 2 and back to 0, however, makes a new
        // figure of type 0 and does not bring the first one back.
        std::unique_ptr<CFigure> made = FigureFactory::IsRegistered(type) ? DrawDefine::NewFigureOfType(type) : nullptr;
        if (!made) {
            TellNotAvailable(this, type);
            const QSignalBlocker quiet(Combo2);
            // Nothing has been changed yet, so the list alone has to go back to the entry of the
            // partner still in use.
            Combo2->setCurrentIndex(shareIndex_);
            return;
        }
        newPartner_ = std::move(made);
        // Moving into newPartner_ destroys a partner chosen earlier in the dialog, so Fig2 is
        // pointed at the new one at once.
        Fig2 = newPartner_.get();
    }
    shareIndex_ = index;
    Command5->setEnabled(Fig2 != nullptr);
}

bool TempItemForm::HeightLeft()
{
    const QString text = Text1->text();
    const int16_t code = TypeModule::CheckNumericText(text, ItemHeightMin, ItemHeightMax, 3, 1);
    // An empty box is refused whatever the code says. After a refusal the box shows the figure's
    // height again, not the refused text.
    if (text.trimmed().isEmpty() || code != 0) {
        MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(code, ItemHeightRangeText), MessageBoxes::Icon::Warning);
        ShowHeight(Fig ? Fig->Height() : MissingValue);
        return false;
    }
    // Writes an accepted number back in the rows' own format, so a typed 12 is shown with one
    // decimal.
    ShowHeight(TypeModule::TextToDoubleOr(text, MissingValue));
    return true;
}

void TempItemForm::StepHeight(int direction)
{
    // An empty box counts as 0, and so does a text that is no number.
    const double value = TypeModule::TextToDoubleOr(Text1->text(), 0.0);
    // Steps are 1 mm and stop at the limits: 999.5 going up would be 1000.5 and becomes 999.9, and
    // 0.5 going down would be -0.5 and becomes 0.1. Only the box changes; the figure gets the
    // height when its settings open or at OK.
    double next = value + direction;
    if (direction > 0)
        next = std::min(next, ItemHeightMax);
    else if (!(next >= ItemHeightMin))
        next = ItemHeightMin;
    ShowHeight(next);
}

void TempItemForm::TakeHeightIntoFigure()
{
    // MissingValue stands for a text that is no number and must not overwrite the figure's height.
    const double height = TypeModule::TextToDoubleOr(Text1->text(), MissingValue);
    if (Fig && height != MissingValue)
        Fig->SetHeight(height);
}

void TempItemForm::FigureSettingsClicked()
{
    if (!Fig || !checks_->CheckFocusedBox())
        return;
    // Tells the date copier which figure the settings belong to: column 1 is the row's figure,
    // column 2 its partner. Both targets are set before ShowProperty opens the settings.
    DrawingCheckDataCopier_::TargetColIndex = 1;
    DrawingCheckDataCopier_::TargetRowIndex = Row;
    // The height typed so far is taken over first, so the settings work with it. It stays in the
    // figure even if this dialog is cancelled later.
    TakeHeightIntoFigure();
    Fig->ShowProperty();
}

void TempItemForm::PartnerSettingsClicked()
{
    if (!Fig || !Fig2 || !checks_->CheckFocusedBox())
        return;
    DrawingCheckDataCopier_::TargetColIndex = 2;
    DrawingCheckDataCopier_::TargetRowIndex = Row;
    TakeHeightIntoFigure();
    // Figure and partner share one row and therefore one height. The figure's height was brought
    // up to date on the line before.
    Fig2->SetHeight(Fig->Height());
    MarkWaterPartnerOfDepthProfile(*Fig, *Fig2);
    Fig2->ShowProperty();
}

void TempItemForm::OkClicked()
{
    // Enter reaches OK without the height box being left: its check runs first,
    // so no refused text becomes the row's height.
    if (!checks_->CheckFocusedBox())
        return;
    // The focus check does not cover this case: a figure with the missing value as its height
    // shows an empty box that the user may never have entered.
    if (Text1->text().trimmed().isEmpty()) {
        MessageBoxes::Show(this, QStringLiteral("高さを入力してください。"), MessageBoxes::Icon::Warning);
        return;
    }
    if (Combo1->currentIndex() < 0 || !Fig) {
        MessageBoxes::Show(this, QStringLiteral("作図項目を選択してください。"), MessageBoxes::Icon::Warning);
        return;
    }
    ret = true;
    const double height = TypeModule::TextToDoubleOr(Text1->text(), MissingValue);
    int16_t thick = 0;
    int16_t pattern = 0;
    DrawDefine::LineStyleToPenParts(ImageComboModule::GetComboIndex(*ExCombo1), thick, pattern);
    const int16_t colour = ImageComboModule::GetComboIndex(*ExCombo2);
    // From here on nothing can be refused, and the controls' values go into the figure.
    Fig->SetHeight(height);
    for (int16_t side = 0; side < 4; ++side)
        Fig->SetWriteWaku(side, Check1[std::size_t(side)]->isChecked());
    Fig->SetColor(colour);
    Fig->SetThick(thick);
    Fig->SetStyle(pattern);
    // The partner is given the same height, colour and pen as the figure. The frame sides are
    // written to the row's figure alone.
    if (Fig2) {
        Fig2->SetHeight(height);
        Fig2->SetColor(colour);
        Fig2->SetThick(thick);
        Fig2->SetStyle(pattern);
    }
    // Three cases: a partner chosen here passes to Fig, an emptied choice removes the partner Fig
    // had, and when Fig2 is still Fig's own partner nothing needs to be handed over.
    if (newPartner_)
        Fig->SetFigShare(std::move(newPartner_));
    else if (!Fig2)
        Fig->SetFigShare(nullptr);
    // A figure that keeps no partner drops the one handed to it.
    Fig2 = Fig->FigShare();
    accept();
}

void TempItemForm::UpdatePreview()
{
    std::array<bool, 4> sides{};
    for (std::size_t i = 0; i < sides.size(); ++i)
        sides[i] = Check1[i]->isChecked();
    Line1->SetSides(sides);
}
