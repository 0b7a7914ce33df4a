#pragma once

#include <QDockWidget>

class CPaneInfoDlg;

// The thin pane "情報" at the top of the window that holds the information
// bar. It has no gripper and can be neither resized, floated nor closed; it
// offers no context menu and keeps no docking state of its own.
class CPaneInfo : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int PaneId = 301;

    // `showChooser`: the request's mode is "Map"; the frame decides it before the pane is made.
    explicit CPaneInfo(bool showChooser, QWidget* parent = nullptr);
    ~CPaneInfo() override;

    CPaneInfoDlg& Body() const { return *body_; }

    QSize sizeHint() const override { return {200, 30}; }

private:
    CPaneInfoDlg* body_ = nullptr;
};
