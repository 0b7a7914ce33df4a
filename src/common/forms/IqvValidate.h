#pragma once

#include <QString>

// What a box accepts and the messages that go with it.
class IqvValidate {
public:
    virtual ~IqvValidate() = default;
    virtual bool check(const QString& value) = 0;
    virtual QString GetInputMessage() = 0;
    virtual QString GetErrorMessage() = 0;
    virtual void SetCaption(const QString& caption) = 0;
};
