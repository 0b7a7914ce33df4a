// The printed pipe strain calculation sheets: the bands of the one- and
// two-direction sheets filled from the work table, page by page.

#include "reports/pipestrain/DistCalcSheet.h"

#include "instruments/pipestrain/DistGaugeRecord.h"
#include "print/PrintModule.h"
#include "reports/DepthSheetFrame.h"
#include "reports/pipestrain/DistCalcSheetForms.h"
#include "reports/pipestrain/detail/DistSheetSource.h"

#include <QProgressBar>
#include <QWidget>

namespace DistRptModule {

namespace {

// Adapts the cached bands and the computed source to the page loop of DepthSheetFrame, which asks
// it for sizes, page numbers, top bands and rows. It holds references to both, so they have to
// outlive the PrintPages call.
class DistSheetBands final : public DepthSheetFrame::Bands {
public:
    DistSheetBands(DistSheetForms& forms, const DistSheetSource& source, bool twoDirections, bool printInputValues)
        : forms_(forms), source_(source), twoDirections_(twoDirections), printInputValues_(printInputValues),
          fields_(source.RowFields(twoDirections, printInputValues)), baseText_(source.BaseDateText(false))
    {
    }
    int16_t Orientation() const override { return twoDirections_ ? 1 : 0; }
    LayoutForm& Head() override { return forms_.head; }
    LayoutForm& Top() override { return forms_.top; }
    LayoutForm& Row() override { return forms_.row; }
    LayoutForm& End() override { return forms_.end; }
    int32_t HeadHeight() const override { return forms_.headHeight; }
    int32_t TopHeight() const override { return forms_.topHeight; }
    int32_t RowHeight() const override { return forms_.rowHeight; }
    // The caption has to be set first, because the left position is computed from the label with
    // its text, to make it end at the sheet's right edge.
    void SetPageText(LayoutForm& band, int32_t page, int64_t total) override
    {
        LayoutLabel& label = band.Label(QStringLiteral("strPage"));
        label.Caption = QStringLiteral("%1/%2").arg(page).arg(total);
        label.Left = PrintModule::GetRightAlignedLeft(label, int16_t(forms_.right));
    }
    void FillTop(LayoutForm& top, int32_t survey, bool sheetFirstPage) override
    {
        // The head band shows the hole, the base date and the page on the first page.
        for (const char* name : {"strKoubanChr", "strKouban", "strKijunBiChr", "strKijunBi", "strPage"})
            top.Label(QLatin1String(name)).Enabled = !sheetFirstPage;
        top.Label("strBikou").Caption = source_.RemarkOf(survey);
        top.Label("strSokutei").Caption = source_.SurveyDateText(survey) +
                                          (source_.IsBase(survey) ? QStringLiteral(" (基準日)") : QString());
        top.Label("strKijunBi").Caption = baseText_;
        top.Label("strKouban").Caption = PrintModule::SheetPrintHeader.KeikiName;
        top.Label("strWater").Caption = source_.WaterText(survey, 3);
        // The coefficient label is built only in the variants with readings, so it may be asked
        // for only under the flag the forms were made with.
        if (printInputValues_)
            top.Label("strHoseiKeisu").Caption = source_.CoefficientText(survey);
    }
    // Sets the flag both ways because all surveys share the one row form: after a base page, the
    // next survey's page has to switch the comparison labels on again.
    void FillRows(LayoutForm& row, int32_t survey) override
    {
        // The base survey's pages leave its comparison columns blank.
        for (const DistSheetSource::RowField& field : fields_)
            if (field.comparison)
                row.Label(field.name).Enabled = !source_.IsBase(survey);
    }
    void FillRow(LayoutForm& row, int32_t survey, int32_t index) override
    {
        for (const DistSheetSource::RowField& field : fields_)
            row.Label(field.name).Caption = source_.RowText(survey, field, index);
    }

private:
    DistSheetForms& forms_;
    const DistSheetSource& source_;
    const bool twoDirections_;
    const bool printInputValues_;
    const std::vector<DistSheetSource::RowField> fields_;
    const QString baseText_;
};

// Fills the head band once and leaves the other bands to the callbacks of DistSheetBands. Compute
// comes first, as the kind that selects the bands is read from the source's table; if it fails,
// nothing is printed.
void BuildPages(PrintDocument& control, int16_t left, int16_t top, bool twoDirections, bool printInputValues,
                QProgressBar* progress)
{
    DistSheetSource source;
    if (!source.Compute())
        return;
    const DistGaugeRecord& gauge = source.Gauge();
    DistSheetForms& forms = DistCalcSheetForms::Forms(twoDirections, source.Table().Kind, printInputValues);
    DistSheetBands bands(forms, source, twoDirections, printInputValues);
    PrintModule::RecordPageOrientation(control, bands.Orientation());

    const PrintHeader& h = PrintModule::SheetPrintHeader;
    const int16_t width = twoDirections ? 3 : 4;
    LayoutForm& head = forms.head;
    head.Label("strGenba").Caption = h.GenbaName;
    head.Label("strKouban").Caption = h.KeikiName;
    head.Label("strHyoukou").Caption = DepthSheetFrame::NumberText(h.Hyoukou, width, 3);
    head.Label("strKikan").Caption = source.PeriodText();
    LayoutLabel& base = head.Label("strKijunBi");
    base.Caption = source.BaseDateText(true);
    base.FontSize = gauge.InputInterval != 0 ? 10 : 11;
    head.Label("strBlock").Caption = h.BlockName;
    head.Label("strSokusen").Caption = h.Sokusen;
    head.Label("strBikou").Caption = h.Bikou;
    head.Label("strKouteiSindo").Caption = DepthSheetFrame::NumberText(gauge.Header.DrillDepth, width, 2);
    // The hole water level is a water-level instrument of the gauge's name.
    for (const QString& name : forms.waterLabels)
        forms.top.Label(name).Enabled = gauge.Header.WaterObserve != 0;
    // The two row figures, for a first page and a later one, differ by the head band's height in
    // rows: 2700 / 270 = 10 gives 40 against 50, and 2160 / 240 = 9 gives 21 against 30. Changing
    // a band height means changing these, and the same figures in the workbook code.
    DepthSheetFrame::PrintPages(source.Plan(twoDirections ? 21 : 40, twoDirections ? 30 : 50), bands, control, left,
                                top, progress);
    // Has to wait until the pages are done, since the row texts are fetched from the source during
    // PrintPages.
    ClearCalcSheet();
}

} // namespace

QString SheetName(int16_t kind)
{
    return DepthSheetFrame::SheetKindName(CalcSheetHeading, kind == 1);
}

// An option value of 0 means that the readings are printed.
bool PrintsInputValues()
{
    return PrintModule::SheetPrintHeader.InputValuesOption == 0;
}

// Any layout other than 0 selects the two-direction sheet. The progress bar is looked up by object
// name; without an owner, or without such a child, it is null and is passed on as null.
void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, int16_t layout, QWidget* owner)
{
    QProgressBar* progress = owner ? owner->findChild<QProgressBar*>(QStringLiteral("ProgressBar1")) : nullptr;
    if (layout != 0)
        BuildCalcSheet2DirPages(control, left, top, PrintsInputValues(), progress);
    else
        BuildCalcSheet1DirPages(control, left, top, PrintsInputValues(), progress);
}

void BuildCalcSheet1DirPages(PrintDocument& control, int16_t left, int16_t top, bool printInputValues,
                             QProgressBar* progress)
{
    BuildPages(control, left, top, false, printInputValues, progress);
}

void BuildCalcSheet2DirPages(PrintDocument& control, int16_t left, int16_t top, bool printInputValues,
                             QProgressBar* progress)
{
    BuildPages(control, left, top, true, printInputValues, progress);
}

} // namespace DistRptModule
