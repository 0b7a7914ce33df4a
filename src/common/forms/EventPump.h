#pragma once

#include <QElapsedTimer>

// Lets a long loop on the window thread serve the pending window events (its
// stop button, the repaints) at most once per interval: a round of the event
// loop can cost more than a step of the loop, and nobody clicks faster.
class EventPump {
public:
    explicit EventPump(qint64 intervalMs) : intervalMs_(intervalMs) {}

    // Runs the pending events unless they ran less than the interval ago;
    // true when they ran.
    bool Pump();
    // The next Pump runs the events whatever the time.
    void Restart() { last_.invalidate(); }

private:
    qint64 intervalMs_;
    QElapsedTimer last_;
};
