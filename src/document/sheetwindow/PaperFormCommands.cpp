/*
 * Builds the sheet window's toolbar and turns toolbar clicks, keys and mouse events into calls on
 * events_. One table of buttons drives the toolbar, and its row numbers serve as the button
 * indexes throughout. The current mode is held in commandId_, with -1 for idle, and clicked_ holds
 * the points placed so far, the last of which follows the mouse. Add modes start in
 * ToolbarClicked, gather points in PicturePress and PictureMove, and end in ResetCommand. Mouse
 * positions arrive as picture millimetres, while clicked_ holds paper millimetres.
 */
#include "document/sheetwindow/PaperForm.h"

#include "common/NotYetAvailable.h"
#include "common/ProgramSettings.h"
#include "common/ViewSettings.h"
#include "document/CDrawInfo.h"
#include "document/IPaperViewEvents.h"
#include "document/SheetViewEvents.h"
#include "document/geometry/CHandle.h"
#include "document/geometry/IControlPoint.h"
#include "document/sheetwindow/PaperFormHooks.h"
#include "document/sheetwindow/detail/PaperPicture.h"
#include "document/sheetwindow/detail/PointInfoTip.h"
#include "document/sheetwindow/detail/SheetToolbarPictures.h"
#include "platform/MessageBoxes.h"
#include "platform/PainterSurface.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>

#include <cmath>

namespace {

// A Check button stays pressed while its add mode runs, a Button acts once, and a Placeholder is
// an empty gap of fixed width.
enum class ButtonStyle { Button, Separator, Placeholder, Check };

struct ToolButton {
    const char* key;
    ButtonStyle style;
    const char16_t* tooltip;
    const char16_t* caption;
    int16_t command; // the add mode of a check button, else -1
};

// The row order is the order on the toolbar, and actions_ holds one action for each row at the
// same index, separators and gap included. The key also selects the picture and becomes the
// action's object name. Commands of Check rows must differ from each other, because StartCommand
// takes the first match.
constexpr ToolButton Buttons[] = {
    {"GR_PROPERTY", ButtonStyle::Button, u"グラフを設定します(Ctrl+R)。", u"設定", -1},
    {"", ButtonStyle::Separator, u"", u"", -1},
    {"GR_ZOOMIN", ButtonStyle::Button, u"表示を拡大します。", u"拡大", -1},
    {"GR_ZOOMOUT", ButtonStyle::Button, u"表示を縮小します。", u"縮小", -1},
    {"GR_ZOOMZEN", ButtonStyle::Button, u"グラフ全体を表示します(Ctrl+A)。", u"全体", -1},
    {"", ButtonStyle::Separator, u"", u"", -1},
    {"GR_VIEWUPDATE", ButtonStyle::Button, u"最新の情報に更新します(F5)。", u"更新", -1},
    {"", ButtonStyle::Placeholder, u"", u"", -1},
    {"GR_TEXT", ButtonStyle::Check, u"グラフ内に文字列を追加します。", u"追加", 10},
    {"GR_TEXT3", ButtonStyle::Check, u"現場記事から文字列を追加します。", u"記事", 12},
    {"GR_SETTEXT", ButtonStyle::Button, u"グラフ内の文字列一覧を表示します。", u"一覧", -1},
    {"", ButtonStyle::Separator, u"", u"", -1},
    {"GR_QUOTE", ButtonStyle::Check, u"グラフ内に引出線を追加します。", u"引出", 15},
    {"GR_SETQUOTE", ButtonStyle::Button, u"グラフ内の引出線一覧を表示します。", u"一覧", -1},
    {"", ButtonStyle::Separator, u"", u"", -1},
    {"GR_DIMENSIONH", ButtonStyle::Check, u"グラフ内に水平寸法線を追加します。", u"水平", 21},
    {"GR_DIMENSIONV", ButtonStyle::Check, u"グラフ内に垂直寸法線を追加します。", u"垂直", 22},
    {"GR_DIMENSION", ButtonStyle::Check, u"グラフ内に平行寸法線を追加します。", u"寸法", 20},
    {"GR_SETDIMENSION", ButtonStyle::Button, u"グラフ内寸法線一覧を開きます。", u"一覧", -1},
    {"", ButtonStyle::Separator, u"", u"", -1},
    {"GR_BAR", ButtonStyle::Check, u"グラフ内にバーを追加します。", u"バー", 24},
    {"GR_SETBAR", ButtonStyle::Button, u"グラフ内バー一覧を開きます。", u"一覧", -1},
    {"", ButtonStyle::Separator, u"", u"", -1},
    {"GR_COPY", ButtonStyle::Button, u"グラフをクリップボードへコピーします。", u"コピー", -1},
    {"GR_DXFSAVE", ButtonStyle::Button, u"グラフをCADフォーマットで保存します。", u"CAD", -1},
    {"GR_PRINT", ButtonStyle::Button, u"グラフを印刷します(Ctrl+P)。", u"印刷", -1},
};

QString Text(const char16_t* text)
{
    return QString::fromUtf16(text);
}

bool Is(const ToolButton& button, const char* key)
{
    // The keys are plain character pointers, so == would compare addresses instead of text.
    return qstrcmp(button.key, key) == 0;
}

// Whether what the button starts is part of the program: its dialog or the
// CAD file dialog. The other buttons always are.
bool IsAvailable(const ToolButton& button)
{
    using Dialog = CDrawInfo::SheetDialog;
    if (Is(button, "GR_PROPERTY"))
        return CDrawInfo::HasDialog(Dialog::Property);
    if (Is(button, "GR_SETTEXT"))
        return CDrawInfo::HasDialog(Dialog::TextList);
    if (Is(button, "GR_SETQUOTE"))
        return CDrawInfo::HasDialog(Dialog::QuoteList);
    if (Is(button, "GR_SETDIMENSION"))
        return CDrawInfo::HasDialog(Dialog::DimensionList);
    if (Is(button, "GR_SETBAR"))
        return CDrawInfo::HasDialog(Dialog::BarList);
    // There is no sheet dialog to ask about here; the button depends on AskCadFileName being set.
    if (Is(button, "GR_DXFSAVE"))
        return bool(CDrawInfo::AskCadFileName);
    return true;
}

// In squared picture millimetres: a new point stays put until the pointer is about 1.22 mm from
// the last press. An offset of (1, 0.5) gives 1.25 and is ignored, (1, 1) gives 2 and counts.
constexpr double MoveAwaySquared = 1.5;
// In picture millimetres, for each axis; smaller differences count as no movement.
constexpr double MoveTolerance = 0.00001;
constexpr double Pi = 3.14159265358979;

} // namespace

