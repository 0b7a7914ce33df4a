// The inclinometer calculation sheet as a workbook: one template page per
// sheet page, the same texts as the printed sheet in its keyed cells.

#include "reports/inclinometer/InclinoRptModule.h"

#include "common/Values.h"
#include "files/InstHeader.h"
#include "files/InstrumentKind.h"
#include "files/SystemModule.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/water/WaterModule.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"
#include "reports/timeseries/TsXlsWriter.h"

#include <QCoreApplication>

#include <cmath>
#include <map>

namespace InclinoRptModule {

namespace {

QString TemplateOf(bool keisya, int16_t sheetType)
{
    if (sheetType == 1)
        return keisya ? QStringLiteral("Icl004.xlsx") : QStringLiteral("Icl003.xlsx");
    return keisya ? QStringLiteral("Icl002.xlsx") : QStringLiteral("Icl001.xlsx");
}

} // namespace

void BuildCalcSheetExcel(QWidget* owner)
{
    const int32_t index = InclinoModule::FindInclinoGauge(PrintModule::PrintItemName, true);
    if (index < 0)
        return;
    BuildCalcSheetWorkbook(InclinoModule::InclinoRecords[size_t(index)].CasingTiltCorrection == -1, owner);
}

void BuildCalcSheetWorkbook(bool keisya, QWidget* owner)
{
    if (!TsXlsWriter::Create)
        return;
    RunCalcSheet();
    const int32_t index = InclinoModule::FindInclinoGauge(PrintModule::PrintItemName, true);
    if (index < 0)
        return;
    const InclinoGaugeRecord& gauge = InclinoModule::InclinoRecords[size_t(index)];
    const int32_t water = WaterModule::FindWaterGauge(PrintModule::PrintItemName, true);
    const InclinoCalcSheetTable& t = CalcSheet();
    const PrintHeader& h = PrintModule::SheetPrintHeader;
    const int32_t surveys = std::min<int32_t>({t.Count, int32_t(t.Records.size()), int32_t(gauge.Surveys.size()),
                                               gauge.SurveyCount});
    const int32_t first = std::max(h.StartIndex, 0);
    const int32_t last = std::min(h.EndIndex, surveys - 1);
    const auto printed = [&](int32_t i) { return t.Records[size_t(i)].PrintFlag == -1 && t.Records[size_t(i)].RowCount > 0; };
    std::vector<int32_t> tickedRows;
    for (int32_t i = first; i <= last; ++i)
        if (printed(i))
            tickedRows.push_back(t.Records[size_t(i)].RowCount);
    const int64_t pages = CountSheetPages(tickedRows);
    if (pages == 0)
        return;
    const auto surveyDate = [&](int32_t i) {
        return i >= 0 && i < surveys ? gauge.Surveys[size_t(i)].SurveyDate : NoDate;
    };
    const int16_t interval = gauge.InputInterval;

    std::unique_ptr<TsXlsWriter> writer = TsXlsWriter::Create();
    if (!writer)
        return;
    TsSheetFrame::WorkbookRun run(*writer, owner);
    if (!TsSheetFrame::OpenTemplatePages(*writer, run, TemplateOf(keisya, t.SheetType), QStringLiteral("1stPage"),
                                         QStringLiteral("OtherPage"), pages))
        return;

    const QString baseText = SheetDateText(surveyDate(t.BaseIndex), interval);
    const std::pair<const char*, QString> header[] = {
        {"strGenba", h.GenbaName},
        {"strHyoukou", NumberText(h.Hyoukou, 4, 3)},
        {"strKikan", SheetDateText(surveyDate(h.StartIndex), interval) + QStringLiteral(" ～ ") +
                         SheetDateText(surveyDate(h.EndIndex), interval)},
        {"strKijyunBi", baseText},
        {"strBikou", h.Bikou},
        {"strBlock", h.BlockName},
        {"strSokusen", h.Sokusen},
        {"strKussaku", NumberText(gauge.Header.DrillDepth, 4, 2)},
        {"strKouban", h.KeikiName},
    };
    for (const auto& [key, text] : header)
        if (!run.Step(writer->SetCellText(1, QLatin1String(key), text)))
            return;

    const int32_t readingDecimals = gauge.Header.DecimalDigits >= 0 ? gauge.Header.DecimalDigits
                                                                   : InstModule::GetDefaultDecimalDigits(KindInclino);
    const bool waterShown = gauge.Header.WaterObserve != 0;
    TsSheetFrame::SetProgress(owner, 0);
    int sheet = 1;
    bool firstPrinted = true;
    for (int32_t d = first; d <= last; ++d) {
        if (printed(d)) {
            const InclinoCalcSheetRecord& r = t.Records[size_t(d)];
            const InclinoSurvey& survey = gauge.Surveys[size_t(d)];
            const bool notBase = d != t.BaseIndex;
            const int64_t surveyPages = PagesOfSurvey(r.RowCount, firstPrinted);
            int32_t k = 0;
            for (int64_t l = 1; l <= surveyPages; ++l, ++sheet) {
                const int32_t rows = l == 1 && firstPrinted ? 21 : 30;
                const std::pair<const char*, QString> cells[] = {
                    {"strSokutei", SheetDateText(survey.SurveyDate, interval) +
                                       (notBase ? QString() : QStringLiteral(" (基準日)"))},
                    {"strKijyunBi", baseText},
                    {"strKouban", h.KeikiName},
                    {"strKiji", survey.Note},
                    {"strHoseiKeisu", NumberText(survey.Coefficient, 3, 4)},
                    {"strWater", WaterLevelText(water, survey.SurveyDate)},
                    {"strWaterTitle", waterShown ? QStringLiteral("孔内水位：") : QString()},
                    {"strWaterUnit", waterShown ? QStringLiteral("m（地表面下深度）") : QString()},
                };
                for (const auto& [key, text] : cells)
                    if (!run.Step(writer->SetCellText(sheet, QLatin1String(key), text)))
                        return;
                // The base survey's pages leave its base, change and sum columns to the clean-up.
                std::map<QString, QStringList> columns;
                for (int32_t m = 0; m < rows; ++m, ++k)
                    for (SheetRowText& cell : RowTexts(r, k, keisya, t.SheetType, int16_t(readingDecimals),
                                                       QStringLiteral("######.####"))) {
                        const QString key = QLatin1String(cell.field);
                        if (!notBase && (key.contains(u"Kijun") || key.contains(u"DeltaM") || key.contains(u"Ruiseki")))
                            continue;
                        QStringList& column = columns[key];
                        column.resize(rows);
                        column[m] = std::move(cell.text);
                    }
                for (const auto& [key, values] : columns)
                    if (!run.Step(writer->SetCellColumn(sheet, key, values)))
                        return;
            }
            firstPrinted = false;
        }
        TsSheetFrame::SetProgress(owner, first == last ? 50 : int(std::lround(double(d - first) / double(last - first) * 50)));
        QCoreApplication::processEvents();
    }
    ClearCalcSheet();
    TsSheetFrame::FinishWorkbook(*writer, run, owner, pages);
    TsSheetFrame::SetProgress(owner, 0);
}

} // namespace InclinoRptModule
