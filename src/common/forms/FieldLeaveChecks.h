#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

class QLineEdit;
class QWidget;

// The check-on-leaving convention of the dialogs: a box's check runs when
// the user moves the keys from it to another control of its window
// (FormModule::FocusMoved). A check answers false after it has shown its
// warning and put the last accepted value back; the box is then entered anew,
// its text selected. Moving to another window (a message box, a drop-down
// list, another program) or to a menu runs no check.
class FieldLeaveChecks : public QObject {
public:
    explicit FieldLeaveChecks(QObject* parent) : QObject(parent) {}

    void Add(QLineEdit* box, std::function<bool()> check);

    // Leaving for this control runs no check: it discards the inputs anyway.
    void SetNoCheckTarget(QWidget* control) { noCheckTarget_ = control; }

    // Runs the check of the box that holds the focus, for a command reached
    // without the focus leaving it (a key, a default button); true when there is
    // none or it accepted.
    bool CheckFocusedBox();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Run(QLineEdit* box);

    std::map<QLineEdit*, std::function<bool()>> checks_;
    QPointer<QWidget> noCheckTarget_;
    bool running_ = false;
};
