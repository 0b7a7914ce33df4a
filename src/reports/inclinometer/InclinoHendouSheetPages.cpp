// The printed interval composite displacement sheet: its five bands and the
// page builder that fills them from the work table.

#include "reports/inclinometer/InclinoHendouRptModule.h"

#include "common/TypeModule.h"
#include "files/InstHeader.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "print/LayoutForm.h"
#include "print/PrintModule.h"
#include "reports/inclinometer/InclinoRptModule.h"
#include "reports/timeseries/TsSheetFrame.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QWidget>

#include <cmath>
#include <memory>

namespace InclinoHendouRptModule {

namespace {

// Right edge shared by the frames of all the bands; a change here moves the outer rules but not
// the columns, whose positions are written out in each band.
constexpr int32_t Right = 9600;
// PageCount works with the same 40 and 50 as literals. Change them together, or the page total no
// longer agrees with the rows printed on each page.
constexpr int32_t FirstPageRows = 40;
constexpr int32_t OtherPageRows = 50;

LayoutLine Rule(const QString& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t width = 1)
{
    return {.Name = name, .BorderWidth = width, .X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2};
}

// A marker line: never drawn, it carries a band's height or right edge.
LayoutLine Marker(const QString& name, int32_t x, int32_t y)
{
    // EndLineY reads the Y1 of the marker named EndLine, and SetPage reads the X1 of the one named
    // SideLines.
    return {.Name = name, .Visible = false, .X1 = x, .Y1 = y, .X2 = x, .Y2 = y};
}

// Labels made with an empty caption are fields; BuildCalcSheetPages finds most of them by name and
// fills them, so a renamed field must be changed there as well.
LayoutLabel Text(const QString& name, const QString& caption, int32_t left, int32_t top, double size = 9.75,
                 int32_t width = 0)
{
    return {.Name = name, .Caption = caption, .FontSize = size, .Left = left, .Top = top, .Width = width};
}

// Lays out the band at the top of page 1: the title, the page number and a framed grid with the
// facts of the job and the gauge.
LayoutForm HeadForm()
{
    LayoutForm f(QStringLiteral("PGouseiHendouHeadForm"));
    LayoutLabel title = Text(QStringLiteral("Label1"), SheetHeading, 1920, 0, 15.75, 5595);
    title.Tag = QStringLiteral("c");
    title.FontBold = true;
    title.Heading = true;
    f.AddLabel(title);
    f.AddLine(Rule(QStringLiteral("Line1"), 1920, 300, 7200, 300));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 8640, 0, 11.25));
    f.AddLine(Rule(QStringLiteral("Frame(0)"), 0, 480, Right, 480, 3));
    f.AddLine(Rule(QStringLiteral("Frame(1)"), 0, 2400, Right, 2400, 3));
    f.AddLine(Rule(QStringLiteral("Frame(2)"), 0, 480, 0, 2400, 3));
    f.AddLine(Rule(QStringLiteral("Frame(3)"), Right, 480, Right, 2400, 3));
    int k = 0;
    // Seven rules 240 apart divide the frame from 480 to 2400 into eight lines, one for each entry
    // of the rows table below.
    for (int32_t y : {720, 960, 1200, 1440, 1680, 1920, 2160})
        f.AddLine(Rule(QStringLiteral("LineH(%1)").arg(k++), 0, y, Right, y));
    f.AddLine(Rule(QStringLiteral("LineV(0)"), 1560, 480, 1560, 2400));
    // These two verticals span 1440 to 2160, the three lines that carry a second caption and field
    // on the right.
    f.AddLine(Rule(QStringLiteral("LineV(1)"), 6390, 1440, 6390, 2160, 3));
    f.AddLine(Rule(QStringLiteral("LineV(2)"), 7320, 1440, 7320, 2160));
    // A null rightCaption means a line with one field across. A null unit means the right field
    // has no unit label behind it and may use the full width.
    const struct {
        int32_t top;
        const char16_t *caption, *field;
        int32_t width;
        const char16_t *rightCaption, *rightField, *unit;
    } rows[] = {
        {495, u"現場名", u"strGenba", 7815, nullptr, nullptr, nullptr},
        {735, u"測線名", u"strSokusen", 7815, nullptr, nullptr, nullptr},
        {975, u"ブロック名", u"strBlock", 7815, nullptr, nullptr, nullptr},
        {1215, u"孔番号", u"strKouban", 4905, nullptr, nullptr, nullptr},
        {1455, u"設置位置", u"strPosition", 4695, u"孔口標高", u"strHyoukou", u"m"},
        {1695, u"対象深度", u"strTaisyouSindo", 4695, u"削孔深度", u"strSakukouSindo", u"m"},
        {1935, u"観測期間", u"strKikan", 4695, u"基 準 日", u"strKijyunbi", nullptr},
        {2160, u"備考", u"strBikou", 7335, nullptr, nullptr, nullptr},
    };
    k = 0;
    // One counter numbers Label2 and Label3 together, which keeps the names distinct but leaves
    // gaps: the fifth line makes Label2(4), Label2(5) and Label3(6).
    for (const auto& r : rows) {
        f.AddLabel(Text(QStringLiteral("Label2(%1)").arg(k++), QString::fromUtf16(r.caption), 120, r.top, 9.75, 1320));
        f.AddLabel(Text(QString::fromUtf16(r.field), QString(), 1620, r.top, 9.75, r.width));
        if (r.rightCaption) {
            f.AddLabel(Text(QStringLiteral("Label2(%1)").arg(k++), QString::fromUtf16(r.rightCaption), 6450, r.top));
            // With a unit the field ends at 7380 + 1020 = 8400, just before the unit at 8460;
            // without one it ends at 9555, inside the frame at 9600.
            f.AddLabel(Text(QString::fromUtf16(r.rightField), QString(), 7380, r.top, 9.75,
                            r.unit ? 1020 : 2175));
        }
        if (r.unit)
            f.AddLabel(Text(QStringLiteral("Label3(%1)").arg(k++), QString::fromUtf16(r.unit), 8460, r.top));
    }
    // Lies 300 below the frame, so the band's height includes a gap before the column headings.
    f.AddLine(Marker(QStringLiteral("EndLine"), 0, 2700));
    f.AddLine(Marker(QStringLiteral("SideLines"), Right, 0));
    return f;
}

