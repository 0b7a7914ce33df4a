/*
 * Works out and prints the calculation sheet of one GPS gauge, on paper or into a workbook.
 * PrepareCalcSheet and SetPrintFlag set up the file-level table; a build then makes a GpsSheet,
 * whose Calc finds the gauge by the print item name and runs CalcSheet, which counts the flagged
 * rows and works out the displacements. After that the sheet only formats: Cells turns a table row
 * into ten texts, used for the paper forms and the workbook columns alike. Row i stands for
 * reading i of the gauge, so the table has to be sized for the same gauge that is printed.
 */
#include "reports/timeseries/GpsRptModule.h"

#include "common/Values.h"
#include "instruments/timeseries/GpsModule.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"
#include "reports/timeseries/detail/TsTableSheet.h"

#include <algorithm>
#include <cmath>

namespace GpsRptModule {

namespace {

using namespace TsSheetFrame;

GpsSheetTable table;
int16_t decimals = 3;

// Null when the item name is not found. The pointer leads into GpsGauges, and a GpsSheet holds it
// for the whole build, so the gauge list must not move its records meanwhile.
const GpsGaugeRecord* Gauge()
{
    const int32_t index = GpsModule::FindGpsGauge(PrintModule::PrintItemName, true);
    return index < 0 ? nullptr : &GpsGauges[size_t(index)];
}

const GpsObservationPoint* Reading(const GpsGaugeRecord& gauge, int32_t i)
{
    return i >= 0 && i < gauge.PointCount && size_t(i) < gauge.Points.size() ? &gauge.Points[size_t(i)] : nullptr;
}

// Right edge of the outer frame in the four forms; the head, column heading, data rows and closing
// line must share it for the frame to join up.
constexpr int32_t Right = 15300;

LayoutForm HeadForm()
{
    LayoutForm f(QStringLiteral("PGpsHeadForm"));
    f.AddLine(Rule(Indexed("Line4", 1), 300, 420, Right, 420, 3));
    f.AddLine(Rule(Indexed("Line4", 0), 300, 2220, Right, 2220, 3));
    f.AddLine(Rule(Indexed("Line5", 0), 300, 420, 300, 2220, 3));
    f.AddLine(Rule(Indexed("Line3", 1), Right, 420, Right, 2220, 3));
    f.AddLine(Rule(Indexed("Line3", 0), 1560, 420, 1560, 2220));
    int i = 0;
    for (const int y : {720, 1020, 1320, 1620, 1920})
        f.AddLine(Rule(Indexed("Line2", i++), 300, y, Right, y));
    // Rules from 1320 to 1620 only, so that the fourth row alone gets a second caption and value,
    // the elevation.
    f.AddLine(Rule(Indexed("Line3", 3), 7500, 1320, 7500, 1620, 3));
    f.AddLine(Rule(Indexed("Line3", 4), 8580, 1320, 8580, 1620));
    LayoutLabel title = Text(QStringLiteral("strTitle"), QString(), 5820, 0, 15.75, 3975, 315);
    title.FontBold = true;
    title.Heading = true;
    f.AddLabel(title);
    f.AddLine(Rule(QStringLiteral("Line1"), 5820, 300, 9795, 300));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 14400, 60, 9.75, 915));
    AddCaptionChars(f, QStringLiteral("現場名"), {360, 810, 1260}, 465);
    f.AddLabel(Text(QStringLiteral("strGenba"), QString(), 1620, 465, 11.25, 7395));
    AddCaptionChars(f, QStringLiteral("測線名"), {360, 810, 1260}, 765);
    f.AddLabel(Text(QStringLiteral("strSokusen"), QString(), 1620, 765, 11.25, 7515));
    AddCaptionChars(f, QStringLiteral("ブロック名"), {360, 585, 810, 1035, 1260}, 1065);
    f.AddLabel(Text(QStringLiteral("strBlock"), QString(), 1620, 1065, 11.25, 7515));
    AddCaptionChars(f, QStringLiteral("計器名"), {360, 810, 1260}, 1365);
    f.AddLabel(Text(QStringLiteral("strKouban"), QString(), 1620, 1365, 11.25, 1080, 225));
    AddCaptionChars(f, QStringLiteral("計器標高"), {7560, 7800, 8040, 8280}, 1365);
    f.AddLabel(Text(QStringLiteral("strHyoukou"), QString(), 8640, 1365, 11.25, 855));
    f.AddLabel(Text(QString(), QStringLiteral("m"), 9540, 1365));
    AddCaptionChars(f, QStringLiteral("観測期間"), {360, 660, 960, 1260}, 1665);
    f.AddLabel(Text(QStringLiteral("strKikan"), QString(), 1620, 1665, 11.25, 6855));
    AddCaptionChars(f, QStringLiteral("備考"), {360, 1260}, 1965);
    f.AddLabel(Text(QStringLiteral("strBikou"), QString(), 1620, 1965, 11.25, 7455));
    return f;
}

