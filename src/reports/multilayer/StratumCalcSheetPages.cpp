// The printed multi-layer calculation sheet: its bands filled from the work
// table, page by page.

#include "reports/multilayer/StratumCalcSheet.h"

#include "instruments/multilayer/StratumGaugeRecord.h"
#include "print/PrintModule.h"
#include "reports/DepthSheetFrame.h"
#include "reports/multilayer/StratumCalcSheetForms.h"
#include "reports/multilayer/detail/StratumSheetSource.h"

#include <QProgressBar>
#include <QWidget>

namespace StratumRptModule {

namespace {

// Hands the sheet's layout forms and computed texts to DepthSheetFrame. It holds references only,
// so forms and source must outlive it, and the forms are kept between print runs: a label switched
// off stays off until something switches it on again.
class StratumSheetBands final : public DepthSheetFrame::Bands {
public:
    // Reads the base date text at once, so the source must have been computed before this object
    // is made.
    StratumSheetBands(StratumSheetForms& forms, StratumSheetSource& source)
        : forms_(forms), source_(source), baseText_(source.BaseDateText())
    {
    }
    int16_t Orientation() const override { return 0; }
    LayoutForm& Head() override { return forms_.head; }
    LayoutForm& Top() override { return forms_.top; }
    LayoutForm& Row() override { return forms_.row; }
    LayoutForm& End() override { return forms_.end; }
    int32_t HeadHeight() const override { return forms_.headHeight; }
    int32_t TopHeight() const override { return forms_.topHeight; }
    int32_t RowHeight() const override { return forms_.rowHeight; }
    void SetPageText(LayoutForm& band, int32_t page, int64_t total) override
    {
        // The caption goes in before the position, since the right-aligned left edge is worked out
        // from the label itself. Page 2 of 5 reads "2/5" and ends at the right edge the forms
        // give.
        LayoutLabel& label = band.Label(QStringLiteral("strPage"));
        label.Caption = QStringLiteral("%1/%2").arg(page).arg(total);
        label.Left = PrintModule::GetRightAlignedLeft(label, int16_t(forms_.right));
    }
    void FillTop(LayoutForm& top, int32_t survey, bool sheetFirstPage) override
    {
        // The head band shows the hole, the base date and the page on the first page.
        for (const char* name : {"strKoubanChr", "strKouban", "strKijunBiChr", "strKijunBi", "strPage"})
            top.Label(QLatin1String(name)).Enabled = !sheetFirstPage;
        // On this band strBikou carries the survey's own remark; on the head band the same name
        // carries the remark of the print header.
        top.Label("strBikou").Caption = source_.RemarkOf(survey);
        top.Label("strSokutei").Caption = source_.ObservedText(survey);
        top.Label("strKijunBi").Caption = baseText_;
        top.Label("strKouban").Caption = PrintModule::SheetPrintHeader.KeikiName;
        top.Label("strWater").Caption = source_.WaterText(survey);
    }
    // Sets Enabled both ways for each comparison column, because one row form serves all surveys:
    // without the true case, columns hidden for the base survey would stay hidden for the next.
    void FillRows(LayoutForm& row, int32_t survey) override
    {
        // The base survey's pages leave its comparison columns blank.
        for (const StratumSheetSource::RowField& field : StratumSheetSource::RowFields())
            if (field.comparison)
                row.Label(field.name).Enabled = !source_.IsBase(survey);
    }
    void FillRow(LayoutForm& row, int32_t survey, int32_t index) override
    {
        // Comparison columns get their text for the base survey too; what blanks them there is
        // Enabled, set in FillRows.
        for (const StratumSheetSource::RowField& field : StratumSheetSource::RowFields())
            row.Label(field.name).Caption = source_.RowText(survey, field.column, index);
    }

private:
    StratumSheetForms& forms_;
    StratumSheetSource& source_;
    const QString baseText_;
};

} // namespace

void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner)
{
    StratumSheetSource source;
    // A failed computation returns before the orientation is recorded or a label is touched.
    if (!source.Compute())
        return;
    // Stays null without an owner or when the owner has no such child.
    QProgressBar* progress = owner ? owner->findChild<QProgressBar*>(QStringLiteral("ProgressBar1")) : nullptr;
    StratumSheetForms& forms = StratumCalcSheetForms::Forms();
    StratumSheetBands bands(forms, source);
    PrintModule::RecordPageOrientation(control, bands.Orientation());

    const PrintHeader& h = PrintModule::SheetPrintHeader;
    LayoutForm& head = forms.head;
    head.Label("strGenba").Caption = h.GenbaName;
    head.Label("strSokusen").Caption = h.Sokusen;
    head.Label("strHyoukou").Caption = source.ElevationText();
    head.Label("strBlock").Caption = h.BlockName;
    head.Label("strKouteiSindo").Caption = source.DrillDepthText();
    head.Label("strKouban").Caption = h.KeikiName;
    head.Label("strKijunBi").Caption = source.BaseDateText();
    head.Label("strKikan").Caption = source.PeriodText();
    head.Label("strBikou").Caption = h.Bikou;
    // These titles and the explanation are the same for every survey, so they are set once here
    // and not in FillTop.
    forms.top.Label("strKansokuTitle(0)").Caption = source.ValueTitle(0);
    forms.top.Label("strKansokuTitle(1)").Caption = source.ValueTitle(1);
    forms.end.Label("strExplain").Caption = source.ExplainText();
    // The hole water level is a water-level instrument of the gauge's name.
    for (const QString& name : forms.waterLabels)
        forms.top.Label(name).Enabled = source.Gauge().Header.WaterObserve != 0;
    DepthSheetFrame::PrintPages(source.Plan(), bands, control, left, top, progress);
    // Empties the module's shared table, so it comes after the last page is filled.
    ClearCalcSheet();
}

} // namespace StratumRptModule
