// The multi-layer calculation sheet as a workbook: one template page per sheet
// page, the texts of the printed sheet in the template's keyed cells.

#include "reports/multilayer/StratumCalcSheet.h"

#include "instruments/multilayer/StratumGaugeRecord.h"
#include "print/PrintModule.h"
#include "reports/DepthSheetFrame.h"
#include "reports/multilayer/StratumRptModule.h"
#include "reports/multilayer/detail/StratumSheetSource.h"

namespace StratumRptModule {

namespace {

class StratumSheetCells final : public DepthSheetFrame::Cells {
public:
    explicit StratumSheetCells(StratumSheetSource& source) : source_(source) {}
    QString TemplateFile() const override { return CalcSheetTemplate; }
    Texts HeaderCells() override
    {
        const PrintHeader& h = PrintModule::SheetPrintHeader;
        return {
            {"strGenba", h.GenbaName},
            {"strSokusen", h.Sokusen},
            {"strBlock", h.BlockName},
            {"strKouban", h.KeikiName},
            {"strHyoukou", source_.ElevationText()},
            {"strKouteiSindo", source_.DrillDepthText()},
            {"strKikan", source_.PeriodText()},
            {"strKijunBi", source_.BaseDateText()},
            {"strBikou", h.Bikou},
        };
    }
    // A page's keys go to that page's own sheet, its tables included.
    Texts PageCells(int32_t survey, int /*sheet*/) override
    {
        Texts cells;
        if (source_.Gauge().Header.WaterObserve != 0)
            cells = {{"strWaterTitle", QStringLiteral("孔内水位")},
                     {"strWaterColon", QStringLiteral(":")},
                     {"strWaterUnit", QStringLiteral("m（地表面下深度）")}};
        cells.emplace_back("strKansokuTitle0", source_.ValueTitle(0));
        cells.emplace_back("strKansokuTitle1", source_.ValueTitle(1));
        cells.emplace_back("strExplain", source_.ExplainText());
        cells.emplace_back("strKiji", source_.RemarkOf(survey));
        cells.emplace_back("strSokutei", source_.ObservedText(survey));
        cells.emplace_back("strKijunBi", source_.BaseDateText());
        cells.emplace_back("strKouban", PrintModule::SheetPrintHeader.KeikiName);
        if (const QString water = source_.WaterText(survey); !water.isEmpty())
            cells.emplace_back("strWater", water);
        return cells;
    }
    Texts RowCells(int32_t survey, int32_t index) override
    {
        Texts texts;
        for (const StratumSheetSource::RowField& field : StratumSheetSource::RowFields())
            // The base survey's pages leave its comparison columns to the clean-up.
            if (!field.comparison || !source_.IsBase(survey))
                texts.emplace_back(field.name, source_.RowText(survey, field.column, index));
        return texts;
    }

private:
    StratumSheetSource& source_;
};

} // namespace

void BuildCalcSheetExcel(QWidget* owner)
{
    StratumSheetSource source;
    if (!source.Compute())
        return;
    StratumSheetCells cells(source);
    DepthSheetFrame::WriteWorkbook(source.Plan(), cells, CalcSheetTitle, owner, [] { ClearCalcSheet(); });
    // A workbook that was not written leaves no table behind either.
    ClearCalcSheet();
}

} // namespace StratumRptModule