LayoutForm TopForm()
{
    LayoutForm f(QStringLiteral("PGpsTopForm"));
    f.AddLine(Rule(Indexed("Line4", 2), 300, 240, Right, 240, 3));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 840, Right, 840, 2));
    f.AddLine(Rule(Indexed("Line6", 2), 6960, 540, 12660, 540));
    f.AddLine(Rule(Indexed("Line5", 3), 300, 240, 300, 840, 3));
    f.AddLine(Rule(Indexed("Line6", 0), 2820, 240, 2820, 840, 2));
    f.AddLine(Rule(Indexed("Line6", 4), 4260, 240, 4260, 840));
    f.AddLine(Rule(Indexed("Line6", 1), 5700, 240, 5700, 840));
    f.AddLine(Rule(Indexed("Line6", 7), 6960, 240, 6960, 840, 2));
    f.AddLine(Rule(Indexed("Line6", 6), 10380, 240, 10380, 840));
    f.AddLine(Rule(Indexed("Line6", 9), 12660, 240, 12660, 840, 2));
    f.AddLine(Rule(Indexed("Line5", 4), Right, 240, Right, 840, 3));
    f.AddLine(Rule(Indexed("Line6", 3), 8100, 540, 8100, 840));
    f.AddLine(Rule(Indexed("Line6", 5), 9240, 540, 9240, 840));
    f.AddLine(Rule(Indexed("Line6", 8), 11520, 540, 11520, 840));
    f.AddLabel(Text(Indexed("Label10", 0), QString(), 900, 450, 9.75, 1155));
    f.AddLabel(Text(Indexed("Label15", 0), QStringLiteral("平面直角座標"), 2940, 300, 9.75, 1305));
    f.AddLabel(Text(QStringLiteral("strTaniX"), QString(), 3240, 600, 9.75, 675));
    f.AddLabel(Text(Indexed("Label15", 1), QStringLiteral("平面直角座標"), 4380, 300, 9.75, 1275));
    f.AddLabel(Text(QStringLiteral("strTaniY"), QString(), 4680, 600, 9.75, 675));
    f.AddLabel(Text(Indexed("Label15", 2), QStringLiteral("標高"), 6135, 300, 9.75, 435));
    f.AddLabel(Text(QStringLiteral("strTaniZ"), QString(), 6045, 600, 9.75, 675));
    f.AddLabel(Text(Indexed("Label13", 0), QStringLiteral("初期値との差分 (m)"), 7860, 300, 9.75, 1890, 195));
    f.AddLabel(Text(Indexed("Label16", 0), QStringLiteral("ΔNS"), 7320, 600, 9.75, 420, 195));
    f.AddLabel(Text(Indexed("Label16", 1), QStringLiteral("ΔEW"), 8460, 600, 9.75, 420, 195));
    f.AddLabel(Text(Indexed("Label16", 2), QStringLiteral("ΔUD"), 9600, 600, 9.75, 420, 195));
    f.AddLabel(Text(Indexed("Label13", 2), QStringLiteral("変位量 (m)"), 11040, 300, 9.75, 1050, 195));
    f.AddLabel(Text(Indexed("Label16", 3), QStringLiteral("水平合成"), 10560, 600, 9.75, 840, 195));
    f.AddLabel(Text(Indexed("Label16", 4), QStringLiteral("全合成"), 11760, 600, 9.75, 630, 195));
    f.AddLabel(Text(Indexed("Label13", 1), QStringLiteral("記   事"), 13620, 450, 9.75, 735, 195));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 14400, 0, 9.75, 915));
    return f;
}

