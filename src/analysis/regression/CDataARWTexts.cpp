// The names, units, verdicts and formula texts that every view of a
// regression shows, so that one regression reads the same everywhere.
#include "analysis/regression/CDataARW.h"

#include "common/LocaleNumber.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/WetModule.h"

#include <algorithm>
#include <cmath>

namespace {

// The other series of that name, read on first use; nullptr when absent.
const OtherGaugeRecord* FindOtherSeries(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    const int32_t index = OtherModule::FindOtherGauge(name, true);
    if (index < 0 || size_t(index) >= OtherGauges.size())
        return nullptr;
    return &OtherGauges[size_t(index)];
}

const FlowMeterGaugeRecord* FindFlowMeter(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    const int32_t index = FlowMeterModule::FindFlowMeterGauge(name, true);
    if (index < 0 || size_t(index) >= FlowMeterModule::FlowMeterTable.size())
        return nullptr;
    return &FlowMeterModule::FlowMeterTable[size_t(index)];
}

// A coefficient as the formula writes it.
QString Fixed5(double value)
{
    return LocaleNumber::FormatFixed(value, 5);
}

} // namespace

QString CDataARW::CorrelationText() const
{
    switch (FormulaChoice) {
    case 0: return QStringLiteral("直線");
    case 1: return QStringLiteral("指数");
    default: return {};
    }
}

double CDataARW::CorrelationValue() const
{
    switch (FormulaChoice) {
    case 0: return corr;
    case 1: return corExpR;
    default: return MissingValue;
    }
}

void CDataARW::CorrelationValueClear()
{
    CorA = CorB = corr = MissingValue;
    corExpA = corExpB = corExpR = MissingValue;
}

QString CDataARW::CorrelationEstimationText() const
{
    const double r = CorrelationValue();
    if (!(r >= 0.0))
        return {};
    if (r < 0.2)
        return QStringLiteral("相関が見られない");
    if (r < 0.4)
        return QStringLiteral("軽微な相関がある");
    if (r < 0.7)
        return QStringLiteral("相関性がある");
    if (r < 0.9)
        return QStringLiteral("高い相関性がある");
    return QStringLiteral("きわめて高い相関性がある");
}

QString CDataARW::CorrelationUnitText(int16_t corId, const QString& OtherName) const
{
    switch (corId) {
    case EffectiveRainKind:
    case GroundExpandKind:
    case SnowMeltKind: return QStringLiteral("mm");
    case WaterLevelKind: return QStringLiteral("m");
    case GroundTiltKind: return QStringLiteral("秒");
    case AnchorLoadKind: return QStringLiteral("kN");
    case SnowDepthKind: return QStringLiteral("cm");
    case TemperatureKind: return QStringLiteral("℃");
    case FlowMeterKind: {
        const FlowMeterGaugeRecord* meter = FindFlowMeter(OtherName);
        return meter ? meter->Header.FlowMeterUnit : QString();
    }
    case OtherSeriesKind: {
        const OtherGaugeRecord* series = FindOtherSeries(OtherName);
        return series ? series->ValueUnit : QString();
    }
    default: return {};
    }
}

QString CDataARW::GetTiltOptionText(int16_t isBase) const
{
    switch (isBase != 0 ? TiltBaseOption : TiltAnaTarget) {
    case 0: return QStringLiteral("合成成分");
    case 1: return QStringLiteral("N-S方向");
    case 2: return QStringLiteral("E-W方向");
    default: return {};
    }
}

namespace {

// The rule field of a kind, in kind order 1 to 9; nullptr for a kind
// without a rule.
template <class Object>
auto RuleField(Object& data, int16_t kind) -> decltype(&data.WaterSampling)
{
    switch (kind) {
    case WaterLevelKind: return &data.WaterSampling;
    case GroundTiltKind: return &data.TiltSampling;
    case GroundExpandKind: return &data.ExpandSampling;
    case AnchorLoadKind: return &data.AnchorSampling;
    case FlowMeterKind: return &data.FlowSampling;
    case OtherSeriesKind: return &data.otherSampling;
    case SnowDepthKind: return &data.SnowSampling;
    case SnowMeltKind: return &data.MeltSnowSampling;
    case TemperatureKind: return &data.TemperatSampling;
    default: return nullptr;
    }
}

} // namespace

void CDataARW::SetCorrelationAnaReverse(int16_t rule)
{
    if (int16_t* field = RuleField(*this, MaxIndexCheck))
        *field = rule;
}

int16_t CDataARW::CorrelationAnaReverse() const
{
    return RuleOfKind(MaxIndexCheck);
}

int16_t CDataARW::RuleOfKind(int16_t kind) const
{
    const int16_t* field = RuleField(*this, kind);
    return field ? *field : int16_t(-1);
}

QString CDataARW::CorrelationAnaReverseName() const
{
    switch (CorrelationAnaReverse()) {
    case ExcludeNegative: return QStringLiteral(" 除 外");
    case AbsoluteOfNegative: return QStringLiteral(" 変 換");
    case NegativeLinearOnly: return FormulaChoice == 0 ? QStringLiteral(" 採 用") : QStringLiteral(" 除 外");
    default: return {};
    }
}

void CDataARW::ShowCalcBaseSettingCorrelation(QString& Setumei) const
{
    Setumei.clear();
    if (MinIndexCheck == EffectiveRainKind)
        Setumei = QStringLiteral("実効雨量 α=") + LocaleNumber::FormatFixed(JiAlpha, 3) + QStringLiteral(",n=") +
                  LocaleNumber::FormatFixed(JiDays, 0);
    const double r = CorrelationValue();
    if (r == MissingValue)
        return;
    if (!Setumei.isEmpty())
        Setumei += QLatin1Char(' ');
    Setumei += QStringLiteral("相関係数=") + Fixed5(r);
}

