#include "common/forms/DocumentHost.h"

#include "common/FormModule.h"
#include "common/forms/MinimisedBars.h"
#include "common/forms/RoomLayout.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QInputMethod>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSizePolicy>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// How far past a control that takes the caret the view scrolls, so that a
// box reached by the keys or given the caret back shows with a little room.
constexpr int FocusMargin = 10;

// Where the control's caret is, in its own coordinates and inside it; null for
// a control without one. A text box tells where the caret moved before it has
// scrolled its text after it, so past its edge at first; a grid tells its
// current cell in its viewport's coordinates.
QRect CaretOf(const QWidget& control)
{
    QRect caret = control.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (caret == control.QWidget::inputMethodQuery(Qt::ImCursorRectangle).toRect())
        return {};
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&control))
        caret.translate(view->viewport()->mapTo(&control, QPoint(0, 0)));
    const QRect inside = control.rect();
    caret.setSize(caret.size().boundedTo(inside.size()));
    caret.moveLeft(std::clamp(caret.left(), 0, inside.width() - caret.width()));
    caret.moveTop(std::clamp(caret.top(), 0, inside.height() - caret.height()));
    return caret;
}

// The part of a direction that the view brings in: the control with room
// around it, or without, where the view has room for it, and its caret otherwise.
std::pair<int, int> Wanted(int start, int length, int caretStart, int caretLength, int room)
{
    if (length + 2 * FocusMargin <= room)
        return {start - FocusMargin, length + 2 * FocusMargin};
    if (length <= room)
        return {start, length};
    if (caretLength + 2 * FocusMargin <= room)
        return {caretStart - FocusMargin, caretLength + 2 * FocusMargin};
    return {caretStart, caretLength};
}

// Moves the bar the least that brings [start, start + length) inside the shown part.
void ScrollToShow(QScrollBar& bar, int shownStart, int shownLength, std::pair<int, int> wanted)
{
    const auto [start, length] = wanted;
    if (start < shownStart)
        bar.setValue(bar.value() - (shownStart - start));
    else if (start + length > shownStart + shownLength)
        bar.setValue(bar.value() + std::min(start + length - shownStart - shownLength, start - shownStart));
}

// The least size a layout gives the form, as the frame's layout and the
// scroll area reckon it: its minimum hint unless its policy cannot shrink, an
// explicit minimum in place of either, never past its maximum.
QSize LeastSize(const QWidget& form)
{
    const QSizePolicy policy = form.sizePolicy();
    const QSize hint = form.sizeHint();
    const QSize least = form.minimumSizeHint();
    auto along = [](QSizePolicy::Policy direction, int hinted, int leastHinted) {
        if (direction == QSizePolicy::Ignored)
            return 0;
        return (direction & QSizePolicy::ShrinkFlag) ? leastHinted : std::max(hinted, leastHinted);
    };
    QSize size(along(policy.horizontalPolicy(), hint.width(), least.width()),
               along(policy.verticalPolicy(), hint.height(), least.height()));
    size = size.boundedTo(form.maximumSize());
    if (form.minimumWidth() > 0)
        size.setWidth(form.minimumWidth());
    if (form.minimumHeight() > 0)
        size.setHeight(form.minimumHeight());
    return size.expandedTo(QSize(0, 0));
}

// A control that the keys can go to as it stands: shown and on.
bool TakesKeys(const QWidget& control)
{
    return control.focusPolicy() != Qt::NoFocus && control.isEnabled() && control.isVisible();
}

// The states in which Qt lays the frame itself, and lays it back when it leaves them.
constexpr Qt::WindowStates LaidByQt = Qt::WindowMinimized | Qt::WindowMaximized;

// The form's first control in its tab order that the keys can go to, as Tab
// would reach it. The frame's own choice is the first in the order even where
// that one is off (the step back at a gauge's only survey), and it then
// leaves the keys where they were.
QWidget* FirstControl(QWidget& form)
{
    for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain())
        if (form.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && TakesKeys(*w))
            return w;
    return nullptr;
}

