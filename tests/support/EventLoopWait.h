#pragma once

// Waiting as the program's own event loop runs for the user: it takes each
// event as soon as the window system sends it, where QTest::qWaitFor sleeps
// between its looks and then takes all that came meanwhile at once. What the
// window system tells in steps (a window manager framing a window anew after
// telling its new place) reaches the program in those steps.

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// Waits, bounded by `ms`, until `done` holds, looked at whenever the events
// there are have been taken; whether it held.
inline bool WaitWithEvents(const std::function<bool()>& done, int ms)
{
    if (done())
        return true;
    bool held = false;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
        if (!held && done()) {
            held = true;
            loop.quit();
        }
    });
    loop.exec();
    return held;
}
