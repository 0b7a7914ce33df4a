#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The handler interfaces to which a text-box decorator forwards the events of its
// box. Their own operations do nothing, so a plain interface object ignores every
// call. Each has a default class that raises the call as a signal, so that a form
// receives the events of all its boxes in one slot.

class IqvEventHandler {
public:
    virtual ~IqvEventHandler() = default;
    virtual void NotifyEvent(QWidget* sender) { Q_UNUSED(sender); }
};

class IqvKeyDownEventHandler {
public:
    virtual ~IqvKeyDownEventHandler() = default;
    // keyCode is a Qt::Key; the handler gets copies and cannot cancel the key.
    virtual void NotifyKeyDown(QWidget* sender, int keyCode, Qt::KeyboardModifiers shift)
    {
        Q_UNUSED(sender);
        Q_UNUSED(keyCode);
        Q_UNUSED(shift);
    }
};

class IqvKeyPressEventHandler {
public:
    virtual ~IqvKeyPressEventHandler() = default;
    // The typed character; the handler may change it, and a null character cancels it.
    virtual void NotifyKeyPress(QWidget* sender, QChar& keyAscii)
    {
        Q_UNUSED(sender);
        Q_UNUSED(keyAscii);
    }
};

class IqvInputMessageEventHandler {
public:
    virtual ~IqvInputMessageEventHandler() = default;
    virtual void NotifyInputMessage(const QString& message) { Q_UNUSED(message); }
};

class QvEventHandler : public QObject, public IqvEventHandler {
    Q_OBJECT
public:
    void NotifyEvent(QWidget* sender) override { emit notifyEvent(sender); }
signals:
    void notifyEvent(QWidget* sender);
};

// Reports a key-down; its signal carries the key-press name the dialogs know it by.
class QvKeyDownEventHandler : public QObject, public IqvKeyDownEventHandler {
    Q_OBJECT
public:
    void NotifyKeyDown(QWidget* sender, int keyCode, Qt::KeyboardModifiers shift) override
    {
        emit notifyKeyPress(sender, keyCode, shift);
    }
signals:
    void notifyKeyPress(QWidget* sender, int keyCode, Qt::KeyboardModifiers shift);
};

// Its signal passes the character by reference: connect it directly.
class QvKeyPressEventHandler : public QObject, public IqvKeyPressEventHandler {
    Q_OBJECT
public:
    void NotifyKeyPress(QWidget* sender, QChar& keyAscii) override { emit notifyKeyPress(sender, keyAscii); }
signals:
    void notifyKeyPress(QWidget* sender, QChar& keyAscii);
};

class QvInputMessageEventHandler : public QObject, public IqvInputMessageEventHandler {
    Q_OBJECT
public:
    void NotifyInputMessage(const QString& message) override { emit inputMessage(message); }
signals:
    void inputMessage(const QString& message);
};