// Lays out the column headings repeated on every page, with a page number above them for the pages
// that have no head band.
LayoutForm TopForm()
{
    LayoutForm f(QStringLiteral("PGouseiHendouTopForm"));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 8640, 0, 11.25));
    int k = 0;
    for (int32_t x : {0, Right})
        f.AddLine(Rule(QStringLiteral("LineV(%1)").arg(k++), x, 300, x, 840, 3));
    // The column positions 2220, 3420, 4620, 5700 and 6780 appear again in DataForm and must stay
    // equal there, or the rules break between heading and rows.
    for (int32_t x : {2220, 4620, 5700, 6780})
        f.AddLine(Rule(QStringLiteral("LineV(%1)").arg(k++), x, 300, x, 840, 2));
    f.AddLine(Rule(QStringLiteral("LineTop"), 0, 300, Right, 300, 3));
    f.AddLine(Rule(QStringLiteral("LineBottom"), 0, 840, Right, 840, 2));
    f.AddLine(Rule(QStringLiteral("LineXY"), 2220, 570, 4620, 570));
    // Starts at 570 and not at the top, because the displacement heading spans both columns and
    // only its lower half is split into X and Y.
    f.AddLine(Rule(QStringLiteral("LineV(%1)").arg(k), 3420, 570, 3420, 840));
    const struct {
        const char16_t* caption;
        int32_t left, top;
    } headings[] = {
        {u"観測年月日", 660, 465}, {u"変位量", 2880, 345},     {u"(mm)", 3600, 345},     {u"X", 2760, 600},
        {u"Y", 3960, 600},         {u"合成変位量", 4680, 360}, {u"(mm)", 4980, 600},     {u"主方向から", 5760, 360},
        {u"の偏角", 5940, 600},    {u"記     事", 7740, 480},
    };
    k = 0;
    for (const auto& h : headings)
        f.AddLabel(Text(QStringLiteral("Heading(%1)").arg(k++), QString::fromUtf16(h.caption), h.left, h.top));
    // Equal to the bottom rule, so the first data band joins the headings without a gap.
    f.AddLine(Marker(QStringLiteral("EndLine"), 0, 840));
    f.AddLine(Marker(QStringLiteral("SideLines"), Right, 0));
    return f;
}

