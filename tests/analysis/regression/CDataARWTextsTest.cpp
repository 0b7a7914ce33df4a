/*
 * Checks the texts CDataARW makes from its settings and results: base line, formula, legend,
 * verdict, rule names and small codes. The first tests need only an object whose fields are set by
 * hand, since those texts depend on nothing else. The tests on CDataARWSiteTextsTest add gauges
 * first, because names and units of some kinds and the weather positions are looked up in the
 * site's stores.
 */
#include "analysis/regression/CDataARW.h"

#include "../correlation/SamplingSite.h"

#include <gtest/gtest.h>

namespace {

// Sets no kinds, because the defaults are already effective rainfall as the base and water level
// as the target. Only the coefficient of the straight line is filled in.
CDataARW RainOnWater(double r)
{
    CDataARW data;
    data.corr = r;
    return data;
}

} // namespace

TEST(CDataARWTextsTest, BaseSettingLine)
{
    // The coefficient is shown with five decimals, so 0.8123456 gives 0.81235. The rain part uses
    // the default α and n; a base other than rain has no such part.
    CDataARW rain = RainOnWater(0.8123456);
    QString line;
    rain.ShowCalcBaseSettingCorrelation(line);
    EXPECT_EQ(line, QStringLiteral("実効雨量 α=0.900,n=30 相関係数=0.81235"));

    rain.CorrelationValueClear();
    rain.ShowCalcBaseSettingCorrelation(line);
    EXPECT_EQ(line, QStringLiteral("実効雨量 α=0.900,n=30"));

    CDataARW water = RainOnWater(0.8123456);
    water.MinIndexCheck = WaterLevelKind;
    water.ShowCalcBaseSettingCorrelation(line);
    EXPECT_EQ(line, QStringLiteral("相関係数=0.81235"));
    water.corr = MissingValue;
    // line still holds the text of the call before, so an empty result shows that the method
    // clears it when there is nothing to tell.
    water.ShowCalcBaseSettingCorrelation(line);
    EXPECT_TRUE(line.isEmpty());
}

TEST(CDataARWTextsTest, FormulaAndLegend)
{
    struct Case {
        const char* name;
        int16_t formula;
        int16_t sign;
        double a;
        double b;
        const char* formulaText;
    };
    // A plus is put in only when b is zero or more, as a negative b brings its own minus. A sign
    // of -1 puts a minus before the exponential.
    const Case cases[] = {
        {"falling exponential", 1, -1, 0.5, -0.002, "y=-exp(0.50000-0.00200x)"},
        {"rising exponential", 1, 1, 0.5, 0.002, "y=exp(0.50000+0.00200x)"},
        {"flat line keeps its plus", 0, 1, 1.0, 0.0, "y=1.00000+0.00000x"},
        {"falling line", 0, 1, 1.234567, -0.012345, "y=1.23457-0.01235x"},
    };
    // The line and the exponential keep their coefficients in separate fields. Only those of the
    // chosen formula are set, so a text made from the other set would not match.
    for (const Case& c : cases) {
        CDataARW data;
        data.FormulaChoice = c.formula;
        data.FinalActionSgn = c.sign;
        data.JiDelayDays = 2;
        (c.formula == 0 ? data.CorA : data.corExpA) = c.a;
        (c.formula == 0 ? data.CorB : data.corExpB) = c.b;
        (c.formula == 0 ? data.corr : data.corExpR) = 0.9;
        QString siki, setumei;
        data.ShowCalcResultCorrelationNew(siki, setumei, QString());
        EXPECT_EQ(siki, QString::fromUtf8(c.formulaText)) << c.name;
        EXPECT_EQ(setumei, QStringLiteral("(xは2日前の実効雨量,yは孔内水位の予測値)")) << c.name;
    }

    CDataARW spaced = RainOnWater(0.5);
    spaced.CorA = 1;
    spaced.CorB = 2;
    spaced.JiDelayDays = 2;
    QString siki, setumei;
    // The last argument is the space put between the parts. It also stands before the opening
    // bracket.
    spaced.ShowCalcResultCorrelationNew(siki, setumei, QStringLiteral(" "));
    EXPECT_EQ(setumei, QStringLiteral(" (x は 2日前の実効雨量 , y は孔内水位の予測値)"));

    // Hourly steps carry no delay in days; a tiltmeter target has no forecast suffix.
    spaced.dateSpan = 1;
    spaced.MaxIndexCheck = GroundTiltKind;
    spaced.ShowCalcResultCorrelationNew(siki, setumei, QString());
    EXPECT_EQ(setumei, QStringLiteral("(xは実効雨量,yは地盤傾斜計)"));

    // A formula that was not computed writes neither text.
    CDataARW failed;
    failed.FormulaChoice = 1;
    // Both strings still hold the texts of the call above. They have to come back empty, so that
    // an old formula is not shown for a failed regression.
    failed.ShowCalcResultCorrelationNew(siki, setumei, QString());
    EXPECT_TRUE(siki.isEmpty());
    EXPECT_TRUE(setumei.isEmpty());
}

