/*
 * Builds the list of load readings for the gauge named by PrintModule::PrintItemName, on paper or
 * as a workbook. One table at namespace scope carries the work: PrepareDataList sizes it,
 * SetPrintFlag ticks its rows, and both builds then create a local sheet object that TsSheetFrame
 * drives through its overrides. Calc fills the table through CalcDataList, and Row joins a table
 * row with the reading of the same index into text for either output. Rows must exist before they
 * can be ticked, so the ticks come after PrepareDataList and before a build.
 */
#include "reports/timeseries/AnchorLdmRptModule.h"

#include "instruments/timeseries/AnchorLdmModule.h"
#include "reports/timeseries/detail/TsListBands.h"
#include "reports/timeseries/detail/TsListSheet.h"

namespace AnchorLdmRptModule {

namespace {

using namespace TsSheetFrame;

AnchorLdmListTable table;
// Used twice: ComputeValues rounds the loads to it and Row formats with it, so the loads must be
// computed again after a change.
int16_t decimals = 3;

// Looks the gauge up anew on each call, so a changed PrintItemName takes effect at once. Null when
// the lookup gives a negative index; the pointer refers into the module's own list and is not
// owned here.
const AnchorLdmGaugeRecord* Gauge()
{
    const int32_t index = AnchorLdmModule::FindAnchorLdmGauge(PrintModule::PrintItemName, true);
    return index < 0 ? nullptr : &AnchorLdmModule::Gauges()[size_t(index)];
}

// Checks the index against Count and against the real size of Points, so a Count larger than the
// stored points cannot read past the vector.
const ObservationPoint* Reading(const AnchorLdmGaugeRecord& gauge, int32_t i)
{
    return i >= 0 && i < gauge.Count && size_t(i) < gauge.Points.size() ? &gauge.Points[size_t(i)] : nullptr;
}

// Rule names with their x positions, shared by TopForm and DataForm so that the vertical lines of
// heading and rows meet. The labels carry their own positions and do not follow a change here.
const std::initializer_list<std::pair<const char*, int32_t>> Columns = {
    {"Line5(3)", 300}, {"Line6(0)", 3120}, {"Line6(7)", 5340}, {"Line5(4)", 9720}};

LayoutForm HeadForm()
{
    LayoutForm f = TsListBands::Head(QStringLiteral("PAnchorLdmHeadForm"), 2220, {720, 1020, 1320, 1620, 1920});
    TsListBands::AddRow(f, QStringLiteral("観測期間"), {360, 660, 960, 1260}, 1665, QStringLiteral("strKikan"), 7815);
    TsListBands::AddRow(f, QStringLiteral("備考"), {360, 1260}, 1965, QStringLiteral("strBikou"), 8085);
    return f;
}

LayoutForm TopForm()
{
    LayoutForm f(QStringLiteral("PAnchorLdmTopForm"));
    f.AddLine(Rule(Indexed("Line4", 2), 300, 240, 9720, 240, 3));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 780, 9720, 780, 2));
    TsListBands::AddColumnRules(f, Columns, 240, 780);
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 8880, 0, 11.25, 915));
    f.AddLabel(Text(QStringLiteral("LblDate"), QString(), 1200, 405, 11.25, 1155));
    f.AddLabel(Text(Indexed("Label15", 0), QStringLiteral("荷重"), 3960, 285));
    f.AddLabel(Text(Indexed("Label15", 1), QStringLiteral("(kN)"), 3960, 510));
    f.AddLabel(Text(Indexed("Label13", 1), QStringLiteral("記       事"), 6825, 405, 11.25, 1290, 225));
    return f;
}

LayoutForm DataForm()
{
    LayoutForm f(QStringLiteral("PAnchorLdmDataForm"));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 270, 9720, 270));
    TsListBands::AddColumnRules(f, Columns, 0, 270);
    f.AddLabel(Text(QStringLiteral("strKansokuBi"), QString(), 360, 30, 9.75, 1260, 195));
    f.AddLabel(Text(QStringLiteral("strvalue"), QString(), 3870, 30, 9.75, 1155));
    f.AddLabel(Text(QStringLiteral("strBikou"), QString(), 5400, 30, 9.75, 3675));
    return f;
}

class AnchorLdmSheet final : public TsListSheet<AnchorLdmListTable> {
public:
    AnchorLdmSheet() : TsListSheet(table, PrintModule::AnchorLdmPrintHeader) {}

    QString TemplateFile() const override { return QStringLiteral("AnchorLdm001.xlsx"); }
    // Keeps the gauge for the text methods, which give blanks while gauge_ is null. A gauge
    // without readings still returns true, with PrintCount 0.
    bool Calc() override
    {
        gauge_ = Gauge();
        if (!gauge_)
            return false;
        CalcDataList();
        return true;
    }
    void Clear() override { ClearDataList(); }
    LayoutForm& Head() override { return head_; }
    LayoutForm& Top() override { return top_; }
    LayoutForm& Data() override { return data_; }
    LayoutForm& End() override { return end_; }
    int32_t HeadHeight() const override { return 2490; }

