#pragma once

#include <QString>

class CDataARW;

// The text rules every regression report writer shares: the signed numbers of
// the statistics page, centring in a table cell by code-page bytes, and the
// fixed number and date formats of the chapters.
namespace ARWReportTexts {

// Leading half-width blanks that centre `text` in a field of `fieldBytes`
// bytes of the Windows Japanese code page (a full-width character counts two);
// half a blank rounds to even. Nothing is added to a text that fills the field.
QString CentredInBytes(const QString& text, int fieldBytes);

// `value` with `decimals` decimals ("0.00000" for 5); empty for the missing
// value or a value that is no number.
QString Fixed(double value, int decimals);

// "yyyy/m/d" (month and day without leading zeros), with " hh:nn" when
// `withTime`; empty without a date.
QString DateText(double date, bool withTime = false);

// Start + " ～ " + end, both as DateText.
QString PeriodText(const CDataARW& data, bool withTime = false);

// Tiltmeter and extensometer targets count a change against the period's
// direction as reverse variation; every other target has negative values.
bool IsReverseTarget(const CDataARW& data);
// "逆変動" or "負値" by the target's sort.
QString SamplingWord(const CDataARW& data);

// The target's kind text (K), for example "地盤傾斜計".
QString TargetKind(const CDataARW& data);
// The base's kind text (B), for example "地盤伸縮計".
QString BaseKind(const CDataARW& data);

// "直線回帰式", "指数回帰式" or both, by a scan's FormulaChoice, then "としました。".
QString FormulaSetText(int16_t formulaChoice);
// "直線回帰分析" or "指数回帰分析" by the best pattern's formula.
QString FormulaAnalysisText(int16_t formulaChoice);

// A scanned range of days: from + "日 ～ " + to + "日  ( " + step + "日 刻みで計算 )"
// when the step is positive, else from + "日"; empty without a from.
QString DaysRangeText(double from, double to, double step);

} // namespace ARWReportTexts