// Creates one action for each row of Buttons and connects the clickable ones to ToolbarClicked
// with their row number.
void PaperForm::BuildToolbar()
{
    Toolbar1 = new QToolBar;
    Toolbar1->setIconSize(QSize(20, 20));
    Toolbar1->setMovable(false);
    for (size_t i = 0; i < std::size(Buttons); ++i) {
        const ToolButton& button = Buttons[i];
        QAction* action = nullptr;
        if (button.style == ButtonStyle::Separator) {
            action = Toolbar1->addSeparator();
        } else if (button.style == ButtonStyle::Placeholder) {
            auto* gap = new QWidget;
            gap->setFixedWidth(8);
            action = Toolbar1->addWidget(gap);
        } else {
            action = Toolbar1->addAction(SheetToolbarPictures::Picture(QString::fromLatin1(button.key)), QString());
            action->setObjectName(QString::fromLatin1(button.key));
            action->setToolTip(Text(button.tooltip));
            action->setCheckable(button.style == ButtonStyle::Check);
            // The index is captured by value, as the loop variable is gone by the time of a click.
            // triggered answers the user's click but not setChecked, so code that presses a button
            // itself has to call ToolbarClicked.
            connect(action, &QAction::triggered, this, [this, i] { ToolbarClicked(int(i)); });
        }
        // Separators and the gap are stored too; leaving them out would shift the later indexes
        // against Buttons.
        actions_.push_back(action);
    }
    // The box stands beside the toolbar rather than on it, so that it never
    // goes into the overflow menu of a narrow window (PaperForm::BuildWindow).
    chkDspTitle = new QCheckBox(QStringLiteral("大きいアイコン"));
    chkDspTitle->setFocusPolicy(Qt::NoFocus);
    connect(chkDspTitle, &QCheckBox::toggled, this, [this](bool ticked) {
        SetCaptions(ticked);
        // Windows loaded later take it, and the program's end writes it to the view settings.
        ViewSettings.IconCheck = ticked ? 1 : 0;
    });
}

