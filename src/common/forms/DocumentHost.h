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
// form that the user left them in, or else the first in the form's tab order
// that can take them, so that typing goes to the window shown active and
// Ctrl+Tab switches from it. The main window restored shows every form again
// and gives no window the keys.
//
// Every way the window appears (opened, brought back from its bar, restored,
// brought to the front) its frame lies inside the area, above the minimised
// windows' bars, cut to that room where it does not fit, its form scrolling.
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
    // Brings a window shown past the area's edge or over the bars inside its room.
    void KeepInsideRoom();
    // Gives the keys to the form where they are elsewhere.
    void TakeKeys();
    void FollowFocus(QWidget* old, QWidget* now);
    void FollowCaret();
    // Scrolls the least that brings the control into view: whole, or only its caret.
    void Show(const QWidget& control, bool whole);
    void DropPress();
    void LetGo();

    QPointer<QWidget> form_;
    // Held as a widget: the frame is no longer one while it destroys its children.
    QPointer<QWidget> frame_;
    // A control that a mouse press gave the caret: it is shown once the button
    // is released, so that the text never moves under a pressed button.
    QPointer<QWidget> pressed_;
    // The control of the form that the user left the keys in, to have them back.
    QPointer<QWidget> lastFocus_;
    QMetaObject::Connection focusWatch_;
    // Held only while the caret is in the form.
    QMetaObject::Connection caretWatch_;
};
