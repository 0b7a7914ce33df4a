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
#include "reports/timeseries/TsXlsWriter.h"

#include <algorithm>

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

namespace {

// The workbook's keyed cells over the work table.
class InclinoSheetCells final : public DepthSheetFrame::Cells {
public:
    InclinoSheetCells(const InclinoCalcSheetTable& t, const InclinoGaugeRecord& gauge, bool keisya, int32_t water)
        : t_(t), gauge_(gauge), keisya_(keisya), water_(water),
          readingDecimals_(gauge.Header.DecimalDigits >= 0 ? gauge.Header.DecimalDigits
                                                           : InstModule::GetDefaultDecimalDigits(KindInclino)),
          baseText_(SheetDateText(SurveyDate(t.BaseIndex), gauge.InputInterval))
    {
    }
    int32_t Surveys() const
    {
        return std::min<int32_t>({t_.Count, int32_t(t_.Records.size()), int32_t(gauge_.Surveys.size()),
                                  gauge_.SurveyCount});
    }
    double SurveyDate(int32_t i) const
    {
        return i >= 0 && i < Surveys() ? gauge_.Surveys[size_t(i)].SurveyDate : NoDate;
    }

    QString TemplateFile() const override { return TemplateOf(keisya_, t_.SheetType); }
    Texts HeaderCells() override
    {
        const PrintHeader& h = PrintModule::SheetPrintHeader;
        const int16_t interval = gauge_.InputInterval;
        return {
            {"strGenba", h.GenbaName},
            {"strHyoukou", NumberText(h.Hyoukou, 4, 3)},
            {"strKikan", SheetDateText(SurveyDate(h.StartIndex), interval) + QStringLiteral(" ～ ") +
                             SheetDateText(SurveyDate(h.EndIndex), interval)},
            {"strKijyunBi", baseText_},
            {"strBikou", h.Bikou},
            {"strBlock", h.BlockName},
            {"strSokusen", h.Sokusen},
            {"strKussaku", NumberText(gauge_.Header.DrillDepth, 4, 2)},
            {"strKouban", h.KeikiName},
        };
    }
    Texts PageCells(int32_t d, int) override
    {
        const InclinoSurvey& survey = gauge_.Surveys[size_t(d)];
        const bool waterShown = gauge_.Header.WaterObserve != 0;
        return {
            {"strSokutei", SheetDateText(survey.SurveyDate, gauge_.InputInterval) +
                               (d != t_.BaseIndex ? QString() : QStringLiteral(" (基準日)"))},
            {"strKijyunBi", baseText_},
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
        const bool notBase = d != t_.BaseIndex;
        Texts texts;
        for (SheetRowText& cell : RowTexts(t_.Records[size_t(d)], k, keisya_, t_.SheetType, int16_t(readingDecimals_),
                                           QStringLiteral("######.####"))) {
            const QString key = QLatin1String(cell.field);
            // The base survey's pages leave its base, change and sum columns to the clean-up.
            if (!notBase && (key.contains(u"Kijun") || key.contains(u"DeltaM") || key.contains(u"Ruiseki")))
                continue;
            texts.emplace_back(key, std::move(cell.text));
        }
        return texts;
    }

private:
    const InclinoCalcSheetTable& t_;
    const InclinoGaugeRecord& gauge_;
    const bool keisya_;
    const int32_t water_;
    const int32_t readingDecimals_;
    const QString baseText_;
};

} // namespace

void BuildCalcSheetWorkbook(bool keisya, QWidget* owner)
{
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
    const DepthSheetFrame::Plan plan = DepthSheetFrame::Plan::Of(
        21, 30, std::max(h.StartIndex, 0), std::min(h.EndIndex, cells.Surveys() - 1), [&](int32_t i) {
            const InclinoCalcSheetRecord& r = t.Records[size_t(i)];
            return r.PrintFlag == -1 ? r.RowCount : 0;
        });
    DepthSheetFrame::WriteWorkbook(plan, cells, owner, [] { ClearCalcSheet(); });
}

} // namespace InclinoRptModule
