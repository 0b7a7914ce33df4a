#pragma once

// Presses the cancel of the next wait window as soon as it shows, as a user
// who changed their mind at once: the export sees it at its first question.

#include "common/forms/WaitWindow.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <functional>

class WaitWindowCancel : public QObject {
public:
    // `onShown`, when set, sees the window before the cancel.
    explicit WaitWindowCancel(std::function<void(WaitWindow&)> onShown = {}) : onShown_(std::move(onShown))
    {
        qApp->installEventFilter(this);
    }
    ~WaitWindowCancel() override { qApp->removeEventFilter(this); }
    WaitWindowCancel(const WaitWindowCancel&) = delete;
    WaitWindowCancel& operator=(const WaitWindowCancel&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* wait = qobject_cast<WaitWindow*>(watched);
        if (wait && event->type() == QEvent::Show && !pressed) {
            pressed = true;
            QTimer::singleShot(0, wait, [this, wait] {
                if (onShown_)
                    onShown_(*wait);
                wait->reject();
            });
        }
        return false;
    }

    bool pressed = false;

private:
    std::function<void(WaitWindow&)> onShown_;
};
