/*
 * Computes and lays out the calculation sheet of an extensometer: the change and the cumulative
 * displacement of each ticked reading. PrepareCalcSheet sizes the shared table, SetPrintFlag ticks
 * rows, and a build creates an ExpandSheet whose Calc runs CalcSheet. CalcSheet works in a fixed
 * order: it counts the printed rows, copies the dates, then computes the displacements, which skip
 * rows without a date. The sheet turns the results into text, splitting each change by its sign
 * into a tension and a compression column and showing the last printed cumulative value in the
 * header.
 */
#include "reports/timeseries/ExpandRptModule.h"

#include "common/Values.h"
#include "instruments/timeseries/ExpandModule.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"
#include "reports/timeseries/detail/TsTableSheet.h"

#include <algorithm>
#include <cmath>

namespace ExpandRptModule {

namespace {

using namespace TsSheetFrame;

ExpandSheetTable table;

// Searches by PrintItemName on each call and returns null when nothing matches. The pointer refers
// into the global ExpandGauges and is not owned here.
ExpandGaugeRecord* Gauge()
{
    const int32_t index = ExpandModule::FindExpandGauge(PrintModule::PrintItemName, true);
    return index < 0 ? nullptr : &ExpandGauges[size_t(index)];
}

// Guards against an index outside PointCount or outside the stored points; callers treat null as
// no reading.
const ObservationPoint* Reading(const ExpandGaugeRecord& gauge, int32_t i)
{
    return i >= 0 && i < gauge.PointCount && size_t(i) < gauge.Points.size() ? &gauge.Points[size_t(i)] : nullptr;
}

LayoutForm HeadForm()
{
    LayoutForm f(QStringLiteral("PExpandHeadForm"));
    LayoutLabel title = Text(QStringLiteral("Label1"), QStringLiteral("地盤伸縮計計算書"), 3690, 0, 15.75, 2700, 315);
    title.FontBold = true;
    title.Heading = true;
    f.AddLabel(title);
    f.AddLine(Rule(QStringLiteral("Line1"), 3720, 300, 6300, 300));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 8805, 0, 11.25, 915));
    f.AddLine(Rule(Indexed("Line4", 1), 300, 480, 9720, 480, 3));
    f.AddLine(Rule(Indexed("Line4", 0), 300, 2400, 9720, 2400, 3));
    f.AddLine(Rule(Indexed("Line5", 0), 300, 480, 300, 2400, 3));
    f.AddLine(Rule(Indexed("Line3", 1), 9720, 480, 9720, 2400, 3));
    f.AddLine(Rule(Indexed("Line3", 0), 1860, 480, 1860, 2400));
    int i = 0;
    for (const int y : {720, 960, 1200, 1440, 1680, 1920, 2160})
        f.AddLine(Rule(Indexed("Line2", i++), 300, y, 9720, y));
    // Adds one header row: the caption, spread over the given x positions with one position per
    // character, and an empty value label at 1920. The last position is 1560 in each call, so
    // captions of two to five characters end at the same edge.
    const auto row = [&](int32_t top, const QString& caption, std::initializer_list<int32_t> xs, const QString& label) {
        AddCaptionChars(f, caption, xs, top);
        f.AddLabel(Text(label, QString(), 1920, top, 11.25, 5000, 225));
    };
    row(495, QStringLiteral("現場名"), {420, 990, 1560}, QStringLiteral("strGenba"));
    row(735, QStringLiteral("測線名"), {420, 990, 1560}, QStringLiteral("strSokusen"));
    row(975, QStringLiteral("ブロック名"), {420, 705, 990, 1275, 1560}, QStringLiteral("strBlock"));
    row(1215, QStringLiteral("計器名"), {420, 990, 1560}, QStringLiteral("strKouban"));
    row(1455, QStringLiteral("設置位置"), {420, 800, 1180, 1560}, QStringLiteral("strPosition"));
    // These two rules and the labels after them fit the gauge elevation into the right part of the
    // position row, between y 1440 and 1680.
    f.AddLine(Rule(Indexed("Line3", 3), 7080, 1440, 7080, 1680, 3));
    f.AddLine(Rule(Indexed("Line3", 4), 8100, 1440, 8100, 1680));
    f.AddLabel(Text(QStringLiteral("Label9"), QStringLiteral("計器標高"), 7140, 1455, 11.25, 900, 225));
    f.AddLabel(Text(QStringLiteral("strHyoukou"), QString(), 8220, 1455, 11.25, 1000, 225));
    f.AddLabel(Text(Indexed("Label4", 6), QStringLiteral("m"), 9300, 1455, 11.25, 300, 225));
    row(1695, QStringLiteral("累積変動量"), {420, 705, 990, 1275, 1560}, QStringLiteral("strRuiseki"));
    row(1935, QStringLiteral("観測期間"), {420, 800, 1180, 1560}, QStringLiteral("strKikan"));
    row(2175, QStringLiteral("備考"), {420, 1560}, QStringLiteral("strBikou"));
    return f;
}

