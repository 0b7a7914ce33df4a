/*
 * Builds the panel from one table whose rows tie a button's number and text to its place and the
 * message it sends. The button array runs parallel to that table, so a shared index links a widget
 * to its row. A click goes through SelectButton, which moves the check mark and then sends the
 * message; hovering goes through the event filter into SetHot, which keeps at most one button hot.
 * The layout follows the font and is redone when the font changes.
 */
#include "mapviewer/panes/FrmFlowChartBody.h"

#include "mapviewer/controls/CExpButton.h"
#include "mapviewer/panes/PaneDialogUnits.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>

#include <algorithm>

namespace {

struct FlowChartStep {
    FrmFlowChartBody::Control control;
    const char16_t* text;
    int x, y;  // dialog units
    FrameMessage message;
};

// Row order is also the order of buttons_ and of ButtonAt, and the first row is the step checked
// at the start. Moving a row therefore changes more than its place on the panel.
const std::array<FlowChartStep, FrmFlowChartBody::ButtonCount> FlowChartSteps{{
    {FrmFlowChartBody::Jobsite, u"現場の設定", 15, 12, FrameMessage::Jobsite},
    {FrmFlowChartBody::Background, u"背景の設定", 15, 46, FrameMessage::BackgroundOpen},
    {FrmFlowChartBody::InstAngle, u"計器の向き", 15, 96, FrameMessage::InstAngleOpen},
    {FrmFlowChartBody::Inclino, u"孔内傾斜計", 15, 127, FrameMessage::InclinoOpen},
    {FrmFlowChartBody::Dist, u"パイプ式歪計", 15, 158, FrameMessage::DistOpen},
    {FrmFlowChartBody::Tilt, u"地盤傾斜計", 15, 189, FrameMessage::TiltOpen},
    {FrmFlowChartBody::Gps, u"GPS", 15, 220, FrameMessage::GpsOpen},
    {FrmFlowChartBody::Expand, u"地盤伸縮計", 15, 251, FrameMessage::ExpandOpen},
    {FrmFlowChartBody::CadOutput, u"CAD出力", 16, 303, FrameMessage::CadOutput},
    {FrmFlowChartBody::ShapefileOutput, u"シェープファイル出力", 15, 334, FrameMessage::ShapefileOutput},
}};

// These four are dialog units, like x and y in the table, and must pass through PaneDialogUnits;
// the text margin below is already in pixels.
constexpr int FlowChartButtonWidth = 80;
constexpr int FlowChartButtonHeight = 24;
constexpr int FlowChartWidth = 110;
constexpr int FlowChartHeight = 379;
// Room the flat look leaves round its text: 4 pixels each side, 6 on the left while held.
constexpr int FlowChartTextMargin = 12;

// Packs red into the lowest byte, then green, then blue, which is not QRgb's order: (0, 0, 80)
// gives 0x500000.
constexpr uint32_t FlowChartRgb(int r, int g, int b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }

} // namespace

const QColor FrmFlowChartBody::BackgroundColour = QColor(236, 252, 255);

FrmFlowChartBody::FrmFlowChartBody(PaneSendMessage send, QWidget* parent) : QWidget(parent), send_(std::move(send))
{
    setObjectName(QStringLiteral("FrmFlowChartBody"));
    QPalette background = palette();
    background.setColor(QPalette::Window, BackgroundColour);
    setPalette(background);
    // A plain child widget does not paint its Window colour by itself; without this the palette
    // entry set above would not show.
    setAutoFillBackground(true);
    // The panel was designed in an 8-point font; in a larger one its column would not fit the window.
    QFont designed = font();
    designed.setPointSize(8);
    setFont(designed);

    // Made first, so that the two export buttons lie over it.
    group_ = new QGroupBox(QStringLiteral("データ出力"), this);
    group_->setObjectName(QStringLiteral("group%1").arg(int(OutputGroup)));
    for (size_t i = 0; i < FlowChartSteps.size(); ++i) {
        const FlowChartStep& step = FlowChartSteps[i];
        auto* button = new CExpButton(QString::fromUtf16(step.text), this);
        button->setObjectName(QStringLiteral("button%1").arg(int(step.control)));
        button->setFocusPolicy(Qt::NoFocus);
        // The filter sees the pointer enter and leave the button, which drives the hot state.
        button->installEventFilter(this);
        const Control control = step.control;
        connect(button, &QPushButton::clicked, this, [this, control] { SelectButton(control); });
        buttons_[i] = button;
    }
    ApplyLook();
    LayOut();
}

FrmFlowChartBody::~FrmFlowChartBody() = default;

// Gives the buttons one common look and checks the first, so that CheckedButton has an answer
// before any click. The fields are plain members, so each change needs an update() to be
// repainted. Marks on other buttons are not cleared here, so this belongs before the first
// selection.
void FrmFlowChartBody::ApplyLook()
{
    for (CExpButton* button : buttons_) {
        button->look = 3;
        button->toggle = true;
        button->textColour = FlowChartRgb(0, 0, 80);
        button->colourA = FlowChartRgb(224, 208, 255);
        button->colourB = FlowChartRgb(208, 80, 255);
        button->colourC = FlowChartRgb(255, 226, 239);
        button->colourD = FlowChartRgb(252, 243, 207);
        button->colourE = FlowChartRgb(208, 208, 208);
        button->colourF = FlowChartRgb(255, 255, 255);
        button->colourG = FlowChartRgb(145, 167, 180);
        button->colourH = FlowChartRgb(128, 128, 128);
        button->update();
    }
    buttons_[0]->checked = true;
    buttons_[0]->update();
}

