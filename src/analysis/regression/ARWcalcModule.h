#pragma once

#include "analysis/regression/ARWRunContext.h"

#include <QString>

#include <cstdint>

class CDataARW;

// One regression run of a CDataARW: its checks, the working steps, the
// sampling of the base and the target series, the fit, and the reference
// dates and accumulation that the tilt and extension samplings share. Every
// run fills the ARWRunContext it is given (emptied first); its readers use it
// only after a run that returned true.
namespace ARWcalcModule {

// The failure text of a run that a run-time fault stopped (an overflow, a
// logarithm or exponential out of range); the caller shows it once.
inline const QString CalcErrorText = QStringLiteral("計算中にエラーが発生しました。");

// Runs the regression with the object's settings: true when the base and
// target sampling and the fit succeeded. On false CorrelationErrorText says
// why (empty for a target kind that cannot be regressed); the six
// coefficients are then missing.
bool SetBaseTarget(CDataARW& data, ARWRunContext& run);

// One regression in days of the water level (as stored) or of the daily
// change of an extensometer, both of the instrument named in
// AnalyzeSampling, on the effective rainfall of the rain gauge in
// AnalyzeSetting, for the object's α, n and delay: the single call the
// recession-coefficient scan makes per combination it tries. True when the
// fit was completed; on false CorrelationErrorText says why and the six
// coefficients are missing. The extensometer member also sets
// FinalActionSgn and accumulates the analysed changes by days. An object
// set to hours (dateSpan) is refused with "期間設定が正しくありません".
bool CalcCorrelationRainToWater(CDataARW& data, ARWRunContext& run);
bool CalcCorrelationRainToExpand(CDataARW& data, ARWRunContext& run);

// False, with "期間設定が正しくありません", when a period ends before it starts.
bool CheckPeriods(double samplingStart, double samplingEnd, double analysisStart, double analysisEnd,
                  QString& errorText);
// The instrument of the kind and name with at least one reading (loaded on
// first use); false with "<kind>データが存在しません" otherwise.
bool CheckInstrumentData(int16_t kind, const QString& name, QString& errorText, int32_t& index);

// The first dates on or after InputDate on which the tiltmeter has an N-S
// value, an E-W value and both; NoDate for each that is never found.
void GetTiltExistDate(const CDataARW& data, const QString& name, double InputDate, double& DateNS,
                      double& DateEW, double& DateCombi);
// The first date on or after InputDate with an extensometer reading that
// has a value; NoDate when there is none.
void GetExpandExistDate(const CDataARW& data, const QString& name, double InputDate, double& dateval);

// The accumulated analysed changes of a tilt or extension run, from
// ARWAnalysedValues by AnalyzeDraw; the second weighs each measured day's
// change by the days since the previous one.
void AccumulateAnalyzeValues(const CDataARW& data, ARWRunContext& run);
void AccumulateAnalyzeValuesByDays(const CDataARW& data, ARWRunContext& run);

// Stores the moments of the pairs, each rounded to 7 significant digits.
void SetMoments(CDataARW& data, double meanX, double meanY, double meanXX, double meanYY, double meanXY,
                int32_t count);
// The coefficients of the chosen formula from the stored moments.
void FitFromMoments(CDataARW& data);

// The steps of the effective-rain window and the delays (hourly: 1, 0, 0).
int32_t JiDaysSteps(const CDataARW& data);
int32_t JiDelaySteps(const CDataARW& data);
int32_t WaterDelaySteps(const CDataARW& data);

} // namespace ARWcalcModule
