#include "analysis/drainage/CWaterExclusionCalc.h"

#include "analysis/drainage/WaterExclusionRainSeries.h"
#include "document/CDataHelper.h"
#include "instruments/weather/WeatherModule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>
#include <utility>

namespace {

constexpr int RainKind = 7;

int64_t FixedPoint(double value)
{
    return std::llround(value * 10000.0);
}

bool IsSet(double value)
{
    return std::isfinite(value) && value != MissingValue;
}

} // namespace

double CWaterExclusionCalc::FCurMod2(double value, double divisor)
{
    const int64_t v = FixedPoint(value);
    const int64_t d = FixedPoint(divisor);
    if (d == 0)
        return value;
    const double quotient = std::floor(double(v) / double(d));
    return double(v - int64_t(quotient) * d) / 10000.0;
}

double CWaterExclusionCalc::FDBLToRoundDown(double value, int16_t digits)
{
    if (digits == 0) // every class of every day of every trial
        return std::isfinite(value) ? std::trunc(value) : value;
    const double scale = std::pow(10.0, digits);
    const double x = value * scale;
    if (!std::isfinite(x))
        return value;
    const double fraction = x - std::trunc(x);
    if (fraction > 0)
        return std::floor(x) / scale;
    if (fraction == 0)
        return value;
    return std::trunc(x) / scale;
}

bool CWaterExclusionCalc::Fail(const QString& text)
{
    errorText_ = text;
    return false;
}

void CWaterExclusionCalc::Progress(float percent) const
{
    if (host_)
        host_->SetProgress(percent);
}

void CWaterExclusionCalc::YieldNow() const
{
    if (host_)
        host_->Yield();
}

bool CWaterExclusionCalc::SetTrialInfo(const WaterExclusionSettings& settings)
{
    settings_ = &settings;
    errorText_.clear();
    alphaBegin_ = settings.AlphaTrialBegin;
    alphaEnd_ = settings.AlphaTrialEnd;
    alphaStep_ = settings.AlphaTrialInc;
    nBegin_ = settings.NTrialBegin;
    nEnd_ = settings.NTrialEnd;
    nStep_ = settings.NTrialInc;
    depth_ = settings.DepthForJudge;
    threshold_ = settings.FluctuationForJudge;
    nCount_ = 0;
    alphaCount_ = 0;

    // Counted as the values begin + k × step that do not pass the end; the
    // decay coefficient on four decimals, so that 0.5 + 4 × 0.1 is 0.9 exactly.
    if (!IsSet(alphaBegin_) || !IsSet(alphaEnd_) || !IsSet(alphaStep_) || FixedPoint(alphaStep_) <= 0
        || FixedPoint(alphaBegin_) > FixedPoint(alphaEnd_))
        return Fail(QStringLiteral("αの試行範囲が正しくありません。"));
    if (nBegin_ == MissingInt16 || nEnd_ == MissingInt16 || nStep_ == MissingInt16 || nStep_ <= 0 || nBegin_ < 0
        || nBegin_ > nEnd_)
        return Fail(QStringLiteral("nの試行範囲が正しくありません。"));
    const int64_t alphas = (FixedPoint(alphaEnd_) - FixedPoint(alphaBegin_)) / FixedPoint(alphaStep_) + 1;
    const int64_t ns = (int64_t(nEnd_) - nBegin_) / nStep_ + 1;
    if (alphas * ns > MaxTrialCount)
        return Fail(QStringLiteral("試行回数(%1回)が上限の%2回を超えています。αまたはnの試行範囲を狭くしてください。")
                        .arg(alphas * ns)
                        .arg(MaxTrialCount));
    alphaCount_ = int32_t(alphas);
    nCount_ = int32_t(ns);
    return true;
}

void CWaterExclusionCalc::GetTrialCount(int32_t& prmrlngNTrialCount, int32_t& prmrlngAlphaTrialCount) const
{
    prmrlngNTrialCount = nCount_;
    prmrlngAlphaTrialCount = alphaCount_;
}

