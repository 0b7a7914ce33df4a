#include "common/forms/DialogRoom.h"

#include "common/WindowPlacement.h"
#include "common/forms/detail/DialogContentArea.h"
#include "common/forms/detail/MessageTextArea.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLayout>
#include <QMessageBox>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

struct DialogFrame {
    QMargins margins;
    // Whether they are the dialog's own, or only what its owner's suggest.
    bool own = false;
};

// The window frame of the dialog: known once the window manager has framed
// it; before that, it frames the dialog as it framed the dialog's owner.
DialogFrame DialogFrameOf(const QDialog& dialog)
{
    if (const QWindow* window = dialog.windowHandle())
        if (const QMargins own = window->frameMargins(); WindowPlacement::FrameKnown(own))
            return {own, true};
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : QApplication::activeWindow();
    if (owner && owner != &dialog && owner->windowHandle())
        if (const QMargins frame = owner->windowHandle()->frameMargins(); WindowPlacement::FrameKnown(frame))
            return {frame, false};
    return {};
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

// Qt's own dialogs lay themselves out for any size they are given.
bool QtOwn(const QDialog& dialog)
{
    for (const char* name : {"QFileDialog", "QColorDialog", "QFontDialog", "QAbstractPrintDialog", "QPageSetupDialog",
                             "QPrintPreviewDialog"})
        if (dialog.inherits(name))
            return true;
    return false;
}

// Whether the dialog is cut to the room by its size alone: the user can
// resize it, and its layout can take the room's size.
bool FitsBySize(const QDialog& dialog, QSize inner)
{
    if (QtOwn(dialog))
        return true;
    const QLayout* layout = dialog.layout();
    if (!layout || layout->sizeConstraint() == QLayout::SetFixedSize || dialog.minimumSize() == dialog.maximumSize())
        return false;
    const QSize least = dialog.minimumSizeHint().expandedTo(dialog.minimumSize());
    return least.width() <= inner.width() && least.height() <= inner.height();
}

// Qt places a dialog from the frames it keeps of the windows shown, and takes
// a window's frame into them only as the window moves or resizes: a window
// manager that draws a window's frame anew after that, as it does once it has
// maximised it, leaves Qt placing from the frame the window had before. Each
// window that differs is moved to where it is, so that Qt takes its frame as
// it is now.
void KeepFramesAsTheyAre(const QWidget& opening)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QWindow* handle = window->windowHandle();
        if (window == &opening || !handle || !window->isVisible() || window->windowType() == Qt::Popup)
            continue;
        const QMargins frame = handle->frameMargins();
        if (!WindowPlacement::FrameKnown(frame) || window->frameGeometry() == window->geometry().marginsAdded(frame))
            continue;
        QMoveEvent here(handle->position(), handle->position());
        QCoreApplication::sendEvent(handle, &here);
    }
}

QDialog* WatchedDialog(QObject* watched)
{
    if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
        return nullptr;
    return qobject_cast<QDialog*>(watched);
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

QScrollArea* DialogRoom::AreaOf(const QDialog& dialog)
{
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog))
        return MessageTextArea::Of(*box);
    return DialogContentArea::Of(dialog);
}

bool DialogRoom::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched->isWindowType()) {
            Opened(*static_cast<QWindow*>(watched));
        } else if (!event->spontaneous()) {
            // The dialog's own show handling, next, places it and may still
            // fill and size it: it is fitted as its window is mapped, which
            // comes after.
            if (QDialog* dialog = WatchedDialog(watched)) {
                KeepFramesAsTheyAre(*dialog);
                showing_ << dialog;
            }
        }
        break;
    case QEvent::Expose:
        if (!framing_.isEmpty() && watched->isWindowType())
            Framed(*static_cast<QWindow*>(watched));
        break;
    case QEvent::Hide:
        if (QDialog* dialog = WatchedDialog(watched)) {
            showing_.removeAll(dialog);
            framing_.removeIf([dialog](const Framing& framing) { return framing.dialog == dialog; });
            // Minimised, it keeps its content as it is.
            if (!event->spontaneous())
                Hidden(*dialog);
        }
        break;
    case QEvent::Resize:
        // Only a growth that the dialog's own code makes: what the user or the
        // window manager makes of the frame stays.
        if (!fitting_ && !event->spontaneous())
            if (QDialog* dialog = WatchedDialog(watched)) {
                const auto* resize = static_cast<QResizeEvent*>(event);
                const bool grew = resize->size().width() > resize->oldSize().width() ||
                                  resize->size().height() > resize->oldSize().height();
                if (grew && dialog->isVisible() && !showing_.contains(dialog))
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
        if (const auto* dialog = qobject_cast<const QDialog*>(focused->window()))
            if (QScrollArea* area = DialogContentArea::Of(*dialog); area && area->isAncestorOf(focused))
                area->ensureWidgetVisible(focused, 16, 16);
        break;
    }
    default:
        break;
    }
    return false;
}