// Draws the vertical rules for both heading and rows, so the columns line up. Only the line
// between tension and compression starts at splitTop: TopForm passes 570 to leave the shared
// change title undivided above it, and DataForm passes 0 for a full-height line.
void AddColumnRules(LayoutForm& f, int32_t y1, int32_t y2, int32_t splitTop)
{
    f.AddLine(Rule(Indexed("Line5", 3), 300, y1, 300, y2, 3));
    f.AddLine(Rule(Indexed("Line5", 4), 9720, y1, 9720, y2, 3));
    f.AddLine(Rule(Indexed("Line6", 0), 2940, y1, 2940, y2, 2));
    f.AddLine(Rule(Indexed("Line6", 5), 5160, y1, 5160, y2, 2));
    f.AddLine(Rule(Indexed("Line6", 7), 6330, y1, 6330, y2, 2));
    f.AddLine(Rule(Indexed("Line2", 0), 4050, splitTop, 4050, y2));
}

LayoutForm TopForm()
{
    LayoutForm f(QStringLiteral("PExpandTopForm"));
    f.AddLine(Rule(Indexed("Line4", 2), 300, 300, 9720, 300, 3));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 840, 9720, 840, 2));
    f.AddLine(Rule(Indexed("Line1", 0), 2940, 570, 5160, 570));
    AddColumnRules(f, 300, 840, 570);
    // Both Label10 captions start empty because their wording depends on whether the gauge has
    // timed input; FillTop sets them.
    f.AddLabel(Text(Indexed("Label10", 0), QString(), 900, 465, 11.25, 1155, 225));
    f.AddLabel(Text(Indexed("Label10", 1), QString(), 3240, 345, 11.25, 1100, 225));
    f.AddLabel(Text(Indexed("Label13", 0), QStringLiteral("(mm)"), 4380, 345, 11.25, 500, 225));
    f.AddLabel(Text(Indexed("Label14", 0), QStringLiteral("引張 T"), 3157, 600, 11.25, 700, 225));
    f.AddLabel(Text(Indexed("Label14", 3), QStringLiteral("圧縮 C"), 4267, 600, 11.25, 700, 225));
    f.AddLabel(Text(Indexed("Label18", 0), QStringLiteral("累積変動量"), 5160, 360, 11.25, 1170, 225));
    f.AddLabel(Text(Indexed("Label14", 2), QStringLiteral("(mm)"), 5512, 600, 11.25, 500, 225));
    f.AddLabel(Text(Indexed("Label13", 1), QStringLiteral("記       事"), 7387, 465, 11.25, 1290, 225));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 8805, 0, 11.25, 915));
    return f;
}

LayoutForm DataForm()
{
    LayoutForm f(QStringLiteral("PExpandDataForm"));
    f.AddLine(Rule(Indexed("Line4", 0), 300, 0, 9720, 0));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 270, 9720, 270));
    AddColumnRules(f, 0, 270, 0);
    f.AddLabel(Text(QStringLiteral("strKansokuTime"), QString(), 360, 30, 11.25, 2500));
    f.AddLabel(Text(QStringLiteral("strTHeni"), QString(), 3135, 30, 11.25, 735));
    f.AddLabel(Text(QStringLiteral("strCHeni"), QString(), 4245, 30, 11.25, 735));
    f.AddLabel(Text(QStringLiteral("strRuiseki"), QString(), 5295, 30, 11.25, 915));
    f.AddLabel(Text(QStringLiteral("strBikou"), QString(), 6360, 30, 11.25, 3255));
    return f;
}

LayoutForm EndForm()
{
    LayoutForm f(QStringLiteral("PExpandEndForm"));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 0, 9720, 0, 3));
    f.AddLabel(Text(QStringLiteral("Label1"), QStringLiteral("※変動量は引張方向を＋、圧縮方向を－としています。"), 300,
                    60, 11.25, 6000));
    return f;
}