// Rules stand at the same x positions as in TopForm, but under partly different indexes: 8100 is
// index 3 of Line6 there and index 2 here. Their length of 270 equals RowHeight, so the lines of
// stacked rows meet.
LayoutForm DataForm()
{
    LayoutForm f(QStringLiteral("PGpsDataForm"));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 270, Right, 270));
    f.AddLine(Rule(Indexed("Line5", 3), 300, 0, 300, 270, 3));
    f.AddLine(Rule(Indexed("Line6", 0), 2820, 0, 2820, 270, 2));
    f.AddLine(Rule(Indexed("Line6", 4), 4260, 0, 4260, 270));
    f.AddLine(Rule(Indexed("Line6", 1), 5700, 0, 5700, 270));
    f.AddLine(Rule(Indexed("Line6", 7), 6960, 0, 6960, 270, 2));
    f.AddLine(Rule(Indexed("Line6", 2), 8100, 0, 8100, 270));
    f.AddLine(Rule(Indexed("Line6", 3), 9240, 0, 9240, 270));
    f.AddLine(Rule(Indexed("Line6", 5), 10380, 0, 10380, 270));
    f.AddLine(Rule(Indexed("Line6", 6), 11520, 0, 11520, 270));
    f.AddLine(Rule(Indexed("Line6", 8), 12660, 0, 12660, 270, 2));
    f.AddLine(Rule(Indexed("Line5", 4), Right, 0, Right, 270, 3));
    f.AddLabel(Text(QStringLiteral("strKansokuBi"), QString(), 360, 30, 9.75, 1260, 195));
    f.AddLabel(Text(QStringLiteral("strKansokuX"), QString(), 2880, 30, 9.75, 1335));
    f.AddLabel(Text(QStringLiteral("strKansokuY"), QString(), 4320, 30, 9.75, 1335));
    f.AddLabel(Text(QStringLiteral("strKansokuZ"), QString(), 5760, 30, 9.75, 1215));
    // Five equal columns of 1140: the labels start at 7020, 8160, 9300, 10440 and 11580, each 60
    // to the right of its column rule.
    int32_t x = 7020;
    for (const char* name : {"strDX", "strDY", "strDZ", "strRoot2", "strRoot3"}) {
        f.AddLabel(Text(QLatin1String(name), QString(), x, 30, 9.75, 1035));
        x += 1140;
    }
    f.AddLabel(Text(QStringLiteral("strBikou"), QString(), 12720, 30, 9.75, 1620));
    return f;
}

LayoutForm EndForm()
{
    LayoutForm f(QStringLiteral("PGpsEndForm"));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 0, Right, 0, 3));
    return f;
}

// 13 and 11 characters long, the same figures that Cells passes to NumberText beside them; change
// text and number together.
const QString LongPlaceholder = QStringLiteral("#########.###");
const QString ZPlaceholder = QStringLiteral("#######.###");

