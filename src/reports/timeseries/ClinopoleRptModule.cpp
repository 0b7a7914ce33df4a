/*
 * Builds the list of X, Y and temperature readings for the gauge that PrintModule::PrintItemName
 * selects, as printed pages or a workbook. The table at namespace scope is sized by
 * PrepareDataList, ticked through SetPrintFlag and filled by CalcDataList, which the sheet's Calc
 * calls. The sheet class supplies forms, header cells and row texts to TsSheetFrame; Header and
 * Row serve both outputs and differ only in the number formats they are asked for. Dates and
 * remarks are not copied into the table but read from the gauge, so table row and reading must
 * keep the same index.
 */
#include "reports/timeseries/ClinopoleRptModule.h"

#include "instruments/timeseries/ClinoPoleModule.h"
#include "reports/timeseries/detail/TsListBands.h"
#include "reports/timeseries/detail/TsListSheet.h"

namespace ClinopoleRptModule {

namespace {

using namespace TsSheetFrame;

ClinopoleListTable table;
// One setting for X, Y and the temperature alike; it governs both the rounding in ComputeValues
// and the text made by Row.
int16_t decimals = 3;

// Null when no gauge matches. The result points into the list held by ClinoPoleModule, so it must
// not be kept across changes to that list.
const ClinoPoleGaugeRecord* Gauge()
{
    const int32_t index = ClinoPoleModule::FindClinoPoleGauge(PrintModule::PrintItemName, true);
    return index < 0 ? nullptr : &ClinoPoleModule::Gauges()[size_t(index)];
}

// Null unless the index lies within both Count and Points, which may differ in size. With Count 10
// and 8 stored points, index 8 gives null.
const ClinoPoleObservationPoint* Reading(const ClinoPoleGaugeRecord& gauge, int32_t i)
{
    return i >= 0 && i < gauge.Count && size_t(i) < gauge.Points.size() ? &gauge.Points[size_t(i)] : nullptr;
}

// The six vertical rules that bound the five columns. TopForm and DataForm both draw from this
// list, which keeps heading and rows aligned; a moved rule also needs its labels moved in both
// forms.
const std::initializer_list<std::pair<const char*, int32_t>> Columns = {
    {"Line5(3)", 300}, {"Line6(0)", 2820}, {"Line6(4)", 3840}, {"Line6(1)", 4890}, {"Line6(7)", 5940},
    {"Line5(4)", 9720}};

LayoutForm HeadForm()
{
    LayoutForm f = TsListBands::Head(QStringLiteral("PClinopoleHeadForm"), 2520, {720, 1020, 1320, 1620, 1920, 2220});
    // These four rules split the single row between y 1620 and 1920, so that the direction and the
    // two thresholds stand side by side, each value with its unit label after it.
    f.AddLine(Rule(Indexed("Line3", 2), 3450, 1620, 3450, 1920));
    f.AddLine(Rule(Indexed("Line3", 5), 4680, 1620, 4680, 1920));
    f.AddLine(Rule(Indexed("Line3", 8), 6570, 1620, 6570, 1920));
    f.AddLine(Rule(Indexed("Line3", 9), 7830, 1620, 7830, 1920));
    TsListBands::AddRow(f, QStringLiteral("方位"), {360, 1260}, 1680, QStringLiteral("strHoui"), 1365);
    f.AddLabel(Text(QString(), QStringLiteral("°"), 3150, 1680));
    AddCaptionChars(f, QStringLiteral("閾値1"), {3510, 3960, 4410}, 1680);
    f.AddLabel(Text(QStringLiteral("strShikiiti1"), QString(), 4800, 1680, 11.25, 1005));
    f.AddLabel(Text(QString(), QStringLiteral("°/h"), 6000, 1680));
    AddCaptionChars(f, QStringLiteral("閾値2"), {6660, 7125, 7590}, 1680);
    f.AddLabel(Text(QStringLiteral("strShikiiti2"), QString(), 7950, 1680, 11.25, 1035));
    f.AddLabel(Text(QString(), QStringLiteral("°/h"), 9150, 1680));
    TsListBands::AddRow(f, QStringLiteral("観測期間"), {360, 660, 960, 1260}, 1965, QStringLiteral("strKikan"), 7815);
    TsListBands::AddRow(f, QStringLiteral("備考"), {360, 1260}, 2265, QStringLiteral("strBikou"), 8085);
    return f;
}

LayoutForm TopForm()
{
    LayoutForm f(QStringLiteral("PClinopoleTopForm"));
    f.AddLine(Rule(Indexed("Line4", 2), 300, 240, 9720, 240, 3));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 780, 9720, 780, 2));
    TsListBands::AddColumnRules(f, Columns, 240, 780);
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 8880, 0, 11.25, 915));
    f.AddLabel(Text(QStringLiteral("LblDate"), QString(), 900, 390, 11.25, 1155));
    f.AddLabel(Text(Indexed("Label15", 0), QStringLiteral("X"), 3300, 270));
    f.AddLabel(Text(Indexed("Label15", 3), QStringLiteral("(°)"), 3120, 510));
    f.AddLabel(Text(Indexed("Label15", 1), QStringLiteral("Y"), 4320, 270));
    f.AddLabel(Text(Indexed("Label15", 4), QStringLiteral("(°)"), 4140, 510));
    f.AddLabel(Text(Indexed("Label15", 2), QStringLiteral("気温"), 5190, 270));
    f.AddLabel(Text(Indexed("Label15", 5), QStringLiteral("(℃)"), 5160, 510));
    f.AddLabel(Text(Indexed("Label13", 1), QStringLiteral("記       事"), 7185, 405, 11.25, 1290, 225));
    return f;
}

