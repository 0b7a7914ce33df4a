#pragma once

#include "document/timechart/CTimeChartFigure.h"

#include <QString>

#include <cstdint>
#include <vector>

struct ClinoPoleGaugeRecord;
struct TimeChartPlot;

// The angular velocity of one clinopole (degrees per hour) as a bar per
// reading standing on the zero line against the sheet's dates, with the
// clinopole's two thresholds drawn as lines at plus and minus each. Its record
// holds no partner; one set in memory is drawn in the same box.
class CFigClinoPoleC final : public CTimeChartFigure {
public:
    static constexpr int16_t TypeCode = 33;
    // The first sheet version that holds this figure's record, and the first
    // whose record ends with the threshold-label font.
    static constexpr const char* FirstRecordVersion = "6.90.015";
    static constexpr const char* ThresholdFontVersion = "6.90.017";
    // Velocities and scale ends stay within these; the range starts inside them.
    static constexpr double RangeLimit = 99999.999;
    static constexpr double EmptyRangeTop = -9999.999;
    static constexpr double EmptyRangeBottom = 9999.999;
    // The clinopole item this figure draws: the angular velocity.
    static constexpr int16_t AngularVelocityStyle = 3;

    CFigClinoPoleC();
    ~CFigClinoPoleC() override;

    // Kept and stored as read; the figure draws angular velocities whatever it holds.
    int16_t DrawStyle = AngularVelocityStyle;
    QString fileName;
    int16_t LStyle = 0;
    int16_t LThick = 0;
    int16_t lColor = 9;
    int16_t HStyle = 4;
    // Held, copied and stored; the bar width follows the input interval.
    bool BarWidthUserCheck = false;
    double BarWidthUser = 1.0;
    bool BLnCpFaDrawTh1 = true;
    int16_t INtCpFaLColorTh1 = 0;
    int16_t INtCpFaLStyleTh1 = 0;
    int16_t INtCpFaLThickTh1 = 0;
    bool BLnCpFaDrawTh2 = true;
    int16_t INtCpFaLColorTh2 = 0;
    int16_t INtCpFaLStyleTh2 = 0;
    int16_t INtCpFaLThickTh2 = 0;
    // The legend and threshold-label font is the chart's legend font.
    CFontParam& ThFont() { return DeFont; }
    const CFontParam& ThFont() const { return DeFont; }

    // Bars cut at the top of the frame.
    bool PBLnDrawFrameRange() const { return drawFrameRange_; }
    void SetPBLnDrawFrameRange(bool value) { drawFrameRange_ = value; }

    // The scale parts an automatic scale sets, each only where its flag is
    // set; `Parts` is any record with autoMax, autoMin, autoPitch,
    // autoSubPitch, max, min, pitch and subPitch, so that the figure and its
    // dialog propose by the same rule. The ends step a whole pitch outward
    // (a range end of 0 gives one pitch) and stay within RangeLimit.
    template <class Parts>
    static void ProposeAutoScale(Parts& scale, double max, double min, double height)
    {
        if (scale.autoPitch)
            scale.pitch = AutoPitch(max, min, height);
        if (scale.autoSubPitch)
            scale.subPitch = AutoSubPitch(scale.pitch);
        if (scale.autoMax)
            scale.max = AutoMax(max, scale.pitch);
        if (scale.autoMin)
            scale.min = AutoMin(min, scale.pitch);
    }
    static double AutoPitch(double max, double min, double height);
    static double AutoSubPitch(double pitch);
    static double AutoMax(double max, double pitch);
    static double AutoMin(double min, double pitch);

    // The clinopole the figure names, read from disk first when kept there;
    // -1 for an empty name or one that finds nothing.
    static int32_t PlottedIndex(const QString& name);
    // The largest and smallest angular velocity of every reading of the
    // clinopole, computed afresh, widened to -t..t by each threshold t whose
    // line is on; (EmptyRangeTop, EmptyRangeBottom) when nothing counts.
    static void DataRangeOf(const QString& name, bool threshold1, bool threshold2, double& max, double& min);
    void GetDataRange(double& max, double& min) const;
    // The automatic parts of the scale from a drawn range with max above min.
    void SetAutoScale(double max, double min);
    // The whole scale from the data, whatever the Auto flags; the bottom
    // snaps down onto the pitch (-20 stays -20 with a pitch of 10); without
    // data the scale stays as it is.
    void FSUbGetLayoutFromGraph();
    void FSUbCacheClear() { CacheClear(); }
    // The clinopole's change counter; 0 without one.
    int32_t GetCacheNo() const override;
    // k points per reading and 20 more; 10 without a clinopole.
    int32_t GetCacheDataNum(int32_t k) const;
    static QString GetUnitText(int16_t drawStyle);

    // The bar of a reading at x, `perDay` mm a day: a tenth of the day from x
    // for daily readings, a tenth of 0.0416 day (or of its sixtieth for
    // minutes) ending at x for the finer ones; false for an interval that
    // has no bar width (seconds).
    static bool BarSpan(int32_t inputInterval, double x, double perDay, double& left, double& right);

    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    // Writes nothing for a save version before FirstRecordVersion, which has
    // no record for this figure (the sheet writes a blank row in its place).
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    void GetDataTerm(double& StartDate, double& EndDate) const override;
    // Opens the settings dialog; true when OK changed the figure.
    bool ShowProperty() override;

private:
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const;
    // `velocitiesFresh`: this pass has just computed the clinopole's velocities.
    void DrawBars(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot,
                  bool velocitiesFresh);
    void DrawThresholds(CViewInfo& view, double rate, const TimeChartPlot& plot, const CGraphInfo& graph,
                        const ClinoPoleGaugeRecord& gauge, CDrawCache* recording) const;
    void DrawLegend(CViewInfo& view, double rate, double x) const;
    void CopyOwnInto(CFigClinoPoleC& to) const;

    bool drawFrameRange_ = false;
};
