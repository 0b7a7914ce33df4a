// The printed failure-prediction sheet: the summary page of the method, then
// the table pages from the shared band forms, each page begun at the origin
// the sheet engine computed.

#include "analysis/collapse/sheet/CCollapseReport.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/sheet/CollapseSheetLayouts.h"
#include "common/TypeModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "print/PrintModule.h"

#include <QProgressBar>

namespace {

// The date and time parts are blanked one by one, but the separating blank is always added, so
// NoDate gives a single blank and not an empty string. A caller that needs an empty text has to
// test the date first, as PrintSummary does for the last reading.
QString CrpDateTime(double date)
{
    return TypeModule::FormatDateOrBlank(date, NoDate, CurrentDateFormat) + QLatin1Char(' ') +
           TypeModule::FormatDateOrBlank(date, NoDate, 70);
}

// MissingValue comes out blank. Callers pass width 0 for the summary's running text, 4 for the
// head fields and 6 for the table columns.
QString CrpNumber(double value, int16_t width)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, width, 3);
}

// Day 0 counts as no prediction, just like NoDate. The row printers use this one answer to blank
// the predicted displacement along with the time.
bool CrpValidTime(double date)
{
    return date != NoDate && date != 0;
}

// It needs static storage because the two row lookups below hand it out by reference.
const CCollapseRptRow CrpEmptyRow{};

// The row at 0-based line i of a page, an empty row past its rows.
const CCollapseRptRow& CrpRowAt(const CCollapseRptPage& page, int32_t i)
{
    return i < page.count() ? page.Item(int16_t(i + 1)) : CrpEmptyRow;
}

const CCollapseRptRow& CrpLastRow(const CCollapseRptPage& page)
{
    // Testing the count keeps an empty page from asking for Item(0).
    return page.count() > 0 ? page.Item(page.count()) : CrpEmptyRow;
}

QString CrpPageText(int32_t page, int32_t pages)
{
    return QString::number(page) + QLatin1Char('/') + QString::number(pages);
}

// Puts the bar back to hidden and 0 however the print ends.
class CrpProgress {
public:
    // The bar is borrowed and may be null. Its range is set only when the table pages begin, so
    // the summary page is not counted.
    explicit CrpProgress(QProgressBar* bar) : bar_(bar)
    {
        if (bar_) {
            bar_->setVisible(true);
            bar_->setValue(0);
        }
    }
    ~CrpProgress()
    {
        if (bar_) {
            bar_->setVisible(false);
            bar_->setValue(0);
        }
    }
    // A copy would hide and reset the bar in its own destructor while the print is still running.
    CrpProgress(const CrpProgress&) = delete;
    CrpProgress& operator=(const CrpProgress&) = delete;

private:
    QProgressBar* bar_;
};

void CrpSetRange(QProgressBar* bar, int32_t pages)
{
    // With a range of 0 to pages, setting the value k after table page k fills the bar just as the
    // last page is done.
    if (bar) {
        bar->setMinimum(0);
        bar->setMaximum(pages);
    }
}

void CrpSetValue(QProgressBar* bar, int32_t value)
{
    if (bar)
        bar->setValue(value);
}

// Page breaks go through here so that the orientation is recorded for the new page right after it
// starts.
void CrpNewPage(PrintDocument& Preview)
{
    Preview.NewPage();
    PrintModule::RecordPageOrientation(Preview, PrintDocument::Portrait);
}

// Builds the label name of an indexed control: "strUnitHeni" and 2 give "strUnitHeni(2)".
QString CrpIndexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

