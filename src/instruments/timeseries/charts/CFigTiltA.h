#pragma once

#include "common/ColDate.h"
#include "document/timechart/CTimeChartFigure.h"

#include <array>

struct TiltGaugeRecord;
struct TimeChartPlot;

// The chart of one ground tiltmeter against date, in seconds of arc: for each
// of the two components (N-S, E-W) hatched bars of the change since the
// previous reading and a line of the change since the reference reading.
class CFigTiltA final : public CTimeChartFigure {
public:
    static constexpr int16_t TypeCode = 8;
    static constexpr int16_t SeriesCount = 4;

    CFigTiltA();
    ~CFigTiltA() override;

    QString fileName;
    // 1 writes the main leg's directions in the title column.
    int16_t ShowTextNEWS = 0;
    // Reading dates that are drawn neither as bar nor as point.
    ColDate LstDateUndraw;
    // Kept, copied and stored for the plot-date proposals of the settings.
    int32_t DrawFigFromDateStd = 1;

    // Series members, index 0 N-S bars, 1 E-W bars, 2 N-S line, 3 E-W line;
    // LMark 0 and 1 are the marks of the two lines. An index outside 0 to 3
    // throws std::out_of_range.
    bool IsDraw(int16_t index) const;
    void SetIsDraw(int16_t index, bool value);
    int16_t LStyle(int16_t index) const;
    void SetLStyle(int16_t index, int16_t value);
    int16_t LThick(int16_t index) const;
    void SetLThick(int16_t index, int16_t value);
    int16_t lColor(int16_t index) const;
    void SetlColor(int16_t index, int16_t value);
    int16_t HStyle(int16_t index) const;
    void SetHStyle(int16_t index, int16_t value);
    int16_t LMark(int16_t index) const;
    void SetLMark(int16_t index, int16_t value);

    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    void GetDataTerm(double& StartDate, double& EndDate) const override;
    // Opens the chart's settings dialog; true when OK changed the chart.
    bool ShowProperty() override;

    // Largest and smallest drawn value of the drawn series (coefficient
    // applied); false when they give no range (no reading measured).
    bool GetDataRange(double& max, double& min) const;
    // The tiltmeter's change counter; 0 when it is not found.
    int32_t GetCacheNo() const;

private:
    struct Series {
        bool draw = true;
        int16_t style = 0;
        int16_t thick = 0;
        int16_t colour = 0;
        int16_t hatch = 0;
        int16_t mark = 0;
    };
    Series& SeriesAt(int16_t index);
    const Series& SeriesAt(int16_t index) const;
    const TiltGaugeRecord* Gauge() const;
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const;
    void DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot,
                    const TiltGaugeRecord& gauge);
    void DrawNewsLabels(CViewInfo& view, const CGraphInfo& graph, double rate, const TiltGaugeRecord& gauge) const;
    void DrawLegend(CViewInfo& view, double rate, double x) const;
    void CopyTiltInto(CFigTiltA& to) const;

    std::array<Series, SeriesCount> series_;
};
