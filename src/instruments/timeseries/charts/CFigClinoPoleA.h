#pragma once

#include "document/timechart/CSlotChartFigure.h"

#include <array>

struct ClinoPoleGaugeRecord;
struct TimeChartPlot;

// The chart of up to 100 clinopoles against date, one quantity per chart by
// its draw style: X, Y or composite tilt, angular velocity as bars with the
// clinopoles' threshold lines, or temperature. Values are drawn as stored: the
// chart has no reference date. A partner and the shared flag come from a stored
// record only; the figure interface answers none and ignores what it is given.
class CFigClinoPoleA final : public CSlotChartFigure {
public:
    static constexpr int16_t TypeCodeX = 30;
    static constexpr int16_t TypeCodeY = 31;
    static constexpr int16_t TypeCodeComposite = 32;
    static constexpr int16_t TypeCodeTemperature = 34;
    // The type codes the figure factory creates this chart for.
    static constexpr std::array<int16_t, 4> FactoryTypeCodes{TypeCodeX, TypeCodeY, TypeCodeComposite,
                                                             TypeCodeTemperature};

    enum DrawStyles : int16_t { StyleX = 0, StyleY = 1, StyleComposite = 2, StyleAngularVelocity = 3, StyleTemperature = 4 };

    CFigClinoPoleA();
    ~CFigClinoPoleA() override;
    // A new chart drawing and titled for what the type code stands for (a
    // stored record may bring another draw style).
    static std::unique_ptr<CFigClinoPoleA> NewOfType(int16_t typeCode);

    // Stored for the settings dialog; never read while drawing.
    bool IsSharedByT = false;
    int16_t DrawStyle = StyleX;
    bool BLnCpFaDrawTh1 = true;
    int16_t INtCpFaLColorTh1 = 0;
    int16_t INtCpFaLStyleTh1 = 0;
    int16_t INtCpFaLThickTh1 = 0;
    bool BLnCpFaDrawTh2 = true;
    int16_t INtCpFaLColorTh2 = 0;
    int16_t INtCpFaLStyleTh2 = 0;
    int16_t INtCpFaLThickTh2 = 0;

    // Angular-velocity bars cut at the top of the frame.
    bool PBLnDrawFrameRange() const { return drawFrameRange_; }
    void SetPBLnDrawFrameRange(bool value) { drawFrameRange_ = value; }

    static QString FSTrGetUnitTextFromDrawStyle(int32_t drawStyle);
    // The whole scale from the data of the draw style, whatever the Auto flags;
    // nothing without data.
    void FSUbGetLayoutFromGraph();
    void FSUbCacheClear() { CacheClear(); }

    CFigure* FigShare() const override { return nullptr; }
    void SetFigShare(std::unique_ptr<CFigure> partner) override;
    bool IsShared() const override { return false; }
    void SetIsShared(bool value) override;

    int16_t FigType() const override;
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    void GetDataTerm(double& StartDate, double& EndDate) const override;
    // Opens the chart's settings dialog; true when OK changed the chart.
    bool ShowProperty() override;

    // The largest and smallest value of the style over the plotted slots, the
    // derived values computed afresh; max -9999.999 and min 9999.999 without any.
    void GetDataRange(int16_t style, double& max, double& min) const;
    void SetAutoScale(double max, double min);
    int32_t GetCacheNo() const override;
    int32_t GetCacheDataNum(int32_t k) const;

    // A threshold label: the words, then the value with one or two decimals and "°/h".
    static QString ThresholdLabel(int threshold, bool above, double value);

private:
    struct ThresholdPen {
        bool draw;
        int16_t colour;
        int16_t style;
        int16_t thick;
    };
    void CopyOwnInto(CFigClinoPoleA& to) const;
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const;
    // The draw-style routines.
    void DrawSeries(int16_t mode, CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot);
    void DrawTemperature(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot);
    void DrawAngularVelocity(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot);
    void DrawLines(int16_t mode, CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot);
    void DrawThreshold(CViewInfo& view, double rate, const TimeChartPlot& plot, int threshold, double t,
                       CDrawCache* recording) const;
    void DrawLegend(CViewInfo& view, double rate, double x) const;
    // Starts a recording or replays the held one; false when replayed.
    bool BeginSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot, int32_t k,
                     CDrawCache*& recording);

    bool drawFrameRange_ = false;
};
