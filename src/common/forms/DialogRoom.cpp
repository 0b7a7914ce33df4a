#include "common/forms/DialogRoom.h"

#include "common/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSizeGrip>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace {

const QString RoomAreaName = QStringLiteral("DialogRoomArea");

// The scroll area of a dialog too large for its room. It asks for what its
// content wants, scroll bars added where the room cuts it, and never more than
// the room: the dialog, sized by its layout, follows the content up to the room.
class RoomArea final : public QScrollArea {
public:
    explicit RoomArea(QWidget* parent) : QScrollArea(parent)
    {
        setObjectName(RoomAreaName);
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        // The controls take the caret, not the frame around them.
        setFocusPolicy(Qt::NoFocus);
    }

    void SetRoom(QSize room)
    {
        if (room == room_)
            return;
        room_ = room;
        updateGeometry();
    }

    QSize sizeHint() const override
    {
        const QWidget* content = widget();
        if (!content)
            return QScrollArea::sizeHint();
        const QSize wanted = content->sizeHint()
                                 .expandedTo(content->minimumSizeHint())
                                 .expandedTo(content->minimumSize())
                                 .boundedTo(content->maximumSize());
        const int frame = 2 * frameWidth();
        QSize hint = wanted + QSize(frame, frame);
        const int barWidth = verticalScrollBar()->sizeHint().width();
        const int barHeight = horizontalScrollBar()->sizeHint().height();
        bool across = hint.width() > room_.width();
        const bool down = hint.height() + (across ? barHeight : 0) > room_.height();
        across = across || hint.width() + (down ? barWidth : 0) > room_.width();
        if (down)
            hint.rwidth() += barWidth;
        if (across)
            hint.rheight() += barHeight;
        return hint.boundedTo(room_);
    }

    // The area never holds out for more than its content needs.
    QSize minimumSizeHint() const override { return QScrollArea::minimumSizeHint().boundedTo(sizeHint()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A content that grows or shrinks changes what the area asks for.
        if (watched == widget() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    QSize room_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

RoomArea* RoomAreaOf(const QDialog& dialog)
{
    return dynamic_cast<RoomArea*>(dialog.findChild<QScrollArea*>(RoomAreaName, Qt::FindDirectChildrenOnly));
}

// Moving a control to another parent takes the focus from it; the focus comes
// straight back, and nothing may take the passing loss for the user's leaving
// the control (a check on leaving, an edit finished).
class FocusHush final : public QObject {
public:
    FocusHush() : blocker_(qApp) { qApp->installEventFilter(this); }
    ~FocusHush() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut ||
               event->type() == QEvent::FocusAboutToChange;
    }

private:
    QSignalBlocker blocker_;
};

// The window frame of the dialog: known once its window has been mapped;
// before that, the window manager frames it as it framed the dialog's owner.
QMargins DialogFrameOf(const QDialog& dialog)
{
    const auto marginsOf = [](const QWidget& window) {
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    const QMargins own = marginsOf(dialog);
    if (!own.isNull() || !dialog.parentWidget())
        return own;
    return marginsOf(*dialog.parentWidget()->window());
}

// Moves the dialog's frame the least way into the room, its top-left corner
// first where the frame is larger.
void PlaceInRoom(QDialog& dialog, const QRect& room, const QMargins& frame)
{
    const QRect outer = dialog.geometry().marginsAdded(frame);
    const QPoint at = WindowPlacement::FitOnScreens(outer, {room}).topLeft();
    if (at != outer.topLeft())
        dialog.move(dialog.pos() + at - outer.topLeft());
}

// A style may space a window's layout otherwise than a control's: the layout
// keeps the margins and spacing it had on the dialog.
void KeepSpacing(QLayout& layout)
{
    layout.setContentsMargins(layout.contentsMargins());
    if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
        grid->setHorizontalSpacing(grid->horizontalSpacing());
        grid->setVerticalSpacing(grid->verticalSpacing());
    } else if (auto* form = qobject_cast<QFormLayout*>(&layout)) {
        form->setHorizontalSpacing(form->horizontalSpacing());
        form->setVerticalSpacing(form->verticalSpacing());
    } else {
        layout.setSpacing(layout.spacing());
    }
}

// Moves the dialog's content, its layout and every control in or outside it,
// into a scroll area that fills the dialog. The controls keep their places in
// the content, their stacking and what of them shows; the content keeps the
// size it had, or what its layout makes of it.
RoomArea& WrapInArea(QDialog& dialog)
{
    QLayout* layout = dialog.layout();
    const bool fixed = (layout && layout->sizeConstraint() == QLayout::SetFixedSize) ||
                       dialog.minimumSize() == dialog.maximumSize();
    const QSize size = dialog.size();
    QWidget* const focused = dialog.focusWidget();
    QList<std::pair<QWidget*, bool>> controls;
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !qobject_cast<QSizeGrip*>(child))
            controls.push_back({child, child->isHidden()});

    // Made inside the dialog, so that the controls never leave its window and
    // its tab order on the way.
    auto* content = new QWidget(&dialog);
    content->setObjectName(QStringLiteral("DialogRoomContent"));
    content->resize(size);
    const FocusHush hush;
    // The layout first: a control taken from the dialog alone leaves its layout.
    if (layout) {
        KeepSpacing(*layout);
        content->setLayout(layout);
    }
    for (const auto& [control, hidden] : controls) {
        if (control->parentWidget() != content)
            control->setParent(content);
        if (!hidden)
            control->show();
        control->raise();
    }
    content->setMinimumSize(size);
    dialog.setMinimumSize(0, 0);
    dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    auto* area = new RoomArea(&dialog);
    area->setWidget(content);
    auto* box = new QVBoxLayout(&dialog);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(area);
    if (fixed)
        box->setSizeConstraint(QLayout::SetFixedSize);
    area->show();
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
    return *area;
}

QPointer<DialogRoom> programDialogRoom;

} // namespace

DialogRoom::DialogRoom()
{
    if (qApp)
        qApp->installEventFilter(this);
}

DialogRoom::~DialogRoom()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void DialogRoom::Watch()
{
    if (programDialogRoom || !qApp)
        return;
    programDialogRoom = new DialogRoom;
    programDialogRoom->setParent(qApp);
}

QScrollArea* DialogRoom::AreaOf(const QDialog& dialog) { return RoomAreaOf(dialog); }

bool DialogRoom::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched->isWidgetType()) {
            // The dialog's own show handling may still fill and size it: it is
            // fitted as its window is mapped, which comes after.
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && !event->spontaneous())
                if (auto* dialog = qobject_cast<QDialog*>(widget))
                    showing_ << dialog;
        } else if (watched->isWindowType()) {
            for (qsizetype i = 0; i < showing_.size(); ++i) {
                QPointer<QDialog> dialog = showing_[i];
                if (!dialog || dialog->windowHandle() == static_cast<QWindow*>(watched)) {
                    showing_.removeAt(i--);
                    if (dialog)
                        Fit(*dialog, true);
                }
            }
        }
        break;
    case QEvent::Hide:
        showing_.removeIf([watched](const QPointer<QDialog>& dialog) { return dialog == watched; });
        break;
    case QEvent::Resize:
        if (!fitting_ && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            const auto* resize = static_cast<QResizeEvent*>(event);
            const bool grew = resize->size().width() > resize->oldSize().width() ||
                              resize->size().height() > resize->oldSize().height();
            if (dialog && grew && dialog->isVisible() && !showing_.contains(dialog))
                FitLater(*dialog);
        }
        break;
    case QEvent::FocusIn: {
        // The caret that a key or the program moves out of the shown part is
        // scrolled into view; a click lands on what it shows already.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!watched->isWidgetType() || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
                                         reason != Qt::ShortcutFocusReason && reason != Qt::OtherFocusReason))
            break;
        auto* focused = static_cast<QWidget*>(watched);
        for (QWidget* up = focused->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
            if (auto* area = dynamic_cast<RoomArea*>(up)) {
                area->ensureWidgetVisible(focused, 16, 16);
                break;
            }
        break;
    }
    default:
        break;
    }
    return false;
}