LayoutForm DataForm()
{
    LayoutForm f(QStringLiteral("PClinopoleDataForm"));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 270, 9720, 270));
    // The column rules run the full depth from 0 to the bottom rule at 270, leaving no gap within
    // the row.
    TsListBands::AddColumnRules(f, Columns, 0, 270);
    f.AddLabel(Text(QStringLiteral("strKansokuBi"), QString(), 360, 30, 9.75, 1260, 195));
    f.AddLabel(Text(QStringLiteral("strDX"), QString(), 3120, 30, 9.75, 735));
    f.AddLabel(Text(QStringLiteral("strDY"), QString(), 4140, 30, 9.75, 735));
    f.AddLabel(Text(QStringLiteral("strDTemp"), QString(), 5190, 30, 9.75, 735));
    f.AddLabel(Text(QStringLiteral("strBikou"), QString(), 6000, 30, 9.75, 3675));
    return f;
}

class ClinopoleSheet final : public TsListSheet<ClinopoleListTable> {
public:
    ClinopoleSheet() : TsListSheet(table, PrintModule::ClinoPolePrintHeader) {}

    QString TemplateFile() const override { return QStringLiteral("Clinopole001.xlsx"); }
    // Sets gauge_ before anything asks for text, since Timed, DateOf, Header and Row all depend on
    // it. False only when the gauge is not found; one without readings is accepted.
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
    // 270 more than the 2520 passed to Head in HeadForm, so the two values have to change together
    // when a header row is added.
    int32_t HeadHeight() const override { return 2790; }

    void FillHead(LayoutForm& head) override
    {
        // Each key that Header returns needs a label in the head form; strHoui, strShikiiti1 and
        // strShikiiti2 are the ones HeadForm adds for the values specific to this list.
        for (const auto& [key, text] : Header(true))
            head.Label(key).Caption = text;
    }
    void FillRow(LayoutForm& data, int32_t row) override
    {
        const QStringList cells = Row(row, 3);
        // The labels follow the order of the cells from Row. A new column has to be added here, in
        // the loop bound, in ColumnKeys and in both returns of Row.
        static const char* names[] = {"strKansokuBi", "strDX", "strDY", "strDTemp", "strBikou"};
        for (int c = 0; c < 5; ++c)
            data.Label(QLatin1String(names[c])).Caption = cells[c];
        CentreDate(data, QStringLiteral("strKansokuBi"));
    }
    Cells HeaderCells() override { return Header(false); }
    // Workbook keys in the cell order of Row. They differ from the paper labels, for example
    // strdataX against strDX, so the two lists are not interchangeable.
    QStringList ColumnKeys() const override
    {
        return {QStringLiteral("strKansokuBi"), QStringLiteral("strdataX"), QStringLiteral("strdataY"),
                QStringLiteral("strTemp"), QStringLiteral("strKiji")};
    }
    QStringList RowCells(int32_t row) override { return Row(row, 0); }

private:
    bool Timed() const override { return gauge_ && gauge_->InpType > 0; }
    QString DateOf(int32_t index) const override
    {
        const ClinoPoleObservationPoint* point = gauge_ ? Reading(*gauge_, index) : nullptr;
        return point ? DateText(point->date, Timed(), 70) : QString();
    }
    // Adds direction and thresholds to the common header cells. Paper asks for one decimal and the
    // workbook for three, so a threshold of 0.125 keeps its third place only in the workbook. The
    // list's own decimals setting has no effect here.
    Cells Header(bool paper) const
    {
        Cells cells = CommonHeader(QStringLiteral("クリノポールデータ一覧表"), paper);
        const InstHeader* h = gauge_ ? &gauge_->Header : nullptr;
        const int16_t width = paper ? 7 : 4;
        const int16_t places = paper ? 1 : 3;
        cells.push_back({QStringLiteral("strHoui"), NumberText(h ? h->ClinoPoleDirection : MissingValue, width, places)});
        cells.push_back({QStringLiteral("strShikiiti1"), NumberText(h ? h->ClinoPoleTh1 : MissingValue, width, places)});
        cells.push_back({QStringLiteral("strShikiiti2"), NumberText(h ? h->ClinoPoleTh2 : MissingValue, width, places)});
        return cells;
    }
    QStringList Row(int32_t row, int16_t width) const
    {
        // Five blanks keep the result as long as the column list, because FillRow indexes cells 0
        // to 4 without checking.
        if (row < 0 || row >= table.RowCount || !gauge_)
            return QStringList(5, QString());
        const ClinopoleListRow& r = table.Rows[size_t(row)];
        const ClinoPoleObservationPoint* point = Reading(*gauge_, row);
        return {point ? DateText(point->date, Timed(), 70) : QString(), NumberText(r.X, width, decimals),
                NumberText(r.Y, width, decimals), NumberText(r.Temperature, width, decimals),
                point ? point->remark : QString()};
    }