    void FillHead(LayoutForm& head) override
    {
        for (const auto& [key, text] : CommonHeader(QStringLiteral("アンカー荷重計データ一覧表"), true))
            head.Label(key).Caption = text;
    }
    void FillRow(LayoutForm& data, int32_t row) override
    {
        const QStringList cells = Row(row, 3);
        data.Label(QStringLiteral("strKansokuBi")).Caption = cells[0];
        data.Label(QStringLiteral("strvalue")).Caption = cells[1];
        data.Label(QStringLiteral("strBikou")).Caption = cells[2];
        CentreDate(data, QStringLiteral("strKansokuBi"));
    }
    Cells HeaderCells() override { return CommonHeader(QStringLiteral("アンカー荷重計データ一覧表"), false); }
    // Same order as the cells of Row. The remark column is strKiji here but strBikou on the paper
    // row.
    QStringList ColumnKeys() const override
    {
        return {QStringLiteral("strKansokuBi"), QStringLiteral("strvalue"), QStringLiteral("strKiji")};
    }
    QStringList RowCells(int32_t row) override { return Row(row, 0); }

private:
    bool Timed() const override { return gauge_ && gauge_->InpType > 0; }
    QString DateOf(int32_t index) const override
    {
        const ObservationPoint* point = gauge_ ? Reading(*gauge_, index) : nullptr;
        return point ? DateText(point->date, Timed(), 60) : QString();
    }
    // Takes the load from the table, and the date and remark straight from the gauge. A row out of
    // range gives three blanks, one for each column key.
    QStringList Row(int32_t row, int16_t width) const
    {
        if (row < 0 || row >= table.RowCount || !gauge_)
            return QStringList(3, QString());
        const ObservationPoint* point = Reading(*gauge_, row);
        return {point ? DateText(point->date, Timed(), 60) : QString(),
                NumberText(table.Rows[size_t(row)].Load, width, decimals), point ? point->remark : QString()};
    }

    const AnchorLdmGaugeRecord* gauge_ = nullptr;
    LayoutForm head_ = HeadForm();
    LayoutForm top_ = TopForm();
    LayoutForm data_ = DataForm();
    LayoutForm end_ = TsListBands::End(QStringLiteral("PAnchorLdmEndForm"));
};

} // namespace

const AnchorLdmListTable& Table()
{
    return table;
}

void PrepareDataList()
{
    const AnchorLdmGaugeRecord* gauge = Gauge();
    if (!gauge)
        return;
    TsTable::Prepare(table, gauge->Count);
}

void SetPrintFlag(bool flag, int32_t row)
{
    TsTable::SetPrintFlag(table, flag, row);
}

// Limits the places to 1 to 3: 0 becomes 1 and 7 becomes 3.
void SetDecimals(int32_t n)
{
    decimals = int16_t(std::clamp(n, 1, 3));
}

int16_t GetDecimals()
{
    return decimals;
}

// Zeroes PrintCount before the early return, so a missing or empty gauge cannot leave the previous
// count behind.
void CalcDataList()
{
    const AnchorLdmGaugeRecord* gauge = Gauge();
    table.PrintCount = 0;
    if (!gauge || gauge->Count <= 0)
        return;
    CountPrintRows();
    ComputeValues();
}

void CountPrintRows()
{
    table.PrintCount = TsTable::CountFlagged(table, PrintModule::AnchorLdmPrintHeader);
}

// Fills ticked and unticked rows alike. A row beyond the gauge's readings, as when the table was
// sized for a longer gauge, gets MissingValue.
void ComputeValues()
{
    const AnchorLdmGaugeRecord* gauge = Gauge();
    if (!gauge)
        return;
    for (int32_t i = 0; i < table.RowCount; ++i) {
        const ObservationPoint* point = Reading(*gauge, i);
        table.Rows[size_t(i)].Load = point ? RoundByText(point->value, decimals) : MissingValue;
    }
}

void BuildDataList(PrintDocument& control, int16_t left, int16_t top, QWidget* owner)
{
    AnchorLdmSheet sheet;
    TsSheetFrame::BuildPages(sheet, control, left, top, owner);
}

void BuildDataListExcel(QWidget* owner)
{
    AnchorLdmSheet sheet;
    TsSheetFrame::BuildWorkbook(sheet, owner);
}

// Drops the rows with their ticks and sets RowCount to 0, so PrepareDataList must run again before
// the next list. The chosen decimals stay.
void ClearDataList()
{
    table = AnchorLdmListTable{};
}

} // namespace AnchorLdmRptModule
