/*
 * Computes the rows of one instrument's calculation sheet and lays them out for paper or for a
 * workbook. One work table is shared by the free functions and the sheet class, and its row i
 * stands for reading i of the gauge named by PrintModule::PrintItemName. PrepareCalcSheet sizes
 * that table, SetPrintFlag marks rows, and CalcSheet then fills in values and changes.
 * BuildCalcSheet and BuildCalcSheetExcel each hand an OtherSheet to TsSheetFrame, which takes
 * texts and layout forms from it. Flags have to be set before the calculation, because an unmarked
 * row gets no change and is passed over by the running total.
 */
#include "reports/timeseries/OtherRptModule.h"

#include "common/Values.h"
#include "files/GenbaRecord.h"
#include "instruments/timeseries/OtherModule.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"
#include "reports/timeseries/detail/TsTableSheet.h"

#include <algorithm>
#include <cmath>

namespace OtherRptModule {

namespace {

using namespace TsSheetFrame;

constexpr char16_t Title[] = u"時系列データ計算書";
// Fourteen characters long, the same number that Cells passes to NumberText next to it.
const QString Placeholder = QStringLiteral("#########.####");

// Six rows 300 units high lie between y = 420 and y = 2220, and each text sits 45 below the rule
// above it, so the second row has its rule at 720 and its text at 765. Moving a rule means moving
// the texts under it.
LayoutForm HeadForm()
{
    LayoutForm f(QStringLiteral("POtherHeadForm"));
    f.AddLine(Rule(Indexed("Line4", 1), 300, 420, 9720, 420, 3));
    f.AddLine(Rule(Indexed("Line4", 0), 300, 2220, 9720, 2220, 3));
    f.AddLine(Rule(Indexed("Line5", 0), 300, 420, 300, 2220, 3));
    f.AddLine(Rule(Indexed("Line3", 1), 9720, 420, 9720, 2220, 3));
    f.AddLine(Rule(Indexed("Line3", 0), 1560, 420, 1560, 2220));
    int i = 0;
    for (const int y : {720, 1020, 1320, 1620, 1920})
        f.AddLine(Rule(Indexed("Line2", i++), 300, y, 9720, y));
    f.AddLine(Rule(Indexed("Line3", 3), 7560, 1320, 7560, 1920, 3));
    f.AddLine(Rule(Indexed("Line3", 4), 8580, 1320, 8580, 1920));
    LayoutLabel title = Text(QStringLiteral("strTitle"), QString(), 3030, 0, 15.75, 3975, 315);
    title.FontBold = true;
    title.Heading = true;
    f.AddLabel(title);
    f.AddLine(Rule(QStringLiteral("Line1"), 3030, 300, 7005, 300));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 8880, 0, 11.25, 915));
    // The list gives one x for each character of the caption, which spreads captions of different
    // lengths over the same width. A changed caption needs a list of matching length.
    AddCaptionChars(f, QStringLiteral("現場名"), {360, 810, 1260}, 465);
    f.AddLabel(Text(QStringLiteral("strGenba"), QString(), 1620, 465, 11.25, 7395));
    AddCaptionChars(f, QStringLiteral("測線名"), {360, 810, 1260}, 765);
    f.AddLabel(Text(QStringLiteral("strSokusen"), QString(), 1620, 765, 11.25, 7515));
    AddCaptionChars(f, QStringLiteral("ブロック名"), {360, 585, 810, 1035, 1260}, 1065);
    f.AddLabel(Text(QStringLiteral("strBlock"), QString(), 1620, 1065, 11.25, 7515));
    AddCaptionChars(f, QStringLiteral("計器名"), {360, 810, 1260}, 1365);
    f.AddLabel(Text(QStringLiteral("strKouban"), QString(), 1620, 1365, 11.25, 1080, 225));
    AddCaptionChars(f, QStringLiteral("計器標高"), {7620, 7845, 8070, 8295}, 1365);
    f.AddLabel(Text(QStringLiteral("strHyoukou"), QString(), 8640, 1365, 11.25, 855));
    f.AddLabel(Text(QString(), QStringLiteral("m"), 9540, 1365));
    AddCaptionChars(f, QStringLiteral("観測期間"), {360, 660, 960, 1260}, 1665);
    f.AddLabel(Text(QStringLiteral("strKikan"), QString(), 1620, 1665, 11.25, 6855));
    AddCaptionChars(f, QStringLiteral("補正係数"), {7620, 7845, 8070, 8295}, 1665);
    f.AddLabel(Text(QStringLiteral("strHoseiKeisu"), QString(), 8640, 1665, 11.25, 855));
    AddCaptionChars(f, QStringLiteral("備考"), {360, 1260}, 1965);
    f.AddLabel(Text(QStringLiteral("strBikou"), QString(), 1620, 1965, 11.25, 7455));
    return f;
}