void DialogRoom::Opened(QWindow& window)
{
    for (qsizetype i = 0; i < showing_.size(); ++i) {
        const QPointer<QDialog> dialog = showing_[i];
        if (dialog && dialog->windowHandle() != &window)
            continue;
        showing_.removeAt(i--);
        if (!dialog)
            continue;
        const QSize wanted = dialog->size();
        const bool own = DialogFrameOf(*dialog).own;
        const QMargins frame = Fit(*dialog, true);
        if (!own)
            framing_.push_back({dialog, frame, wanted});
    }
}

void DialogRoom::Framed(QWindow& window)
{
    for (qsizetype i = 0; i < framing_.size(); ++i) {
        const Framing framing = framing_[i];
        if (framing.dialog && framing.dialog->windowHandle() != &window)
            continue;
        // Without a window manager the frame stays unknown: nothing to fit
        // again. With one, the frame is known once it is sized around the
        // dialog, which may come after the dialog is first exposed.
        const QMargins own = window.frameMargins();
        if (framing.dialog && !WindowPlacement::FrameKnown(own) && !(own.isNull() && framing.frame.isNull()))
            continue;
        framing_.removeAt(i--);
        if (!framing.dialog || own == framing.frame)
            continue;
        // Cut by its size to a frame guessed larger, it takes back what its own
        // leaves room for.
        const bool regrown = !AreaOf(*framing.dialog) && framing.dialog->size() != framing.wanted;
        if (regrown) {
            const bool wasFitting = std::exchange(fitting_, true);
            framing.dialog->resize(framing.wanted);
            fitting_ = wasFitting;
        }
        Fit(*framing.dialog, !regrown);
    }
}

void DialogRoom::Hidden(QDialog& dialog)
{
    grown_.removeAll(&dialog);
    const bool wasFitting = std::exchange(fitting_, true);
    if (auto* box = qobject_cast<QMessageBox*>(&dialog))
        MessageTextArea::Unfit(*box);
    else
        DialogContentArea::Unwrap(dialog);
    fitting_ = wasFitting;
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

QMargins DialogRoom::Fit(QDialog& dialog, bool opening)
{
    const DialogFrame frame = DialogFrameOf(dialog);
    QScreen* screen = dialog.screen();
    if (!screen || (dialog.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return frame.margins;
    const QRect room = screen->availableGeometry();
    const QSize inner = room.size().shrunkBy(frame.margins);
    QScrollArea* area = AreaOf(dialog);
    const auto overflowing = [&] { return dialog.width() > inner.width() || dialog.height() > inner.height(); };
    bool overflows = overflowing();
    // Its controls, polished as it was shown, may want another size than its
    // layout last gave it: the layout lays it out afresh before it is cut.
    const bool wasFitting = std::exchange(fitting_, true);
    if (!area && overflows && !qobject_cast<QMessageBox*>(&dialog))
        if (QLayout* layout = dialog.layout()) {
            layout->invalidate();
            layout->activate();
            overflows = overflowing();
        }
    if (!area && !overflows) {
        // A dialog that fits opens as it always has; one that grew out of the
        // room comes back into it.
        if (!opening && !room.contains(dialog.geometry().marginsAdded(frame.margins)))
            PlaceInRoom(dialog, room, frame.margins);
        fitting_ = wasFitting;
        return frame.margins;
    }
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        MessageTextArea::Fit(*box, inner);
    } else if (!area && FitsBySize(dialog, inner)) {
        dialog.resize(dialog.size().boundedTo(inner).expandedTo(dialog.minimumSize()));
    } else {
        if (!area)
            area = &DialogContentArea::Wrap(dialog);
        DialogContentArea::Cut(dialog, *area, inner);
        if (opening)
            if (QWidget* focused = dialog.focusWidget())
                area->ensureWidgetVisible(focused, 16, 16);
    }
    PlaceInRoom(dialog, room, frame.margins);
    fitting_ = wasFitting;
    return frame.margins;
}
