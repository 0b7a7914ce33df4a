// The day tables and displacement days of both periods, from the readings of
// the monitored water-level gauge, extensometer or multi-layer gauge.

#include "analysis/drainage/CWaterExclusionCalc.h"

#include "instruments/multilayer/StratumModule.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/water/WaterModule.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Allows for the binary error of a difference that equals the threshold.
constexpr double Allowance = 0.0000001;

bool IsDated(double date)
{
    return std::isfinite(date) && date != NoDate;
}

bool HasValue(const ObservationPoint& reading)
{
    return IsDated(reading.date) && reading.value != MissingValue && std::isfinite(reading.value);
}

size_t StoredCount(int32_t count, size_t held)
{
    return std::min(size_t(std::max(count, 0)), held);
}

// The dated days of a ground gauge with the change of each: as read for a
// gauge that stores changes, from the previous valued reading for one that
// stores cumulative values (the first gives 0). A missing value changes
// nothing, and the next change is taken from the last reading with a value.
class ChangeSeries {
public:
    explicit ChangeSeries(bool cumulative) : cumulative_(cumulative) {}

    void Add(double date, bool valued, double value)
    {
        double change = 0;
        if (!cumulative_) {
            change = valued ? value : 0;
        } else if (valued) {
            change = hasBase_ ? value - base_ : 0;
            base_ = value;
            hasBase_ = true;
        }
        Dates.push_back(date);
        Changes.push_back(change);
    }

    std::vector<double> Dates;
    std::vector<double> Changes;

private:
    bool cumulative_;
    bool hasBase_ = false;
    double base_ = 0;
};

} // namespace

void CWaterExclusionCalc::ClearDays()
{
    for (PeriodState* period : {&before_, &after_}) {
        period->Days.Clear();
        period->Displaced.Clear();
    }
}

bool CWaterExclusionCalc::CopyPeriodDays(bool isBefore, const std::vector<double>& dates,
                                         const std::vector<double>& changes)
{
    const double begin = isBefore ? settings_->BeginDateInBeforeExec : settings_->BeginDateInAfterExec;
    const double end = isBefore ? settings_->EndDateInBeforeExec : settings_->EndDateInAfterExec;
    PeriodDayTable& days = Period(isBefore).Days;
    for (size_t k = 0; k < dates.size() && k < changes.size(); ++k) {
        if (dates[k] < begin || dates[k] > end)
            continue;
        days.Append(dates[k], changes[k]);
        if (cancel_)
            return false;
    }
    return true;
}

void CWaterExclusionCalc::FlagExpandDisplacementDays(bool isBefore)
{
    PeriodState& period = Period(isBefore);
    const double threshold = settings_->FluctuationForJudge;
    const bool fallCounts = settings_->ExpandCalcClass == 1;
    // The first day of a period has no change within the period to judge.
    for (size_t k = 1; k < period.Days.Size(); ++k) {
        const double change = period.Days.Values[k];
        if ((fallCounts ? Allowance - change : change + Allowance) >= threshold)
            period.Displaced.Add(period.Days.Dates[k]);
    }
}

bool CWaterExclusionCalc::FBLNCalcFluctuationPerDayInWaterData(int32_t prmvWaterLvDiffJudgment)
{
    errorText_.clear();
    if (!settings_)
        return Fail(QStringLiteral("試行条件が設定されていません。"));
    const int32_t gauge = WaterModule::FindWaterGauge(settings_->FluctuationDataName, true);
    if (gauge < 0) {
        const QString text = QStringLiteral("選択期間内にデータが未登録です。");
        if (host_)
            host_->Warn(text, QStringLiteral("入力チェック"));
        return Fail(text);
    }
    Progress(0);
    ClearDays();
    try {
        const WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(gauge)];
        const std::vector<ObservationPoint>& points = record.Points;
        const size_t count = StoredCount(record.PointCount, points.size());

        // One value per day from the first day of the before period: a
        // reading of the day as read, a day between readings on the straight
        // line between the valued readings either side of it.
        std::vector<double> dates;
        std::vector<double> levels;
        double day = settings_->BeginDateInBeforeExec;
        if (!IsDated(day))
            return Fail(QStringLiteral("施工前の開始日が設定されていません。"));
        size_t previous = count; // the last valued reading passed; none yet
        size_t k = 0;
        while (k < count) {
            if (cancel_) {
                YieldNow();
                return false;
            }
            const ObservationPoint& reading = points[k];
            if (!IsDated(reading.date)) {
                ++k;
                continue;
            }
            if (reading.date < day) {
                if (HasValue(reading))
                    previous = k;
                ++k;
                continue;
            }
            if (reading.date == day) {
                if (HasValue(reading)) {
                    dates.push_back(day);
                    levels.push_back(reading.value);
                    previous = k;
                }
                day += 1;
                ++k;
                continue;
            }
            // A missing reading is bridged over towards the next valued one;
            // its own day stays out of the series.
            size_t next = k;
            while (next < count && !HasValue(points[next]))
                ++next;
            if (previous == count) {
                Progress(0);
                return Fail(QStringLiteral("施工前の開始日が孔内水位の最初の観測日より前です。"));
            }
            if (next == count)
                break;
            const ObservationPoint& before = points[previous];
            const ObservationPoint& after = points[next];
            const double span = after.date - before.date;
            for (; day < reading.date; day += 1) {
                dates.push_back(day);
                levels.push_back(before.value + (after.value - before.value) * (day - before.date) / span);
            }
        }
        YieldNow();

        const int32_t diffJudgment = prmvWaterLvDiffJudgment;
        const double threshold = settings_->FluctuationForJudge;
        for (bool isBefore : {true, false}) {
            if (!CopyPeriodDays(isBefore, dates, levels))
                return false;
            PeriodState& period = Period(isBefore);
            const std::vector<double>& v = period.Days.Values;
            // Levels are depths below the ground, so -1 lies above every
            // level that is read.
            double highest = -1;
            for (double level : v)
                highest = std::max(highest, level);
            // Levels are depths: a smaller value is a higher water table, so
            // a fall of the value from the previous day is a rise of the water.
            for (size_t d = 0; d < v.size(); ++d) {
                const bool marked = diffJudgment == 0 ? d > 0 && v[d - 1] - v[d] >= threshold
                                                      : (highest - v[d]) + Allowance >= threshold;
                if (marked)
                    period.Displaced.Add(period.Days.Dates[d]);
            }
        }
    } catch (const std::exception&) {
        Progress(0);
        return Fail(QStringLiteral("計算中にエラーが発生しました。"));
    }
    Progress(0);
    return true;
}