void DialogRoom::FitLater(QDialog& dialog)
{
    // Not inside the layout pass that grew it: the layout may be taken away.
    if (grown_.contains(&dialog))
        return;
    grown_ << &dialog;
    if (grown_.size() > 1)
        return;
    QTimer::singleShot(0, this, [this] {
        const QList<QPointer<QDialog>> grown = std::exchange(grown_, {});
        for (const QPointer<QDialog>& dialog : grown)
            if (dialog && dialog->isVisible())
                Fit(*dialog, false);
    });
}

void DialogRoom::Fit(QDialog& dialog, bool opening)
{
    QScreen* screen = dialog.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QMargins frame = DialogFrameOf(dialog);
    const QSize inner = room.size().shrunkBy(frame);
    RoomArea* area = RoomAreaOf(dialog);
    const bool overflows = dialog.width() > inner.width() || dialog.height() > inner.height();
    if (!area && !overflows) {
        // A dialog that fits opens as it always has; one that grew out of the
        // room comes back into it.
        if (!opening && !room.contains(dialog.geometry().marginsAdded(frame)))
            PlaceInRoom(dialog, room, frame);
        return;
    }
    const bool wasFitting = std::exchange(fitting_, true);
    if (!area)
        area = &WrapInArea(dialog);
    area->SetRoom(inner);
    dialog.layout()->activate();
    if (dialog.layout()->sizeConstraint() != QLayout::SetFixedSize)
        dialog.resize(area->sizeHint().boundedTo(inner).expandedTo(dialog.minimumSizeHint()));
    PlaceInRoom(dialog, room, frame);
    if (opening)
        if (QWidget* focused = dialog.focusWidget())
            area->ensureWidgetVisible(focused, 16, 16);
    fitting_ = wasFitting;
}
