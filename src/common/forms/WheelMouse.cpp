#include "common/forms/WheelMouse.h"

#include "common/forms/CWheelMouse.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

std::vector<CWheelMouse*>& WheelList()
{
    static std::vector<CWheelMouse*> list;
    return list;
}

bool wheelBusy = false;

CWheelMouse* WatcherOf(const QWidget* window)
{
    for (CWheelMouse* wheel : WheelList()) {
        if (wheel->OwnerhWnd() == window)
            return wheel;
    }
    return nullptr;
}

// Listens to every watched window and passes each event on untouched.
class WheelWindowFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::Wheel)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        CWheelMouse* wheel = wheelBusy || !window ? nullptr : WatcherOf(window);
        if (!wheel)
            return false;
        wheelBusy = true;
        if (type == QEvent::Wheel) {
            // Horizontal turns and the empty begin and end events of touchpads are no notch.
            const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
            if (delta != 0)
                wheel->raiseMyEvent(3, delta < 0 ? -1 : +1, 0, 0);
        } else {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::MiddleButton) {
                const QPointF pixel = mouse->position();
                const double twipsX = 1440.0 / window->logicalDpiX();
                const double twipsY = 1440.0 / window->logicalDpiY();
                wheel->raiseMyEvent(type == QEvent::MouseButtonPress ? 1 : 2, 0, float(pixel.x() * twipsX),
                                    float(pixel.y() * twipsY));
            }
        }
        wheelBusy = false;
        return false;
    }
};

QObject* WheelFilter()
{
    // Lives with the application, like the windows it listens to.
    static QPointer<QObject> filter;
    if (!filter)
        filter = new WheelWindowFilter(QCoreApplication::instance());
    return filter;
}

} // namespace

namespace WheelMouse {

bool AddWheelWindow(CWheelMouse* wheel, QWidget* window)
{
    if (!wheel || !window || WatcherOf(window))
        return false;
    WheelList().push_back(wheel);
    window->installEventFilter(WheelFilter());
    return true;
}

void RemoveWheelWindow(QWidget* window)
{
    if (window)
        RemoveWheel(WatcherOf(window));
}

void RemoveWheel(CWheelMouse* wheel)
{
    auto& list = WheelList();
    const auto it = std::find(list.begin(), list.end(), wheel);
    if (it == list.end())
        return;
    list.erase(it);
    if (QWidget* window = wheel->OwnerhWnd())
        window->removeEventFilter(WheelFilter());
}

} // namespace WheelMouse
