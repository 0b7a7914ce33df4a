#include "common/forms/QvValidate.h"

bool QvValidate::check(const QString& value)
{
    Q_UNUSED(value);
    return true;
}

QString QvValidate::GetInputMessage()
{
    return caption_;
}

QString QvValidate::GetErrorMessage()
{
    return {};
}

void QvValidate::SetCaption(const QString& caption)
{
    caption_ = caption;
}