// Drops the sign, because the column already tells the direction: -1.2 appears as 1.2 under
// compression. RowCells rules out MissingValue before calling this, as the marker could not be
// recognised reliably after fabs.
QString ChangeText(double change)
{
    return NumberText(std::fabs(change), 5, 1);
}

class ExpandSheet final : public TsTableSheet<ExpandSheetTable> {
public:
    ExpandSheet() : TsTableSheet(table, PrintModule::SheetPrintHeader) {}
    // With the heights below, a first page takes 2475 + 840 + 40 × 270 = 14115 and a later page
    // without the head 840 + 50 × 270 = 14340, so a change to a height or a row count affects how
    // full the pages are.
    int32_t FirstRows() const override { return 40; }
    int32_t OtherRows() const override { return 50; }
    bool HeadOnlyWhenEmpty() const override { return true; }
    // Readings of which none is ticked give no workbook; an extensometer
    // without readings still gets its header block.
    bool WorkbookWhenEmpty() const override { return table_.RowCount == 0; }
    QString TemplateFile() const override { return QStringLiteral("Exp001.xlsx"); }

    // Stores the gauge for the text methods before computing. A gauge without readings still
    // returns true, which leaves the empty case to HeadOnlyWhenEmpty and WorkbookWhenEmpty.
    bool Calc() override
    {
        gauge_ = Gauge();
        if (!gauge_)
            return false;
        CalcSheet();
        return true;
    }
    void Clear() override { ClearCalcSheet(); }

    LayoutForm& Head() override { return head_; }
    LayoutForm& Top() override { return top_; }
    LayoutForm& Data() override { return data_; }
    LayoutForm& End() override { return end_; }
    // Leaves 75 below the closing rule of the head at 2400.
    int32_t HeadHeight() const override { return 2475; }
    int32_t TopHeight() const override { return 840; }
    int32_t RowHeight() const override { return 270; }

    void FillHead(LayoutForm& head) override
    {
        // The workbook uses strRuiseki for the row column, so the header cell is called
        // strLastRuiseki there; the paper head has its own form and label, hence the renaming.
        for (const auto& [key, text] : HeaderCells())
            head.Label(key == u"strLastRuiseki" ? QStringLiteral("strRuiseki") : key).Caption = text;
        // Appended after the loop has assigned the plain value, so filling the head again does not
        // pile up direction texts.
        head.Label(QStringLiteral("strRuiseki")).Caption += Direction();
    }
    void FillTop(LayoutForm& top) override
    {
        LayoutLabel& date = top.Label(Indexed("Label10", 0));
        date.Caption = Timed() ? QStringLiteral("観測日時") : QStringLiteral("観測年月日");
        // Centred between the left border and the first column rule. This follows the caption,
        // because the two wordings differ in length.
        date.Left = PrintModule::GetCenteredLeft(date, top.Line(Indexed("Line5", 3)), top.Line(Indexed("Line6", 0)));
        top.Label(Indexed("Label10", 1)).Caption = Timed() ? QStringLiteral("時間変動量") : QStringLiteral("日変動量");
    }
    void FillRow(LayoutForm& data, int32_t row) override
    {
        const QStringList cells = RowCells(row);
        LayoutLabel& date = data.Label(QStringLiteral("strKansokuTime"));
        date.Caption = cells[0];
        date.Left = PrintModule::GetCenteredLeft(date, data.Line(Indexed("Line5", 3)), data.Line(Indexed("Line6", 0)));
        LayoutLabel& t = data.Label(QStringLiteral("strTHeni"));
        LayoutLabel& c = data.Label(QStringLiteral("strCHeni"));
        t.Caption = cells[1];
        c.Caption = cells[2];
        // The same data form is filled row after row, so both flags are set each time; otherwise a
        // label disabled for one row would stay disabled for the next.
        t.Enabled = !cells[1].isEmpty();
        c.Enabled = !cells[2].isEmpty();
        data.Label(QStringLiteral("strRuiseki")).Caption = cells[3];
        data.Label(QStringLiteral("strBikou")).Caption = cells[4];
    }

