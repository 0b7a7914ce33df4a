#pragma once

#include "analysis/drainage/TrialTally.h"
#include "analysis/drainage/WaterExclusionFigureSettings.h"
#include "analysis/drainage/WaterExclusionSettings.h"
#include "document/CDrawCache.h"
#include "document/CFigure.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct WeatherGaugeRecord;

// The threshold effective-rainfall figure of a graph sheet: a daily rain chart
// that carries every setting of one drainage-works judgement and its result,
// the threshold effective rainfall before and after the works and, once a
// trial has been chosen, the trial tables of both periods.
//
// Its partner figure and shared flag live only in the record: FigShare and
// IsShared answer none and false, as a chart of its own.
class CFigWaterExclusion final : public CFigure, public WaterExclusionFigureSettings {
public:
    static constexpr int16_t TypeCode = 25;
    static constexpr int16_t TemplateMode = 1;
    // The first file version with this figure's record, and the first whose
    // record ends with the month-line pitch and start.
    static constexpr const char* RecordVersion = "4.90.000";
    static constexpr const char* MonthPitchVersion = "6.90.000";

    CFigWaterExclusion();
    ~CFigWaterExclusion() override;

    bool PBLNKeepTrialInfoFlg() const { return blnKeepTrialInfoFlg; }
    void PBLNKeepTrialInfoFlg(bool keep) { blnKeepTrialInfoFlg = keep; }
    // Sizes both trial tables to 0..nUpper × 0..alphaUpper empty tallies (upper
    // bounds, not counts); false, and nothing changed, for a negative bound.
    bool FSUBInitEffectiveRainList(int32_t prmvlngTrialNCount, int32_t prmvlngTrialAlphaCount);
    // Every field to its construction default.
    void Init();
    // Takes the box, frame sides, title, fonts and every copied setting of
    // `aSrc` (fileName from its RainDataName), and full copies of its trial
    // tables; drops the partner. Nothing for a figure of another class.
    void CopyFrom(const CFigure& aSrc);

    // Full copies of the trial tables (first index the n trial, second α);
    // a table set replaces the figure's with its own bounds.
    TrialTallyTable BeforeTrialTable() const { return before_; }
    void BeforeTrialTable(const TrialTallyTable& table) { before_ = table; }
    TrialTallyTable AfterTrialTable() const { return after_; }
    void AfterTrialTable(const TrialTallyTable& table) { after_ = table; }
    // A table handed over whole, without a copy.
    void BeforeTrialTable(TrialTallyTable&& table) { before_ = std::move(table); }
    void AfterTrialTable(TrialTallyTable&& table) { after_ = std::move(table); }

    // The judgement's inputs as this figure holds them now. The calculation
    // keeps a reference to what it is given, so the caller keeps the result
    // alive for the whole run.
    WaterExclusionSettings TrialSettings() const;

    bool WriteWaku(int16_t index) const override;
    void SetWriteWaku(int16_t index, bool value) override;
    int16_t FigType() const override { return TypeCode; }
    // The record exists from RecordVersion on; an older file holds none, and
    // such a figure reads back with its construction defaults. A damaged
    // record throws DataFileError and leaves the figure as it was.
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    // A new figure of the construction defaults that has run CopyFrom on this one.
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    void Move(double dx, double dy) override;
    bool ShowProperty() override;
    // From the before-works begin to the after-works end (a period of one
    // instant widened by a day); NoDate in both unless both dates are set.
    void GetDataTerm(double& StartDate, double& EndDate) const override;

    // The gauge the drawing takes its readings from: the rain gauge
    // RainDataName, or the prepared series EffectRainDataName when
    // CalcEffectRainClass is not 1; loaded on first use, -1 for none.
    int32_t FindRainGauge() const;
    // Drops the screen recording of the rain bars and the curve.
    void CacheClear();
    const CDrawCache& Cache() const { return cache_; }

private:
    // The kept trial block of the record: the chosen trial, the bounds and both tables.
    void WriteTrialTables(BinaryWriter& fn) const;
    void ReadTrialTables(BinaryReader& fn);
    // Whether the kept tables can stand in a record: both of one rectangular
    // size, every tally with a full class table.
    bool TrialTablesWritable() const;

    // The drawing pass (CFigWaterExclusionDraw.cpp).
    //
    // What a recording of the bars and the curve is drawn from besides the
    // gauge's revision: box, sheet frame and period, scale, the settings of
    // bars and curve, the undrawn days and the readings themselves.
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo, const WeatherGaugeRecord* gauge) const;
    // Keeps the recording only while everything it was drawn from holds.
    void CheckCacheBeforeDraw(const CGraphInfo& ginfo, const WeatherGaugeRecord* gauge, const CViewInfo& vinfo,
                              double rate);
    // The automatic tick intervals and top of the rain axis from the gauge's
    // largest reading (kept with a recording, so a replay walks no readings).
    void ApplyAutoScale(const WeatherGaugeRecord& gauge);
    // Frame, title column, unit text, value axis, grid and month lines.
    void DrawFrame(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const QString& unit);
    void DrawTitle(CViewInfo& vinfo, double rate, double e, double f, const QString& unit);
    // Bars and curve (recorded or replayed), the threshold lines and the
    // information block.
    void DrawReadings(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const WeatherGaugeRecord& gauge);
    void DrawThresholdLines(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, bool placesDays);
    void DrawInformation(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate);

    std::array<bool, 4> writeWaku_{true, true, true, true};
    // The partner figure and shared flag as the record holds them.
    std::unique_ptr<CFigure> partner_;
    bool isShared_ = false;
    TrialTallyTable before_;
    TrialTallyTable after_;
    // The screen recording of the bars and the curve, and whether this pass
    // records or replays.
    CDrawCache cache_;
    bool useCache_ = false;
};