// The least frame the room may cut a window to: its title bar whole, wide
// enough for the start of its caption beside its buttons.
QSize LeastCut(const QMdiSubWindow& frame)
{
    const QMargins margins = frame.contentsMargins();
    return {margins.left() + margins.right() + 5 * margins.top(), margins.top() + margins.bottom()};
}

// The rows of the title bar that show its caption.
int CaptionRows(const QMdiSubWindow& frame)
{
    const int line = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).height();
    return std::min(line, frame.contentsMargins().top());
}

// The areas being laid now: moving their windows lays nothing again.
std::vector<const QMdiArea*>& AreasBeingLaid()
{
    static std::vector<const QMdiArea*> areas;
    return areas;
}

} // namespace

DocumentHost::DocumentHost(QWidget& form) : form_(&form)
{
    setObjectName(QStringLiteral("DocumentHost"));
    setFrameShape(QFrame::NoFrame);
    // The form's controls take the keys; the host is no stop of its own.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    // The form paints as it did straight on its frame.
    const bool filled = form.autoFillBackground();
    setWidget(&form);
    form.setAutoFillBackground(filled);
    setWindowTitle(form.windowTitle());
    setWindowIcon(form.windowIcon());
    setWindowModified(form.isWindowModified());
    form.installEventFilter(this);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget* old, QWidget* now) { FollowFocus(old, now); });
}

DocumentHost::~DocumentHost()
{
    // The form and its controls are destroyed after this host's own part: the
    // focus leaving them then must not reach it.
    disconnect(focusWatch_);
    disconnect(stateWatch_);
    disconnect(caretWatch_);
    DropPress();
    DropMoved();
    if (form_)
        form_->removeEventFilter(this);
    if (room_)
        room_->removeEventFilter(this);
}

QMdiSubWindow* DocumentHost::AddTo(QMdiArea& area, QWidget& form)
{
    return area.addSubWindow(new DocumentHost(form));
}

QMdiSubWindow* DocumentHost::FrameOf(const QWidget& form)
{
    QWidget* parent = form.parentWidget();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parent))
        return frame;
    auto* host = parent ? qobject_cast<DocumentHost*>(parent->parentWidget()) : nullptr;
    if (!host || host->Form() != &form)
        return nullptr;
    return qobject_cast<QMdiSubWindow*>(host->parentWidget());
}

QWidget* DocumentHost::FormOf(const QMdiSubWindow* frame)
{
    if (!frame)
        return nullptr;
    if (auto* host = qobject_cast<DocumentHost*>(frame->widget()))
        return host->Form();
    return frame->widget();
}

QWidget& DocumentHost::WindowOf(QWidget& form)
{
    if (QMdiSubWindow* frame = FrameOf(form))
        return *frame;
    return form;
}

void DocumentHost::BringToFront(QWidget& form, const std::function<void(QWidget& window)>& restore)
{
    QWidget& window = WindowOf(form);
    QMdiSubWindow* frame = FrameOf(form);
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    if (!area) {
        if (restore)
            restore(window);
        form.raise();
        form.activateWindow();
        return;
    }
    // The area maximises a window it activates after a maximised one, also as
    // a minimised window's form shows again. The maximised window goes back to
    // its own size first, as the area does when it passes maximising on, so
    // that the window brought back keeps the state it is given, and the main
    // window's title and menu bar name no window behind it.
    for (QMdiSubWindow* other : area->subWindowList())
        if (other != frame && other->isMaximized())
            other->showNormal();
    if (restore)
        restore(window);
    frame->raise();
    area->setActiveSubWindow(frame);
    // Already the active one, the window takes the keys all the same: the
    // user asked for it from elsewhere (the site tree).
    if (auto* host = qobject_cast<DocumentHost*>(frame->widget()))
        host->TakeKeys();
}

