#include "mapviewer/panes/FrmLayerStatePanel.h"

#include "mapviewer/panes/FrmLayerState.h"

#include <algorithm>

FrmLayerStatePanel::FrmLayerStatePanel(QWidget* parent) : QDockWidget(QStringLiteral("計器一覧"), parent)
{
    setObjectName(QStringLiteral("FrmLayerStatePanel%1").arg(PaneId));
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setAllowedAreas(Qt::BottomDockWidgetArea);
    // Without this the frame's menu of panes and toolbars would open here.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The body follows the pane's client area, and lays itself out as it does.
    body_ = new FrmLayerState(this);
    setWidget(body_);
}

FrmLayerStatePanel::~FrmLayerStatePanel() = default;

QSize FrmLayerStatePanel::sizeHint() const
{
    return {475, std::max(140, QDockWidget::sizeHint().height())};
}