// Lays out a single survey row, 270 high. The same form is printed again and again with new
// captions, each time one height further down.
LayoutForm DataForm()
{
    LayoutForm f(QStringLiteral("PGouseiHendouDataForm"));
    f.AddLine(Rule(QStringLiteral("LineH(0)"), 0, 0, Right, 0));
    f.AddLine(Rule(QStringLiteral("LineH(1)"), 0, 270, Right, 270));
    int k = 0;
    for (int32_t x : {0, Right})
        f.AddLine(Rule(QStringLiteral("LineV(%1)").arg(k++), x, 0, x, 270, 3));
    for (int32_t x : {2220, 4620, 5700, 6780})
        f.AddLine(Rule(QStringLiteral("LineV(%1)").arg(k++), x, 0, x, 270, 2));
    f.AddLine(Rule(QStringLiteral("LineV(%1)").arg(k), 3420, 0, 3420, 270));
    // The narrow LabelCome fields hold the ※ mark between the column rule and the value: for X the
    // mark starts at 2220 and the value at 2400.
    const struct {
        const char16_t* name;
        int32_t left, width;
    } labels[] = {
        {u"strKansokuTime", 60, 2100}, {u"LabelComeX", 2220, 195}, {u"strXHeni", 2400, 915},
        {u"LabelComeY", 3420, 195},    {u"strYHeni", 3600, 915},   {u"strGousei", 4680, 975},
        {u"strHenkaku", 5820, 915},    {u"strBikou", 6840, 2775},
    };
    for (const auto& l : labels)
        f.AddLabel(Text(QString::fromUtf16(l.name), QString(), l.left, 30, 9, l.width));
    f.AddLine(Marker(QStringLiteral("EndLine"), 0, 270));
    return f;
}

// Closes the table with a heavy rule. The variant with the note explains the ※ mark and is chosen
// when the gauge uses previous readings. Neither has an EndLine, as nothing is placed below it.
LayoutForm EndForm(bool note)
{
    LayoutForm f(note ? QStringLiteral("PGouseiHendouEndFollowForm") : QStringLiteral("PGouseiHendouEndForm"));
    f.AddLine(Rule(QStringLiteral("Line1"), 0, 0, Right, 0, 3));
    if (!note) {
        f.AddLabel(Text(QStringLiteral("Label1"), QString(), 0, 60));
        return f;
    }
    f.AddLabel(Text(QStringLiteral("Label1"), QStringLiteral("(注)"), 0, 60));
    f.AddLabel(Text(QStringLiteral("Label2"),
                    QStringLiteral("変位量についた※印は対象深度内に欠損した区間があり、その変位量については"), 600, 60));
    f.AddLabel(Text(QStringLiteral("Label3"), QStringLiteral("直前のデータを用いている。"), 600, 300));
    return f;
}

struct SheetForms {
    LayoutForm head = HeadForm();
    LayoutForm top = TopForm();
    LayoutForm data = DataForm();
    LayoutForm end = EndForm(false);
    LayoutForm endFollow = EndForm(true);
};

// The forms are built at the first call and kept afterwards, so captions and the Enabled state
// survive from one print to the next and have to be set anew each time.
SheetForms& Forms()
{
    static std::unique_ptr<SheetForms> forms;
    if (!forms)
        forms = std::make_unique<SheetForms>();
    return *forms;
}

int32_t EndLineY(LayoutForm& form)
{
    return form.Line(QStringLiteral("EndLine")).Y1;
}

void SetPage(LayoutForm& form, int32_t page, int64_t total)
{
    LayoutLabel& label = form.Label(QStringLiteral("strPage"));
    // The caption is set before the position, because the left edge is worked out from the label
    // being aligned.
    label.Caption = QStringLiteral("%1/%2").arg(page).arg(total);
    label.Left = PrintModule::GetRightAlignedLeft(label, int16_t(form.Line(QStringLiteral("SideLines")).X1));
}

} // namespace

void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner)
{
    // The bar is found by its object name. Without an owner or a bar of that name the pointer is
    // null, and the page loop skips the progress steps.
    QProgressBar* progress = owner ? owner->findChild<QProgressBar*>(QStringLiteral("ProgressBar1")) : nullptr;
    BuildCalcSheetPages(control, left, top, progress);
}

void RegisterPageBuilder()
{
    PrintModule::RegisterPageBuilder(SheetTitle, BuildCalcSheet);
}