// The verticals shared by the column-heading and data bands.
void AddColumnRules(LayoutForm& f, int32_t y1, int32_t y2)
{
    // Centre looks these rules up by name in FillTop and FillRow to find the edges of a column, so
    // the names must stay the same in both bands.
    f.AddLine(Rule(Indexed("Line5", 3), 300, y1, 300, y2, 3));
    f.AddLine(Rule(Indexed("Line6", 0), 2820, y1, 2820, y2, 2));
    f.AddLine(Rule(Indexed("Line6", 4), 4380, y1, 4380, y2));
    f.AddLine(Rule(Indexed("Line6", 7), 5940, y1, 5940, y2, 2));
    f.AddLine(Rule(Indexed("Line5", 4), 9720, y1, 9720, y2, 3));
}

LayoutForm TopForm()
{
    LayoutForm f(QStringLiteral("POtherTopForm"));
    f.AddLine(Rule(Indexed("Line4", 2), 300, 240, 9720, 240, 3));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 780, 9720, 780, 2));
    AddColumnRules(f, 240, 780);
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 8880, 0, 11.25, 915));
    // The labels created with an empty text here get their captions in FillTop, since they depend
    // on the gauge and on the print header.
    f.AddLabel(Text(Indexed("Label10", 0), QString(), 900, 390, 11.25, 1155));
    f.AddLabel(Text(Indexed("Label15", 0), QStringLiteral("観測値"), 3270, 300, 11.25, 675));
    f.AddLabel(Text(QStringLiteral("strTani"), QString(), 3270, 510, 11.25, 675));
    f.AddLabel(Text(QStringLiteral("strOriItem"), QString(), 4860, 300, 11.25, 615));
    f.AddLabel(Text(QStringLiteral("strOriTani"), QString(), 4830, 510, 11.25, 675));
    f.AddLabel(Text(Indexed("Label13", 1), QStringLiteral("記       事"), 7192, 405, 11.25, 1290, 225));
    return f;
}

LayoutForm DataForm()
{
    LayoutForm f(QStringLiteral("POtherDataForm"));
    // The rule lies at the bottom of the band, at the same 270 that RowHeight returns, so that
    // stacked rows close up without a gap.
    f.AddLine(Rule(Indexed("Line4", 4), 300, 270, 9720, 270));
    AddColumnRules(f, 0, 270);
    f.AddLabel(Text(QStringLiteral("strKansokuBi"), QString(), 360, 30, 9.75, 1260, 195));
    f.AddLabel(Text(QStringLiteral("strKansoku"), QString(), 2880, 30, 9.75, 1335));
    f.AddLabel(Text(QStringLiteral("strChange"), QString(), 4440, 30, 9.75, 1215));
    f.AddLabel(Text(QStringLiteral("strBikou"), QString(), 6000, 30, 9.75, 3675));
    return f;
}

