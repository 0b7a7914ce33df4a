#pragma once

#include "common/forms/IqvValidate.h"

// Accepts an empty text or a number within [min, Max], both single precision.
class QvRangeVaildate : public IqvValidate {
public:
    float min() const { return min_; }
    void SetMin(float value) { min_ = value; }
    float Max() const { return max_; }
    void SetMax(float value) { max_ = value; }

    // A text that is not a number, or lies beyond single precision, is refused.
    bool check(const QString& value) override;
    QString GetInputMessage() override;
    // Shows the out-of-range message box first, then returns the field's message.
    QString GetErrorMessage() override;
    void SetCaption(const QString& caption) override;

private:
    float min_ = 0;
    float max_ = 0;
    QString caption_;
};