void BuildCalcSheetPages(PrintDocument& control, int16_t left, int16_t top, QProgressBar* progress)
{
    // Checked before the records are indexed below; an unknown gauge prints nothing.
    const int32_t index = InclinoModule::FindInclinoGauge(PrintModule::PrintItemName, true);
    if (index < 0)
        return;
    // Has to come before RowCount and the reading of the table, since it counts the ticked rows
    // and fills in their values.
    CalcCompositeValues();
    const InclinoGaugeRecord& gauge = InclinoModule::InclinoRecords[size_t(index)];
    const std::vector<GouseiHendouRow>& table = GouseiHendouTable();
    const int32_t rows = std::max(RowCount(), 0);
    const int64_t pages = PageCount(rows);
    const SheetFacts facts = FactsOf(gauge);
    SheetForms& forms = Forms();
    // The note belongs to the ※ marks, and TextsOf sets those under the same usePrevious
    // condition.
    LayoutForm& end = facts.usePrevious ? forms.endFollow : forms.end;
    PrintModule::RecordPageOrientation(control, 0);

    const PrintHeader& h = PrintModule::SheetPrintHeader;
    LayoutForm& head = forms.head;
    head.Label("strGenba").Caption = h.GenbaName;
    head.Label("strSokusen").Caption = h.Sokusen;
    head.Label("strBlock").Caption = h.BlockName;
    head.Label("strKouban").Caption = h.KeikiName;
    head.Label("strPosition").Caption = h.SetPosition;
    head.Label("strBikou").Caption = h.Bikou;
    head.Label("strTaisyouSindo").Caption = facts.depthInterval;
    head.Label("strHyoukou").Caption = facts.elevation;
    head.Label("strSakukouSindo").Caption = facts.drillDepth;
    head.Label("strKijyunbi").Caption = facts.baseDate;
    head.Label("strKikan").Caption = facts.period;
    SetPage(head, control.PageCount(), pages);
    int32_t y = top;
    PrintModule::PrintLayoutForm(control, head, left, int16_t(y));
    // With no ticked survey in the range the sheet consists of the head band alone.
    if (rows == 0)
        return;

    if (progress)
        progress->setValue(0);
    LayoutForm& topForm = forms.top;
    LayoutForm& data = forms.data;
    const int32_t last = std::min(h.EndIndex, int32_t(table.size()) - 1);
    // Steps through the ticked rows of the print range. It is created outside the page loop so
    // that a page goes on where the one before stopped.
    TsSheetFrame::RowWalk walk([&table](int32_t v) { return table[size_t(v)].PrintFlag == -1; }, h.StartIndex, last);
    // With 95 ticked surveys there are 3 pages: 40 rows, 50 rows, and a last page with 5 filled
    // and 45 empty rows.
    for (int64_t page = 1; page <= pages; ++page) {
        const int32_t n = page == 1 ? FirstPageRows : OtherPageRows;
        // Page 1 continues below the head band already printed, so a new page is started from the
        // second on.
        if (page > 1) {
            control.NewPage();
            y = top;
        }
        PrintModule::RecordPageOrientation(control, 0);
        LayoutLabel& pageLabel = topForm.Label(QStringLiteral("strPage"));
        // The head band carries the number of page 1, so the label here is switched off. It must
        // be switched on again for later pages because the form keeps its state.
        if (page == 1) {
            y += EndLineY(head);
            pageLabel.Enabled = false;
        } else {
            pageLabel.Enabled = true;
            SetPage(topForm, control.PageCount(), pages);
        }
        PrintModule::PrintLayoutForm(control, topForm, left, int16_t(y));
        y += EndLineY(topForm);
        // Past the period's last survey the bands are ruled and empty.
        for (int32_t k = 0; k < n; ++k) {
            // A negative result means that no ticked row is left; the empty RowTexts then also
            // wipes the captions of the row printed before.
            const int32_t v = walk.Next();
            const RowTexts texts = v < 0 ? RowTexts{}
                                         : TextsOf(table[size_t(v)], facts.decimals, facts.interval, facts.usePrevious);
            data.Label("strKansokuTime").Caption = texts.date;
            data.Label("strXHeni").Caption = texts.x;
            data.Label("strYHeni").Caption = texts.y;
            data.Label("strGousei").Caption = texts.gousei;
            data.Label("LabelComeX").Caption = texts.comeX;
            data.Label("LabelComeY").Caption = texts.comeY;
            data.Label("strHenkaku").Caption = texts.henkaku;
            data.Label("strBikou").Caption = texts.kiji;
            PrintModule::PrintLayoutForm(control, data, left, int16_t(y));
            // Both page types end at the same height: 2700 + 840 + 40 × 270 and 840 + 50 × 270 are
            // both 14340. A change to a band's height or a row count upsets this balance.
            y += EndLineY(data);
        }
        PrintModule::PrintLayoutForm(control, end, left, int16_t(y));
        if (progress) {
            // For three pages the bar shows 33, 67 and 100; processing events afterwards lets it
            // repaint during the loop.
            progress->setValue(int(std::nearbyint(double(page) / double(pages) * 100)));
            QCoreApplication::processEvents();
        }
    }
    if (progress)
        progress->setValue(0);
    // Empties the vector that table refers to, so this stays after the last read. Another print
    // needs PrepareCalcSheet and the ticks again.
    ClearCalcSheet();
}

} // namespace InclinoHendouRptModule