QAction* PaperForm::ToolbarAction(const QString& key) const
{
    for (size_t i = 0; i < std::size(Buttons); ++i) {
        // Separators and the gap have an empty key, so an empty search key must be turned away or
        // it would find the first separator.
        if (QLatin1String(Buttons[i].key) == key && !key.isEmpty())
            return actions_[i];
    }
    return nullptr;
}

void PaperForm::UpdateCommandStates()
{
    for (size_t i = 0; i < std::size(Buttons); ++i) {
        // Rows without a key are separators or the gap and have nothing to enable.
        if (*Buttons[i].key != '\0')
            actions_[i]->setEnabled(IsAvailable(Buttons[i]));
    }
}

// Sets or clears the text of the buttons and switches the toolbar between icons with text below
// and icons alone. It can run before the window has a layout, hence the null check at the end.
void PaperForm::SetCaptions(bool shown)
{
    for (size_t i = 0; i < std::size(Buttons); ++i) {
        if (*Buttons[i].key != '\0')
            actions_[i]->setText(shown ? Text(Buttons[i].caption) : QString());
    }
    Toolbar1->setToolButtonStyle(shown ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    // The toolbar's height changed: the picture and the bars take their new places now.
    if (layout() != nullptr)
        layout()->activate();
}

// ---- Commands --------------------------------------------------------------

bool PaperForm::isAddingNewFigure() const
{
    // Lists the commands of the Check rows in Buttons. The passing states 11 (text being added)
    // and 19 (control point being moved) count as no. A new add mode needs an entry here as well
    // as its cases in PicturePress and FollowMouse.
    switch (commandId_) {
    case 10:
    case 12:
    case 15:
    case 20:
    case 21:
    case 22:
    case 24: return true;
    default: return false;
    }
}

// Starts a mode from code. For an add mode it presses the button and continues in ToolbarClicked
// as a click would; an id without a button, such as 19, is just stored.
void PaperForm::StartCommand(int16_t commandId)
{
    for (size_t i = 0; i < std::size(Buttons); ++i) {
        // An add mode whose annotation cannot be placed yet collects no clicks.
        if (Buttons[i].style == ButtonStyle::Check && Buttons[i].command == commandId && !IsAvailable(Buttons[i]))
            return;
    }
    commandId_ = commandId;
    for (size_t i = 0; i < std::size(Buttons); ++i) {
        if (Buttons[i].style == ButtonStyle::Check && Buttons[i].command == commandId) {
            {
                // Keeps listeners from seeing a toggle; the mode is started by the direct call
                // below.
                const QSignalBlocker block(actions_[i]);
                actions_[i]->setChecked(true);
            }
            ToolbarClicked(int(i));
            return;
        }
    }
}

// Returns to idle from any mode. It can be called when already idle, in which case GrCancelCommand
// is not raised. PicturePress also ends finished placements through here, so GrCancelCommand does
// not by itself mean that the user gave up.
void PaperForm::ResetCommand()
{
    Picture1->unsetCursor();
    // Same value as at construction: no press is remembered, so ClickPtX and ClickPtY give no
    // usable position after this.
    lastPress_ = QPointF(-32768.0, -32768.0);
    for (size_t i = 0; i < std::size(Buttons); ++i) {
        if (Buttons[i].style == ButtonStyle::Check) {
            const QSignalBlocker block(actions_[i]);
            actions_[i]->setChecked(false);
        }
    }
    Toolbar1->update();
    clicked_.clear();
    if (commandId_ != -1) {
        // Set to idle before the event is raised, so that a handler calling ResetCommand again
        // does not raise it a second time.
        commandId_ = -1;
        events_->GrCancelCommand();
    }
    rememberedButton_ = -1;
}

// Ends the running command but leaves the buttons, the pointer shape and the last press alone.
// ToolbarClicked needs this when changing modes, since ResetCommand would release the button just
// pressed.
void PaperForm::ClearCommand()
{
    if (commandId_ == -1)
        return;
    clicked_.clear();
    commandId_ = -1;
    events_->GrCancelCommand();
}

// Holds the screen fixed while the property dialog is open, whatever
// ProgramSettings.SheetScreenFixed says, unlike ShowDialogCommand. The graph name list is renewed
// only after a confirmed dialog, but the picture is redrawn in either case.
void PaperForm::ShowProperty()
{
    const QSize size = PaperSizeOnPixcel();
    ResetCommand();
    events_->GrFixedScreen(ViewInfo, size);
    bool confirmed = false;
    events_->GrShowProperty(confirmed);
    events_->GrReleaseFixedScreen();
    if (confirmed && PaperFormHooks::SetGraphNameList)
        PaperFormHooks::SetGraphNameList();
    // The settings may have changed everything drawn.
    MarkPictureStale();
}

// Shared course of the four list dialogs; the caller passes the event that opens its dialog. Any
// running command ends first, so no half-placed figure remains while the lists are edited.
void PaperForm::ShowDialogCommand(void (IPaperViewEvents::*raise)())
{
    const QSize size = PaperSizeOnPixcel();
    ResetCommand();
    if (ProgramSettings.SheetScreenFixed != 0)
        events_->GrFixedScreen(ViewInfo, size);
    (events_.get()->*raise)();
    // Raised even when the screen was not fixed above, so the receiver must accept a release
    // without a matching start.
    events_->GrReleaseFixedScreen();
    // The list dialogs edit the sheet's own lists.
    MarkPictureStale();
}

// Carries out the button at a row of Buttons, after a click or from StartCommand. The caller must
// have set the checked state already, as it decides whether an add mode starts or ends.
void PaperForm::ToolbarClicked(int buttonIndex)
{
    const ToolButton& button = Buttons[size_t(buttonIndex)];
    QAction* clicked = actions_[size_t(buttonIndex)];
    // Releases the add button pressed earlier, so that at most one appears pressed.
    if (rememberedButton_ >= 0 && rememberedButton_ != buttonIndex) {
        const QSignalBlocker block(actions_[size_t(rememberedButton_)]);
        actions_[size_t(rememberedButton_)]->setChecked(false);
    }
    if (clicked->isCheckable() && clicked->isChecked())
        rememberedButton_ = buttonIndex;

    if (Is(button, "GR_PROPERTY")) {
        ShowProperty();
    } else if (Is(button, "GR_ZOOMIN")) {
        // The zoom and update events draw the sheet themselves, so SheetDrewPicture follows
        // instead of MarkPictureStale.
        events_->GrZoomIn(ViewInfo);
        SheetDrewPicture();
    } else if (Is(button, "GR_ZOOMOUT")) {
        events_->GrZoomOut(ViewInfo);
        SheetDrewPicture();
    } else if (Is(button, "GR_ZOOMZEN")) {
        events_->GrZoomWhole(ViewInfo);
        SheetDrewPicture();
    } else if (Is(button, "GR_VIEWUPDATE")) {
        events_->GrViewUpdate(ViewInfo);
        SheetDrewPicture();
    } else if (Is(button, "GR_SETTEXT")) {
        ShowDialogCommand(&IPaperViewEvents::GrSetText);
    } else if (Is(button, "GR_SETQUOTE")) {
        ShowDialogCommand(&IPaperViewEvents::GrSetQuote);
    } else if (Is(button, "GR_SETDIMENSION")) {
        ShowDialogCommand(&IPaperViewEvents::GrSetDimension);
    } else if (Is(button, "GR_SETBAR")) {
        ShowDialogCommand(&IPaperViewEvents::GrSetBar);
    } else if (Is(button, "GR_COPY")) {
        ResetCommand();
        events_->GrCopyToClipboad();
    } else if (Is(button, "GR_DXFSAVE")) {
        ResetCommand();
        events_->GrSaveAsDXF();
    } else if (Is(button, "GR_PRINT")) {
        ResetCommand();
        events_->GrPrintOut(1.0);
    } else if (Is(button, "GR_TEXT3")
               && (!PaperFormHooks::SiteNoteCount || PaperFormHooks::SiteNoteCount() < 1)) {
        MessageBoxes::Show(this, QStringLiteral("現場記事が登録されていません。"), MessageBoxes::Icon::Warning);
        ResetCommand();
    } else if (button.style == ButtonStyle::Check) {
        if (clicked->isChecked()) {
            // Drops the points of the previous mode before the new id is set; otherwise the first
            // press of the new mode would count as a later one.
            ClearCommand();
            commandId_ = button.command;
            Picture1->setCursor(button.command == 10 || button.command == 12 ? Qt::IBeamCursor : Qt::CrossCursor);
        } else {
            ResetCommand();
        }
    }
}

// Tells whether a key is one that HandleKey acts on, without acting. The two must be kept in step.
// With Ctrl held, further modifiers are accepted, so Ctrl+Shift+P counts as Ctrl+P, whereas F5
// must come alone.
bool PaperForm::OwnsKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if (modifiers & Qt::ControlModifier)
        return key == Qt::Key_R || key == Qt::Key_A || key == Qt::Key_P;
    return (modifiers == Qt::NoModifier && key == Qt::Key_F5) || key == Qt::Key_Escape;
}

