#pragma once

#include <QPointer>
#include <QScrollArea>

#include <functional>

class QMdiArea;
class QMdiSubWindow;

// What a document window of the main window's area holds between its frame and
// its form. At the form's size or larger the form fills the window as if it sat
// in the frame itself; a window made smaller than the form (tiled, restored,
// dragged by the program) keeps the form at its minimum size and scrolls it,
// so its layout never places one control over another nor squeezes one flat.
//
// The frame sees the form's title, icon, modified mark and state, the form
// the frame's state, and a close of the frame asks the form, as they would
// with the form as the frame's own widget.
//
// A scrolled form keeps the caret in view: a control given the caret shows
// whole where the window has room for it, and while the user types the view
// follows the caret, sideways as well as up and down.
//
// A window shown or brought to the front takes the keys: the control of its
// form that the user last typed into, clicked or moved them to, or else the
// first in the form's tab order that can take them, so that typing goes to
// the window shown active and Ctrl+Tab switches from it. A control the keys
// were moved to as the program turned off or hid the one they were in becomes
// the user's once typed into or clicked. The main window restored shows every
// form again and gives no window the keys.
//
// The area's normal windows are laid together (RoomLayout) whenever their
// room or their number changes: a window opened, shown again, brought back
// from its bar or from maximised, hidden or closed, a bar appearing, going or
// lining up in a second row, the area resized. Each lies inside the area,
// above the minimised windows' bars, cut to that room where it does not fit,
// its form scrolling, and none is moved onto another or over a caption that
// its own frame does not cover. The frame each is laid from is its own, the
// one the user, an arrangement or its opening gave it, never one the area
// imposed (maximised, cut or moved clear of a bar): a window cut or moved for
// a smaller room takes its own frame back as soon as the room holds it again,
// and a window shown normal again returns to it rather than to the area's
// size or the least size of its form. Activated, a window stays as it lies.
// A drag by the title bar gives the window the place the user left it at,
// with its own size; a drag of its border or corner the edges the user moved
// where the user left them, and the others where the user saw them. A move or
// size by the keys from the window's own menu is laid once it ends.
class DocumentHost : public QScrollArea {
    Q_OBJECT
public:
    explicit DocumentHost(QWidget& form);
    ~DocumentHost() override;

    // Adds the form to the area as a document window; the frame is returned.
    static QMdiSubWindow* AddTo(QMdiArea& area, QWidget& form);
    // The document window that holds the form, or null outside the area.
    static QMdiSubWindow* FrameOf(const QWidget& form);
    // The form a document window shows: the hosted form, or the frame's own
    // widget where it has no host.
    static QWidget* FormOf(const QMdiSubWindow* frame);
    // The window a user sees of the form: the frame of its document window in
    // the area, the form itself otherwise. Its state, place and size are the
    // window's; asking the form inside the frame would answer for the form.
    static QWidget& WindowOf(QWidget& form);
    // Gives the form's window (WindowOf) to `restore`, then raises it and makes
    // it the active one: the active document window of its area, with the keys
    // in its form, or the active window of the desktop. A document window
    // keeps the state it was given, also where another one was maximised,
    // which is shown normal.
    static void BringToFront(QWidget& form, const std::function<void(QWidget& window)>& restore = {});
    // Lays the document window at `at`, a place an arrangement of the area
    // gives it, and takes that whole for the window's own frame.
    static void Arrange(QMdiSubWindow& frame, const QRect& at);
    // The frame the document window is laid from: its own, whatever cut or
    // move its room imposes on it now; its frame as it lies where it has none.
    static QRect OwnFrame(const QMdiSubWindow& frame);
    // Lays the area's normal document windows inside their room, each from
    // its own frame.
    static void LayArea(QMdiArea& area);
    // The least frame that shows the document window's form whole, or its
    // room where the room is smaller; a window laid smaller scrolls its form.
    static QSize NeededFrame(const QMdiSubWindow& frame);
    // Scrolls the document window that holds `control` so that the control
    // shows whole where it fits, and its caret where it does not: for a caret
    // given back without the focus moving, or to a window that is not active.
    static void ShowControl(QWidget& control);

    QWidget* Form() const { return form_; }

    // The form's own wishes, so that the frame opens and stops a user's drag
    // exactly where it did with the form as its widget; a maximised frame asks
    // only for room for the scroll bars.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The least size the form needs, as far as its room goes.
    QSize Needs() const;
    // The frame's borders and title bar, across and down.
    QSize Borders() const;
    // Lays the area the frame lies in, where there is one.
    void LayRoom() const;
    // Puts the frame at `at`, as its room lays it.
    void LayAt(const QRect& at);
    // Watches the area the frame lies in, whose size is the windows' room.
    void WatchRoom();
    // Takes what a move or resize of the frame changed for the window's own.
    void TakeOwn();
    // The frame's state changed, once the frame has taken it.
    void FollowState(Qt::WindowStates old, Qt::WindowStates now);
    // Gives the keys to the form where they are elsewhere.
    void TakeKeys();
    void FollowFocus(QWidget* old, QWidget* now);
    void FollowCaret();
    // Scrolls the least that brings the control into view: whole, or only its caret.
    void Show(const QWidget& control, bool whole);
    void DropPress();
    void DropMoved();
    // Stops watching a control that is neither pressed nor moved to any more.
    void Unwatch(QWidget* control);
    void LetGo();

    QPointer<QWidget> form_;
    // Held as a widget: the frame is no longer one while it destroys its children.
    QPointer<QWidget> frame_;
    // The area's viewport that the frame lies in.
    QPointer<QWidget> room_;
    // A control that a mouse press gave the caret: it is shown once the button
    // is released, so that the text never moves under a pressed button.
    QPointer<QWidget> pressed_;
    // The control of the form that the user left the keys in, to have them back.
    QPointer<QWidget> lastFocus_;
    // The control the keys were moved to from one turned off or hidden: the
    // user's once typed into or clicked, and the next choice until then.
    QPointer<QWidget> moved_;
    // The frame as the user, an arrangement or its opening left it, apart
    // from the cut its room makes.
    QRect ownFrame_;
    // The frame as it was last moved or resized, by anyone.
    QRect seen_;
    // The size the frame was last laid at: the most its least size may be,
    // so that a drag by the user keeps the size the user sees.
    QSize laid_;
    // The user moved or resized the frame since the button or key was pressed.
    bool handled_ = false;
    // The state the frame was last given. As the area resizes a maximised
    // frame, its state reads normal until the frame has taken the new size.
    Qt::WindowStates frameState_;
    // Set while the host lays the frame, and while Qt lays it back from
    // minimised or maximised: no frame of the window's own.
    bool laying_ = false;
    bool restoring_ = false;
    QMetaObject::Connection focusWatch_;
    QMetaObject::Connection stateWatch_;
    // Held only while the caret is in the form.
    QMetaObject::Connection caretWatch_;
};
