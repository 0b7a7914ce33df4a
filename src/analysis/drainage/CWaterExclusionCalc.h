#pragma once

#include "analysis/drainage/DayIndexedRain.h"
#include "analysis/drainage/DisplacementDaySet.h"
#include "analysis/drainage/IWaterExclusionHost.h"
#include "analysis/drainage/TrialTally.h"
#include "analysis/drainage/WaterExclusionSettings.h"

#include "instruments/weather/RainRptModule.h"

#include <QString>

#include <cstdint>
#include <vector>

// The days of one period with their value (a water level, or the change of a
// ground gauge since its previous reading), in date order.
struct PeriodDayTable {
    std::vector<double> Dates;
    std::vector<double> Values;

    void Clear()
    {
        Dates.clear();
        Values.clear();
    }
    void Append(double date, double value)
    {
        Dates.push_back(date);
        Values.push_back(value);
    }
    size_t Size() const { return Dates.size(); }
};

// The judgement of groundwater drainage works: for every trial decay
// coefficient α and accumulated days n it classes the days of the periods
// before and after the works by effective rainfall (1-mm classes), counts the
// displacement days among them, and finds per trial the class where the
// cumulative relative frequencies of all days and of displacement days differ
// most: the threshold effective rainfall.
//
// A run calls SetTrialInfo, FSUBMekeEffectiveRainTable, one of the three
// day-table operations, TallyTrialTables and FBLNMakeDisplacementList for
// both periods, in that order; each step answers false when it fails or was
// stopped (FBLNGetJobCancelFlg tells the two apart, ErrorText says why).
class CWaterExclusionCalc {
public:
    // The most trials of one run: the kept tallies of both periods (two
    // tables of 301 classes per trial, 401 when widened) are held in memory
    // whole.
    static constexpr int32_t MaxTrialCount = 2000;
    // Classes of a tally unless the days above it are too many.
    static constexpr int32_t NarrowTopClass = 300;
    static constexpr int32_t WideTopClass = 400;
    // More days than this in the narrow top class of any tally widens all.
    static constexpr int32_t WideningDayCount = 10;

    CWaterExclusionCalc() { Init(); }

    bool PBLnIsJobCancelFlg() const { return cancel_; }
    void PBLnIsJobCancelFlg(bool cancel) { cancel_ = cancel; }
    // The window that shows progress and lets events run; null runs silently.
    void FSUBSetPatentForm(IWaterExclusionHost* host) { host_ = host; }
    void FSUBSetJobCancelFlg(bool cancel) { cancel_ = cancel; }
    bool FBLNGetJobCancelFlg() const { return cancel_; }
    void FSUBClearJobCalcelFlg() { cancel_ = false; }
    void Init() { cancel_ = false; }

    // value - Int(value / divisor) × divisor on four-decimal fixed point (the
    // remainder takes the divisor's sign); the value itself for divisor 0.
    static double FCurMod2(double value, double divisor);
    // `value` truncated toward zero to `digits` decimals.
    static double FDBLToRoundDown(double value, int16_t digits);

    // Keeps the settings (read again by every later step) and counts the
    // trials. False, with ErrorText, for an empty, zero, negative or reversed
    // range, or more trials than MaxTrialCount; the counts are then 0.
    bool SetTrialInfo(const WaterExclusionSettings& settings);
    // The settings are read again by later steps: a temporary would be gone by then.
    bool SetTrialInfo(WaterExclusionSettings&&) = delete;
    void GetTrialCount(int32_t& prmrlngNTrialCount, int32_t& prmrlngAlphaTrialCount) const;
    // The eight trial values kept by SetTrialInfo; the counts stay as counted.
    void GetTrialInfo(WaterExclusionSettings& prmrclsTrialInfo) const;
    // The settings the steps read, as last given to SetTrialInfo; null before.
    const WaterExclusionSettings* Settings() const { return settings_; }

    // Finds the rain data of the trials (1) or the prepared series (any other
    // value). False, with ErrorText, when the gauge is missing; stopped: false.
    bool FSUBMekeEffectiveRainTable(int32_t prmrEffectRainCalcClass);

    // Day tables and displacement days of both periods from the monitored
    // gauge (mode 0: a fall of the level value from the previous day, else
    // from the period's highest value).
    bool FBLNCalcFluctuationPerDayInWaterData(int32_t prmvWaterLvDiffJudgment);
    bool FBLNCalcFluctuationPerDayInExpandData();
    bool FBLNCalcFluctuationPerDayInStratumData();

