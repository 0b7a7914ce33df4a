#include "common/forms/QvRangeVaildate.h"

#include "common/LocaleNumber.h"
#include "platform/MessageBoxes.h"

#include <cmath>
#include <limits>

bool QvRangeVaildate::check(const QString& value)
{
    if (value.isEmpty())
        return true;
    const std::optional<double> number = LocaleNumber::ToDouble(value);
    if (!number || std::fabs(*number) > std::numeric_limits<float>::max())
        return false;
    const float x = static_cast<float>(*number);
    return min_ <= x && x <= max_;
}

QString QvRangeVaildate::GetInputMessage()
{
    return caption_ + QStringLiteral("に 入力できる文字は数字のみです。");
}

QString QvRangeVaildate::GetErrorMessage()
{
    MessageBoxes::Show(nullptr, QStringLiteral("範囲外の値が入力されました。"), MessageBoxes::Icon::None);
    return caption_ + QStringLiteral("が範囲外の値が入力されました。");
}

void QvRangeVaildate::SetCaption(const QString& caption)
{
    caption_ = caption;
}
