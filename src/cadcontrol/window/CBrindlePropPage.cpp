/*
 * Shows the two border flags of the shared ControlState as check boxes and copies them back on
 * Apply, so ticking a box changes nothing until then.
 */
#include "cadcontrol/window/CBrindlePropPage.h"

#include "cadcontrol/module/ControlState.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace Brindle {

CBrindlePropPage::CBrindlePropPage(ControlState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setWindowTitle(QStringLiteral("General"));
    clientBorder_ = new QCheckBox(QStringLiteral("クライアント境界線"), this);
    staticBorder_ = new QCheckBox(QStringLiteral("スタティック境界線"), this);
    clientBorder_->setObjectName(QStringLiteral("ClientBorder"));
    staticBorder_->setObjectName(QStringLiteral("StaticBorder"));
    clientBorder_->setChecked(state_.clientBorder);
    staticBorder_->setChecked(state_.staticBorder);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(clientBorder_);
    layout->addWidget(staticBorder_);
    layout->addStretch();
}

// Changes only the shared flags; CBrindleWindow keeps its own copies and takes the new values over
// in its ApplyBorders.
void CBrindlePropPage::Apply()
{
    state_.clientBorder = clientBorder_->isChecked();
    state_.staticBorder = staticBorder_->isChecked();
}

} // namespace Brindle