bool CCollapseReport::PrintReport(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos, QProgressBar* progress)
{
    // Without pages there is nothing to number, and no table to fill a bar.
    if (RptPages.empty() || !SourceFigure)
        return false;
    // The named object lasts until the function returns. It is made after the early return, so a
    // report with nothing to print leaves the bar alone.
    const CrpProgress running(progress);
    PrintModule::RecordPageOrientation(Preview, PrintDocument::Portrait);
    if (IsPrintSummary) {
        if (CalcType == CollapseTertiaryCreep)
            PrintSummarySaito3(Preview, LeftPos, TopPos);
        else if (CalcType == CollapseSecondaryCreep)
            PrintSummarySaito2(Preview, LeftPos, TopPos);
        else if (CalcType == CollapseInverseVelocity)
            PrintSummaryHukuzono(Preview, LeftPos, TopPos);
        // The table printers draw their first page on the current page and break only from the
        // second one on. Without this break the head band would land on top of the summary.
        CrpNewPage(Preview);
    }
    if (CalcType == CollapseTertiaryCreep)
        PrintPagesSaito3(Preview, LeftPos, TopPos, progress);
    else if (CalcType == CollapseSecondaryCreep)
        PrintPagesSaito2(Preview, LeftPos, TopPos, progress);
    else if (CalcType == CollapseInverseVelocity)
        PrintPagesHukuzono(Preview, LeftPos, TopPos, progress);
    return true;
}

void CCollapseReport::PrintSummarySaito3(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos) const
{
    PrintSummary(Preview, LeftPos, TopPos);
}

void CCollapseReport::PrintSummarySaito2(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos) const
{
    PrintSummary(Preview, LeftPos, TopPos);
}

void CCollapseReport::PrintSummaryHukuzono(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos) const
{
    PrintSummary(Preview, LeftPos, TopPos);
}

void CCollapseReport::PrintSummary(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos) const
{
    double lastReading = NoDate;
    const ColElementScatter& readings = SourceFigure->CollapseDataArray(CollapseSeriesPicked);
    // The search runs from the back and stops at the first reading with both a date and a value,
    // so trailing gaps are skipped. If none qualifies, lastReading stays NoDate and its label is
    // emptied.
    for (auto p = readings.rbegin(); p != readings.rend(); ++p)
        if (p->PlotDate != NoDate && p->DataX != MissingValue) {
            lastReading = p->PlotDate;
            break;
        }
    // This form is local to the call, unlike the bands of the table pages, so it carries no texts
    // over from an earlier print.
    LayoutForm form = CollapseSheetLayouts::MakeSummary(CalcType);
    form.Label(QStringLiteral("strFileName")).Caption = SourceFigure->fileName;
    form.Label(QStringLiteral("strKaisiTime")).Caption = CrpDateTime(KaisiTime);
    form.Label(QStringLiteral("strSaisyuTime")).Caption = lastReading == NoDate ? QString() : CrpDateTime(lastReading);
    form.Label(QStringLiteral("strKankaku")).Caption = KeisanKankaku;
    // Only the two creep methods have a line of their own here; for inverse velocity neither label
    // is touched.
    if (CalcType == CollapseTertiaryCreep)
        form.Label(QStringLiteral("strKaisu")).Caption = QString::number(Kaisu);
    else if (CalcType == CollapseSecondaryCreep)
        form.Label(QStringLiteral("strKuikan")).Caption = CrpNumber(Kuikan, 0) + QStringLiteral(" m");
    form.Label(QStringLiteral("strHoukaiTime")).Caption = CrpDateTime(HoukaiTime);
    form.Label(QStringLiteral("strYosokuHendo")).Caption = CrpNumber(YosokuHendo, 0) + QLatin1Char(' ') + GetUnitText();
    PrintModule::PrintLayoutForm(Preview, form, LeftPos, TopPos);
}

