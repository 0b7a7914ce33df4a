#pragma once

#include <QWidget>

#include <cstdint>

class CDataARW;
struct ARWCtlDisplaySettings;

// The "全体" page of the regression settings dialog: the gap rule, the value
// scale with its automatic proposal from the target instrument, the tick
// styles and the scale and month lines. It edits the dialog's display
// settings and reads the dialog's regression mirror (target kind and name,
// analysis period, tilt component, interval) when it proposes a scale.
class ARWCtlOverallPage : public QWidget {
    Q_OBJECT
public:
    ARWCtlOverallPage(ARWCtlDisplaySettings& display, const CDataARW& regression, QWidget* parent = nullptr);
    ~ARWCtlOverallPage() override;

    // Fills the controls from the settings as they stand (the stored scale
    // is shown, nothing is recomputed). The boxes' reactions are quiet
    // while it runs. The kind's captions and unit are UpdateTargetKind's:
    // call it first.
    void Load();
    // After the target kind changed: the scale frame's caption and row
    // captions (depths for a water level) and the kind's unit.
    void UpdateTargetKind();
    // The unit shown beside the four scale boxes.
    void SetScaleUnitLabels(const QString& unit);
    // The scale frame with its boxes is usable only while the target exists.
    void SetTargetExists(bool exists);
    // The automatic proposal: the target's data range from its current
    // readings, then every value whose automatic flag is set, shown in the
    // boxes; the scale frame follows the target's existence (blank boxes and
    // a disabled frame when it does not exist).
    void CalcAutoScale();
    // All four automatic flags set, their boxes checked and the scale
    // proposed (another tilt component was chosen): call it once the new
    // component is in the regression, so that the proposal is for that one.
    void SetAllAutomatic();
    // On OK: what the controls hold that the settings do not yet (the month
    // line pitch and start).
    void Commit();
    // The check of the scale box holding the focus, for a command reached
    // without the focus leaving it; true when no box of the page has the
    // focus or its entry was accepted.
    bool CheckFocusedBox();

private:
    class Impl;
    Impl* impl_;
};
