#include "common/forms/QvManagedOptionButton.h"

#include <QRadioButton>

void QvManagedOptionButton::Init(QRadioButton* actl)
{
    button_ = actl;
}

QString QvManagedOptionButton::name() const
{
    return button_ ? button_->objectName() : QString();
}

bool QvManagedOptionButton::Enabled() const
{
    return button_ && button_->isChecked();
}

bool QvManagedOptionButton::Visible() const
{
    return button_ && button_->isChecked();
}

void QvManagedOptionButton::SetFocus()
{
    if (button_)
        button_->setFocus(Qt::TabFocusReason);
}
