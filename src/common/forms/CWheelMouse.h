#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>

// Watches one window for wheel turns and middle-button presses and raises them
// as signals. The window still receives every event itself. Positions are twips
// within the window's client area.
class CWheelMouse : public QObject {
    Q_OBJECT
public:
    explicit CWheelMouse(QObject* parent = nullptr);
    ~CWheelMouse() override;

    QWidget* OwnerhWnd() const { return owner_; }

    // Starts watching; false when this object already watches, the window is
    // null, or another object watches the window.
    bool Initialize(QWidget* inlOwnerhWnd);
    // Stops watching. Nothing for an object that does not watch.
    void Terminate();

    // Raises the signal the option names: 1 button down, 2 button up, 3 wheel.
    void raiseMyEvent(int16_t iniOption, int16_t iniVector, float insX, float insY);

signals:
    // −1 when the wheel turns towards the user, +1 when it turns away.
    void MouseWheel(int16_t direction);
    void MouseWheelButtonUp(float x, float y);
    void MouseWheelButtonDown(float x, float y);

private:
    QPointer<QWidget> owner_;
    bool initialised_ = false;
};