    Cells HeaderCells() override
    {
        const PrintHeader& h = PrintModule::SheetPrintHeader;
        // Without rows or a start index the period is blank, instead of a lone separator between
        // two empty dates.
        const bool any = table.RowCount > 0 && h.StartIndex >= 0;
        return {{QStringLiteral("strGenba"), h.GenbaName},
                {QStringLiteral("strKouban"), h.KeikiName},
                {QStringLiteral("strHyoukou"), NumberText(h.Hyoukou, 4, 3)},
                {QStringLiteral("strBikou"), h.Bikou},
                {QStringLiteral("strBlock"), h.BlockName},
                {QStringLiteral("strSokusen"), h.Sokusen},
                {QStringLiteral("strPosition"), h.SetPosition},
                {QStringLiteral("strLastRuiseki"), LastCumulativeText()},
                {QStringLiteral("strKikan"),
                 any ? ReadingDate(h.StartIndex) + QStringLiteral("～") + ReadingDate(h.EndIndex) : QString()}};
    }
    // The workbook gets the direction as a separate addition to the same cell that FillHead
    // completes by itself on paper.
    Cells HeaderAppends() override { return {{QStringLiteral("strLastRuiseki"), Direction()}}; }
    Cells PageCells() override
    {
        return {{QStringLiteral("strKansokuTitle"), Timed() ? QStringLiteral("観測日時") : QStringLiteral("観測年月日")},
                {QStringLiteral("strHendouTitle"),
                 Timed() ? QStringLiteral("時間変動量　(mm)") : QStringLiteral("日変動量　(mm)")}};
    }
    QStringList ColumnKeys() const override
    {
        return {QStringLiteral("strKansokuTime"), QStringLiteral("strTHeni"), QStringLiteral("strCHeni"),
                QStringLiteral("strRuiseki"), QStringLiteral("strKiji")};
    }
    // Serves paper and workbook alike. At most one of the two change cells is filled: 0.5 goes to
    // tension, -0.5 to compression as 0.5, and a change of 0 to tension. A missing change leaves
    // both blank.
    QStringList RowCells(int32_t row) override
    {
        if (row < 0 || row >= table.RowCount || !gauge_)
            return QStringList(5, QString());
        const ExpandSheetRow& r = table.Rows[size_t(row)];
        const ObservationPoint* point = Reading(*gauge_, row);
        const bool missing = r.Change == MissingValue;
        return {DateText(r.Date, Timed(), 70),
                !missing && r.Change >= 0 ? ChangeText(r.Change) : QString(),
                !missing && r.Change < 0 ? ChangeText(r.Change) : QString(),
                NumberText(r.Ruiseki, 7, 1, 9, QStringLiteral("######.#")),
                point ? point->remark : QString()};
    }

private:
    bool Timed() const { return gauge_ && gauge_->InpType > 0; }
    QString ReadingDate(int32_t index) const
    {
        const ObservationPoint* point = gauge_ ? Reading(*gauge_, index) : nullptr;
        return point ? DateText(point->date, Timed(), 70) : QString();
    }
    // LastPrintIndex is 0 both for the first row and for no row at all, so PrintCount has to tell
    // the two apart. The result can still be MissingValue when that row has a date but no value.
    double LastCumulative() const
    {
        if (table.PrintCount == 0 || table.LastPrintIndex >= table.RowCount)
            return MissingValue;
        return table.Rows[size_t(table.LastPrintIndex)].Ruiseki;
    }
    // No printed cumulative: no number, unit or direction.
    QString LastCumulativeText() const
    {
        const double v = LastCumulative();
        return v == MissingValue ? QString() : NumberText(v, 0, 2) + QStringLiteral(" mm");
    }
    // Follows the sign convention of the footnote in EndForm, where tension is positive, and is
    // empty when there is no cumulative value, so no direction stands alone.
    QString Direction() const
    {
        const double v = LastCumulative();
        if (v == MissingValue)
            return {};
        return v > 0 ? QStringLiteral("  (引張方向)") : QStringLiteral("  (圧縮方向)");
    }

    const ExpandGaugeRecord* gauge_ = nullptr;
    LayoutForm head_ = HeadForm();
    LayoutForm top_ = TopForm();
    LayoutForm data_ = DataForm();
    LayoutForm end_ = EndForm();
};

} // namespace

const ExpandSheetTable& Table()
{
    return table;
}

void PrepareCalcSheet()
{
    const ExpandGaugeRecord* gauge = Gauge();
    if (!gauge)
        return;
    TsTable::Prepare(table, gauge->PointCount);
}

void SetPrintFlag(bool flag, int32_t row)
{
    TsTable::SetPrintFlag(table, flag, row);
}

