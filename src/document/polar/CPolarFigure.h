#pragma once

#include "common/ColDate.h"
#include "common/Values.h"
#include "document/CDrawCache.h"
#include "document/CFigure.h"
#include "document/SingleInstrumentMembers.h"
#include "document/polar/PolarFigureTraits.h"
#include "document/polar/PolarGeometry.h"
#include "drawing/CFontParam.h"

#include <QString>

class QWidget;

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// A direction figure: the path one instrument's readings took in a plane over
// a period, around the centre of two crossed axes with distance rings. The
// kinds (tiltmeter, GPS point, clinopole) share the settings, the record and
// the frame, and differ in their traits and in how a reading moves the path.
// Stored flags are 16-bit: -1 on, 0 off.
class CPolarFigure : public CFigure, public SingleInstrumentMembers {
public:
    ~CPolarFigure() override;

    const PolarFigureTraits& Traits() const { return traits_; }

    QString fileName;          // the instrument drawn
    QString KoName;            // the name written after the title
    CFontParam KoFont;         // the name and the axis texts; its size sets the margins
    QString Title;
    CFontParam TiFont;
    double DateStart = NoDate;
    double DateEnd = NoDate;
    // One arrow from the start of the period to its end instead of the path.
    bool DrawArrow = false;
    // The scale maximum, which the half-length of the axes stands for; 0 or
    // less: frame without scale and without plot.
    double DataMax = 0.0;
    double MePitch = 0.0;      // distance between rings
    CFontParam MeFont;         // the ring values, the unit and the period
    int16_t LStyle = 0;
    int16_t LThick = 0;
    int16_t lColor = 0;
    int16_t LMark = 0;
    double LSize = 0.5;
    int16_t LStyleW = 0;       // the axes and rings
    int16_t LThickW = 0;
    int16_t LColorW = 0;
    // The period ends at the instrument's latest reading instead of DateEnd.
    bool IsFigureDateLatest = false;
    ColDate LstDateUndraw;
    // Kept for the plot-date dialog.
    int32_t DrawFigFromDateStd = 1;

    // Axis texts 0 to 3 and their subscripts; any other index throws std::out_of_range.
    QString AxisLargeText(int16_t index) const;
    void SetAxisLargeText(int16_t index, const QString& text);
    QString AxisSmallText(int16_t index) const;
    void SetAxisSmallText(int16_t index, const QString& text);

    // Drops the recorded path.
    void CacheClear() { cache_.CacheClear(); }
    const CDrawCache& DrawCache() const { return cache_; }
    // The end of the period the last pass drew.
    double DrawEndDate() const { return drawEndDate_; }
    // The instrument's index in its store, read from disk first; -1 when none.
    int32_t InstrumentIndex() const;

    // ---- CFigure ----
    bool WriteWaku(int16_t index) const override;
    void SetWriteWaku(int16_t index, bool value) override;
    int16_t FigType() const override { return traits_.TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // Every kind opens its own settings dialog.
    bool ShowProperty() override = 0;
    // The first and last dated reading; a single reading's period ends one
    // interval of the instrument later.
    void GetDataTerm(double& StartDate, double& EndDate) const override;

    // Where the axes stand in the box as it is now.
    PolarGeometry Geometry() const;

    // Room for the recording of a path over readings i0 to i1: never below 10.
    static int32_t PathCacheSize(int32_t i0, int32_t i1);

protected:
    explicit CPolarFigure(const PolarFigureTraits& traits);

    // The rows of the record a kind adds to the shared ones.
    enum class KindRow { AfterDates, AfterTitle, AfterPlotDates };
    virtual void WriteKindRow(BinaryWriter& fn, KindRow row, int16_t Mode, const QString& SaveVersion) const;
    virtual void ReadKindRow(BinaryReader& fn, KindRow row, int16_t Mode, const QString& LoadVersion);
    // A figure of the same kind with the creation defaults.
    virtual std::unique_ptr<CPolarFigure> NewBlank() const = 0;
    // The kind's own settings into a figure of the same kind.
    virtual void CopyOwnInto(CPolarFigure& to) const;
    // What the kind's path depends on besides the shared settings and the
    // instrument's edit counter (settings of the instrument that raise no count).
    virtual void AppendDrawnFrom(std::vector<double>& from, int32_t index) const;
    // Draws the kind's plot over the frame, for an existing instrument and a
    // positive scale.
    virtual void DrawPlot(CViewInfo& view, double rate, const PolarGeometry& g, int32_t index) = 0;

    // The path pass: true when the kept recording was replayed (and nothing is
    // to be drawn); otherwise the recording to draw into, null when this pass
    // does not record.
    bool ReplayPath(CViewInfo& view, double rate);
    CDrawCache* StartPathRecording(int32_t size);
    // The arrow's tip value kept by an earlier screen pass drawn from the same
    // data and settings; false when none is kept or this pass keeps none.
    bool KeptArrowValue(double& x, double& y) const;
    // Keeps the arrow's tip value for later screen passes, when this pass records.
    void KeepArrowValue(double x, double y);
    // The name written after the title.
    virtual QString NameLabel() const { return KoName; }

private:
    void TakeFrom(const CPolarFigure& read);
    void CopyPolarInto(CPolarFigure& to) const;
    void DrawFrame(CViewInfo& view, double rate, const PolarGeometry& g, int32_t index) const;
    std::vector<double> PathDrawnFrom(const CGraphInfo& ginfo, const PolarGeometry& g, int32_t index) const;

    QString DataName() const override { return fileName; }
    const ColDate& UndrawnDates() const override { return LstDateUndraw; }
    void SetUndrawnDates(ColDate dates) override { LstDateUndraw = std::move(dates); }

    const PolarFigureTraits& traits_;
    std::array<bool, 4> waku_{true, true, true, true};
    std::array<QString, 4> axisLarge_;
    std::array<QString, 4> axisSmall_;
    double drawEndDate_ = NoDate;
    CDrawCache cache_;
    bool useCache_ = false;
    std::vector<double> pathKey_;
};
