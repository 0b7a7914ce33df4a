#include "common/forms/RefusedInput.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Notes each input as the window system hands it to a window, before any
// control sees it: a press moves the caret on its way to the control under
// it, so a refusal has to know the input it came from before it arrives.
class InputWatch final : public QObject {
public:
    explicit InputWatch(QObject* parent) : QObject(parent)
    {
        // Once the event loop turns again, the input has been delivered. A
        // refusal takes the input before its warning runs a loop of its own.
        delivered_.setSingleShot(true);
        delivered_.setInterval(0);
        connect(&delivered_, &QTimer::timeout, this, [this] { pointerInDelivery_ = false; });
    }

    bool PointerInDelivery() const { return pointerInDelivery_; }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWindowType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            pointerInDelivery_ = true;
            delivered_.start();
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TouchEnd:
        case QEvent::TabletRelease:
            pointerInDelivery_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QTimer delivered_;
    bool pointerInDelivery_ = false;
};

QPointer<InputWatch> watch;
int refusals = 0;

// What is left of a refused pointer input, dropped with whatever else of it
// comes before the event loop turns again.
class DroppedInput final : public QObject {
public:
    static void Start()
    {
        auto* dropped = new DroppedInput;
        qApp->installEventFilter(dropped);
        QTimer::singleShot(0, qApp, [dropped] { delete dropped; });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void RefusedInput::Watch()
{
    if (watch || !qApp)
        return;
    watch = new InputWatch(qApp);
    qApp->installEventFilter(watch);
}

RefusedInput::RefusedInput() : pointer_(watch && watch->PointerInDelivery()) {}

void RefusedInput::Stop() const
{
    ++refusals;
    if (pointer_ && qApp)
        DroppedInput::Start();
}

int RefusedInput::Count()
{
    return refusals;
}

void RefusedInput::Tell(QWidget* owner, const QString& text, MessageBoxes::Icon icon)
{
    const RefusedInput input;
    MessageBoxes::Show(owner, text, icon);
    input.Stop();
    if (owner)
        TakeActivationBack(*owner);
}

void RefusedInput::TakeActivationBack(QWidget& control)
{
    if (!QApplication::activeWindow() && control.window()->isVisible())
        control.window()->activateWindow();
}
