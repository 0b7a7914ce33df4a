// The pipe strain calculation sheets as workbooks: one template page per
// sheet page, the texts of the printed sheet in the template's keyed cells.

#include "reports/pipestrain/DistCalcSheet.h"

#include "instruments/pipestrain/DistGaugeRecord.h"
#include "print/PrintModule.h"
#include "reports/DepthSheetFrame.h"
#include "reports/pipestrain/detail/DistSheetSource.h"

namespace DistRptModule {

namespace {

// Supplies the workbook writer with pairs of cell key and text. It reads the same source as the
// printed bands, and many keys are the names of their labels.
class DistSheetCells final : public DepthSheetFrame::Cells {
public:
    DistSheetCells(const DistSheetSource& source, bool twoDirections, bool printInputValues)
        : source_(source), twoDirections_(twoDirections), printInputValues_(printInputValues),
          fields_(source.RowFields(twoDirections, printInputValues))
    {
    }
    QString TemplateFile() const override
    {
        return CalcSheetTemplate(twoDirections_, source_.Table().Kind, printInputValues_);
    }
    Texts HeaderCells() override
    {
        const PrintHeader& h = PrintModule::SheetPrintHeader;
        const int16_t width = twoDirections_ ? 3 : 4;
        return {
            {"strGenba", h.GenbaName},
            {"strKouban", h.KeikiName},
            {"strHyoukou", DepthSheetFrame::NumberText(h.Hyoukou, width, 3)},
            {"strKikan", source_.PeriodText()},
            {"strKijunBi", source_.BaseDateText(true)},
            {"strBlock", h.BlockName},
            {"strSokusen", h.Sokusen},
            {"strBikou", h.Bikou},
            {"strKouteiSindo", DepthSheetFrame::NumberText(source_.Gauge().Header.DrillDepth, width, 2)},
        };
    }
    // Gives the cells that change with the page; sheet is 1 for the first. A cell that does not
    // apply is left out of the list rather than given an empty text.
    Texts PageCells(int32_t survey, int sheet) override
    {
        Texts cells;
        // Caption, colon and unit of the water level are cells of their own, so a gauge without
        // water observation gets none of them.
        if (source_.Gauge().Header.WaterObserve != 0)
            cells = {{"strWaterTitle", QStringLiteral("孔内水位")},
                     {"strWaterColon", QStringLiteral(":")},
                     {"strWaterUnit", QStringLiteral("m（地表面下深度）")}};
        cells.emplace_back("strKiji", source_.RemarkOf(survey));
        cells.emplace_back("strSokutei", source_.SurveyDateText(survey) +
                                             (source_.IsBase(survey) ? QStringLiteral(" (基準日)") : QString()));
        // The first page keeps the header's base date (with its time) and hole.
        if (sheet > 1) {
            cells.emplace_back("strKijunBi", source_.BaseDateText(false));
            cells.emplace_back("strKouban", PrintModule::SheetPrintHeader.KeikiName);
        }
        if (const QString water = source_.WaterText(survey, twoDirections_ ? 0 : 3); !water.isEmpty())
            cells.emplace_back("strWater", water);
        if (printInputValues_)
            cells.emplace_back("strHoseiKeisu", source_.CoefficientText(survey));
        return cells;
    }
    Texts RowCells(int32_t survey, int32_t index) override
    {
        Texts texts;
        for (const DistSheetSource::RowField& field : fields_)
            // The base survey's pages leave its comparison columns to the clean-up.
            if (!field.comparison || !source_.IsBase(survey))
                texts.emplace_back(field.name, source_.RowText(survey, field, index));
        return texts;
    }

private:
    const DistSheetSource& source_;
    const bool twoDirections_;
    const bool printInputValues_;
    const std::vector<DistSheetSource::RowField> fields_;
};

// Compute has to succeed before cells is made, since its constructor asks the source for the row
// fields. ClearCalcSheet is handed over as a callback, which leaves the moment of clearing to the
// writer; after a failed Compute it is not called here.
void BuildWorkbook(bool twoDirections, bool printInputValues, QWidget* owner)
{
    DistSheetSource source;
    if (!source.Compute())
        return;
    DistSheetCells cells(source, twoDirections, printInputValues);
    // Uses the row figures of the printed sheet, so that both are planned into the same pages.
    DepthSheetFrame::WriteWorkbook(source.Plan(twoDirections ? 21 : 40, twoDirections ? 30 : 50), cells,
                                   SheetName(source.Table().Kind), owner, [] { ClearCalcSheet(); });
}

} // namespace

// Numbers the eight templates: two directions add 4, the kind adds 2, and the readings decide
// between 1 and 2. Two directions, kind 1 and no readings give 4 + 2 + 2 = 8, so Dst008.xlsx. A
// kind other than 0 or 1 has no template and gives a null string.
QString CalcSheetTemplate(bool twoDirections, int16_t kind, bool printInputValues)
{
    if (kind != 0 && kind != 1)
        return {};
    const int number = (twoDirections ? 4 : 0) + kind * 2 + (printInputValues ? 1 : 2);
    return QStringLiteral("Dst%1.xlsx").arg(number, 3, 10, QLatin1Char('0'));
}

// Chooses by layout and option just as BuildCalcSheet does for printing, so the two outputs show
// the same variant.
void BuildCalcSheetExcel(int16_t layout, QWidget* owner)
{
    if (layout != 0)
        BuildCalcSheet2DirWorkbook(PrintsInputValues(), owner);
    else
        BuildCalcSheet1DirWorkbook(PrintsInputValues(), owner);
}

void BuildCalcSheet1DirWorkbook(bool printInputValues, QWidget* owner)
{
    BuildWorkbook(false, printInputValues, owner);
}

void BuildCalcSheet2DirWorkbook(bool printInputValues, QWidget* owner)
{
    BuildWorkbook(true, printInputValues, owner);
}

} // namespace DistRptModule
