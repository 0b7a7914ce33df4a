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
#include "reports/DepthSheetFrame.h"
#include "reports/inclinometer/detail/InclinoSheetGauge.h"
#include "reports/timeseries/TsXlsWriter.h"

#include <algorithm>

namespace InclinoRptModule {

namespace {

// Picks the template by sheet type and tilt correction. A type other than 1 gets the cumulative
// pair, the same split as in Forms for the printed sheet.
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
    // Uses the same -1 test as the printed sheet, so both outputs choose the same layout for a
    // gauge.
    BuildCalcSheetWorkbook(InclinoModule::InclinoRecords[size_t(index)].CasingTiltCorrection == -1, owner);
}

namespace {

// The workbook's keyed cells over the work table.
class InclinoSheetCells final : public DepthSheetFrame::Cells, public InclinoSheetGauge {
public:
    InclinoSheetCells(const InclinoCalcSheetTable& t, const InclinoGaugeRecord& gauge, bool keisya, int32_t water)
        : InclinoSheetGauge(t, gauge), keisya_(keisya), water_(water)
    {
    }

    QString TemplateFile() const override { return TemplateOf(keisya_, Table().SheetType); }
    // Supplies the header texts by cell key. The base date's key here is strKijyunBi, while the
    // printed form calls its label strKijunBi, so the names can't be swapped between the two.
    Texts HeaderCells() override
    {
        const PrintHeader& h = PrintModule::SheetPrintHeader;
        const int16_t interval = Gauge().InputInterval;
        return {
            {"strGenba", h.GenbaName},
            {"strHyoukou", NumberText(h.Hyoukou, 4, 3)},
            {"strKikan", SheetDateText(SurveyDate(h.StartIndex), interval) + QStringLiteral(" ～ ") +
                             SheetDateText(SurveyDate(h.EndIndex), interval)},
            {"strKijyunBi", BaseText()},
            {"strBikou", h.Bikou},
            {"strBlock", h.BlockName},
            {"strSokusen", h.Sokusen},
            {"strKussaku", NumberText(Gauge().Header.DrillDepth, 4, 2)},
            {"strKouban", h.KeikiName},
        };
    }
    Texts PageCells(int32_t d, int) override
    {
        const InclinoSurvey& survey = Gauge().Surveys[size_t(d)];
        // The workbook blanks the water title and unit by writing empty texts, where the printed
        // form disables its labels.
        const bool waterShown = Gauge().Header.WaterObserve != 0;
        return {
            {"strSokutei", SheetDateText(survey.SurveyDate, Gauge().InputInterval) +
                               (d != Table().BaseIndex ? QString() : QStringLiteral(" (基準日)"))},
            {"strKijyunBi", BaseText()},
            {"strKouban", PrintModule::SheetPrintHeader.KeikiName},
            {"strKiji", survey.Note},
            {"strHoseiKeisu", NumberText(survey.Coefficient, 3, 4)},
            {"strWater", WaterLevelText(water_, survey.SurveyDate)},
            {"strWaterTitle", waterShown ? QStringLiteral("孔内水位：") : QString()},
            {"strWaterUnit", waterShown ? QStringLiteral("m（地表面下深度）") : QString()},
        };
    }
    Texts RowCells(int32_t d, int32_t k) override
    {
        const bool notBase = d != Table().BaseIndex;
        Texts texts;
        for (SheetRowText& cell : RowTexts(Table().Records[size_t(d)], k, keisya_, Table().SheetType, ReadingDecimals(),
                                           QStringLiteral("######.####"))) {
            const QString key = QLatin1String(cell.field);
            // The base survey's pages leave its base, change and sum columns to the clean-up.
            if (!notBase && (key.contains(u"Kijun") || key.contains(u"DeltaM") || key.contains(u"Ruiseki")))
                continue;
            // The text can be moved out because the list from RowTexts is a temporary that serves
            // this loop alone.
            texts.emplace_back(key, std::move(cell.text));
        }
        return texts;
    }

private:
    const bool keisya_;
    const int32_t water_;
};

} // namespace

// Calculates the work table, plans the pages and hands both to the workbook writer. The table must
// have been prepared and given its base survey and print flags beforehand.
void BuildCalcSheetWorkbook(bool keisya, QWidget* owner)
{
    // Without a writer nothing is calculated, so the check comes before RunCalcSheet.
    if (!TsXlsWriter::Create)
        return;
    RunCalcSheet();
    const int32_t index = InclinoModule::FindInclinoGauge(PrintModule::PrintItemName, true);
    if (index < 0)
        return;
    const InclinoCalcSheetTable& t = CalcSheet();
    InclinoSheetCells cells(t, InclinoModule::InclinoRecords[size_t(index)], keisya,
                            WaterModule::FindWaterGauge(PrintModule::PrintItemName, true));
    const PrintHeader& h = PrintModule::SheetPrintHeader;
    // The page sizes, clamping and flag test match those of the printed sheet, which makes both
    // split a survey alike: 60 rows give pages of 21, 30 and 9.
    const DepthSheetFrame::Plan plan = DepthSheetFrame::Plan::Of(
        21, 30, std::max(h.StartIndex, 0), std::min(h.EndIndex, cells.Surveys() - 1), [&](int32_t i) {
            const InclinoCalcSheetRecord& r = t.Records[size_t(i)];
            return r.PrintFlag == -1 ? r.RowCount : 0;
        });
    // Clearing is passed along as a callback instead of being done before the call, because the
    // cells read their texts from the table while the workbook is written.
    DepthSheetFrame::WriteWorkbook(plan, cells, SheetName(t.SheetType), owner, [] { ClearCalcSheet(); });
}

} // namespace InclinoRptModule
