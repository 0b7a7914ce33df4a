/*
 * Prints the data list of one flow meter, on paper or into a workbook, from a work table kept at
 * file level. Callers size the table with PrepareDataList, flag rows with SetPrintFlag and then
 * start one of the two builds. The build makes a FlowMeterSheet, whose Calc finds the gauge,
 * counts the flagged rows and copies in dates and rounded flows; the sheet then turns rows into
 * texts. Row i stands for reading i of the gauge, so remarks are read straight from the gauge by
 * row number.
 */
#include "reports/timeseries/FlowMeterPrtModule.h"

#include "instruments/flowmeter/FlowMeterModule.h"
#include "reports/timeseries/detail/TsListBands.h"
#include "reports/timeseries/detail/TsListSheet.h"

namespace FlowMeterPrtModule {

namespace {

using namespace TsSheetFrame;

FlowMeterDataTable table;
int16_t decimals = 3;

// Looks the gauge up anew by the print item name at every call, null when the name is not found.
// The pointer goes into FlowMeterTable itself, so it must not be kept across a change that moves
// the records.
const FlowMeterGaugeRecord* Gauge()
{
    const int32_t index = FlowMeterModule::FindFlowMeterGauge(PrintModule::PrintItemName, true);
    return index < 0 ? nullptr : &FlowMeterModule::FlowMeterTable[size_t(index)];
}

// Checks the index against PointCount and against the real length of Points, since the two are
// separate; a negative index gives null too.
const ObservationPoint* Reading(const FlowMeterGaugeRecord& gauge, int32_t i)
{
    return i >= 0 && i < gauge.PointCount && size_t(i) < gauge.Points.size() ? &gauge.Points[size_t(i)] : nullptr;
}

// Positions of the vertical rules, used for both the heading and the data rows so that their
// columns line up. FillTop finds the flow column, 3120 to 5340, by the rule names, so an entry
// renamed here must be renamed there as well.
const std::initializer_list<std::pair<const char*, int32_t>> Columns = {
    {"Line5(3)", 300}, {"Line6(0)", 3120}, {"Line6(7)", 5340}, {"Line5(4)", 9720}};

LayoutForm HeadForm()
{
    LayoutForm f = TsListBands::Head(QStringLiteral("PFlowMeterHeadForm"), 2220, {720, 1020, 1320, 1620, 1920});
    TsListBands::AddRow(f, QStringLiteral("観測期間"), {360, 660, 960, 1260}, 1665, QStringLiteral("strKikan"), 7815);
    TsListBands::AddRow(f, QStringLiteral("備考"), {360, 1260}, 1965, QStringLiteral("strBikou"), 8085);
    f.Label(QStringLiteral("strTitle")).Width = 2070;
    f.Line(QStringLiteral("Line1")).X2 = 7140;
    return f;
}

LayoutForm TopForm()
{
    LayoutForm f(QStringLiteral("PFlowMeterTopForm"));
    f.AddLine(Rule(Indexed("Line4", 2), 300, 240, 9720, 240, 3));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 780, 9720, 780, 2));
    TsListBands::AddColumnRules(f, Columns, 240, 780);
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 8880, 0, 11.25, 915));
    f.AddLabel(Text(QStringLiteral("LblDate"), QString(), 1170, 405, 11.25, 1155));
    f.AddLabel(Text(Indexed("Label15", 0), QStringLiteral("流量"), 3930, 285, 11.25, 615));
    f.AddLabel(Text(QStringLiteral("strUnit"), QString(), 3780, 510, 11.25, 1125));
    f.AddLabel(Text(Indexed("Label13", 1), QStringLiteral("記       事"), 6825, 405, 11.25, 1290, 225));
    return f;
}

LayoutForm DataForm()
{
    LayoutForm f(QStringLiteral("PFlowMeterDataForm"));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 270, 9720, 270));
    TsListBands::AddColumnRules(f, Columns, 0, 270);
    f.AddLabel(Text(QStringLiteral("strKansokuBi"), QString(), 360, 30, 9.75, 1260, 195));
    f.AddLabel(Text(QStringLiteral("strvalue"), QString(), 3750, 30, 9.75, 1155));
    f.AddLabel(Text(QStringLiteral("strBikou"), QString(), 5400, 30, 9.75, 3675));
    return f;
}

class FlowMeterSheet final : public TsListSheet<FlowMeterDataTable> {
public:
    FlowMeterSheet() : TsListSheet(table, PrintModule::FlowMeterPrintHeader) {}

    QString TemplateFile() const override { return QStringLiteral("FlowMeter001.xlsx"); }
    // gauge_ has to be set before any text is asked for: without it Row gives blanks and Timed
    // says no. A false return means the named gauge was not found, and the table is left alone.
    bool Calc() override
    {
        gauge_ = Gauge();
        if (!gauge_)
            return false;
        UpdateDataList();
        return true;
    }
    void Clear() override { ClearDataList(); }
    LayoutForm& Head() override { return head_; }
    LayoutForm& Top() override { return top_; }
    LayoutForm& Data() override { return data_; }
    LayoutForm& End() override { return end_; }
    int32_t HeadHeight() const override { return 2490; }
    // A flow meter without a print period prints its head block alone.
    bool HeadOnlyWhenEmpty() const override { return RangeStart() < 0; }

