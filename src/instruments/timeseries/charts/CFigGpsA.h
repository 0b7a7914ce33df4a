#pragma once

#include "document/timechart/CSlotChartFigure.h"

#include <array>

struct GpsObservationPoint;
struct GpsGaugeRecord;
struct TimeChartPlot;

// The chart of up to 100 GPS series against date, in metres: each series one
// component of a survey point's movement since its reference reading (north-
// south, east-west, up-down or a composite length), or its elevation. Lines
// with marks only; the legend names the component of each series.
class CFigGpsA final : public CSlotChartFigure {
public:
    static constexpr int16_t TypeCode = 26;
    static constexpr int32_t ComponentCount = 7;

    CFigGpsA();
    ~CFigGpsA() override;

    // Kept in the record for the settings dialog; while set the chart draws only
    // its month lines and series in a box lowered by SiHeight.
    bool IsSharedByT = false;
    // Height taken off the box while IsSharedByT is set; neither saved nor copied.
    double SiHeight = 0.0;

    // The legend font (the common legend font of the time charts).
    CFontParam& LeFont() { return DeFont; }
    const CFontParam& LeFont() const { return DeFont; }

    // Legend text of component 0 to 6; slot 7 is kept but never saved or read.
    QString LegendText(int32_t index) const;
    void SetLegendText(int32_t index, const QString& text);
    // Component 2 ("UD") plots the elevation itself instead of its change.
    bool PBLnDrawZValAtAltiFlg() const { return drawZAsAltitude_; }
    void SetPBLnDrawZValAtAltiFlg(bool value) { drawZAsAltitude_ = value; }

    // The component a slot plots; an index outside 0 to 99 throws std::out_of_range.
    int32_t GpsVal(int16_t index) const { return slots_.At(index).component; }
    void SetGpsVal(int16_t index, int32_t value) { slots_.At(index).component = value; }

    // The whole scale from the data, whatever the Auto flags; without any
    // plotted value the stored scale stays.
    void GetLayoutFromGraph();

    // Opens the settings dialog; true when it was confirmed.
    bool ShowProperty() override;

    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    void GetDataTerm(double& StartDate, double& EndDate) const override;

    // The largest and smallest plotted value over every reading of the series
    // with a reference reading; crossed (max -99999.999, min 99999.999) when none.
    void GetDataRange(double& max, double& min) const;
    int32_t GetCacheNo() const override;
    int32_t GetCacheDataNum(int32_t k) const;

    // The plotted value of `reading` for a component, against the reference
    // reading, times the coefficient; MissingValue when a coordinate it needs,
    // of the reading or of the reference, is missing, or for an unknown component.
    static double PlottedValue(int32_t component, const GpsObservationPoint& reading,
                               const GpsObservationPoint& reference, bool elevation, double coef);
    // The reference reading of a point: the first dated on or after dateStd when
    // that is set, else the first; -1 when there is none.
    static int32_t ReferenceIndex(const GpsGaugeRecord& gauge, double dateStd);

private:
    void CopyOwnInto(CFigGpsA& to) const;
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const;
    void DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot,
                    const std::vector<double>& drawnFrom);
    void DrawLegend(CViewInfo& view, double rate, double x) const;
    QString LegendRowText(const TimeChartSlot& slot) const;

    std::array<QString, 8> legendTexts_;
    bool drawZAsAltitude_ = false;
};
