#include "common/forms/QvTextboxDecorator.h"

#include "common/FormModule.h"
#include "common/forms/RefusedInput.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

QvTextboxDecorator::QvTextboxDecorator(QObject* parent)
    : QObject(parent), inputMessageHandler_(std::make_shared<IqvInputMessageEventHandler>())
{
}

QvTextboxDecorator* QvTextboxDecorator::Init(QLineEdit* ctl, const QString& inputMessage)
{
    if (textBox_) {
        textBox_->removeEventFilter(this);
        disconnect(changeConnection_);
    }
    textBox_ = ctl;
    inputMessage_ = inputMessage;
    if (ctl) {
        ctl->installEventFilter(this);
        changeConnection_ = connect(ctl, &QLineEdit::textChanged, this, [this] {
            if (changeHandler_ && textBox_)
                changeHandler_->NotifyEvent(textBox_);
        });
    }
    return this;
}

void QvTextboxDecorator::SetChangeEventHandler(std::shared_ptr<IqvEventHandler> handler)
{
    changeHandler_ = std::move(handler);
}

void QvTextboxDecorator::SetGotFocusEventHandler(std::shared_ptr<IqvEventHandler> handler)
{
    gotFocusHandler_ = std::move(handler);
}

void QvTextboxDecorator::SetLostFocusEventHandler(std::shared_ptr<IqvEventHandler> handler)
{
    lostFocusHandler_ = std::move(handler);
    // The refusal has to know the input that moved the caret.
    if (lostFocusHandler_)
        RefusedInput::Watch();
}

void QvTextboxDecorator::SetKeyPressEventHandler(std::shared_ptr<IqvKeyPressEventHandler> handler)
{
    keyPressHandler_ = std::move(handler);
}

void QvTextboxDecorator::SetKeyDownEventHandler(std::shared_ptr<IqvKeyDownEventHandler> handler)
{
    keyDownHandler_ = std::move(handler);
}

void QvTextboxDecorator::SetInputMessageEventHandler(std::shared_ptr<IqvInputMessageEventHandler> handler)
{
    inputMessageHandler_ = handler ? std::move(handler) : std::make_shared<IqvInputMessageEventHandler>();
}

bool QvTextboxDecorator::eventFilter(QObject* watched, QEvent* event)
{
    // A box being destroyed still sends itself a focus-out once its own part
    // is gone: the cast fails then, and no handler may reach such a box.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || resending_ || box != textBox_)
        return false;
    // Handlers may drop the decorator's own hold on a handler; keep each alive for its call.
    switch (event->type()) {
    case QEvent::FocusIn:
        if (FormModule::FocusMoved(*event)) {
            if (auto handler = gotFocusHandler_)
                handler->NotifyEvent(textBox_);
            auto messages = inputMessageHandler_;
            messages->NotifyInputMessage(inputMessage_);
        }
        return false;
    case QEvent::FocusOut:
        if (FormModule::FocusMoved(*event)) {
            if (auto handler = lostFocusHandler_)
                handler->NotifyEvent(textBox_);
        }
        return false;
    case QEvent::KeyPress:
        return ForwardKey(static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool QvTextboxDecorator::ForwardKey(QKeyEvent* event)
{
    QPointer<QLineEdit> box = textBox_;
    if (auto handler = keyDownHandler_)
        handler->NotifyKeyDown(box, event->key(), event->modifiers());
    auto handler = keyPressHandler_;
    if (!handler || !box || event->text().size() != 1)
        return false;
    const QChar typed = event->text().front();
    QChar key = typed;
    handler->NotifyKeyPress(box, key);
    if (key.isNull())
        return true;
    if (key == typed || !box)
        return false;
    // The box gets the handler's character in place of the one typed.
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(key), event->isAutoRepeat());
    resending_ = true;
    QCoreApplication::sendEvent(box, &replaced);
    resending_ = false;
    return true;
}
