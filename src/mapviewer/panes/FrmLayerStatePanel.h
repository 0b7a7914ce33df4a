#pragma once

#include <QDockWidget>

class FrmLayerState;

// The dockable pane "計器一覧" that holds the layer state body. The frame docks
// it at the bottom; it can be resized, but neither floated, closed nor hidden
// by the user, and it offers no context menu.
class FrmLayerStatePanel : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int PaneId = 310;

    explicit FrmLayerStatePanel(QWidget* parent = nullptr);
    ~FrmLayerStatePanel() override;

    FrmLayerState& Body() const { return *body_; }

    // The size the pane asks for when it is first docked: 475 x 140, taller
    // where the font needs it to show the notice's box whole.
    QSize sizeHint() const override;

private:
    FrmLayerState* body_ = nullptr;
};