void DocumentHost::Arrange(QMdiSubWindow& frame, const QRect& at)
{
    frame.setGeometry(at);
    if (auto* host = qobject_cast<DocumentHost*>(frame.widget())) {
        host->ownFrame_ = frame.geometry();
        host->LayAt(frame.geometry());
    }
}

QRect DocumentHost::OwnFrame(const QMdiSubWindow& frame)
{
    const auto* host = qobject_cast<const DocumentHost*>(frame.widget());
    return host && host->ownFrame_.isValid() ? host->ownFrame_ : frame.geometry();
}

void DocumentHost::LayArea(QMdiArea& area)
{
    std::vector<const QMdiArea*>& laying = AreasBeingLaid();
    if (std::find(laying.begin(), laying.end(), &area) != laying.end())
        return;
    std::vector<QMdiSubWindow*> frames;
    std::vector<RoomLayout::Window> windows;
    int titleBar = 0;
    for (QMdiSubWindow* frame : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!frame->isVisible() || frame->isMinimized() || frame->isMaximized())
            continue;
        // One that Qt lays back from minimised or maximised is laid once it has.
        auto* host = qobject_cast<DocumentHost*>(frame->widget());
        if (host && (host->restoring_ || (host->frameState_ & LaidByQt)))
            continue;
        if (host && !host->ownFrame_.isValid())
            host->ownFrame_ = frame->geometry();
        frames.push_back(frame);
        windows.push_back({OwnFrame(*frame), LeastCut(*frame), CaptionRows(*frame)});
        titleBar = std::max(titleBar, frame->contentsMargins().top());
    }
    // The bars are lined up with the room they leave: the area lines them
    // up in its own time, later still while a window is maximised.
    const QRect room = MinimisedBars::LineUp(area, titleBar);
    if (frames.empty() || room.isEmpty())
        return;
    const std::vector<QRect> laid = RoomLayout::Lay(windows, room);
    laying.push_back(&area);
    for (size_t i = 0; i < frames.size(); ++i)
        if (auto* host = qobject_cast<DocumentHost*>(frames[i]->widget()))
            host->LayAt(laid[i]);
        else if (frames[i]->geometry() != laid[i])
            frames[i]->setGeometry(laid[i]);
    std::erase(laying, &area);
}

void DocumentHost::ShowControl(QWidget& control)
{
    for (QWidget* w = control.parentWidget(); w; w = w->parentWidget())
        if (auto* host = qobject_cast<DocumentHost*>(w)) {
            host->Show(control, true);
            return;
        }
}

QSize DocumentHost::sizeHint() const
{
    if (!form_)
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return form_->sizeHint() + QSize(frame, frame);
}

QSize DocumentHost::minimumSizeHint() const
{
    // Maximised, the window follows the area however small the main window is
    // made, and scrolls the form.
    if (!form_ || (frame_ && frame_->isMaximized()))
        return QScrollArea::minimumSizeHint();
    QSize least = Needs();
    // Laid smaller still (a tile, a cut that makes room for other windows),
    // it asks for no more than it shows, so that a drag by its title bar
    // keeps that size.
    if (laid_.isValid())
        least = least.boundedTo((laid_ - Borders()).expandedTo(QSize(0, 0)));
    return least;
}

QSize DocumentHost::NeededFrame(const QMdiSubWindow& frame)
{
    const auto* host = qobject_cast<const DocumentHost*>(frame.widget());
    if (!host || !host->form_ || frame.isMaximized())
        return frame.minimumSizeHint();
    return (host->Needs() + host->Borders()).expandedTo(frame.minimumSizeHint());
}

QSize DocumentHost::Needs() const
{
    const int frame = 2 * frameWidth();
    const QSize least = LeastSize(*form_) + QSize(frame, frame);
    // In an area smaller than the form the frame asks for no more than its
    // room, so that brought back from its bar or from maximised it comes back
    // cut as it opened, not at the form's size past the area's edge.
    auto* subWindow = qobject_cast<QMdiSubWindow*>(frame_.data());
    QMdiArea* area = subWindow ? subWindow->mdiArea() : nullptr;
    if (!area)
        return least;
    const QSize room =
        MinimisedBars::RoomAbove(*area, subWindow->contentsMargins().top()).size() - Borders();
    return least.boundedTo(room.expandedTo(QSize(0, 0)));
}