// Fills the texts of the head band that stay fixed for the whole print, so one call per print is
// enough. For the two-line tables the same band also carries the first reading, whose fields are
// set separately afterwards.
void CCollapseReport::FillHeadLabels(LayoutForm& head) const
{
    const QString unit = GetUnitText();
    head.Label(QStringLiteral("strGenba")).Caption = genba;
    head.Label(QStringLiteral("strSokusen")).Caption = Sokusen;
    head.Label(QStringLiteral("strBlock")).Caption = BlockName;
    head.Label(QStringLiteral("strKouban")).Caption = Kouban;
    head.Label(QStringLiteral("strHyoukou")).Caption = CrpNumber(Hyoukou, 4);
    head.Label(QStringLiteral("strKaisiTime")).Caption = CrpDateTime(KaisiTime);
    head.Label(QStringLiteral("strKankaku")).Caption = KeisanKankaku;
    head.Label(QStringLiteral("strHoukaiTimeH")).Caption = CrpDateTime(HoukaiTime);
    head.Label(QStringLiteral("strYosokuHendoH")).Caption = CrpNumber(YosokuHendo, 4);
    head.Label(CrpIndexed("strUnitHeni", 0)).Caption = GetUnitTextParen();
    head.Label(CrpIndexed("strUnitHeni", 1)).Caption = GetUnitTextParen();
    head.Label(CrpIndexed("strUnitHeni", 2)).Caption = unit;
    // For the unit "mm" the caption becomes "(分/mm)", minutes per unit of displacement. Index 3 is
    // written for this method alone.
    if (CalcType == CollapseInverseVelocity)
        head.Label(CrpIndexed("strUnitHeni", 3)).Caption = QStringLiteral("(分/") + unit + QLatin1Char(')');
    else if (CalcType == CollapseSecondaryCreep)
        head.Label(QStringLiteral("strKuikan")).Caption = CrpNumber(Kuikan, 4);
    else if (CalcType == CollapseTertiaryCreep)
        head.Label(QStringLiteral("strKaisu")).Caption = TypeModule::FormatIntOrBlank(Kaisu, -32768, 0, 0);
}

// At a page break the texts of one reading are split over two bands. The end band at the foot
// shows its date, displacement and rate; the top band of the next page repeats the rate and adds
// the failure time and predicted displacement. Skipped fields keep their old text, they are not
// cleared.
void CCollapseReport::SetRowTextsHukuzono(CollapseBandForm& BandForm, const CCollapseRptRow& Row, bool IsTopBand,
                                          bool IsEndBand) const
{
    using R = CollapseBandForm;
    if (!IsTopBand) {
        BandForm.SetRow(R::KansokuBi, CrpDateTime(Row.KansokuBi));
        BandForm.SetRow(R::Heni, CrpNumber(Row.Heni, 6));
    }
    BandForm.SetRow(R::Rate, CrpNumber(Row.IdouSokudo, 6));
    if (!IsEndBand) {
        const bool valid = CrpValidTime(Row.HoukaiTime);
        // The same band is refilled for line after line, so an invalid time has to write empty
        // strings. Skipping the calls would leave the previous line's prediction standing.
        BandForm.SetRow(R::HoukaiTime, valid ? CrpDateTime(Row.HoukaiTime) : QString());
        BandForm.SetRow(R::YosokuHendo, valid ? CrpNumber(Row.YosokuHeni, 6) : QString());
    }
}

// Writes all five fields whatever the band, so PrintPagesTwoLine has to clear the two that do not
// belong in the top band.
void CCollapseReport::SetRowTextsSaito2(CollapseBandForm& BandForm, const CCollapseRptRow& Row) const
{
    using R = CollapseBandForm;
    BandForm.SetRow(R::KansokuBi, CrpDateTime(Row.KansokuBi));
    BandForm.SetRow(R::Heni, CrpNumber(Row.Heni, 6));
    BandForm.SetRow(R::Rate, CrpNumber(Row.Hizumi, 6));
    const bool valid = CrpValidTime(Row.HoukaiTime);
    BandForm.SetRow(R::HoukaiTime, valid ? CrpDateTime(Row.HoukaiTime) : QString());
    BandForm.SetRow(R::YosokuHendo, valid ? CrpNumber(Row.YosokuHeni, 6) : QString());
}

