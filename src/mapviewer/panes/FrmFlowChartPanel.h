#pragma once

#include <QDockWidget>

class FrmFlowChartBody;
class QScrollArea;

// The dockable pane "平面図設定" that holds the command panel. The frame docks
// it at the left; it can be resized, but neither floated, closed nor hidden
// by the user, and it offers no context menu. A pane shorter than the column
// of buttons scrolls it, so that every step stays within reach.
class FrmFlowChartPanel : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int PaneId = 315;

    explicit FrmFlowChartPanel(QWidget* parent = nullptr);
    ~FrmFlowChartPanel() override;

    FrmFlowChartBody& Body() const { return *body_; }
    QScrollArea* Scroller() const { return scroller_; }

    // 165 x 600 when first docked, wider where the font and a scroll bar need it.
    QSize sizeHint() const override;

private:
    FrmFlowChartBody* body_ = nullptr;
    QScrollArea* scroller_ = nullptr;
};