QSize DocumentHost::Borders() const
{
    const auto* subWindow = qobject_cast<const QMdiSubWindow*>(frame_.data());
    if (!subWindow)
        return {};
    const QMargins margins = subWindow->contentsMargins();
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

bool DocumentHost::event(QEvent* event)
{
    // The form's layout changed what it needs: the frame reckons its limits again.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    // The frame tells the host each state it takes; the form hears it as the
    // frame's own widget did, so that a form asked whether it is minimised or
    // maximised answers for its window, and shown normal it restores it.
    if (event->type() == QEvent::WindowStateChange && form_ && form_->parentWidget() == viewport() &&
        form_->windowState() != windowState())
        form_->overrideWindowState(windowState());
    if (event->type() == QEvent::ParentChange) {
        if (frame_)
            frame_->removeEventFilter(this);
        disconnect(stateWatch_);
        auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        frame_ = frame;
        ownFrame_ = QRect();
        seen_ = QRect();
        frameState_ = frame ? frame->windowState() : Qt::WindowStates();
        if (frame) {
            frame->installEventFilter(this);
            stateWatch_ = connect(frame, &QMdiSubWindow::windowStateChanged, this, &DocumentHost::FollowState);
        }
        WatchRoom();
    }
    return QScrollArea::event(event);
}

bool DocumentHost::eventFilter(QObject* watched, QEvent* event)
{
    // The area resized: the windows' room changed with it.
    if (watched == room_ && event->type() == QEvent::Resize)
        LayRoom();
    if (watched == frame_) {
        switch (event->type()) {
        case QEvent::WindowStateChange: {
            // The least size differs between a maximised frame and a normal one.
            updateGeometry();
            // Shown normal again, Qt lays the frame where it was, grown to the
            // form's least size, and then tells the new state (FollowState):
            // that frame is none of the window's own.
            const auto* change = static_cast<QWindowStateChangeEvent*>(event);
            if (change->isOverride())
                break;
            frameState_ = frame_->windowState();
            if ((change->oldState() & LaidByQt) && !(frameState_ & LaidByQt))
                restoring_ = true;
            break;
        }
        case QEvent::Move:
        case QEvent::Resize:
            if (!laying_ && !restoring_ && !(frameState_ & LaidByQt) && !(frame_->windowState() & LaidByQt))
                TakeOwn();
            seen_ = frame_->geometry();
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
        case QEvent::FocusOut:
            // A drag by the user ended: the window lies at what it made its
            // own, the others around it. A move or size by the keys from the
            // window's own menu holds the mouse until it ends, with Return,
            // Escape or a click, as the keys go back to the form (FocusOut).
            if (QWidget::mouseGrabber() != frame_ && std::exchange(handled_, false))
                LayRoom();
            break;
        case QEvent::Show:
            // The frame shows again, opened or restored from its bar or from
            // maximised, or shows as a bar: the windows' room changed.
            if (!event->spontaneous())
                LayRoom();
            break;
        case QEvent::HideToParent:
            // Closed or hidden, as a window or as a bar.
            LayRoom();
            break;
        case QEvent::ParentChange:
            WatchRoom();
            break;
        default:
            break;
        }
    }
    if (watched == pressed_ && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::FocusOut)) {
        QWidget& control = *pressed_;
        DropPress();
        if (event->type() == QEvent::MouseButtonRelease)
            Show(control, true);
    }
    // Typed into or clicked, the control the keys were moved to is the user's.
    if (watched == moved_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod ||
                              event->type() == QEvent::MouseButtonPress)) {
        lastFocus_ = moved_;
        DropMoved();
    }
    if (watched != form_ || !form_)
        return QScrollArea::eventFilter(watched, event);
    QWidget& form = *form_;
    switch (event->type()) {
    case QEvent::WindowTitleChange:
        setWindowTitle(form.windowTitle());
        break;
    case QEvent::WindowIconChange:
        setWindowIcon(form.windowIcon());
        break;
    case QEvent::ModifiedChange:
        setWindowModified(form.isWindowModified());
        break;
    case QEvent::WindowStateChange:
        // A form that shows itself normal or maximised asks its frame.
        if (!static_cast<QWindowStateChangeEvent*>(event)->isOverride())
            setWindowState(form.windowState());
        break;
    case QEvent::ShowToParent:
        if (QMdiSubWindow* frame = FrameOf(form); frame && frame->isHidden())
            frame->show();
        break;
    case QEvent::Show:
        // Qt shows every form again as the main window is restored: no window
        // asked for the keys then, and they stay where they were.
        if (event->spontaneous())
            break;
        if (QMdiSubWindow* frame = FrameOf(form); frame && frame->isVisible())
            if (QMdiArea* area = frame->mdiArea()) {
                area->setActiveSubWindow(frame);
                TakeKeys();
            }
        break;
    case QEvent::LayoutRequest:
        updateGeometry();
        break;
    case QEvent::ParentChange:
        // The form went elsewhere (a sheet window outlives its frame).
        if (form.parentWidget() != viewport())
            LetGo();
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void DocumentHost::closeEvent(QCloseEvent* event)
{
    // A close of the frame is the form's to refuse, as it was with the form as
    // the frame's own widget.
    if (form_ && form_->parentWidget() == viewport())
        event->setAccepted(form_->close());
    else
        event->accept();
}

void DocumentHost::LayRoom() const
{
    auto* frame = qobject_cast<QMdiSubWindow*>(frame_.data());
    if (QMdiArea* area = frame ? frame->mdiArea() : nullptr)
        LayArea(*area);
}

void DocumentHost::LayAt(const QRect& at)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(frame_.data());
    if (!frame)
        return;
    if (at.size() != laid_) {
        laid_ = at.size();
        updateGeometry();
    }
    if (at != frame->geometry()) {
        const QScopedValueRollback laying(laying_, true);
        frame->setGeometry(at);
    }
}