void CWaterExclusionCalc::GetTrialInfo(WaterExclusionSettings& prmrclsTrialInfo) const
{
    prmrclsTrialInfo = WaterExclusionSettings{};
    prmrclsTrialInfo.AlphaTrialBegin = alphaBegin_;
    prmrclsTrialInfo.AlphaTrialEnd = alphaEnd_;
    prmrclsTrialInfo.AlphaTrialInc = alphaStep_;
    prmrclsTrialInfo.NTrialBegin = nBegin_;
    prmrclsTrialInfo.NTrialEnd = nEnd_;
    prmrclsTrialInfo.NTrialInc = nStep_;
    prmrclsTrialInfo.DepthForJudge = depth_;
    prmrclsTrialInfo.FluctuationForJudge = threshold_;
}

bool CWaterExclusionCalc::FSUBMekeEffectiveRainTable(int32_t prmrEffectRainCalcClass)
{
    errorText_.clear();
    rainReady_ = false;
    preparedRain_ = DayIndexedRain();
    if (!settings_)
        return Fail(QStringLiteral("試行条件が設定されていません。"));
    if (cancel_)
        return false;
    Progress(0);
    trialsByRain_ = prmrEffectRainCalcClass == 1;
    const QString& name = trialsByRain_ ? settings_->RainDataName : settings_->EffectRainDataName;
    const int32_t gauge = WeatherModule::FindWeatherGauge(RainKind, name, true);
    if (gauge < 0 || gauge > std::numeric_limits<int16_t>::max())
        return Fail(QStringLiteral("降雨データ「%1」が見つかりません。").arg(name));

    rainTermBegin_ = rainTermEnd_ = NoDate;
    CDataHelper::Instance().GetRainSurveyTerm(int16_t(gauge), rainTermBegin_, rainTermEnd_);
    if (!trialsByRain_) {
        // The prepared series as stored: one row per reading, its value taken
        // as the effective rainfall of that reading's date.
        EffectiveRainTable series;
        WaterExclusionRainSeries::FillFromPreparedGauge(series, WeatherModule::WeatherRecords[size_t(gauge)]);
        preparedRain_ = DayIndexedRain(std::move(series), false);
    }
    // The trials' tables are computed one at a time while tallying, so that
    // no more than one whole-term table is held at once.
    rainReady_ = true;
    Progress(0);
    return true;
}

EffectiveRainRequest CWaterExclusionCalc::TrialRequest(int32_t nIndex, int32_t alphaIndex) const
{
    EffectiveRainRequest request;
    request.GaugeName = settings_ ? settings_->RainDataName : QString();
    request.DateStart = rainTermBegin_;
    request.DateEnd = rainTermEnd_;
    request.CalcType = settings_ && settings_->HasIncludedTodayData ? 1 : 0;
    request.Alpha = std::min(alphaStep_ * alphaIndex + alphaBegin_, alphaEnd_);
    request.RDays = int16_t(std::min(int32_t(nBegin_) + nIndex * int32_t(nStep_), int32_t(nEnd_)));
    return request;
}

DayIndexedRain CWaterExclusionCalc::RainOfTrial(int32_t nIndex, int32_t alphaIndex, EffectiveRainTable&& table) const
{
    if (rainTermBegin_ == NoDate || rainTermEnd_ == NoDate)
        return {};
    const EffectiveRainRequest request = TrialRequest(nIndex, alphaIndex);
    RainRptModule::PrepareEffectiveRain(table, request);
    RainRptModule::ComputeEffectiveRain(table, request);
    return DayIndexedRain(std::move(table), true);
}

bool CWaterExclusionCalc::AllocateTrialTables(int32_t nCount, int32_t alphaCount, int32_t topClass)
{
    try {
        TrialTally fresh;
        fresh.TopClass = topClass;
        TrialTallyTable table(size_t(std::max(nCount, 0)), std::vector<TrialTally>(size_t(std::max(alphaCount, 0))));
        for (int32_t i = 0; i < nCount; ++i) {
            double alpha = alphaBegin_;
            for (int32_t j = 0; j < alphaCount; ++j) {
                TrialTally& tally = table[size_t(i)][size_t(j)];
                tally = fresh;
                tally.Alpha = alpha;
                tally.N = int32_t(nBegin_) + i * int32_t(nStep_);
                alpha += alphaStep_;
            }
        }
        before_.Trials = table;
        after_.Trials = std::move(table);
    } catch (const std::bad_alloc&) {
        Progress(0);
        return Fail(QStringLiteral("メモリが不足しているため計算できません。"));
    }
    return true;
}

