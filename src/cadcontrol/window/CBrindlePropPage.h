#pragma once

#include <QWidget>

class QCheckBox;

namespace Brindle {

struct ControlState;

// The control's property page "General": the two border properties as check
// boxes. The boxes start from the control's values; Apply writes them back.
class CBrindlePropPage : public QWidget {
    Q_OBJECT
public:
    explicit CBrindlePropPage(ControlState& state, QWidget* parent = nullptr);

    void Apply();

private:
    ControlState& state_;
    QCheckBox* clientBorder_ = nullptr;
    QCheckBox* staticBorder_ = nullptr;
};

} // namespace Brindle