void FrmFlowChartBody::LayOut()
{
    const PaneDialogUnits units(fontMetrics());
    // A text the font makes wider than the button widens every button, and the
    // group round the two exports with them, so that no step is cut short.
    int width = units.X(FlowChartButtonWidth);
    for (const CExpButton* button : buttons_)
        width = std::max(width, button->fontMetrics().horizontalAdvance(button->text()) + FlowChartTextMargin);
    // What the widest text adds to the designed width. With a designed width of 120 pixels and a
    // text of 130, width is 130 + 12 = 142 and extra is 22, which the group and the whole body
    // gain too.
    const int extra = width - units.X(FlowChartButtonWidth);
    for (size_t i = 0; i < FlowChartSteps.size(); ++i)
        buttons_[i]->setGeometry(units.X(FlowChartSteps[i].x), units.Y(FlowChartSteps[i].y), width,
                                 units.Y(FlowChartButtonHeight));
    group_->setGeometry(units.X(7), units.Y(291), units.X(95) + extra, units.Y(75));
    // Kept because sizeHint reports it and the pane takes its own width from that hint.
    laidOut_ = QSize(units.X(FlowChartWidth) + extra, units.Y(FlowChartHeight));
    // The pane scrolls a body that would be cut; it never squeezes it.
    setMinimumSize(laidOut_);
}

QSize FrmFlowChartBody::sizeHint() const { return laidOut_; }

CExpButton* FrmFlowChartBody::Button(int control) const
{
    for (size_t i = 0; i < FlowChartSteps.size(); ++i)
        if (int(FlowChartSteps[i].control) == control)
            return buttons_[i];
    // OutputGroup is a Control as well but has no row in the table, so it ends here too.
    return nullptr;
}

// Reads the marks from the buttons themselves, so there is no second copy to keep in step. The
// result 0 matches no Control value.
int FrmFlowChartBody::CheckedButton() const
{
    for (size_t i = 0; i < FlowChartSteps.size(); ++i)
        if (buttons_[i]->checked)
            return int(FlowChartSteps[i].control);
    return 0;
}

// Also the way to take a step from code. A number without a row in the table leaves the mark alone
// and sends nothing. The marks move before the message goes, so a receiver that asks CheckedButton
// already gets the new step.
void FrmFlowChartBody::SelectButton(int control)
{
    const auto step = std::find_if(FlowChartSteps.begin(), FlowChartSteps.end(),
                                   [control](const FlowChartStep& s) { return int(s.control) == control; });
    if (step == FlowChartSteps.end())
        return;
    // The mark only shows the last step taken; it stays whatever the step's dialog answers.
    for (size_t i = 0; i < FlowChartSteps.size(); ++i) {
        buttons_[i]->checked = FlowChartSteps[i].control == step->control;
        buttons_[i]->update();
    }
    if (send_)
        send_(step->message, 0);
}

// A number without a button is ignored. Disabling clears the hot state of the whole panel, so a
// button disabled under the pointer does not keep its highlight and hand cursor.
void FrmFlowChartBody::EnableButton(int control, bool enabled)
{
    if (CExpButton* button = Button(control)) {
        button->setEnabled(enabled);
        if (!enabled)
            SetHot(nullptr);
    }
}

void FrmFlowChartBody::SetHot(CExpButton* hotButton)
{
    // A disabled button is never hot: the window under the cursor is then the panel.
    if (hotButton && !hotButton->isEnabled())
        hotButton = nullptr;
    // Passing null clears the mark everywhere. Buttons whose state does not change are skipped,
    // which spares them a repaint.
    for (CExpButton* button : buttons_) {
        const bool hot = button == hotButton;
        if (hot == button->hot)
            continue;
        button->hot = hot;
        if (hot)
            button->setCursor(Qt::PointingHandCursor);
        else
            button->unsetCursor();
        button->update();
    }
}

// Leave clears the mark only if the button it comes from is still the hot one, so a late Leave
// cannot wipe the mark of the button entered since. Events are only observed: the base class's
// answer is returned, and the button still handles them.
bool FrmFlowChartBody::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<CExpButton*>(watched);
    if (button && std::find(buttons_.begin(), buttons_.end(), button) != buttons_.end()) {
        if (event->type() == QEvent::Enter)
            SetHot(button);
        else if (event->type() == QEvent::Leave && button->hot)
            SetHot(nullptr);
    }
    return QWidget::eventFilter(watched, event);
}

// The constructor's own setFont can raise FontChange while buttons_ still holds nulls. The
// constructor fills the array from front to back, so a non-null last element means that all the
// buttons, and the group made before them, exist.
void FrmFlowChartBody::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Nothing is laid out before the buttons exist.
    if (event->type() == QEvent::FontChange && buttons_.back())
        LayOut();
}
