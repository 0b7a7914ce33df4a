/*
 * Ties the object to its window's entry in WheelMouse from Initialize to Terminate, and turns
 * option numbers into signals.
 */
#include "common/forms/CWheelMouse.h"

#include "common/forms/WheelMouse.h"

CWheelMouse::CWheelMouse(QObject* parent) : QObject(parent) {}

CWheelMouse::~CWheelMouse()
{
    Terminate();
}

bool CWheelMouse::Initialize(QWidget* inlOwnerhWnd)
{
    if (initialised_ || !inlOwnerhWnd)
        return false;
    owner_ = inlOwnerhWnd;
    if (!WheelMouse::AddWheelWindow(this, inlOwnerhWnd)) {
        // After a refusal OwnerhWnd() gives null again, and Initialize may be retried.
        owner_ = nullptr;
        return false;
    }
    initialised_ = true;
    return true;
}

void CWheelMouse::Terminate()
{
    // Lets the destructor call this again after an explicit Terminate.
    if (!initialised_)
        return;
    WheelMouse::RemoveWheel(this);
    initialised_ = false;
}

void CWheelMouse::raiseMyEvent(int16_t iniOption, int16_t iniVector, float insX, float insY)
{
    switch (iniOption) {
    case 1: emit MouseWheelButtonDown(insX, insY); break;
    case 2: emit MouseWheelButtonUp(insX, insY); break;
    case 3: emit MouseWheel(iniVector); break;
    // Any other option raises nothing.
    default: break;
    }
}