void DocumentHost::FollowState(Qt::WindowStates old, Qt::WindowStates now)
{
    // Shown normal again, once Qt has laid it back. A window made active on
    // the way (one brought back while another was the active one) tells that
    // first, before Qt has laid it.
    if ((old & LaidByQt) && !(now & LaidByQt) && std::exchange(restoring_, false))
        LayRoom();
    // Minimised, its bar lines up below the other windows, which keep clear
    // of it; brought back or maximised, its bar goes and they take back what
    // they gave up for it.
    else if ((old ^ now) & Qt::WindowMinimized)
        LayRoom();
}

void DocumentHost::WatchRoom()
{
    QWidget* room = frame_ ? frame_->parentWidget() : nullptr;
    if (room == room_)
        return;
    if (room_)
        room_->removeEventFilter(this);
    room_ = room;
    if (room)
        room->installEventFilter(this);
}

void DocumentHost::TakeOwn()
{
    const QRect at = frame_->geometry();
    if (!ownFrame_.isValid() || !seen_.isValid()) {
        ownFrame_ = at;
        return;
    }
    handled_ = true;
    ownFrame_ = RoomLayout::OwnAfterUsersChange(ownFrame_, seen_, at);
}

void DocumentHost::TakeKeys()
{
    QWidget* focus = QApplication::focusWidget();
    if (!form_ || !frame_ || frame_->isMinimized() || !form_->isVisible() || (focus && form_->isAncestorOf(focus)))
        return;
    // A control off or hidden now is passed over: to the one the keys were
    // moved on to from it, or else to the first.
    auto usable = [this](const QPointer<QWidget>& control) {
        return control && form_->isAncestorOf(control) && TakesKeys(*control);
    };
    QWidget* control = usable(lastFocus_) ? lastFocus_.data() : usable(moved_) ? moved_.data() : FirstControl(*form_);
    // Coming back, the control is as the user left it: its text not selected.
    if (control)
        FormModule::GiveKeysBack(*control);
}

