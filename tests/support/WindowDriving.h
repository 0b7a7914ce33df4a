#pragma once

// Driving the windows as a user does: finding their controls, running a
// dialog modally with the user's actions played inside its event loop, and
// acting on the modal dialog that a click opens.

#include "common/OleDate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <functional>

#include <gtest/gtest.h>

// What the user sees of a combo box shown on its own: closed, and with its
// list dropped down.
struct ComboShots {
    QImage closed;
    QImage popup;
};

inline ComboShots ShotsOf(QComboBox& box)
{
    box.resize(box.sizeHint());
    box.show();
    QApplication::processEvents();
    ComboShots shots{box.grab().toImage(), {}};
    box.showPopup();
    QApplication::processEvents();
    shots.popup = box.view()->window()->grab().toImage();
    box.hidePopup();
    box.hide();
    return shots;
}

template <typename T>
T* Child(QWidget& parent, const QString& name)
{
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

inline void SaveShot(QWidget& widget, const QString& name)
{
    widget.grab().save(QDir::currentPath() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Shows the dialog modally; `user` runs inside its loop and must close it.
inline int ExecWith(QDialog& dialog, std::function<void()> user)
{
    QTimer::singleShot(0, &dialog, [&dialog, user] {
        QApplication::setActiveWindow(&dialog);
        user();
        QApplication::processEvents();
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog.done(-1);
        }
    });
    return dialog.exec();
}

// `user` acts on the next modal dialog opened from now on (typed as T).
// Plays the user's actions on the shown dialog, which they must close.
template <typename T>
void ActOnModal(T& dialog, const std::function<void(T& dialog)>& user)
{
    QApplication::setActiveWindow(&dialog);
    user(dialog);
    QApplication::processEvents();
    if (dialog.isVisible()) {
        ADD_FAILURE() << "the dialog stayed open";
        static_cast<QDialog&>(dialog).done(-1);
    }
}

template <typename T>
void OnNextModal(std::function<void(T& dialog)> user)
{
    QTimer::singleShot(0, [user] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog of the expected kind opened";
            return;
        }
        ActOnModal(*dialog, user);
    });
}

// `user` acts on the modal dialog of type T once it is shown, looking again
// every few milliseconds (for a dialog that opens after another one closes).
// The wait is bounded by time, not by a count of looks: a long build that lets
// events run before its dialog opens (a thousand pages under the sanitizers on
// a loaded machine) would otherwise use up the looks and leave the dialog open.
template <typename T>
void OnModalOnceShown(std::function<void(T& dialog)> user,
                      QDeadlineTimer deadline = QDeadlineTimer(std::chrono::minutes(3)))
{
    QTimer::singleShot(10, [user, deadline] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (!deadline.hasExpired())
                OnModalOnceShown<T>(user, deadline);
            else
                ADD_FAILURE() << "no modal dialog of the expected kind opened";
            return;
        }
        ActOnModal(*dialog, user);
    });
}

// Rejects every modal dialog of type T that shows while it lives, and counts
// them: for a build that lets events run longer than a one-shot hook waits,
// and for a dialog that must not come at all.
template <typename T>
class ModalRejecter {
public:
    ModalRejecter()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
                ++count_;
                dialog->reject();
            }
        });
        timer_.start(10);
    }
    int Count() const { return count_; }

private:
    QTimer timer_;
    int count_ = 0;
};

// The shown button of a dialog that carries the caption; a failure without one.
inline QPushButton* ButtonCaptioned(QWidget& dialog, const QString& caption)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == caption && button->isVisible())
            return button;
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
}

// Types the text into the widget; a full-width character arrives as an input
// method commits it, as the text of a key event.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces the box's text by typing, as after selecting all of it.
inline void TypeInto(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    // The box selects its text once the focus has settled.
    QApplication::processEvents();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        TypeText(box, text);
}

// Moves the focus on as a click on `next` does, which runs the leaving check of the box.
inline void ClickInto(QWidget* next)
{
    QTest::mouseClick(next, Qt::LeftButton);
    QApplication::processEvents();
}

// Clicks the middle of `target` through its window, as the window system
// delivers a user's click: Qt drops it when a modal window blocks that window.
// True when the click reached the target.
inline bool ClickReaches(QWidget& target)
{
    struct PressSeen : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            seen = seen || event->type() == QEvent::MouseButtonPress;
            return false;
        }
        bool seen = false;
    } press;
    QWidget* top = target.window();
    if (!top->windowHandle())
        return false;
    target.installEventFilter(&press);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, target.mapTo(top, target.rect().center()));
    target.removeEventFilter(&press);
    return press.seen;
}

// A press of `button` at `at` in the top-level window, through the window
// system, whose button is let go while the warning the press brings up is
// shown: the release goes to a window the warning blocks, as the user's does.
inline void PressLetGoDuringWarning(QWidget& top, Qt::MouseButton button, QPoint at)
{
    QWindow* window = top.windowHandle();
    ASSERT_NE(window, nullptr);
    QTimer::singleShot(0, window, [window, button, at] {
        EXPECT_NE(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()), nullptr)
            << "the button is let go while the warning is up";
        QTest::mouseRelease(window, button, {}, at);
    });
    QTest::mousePress(window, button, {}, at);
}

// One step of the mouse wheel over `at` in the top-level window, as the
// window system delivers it: a control that takes the caret on the wheel
// takes it first.
inline void WheelOn(QWidget& top, QPoint at, int delta)
{
    QWindow* window = top.windowHandle();
    ASSERT_NE(window, nullptr);
    QWheelEvent wheel(at, window->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(window, &wheel);
}

// Chooses the entry of a drop-down list as a user does with the keyboard:
// the list drops down, the entry is marked and Enter takes it.
inline void ChooseEntry(QComboBox* combo, int entry)
{
    ASSERT_NE(combo, nullptr);
    combo->setFocus(Qt::TabFocusReason);
    combo->showPopup();
    QApplication::processEvents();
    combo->view()->setCurrentIndex(combo->model()->index(entry, 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QApplication::processEvents();
}

// Chooses the entry of the list that reads `text`, as ChooseEntry does.
inline void ChooseText(QComboBox* combo, const QString& text)
{
    ASSERT_NE(combo, nullptr);
    const int entry = combo->findText(text);
    ASSERT_GE(entry, 0) << text.toStdString();
    ChooseEntry(combo, entry);
}

// Clicks the push button of that object name in the window, as the user does.
inline void Press(QWidget& form, const QString& name)
{
    QTest::mouseClick(Child<QPushButton>(form, name), Qt::LeftButton);
}

// The day number of a date at midnight.
inline double Day(int year, int month, int day)
{
    return *OleDate::FromParts(year, month, day);
}