bool CWaterExclusionCalc::FBLNCalcFluctuationPerDayInExpandData()
{
    errorText_.clear();
    if (!settings_)
        return Fail(QStringLiteral("試行条件が設定されていません。"));
    const int32_t gauge = ExpandModule::FindExpandGauge(settings_->FluctuationDataName, true);
    if (gauge < 0)
        return Fail(QStringLiteral("地盤伸縮計「%1」が見つかりません。").arg(settings_->FluctuationDataName));
    ClearDays();
    try {
        const ExpandGaugeRecord& record = ExpandGauges[size_t(gauge)];
        const size_t count = StoredCount(record.PointCount, record.Points.size());
        ChangeSeries series(record.Header.ValueMode != 0);
        for (size_t k = 0; k < count; ++k) {
            if (cancel_) {
                YieldNow();
                return false;
            }
            const ObservationPoint& reading = record.Points[k];
            if (!IsDated(reading.date))
                continue;
            series.Add(reading.date, HasValue(reading), reading.value);
        }
        if (!CopyPeriodDays(true, series.Dates, series.Changes) || !CopyPeriodDays(false, series.Dates, series.Changes))
            return false;
        FlagExpandDisplacementDays(true);
        FlagExpandDisplacementDays(false);
    } catch (const std::exception&) {
        return Fail(QStringLiteral("計算中にエラーが発生しました。"));
    }
    return true;
}

bool CWaterExclusionCalc::FBLNCalcFluctuationPerDayInStratumData()
{
    errorText_.clear();
    if (!settings_)
        return Fail(QStringLiteral("試行条件が設定されていません。"));
    const int32_t gauge = StratumModule::FindStratumGauge(settings_->FluctuationDataName, true);
    if (gauge < 0)
        return Fail(QStringLiteral("多層移動量計「%1」が見つかりません。").arg(settings_->FluctuationDataName));
    ClearDays();
    try {
        const StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(gauge)];
        const size_t count = StoredCount(record.SurveyCount, record.Surveys.size());
        const bool cumulative = record.Header.ValueMode != 0;
        const double depth = settings_->DepthForJudge;
        ChangeSeries series(cumulative);
        for (size_t s = 0; s < count; ++s) {
            if (cancel_) {
                YieldNow();
                return false;
            }
            const StratumSurvey& survey = record.Surveys[s];
            if (!IsDated(survey.SurveyDate))
                continue;
            const int32_t row = StratumModule::FindDepthRow(depth, gauge, int32_t(s));
            const bool hasRow = row >= 0 && size_t(row) < survey.Value.size();
            if (!hasRow) {
                if (cumulative)
                    return Fail(QStringLiteral("深度%1mの観測値がない観測日があります。").arg(depth));
                continue;
            }
            const double value = survey.Value[size_t(row)];
            series.Add(survey.SurveyDate, value != MissingValue && std::isfinite(value), value);
        }
        const double threshold = settings_->FluctuationForJudge;
        for (bool isBefore : {true, false}) {
            if (!CopyPeriodDays(isBefore, series.Dates, series.Changes))
                return false;
            PeriodState& period = Period(isBefore);
            for (size_t d = 0; d < period.Days.Size(); ++d)
                if (period.Days.Values[d] + Allowance >= threshold)
                    period.Displaced.Add(period.Days.Dates[d]);
        }
    } catch (const std::exception&) {
        return Fail(QStringLiteral("計算中にエラーが発生しました。"));
    }
    return true;
}