QString CDataARW::SignText(double value)
{
    return value < 0.0 ? QStringLiteral("-") : QStringLiteral("+");
}

QString CDataARW::FittedFormula() const
{
    // a, then the sign of b on its own, so that a slope of 0 reads "+0.00000".
    const auto formula = [](const QString& prefix, double a, double b, const QString& suffix) {
        return prefix + Fixed5(a) + SignText(b) + Fixed5(std::fabs(b)) + suffix;
    };
    if (FormulaChoice == 0 && corr != MissingValue)
        return formula(QStringLiteral("y="), CorA, CorB, QStringLiteral("x"));
    if (FormulaChoice == 1 && corExpR != MissingValue)
        return formula(FinalActionSgn == 1 ? QStringLiteral("y=exp(") : QStringLiteral("y=-exp("), corExpA, corExpB,
                       QStringLiteral("x)"));
    return {};
}

void CDataARW::ShowCalcResultCorrelationNew(QString& Siki, QString& Setumei, const QString& sp) const
{
    QString delay;
    if (dateSpan == 0) {
        if (MinIndexCheck == EffectiveRainKind)
            delay = LocaleNumber::FormatGeneral(JiDelayDays) + QStringLiteral("日前の");
        else if (MinIndexCheck == WaterLevelKind)
            delay = LocaleNumber::FormatGeneral(WaterDelayDays) + QStringLiteral("日前の");
    }
    const QString baseName = delay + GetKindText(MinIndexCheck, AnalyzeSetting);
    QString targetName = GetKindText(MaxIndexCheck, AnalyzeSampling);
    if (MaxIndexCheck == WaterLevelKind)
        targetName += QStringLiteral("の予測値");

    Siki.clear();
    Setumei.clear();
    Siki = FittedFormula();
    if (CorrelationValue() != MissingValue)
        Setumei = sp + QStringLiteral("(x") + sp + QStringLiteral("は") + sp + baseName + sp + QStringLiteral(",") +
                  sp + QStringLiteral("y") + sp + QStringLiteral("は") + targetName + QStringLiteral(")");
}

void CDataARW::ShowCalcResultCorrelation(QString& Siki, QString& Setumei, int16_t WithSpace) const
{
    const auto seriesName = [this](int16_t kind) -> QString {
        switch (kind) {
        case EffectiveRainKind: return QStringLiteral("実効雨量");
        case WaterLevelKind:
            if (MinIndexCheck == EffectiveRainKind)
                return QStringLiteral("孔内水位の解析値");
            return MinIndexCheck == WaterLevelKind ? QStringLiteral("孔内水位") : QString();
        case GroundTiltKind: return QStringLiteral("地盤傾斜計の１日当変動値");
        case GroundExpandKind: return QStringLiteral("地盤伸縮計の１日当変動値");
        default: return {};
        }
    };
    Siki.clear();
    Setumei.clear();
    if (MinIndexCheck < 0)
        return;
    const double delay = MinIndexCheck == EffectiveRainKind ? JiDelayDays : WaterDelayDays;
    Siki = FittedFormula();
    if (CorrelationValue() == MissingValue)
        return;
    Setumei = (WithSpace != 0 ? QStringLiteral(" (x は ") : QStringLiteral("(xは")) +
              LocaleNumber::FormatGeneral(delay) + QStringLiteral("日前の") + seriesName(MinIndexCheck) +
              (WithSpace != 0 ? QStringLiteral(" , y は") : QStringLiteral(",yは")) + seriesName(MaxIndexCheck) +
              QStringLiteral(")");
}

QString CDataARW::GetKindText(int16_t corId, const QString& OtherName) const
{
    switch (corId) {
    case EffectiveRainKind: return QStringLiteral("実効雨量");
    case WaterLevelKind: return QStringLiteral("孔内水位");
    case GroundTiltKind: return QStringLiteral("地盤傾斜計");
    case GroundExpandKind: return QStringLiteral("地盤伸縮計");
    case AnchorLoadKind: return QStringLiteral("アンカー荷重計");
    case FlowMeterKind: return QStringLiteral("流量計");
    case OtherSeriesKind: {
        const OtherGaugeRecord* series = FindOtherSeries(OtherName);
        return series && !series->ValueName.isEmpty() ? series->ValueName : QStringLiteral("その他時系列");
    }
    case SnowDepthKind: return QStringLiteral("積雪量");
    case SnowMeltKind: return QStringLiteral("融雪量");
    case TemperatureKind: return QStringLiteral("気温");
    default: return {};
    }
}

int32_t CDataARW::GetWeatherStartIdx(int16_t corId) const
{
    int weatherKind = 0;
    switch (corId) {
    case EffectiveRainKind: weatherKind = KindRain; break;
    case SnowDepthKind: weatherKind = KindSnow; break;
    case SnowMeltKind: weatherKind = KindMeltSnow; break;
    case TemperatureKind: weatherKind = KindTemperat; break;
    default: break;
    }
    const QString kindText = WetModule::WeatherKindText(weatherKind);
    const int32_t count = GenbaModule::GetWeatherCount();
    if (count <= 0)
        return 0;
    // The list is ordered by kind; when none of the first count - 1 gauges
    // matches, the kind can only begin at the last one.
    const int32_t searched = std::min<int32_t>(count - 1, int32_t(WeatherModule::WeatherRecords.size()));
    for (int32_t i = 0; i < searched; ++i)
        if (!kindText.isEmpty() && WeatherModule::WeatherRecords[size_t(i)].KindText == kindText)
            return i;
    return count - 1;
}

QString CDataARW::GetDateFormatText() const
{
    return dateSpan != 0 ? QStringLiteral("h") : QStringLiteral("d");
}
