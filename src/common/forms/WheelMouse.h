#pragma once

class CWheelMouse;
class QWidget;

// The register of watched windows: at most one watcher per window, each window's
// wheel and middle-button events handed to its watcher while the window still
// gets them.
namespace WheelMouse {

// Registers the watcher for the window; false for a null window or one that is
// already watched.
bool AddWheelWindow(CWheelMouse* wheel, QWidget* window);
// Removes the window's watcher and stops listening to the window.
void RemoveWheelWindow(QWidget* window);
// Removes the watcher, also one whose window is already gone.
void RemoveWheel(CWheelMouse* wheel);

} // namespace WheelMouse