LayoutForm EndForm()
{
    LayoutForm f(QStringLiteral("POtherEndForm"));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 0, 9720, 0, 3));
    f.AddLabel(Text(QStringLiteral("Label1"), QStringLiteral("※観測値は補正係数を掛けた後の値です。"), 300, 60, 11.25,
                    4095));
    return f;
}

// State shared by every function below. It outlives a single build, so marks and values stay until
// the table is prepared again or cleared.
OtherSheetTable table;
int16_t decimals = 1;

// Looks the gauge up anew on each call, so the result follows PrintItemName. Null means that no
// gauge was found, and each caller has to test for it.
const OtherGaugeRecord* Gauge()
{
    const int32_t index = OtherModule::FindOtherGauge(PrintModule::PrintItemName, true);
    return index < 0 ? nullptr : &OtherGauges[size_t(index)];
}

// Checks the index against both PointCount and the real size of Points, because either may be the
// smaller one. Callers can therefore pass header indexes or table rows unchecked and test for
// null.
const ObservationPoint* Reading(const OtherGaugeRecord& gauge, int32_t i)
{
    return i >= 0 && i < gauge.PointCount && size_t(i) < gauge.Points.size() ? &gauge.Points[size_t(i)] : nullptr;
}

class OtherSheet final : public TsTableSheet<OtherSheetTable> {
public:
    OtherSheet() : TsTableSheet(table, PrintModule::OtherPrintHeader) {}
    int32_t FirstRows() const override { return 40; }
    int32_t OtherRows() const override { return 50; }
    QString TemplateFile() const override { return QStringLiteral("Oth001.xlsx"); }

    // Keeps the gauge for the text methods, which read remarks and dates straight from it. The
    // pointer leads into OtherGauges, so that container must not change while a build is running.
    // A gauge without readings still returns true.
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
    // These heights follow the coordinates in the forms: the head ends at 2220 plus a gap of 75,
    // the column headings end at their lower rule at 780. Change them together with the forms.
    int32_t HeadHeight() const override { return 2295; }
    int32_t TopHeight() const override { return 780; }
    int32_t RowHeight() const override { return 270; }

    void FillHead(LayoutForm& head) override
    {
        for (const auto& [key, text] : HeaderCells())
            head.Label(key).Caption = text;
        LayoutLabel& title = head.Label(QStringLiteral("strTitle"));
        // The caption is already in place when the title is centred between the outer frame lines,
        // x = 300 and x = 9720. The underline then takes its ends from the new position, so this
        // order matters.
        title.Left = PrintModule::GetCenteredLeft(title, head.Line(Indexed("Line5", 0)), head.Line(Indexed("Line3", 1)));
        LayoutLine& underline = head.Line(QStringLiteral("Line1"));
        underline.X1 = title.Left;
        underline.X2 = title.Left + title.Width - 100;
    }
    void FillTop(LayoutForm& top) override
    {
        for (const auto& [key, text] : PageCells()) {
            // The key of the date heading differs from its label name in TopForm; the other keys
            // of PageCells are label names already.
            const QString label = key == u"strKansokuBiTitle" ? Indexed("Label10", 0) : key;
            top.Label(label).Caption = text;
        }
        Centre(top, Indexed("Label10", 0), Indexed("Line5", 3), Indexed("Line6", 0));
        Centre(top, QStringLiteral("strTani"), Indexed("Line6", 0), Indexed("Line6", 4));
        Centre(top, QStringLiteral("strOriTani"), Indexed("Line6", 4), Indexed("Line6", 7));
    }
    void FillRow(LayoutForm& data, int32_t row) override
    {
        // The same form serves one row after another. Cells returns four texts even for a blank
        // slot, so each caption is overwritten and nothing of the previous row remains.
        const QStringList cells = Cells(row, 9, 9);
        data.Label(QStringLiteral("strKansokuBi")).Caption = cells[0];
        data.Label(QStringLiteral("strKansoku")).Caption = cells[1];
        data.Label(QStringLiteral("strChange")).Caption = cells[2];
        data.Label(QStringLiteral("strBikou")).Caption = cells[3];
        Centre(data, QStringLiteral("strKansokuBi"), Indexed("Line5", 3), Indexed("Line6", 0));
    }

