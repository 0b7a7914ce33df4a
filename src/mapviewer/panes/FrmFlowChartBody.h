#pragma once

#include "mapviewer/panes/PaneMessages.h"

#include <QColor>
#include <QWidget>

#include <array>

class CExpButton;
class QGroupBox;

// The body of the command panel: a column of large buttons, one per editing
// step of the plan and one per export. A button does no work itself: it marks
// itself as the current step and tells the frame, which opens the step.
class FrmFlowChartBody : public QWidget {
    Q_OBJECT
public:
    // The buttons by the numbers the program has always given them, in their order.
    enum Control : int {
        Jobsite = 1002,
        Background = 1003,
        InstAngle = 1007,
        Inclino = 1001,
        Dist = 1004,
        Tilt = 1005,
        Gps = 1006,
        Expand = 1032,
        CadOutput = 1036,
        ShapefileOutput = 1037,
        OutputGroup = 1038,
    };
    static constexpr int ButtonCount = 10;
    static const QColor BackgroundColour;

    explicit FrmFlowChartBody(PaneSendMessage send = {}, QWidget* parent = nullptr);
    ~FrmFlowChartBody() override;

    void SetSendMessage(PaneSendMessage send) { send_ = std::move(send); }

    // The button of that number, or null; `ButtonAt` counts in the panel's order.
    CExpButton* Button(int control) const;
    CExpButton* ButtonAt(int order) const { return buttons_[size_t(order)]; }
    QGroupBox* OutputGroupBox() const { return group_; }
    // The number of the checked button (there is always one), or 0.
    int CheckedButton() const;

    // What a click on the button does: it alone is checked, then its message goes.
    void SelectButton(int control);
    // The frame enables or disables a step (1003 only in figure mode, 1037 not in figure mode).
    void EnableButton(int control, bool enabled);
    // The plan view's map mode, as the frame applies a plan.
    void SetMapMode(bool mapMode) { mapMode_ = mapMode; }
    bool MapMode() const { return mapMode_; }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyLook();
    void LayOut();
    void SetHot(CExpButton* button);

    PaneSendMessage send_;
    std::array<CExpButton*, ButtonCount> buttons_{};
    QGroupBox* group_ = nullptr;
    QSize laidOut_;
    bool mapMode_ = true;
};
