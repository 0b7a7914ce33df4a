/*
 * Turns the stored verification results of one inclinometer into page records of plain texts and
 * passes them to the print preview. PrintOutVerification has MakeVerificationPages pick the ticked
 * surveys and cut their rows into pages, each opened by a header that SurveyHeader builds from the
 * same survey. The numbers in headers and rows pass through VerificationNumber, so the drawing
 * side receives finished texts plus the flags for rows over the allowance. The settings and gauge
 * records are read, not changed.
 */
#include "instruments/inclinometer/correction/dialogs/output/InclinoVerificationPrintout.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/InstHeader.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/MessageBoxes.h"

#include <QString>

#include <cmath>

namespace InclinoVerificationPrintout {

namespace {

using PrintInclinoDataApproval::VerificationPageHeader;
using PrintInclinoDataApproval::VerificationPageRows;

QString VerificationNumber(double value, int32_t decimals)
{
    // NaN and infinities end here as an empty text and do not reach the formatter.
    if (!std::isfinite(value))
        return {};
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, 0, int16_t(decimals));
}

QString VerdictText(int32_t result)
{
    // Any code other than Within reads as abnormal, so a further result value would print 異常値あり
    // until it gets a case of its own.
    return result == VerifyResult::Within ? QStringLiteral("正常値") : QStringLiteral("異常値あり");
}

VerificationPageHeader SurveyHeader(const QString& name, int16_t inputInterval, const CTaoreNejireHoseiInfo& settings,
                                    const CHoseiInfoRow& survey)
{
    const CInclinoVerificationTable& v = survey.VerifyInfo;
    VerificationPageHeader h;
    h.InclinoNumber = name;
    h.SurveyDate = TypeModule::FormatSurveyDateTime(survey.Info.SurveyDate, inputInterval == 0 ? 0 : 2);
    h.MeasurementMachinery = settings.DeviationStdSetting.registName;
    h.ApprovalProgramName = QStringLiteral("Tervix");
    // A pipe length that formats to blank still leaves the suffix "m 以深" standing in the cell.
    h.DepthRange = VerificationNumber(settings.ExtraPipeLength, 2) + QStringLiteral("m 以深");
    h.PeculiarDeviationStdValue = VerificationNumber(v.AllowanceValue, 2);
    // The same test on ErrorVerifyType sets rowsJudged in MakeVerificationPages; the two must stay
    // in agreement, or the header would name one judgement while the rows are coloured by the
    // other.
    h.ApprovalObject = settings.DeviationStdSetting.ErrorVerifyType != 0 ? QStringLiteral("固有誤差の標準偏差")
                                                                         : QStringLiteral("固有偏差");
    h.StandardDeviationX = VerificationNumber(v.IndividualErrorSdX, 3);
    h.StandardDeviationY = VerificationNumber(v.IndividualErrorSdY, 3);
    h.CheckResultX = VerdictText(v.VerifyResultX);
    h.CheckResultY = VerdictText(v.VerifyResultY);
    return h;
}

} // namespace