class GpsSheet final : public TsTableSheet<GpsSheetTable> {
public:
    GpsSheet() : TsTableSheet(table, PrintModule::GpsPrintHeader) {}
    int32_t FirstRows() const override { return 24; }
    int32_t OtherRows() const override { return 34; }
    int16_t Orientation() const override { return 1; }
    QString TemplateFile() const override { return QStringLiteral("Gps001.xlsx"); }
    QString OtherTemplateSheet() const override { return QStringLiteral("GpsPage"); }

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
    int32_t HeadHeight() const override { return 2295; }
    int32_t TopHeight() const override { return 840; }
    int32_t RowHeight() const override { return 270; }

    void FillHead(LayoutForm& head) override
    {
        for (const auto& [key, text] : HeaderCells())
            head.Label(key).Caption = text;
        LayoutLabel& title = head.Label(QStringLiteral("strTitle"));
        title.Left = PrintModule::GetCenteredLeft(title, head.Line(Indexed("Line5", 0)), head.Line(Indexed("Line3", 1)));
        LayoutLine& underline = head.Line(QStringLiteral("Line1"));
        underline.X1 = title.Left;
        underline.X2 = title.Left + title.Width - 100;
    }
    void FillTop(LayoutForm& top) override
    {
        // The workbook key for the date heading has no label of that name on the form, where it is
        // Label10 with index 0.
        for (const auto& [key, text] : PageCells())
            top.Label(key == u"strKansokuBiTitle" ? Indexed("Label10", 0) : key).Caption = text;
        Centre(top, Indexed("Label10", 0), Indexed("Line5", 3), Indexed("Line6", 0));
        Centre(top, QStringLiteral("strTaniX"), Indexed("Line6", 0), Indexed("Line6", 4));
        Centre(top, QStringLiteral("strTaniY"), Indexed("Line6", 4), Indexed("Line6", 1));
        Centre(top, QStringLiteral("strTaniZ"), Indexed("Line6", 1), Indexed("Line6", 7));
    }
    void FillRow(LayoutForm& data, int32_t row) override
    {
        const QStringList cells = Cells(row, true);
        // Label names in the order of the ten texts from Cells. The workbook uses other keys for
        // some of the same columns, strDeltaX for strDX and strKiji for strBikou, so a new column
        // goes into this list, ColumnKeys and Cells.
        static const char* names[] = {"strKansokuBi", "strKansokuX", "strKansokuY", "strKansokuZ", "strDX",
                                      "strDY",        "strDZ",       "strRoot2",    "strRoot3",    "strBikou"};
        for (int c = 0; c < 10; ++c)
            data.Label(QLatin1String(names[c])).Caption = cells[c];
        Centre(data, QStringLiteral("strKansokuBi"), Indexed("Line5", 3), Indexed("Line6", 0));
    }

