#pragma once

#include "common/forms/QvFocusManager.h"

#include <QPointer>

class QRadioButton;

// Lets an option button stand in a focus manager's list. It is a focus stop only
// while it is the selected option of its group.
class QvManagedOptionButton : public IqvFocusTarget {
public:
    void Init(QRadioButton* actl);

    QString name() const override;
    bool Enabled() const override;
    bool Visible() const override;
    void SetFocus() override;

private:
    QPointer<QRadioButton> button_;
};
