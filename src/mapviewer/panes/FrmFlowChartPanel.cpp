#include "mapviewer/panes/FrmFlowChartPanel.h"

#include "mapviewer/panes/FrmFlowChartBody.h"

#include <algorithm>

FrmFlowChartPanel::FrmFlowChartPanel(QWidget* parent) : QDockWidget(QStringLiteral("平面図設定"), parent)
{
    setObjectName(QStringLiteral("FrmFlowChartPanel%1").arg(PaneId));
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setAllowedAreas(Qt::LeftDockWidgetArea);
    // Without this the frame's menu of panes and toolbars would open here.
    setContextMenuPolicy(Qt::PreventContextMenu);
    body_ = new FrmFlowChartBody({}, this);
    setWidget(body_);
}

FrmFlowChartPanel::~FrmFlowChartPanel() = default;

QSize FrmFlowChartPanel::sizeHint() const
{
    return {std::max(165, body_->sizeHint().width()), 600};
}
