#pragma once

#include "analysis/correlation/CDataScatter.h"
#include "analysis/scatter/detail/ScatterDialogBase.h"

#include <QString>

#include <array>
#include <cstdint>

class ScatterFigureBase;

// The settings dialog core of both scatter figures: both axis series, the
// period, the pick-up rule, the scales with their automatic values kept up to
// date from a live sampling, the marks, lines and fonts, on the pages
// "X,Y軸データ" and "全体". It works on copies of the figure's settings; only OK
// writes them back and marks the figure for recalculation. A dialog of one
// figure kind adds its own pages and answers the hooks below.
class ScatterCtlCore : public ScatterDialogBase {
    Q_OBJECT
public:
    ~ScatterCtlCore() override;

protected:
    ScatterCtlCore(const QString& caption, const QString& name, QWidget* parent);

    // Copies the figure in, shows the dialog modally and writes everything
    // back after OK; -1 after OK, 0 after Cancel or closing the window.
    int16_t Edit(ScatterFigureBase& figure);

    // ---- hooks of a dialog that adds pages ----
    // The flag given to the axis choice: true shows "実効雨量" on a rain axis
    // whose gauge is not chosen.
    virtual bool EffectiveRainDefault() const { return false; }
    // After the check boxes of "全体" are set at load.
    virtual void LoadExtraPages() {}
    // At the very end of the load.
    virtual void AfterLoad() {}
    // After an axis's kind really changed.
    virtual void AfterKindChanged(int16_t) {}
    // After OK's checks passed and the controls were read, before it closes.
    virtual void AcceptExtraPages() {}

    // ---- working state and its way in and out (ScatterCtlCore.cpp) ----
    void CopyIn(const ScatterFigureBase& figure);
    void WriteBack(ScatterFigureBase& figure);
    void FormLoad();
    void OKButtonClick();
    // The axes' title, kind, instrument and items as the axis page shows them,
    // into the working axes; nothing is checked.
    void ReadAxisChoices();
    void TabStripClick();

    // ---- pages (ScatterCtlCorePages.cpp) ----
    void BuildAxisDataPage();
    void ConnectHandlers();

    // ---- axis controls (ScatterCtlCoreAxes.cpp) ----
    void InitAxisControls();
    void RefillAxisControls(int16_t axis);
    void ShowAxisDataTerm(int16_t axis);
    void LoadAxisControls(int16_t axis);
    void InstrumentClicked(int16_t axis);
    // The checks of OK on the period and the scales; false after a warning.
    bool CheckOkInputs();

    // ---- the live sampling (ScatterCtlCoreScales.cpp) ----
    void SampleDataRanges();
    void ReadScaleGrid();

    // ---- the shared base's hooks ----
    void SamplePreview() override { SampleDataRanges(); }
    void ChangeAxisKind(int16_t axis) override;
    double StoredDepth(int16_t axis) const override { return axis_[size_t(axis)].DataDepth; }
    void StoreDepth(int16_t axis, double depth) override { axis_[size_t(axis)].DataDepth = depth; }
    const CDataScatter& RainSeries(int16_t axis) const override { return axis_[size_t(axis)]; }
    QString RainGauge(int16_t axis) const override;
    void StoreRainParams(int16_t axis, double alpha, int32_t days, int16_t todayNoadd) override;
    CFontParam& AxisTitleFont(int16_t axis) override { return axis_[size_t(axis)].TiFont; }

    std::array<CDataScatter, 2> axis_;
};