    // Sizes both trial tables and tallies both periods.
    bool TallyTrialTables(bool includeZeroClass);
    // Cumulative frequencies and thresholds of every trial of one period.
    bool FBLNMakeDisplacementList(bool prmvblnIsDayClassBefore);
    // The displacement days tallied, summed over every trial of the period.
    int32_t FLNGGetHitEffectRainCount(bool prmvblnIsBefore) const;

    TrialTallyTable BeforeTrialTable() const { return before_.Trials; }
    void BeforeTrialTable(const TrialTallyTable& table) { before_.Trials = table; }
    TrialTallyTable AfterTrialTable() const { return after_.Trials; }
    void AfterTrialTable(const TrialTallyTable& table) { after_.Trials = table; }
    bool GetTrialResult(int32_t nIndex, int32_t alphaIndex, bool isBefore, TrialTally& result) const;
    // The trial's result where it is kept, without a copy; null as GetTrialResult fails.
    const TrialTally* TrialResult(int32_t nIndex, int32_t alphaIndex, bool isBefore) const
    {
        const TrialTallyTable& table = Period(isBefore).Trials;
        if (nIndex < 0 || alphaIndex < 0 || size_t(nIndex) >= table.size()
            || size_t(alphaIndex) >= table[size_t(nIndex)].size())
            return nullptr;
        return &table[size_t(nIndex)][size_t(alphaIndex)];
    }

    // Sizes and clears both tables: each trial's α, n and top class. The
    // rows 0 .. top class are laid as each trial is tallied, at the width
    // the tally then has, so that a widening does not lay them twice.
    bool AllocateTrialTables(int32_t nCount, int32_t alphaCount, int32_t topClass);
    static void CalcCumulativeFrequency(int32_t topClass, TrialTally& tally);
    bool IsDisplacementDay(bool isBefore, double date) const { return Period(isBefore).Displaced.Contains(date); }
    bool HasDisplacementKey(bool isBefore, const QString& key) const { return Period(isBefore).Displaced.HasKey(key); }
    // Appends the days of the series dated within the period, in order, to
    // its day table; false when stopped.
    bool CopyPeriodDays(bool isBefore, const std::vector<double>& dates, const std::vector<double>& changes);
    void FlagExpandDisplacementDays(bool isBefore);

    const PeriodDayTable& DayTable(bool isBefore) const { return Period(isBefore).Days; }
    // Why the last failed step failed; empty when it was stopped or none failed.
    const QString& ErrorText() const { return errorText_; }

    // The effective-rainfall request of trial (i, j) over the rain term.
    EffectiveRainRequest TrialRequest(int32_t nIndex, int32_t alphaIndex) const;

private:
    struct PeriodState {
        PeriodDayTable Days;
        DisplacementDaySet Displaced;
        TrialTallyTable Trials;
    };

    PeriodState& Period(bool isBefore) { return isBefore ? before_ : after_; }
    const PeriodState& Period(bool isBefore) const { return isBefore ? before_ : after_; }
    int32_t TrialRows() const { return trialsByRain_ ? nCount_ : 1; }
    int32_t TrialColumns() const { return trialsByRain_ ? alphaCount_ : 1; }
    // Rows 0 .. topClass, each with its class and the threshold, no days.
    std::vector<TrialTallyRow> BlankRows(int32_t topClass) const;
    // The effective rainfall of trial (i, j), computed over the rain term in
    // the storage of `table`.
    DayIndexedRain RainOfTrial(int32_t nIndex, int32_t alphaIndex, EffectiveRainTable&& table) const;
    // Tallies one trial of one period into its narrow rows and the counts of
    // the wide classes above them; answers the days at or above the narrow
    // top class.
    int32_t TallyTrial(const DayIndexedRain& rain, const std::vector<char>& displaced, const PeriodDayTable& days,
                       bool includeZeroClass, TrialTally& tally, int32_t* wideCounts) const;
    void ClearDays();
    bool Fail(const QString& text);
    void Progress(float percent) const;
    void YieldNow() const;

    const WaterExclusionSettings* settings_ = nullptr;
    IWaterExclusionHost* host_ = nullptr;
    bool cancel_ = false;
    QString errorText_;

    double alphaBegin_ = 0, alphaEnd_ = 0, alphaStep_ = 0;
    int16_t nBegin_ = 0, nEnd_ = 0, nStep_ = 0;
    double depth_ = 0, threshold_ = 0;
    int32_t nCount_ = 0, alphaCount_ = 0;

    // The rain of the trials: computed one trial at a time over the term.
    bool trialsByRain_ = true;
    bool rainReady_ = false;
    double rainTermBegin_ = NoDate, rainTermEnd_ = NoDate;
    // The prepared series, indexed once for every lookup of the run.
    DayIndexedRain preparedRain_;

    PeriodState before_;
    PeriodState after_;
};