// This form takes a number in place of the separator: 0 gives the tight text and 1 the spaced one.
// A delay of 1.5 days keeps its fraction, and an extension target is described as a change per
// day.
TEST(CDataARWTextsTest, OlderFormulaForm)
{
    CDataARW data = RainOnWater(0.7);
    data.CorA = 0.05;
    data.CorB = 1.99;
    data.JiDelayDays = 1.5;
    QString siki, setumei;
    data.ShowCalcResultCorrelation(siki, setumei, 0);
    EXPECT_EQ(siki, QStringLiteral("y=0.05000+1.99000x"));
    EXPECT_EQ(setumei, QStringLiteral("(xは1.5日前の実効雨量,yは孔内水位の解析値)"));
    data.MaxIndexCheck = GroundExpandKind;
    data.ShowCalcResultCorrelation(siki, setumei, 1);
    EXPECT_EQ(setumei, QStringLiteral(" (x は 1.5日前の実効雨量 , y は地盤伸縮計の１日当変動値)"));
}

TEST(CDataARWTextsTest, VerdictBands)
{
    // Each band takes in its lower limit: 0.2 is already in the second and 0.19999 is not. The
    // value is compared unrounded, so 0.8999999 stays below 0.9 although five decimals would show
    // 0.90000. A negative or missing coefficient gets no verdict.
    const struct {
        double r;
        const char* verdict;
    } cases[] = {{0.0, "相関が見られない"},     {0.19999, "相関が見られない"}, {0.2, "軽微な相関がある"},
                 {0.4, "相関性がある"},         {0.7, "高い相関性がある"}, {0.8999999, "高い相関性がある"},
                 {0.9, "きわめて高い相関性がある"}, {1.0, "きわめて高い相関性がある"}, {MissingValue, ""},
                 {-0.1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(RainOnWater(c.r).CorrelationEstimationText(), QString::fromUtf8(c.verdict)) << c.r;

    CDataARW other = RainOnWater(0.95);
    // 2 is neither the line nor the exponential, so the 0.95 stored for the line must not be
    // reported.
    other.FormulaChoice = 2;
    EXPECT_EQ(other.CorrelationValue(), MissingValue);
    EXPECT_TRUE(other.CorrelationEstimationText().isEmpty());
    EXPECT_TRUE(other.CorrelationText().isEmpty());
}

TEST(CDataARWTextsTest, NegativeValueRuleOfTheTargetKind)
{
    CDataARW data;
    // The default target is the water level, so the rule lands in that kind's field.
    data.SetCorrelationAnaReverse(NegativeLinearOnly);
    EXPECT_EQ(data.WaterSampling, NegativeLinearOnly);
    EXPECT_EQ(data.CorrelationAnaReverseName(), QStringLiteral(" 採 用"));
    // The same rule has another name under the exponential: negative values are kept for the line
    // but left out here, since they have no logarithm.
    data.FormulaChoice = 1;
    EXPECT_EQ(data.CorrelationAnaReverseName(), QStringLiteral(" 除 外"));

    // Each target kind has its own field, in kind order.
    int16_t CDataARW::*fields[] = {&CDataARW::WaterSampling, &CDataARW::TiltSampling,
                                   &CDataARW::ExpandSampling, &CDataARW::AnchorSampling,
                                   &CDataARW::FlowSampling, &CDataARW::otherSampling,
                                   &CDataARW::SnowSampling, &CDataARW::MeltSnowSampling,
                                   &CDataARW::TemperatSampling};
    // Kind 1 goes with the first field and kind 9 with the last, hence kind - 1. A fresh object
    // for each kind keeps a rule set for one from showing up under another.
    for (int16_t kind = 1; kind <= 9; ++kind) {
        CDataARW one;
        one.MaxIndexCheck = kind;
        one.SetCorrelationAnaReverse(AbsoluteOfNegative);
        EXPECT_EQ(one.*fields[kind - 1], AbsoluteOfNegative) << kind;
        EXPECT_EQ(one.CorrelationAnaReverse(), AbsoluteOfNegative) << kind;
        EXPECT_EQ(one.CorrelationAnaReverseName(), QStringLiteral(" 変 換")) << kind;
        one.SetCorrelationAnaReverse(ExcludeNegative);
        EXPECT_EQ(one.CorrelationAnaReverseName(), QStringLiteral(" 除 外")) << kind;
    }

    CDataARW rainTarget;
    rainTarget.MaxIndexCheck = EffectiveRainKind;
    // Rainfall has no rule for negative values. Setting one must change nothing, and asking for it
    // gives -1 and an empty name.
    const CDataARW before = rainTarget;
    rainTarget.SetCorrelationAnaReverse(AbsoluteOfNegative);
    EXPECT_EQ(rainTarget, before);
    EXPECT_EQ(rainTarget.CorrelationAnaReverse(), -1);
    EXPECT_TRUE(rainTarget.CorrelationAnaReverseName().isEmpty());
}

TEST(CDataARWTextsTest, SmallCodes)
{
    CDataARW data;
    EXPECT_EQ(data.GetDateFormatText(), QStringLiteral("d"));
    // The hourly letter does not depend on the value being exactly 1.
    data.dateSpan = -1;
    EXPECT_EQ(data.GetDateFormatText(), QStringLiteral("h"));
    EXPECT_EQ(data.CorrelationText(), QStringLiteral("直線"));
    data.FormulaChoice = 1;
    EXPECT_EQ(data.CorrelationText(), QStringLiteral("指数"));
    data.TiltBaseOption = 0;
    data.TiltAnaTarget = 2;
    EXPECT_EQ(data.GetTiltOptionText(1), QStringLiteral("合成成分"));
    // The argument 0 asks for the component in TiltAnaTarget. 2 is E-W; 3 below names no component
    // and gives an empty text.
    EXPECT_EQ(data.GetTiltOptionText(0), QStringLiteral("E-W方向"));
    data.TiltAnaTarget = 3;
    EXPECT_TRUE(data.GetTiltOptionText(0).isEmpty());
}

class CDataARWSiteTextsTest : public SamplingSite::Fixture {};

TEST_F(CDataARWSiteTextsTest, KindNamesAndUnitsFromTheStores)
{
    OtherGaugeRecord& named = AddOther(QStringLiteral("OT-1"), {});
    named.ValueName = QStringLiteral("間隙水圧");
    named.ValueUnit = QStringLiteral("kPa");
    AddOther(QStringLiteral("OT-2"), {});
    // The flow meter's unit is stored with the gauge itself, so it is set there through the index
    // Add returns.
    const int32_t flow = Add(KindFlowMeter, QStringLiteral("FL-1"));
    FlowMeterModule::FlowMeterTable[size_t(flow)].Header.FlowMeterUnit = QStringLiteral("m3/s");

    const CDataARW data;
    const struct {
        int16_t kind;
        const char* name;
        const char* kindText;
        const char* unit;
    } cases[] = {
        {0, "", "実効雨量", "mm"},          {1, "", "孔内水位", "m"},
        {2, "", "地盤傾斜計", "秒"},        {3, "", "地盤伸縮計", "mm"},
        {4, "", "アンカー荷重計", "kN"},    {5, "FL-1", "流量計", "m3/s"},
        {5, "FL-9", "流量計", ""},          {6, "OT-1", "間隙水圧", "kPa"},
        {6, "OT-2", "その他時系列", ""},    {6, "OT-9", "その他時系列", ""},
        {6, "", "その他時系列", ""},        {7, "", "積雪量", "cm"},
        {8, "", "融雪量", "mm"},            {9, "", "気温", "℃"},
        {10, "", "", ""},                   {-1, "", "", ""},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(data.GetKindText(c.kind, name), QString::fromUtf8(c.kindText)) << c.kind << c.name;
        EXPECT_EQ(data.CorrelationUnitText(c.kind, name), QString::fromUtf8(c.unit)) << c.kind << c.name;
    }
}

TEST_F(CDataARWSiteTextsTest, WeatherStartPositions)
{
    const CDataARW data;
    EXPECT_EQ(data.GetWeatherStartIdx(SnowDepthKind), 0); // no gauges at all

    // The positions count through one list of weather gauges of all kinds: rain at 0 and 1, snow
    // at 2.
    AddWeather(KindRain, QStringLiteral("R-1"), 0, {});
    AddWeather(KindRain, QStringLiteral("R-2"), 0, {});
    AddWeather(KindSnow, QStringLiteral("S-1"), 0, {});
    EXPECT_EQ(data.GetWeatherStartIdx(SnowDepthKind), 2);
    EXPECT_EQ(data.GetWeatherStartIdx(EffectiveRainKind), 0);
    // A kind the site lacks falls on the last position.
    EXPECT_EQ(data.GetWeatherStartIdx(TemperatureKind), 2);

    // Position 3 is now both the temperature gauge found and the fallback for the snowmelt the
    // site lacks, so the number alone does not tell whether a kind exists.
    AddWeather(KindTemperat, QStringLiteral("T-1"), 0, {});
    EXPECT_EQ(data.GetWeatherStartIdx(TemperatureKind), 3);
    EXPECT_EQ(data.GetWeatherStartIdx(SnowMeltKind), 3);
}
