#include "mapviewer/panes/FrmFlowChartPanel.h"

#include "mapviewer/panes/FrmFlowChartBody.h"

#include <QScrollArea>
#include <QStyle>

#include <algorithm>

FrmFlowChartPanel::FrmFlowChartPanel(QWidget* parent) : QDockWidget(QStringLiteral("平面図設定"), parent)
{
    setObjectName(QStringLiteral("FrmFlowChartPanel%1").arg(PaneId));
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setAllowedAreas(Qt::LeftDockWidgetArea);
    // Without this the frame's menu of panes and toolbars would open here.
    setContextMenuPolicy(Qt::PreventContextMenu);
    body_ = new FrmFlowChartBody;
    // The body follows the pane's client area and never shrinks below its
    // column: what does not fit is scrolled to, with the wheel or the bar.
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("FrmFlowChartScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(body_);
    setWidget(scroller_);
}

FrmFlowChartPanel::~FrmFlowChartPanel() = default;

QSize FrmFlowChartPanel::sizeHint() const
{
    // Room for the vertical bar beside the column, so that a short window
    // does not need a horizontal one as well.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
    return {std::max(165, body_->sizeHint().width() + bar), 600};
}
