/*
 * Sets up a dock pane that the user cannot move, float or close, and puts a fixed-height
 * CPaneInfoDlg in it.
 */
#include "mapviewer/panes/CPaneInfo.h"

#include "mapviewer/panes/CPaneInfoDlg.h"

CPaneInfo::CPaneInfo(bool showChooser, QWidget* parent) : QDockWidget(QStringLiteral("情報"), parent)
{
    setObjectName(QStringLiteral("CPaneInfo%1").arg(PaneId));
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setAllowedAreas(Qt::TopDockWidgetArea);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // No gripper: an empty title bar.
    setTitleBarWidget(new QWidget(this));
    // The callback starts empty, so choices and clicks are dropped until SetSendMessage supplies
    // one.
    body_ = new CPaneInfoDlg(showChooser, {}, this);
    body_->setFixedHeight(CPaneInfoDlg::InitialHeight);
    setWidget(body_);
}

CPaneInfo::~CPaneInfo() = default;