std::vector<TrialTallyRow> CWaterExclusionCalc::BlankRows(int32_t topClass) const
{
    const TrialTallyRow blank{0, 0, settings_ ? settings_->FluctuationForJudge : threshold_, 0, 0, 0, 0, 0};
    std::vector<TrialTallyRow> rows(size_t(std::max(topClass, 0)) + 1, blank);
    for (int32_t c = 0; c <= topClass; ++c)
        rows[size_t(c)].Class = c;
    return rows;
}

int32_t CWaterExclusionCalc::TallyTrial(const DayIndexedRain& rain, const std::vector<char>& displaced,
                                        const PeriodDayTable& days, bool includeZeroClass, TrialTally& tally,
                                        int32_t* wideCounts) const
{
    // Counted to the wide top class in a small array first (other days at
    // 2c, displacement days at 2c + 1): a day touches it instead of a row.
    std::array<int32_t, 2 * (WideTopClass + 1)> counts{};
    const double* dates = days.Dates.data();
    const char* hits = displaced.data();
    const size_t dayCount = days.Size();
    for (size_t d = 0; d < dayCount; ++d) {
        // The class is the rainfall truncated to whole mm; the rainfall is
        // never negative, so a plain conversion truncates it.
        const double rainfall = rain.At(dates[d]);
        const int32_t h = rainfall < WideTopClass ? int32_t(rainfall) : WideTopClass;
        if (h == 0 && !includeZeroClass)
            continue;
        ++counts[2 * size_t(h) + (hits[d] ? 1 : 0)];
    }
    const int32_t top = int32_t(tally.Rows.size()) - 1;
    int32_t atNarrowTop = 0;
    for (size_t c = NarrowTopClass; c <= WideTopClass; ++c)
        atNarrowTop += counts[2 * c] + counts[2 * c + 1];
    if (top == NarrowTopClass) {
        // The narrow top row collects every day at or above it; the classes
        // above it stay bare counts until a widening asks for their rows.
        if (wideCounts)
            std::copy(counts.begin() + 2 * (NarrowTopClass + 1), counts.end(), wideCounts);
        for (size_t c = NarrowTopClass + 1; c <= WideTopClass; ++c) {
            counts[2 * NarrowTopClass] += counts[2 * c];
            counts[2 * NarrowTopClass + 1] += counts[2 * c + 1];
        }
    }
    tally.DayCount = 0;
    tally.DisplacementDayCount = 0;
    for (size_t c = 0; c < tally.Rows.size(); ++c) {
        TrialTallyRow& row = tally.Rows[c];
        row.OtherDayCount = counts[2 * c];
        row.DisplacementDayCount = counts[2 * c + 1];
        row.DayCount = counts[2 * c] + counts[2 * c + 1];
        tally.DayCount += row.DayCount;
        tally.DisplacementDayCount += row.DisplacementDayCount;
    }
    tally.TopClass = top;
    return atNarrowTop;
}