void CCollapseReport::SetRowTextsSaito3(CollapseBandForm& BandForm, const CCollapseRptRow& Row, bool IsLastRow) const
{
    using R = CollapseBandForm;
    BandForm.SetRow(R::KansokuBi, CrpDateTime(Row.KansokuBi));
    BandForm.SetRow(R::Heni, CrpNumber(Row.Heni, 6));
    const bool valid = CrpValidTime(Row.HoukaiTime);
    // Here the rate field depends on the failure time too: without a valid time the row shows just
    // its date and displacement.
    BandForm.SetRow(R::Rate, valid ? CrpNumber(Row.Soukan, 6) : QString());
    BandForm.SetRow(R::HoukaiTime, valid ? CrpDateTime(Row.HoukaiTime) : QString());
    BandForm.SetRow(R::YosokuHendo, valid ? CrpNumber(Row.YosokuHeni, 6) : QString());
    // Set for each row because one band draws the whole table; the mark of a page's last row would
    // otherwise carry over to the first row of the next page.
    BandForm.SetEndRow(IsLastRow);
}

void CCollapseReport::PrintPagesSaito2(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos,
                                       QProgressBar* ProgressBar) const
{
    PrintPagesTwoLine(Preview, LeftPos, TopPos, ProgressBar);
}

void CCollapseReport::PrintPagesHukuzono(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos,
                                         QProgressBar* ProgressBar) const
{
    PrintPagesTwoLine(Preview, LeftPos, TopPos, ProgressBar);
}

// Builds a page as a stack of bands, each filled, drawn at y and followed by the next. The first
// page is head, data lines and end; a later page is top, data lines and end, where top shows the
// last row of the page before.
void CCollapseReport::PrintPagesTwoLine(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos,
                                        QProgressBar* ProgressBar) const
{
    using CollapseSheetLayouts::Band;
    const bool fukuzono = CalcType == CollapseInverseVelocity;
    CollapseBandForm& head = Band(fukuzono ? CollapseBand::HukuzonoHead : CollapseBand::Saito2Head);
    CollapseBandForm& top = Band(fukuzono ? CollapseBand::HukuzonoTop : CollapseBand::Saito2Top);
    CollapseBandForm& data = Band(fukuzono ? CollapseBand::HukuzonoData : CollapseBand::Saito2Data);
    CollapseBandForm& end = Band(fukuzono ? CollapseBand::HukuzonoEnd : CollapseBand::Saito2End);
    const int32_t pages = PageCount();
    const int32_t firstRows = FirstRows();
    const int32_t nextRows = NextRows();
    CrpSetRange(ProgressBar, pages);
    // The flag is written for both outcomes, because the bands outlive this call and may still
    // hold the setting of an earlier print.
    const bool small = CurrentDateFormat == 2 || CurrentDateFormat == 4;
    for (CollapseBandForm* band : {&head, &top, &data, &end})
        band->SetIsSmallFont(small);
    FillHeadLabels(head.Form());
    head.SetRow(CollapseBandForm::PageText, CrpPageText(1, pages));
    const auto fill = [&](CollapseBandForm& band, const CCollapseRptRow& row, bool isTop, bool isEnd) {
        if (fukuzono)
            SetRowTextsHukuzono(band, row, isTop, isEnd);
        else
            SetRowTextsSaito2(band, row);
    };
    // Prints the band with the texts it holds now and moves y below it. Since y advances with each
    // call, bands have to be drawn from top to bottom.
    const auto draw = [&](CollapseBandForm& band, int32_t& y) {
        PrintModule::PrintLayoutForm(Preview, band.Form(), LeftPos, int16_t(y));
        y += band.EndLineY();
    };
    const CCollapseRptPage& first = RptPages.front();
    int32_t y = TopPos;
    for (int32_t i = 0; i < firstRows; ++i) {
        CollapseBandForm& band = i == 0 ? head : i < firstRows - 1 ? data : end;
        fill(band, CrpRowAt(first, i), false, &band == &end);
        draw(band, y);
    }
    CrpSetValue(ProgressBar, 1);
    const QString unit = GetUnitTextParen();
    top.Form().Label(CrpIndexed("strUnitHeni", 0)).Caption = unit;
    top.Form().Label(CrpIndexed("strUnitHeni", 1)).Caption = unit;
    if (fukuzono)
        top.Form().Label(CrpIndexed("strUnitHeni", 2)).Caption = QStringLiteral("(分/") + GetUnitText() + QLatin1Char(')');
    for (int32_t k = 2; k <= pages; ++k) {
        const CCollapseRptPage& page = RptPages[size_t(k - 1)];
        y = TopPos;
        CrpNewPage(Preview);
        top.SetRow(CollapseBandForm::PageText, CrpPageText(k, pages));
        // Page k is at index k - 1 and the page before it at k - 2, so page 2 takes the last row
        // of RptPages[0].
        fill(top, CrpLastRow(RptPages[size_t(k - 2)]), true, false);
        // The secondary-creep filler has just written the date and displacement as well, so they
        // are cleared after the fill and before the drawing.
        if (!fukuzono) {
            top.SetRow(CollapseBandForm::KansokuBi, QString());
            top.SetRow(CollapseBandForm::Heni, QString());
        }
        draw(top, y);
        // The top band comes on top of the row count here, so with 25 lines, 0 to 23 are data and
        // 24 is end.
        for (int32_t i = 0; i < nextRows; ++i) {
            CollapseBandForm& band = i < nextRows - 1 ? data : end;
            fill(band, CrpRowAt(page, i), false, &band == &end);
            draw(band, y);
        }
        CrpSetValue(ProgressBar, k);
    }
}

