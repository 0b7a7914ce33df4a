#pragma once

#include "common/forms/IqvValidate.h"

// Accepts every value; its input message is the field caption.
class QvValidate : public IqvValidate {
public:
    bool check(const QString& value) override;
    QString GetInputMessage() override;
    QString GetErrorMessage() override;
    void SetCaption(const QString& caption) override;

private:
    QString caption_;
};