namespace {

// The classes a widening adds above the narrow top class, each held as its
// other-day and displacement-day count.
constexpr size_t WideCountsPerTally =
    2 * size_t(CWaterExclusionCalc::WideTopClass - CWaterExclusionCalc::NarrowTopClass);

// Gives a narrow tally the rows of the wide classes, with the days counted in
// them (none without counts), as a tally made wide would have counted them.
void Widen(TrialTally& tally, const int32_t* wideCounts)
{
    constexpr int32_t narrow = CWaterExclusionCalc::NarrowTopClass;
    constexpr int32_t wide = CWaterExclusionCalc::WideTopClass;
    TrialTallyRow blank = tally.Rows[size_t(narrow)];
    blank.DayCount = blank.DisplacementDayCount = blank.OtherDayCount = 0;
    // Reserved first: growing by resize would double the rows held.
    tally.Rows.reserve(size_t(wide) + 1);
    tally.Rows.resize(size_t(wide) + 1, blank);
    tally.TopClass = wide;
    for (int32_t c = narrow + 1; c <= wide; ++c)
        tally.Rows[size_t(c)].Class = c;
    if (!wideCounts)
        return;
    TrialTallyRow& top = tally.Rows[size_t(narrow)];
    for (int32_t c = narrow + 1; c <= wide; ++c) {
        TrialTallyRow& row = tally.Rows[size_t(c)];
        const int32_t* pair = wideCounts + 2 * size_t(c - narrow - 1);
        row.OtherDayCount = pair[0];
        row.DisplacementDayCount = pair[1];
        row.DayCount = pair[0] + pair[1];
        top.OtherDayCount -= row.OtherDayCount;
        top.DisplacementDayCount -= row.DisplacementDayCount;
        top.DayCount -= row.DayCount;
    }
}

} // namespace

bool CWaterExclusionCalc::TallyTrialTables(bool includeZeroClass)
{
    errorText_.clear();
    if (!settings_ || !rainReady_)
        return Fail(QStringLiteral("実効雨量が計算されていません。"));
    try {
        const int32_t rows = TrialRows();
        const int32_t columns = TrialColumns();
        // Every tally is counted to the wide top class but kept narrow, the
        // days of the classes above held as bare counts (only for a tally
        // that has any). Once a tally needs the width, the tallies so far get
        // their wide rows from the counts and the rest are laid wide. This
        // gives the tallies of a narrow pass and, where it widens, of a wide
        // pass redone from the start, with one effective-rainfall table per
        // trial; rows are laid as each trial is tallied, never twice.
        if (!AllocateTrialTables(rows, columns, NarrowTopClass))
            return false;
        const std::vector<TrialTallyRow> narrowRows = BlankRows(NarrowTopClass);
        const std::vector<TrialTallyRow> wideRows = BlankRows(WideTopClass);
        const size_t trials = size_t(rows) * size_t(columns);
        std::array<int32_t, WideCountsPerTally> above{};
        std::vector<int32_t> wideCounts;
        // Where each tally's counts start in wideCounts; none: -1.
        std::vector<int64_t> wideCountsAt(2 * trials, -1);
        YieldNow();
        std::vector<char> displaced[2];
        for (int p = 0; p < 2; ++p) {
            const PeriodState& period = Period(p == 0);
            displaced[p].resize(period.Days.Size());
            for (size_t d = 0; d < period.Days.Size(); ++d)
                displaced[p][d] = period.Displaced.Contains(period.Days.Dates[d]) ? 1 : 0;
        }
        bool widened = false;
        int32_t sinceYield = 0;
        // One trial's table at a time, each in the storage of the last,
        // laid first for the last n row, whose lead-in is the longest.
        EffectiveRainTable storage;
        if (trialsByRain_ && rows > 0)
            RainRptModule::PrepareEffectiveRain(storage, TrialRequest(rows - 1, 0));
        Progress(0);
        for (int32_t i = 0; i < rows; ++i) {
            for (int32_t j = 0; j < columns; ++j) {
                if (cancel_)
                    return false;
                DayIndexedRain trialRain = trialsByRain_ ? RainOfTrial(i, j, std::move(storage)) : DayIndexedRain();
                const DayIndexedRain& rain = trialsByRain_ ? trialRain : preparedRain_;
                const size_t trial = size_t(i) * size_t(columns) + size_t(j);
                bool widen = false;
                for (int p = 0; p < 2; ++p) {
                    TrialTally& tally = Period(p == 0).Trials[size_t(i)][size_t(j)];
                    tally.Rows = widened ? wideRows : narrowRows;
                    const int32_t atTop =
                        TallyTrial(rain, displaced[p], Period(p == 0).Days, includeZeroClass, tally, above.data());
                    if (widened)
                        continue;
                    widen = widen || atTop > WideningDayCount;
                    if (std::any_of(above.begin(), above.end(), [](int32_t days) { return days != 0; })) {
                        wideCountsAt[size_t(p) * trials + trial] = int64_t(wideCounts.size());
                        wideCounts.insert(wideCounts.end(), above.begin(), above.end());
                    }
                }
                storage = trialRain.Release();
                if (widen) {
                    for (int p = 0; p < 2; ++p)
                        for (size_t done = 0; done <= trial; ++done) {
                            const int64_t at = wideCountsAt[size_t(p) * trials + done];
                            Widen(Period(p == 0).Trials[done / size_t(columns)][done % size_t(columns)],
                                  at < 0 ? nullptr : &wideCounts[size_t(at)]);
                        }
                    std::vector<int32_t>().swap(wideCounts);
                    widened = true;
                }
                if (++sinceYield > 50) {
                    sinceYield = 0;
                    YieldNow();
                }
            }
            if (rows > 1)
                Progress(float(std::trunc(double(i) / double(rows - 1) * 100.0)));
        }
    } catch (const std::bad_alloc&) {
        Progress(0);
        return Fail(QStringLiteral("メモリが不足しているため計算できません。"));
    }
    Progress(0);
    return true;
}