// Unlike the two-line tables, the head and top bands hold no reading here. A row's texts all stay
// on one line, and nothing is repeated from the page before.
void CCollapseReport::PrintPagesSaito3(PrintDocument& Preview, int16_t LeftPos, int16_t TopPos,
                                       QProgressBar* ProgressBar) const
{
    using CollapseSheetLayouts::Band;
    CollapseBandForm& head = Band(CollapseBand::Saito3Head);
    CollapseBandForm& top = Band(CollapseBand::Saito3Top);
    CollapseBandForm& data = Band(CollapseBand::Saito3Data);
    const int32_t pages = PageCount();
    const int32_t firstRows = FirstRows();
    const int32_t nextRows = NextRows();
    CrpSetRange(ProgressBar, pages);
    data.SetIsSmallFont(CurrentDateFormat == 2 || CurrentDateFormat == 4);
    FillHeadLabels(head.Form());
    head.SetRow(CollapseBandForm::PageText, CrpPageText(1, pages));
    PrintModule::PrintLayoutForm(Preview, head.Form(), LeftPos, TopPos);
    int32_t y = TopPos + head.EndLineY();
    // Draws exactly count lines from the current y, padding with empty rows. The caller has to set
    // y below the head or top band first.
    const auto rows = [&](const CCollapseRptPage& page, int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            SetRowTextsSaito3(data, CrpRowAt(page, i), i == count - 1);
            PrintModule::PrintLayoutForm(Preview, data.Form(), LeftPos, int16_t(y));
            y += data.EndLineY();
        }
    };
    rows(RptPages.front(), firstRows);
    CrpSetValue(ProgressBar, 1);
    top.Form().Label(CrpIndexed("strUnitHeni", 0)).Caption = GetUnitTextParen();
    top.Form().Label(CrpIndexed("strUnitHeni", 1)).Caption = GetUnitTextParen();
    for (int32_t k = 2; k <= pages; ++k) {
        y = TopPos;
        CrpNewPage(Preview);
        top.SetRow(CollapseBandForm::PageText, CrpPageText(k, pages));
        PrintModule::PrintLayoutForm(Preview, top.Form(), LeftPos, int16_t(y));
        y += top.EndLineY();
        rows(RptPages[size_t(k - 1)], nextRows);
        CrpSetValue(ProgressBar, k);
    }
}