// Returns true when the key was used; keyPressEvent passes the others to QWidget.
bool PaperForm::HandleKey(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_R:
            if (CDrawInfo::HasDialog(CDrawInfo::SheetDialog::Property))
                ShowProperty();
            else
                NotYetAvailable::Tell(this);
            return true;
        case Qt::Key_A:
            events_->GrZoomWhole(ViewInfo);
            SheetDrewPicture();
            return true;
        case Qt::Key_P:
            ResetCommand();
            events_->GrPrintOut(1.0);
            return true;
        default: return false;
        }
    }
    if (modifiers == Qt::NoModifier && event->key() == Qt::Key_F5) {
        events_->GrViewUpdate(ViewInfo);
        SheetDrewPicture();
        return true;
    }
    // Escape is left unused during a pan, which ends with the release of the middle button.
    if (event->key() == Qt::Key_Escape && !panning_) {
        ResetCommand();
        return true;
    }
    return false;
}

void PaperForm::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(event))
        QWidget::keyPressEvent(event);
}

// ---- Mouse -----------------------------------------------------------------

void PaperForm::PicturePress(QMouseEvent* event)
{
    const QPointF at = ToPicture(event->position());
    events_->SetActivate();
    lastPress_ = at;
    if (event->button() == Qt::MiddleButton) {
        panning_ = true;
        // The first move is measured from here, so the sheet does not jump by the distance to an
        // older position.
        lastMove_ = at;
        events_->GrStartPanning(ViewInfo);
        return;
    }
    if (panning_)
        return;
    if (event->button() == Qt::RightButton) {
        // The right button opens the graph menu when idle and otherwise cancels the command.
        if (commandId_ == -1) {
            if (PaperFormHooks::PopupGraphMenu)
                PaperFormHooks::PopupGraphMenu(event->globalPosition().toPoint());
        } else {
            ResetCommand();
            Picture1->update();
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const int32_t points = ClickedPointsCount();
    // The moving point takes the press position even when no move reached it
    // first (the pointer was already there, or a tap on a touch screen).
    const bool placing = commandId_ == 15 || commandId_ == 24 || (commandId_ >= 20 && commandId_ <= 22);
    if (placing && points > 1)
        FollowMouse(NewPaperPoint(at.x(), at.y()), at.x(), at.y(), event->modifiers());
    // Must come after FollowMouse, which measures the distance from the previous press. Set
    // earlier, that distance would be zero and the moving point would not take the position of
    // this press.
    pressPoint_ = at;
    switch (commandId_) {
    case 10:
    case 12: {
        const bool article = commandId_ == 12;
        // Leaves the add mode while the text is being added: 11 matches no case here, so a further
        // press meanwhile does not add a second text. It still differs from -1, so ResetCommand
        // raises GrCancelCommand afterwards.
        commandId_ = 11;
        events_->GrAddText(ViewInfo, article);
        ResetCommand();
        break;
    }
    case 15:
    case 24:
        if (points == 0) {
            const QPointF p = NewPaperPoint(at.x(), at.y());
            // The first point is fixed and the second, equal at the start, follows the mouse until
            // the next press.
            clicked_ = {p, p};
            events_->GrStartAddingFigure(ViewInfo, PaperSizeOnPixcel());
        } else {
            // Adding may let further mouse events in; PictureMove ignores them until the points
            // are cleared.
            busy_ = true;
            if (commandId_ == 15)
                events_->GrAddQuote(ViewInfo);
            else
                events_->GrAddBar(ViewInfo);
            ResetCommand();
            busy_ = false;
        }
        break;
    case 20:
    case 21:
    case 22:
        // A dimension takes three presses: the first stores two points, the second fixes the
        // moving one and appends a third, and the last adds the dimension. The count therefore
        // goes 0, 2, 3.
        if (points == 0) {
            const QPointF p = NewPaperPoint(at.x(), at.y());
            clicked_ = {p, p};
            events_->GrStartAddingFigure(ViewInfo, PaperSizeOnPixcel());
        } else if (points == 2) {
            clicked_.push_back(NewPaperPoint(at.x(), at.y()));
        } else {
            busy_ = true;
            // Passes the kind as 0 for parallel (20), 1 for horizontal (21) and 2 for vertical
            // (22).
            events_->GrAddDimension(ViewInfo, commandId_ - 20);
            ResetCommand();
            busy_ = false;
        }
        break;
    case -1: PickControlPoint(at, event->modifiers()); break;
    case 19:
        events_->GrFixedControlPoint(ViewInfo, at.x(), at.y(), MoveType(event->modifiers()));
        ResetCommand();
        break;
    default: break;
    }
}

int32_t PaperForm::MoveType(Qt::KeyboardModifiers modifiers)
{
    // Shift alone constrains the move; Ctrl+Shift does not.
    const bool shiftAlone = (modifiers & ~Qt::KeypadModifier) == Qt::ShiftModifier;
    return int32_t(shiftAlone ? ControlPointMoveType::ShiftDrag : ControlPointMoveType::Drag);
}

// Asks the sheet for a control point at the press and, if there is one, enters command 19, in
// which PictureMove drags it and the next left press fixes it. Without a hit the window stays
// idle.
void PaperForm::PickControlPoint(const QPointF& at, Qt::KeyboardModifiers modifiers)
{
    std::shared_ptr<CHandle> handle;
    ColFigure* list = nullptr;
    int32_t figureIndex = -1;
    int32_t handleIndex = -1;
    events_->GrTestHitControlPoint(ViewInfo, at.x(), at.y(), handle, list, figureIndex, handleIndex);
    if (handle == nullptr)
        return;
    events_->GrStartMovingControlPoint(ViewInfo, PaperSizeOnPixcel(), handle, list, figureIndex, handleIndex);
    StartCommand(19);
    if (IControlPoint* element = handle->Figure()) {
        const Vector start = element->ControlPoint(handle->HandledPointIndex());
        // Both entries begin at the point's present position. PictureMove tests for command 19
        // before it looks at the count, so FollowMouse does not move them.
        clicked_ = {QPointF(start.X, start.Y), QPointF(start.X, start.Y)};
    }
    // The sheet draws on the surface held by ViewInfo, so it has to be set before the call; the
    // update then shows the result.
    ViewInfo.SetHdc(surface_.get());
    events_->GrMovingControlPoint(ViewInfo, at.x(), at.y(), MoveType(modifiers));
    Picture1->update();
}

void PaperForm::PictureRelease(QMouseEvent* event)
{
    // Meets the release of the press that picked the point up. The press that fixes it has already
    // reset the command, so its release passes by.
    if (event->button() == Qt::LeftButton && commandId_ == 19) {
        // The point stays picked up and follows the mouse until the next press.
        if (CDrawInfo::SetGenbaChanged)
            CDrawInfo::SetGenbaChanged();
        sheet_.IsChanged = true;
        return;
    }
    if (event->button() == Qt::MiddleButton && panning_) {
        panning_ = false;
        events_->GrEndPanning(ViewInfo);
        SyncScrollBars();
        Picture1->update();
    }
}

void PaperForm::PictureMove(QMouseEvent* event)
{
    if (busy_)
        return;
    const QPointF at = ToPicture(event->position());
    if (std::abs(at.x() - lastMove_.x()) < MoveTolerance && std::abs(at.y() - lastMove_.y()) < MoveTolerance)
        return;
    // The offset is the old position minus the new: a pointer going from 10 to 12 mm gives -2.
    if (panning_ && !IsViewGestureBlocked()) {
        PanByScreenOffset(lastMove_.x() - at.x(), lastMove_.y() - at.y());
        SyncScrollBars();
        MarkPictureScrolled();
        lastMove_ = at;
        return;
    }
    if (!panning_ && commandId_ == 19) {
        ViewInfo.SetHdc(surface_.get());
        events_->GrMovingControlPoint(ViewInfo, at.x(), at.y(), MoveType(event->modifiers()));
        Picture1->update();
    } else if (!panning_ && ClickedPointsCount() > 1) {
        FollowMouse(NewPaperPoint(at.x(), at.y()), at.x(), at.y(), event->modifiers());
    } else if (!panning_ && commandId_ == -1 && event->buttons() == Qt::NoButton) {
        // Only restarts the rest timer; the sheet is asked once the pointer stops.
        pointInfo_->PointerMoved(event->position().toPoint());
    }
    // Also reached when a pan is blocked, so the distance covered meanwhile is not made up in one
    // jump later.
    lastMove_ = at;
}

// Moves the last clicked point to the mouse, subject to the rules of the mode, and has the figure
// redrawn. m is the mouse in paper millimetres, x and y the same place in picture millimetres.
// clicked_ must hold at least two points, since the one before the last is the reference.
void PaperForm::FollowMouse(const QPointF& m, double x, double y, Qt::KeyboardModifiers modifiers)
{
    const size_t n = clicked_.size();
    const QPointF p = clicked_[n - 2];
    QPointF& last = clicked_[n - 1];
    const double dx = x - pressPoint_.x();
    const double dy = y - pressPoint_.y();
    const bool away = dx * dx + dy * dy > MoveAwaySquared;
    bool raise = false;
    switch (commandId_) {
    case 15:
        if (away) {
            if ((modifiers & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
                // Shift keeps the leader horizontal or vertical, whichever is nearer. From p (10,
                // 10) to m (14, 25) the angle is about 75 degrees, within 45 to 135, so the point
                // becomes (10, 25).
                double a = std::atan2(m.y() - p.y(), m.x() - p.x());
                if (a < 0)
                    a += 2.0 * Pi;
                const bool vertical = (a >= Pi / 4 && a < 3 * Pi / 4) || (a >= 5 * Pi / 4 && a < 7 * Pi / 4);
                last = vertical ? QPointF(p.x(), m.y()) : QPointF(m.x(), p.y());
            } else {
                last = m;
            }
        }
        raise = true;
        break;
    case 20:
    case 21:
    case 22:
        if (away) {
            // The third point and both ends of a parallel dimension move freely. The second point
            // of a horizontal one keeps the first point's y: from (10, 20) with the mouse at (35,
            // 23) it becomes (35, 20). A vertical one keeps x.
            if (n == 3 || commandId_ == 20)
                last = m;
            else if (commandId_ == 21)
                last = QPointF(m.x(), p.y());
            else
                last = QPointF(p.x(), m.y());
            raise = true;
        }
        break;
    case 24:
        if (away)
            last = m;
        raise = true;
        break;
    default: break;
    }
    if (raise) {
        events_->GrEdtingNewFigure(ViewInfo, x, y);
        Picture1->update();
    }
}

QPointF PaperForm::ClickedPoints(int32_t index) const
{
    // The index counts from 1; anything outside the stored points gives (0, 0).
    if (index < 1 || index > ClickedPointsCount())
        return QPointF();
    return clicked_[size_t(index) - 1];
}

// Paper x of the last press. With a rate() of 2 and a left edge of -100, a press 30 mm into the
// picture gives -40.
double PaperForm::ClickPtX() const
{
    return lastPress_.x() * ViewInfo.rate() + PosLeft();
}

double PaperForm::ClickPtY() const
{
    // Subtracted because picture y runs down and paper y up: with a rate() of 2 and a top of 70, a
    // press at 10 mm gives 50.
    return PosTop() - lastPress_.y() * ViewInfo.rate();
}