    Cells HeaderCells() override
    {
        const PrintHeader& h = Header();
        // Each key is also the name of a label in HeadForm, where FillHead puts the text.
        return {{QStringLiteral("strTitle"), h.TitleWord + QStringLiteral("計算書")},
                {QStringLiteral("strGenba"), h.GenbaName},
                {QStringLiteral("strKouban"), h.KeikiName},
                {QStringLiteral("strBlock"), h.BlockName},
                {QStringLiteral("strBikou"), h.Bikou},
                {QStringLiteral("strSokusen"), h.Sokusen},
                {QStringLiteral("strHyoukou"), NumberText(h.Hyoukou, 4, 3)},
                {QStringLiteral("strHoseiKeisu"), NumberText(gauge_ ? gauge_->Coef : MissingValue, 4, 4)},
                {QStringLiteral("strKikan"), ReadingDate(h.StartIndex) + QStringLiteral("～") + ReadingDate(h.EndIndex)}};
    }
    Cells PageCells() override
    {
        const PrintHeader& h = Header();
        const bool timed = gauge_ && gauge_->InpType > 0;
        return {{QStringLiteral("strKansokuBiTitle"), timed ? QStringLiteral("観測日時") : QStringLiteral("観測年月日")},
                {QStringLiteral("strTani"), QStringLiteral("(") + h.ValueUnit + QStringLiteral(")")},
                {QStringLiteral("strOriTani"), QStringLiteral("(") + h.ChangeUnit + QStringLiteral(")")},
                {QStringLiteral("strOriItem"), h.ChangeMode == 1 ? QStringLiteral("前回差") : QStringLiteral("累積値")}};
    }
    QStringList ColumnKeys() const override
    {
        // The order must match the four texts of Cells. The remark has its own key here, as
        // strBikou already names the header remark in HeaderCells.
        return {QStringLiteral("strKansokuBi"), QStringLiteral("strKansoku"), QStringLiteral("strChange"),
                QStringLiteral("strKiji")};
    }
    QStringList RowCells(int32_t row) override
    {
        // Indexed by the number of decimals: 1 gives 8, 2 gives 7 and 3 gives 6, so width and
        // decimals add up to 9, while 4 gives 0. The clamp keeps the index inside the array.
        static const int16_t widths[] = {0, 8, 7, 6, 0};
        const int16_t width = widths[std::clamp<int>(decimals, 0, 4)];
        return Cells(row, width, width);
    }

private:
    static const PrintHeader& Header() { return PrintModule::OtherPrintHeader; }

    // An index without a reading gives an empty text, so the period in the header can lack one or
    // both of its dates.
    QString ReadingDate(int32_t index) const
    {
        const ObservationPoint* point = gauge_ ? Reading(*gauge_, index) : nullptr;
        return point ? DateText(point->date, gauge_->InpType > 0, 60) : QString();
    }

    // Date, value, change and remark of a row; four empty texts for a blank slot.
    QStringList Cells(int32_t row, int16_t valueWidth, int16_t changeWidth) const
    {
        // The row test comes first because callers may ask for slots past the last reading.
        if (row < 0 || row >= table.RowCount || !gauge_)
            return {QString(), QString(), QString(), QString()};
        const OtherSheetRow& r = table.Rows[size_t(row)];
        const ObservationPoint* point = Reading(*gauge_, row);
        // Date and numbers come from the work table, but the remark is read from the gauge under
        // the same index.
        return {DateText(r.Date, gauge_->InpType > 0, 60), NumberText(r.Value, valueWidth, decimals, 14, Placeholder),
                NumberText(r.Change, changeWidth, decimals, 14, Placeholder),
                point ? point->remark : QString()};
    }