    void FillHead(LayoutForm& head) override
    {
        for (const auto& [key, text] : CommonHeader(QStringLiteral("流量計データ一覧表"), true))
            head.Label(key).Caption = text;
        // The title is centred over the frame and its underline follows it.
        LayoutLabel& title = head.Label(QStringLiteral("strTitle"));
        title.Left = PrintModule::GetCenteredLeft(title, head.Line(Indexed("Line5", 0)), head.Line(Indexed("Line3", 1)));
        LayoutLine& underline = head.Line(QStringLiteral("Line1"));
        underline.X1 = title.Left;
        underline.X2 = title.Left + title.Width - 100;
    }
    Cells PageCells() override
    {
        Cells cells = TsListSheet::PageCells();
        cells.emplace_back(QStringLiteral("strUnit"), QStringLiteral("(") + Settings().FlowUnit + QStringLiteral(")"));
        return cells;
    }
    void FillTop(LayoutForm& top) override
    {
        TsListSheet::FillTop(top);
        // The unit is read as the last cell, so PageCells must go on appending it after the cells
        // of the base class.
        top.Label(QStringLiteral("strUnit")).Caption = PageCells().back().second;
        Centre(top, QStringLiteral("strUnit"), Indexed("Line6", 0), Indexed("Line6", 7));
    }
    void FillRow(LayoutForm& data, int32_t row) override
    {
        const QStringList cells = Row(row, 3);
        data.Label(QStringLiteral("strKansokuBi")).Caption = cells[0];
        data.Label(QStringLiteral("strvalue")).Caption = cells[1];
        data.Label(QStringLiteral("strBikou")).Caption = cells[2];
        CentreDate(data, QStringLiteral("strKansokuBi"));
    }
    Cells HeaderCells() override { return CommonHeader(QStringLiteral("流量計データ一覧表"), false); }
    QStringList ColumnKeys() const override
    {
        // Same order as the texts from Row: date, flow, remark. A column moved in one has to move
        // in the other, and in FillRow.
        return {QStringLiteral("strKansokuBi"), QStringLiteral("strvalue"), QStringLiteral("strKiji")};
    }
    QStringList RowCells(int32_t row) override { return Row(row, 0); }

private:
    static const FlowMeterPrintSettings& Settings() { return PrintModule::FlowMeterPrintHeader; }
    bool Timed() const override { return gauge_ && gauge_->InputInterval > 0; }
    QString DateOf(int32_t index) const override
    {
        const ObservationPoint* point = gauge_ ? Reading(*gauge_, index) : nullptr;
        return point ? DateText(point->date, Timed(), 60) : QString();
    }
    // Date, flow and remark of a row; three empty texts for a blank slot.
    QStringList Row(int32_t row, int16_t width) const
    {
        if (row < 0 || row >= table.RowCount || !gauge_)
            return QStringList(3, QString());
        const FlowMeterDataRow& r = table.Rows[size_t(row)];
        const ObservationPoint* point = Reading(*gauge_, row);
        return {DateText(r.Date, Timed(), 60), NumberText(r.Value, width, decimals), point ? point->remark : QString()};
    }

    const FlowMeterGaugeRecord* gauge_ = nullptr;
    LayoutForm head_ = HeadForm();
    LayoutForm top_ = TopForm();
    LayoutForm data_ = DataForm();
    LayoutForm end_ = TsListBands::End(QStringLiteral("PFlowMeterEndForm"));
};

} // namespace

const FlowMeterDataTable& Table()
{
    return table;
}

// Does nothing when the gauge is not found. Flags go by row number, not by gauge, so ClearDataList
// has to come first if the ticks of another flow meter are not to carry over.
void PrepareDataList()
{
    const FlowMeterGaugeRecord* gauge = Gauge();
    if (!gauge)
        return;
    // Rows already there keep their flags; new ones start unflagged.
    table.RowCount = std::max(gauge->PointCount, 0);
    table.Rows.resize(size_t(table.RowCount));
}

void ClearDataList()
{
    table = FlowMeterDataTable{};
}

void SetPrintFlag(bool flag, int32_t row)
{
    TsTable::SetPrintFlag(table, flag, row);
}

// 0 becomes 1 and 5 becomes 3. The rounding is done in FillDataValues, so flows already in the
// table keep their old rounding until that runs again.
void SetDecimalDigits(int32_t digits)
{
    decimals = int16_t(std::clamp(digits, 1, 3));
}

int16_t GetDecimalDigits()
{
    return decimals;
}

void UpdateDataList()
{
    const FlowMeterGaugeRecord* gauge = Gauge();
    table.PrintCount = 0;
    if (!gauge || gauge->PointCount <= 0)
        return;
    CountPrintRows();
    FillDataValues();
}

void CountPrintRows()
{
    table.PrintCount = TsTable::CountFlagged(table, PrintModule::FlowMeterPrintHeader);
}

void FillDataValues()
{
    const FlowMeterGaugeRecord* gauge = Gauge();
    if (!gauge)
        return;
    // Goes by the rows of the table, flagged or not, and not by PointCount: a row whose reading no
    // longer exists gets NoDate and MissingValue in place of old figures.
    for (int32_t i = 0; i < table.RowCount; ++i) {
        FlowMeterDataRow& row = table.Rows[size_t(i)];
        const ObservationPoint* point = Reading(*gauge, i);
        row.Date = point ? point->date : NoDate;
        row.Value = point ? RoundByText(point->value, decimals) : MissingValue;
    }
}

// The sheet lives for this build only but works on the shared table; once its Clear has run, the
// rows and flags are gone, and the next list needs PrepareDataList and SetPrintFlag again.
void BuildDataList(PrintDocument& control, int16_t left, int16_t top, QWidget* owner)
{
    FlowMeterSheet sheet;
    TsSheetFrame::BuildPages(sheet, control, left, top, owner);
}

void BuildDataListExcel(QWidget* owner)
{
    FlowMeterSheet sheet;
    TsSheetFrame::BuildWorkbook(sheet, owner);
}

} // namespace FlowMeterPrtModule