void DocumentHost::FollowFocus(QWidget* old, QWidget* now)
{
    const bool inside = now && form_ && form_->isAncestorOf(now);
    // The keys the user left in a control are its to have back: a move that
    // the window system makes as the form or the control goes out of sight
    // or is turned off (the window minimised, a control hidden by a refresh)
    // is none of the user's until the user types there or clicks it.
    const bool shown = form_ && form_->isVisible() && !(frame_ && frame_->isMinimized());
    const bool pushed = old && form_ && form_->isAncestorOf(old) && !TakesKeys(*old);
    if (inside && shown && !pushed) {
        lastFocus_ = now;
        DropMoved();
    } else if (inside && shown && now != moved_) {
        DropMoved();
        moved_ = now;
        now->installEventFilter(this);
    }
    // The caret is followed while it is in the form: every box moving its
    // caret anywhere tells the same signal.
    if (inside && !caretWatch_)
        caretWatch_ = connect(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged, this,
                              &DocumentHost::FollowCaret);
    else if (!inside && caretWatch_)
        disconnect(caretWatch_);
    DropPress();
    if (!inside)
        return;
    // A press on a scroll bar gives the focus to the nearest widget above it
    // that takes clicks, the frame, which gives it back: the control would be
    // left and entered again, its edit ended or its text selected. Through
    // the control as the bars' proxy, the press finds the focus in place.
    horizontalScrollBar()->setFocusProxy(now);
    verticalScrollBar()->setFocusProxy(now);
    // A press gives the caret before it reaches the control: the text moved
    // under the pressed button would be selected as the mouse moves on.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        pressed_ = now;
        now->installEventFilter(this);
        return;
    }
    Show(*now, true);
}

void DocumentHost::FollowCaret()
{
    // A press that gave the caret and was released elsewhere (on the frame's
    // title bar, which hands the caret back) holds the view no more.
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        DropPress();
    if (QWidget* focus = QApplication::focusWidget(); focus && !pressed_)
        Show(*focus, false);
}

void DocumentHost::Show(const QWidget& control, bool whole)
{
    if (!form_ || !form_->isAncestorOf(&control))
        return;
    QScrollBar& across = *horizontalScrollBar();
    QScrollBar& down = *verticalScrollBar();
    if (!across.isVisible() && !down.isVisible())
        return;
    const QRect box(control.mapTo(form_, QPoint(0, 0)), control.size());
    const QRect caret = CaretOf(control);
    const QRect at = caret.isNull() ? box : caret.translated(box.topLeft());
    const QRect part = whole ? box : at;
    const QRect shown(-form_->pos(), viewport()->size());
    ScrollToShow(across, shown.left(), shown.width(),
                 Wanted(part.left(), part.width(), at.left(), at.width(), shown.width()));
    ScrollToShow(down, shown.top(), shown.height(),
                 Wanted(part.top(), part.height(), at.top(), at.height(), shown.height()));
}

void DocumentHost::LetGo()
{
    // Neither this host's watch nor the scroll area's own may size the form
    // that lives on elsewhere.
    if (form_)
        form_->removeEventFilter(this);
    DropPress();
    DropMoved();
    disconnect(caretWatch_);
    horizontalScrollBar()->setFocusProxy(nullptr);
    verticalScrollBar()->setFocusProxy(nullptr);
    setWidgetResizable(false);
    form_ = nullptr;
}

void DocumentHost::DropPress()
{
    Unwatch(std::exchange(pressed_, nullptr));
}

void DocumentHost::DropMoved()
{
    Unwatch(std::exchange(moved_, nullptr));
}

void DocumentHost::Unwatch(QWidget* control)
{
    if (control && control != pressed_ && control != moved_)
        control->removeEventFilter(this);
}
