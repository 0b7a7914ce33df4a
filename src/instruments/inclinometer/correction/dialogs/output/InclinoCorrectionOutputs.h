#pragma once

#include "instruments/inclinometer/store/InclinoGaugeRecord.h"

#include <QString>

#include <cstdint>
#include <vector>

class CTaoreNejireHoseiInfo;
class QWidget;

// What the results page of the verification and correction dialog makes of
// the working settings as they stand on the screen: a new inclinometer of the
// corrected readings, the printed verification tables and the result
// workbooks. None of them changes the settings.
namespace InclinoCorrectionOutputs {

// The new inclinometer's record, not yet in the site: a copy of `source`
// without a paired water level, one survey per row of the working per-survey
// table with the row's most corrected readings (the coefficient and texts of
// the source survey of the same date, no casing-tilt correction depth) and
// new default correction settings.
InclinoGaugeRecord BuildCorrectedRecord(const InclinoGaugeRecord& source, const CTaoreNejireHoseiInfo& working);

// 補正データ作成: asks for the name, checks it, and adds the new inclinometer
// to the site as its last one, to be saved with it.
void MakeCorrectedData(QWidget* owner, int16_t fileIndex, const CTaoreNejireHoseiInfo& working);

// 印刷: asks for the output and its surveys and makes it. `dateFormatCode` is
// the dialog's date format; the twist table may be chosen when `twistOn`.
void PrintOutputs(QWidget* owner, int16_t fileIndex, const CTaoreNejireHoseiInfo& working, int16_t dateFormatCode,
                  bool twistOn);

// The four outputs; `checks[i]` ticks the (i + 1)-th row of the per-survey table.
void PrintVerificationTables(QWidget* owner, int16_t fileIndex, const CTaoreNejireHoseiInfo& working,
                             const std::vector<bool>& checks);
void ExportDriftTables(QWidget* owner, int16_t fileIndex, const CTaoreNejireHoseiInfo& working,
                       const std::vector<bool>& checks);
void ExportAnalysisTables(QWidget* owner, int16_t fileIndex, const CTaoreNejireHoseiInfo& working,
                          const std::vector<bool>& checks);
void ExportNejireTable(QWidget* owner, int16_t fileIndex, const CTaoreNejireHoseiInfo& working);

} // namespace InclinoCorrectionOutputs
