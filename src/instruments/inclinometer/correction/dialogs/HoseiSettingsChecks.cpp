#include "instruments/inclinometer/correction/dialogs/HoseiSettingsChecks.h"

#include "common/LocaleNumber.h"
#include "common/Values.h"
#include "document/CValueInfo.h"
#include "instruments/inclinometer/correction/CNejireHoseiTable.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"

#include <algorithm>

namespace HoseiSettingsChecks {

namespace {

bool HoseiWithin(double value, double minimum, double maximum)
{
    return value != MissingValue && value >= minimum && value <= maximum;
}

HoseiSettingsFailure HoseiFailed(HoseiSettingField field, QString message)
{
    HoseiSettingsFailure failure;
    failure.field = field;
    failure.message = std::move(message);
    return failure;
}

} // namespace

QString RangeMessage(const QString& name, double minimum, double maximum)
{
    return name + QStringLiteral(" が有効範囲にありません。\r\n入力範囲(") + QString::number(minimum, 'f', 2) +
           QStringLiteral("～") + QString::number(maximum, 'f', 2) + QStringLiteral(")");
}

HoseiSettingsFailure ValidateSettings(const CTaoreNejireHoseiInfo& settings, const std::vector<double>& sortedDepths)
{
    if (sortedDepths.size() < 2)
        return HoseiFailed(HoseiSettingField::ExtraPipeLength, QStringLiteral("検定・補正できるデータがありません。"));
    const double first = sortedDepths.front();
    const double last = sortedDepths.back();
    const double last2 = sortedDepths[sortedDepths.size() - 2];

    if (!HoseiWithin(settings.ExtraPipeLength, first, last2))
        return HoseiFailed(HoseiSettingField::ExtraPipeLength, RangeMessage(QStringLiteral("対象深度"), first, last2));
    if (!HoseiWithin(settings.UpperImmovableLayer, first, last))
        return HoseiFailed(HoseiSettingField::UpperImmovableLayer,
                           RangeMessage(QStringLiteral("不動層（上）"), first, last));
    if (!HoseiWithin(settings.LowerImmovableLayer, first, last))
        return HoseiFailed(HoseiSettingField::LowerImmovableLayer,
                           RangeMessage(QStringLiteral("不動層（下）"), first, last));
    if (settings.UpperImmovableLayer > settings.LowerImmovableLayer)
        return HoseiFailed(HoseiSettingField::UpperImmovableLayer,
                           QStringLiteral("不動層(上)の深度が、不動層(下)の深度より上になるように入力して下さい。"));
    // A blank pitch would let every depth step pass the zero-point check.
    const CDblValueInfo& pitch = CValueInfo::Instance().SurveyPitch;
    if (!HoseiWithin(settings.SurveyPitch, pitch.min, pitch.Max))
        return HoseiFailed(HoseiSettingField::SurveyPitch,
                           QStringLiteral("計測間隔 が有効範囲にありません。\r\n入力範囲(") +
                               LocaleNumber::FormatGeneral(pitch.min) + QStringLiteral("～") +
                               LocaleNumber::FormatGeneral(pitch.Max) + QStringLiteral(")"));
    const CNejireHoseiTable& measured = settings.NejireHoseiValues;
    for (int i = 1; i <= measured.count(); ++i) {
        const double depth = measured.Items(i).Depth;
        if (depth != 0.0 && !HoseiWithin(depth, first, last)) {
            HoseiSettingsFailure failure = HoseiFailed(HoseiSettingField::TwistDepth,
                                                       RangeMessage(QStringLiteral("測定方位角の深度"), first, last));
            failure.twistDepth = depth;
            return failure;
        }
    }
    return {};
}

void TakeTwistRows(CNejireHoseiTable& measured, std::vector<TypedTwistRow> rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TypedTwistRow& a, const TypedTwistRow& b) { return a.depth < b.depth; });
    measured.Clear();
    for (const TypedTwistRow& row : rows)
        measured.Add(CNejireHoseiRow(row.depth, row.angle, 0.0));
}

void InterpolateTwistAngles(CTaoreNejireHoseiInfo& settings, const std::vector<double>& sortedDepths)
{
    const CNejireHoseiTable measured = settings.NejireHoseiValues;
    const int n = measured.count();
    if (n == 0)
        return;
    const auto D = [&measured](int k) { return measured.Items(k).Depth; };
    const auto A = [&measured](int k) { return measured.Items(k).Angle; };
    std::vector<std::pair<double, double>> made;
    made.reserve(sortedDepths.size());
    size_t j = 0;
    const size_t m = sortedDepths.size();
    while (j < m && sortedDepths[j] < D(1))
        made.emplace_back(sortedDepths[j++], A(1));
    int k = 1;
    while (j < m && k <= n) {
        const double d = sortedDepths[j];
        if (d > D(k)) {
            ++k;
            continue;
        }
        // Here D(k - 1) < d <= D(k), so the two measured depths differ.
        const double a = d == D(k) ? A(k) : A(k - 1) + (A(k) - A(k - 1)) * (d - D(k - 1)) / (D(k) - D(k - 1));
        made.emplace_back(d, a);
        ++j;
    }
    k = std::min(k, n);
    while (j < m)
        made.emplace_back(sortedDepths[j++], A(k));

    CNejireHoseiTable interpolated;
    const double top = made.empty() ? 0.0 : made.front().second;
    for (size_t i = 0; i < made.size(); ++i)
        interpolated.Add(CNejireHoseiRow(made[i].first, made[i].second, i == 0 ? 0.0 : made[i].second - top));
    settings.NejireHoseiCalcValues.ReplaceItems(interpolated.TakeItems());
}

} // namespace HoseiSettingsChecks
