#pragma once

#include "common/Values.h"

#include <QString>

#include <cstdint>

class BinaryReader;
class BinaryWriter;

// The series kinds of a regression (the values of MinIndexCheck and
// MaxIndexCheck); each picks the instrument family the named instrument is
// looked up in. Any kind may be the base; 1 to 9 may be the target.
enum RegressionKindIndex : int16_t {
    EffectiveRainKind = 0, // computed from a rain gauge (weather kind 7)
    WaterLevelKind = 1,
    GroundTiltKind = 2,
    GroundExpandKind = 3,
    AnchorLoadKind = 4,
    FlowMeterKind = 5,
    OtherSeriesKind = 6,
    SnowDepthKind = 7,  // weather kind 8
    SnowMeltKind = 8,   // weather kind 9
    TemperatureKind = 9 // weather kind 10
};

// What the target sampling does with a negative target value (the values of
// the nine ...Sampling fields, one per target kind).
enum NegativeValueRule : int16_t {
    ExcludeNegative = 0,      // "対象から除外する"
    AbsoluteOfNegative = 1,   // "絶対値に変換する"
    NegativeLinearOnly = 2    // "指数回帰なら除外、直線回帰なら採用"
};

// One regression of a target series on a base series: the settings that
// define it and the results of its last run. Figures own one; dialogs, the
// batch and the scans work on copies made with CopyData. Its record is written
// inside the regression figure's record.
class CDataARW {
public:
    // The record mode of a graph template: the figure writes the two kinds
    // itself and lets a fresh object write the rest.
    static constexpr int16_t TemplateMode = 1;
    // The record holds the last seven rule and component Integers from this
    // version on, and the step unit from the second.
    static constexpr const char* LaterRulesVersion = "6.90.010";
    static constexpr const char* StepUnitVersion = "6.90.021";

    int16_t MinIndexCheck = EffectiveRainKind; // base kind (RegressionKindIndex)
    int16_t MaxIndexCheck = WaterLevelKind;    // target kind (RegressionKindIndex)
    QString AnalyzeSetting = QStringLiteral("なし");  // base instrument (kind 0: the rain gauge)
    QString AnalyzeSampling = QStringLiteral("なし"); // target instrument
    int16_t dateSpan = 0; // step unit: 0 days, any other value hours
    double DateAnaStart = NoDate;
    double DateAnaEnd = NoDate;
    double DateSamplingStart = NoDate;
    double DateSamplingEnd = NoDate;
    // 0 measured days only, 1 every step with gaps interpolated; the scan
    // stores 2 for both and runs each separately.
    int16_t AnalyzeSamplingTarget = 0;
    int16_t FormulaChoice = 0; // 0 y = a + b x, 1 y = ±exp(a + b x)
    double JiAlpha = 0.9;      // effective rainfall: decay coefficient α
    double JiDays = 30;        // effective rainfall: accumulated days n
    double JiDelayDays = 0;    // effective rainfall: delay d in days
    int16_t JiPracticalFormulaType = 0; // 1: the same day's rain is not added
    double WaterDelayDays = 0;          // delay d of a water-level base
    int16_t TiltAnaTarget = 1;  // tiltmeter target: 0 composite, 1 N-S, 2 E-W
    int16_t TiltBaseOption = 1; // tiltmeter base: 0 composite, 1 N-S, 2 E-W
    // NegativeValueRule of each target kind, 1 to 9.
    int16_t WaterSampling = ExcludeNegative;
    int16_t TiltSampling = ExcludeNegative;
    int16_t ExpandSampling = ExcludeNegative;
    int16_t AnchorSampling = ExcludeNegative;
    int16_t FlowSampling = ExcludeNegative;
    int16_t otherSampling = ExcludeNegative;
    int16_t SnowSampling = ExcludeNegative;
    int16_t MeltSnowSampling = ExcludeNegative;
    int16_t TemperatSampling = ExcludeNegative;
    double CorA = MissingValue;    // linear: intercept a
    double CorB = MissingValue;    // linear: slope b
    double corr = MissingValue;    // linear: |r|
    double corExpA = MissingValue; // exponential: a
    double corExpB = MissingValue; // exponential: b
    double corExpR = MissingValue; // exponential: |r|
    // Steps that show and accumulate analysed values: 0 the target's measured
    // days, 1 every step of the analysis period.
    int16_t AnalyzeDraw = 0;
    // Ranges of the regression scan; the scan alone fills and reads them.
    double JiAlphaFor = MissingValue;
    double JiAlphaTo = MissingValue;
    double JiAlphaStep = MissingValue;
    double JiDaysFor = MissingValue;
    double JiDaysTo = MissingValue;
    double JiDaysStep = MissingValue;
    double JiDelayFor = MissingValue;
    double JiDelayTo = MissingValue;
    double JiDelayStep = MissingValue;
    double DelayWaterFor = MissingValue;
    double DelayWaterTo = MissingValue;
    double DelayWaterStep = MissingValue;
    int32_t ScanningPatterns = 0;
    // Moments of the last fit (y is ln|y| for the exponential formula).
    double AveX = MissingValue;
    double AveY = MissingValue;
    double vx = MissingValue;
    double vy = MissingValue;
    double vxy = MissingValue;
    int32_t numbersampling = 0;
    int16_t FinalActionSgn = 1; // sign of the exponential formula's result