PrintInclinoDataApproval::VerificationPages MakeVerificationPages(int16_t inclinoIndex,
                                                                  const CTaoreNejireHoseiInfo& settings,
                                                                  const std::vector<bool>& ticks)
{
    QString name;
    int16_t inputInterval = 0;
    // This default stays in force when the index names no record or when the record holds a
    // negative digit count.
    int32_t decimals = InstModule::GetDefaultDecimalDigits(KindInclino);
    // An index outside the records does not stop the printout: the surveys come from the settings,
    // so the pages are still built, with a blank name and an interval of 0.
    if (inclinoIndex >= 0 && size_t(inclinoIndex) < InclinoModule::InclinoRecords.size()) {
        const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(inclinoIndex)];
        name = record.Header.Name;
        inputInterval = record.InputInterval;
        if (record.Header.DecimalDigits >= 0)
            decimals = record.Header.DecimalDigits;
    }
    // Only the individual-deviation judgement judges single rows.
    const bool rowsJudged = settings.DeviationStdSetting.ErrorVerifyType == 0;

    const CHoseiInfoTable& table = settings.HoseiInfoTable;
    // The size check comes first, so a tick list shorter than the table leaves the later surveys
    // out. Both loops below use this one test, which keeps the reserved page count equal to the
    // pages built.
    const auto takesPart = [&](int i) {
        return size_t(i - 1) < ticks.size() && ticks[size_t(i - 1)]
               && table.Items(i).VerifyDataStatus == InclinoDataStatus::Available;
    };
    constexpr int32_t perPage = PrintInclinoDataApproval::RowsPerPage;
    size_t pageCount = 0;
    for (int i = 1; i <= table.count(); ++i) {
        // Division rounded up: 85 rows give (85 + 39) / 40 = 3 pages, 80 rows give 2, and a survey
        // without rows gives 0.
        if (takesPart(i))
            pageCount += size_t((table.Items(i).VerifyInfo.count() + perPage - 1) / perPage);
    }

    PrintInclinoDataApproval::VerificationPages pages;
    pages.Headers.reserve(pageCount);
    pages.Rows.reserve(pageCount);
    for (int i = 1; i <= table.count(); ++i) {
        if (!takesPart(i))
            continue;
        const CHoseiInfoRow& survey = table.Items(i);
        const CInclinoVerificationTable& v = survey.VerifyInfo;
        int32_t rowIndex = 0;
        for (int k = 1; k <= v.count(); ++k) {
            // Row 1 opens the survey's first page and row 41 the next one. Opening a page only
            // when a row needs it means that 80 rows leave no empty third page, and that surveys
            // never share a page.
            if (k == 1 || rowIndex == perPage) {
                // Header and rows are pushed as a pair, since the drawing code matches them by
                // index.
                pages.Headers.push_back(SurveyHeader(name, inputInterval, settings, survey));
                pages.Rows.emplace_back();
                // All 40 rows exist from the start, so writing at rowIndex stays in range and a
                // short last page keeps its blank framed rows.
                PrintInclinoDataApproval::InitPageRows(pages.Rows.back(), perPage);
                rowIndex = 0;
            }
            const CInclinoVerificationRow& row = v.Items(k);
            VerificationPageRows& page = pages.Rows.back();
            // The order must follow VerificationPageRows::Column, because the index c picks the
            // text column; places below runs parallel to it.
            const double values[VerificationPageRows::ColumnCount] = {
                row.Depth, row.X0, row.X180, row.XIndividualError, row.XIndividualDeviation,
                row.y0,    row.Y180, row.YIndividualError, row.YIndividualDeviation};
            const int32_t places[VerificationPageRows::ColumnCount] = {2, decimals, decimals, 3, 3,
                                                                       decimals, decimals, 3, 3};
            for (int c = 0; c < VerificationPageRows::ColumnCount; ++c)
                page.Texts[size_t(c)][size_t(rowIndex)] = VerificationNumber(values[c], places[c]);
            // When the standard deviation is judged instead, rowsJudged is false and no row is
            // flagged, whatever its stored result.
            page.XDeviationOver[size_t(rowIndex)] = rowsJudged && row.XVerifyResult == VerifyResult::Over;
            page.YDeviationOver[size_t(rowIndex)] = rowsJudged && row.YVerifyResult == VerifyResult::Over;
            ++rowIndex;
        }
    }
    return pages;
}

void PrintOutVerification(QWidget* owner, int16_t inclinoIndex, const CTaoreNejireHoseiInfo& settings,
                          const std::vector<bool>& ticks)
{
    const PrintInclinoDataApproval::VerificationPages pages = MakeVerificationPages(inclinoIndex, settings, ticks);
    // Checking the headers is enough, as each one was pushed together with its rows.
    if (pages.Headers.empty()) {
        MessageBoxes::Show(owner, QStringLiteral("印刷できる検定結果がありません。"), MessageBoxes::Icon::Information);
        return;
    }
    PrintInclinoDataApproval::PrintVerificationPages(owner, pages);
}

} // namespace InclinoVerificationPrintout