    const ClinoPoleGaugeRecord* gauge_ = nullptr;
    LayoutForm head_ = HeadForm();
    LayoutForm top_ = TopForm();
    LayoutForm data_ = DataForm();
    LayoutForm end_ = TsListBands::End(QStringLiteral("PClinopoleEndForm"));
};

} // namespace

const ClinopoleListTable& Table()
{
    return table;
}

void PrepareDataList()
{
    const ClinoPoleGaugeRecord* gauge = Gauge();
    if (!gauge)
        return;
    TsTable::Prepare(table, gauge->Count);
}

void SetPrintFlag(bool flag, int32_t row)
{
    TsTable::SetPrintFlag(table, flag, row);
}

// Keeps the places within 1 to 3, so -2 becomes 1 and 5 becomes 3. The table is not recomputed
// here; its values keep their earlier rounding until ComputeValues runs.
void SetDecimals(int32_t n)
{
    decimals = int16_t(std::clamp(n, 1, 3));
}

int16_t GetDecimals()
{
    return decimals;
}

// Clears the count first, so that nothing counts as printable when the gauge is missing or empty.
// The values in the rows are left as they were in that case.
void CalcDataList()
{
    const ClinoPoleGaugeRecord* gauge = Gauge();
    table.PrintCount = 0;
    if (!gauge || gauge->Count <= 0)
        return;
    CountPrintRows();
    ComputeValues();
}

void CountPrintRows()
{
    table.PrintCount = TsTable::CountFlagged(table, PrintModule::ClinoPolePrintHeader);
}

// Walks the table's RowCount rather than the gauge's Count, so no row is written outside the
// table. Rows without a reading get MissingValue in all three fields instead of keeping old
// numbers.
void ComputeValues()
{
    const ClinoPoleGaugeRecord* gauge = Gauge();
    if (!gauge)
        return;
    for (int32_t i = 0; i < table.RowCount; ++i) {
        ClinopoleListRow& row = table.Rows[size_t(i)];
        const ClinoPoleObservationPoint* point = Reading(*gauge, i);
        row.X = point ? RoundByText(point->X, decimals) : MissingValue;
        row.Y = point ? RoundByText(point->Y, decimals) : MissingValue;
        row.Temperature = point ? RoundByText(point->Temperature, decimals) : MissingValue;
    }
}

void BuildDataList(PrintDocument& control, int16_t left, int16_t top, QWidget* owner)
{
    // The sheet owns its forms, so captions written during one build do not carry over into the
    // next.
    ClinopoleSheet sheet;
    TsSheetFrame::BuildPages(sheet, control, left, top, owner);
}

void BuildDataListExcel(QWidget* owner)
{
    ClinopoleSheet sheet;
    TsSheetFrame::BuildWorkbook(sheet, owner);
}

// Replaces the whole table, ticks and RowCount included; Row then returns blanks until
// PrepareDataList has sized it again.
void ClearDataList()
{
    table = ClinopoleListTable{};
}

} // namespace ClinopoleRptModule