    Cells HeaderCells() override
    {
        const PrintHeader& h = Header();
        // The period stays empty with no rows or with a negative start index, in place of a lone
        // separator between two empty dates.
        const bool any = table.RowCount > 0 && h.StartIndex >= 0;
        return {{QStringLiteral("strTitle"), h.TitleWord + QStringLiteral("計算書")},
                {QStringLiteral("strGenba"), h.GenbaName},
                {QStringLiteral("strKouban"), h.KeikiName},
                {QStringLiteral("strBlock"), h.BlockName},
                {QStringLiteral("strBikou"), h.Bikou},
                {QStringLiteral("strSokusen"), h.Sokusen},
                {QStringLiteral("strHyoukou"), NumberText(h.Hyoukou, 4, 3)},
                {QStringLiteral("strKikan"),
                 any ? ReadingDate(h.StartIndex) + QStringLiteral("～") + ReadingDate(h.EndIndex) : QString()}};
    }
    Cells PageCells() override
    {
        return {{QStringLiteral("strKansokuBiTitle"), Timed() ? QStringLiteral("観測日時") : QStringLiteral("観測年月日")},
                {QStringLiteral("strTaniX"), QStringLiteral("X(m)")},
                {QStringLiteral("strTaniY"), QStringLiteral("Y(m)")},
                {QStringLiteral("strTaniZ"), QStringLiteral("Z(m)")}};
    }
    QStringList ColumnKeys() const override
    {
        return {QStringLiteral("strKansokuBi"), QStringLiteral("strKansokuX"), QStringLiteral("strKansokuY"),
                QStringLiteral("strKansokuZ"),  QStringLiteral("strDeltaX"),   QStringLiteral("strDeltaY"),
                QStringLiteral("strDeltaZ"),    QStringLiteral("strRoot2"),    QStringLiteral("strRoot3"),
                QStringLiteral("strKiji")};
    }
    QStringList RowCells(int32_t row) override { return Cells(row, false); }

private:
    static const PrintHeader& Header() { return PrintModule::GpsPrintHeader; }
    bool Timed() const { return gauge_ && gauge_->InpType > 0; }
    QString ReadingDate(int32_t index) const
    {
        const GpsObservationPoint* point = gauge_ ? Reading(*gauge_, index) : nullptr;
        return point ? DateText(point->Date, Timed(), 60) : QString();
    }
    // Row texts for both outputs; paper picks the widths and, for Z, the shorter placeholder. A
    // blank slot still gives ten texts, since FillRow reads ten without checking.
    QStringList Cells(int32_t row, bool paper) const
    {
        if (row < 0 || row >= table.RowCount || !gauge_)
            return QStringList(10, QString());
        const GpsSheetRow& r = table.Rows[size_t(row)];
        const GpsObservationPoint* point = Reading(*gauge_, row);
        // Workbook widths by decimals: 1, 2 and 3 give 8, 7 and 6, so width and decimals add up to
        // 9. The clamp keeps the index inside the array.
        static const int16_t bookWidths[] = {8, 8, 7, 6};
        const int16_t book = bookWidths[std::clamp<int>(decimals, 0, 3)];
        const int16_t xy = paper ? 9 : book;
        const int16_t z = paper ? 7 : book;
        const int16_t d = paper ? 6 : book;
        return {DateText(r.Date, Timed(), 60),
                NumberText(r.X, xy, decimals, 13, LongPlaceholder),
                NumberText(r.Y, xy, decimals, 13, LongPlaceholder),
                paper ? NumberText(r.Z, z, decimals, 11, ZPlaceholder) : NumberText(r.Z, z, decimals, 13, LongPlaceholder),
                NumberText(r.DX, d, decimals),
                NumberText(r.DY, d, decimals),
                NumberText(r.DZ, d, decimals),
                NumberText(r.Horizontal, d, decimals),
                NumberText(r.Total, d, decimals),
                point ? point->Comment : QString()};
    }

    const GpsGaugeRecord* gauge_ = nullptr;
    LayoutForm head_ = HeadForm();
    LayoutForm top_ = TopForm();
    LayoutForm data_ = DataForm();
    LayoutForm end_ = EndForm();
};

// Applies the coefficient without losing the missing mark: -1e308 times 0.5 would be -5e307, which
// no later test would take for missing. A product that overflows or is not a number becomes
// missing too.
double Product(double v, double c)
{
    if (v == MissingValue)
        return MissingValue;
    const double p = v * c;
    return std::isfinite(p) ? p : MissingValue;
}

} // namespace

const GpsSheetTable& Table()
{
    return table;
}

void PrepareCalcSheet()
{
    const GpsGaugeRecord* gauge = Gauge();
    if (!gauge)
        return;
    TsTable::Prepare(table, gauge->PointCount);
}

void SetPrintFlag(bool flag, int32_t row)
{
    TsTable::SetPrintFlag(table, flag, row);
}

// Held to 1 to 3, so 0 becomes 1 and 7 becomes 3. Coordinates and differences are stored rounded,
// so a table worked out earlier keeps the old decimals until ComputeDisplacements runs again.
void SetDecimals(int32_t n)
{
    decimals = int16_t(std::clamp(n, 1, 3));
}

int16_t GetDecimals()
{
    return decimals;
}

