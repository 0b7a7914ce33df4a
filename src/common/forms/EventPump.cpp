/*
 * Runs pending events, counting the interval from the end of a round.
 */
#include "common/forms/EventPump.h"

#include <QCoreApplication>

bool EventPump::Pump()
{
    if (last_.isValid() && last_.elapsed() < intervalMs_)
        return false;
    QCoreApplication::processEvents();
    last_.start();
    return true;
}