    // Every field back to its default; the failure text is kept.
    void InitData();
    // Every field and the failure text of basedata.
    void CopyData(const CDataARW& basedata);

    // The record at the reader's position in the layout of LoadVersion (Mode
    // and FVersion do not change it). A short or bad record throws
    // DataFileError and leaves the object as it was; fields the version does
    // not hold keep their values.
    void ARWdataFileLoad(BinaryReader& fn, int16_t Mode, const QString& FVersion, const QString& LoadVersion);
    // In TemplateMode the two kinds are left out (the figure wrote its own).
    void ARWdataFileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const;

    // The failure text of the last run; empty when there is none.
    const QString& CorrelationErrorText() const { return errorText_; }
    void SetCorrelationErrorText(const QString& text) { errorText_ = text; }

    // "直線" or "指数" by FormulaChoice; empty for another choice.
    QString CorrelationText() const;
    // |r| of the chosen formula; MissingValue for another choice.
    double CorrelationValue() const;
    // The coefficients and correlations of both formulas back to missing.
    void CorrelationValueClear();
    // The verdict on CorrelationValue; empty when it is missing or negative.
    QString CorrelationEstimationText() const;
    // The unit of a kind; flow meters and other series give their own, and ""
    // when that instrument does not exist.
    QString CorrelationUnitText(int16_t corId, const QString& OtherName) const;
    // The component of the tilt base (isBase nonzero) or target.
    QString GetTiltOptionText(int16_t isBase) const;
    // The NegativeValueRule field of the target's kind; targets without a rule
    // store nothing and read -1.
    void SetCorrelationAnaReverse(int16_t rule);
    int16_t CorrelationAnaReverse() const;
    // The NegativeValueRule field of the kind, -1 for a kind without a rule.
    int16_t RuleOfKind(int16_t kind) const;
    // The label of the target's rule, " 除 外", " 変 換" or " 採 用".
    QString CorrelationAnaReverseName() const;
    // One line on the base settings and the result.
    void ShowCalcBaseSettingCorrelation(QString& Setumei) const;
    // The formula and its legend, sp standing between the legend's words.
    void ShowCalcResultCorrelationNew(QString& Siki, QString& Setumei, const QString& sp) const;
    // The older formula and legend of the recession-coefficient scan.
    void ShowCalcResultCorrelation(QString& Siki, QString& Setumei, int16_t WithSpace) const;
    // The name of a kind; an other series gives its item name when it has one.
    QString GetKindText(int16_t corId, const QString& OtherName) const;
    // Where the gauges of a weather kind begin in the site's weather list.
    int32_t GetWeatherStartIdx(int16_t corId) const;
    // The interval code of the run's date steps: "h" hourly, "d" daily.
    QString GetDateFormatText() const;

    bool operator==(const CDataARW&) const = default;

private:
    // "-" for a negative value, "+" otherwise.
    static QString SignText(double value);
    // The formula of the chosen kind as text; empty when it was not computed.
    QString FittedFormula() const;
    void WriteRecord(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const;

    QString errorText_;
};