void CalcSheet()
{
    const GpsGaugeRecord* gauge = Gauge();
    // Cleared ahead of the check so that an unknown or empty gauge leaves no count from an earlier
    // sheet.
    table.PrintCount = 0;
    if (!gauge || gauge->PointCount <= 0)
        return;
    CountPrintRows();
    ComputeDisplacements();
}

void CountPrintRows()
{
    table.PrintCount = TsTable::CountFlagged(table, PrintModule::GpsPrintHeader);
}

// Two passes over the rows: the first wipes old results but keeps the flags and sets the dates,
// the second fills in coordinates and displacements. Unflagged rows are worked out as well. The
// row defaults of -1e308 have to equal MissingValue, because a figure that cannot be had is simply
// left at its default.
void ComputeDisplacements()
{
    const GpsGaugeRecord* gauge = Gauge();
    if (!gauge)
        return;
    const double c = gauge->Coef;
    for (int32_t i = 0; i < table.RowCount; ++i) {
        GpsSheetRow& row = table.Rows[size_t(i)];
        const int16_t flag = row.PrintFlag;
        row = GpsSheetRow{};
        row.PrintFlag = flag;
        const GpsObservationPoint* point = Reading(*gauge, i);
        row.Date = point ? point->Date : NoDate;
    }
    // Comes after the date pass, so a gauge without a coefficient still lists its dates, with the
    // figures missing.
    if (c == MissingValue)
        return;
    // The base is reading 0, whether or not it is flagged or in the print period. When one of its
    // coordinates is missing, that difference is missing in every row, though the later
    // coordinates themselves are still shown.
    const GpsObservationPoint* first = Reading(*gauge, 0);
    const double bx = first ? Product(first->X, c) : MissingValue;
    const double by = first ? Product(first->Y, c) : MissingValue;
    const double bz = first ? Product(first->Z, c) : MissingValue;
    // Rounds the coordinate first, then takes off the unrounded base and rounds again. With 2
    // decimals and a coefficient of 1, a first reading of 10.004 and a later one of 10.019 give
    // the value 10.02 and the difference 10.02 - 10.004 = 0.016, stored as 0.02.
    const auto component = [](double v, double c, double base, double& value, double& delta) {
        const double p = Product(v, c);
        value = RoundByText(p, decimals);
        if (value != MissingValue && base != MissingValue)
            delta = RoundByText(value - base, decimals);
    };
    for (int32_t i = 0; i < table.RowCount; ++i) {
        GpsSheetRow& row = table.Rows[size_t(i)];
        const GpsObservationPoint* point = Reading(*gauge, i);
        if (!point)
            continue;
        component(point->X, c, bx, row.X, row.DX);
        component(point->Y, c, by, row.Y, row.DY);
        component(point->Z, c, bz, row.Z, row.DZ);
        // Composites are built from the rounded differences: DX 0.003 and DY 0.004 give 0.005, and
        // DZ 0.012 makes the total 0.013. They are not rounded here but get their decimals in
        // Cells. A missing DZ costs only the total; a missing DX or DY costs both.
        if (row.DX != MissingValue && row.DY != MissingValue) {
            row.Horizontal = std::sqrt(row.DX * row.DX + row.DY * row.DY);
            if (row.DZ != MissingValue)
                row.Total = std::sqrt(row.DX * row.DX + row.DY * row.DY + row.DZ * row.DZ);
        }
    }
}

void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner)
{
    GpsSheet sheet;
    TsSheetFrame::BuildPages(sheet, control, left, top, owner);
}

void BuildCalcSheetExcel(QWidget* owner)
{
    GpsSheet sheet;
    TsSheetFrame::BuildWorkbook(sheet, owner);
}

// Drops the rows with their flags but leaves the decimals as set. The sheet calls it through
// Clear, so after that a new build needs PrepareCalcSheet and the flags again.
void ClearCalcSheet()
{
    table = GpsSheetTable{};
}

} // namespace GpsRptModule