void CWaterExclusionCalc::CalcCumulativeFrequency(int32_t topClass, TrialTally& tally)
{
    const int32_t top = std::min(topClass, int32_t(tally.Rows.size()) - 1);
    const double days = tally.DayCount;
    const double displaced = tally.DisplacementDayCount;
    double all = 0;
    double hits = 0;
    double largest = 0;
    int32_t largestClass = -1;
    for (int32_t c = 0; c <= top; ++c) {
        TrialTallyRow& row = tally.Rows[size_t(c)];
        if (days > 0) {
            all += row.DayCount / days;
            row.CumulativeAll = all;
        }
        if (displaced > 0) {
            hits += row.DisplacementDayCount / displaced;
            row.CumulativeDisplacement = hits;
        }
        row.Difference = std::fabs(row.CumulativeAll - row.CumulativeDisplacement);
        // Ties go to the higher class; class 0 and a difference of 0 (the
        // curves never part) give no threshold.
        if (c > 0 && row.Difference > 0 && row.Difference >= largest) {
            largest = row.Difference;
            largestClass = c;
        }
    }
    tally.LargestDifferenceClass = displaced > 0 && largestClass > 0 ? largestClass : 0;
}

bool CWaterExclusionCalc::FBLNMakeDisplacementList(bool prmvblnIsDayClassBefore)
{
    TrialTallyTable& table = Period(prmvblnIsDayClassBefore).Trials;
    const int32_t rows = int32_t(table.size());
    int32_t sinceYield = 0;
    Progress(0);
    for (int32_t i = 0; i < rows; ++i) {
        for (TrialTally& tally : table[size_t(i)]) {
            if (cancel_)
                return false;
            CalcCumulativeFrequency(tally.TopClass, tally);
            if (++sinceYield > 25) {
                sinceYield = 0;
                YieldNow();
            }
        }
        if (rows > 1)
            Progress(float(std::trunc(double(i) / double(rows - 1) * 100.0)));
    }
    Progress(0);
    return true;
}

int32_t CWaterExclusionCalc::FLNGGetHitEffectRainCount(bool prmvblnIsBefore) const
{
    int32_t total = 0;
    for (const auto& row : Period(prmvblnIsBefore).Trials)
        for (const TrialTally& tally : row)
            total += tally.DisplacementDayCount;
    return total;
}

bool CWaterExclusionCalc::GetTrialResult(int32_t nIndex, int32_t alphaIndex, bool isBefore, TrialTally& result) const
{
    const TrialTallyTable& table = Period(isBefore).Trials;
    if (nIndex < 0 || alphaIndex < 0 || size_t(nIndex) >= table.size()
        || size_t(alphaIndex) >= table[size_t(nIndex)].size())
        return false;
    result = table[size_t(nIndex)][size_t(alphaIndex)];
    return true;
}