    const OtherGaugeRecord* gauge_ = nullptr;
    LayoutForm head_ = HeadForm();
    LayoutForm top_ = TopForm();
    LayoutForm data_ = DataForm();
    LayoutForm end_ = EndForm();
};

} // namespace

const OtherSheetTable& Table()
{
    return table;
}

// Has to run before SetPrintFlag and CalcSheet, as both work on the rows it sets up. Without a
// gauge the table stays as it was.
void PrepareCalcSheet()
{
    const OtherGaugeRecord* gauge = Gauge();
    if (!gauge)
        return;
    TsTable::Prepare(table, gauge->PointCount);
}

void SetPrintFlag(bool flag, int32_t row)
{
    TsTable::SetPrintFlag(table, flag, row);
}

// Takes effect at the next calculation for the stored values, since ComputeValues rounds with it;
// the texts read it when they are formed.
void SetDecimals(int32_t n)
{
    decimals = int16_t(std::clamp(n, 1, 4));
}

int16_t GetDecimals()
{
    return decimals;
}

// ComputeChanges works on the dates and rounded values that ComputeValues stores, so it has to
// come last. With no gauge or no readings the table is left untouched.
void CalcSheet()
{
    const OtherGaugeRecord* gauge = Gauge();
    if (!gauge || gauge->PointCount <= 0)
        return;
    CountPrintRows();
    ComputeValues();
    ComputeChanges();
}

void CountPrintRows()
{
    table.PrintCount = TsTable::CountFlagged(table, PrintModule::OtherPrintHeader);
}

// Fills marked and unmarked rows alike. A missing reading or coefficient leaves the value missing,
// and the test must precede the product, or the marker itself would be multiplied and pass for a
// number.
void ComputeValues()
{
    const OtherGaugeRecord* gauge = Gauge();
    if (!gauge)
        return;
    for (int32_t i = 0; i < table.RowCount; ++i) {
        OtherSheetRow& row = table.Rows[size_t(i)];
        const ObservationPoint* point = Reading(*gauge, i);
        row.Date = point ? point->date : NoDate;
        row.Value = MissingValue;
        if (point && gauge->Coef != MissingValue && point->value != MissingValue)
            row.Value = TsSheetFrame::RoundByText(point->value * gauge->Coef, decimals);
    }
}

// Walks the rows in order and keeps a pointer to the last row that got a change. Rows that are
// unmarked, undated or without a value are skipped without breaking the chain, so a difference
// spans the gap. The pointer stays valid because the loop never resizes Rows.
void ComputeChanges()
{
    const int16_t mode = PrintModule::OtherPrintHeader.ChangeMode;
    const OtherSheetRow* previous = nullptr;
    for (OtherSheetRow& row : table.Rows) {
        row.Change = MissingValue;
        if (row.PrintFlag == 0 || row.Date == NoDate || row.Value == MissingValue)
            continue;
        // The first usable row has nothing before it and takes its own value. Values 2, 3 and 5
        // then give 2, 1 and 2 in mode 1, and the running totals 2, 5 and 10 in any other mode.
        if (!previous)
            row.Change = row.Value;
        else
            row.Change = mode == 1 ? row.Value - previous->Value : previous->Change + row.Value;
        previous = &row;
    }
}

void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner)
{
    OtherSheet sheet;
    TsSheetFrame::BuildPages(sheet, control, left, top, owner);
}

void BuildCalcSheetExcel(QWidget* owner)
{
    OtherSheet sheet;
    TsSheetFrame::BuildWorkbook(sheet, owner);
}

// Drops the print marks together with the values, so a further build needs PrepareCalcSheet and
// SetPrintFlag again. The number of decimals is kept.
void ClearCalcSheet()
{
    table = OtherSheetTable{};
}

} // namespace OtherRptModule
