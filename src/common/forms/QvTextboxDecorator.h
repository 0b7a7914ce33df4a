#pragma once

#include "common/forms/QvEventHandlers.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QKeyEvent;
class QLineEdit;

// Receives the change, focus and key events of one text box and forwards them to
// handler objects that the form chooses, so one handler serves every box.
class QvTextboxDecorator : public QObject {
    Q_OBJECT
public:
    explicit QvTextboxDecorator(QObject* parent = nullptr);

    // Binds the decorator to the box (from now on it receives the box's events)
    // and keeps the message announced when the box gets the focus.
    QvTextboxDecorator* Init(QLineEdit* ctl, const QString& inputMessage);

    void SetChangeEventHandler(std::shared_ptr<IqvEventHandler> handler);
    void SetGotFocusEventHandler(std::shared_ptr<IqvEventHandler> handler);
    // A handler that refuses the box's text on leaving tells the user through RefusedInput.
    void SetLostFocusEventHandler(std::shared_ptr<IqvEventHandler> handler);
    void SetKeyPressEventHandler(std::shared_ptr<IqvKeyPressEventHandler> handler);
    void SetKeyDownEventHandler(std::shared_ptr<IqvKeyDownEventHandler> handler);
    // Never empty: an empty handler puts back the plain one, which ignores every message.
    void SetInputMessageEventHandler(std::shared_ptr<IqvInputMessageEventHandler> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ForwardKey(QKeyEvent* event);

    QPointer<QLineEdit> textBox_;
    QString inputMessage_;
    QMetaObject::Connection changeConnection_;
    bool resending_ = false;
    std::shared_ptr<IqvEventHandler> changeHandler_;
    std::shared_ptr<IqvEventHandler> gotFocusHandler_;
    std::shared_ptr<IqvEventHandler> lostFocusHandler_;
    std::shared_ptr<IqvKeyPressEventHandler> keyPressHandler_;
    std::shared_ptr<IqvKeyDownEventHandler> keyDownHandler_;
    std::shared_ptr<IqvInputMessageEventHandler> inputMessageHandler_;
};