// Resets both print results before the early return, so an empty gauge shows no cumulative value
// from an earlier run.
void CalcSheet()
{
    const ExpandGaugeRecord* gauge = Gauge();
    table.PrintCount = 0;
    table.LastPrintIndex = 0;
    if (!gauge || gauge->PointCount <= 0)
        return;
    CountPrintRows();
    CopyReadingDates();
    ComputeDisplacements();
}

// Counts the ticked rows of the print range and remembers the last one with a date, from which the
// header takes its cumulative value. A ticked row without a date counts as printed but does not
// become LastPrintIndex.
void CountPrintRows()
{
    const ExpandGaugeRecord* gauge = Gauge();
    table.PrintCount = 0;
    table.LastPrintIndex = 0;
    // Clips the range to the table: with 40 rows, a start of -1 and an end of 99 give rows 0 to
    // 39. With no rows, last is -1 at most and the loop does not run.
    const int32_t last = std::min(PrintModule::PrintEndIndex, table.RowCount - 1);
    for (int32_t i = std::max(PrintModule::PrintStartIndex, 0); i <= last; ++i) {
        if (table.Rows[size_t(i)].PrintFlag == 0)
            continue;
        ++table.PrintCount;
        const ObservationPoint* point = gauge ? Reading(*gauge, i) : nullptr;
        if (point && point->date != NoDate)
            table.LastPrintIndex = i;
    }
}

// Must run before ComputeDisplacements, which passes over rows dated NoDate. Without a gauge the
// rows all get that mark.
void CopyReadingDates()
{
    const ExpandGaugeRecord* gauge = Gauge();
    for (int32_t i = 0; i < table.RowCount; ++i) {
        const ObservationPoint* point = gauge ? Reading(*gauge, i) : nullptr;
        table.Rows[size_t(i)].Date = point ? point->date : NoDate;
    }
}

// Walks the whole table rather than the print range, so ticked readings before the range still
// feed the results. Values are stored unrounded and rounded only as text, which keeps rounding
// errors out of the sums.
void ComputeDisplacements()
{
    const ExpandGaugeRecord* gauge = Gauge();
    if (!gauge)
        return;
    // ValueMode 0 means the readings are changes to be summed: 1.0 and -0.4 give cumulative 1.0
    // and 0.6. In any other mode they are cumulative values to be subtracted: 0, 1.5 and 1.2 give
    // changes 0, 1.5 and -0.3.
    const bool differences = gauge->Header.ValueMode == 0;
    const ObservationPoint* first = Reading(*gauge, 0);
    const double value0 = first ? first->value : MissingValue;
    // Index of the last row that was computed, -1 before the first. Skipped rows do not move it,
    // so with cumulative readings 0, 1.5 and 1.2 and the middle one unticked, the third row's
    // change is 1.2.
    int32_t previous = -1;
    for (int32_t i = 0; i < table.RowCount; ++i) {
        ExpandSheetRow& row = table.Rows[size_t(i)];
        // Cleared before the skip test, so a row unticked since the last run does not keep its old
        // results.
        row.Change = MissingValue;
        row.Ruiseki = MissingValue;
        const ObservationPoint* point = Reading(*gauge, i);
        if (row.PrintFlag == 0 || row.Date == NoDate || !point || point->value == MissingValue)
            continue;
        const double v = point->value;
        if (differences) {
            row.Change = v;
            row.Ruiseki = previous < 0 ? v : table.Rows[size_t(previous)].Ruiseki + v;
        } else {
            row.Ruiseki = v;
            // The index needs no new check, since previous is set only after Reading has accepted
            // it.
            if (previous >= 0)
                row.Change = v - gauge->Points[size_t(previous)].value;
            else if (i == 0)
                row.Change = 0;
            // A change from a missing first reading is missing.
            else if (value0 != MissingValue)
                row.Change = v - value0;
        }
        previous = i;
    }
}

void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner)
{
    ExpandSheet sheet;
    TsSheetFrame::BuildPages(sheet, control, left, top, owner);
}

void BuildCalcSheetExcel(QWidget* owner)
{
    ExpandSheet sheet;
    TsSheetFrame::BuildWorkbook(sheet, owner);
}

// Also resets the ticks, PrintCount and LastPrintIndex; PrepareCalcSheet has to size the table
// again before rows can be ticked.
void ClearCalcSheet()
{
    table = ExpandSheetTable{};
}

} // namespace ExpandRptModule
