/*
 * Works out the measurement table of one water-level gauge and lays it out for print or workbook,
 * on a table shared by the whole module. PrepareCalcSheet sizes that table to the gauge's
 * readings, SetPrintFlag ticks rows, and CalcSheetValues derives levels, changes, extremes and the
 * average. BuildCalcSheet and BuildCalcSheetExcel each hand a fresh WaterSheet to TsSheetFrame;
 * its Calc runs the calculation, and its other overrides turn the results into label captions or
 * cell texts. Table rows and gauge readings correspond by index, so ticks belong to the gauge the
 * table was prepared for.
 */
#include "reports/water/WaterRptModule.h"

#include "common/Values.h"
#include "instruments/water/WaterModule.h"
#include "platform/Cp932.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"
#include "reports/water/WaterPrintedGauge.h"
#include "reports/water/WaterReportState.h"

#include <algorithm>
#include <cmath>

namespace WaterRptModule {

namespace {

using namespace TsSheetFrame;

// Shared state: the ticks set between PrepareCalcSheet and a build live here, and ClearCalcSheet
// drops them with the rows.
WaterSheetTable table;
// Decimals for levels, changes and averages, held within 2 to 4 by SetSheetDecimals. It lies
// outside the table, so preparing a new table leaves it as it was.
int16_t sheetDecimals = 2;

using WaterReports::ReadingCount;

const WaterGaugeRecord* Gauge() { return WaterReports::PrintedGauge(); }

// The result points into the gauge's own Points and is null for an index outside them, so callers
// can pass a header index unchecked.
const ObservationPoint* Reading(const WaterGaugeRecord& gauge, int32_t i)
{
    return i >= 0 && i < ReadingCount(gauge) ? &gauge.Points[size_t(i)] : nullptr;
}

WaterPrintHeaderRecord& Header()
{
    return PrintModule::WaterPrintHeader;
}

int32_t RangeFirst()
{
    return Header().StartIndex;
}

// EndIndex may lie past the table, so it is cut to the last row. An empty table gives -1 or less,
// and loops up to it do not run.
int32_t RangeLast()
{
    return std::min(Header().EndIndex, table.WaterSheetRowCount - 1);
}

// A ticked row holds -1 and an unticked one 0. The print range is not looked at here; the loops
// that call this apply it themselves.
bool Flagged(int32_t row)
{
    return row >= 0 && row < table.WaterSheetRowCount && table.WaterSheetRows[size_t(row)].PrintFlag == -1;
}

void CountFlaggedRows()
{
    int32_t count = 0;
    // StartIndex is used as it stands in the header, so a negative one is raised to 0 before it
    // serves as a row index.
    for (int32_t i = std::max(RangeFirst(), 0); i <= RangeLast(); ++i)
        count += Flagged(i) ? 1 : 0;
    table.FlaggedRowCount = count;
}

// Fills every row, ticked or not, because CalcChanges measures a printed row against the reading
// before it even when that one is not printed.
void CalcLevels(const WaterGaugeRecord& gauge)
{
    const double elevation = Header().Hyoukou;
    for (int32_t i = 0; i < table.WaterSheetRowCount; ++i) {
        WaterSheetRow& row = table.WaterSheetRows[size_t(i)];
        const ObservationPoint* point = Reading(gauge, i);
        // Both values are reset first, so a row without a usable reading does not keep results of
        // an earlier calculation.
        row.Level = MissingValue;
        row.Elevation = MissingValue;
        if (!point || point->value == MissingValue)
            continue;
        const double v = WaterModule::AdjustWaterLevel(gauge.PipeType, point->value, gauge.Header.PipeHeight);
        // The elevation is taken from the rounded level, so the printed figures agree: with the
        // hole at 100 and a depth rounded to 3.25, the row shows 96.75.
        row.Level = RoundByText(v, sheetDecimals);
        if (row.Level != MissingValue && elevation != MissingValue)
            row.Elevation = elevation - row.Level;
    }
}

// The change is the previous depth minus this one, so rising water is positive. Depths 3.20,
// missing, 3.05 give 0, missing and 0.15: a gap is bridged, not counted as a change.
void CalcChanges()
{
    const WaterSheetRow* previous = nullptr;
    for (WaterSheetRow& row : table.WaterSheetRows) {
        row.Change = MissingValue;
        if (row.Level == MissingValue)
            continue;
        // The first row with a level has nothing to compare with and gets 0, which Texts shows as
        // a dash in both columns.
        row.Change = previous ? previous->Level - row.Level : 0;
        previous = &row;
    }
}

// Looks for the extremes among the ticked rows of the print range. It compares the readings as
// recorded and then copies the rounded level and elevation of the rows it found.
void FindHighestLowest(const WaterGaugeRecord& gauge)
{
    // The average is cleared here too. CalcAverage relies on that, as it returns without writing
    // when it has nothing to average.
    table.HighestLevel = table.LowestLevel = table.AverageLevel = MissingValue;
    if (table.FlaggedRowCount == 0)
        return;
    int32_t highest = -1, lowest = -1;
    double high = 0, low = 0;
    for (int32_t i = std::max(RangeFirst(), 0); i <= RangeLast(); ++i) {
        const ObservationPoint* point = Reading(gauge, i);
        if (!Flagged(i) || !point || point->value == MissingValue)
            continue;
        const double s = point->value;
        // Levels are depths: the smallest is the highest water. Ties go to the later reading.
        if (highest < 0 || s <= high) {
            highest = i;
            high = s;
        }
        // A separate test rather than an else: the first usable reading has to start both
        // searches, and with a single reading it is both highest and lowest.
        if (lowest < 0 || s >= low) {
            lowest = i;
            low = s;
        }
    }
    // -32768 can match no row index, so Texts marks no row when nothing was found.
    table.HighestRow = highest < 0 ? -32768 : highest;
    table.LowestRow = lowest < 0 ? -32768 : lowest;
    table.HighestDate = highest < 0 ? NoDate : gauge.Points[size_t(highest)].date;
    table.LowestDate = lowest < 0 ? NoDate : gauge.Points[size_t(lowest)].date;
    // Testing one index covers both, since the first usable reading sets the two together.
    if (highest >= 0) {
        table.HighestLevel = table.WaterSheetRows[size_t(highest)].Level;
        table.HighestElevation = table.WaterSheetRows[size_t(highest)].Elevation;
        table.LowestLevel = table.WaterSheetRows[size_t(lowest)].Level;
        table.LowestElevation = table.WaterSheetRows[size_t(lowest)].Elevation;
    }
}

// Averages the rounded levels of the ticked rows in the range, so the result follows from the
// printed figures. With any other method the average stays missing.
void CalcAverage(const WaterGaugeRecord& gauge)
{
    const int16_t method = WaterReports::AverageMethod;
    if (method != WaterReports::AverageTimeWeighted && method != WaterReports::AveragePlain)
        return;
    std::vector<double> levels, dates;
    for (int32_t i = std::max(RangeFirst(), 0); i <= RangeLast(); ++i) {
        const WaterSheetRow& row = table.WaterSheetRows[size_t(i)];
        const ObservationPoint* point = Reading(gauge, i);
        // A hand-ticked reading without a date prints, but has no place in time.
        if (!Flagged(i) || row.Level == MissingValue || !point || point->date == NoDate)
            continue;
        levels.push_back(row.Level);
        dates.push_back(point->date);
    }
    if (levels.empty())
        return;
    const double average =
        method == WaterReports::AverageTimeWeighted ? TimeWeightedAverage(levels, dates) : PlainAverage(levels);
    if (average == MissingValue)
        return;
    table.AverageLevel = RoundByText(average, sheetDecimals);
    // The average elevation comes from the rounded average level, as in the rows, and is missing
    // when either of its two parts is.
    table.AverageElevation = Header().Hyoukou == MissingValue || table.AverageLevel == MissingValue
                                 ? MissingValue
                                 : Header().Hyoukou - table.AverageLevel;
}

// ---- The printed sheet and its workbook ----

const QString Dash = QStringLiteral("  ──");

// Builds the head band. Labels created with an empty text are filled later by name: the keys of
// HeadTexts, and Label2 numbers 14 and 15, must exist here under exactly these names.
LayoutForm HeadForm()
{
    LayoutForm f(QStringLiteral("PWaterHeadForm"));
    LayoutLabel title = Text(Indexed("Label3", 0), QStringLiteral("孔内水位計算書"), 3900, 0, 15.75, 2475, 315);
    title.Name = QStringLiteral("Label3");
    title.FontBold = true;
    title.Heading = true;
    f.AddLabel(title);
    f.AddLine(Rule(QStringLiteral("Line1"), 3900, 300, 6120, 300));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 8880, 0, 11.25, 915));
    f.AddLine(Rule(Indexed("Line4", 1), 300, 480, 9720, 480, 3));
    f.AddLine(Rule(Indexed("Line4", 0), 300, 3180, 9720, 3180, 3));
    f.AddLine(Rule(Indexed("Line5", 0), 300, 480, 300, 3180, 3));
    f.AddLine(Rule(Indexed("Line3", 1), 9720, 480, 9720, 3180, 3));
    f.AddLine(Rule(Indexed("Line3", 0), 1410, 480, 1410, 3180));
    const std::pair<int, int> rules[] = {{0, 780}, {6, 1080}, {7, 1380}, {1, 1680},
                                         {2, 1980}, {3, 2280}, {4, 2580}, {5, 2880}};
    for (const auto& [i, y] : rules)
        f.AddLine(Rule(Indexed("Line2", i), 300, y, 9720, y));
    f.AddLine(Rule(Indexed("Line3", 3), 4695, 1380, 4695, 1680, 3));
    f.AddLine(Rule(Indexed("Line3", 4), 5820, 1380, 5820, 1680));
    f.AddLine(Rule(Indexed("Line3", 6), 7110, 1380, 7110, 1680, 3));
    f.AddLine(Rule(Indexed("Line3", 7), 8250, 1380, 8250, 1680));
    for (const auto& [i, x] : {std::pair{2, 4125}, std::pair{5, 6120}}) {
        LayoutLine& dotted = f.AddLine(Rule(Indexed("Line3", i), x, 1680, x, 2580));
        dotted.BorderStyle = 3;
    }
    AddCaptionChars(f, QStringLiteral("現場名"), {360, 750, 1140}, 525);
    AddCaptionChars(f, QStringLiteral("測線名"), {360, 750, 1140}, 825);
    AddCaptionChars(f, QStringLiteral("ブロック名"), {360, 555, 750, 945, 1140}, 1125);
    AddCaptionChars(f, QStringLiteral("孔番号"), {360, 750, 1140}, 1425);
    AddCaptionChars(f, QStringLiteral("最高水位"), {360, 620, 880, 1140}, 1725);
    AddCaptionChars(f, QStringLiteral("最低水位"), {360, 620, 880, 1140}, 2025);
    AddCaptionChars(f, QStringLiteral("平均水位"), {360, 620, 880, 1140}, 2325);
    AddCaptionChars(f, QStringLiteral("観測期間"), {360, 620, 880, 1140}, 2625);
    AddCaptionChars(f, QStringLiteral("備考"), {360, 1140}, 2925);
    f.AddLabel(Text(QStringLiteral("strGenba"), QString(), 1470, 525, 11.25, 7395));
    f.AddLabel(Text(QStringLiteral("strSokusen"), QString(), 1470, 825, 11.25, 7395));
    f.AddLabel(Text(QStringLiteral("strBlock"), QString(), 1470, 1125, 11.25, 7395));
    f.AddLabel(Text(QStringLiteral("strKouban"), QString(), 1470, 1425, 11.25, 3015));
    f.AddLabel(Text(Indexed("Label4", 31), QStringLiteral("孔口標高"), 4800, 1425, 11.25, 960, 225));
    f.AddLabel(Text(QStringLiteral("strKouHyoko"), QString(), 5880, 1425, 11.25, 975));
    f.AddLabel(Text(Indexed("Label2", 8), QStringLiteral("m"), 6900, 1425));
    f.AddLabel(Text(Indexed("Label4", 36), QStringLiteral("削孔深度"), 7230, 1425, 11.25, 960, 225));
    f.AddLabel(Text(QStringLiteral("strKouteiSindo"), QString(), 8430, 1425, 11.25, 975));
    f.AddLabel(Text(Indexed("Label2", 9), QStringLiteral("m"), 9510, 1425));
    struct Level {
        int y;
        int gl, m1, hyoko, m2;
        const char* value;
        const char* alt;
    };
    // One entry per row of highest, lowest and average water. The four numbers after the height
    // are Label2 indices; with 8, 9, 14 and 15 used elsewhere in this form they take each of 0 to
    // 15 once.
    const Level levels[] = {{1725, 0, 2, 6, 4, "strMaxSuii", "strMaxAlt"},
                            {2025, 1, 3, 7, 5, "strMinSuii", "strMinAlt"},
                            {2325, 10, 11, 13, 12, "strAveSuii", "strAveAlt"}};
    for (const Level& l : levels) {
        f.AddLabel(Text(Indexed("Label2", l.gl), QStringLiteral("地下水位GL-"), 1470, l.y));
        f.AddLabel(Text(QLatin1String(l.value), QString(), 2880, l.y, 11.25, 855));
        f.AddLabel(Text(Indexed("Label2", l.m1), QStringLiteral("m"), 3945, l.y));
        f.AddLabel(Text(Indexed("Label2", l.hyoko), QStringLiteral("標高"), 4185, l.y));
        f.AddLabel(Text(QLatin1String(l.alt), QString(), 4725, l.y, 11.25, 975));
        f.AddLabel(Text(Indexed("Label2", l.m2), QStringLiteral("m"), 5925, l.y));
    }
    f.AddLabel(Text(Indexed("Label2", 14), QString(), 6195, 1725));
    f.AddLabel(Text(Indexed("Label2", 15), QString(), 6195, 2025));
    f.AddLabel(Text(QStringLiteral("strMaxDate"), QString(), 7155, 1725, 11.25, 1755));
    f.AddLabel(Text(QStringLiteral("strMinDate"), QString(), 7155, 2025, 11.25, 1755));
    f.AddLabel(Text(QStringLiteral("strKikan"), QString(), 1470, 2640, 11.25, 6855));
    f.AddLabel(Text(QStringLiteral("strBikou"), QString(), 1470, 2925, 11.25, 7455));
    return f;
}

// The verticals shared by the column-heading and the reading bands.
void AddColumnRules(LayoutForm& f, int32_t y1, int32_t y2, int lastGroup)
{
    // Line5 number 3 and Line6 number 0 bound the date column, and FillTop looks them up by these
    // names to centre its caption. The last rule's number is a parameter because the two bands
    // number it differently, 5 and 7.
    f.AddLine(Rule(Indexed("Line5", 3), 300, y1, 300, y2, 3));
    f.AddLine(Rule(Indexed("Line5", 4), 9720, y1, 9720, y2, 3));
    f.AddLine(Rule(Indexed("Line6", 0), 2520, y1, 2520, y2, 2));
    f.AddLine(Rule(Indexed("Line6", 4), 4575, y1, 4575, y2, 2));
    f.AddLine(Rule(Indexed("Line6", lastGroup), 6465, y1, 6465, y2, 2));
}

// Builds the column headings. Label10 is left empty with a provisional position; FillTop gives it
// its text and centres it.
LayoutForm TopForm()
{
    LayoutForm f(QStringLiteral("PWaterTopForm"));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 8880, 0, 11.25, 915));
    f.AddLine(Rule(Indexed("Line4", 2), 300, 360, 9720, 360, 3));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 900, 9720, 900, 2));
    AddColumnRules(f, 360, 900, 5);
    f.AddLine(Rule(Indexed("Line1", 0), 2520, 630, 4570, 630));
    f.AddLine(Rule(Indexed("Line1", 1), 4575, 630, 6465, 630));
    f.AddLine(Rule(Indexed("Line2", 0), 3540, 630, 3540, 900));
    f.AddLine(Rule(Indexed("Line2", 1), 5520, 630, 5520, 900));
    f.AddLabel(Text(Indexed("Label10", 0), QString(), 1080, 540, 9));
    f.AddLabel(Text(Indexed("Label13", 0), QStringLiteral("水位(m)"), 3300, 420, 9));
    f.AddLabel(Text(Indexed("Label14", 0), QStringLiteral("地下水位GL-"), 2545, 690, 9));
    f.AddLabel(Text(Indexed("Label14", 3), QStringLiteral("標高"), 3885, 690, 9));
    f.AddLabel(Text(Indexed("Label17", 0), QStringLiteral("変化量(m)"), 5145, 420, 9));
    f.AddLabel(Text(Indexed("Label14", 1), QStringLiteral("上昇"), 4890, 690, 9));
    f.AddLabel(Text(Indexed("Label14", 4), QStringLiteral("下降"), 5835, 690, 9));
    f.AddLabel(Text(Indexed("Label13", 1), QStringLiteral("記     事"), 7665, 540, 9));
    return f;
}

// One reading's band. Its verticals run from 0 to 270, the full RowHeight, so that they join from
// row to row; a change to either needs the other.
LayoutForm DataForm()
{
    LayoutForm f(QStringLiteral("PWaterDataForm"));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 270, 9720, 270));
    AddColumnRules(f, 0, 270, 7);
    f.AddLine(Rule(Indexed("Line2", 0), 3540, 0, 3540, 270));
    f.AddLine(Rule(Indexed("Line2", 1), 5520, 0, 5520, 270));
    f.AddLabel(Text(QStringLiteral("strKansokuTime"), QString(), 360, 60, 9.75, 1470, 195));
    f.AddLabel(Text(QStringLiteral("strSuii"), QString(), 2550, 60, 9.75, 735, 195));
    f.AddLabel(Text(QStringLiteral("strHyoko"), QString(), 3570, 60, 9.75, 735, 195));
    f.AddLabel(Text(QStringLiteral("strUpSuii"), QString(), 4605, 60, 9.75, 615, 195));
    f.AddLabel(Text(QStringLiteral("strDownSuii"), QString(), 5550, 60, 9.75, 615, 195));
    f.AddLabel(Text(QStringLiteral("strBikou"), QString(), 6525, 60, 10, 2535, 195));
    return f;
}

LayoutForm EndForm()
{
    LayoutForm f(QStringLiteral("PWaterEndForm"));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 0, 9720, 0, 3));
    return f;
}

// One reading slot's texts; empty texts and no change for a blank slot.
struct RowTexts {
    // The two flags say whether a column shows anything. No known change leaves both off, a zero
    // change turns both on, and any other change turns on one.
    QString remark, date, level, elevation, rise, fall;
    bool riseOn = false, fallOn = false;
};

// Supplies one run of the sheet to the frame. Calc has to come first, since it sets the gauge that
// the texts are read from, and FillTop has to come before FillRow, which centres on the rules it
// keeps.
class WaterSheet final : public TsSheet {
public:
    int32_t FirstRows() const override { return 40; }
    int32_t OtherRows() const override { return 50; }
    bool HeadOnlyWhenEmpty() const override { return true; }
    bool WorkbookWhenEmpty() const override { return false; }
    QString TemplateFile() const override { return QStringLiteral("Wat001.xlsx"); }

    // Fails only without a gauge. A gauge with no readings or no ticked rows still succeeds, and
    // PrintedRows tells how many rows there are to print.
    bool Calc() override
    {
        CalcSheetValues();
        gauge_ = Gauge();
        return gauge_ != nullptr;
    }
    int32_t PrintedRows() const override { return table.FlaggedRowCount; }
    // The namespace qualifier is needed: a plain call would find this member again and recurse
    // without end.
    bool Flagged(int32_t row) const override { return WaterRptModule::Flagged(row); }
    // An empty table is reported as -1; otherwise the header's start index is passed on as it is.
    int32_t RangeStart() const override { return table.WaterSheetRowCount > 0 ? RangeFirst() : -1; }
    int32_t RangeEnd() const override { return RangeLast(); }
    void Clear() override { ClearCalcSheet(); }

    LayoutForm& Head() override { return head_; }
    LayoutForm& Top() override { return top_; }
    LayoutForm& Data() override { return data_; }
    LayoutForm& End() override { return end_; }
    // The band heights belong with the row counts above: head, headings and 40 rows come to 3255 +
    // 900 + 40 × 270 = 14955, headings and 50 rows to 900 + 50 × 270 = 14400.
    int32_t HeadHeight() const override { return 3255; }
    int32_t TopHeight() const override { return 900; }
    int32_t RowHeight() const override { return 270; }

    void FillHead(LayoutForm& head) override
    {
        // Each key of HeadTexts is used directly as a label name, so a key added there needs a
        // label in HeadForm.
        for (const auto& [key, text] : HeadTexts(5))
            head.Label(key).Caption = text;
        const QString caption = Timed() ? QStringLiteral("観測日時") : QStringLiteral("観測日");
        head.Label(Indexed("Label2", 14)).Caption = caption;
        head.Label(Indexed("Label2", 15)).Caption = caption;
    }
    void FillTop(LayoutForm& top) override
    {
        LayoutLabel& caption = top.Label(Indexed("Label10", 0));
        caption.Caption = DateCaption();
        caption.Left = PrintModule::GetCenteredLeft(caption, top.Line(Indexed("Line5", 3)), top.Line(Indexed("Line6", 0)));
        // Copies of the two rules are kept so that FillRow can centre each date in the same column
        // as the heading.
        topRuleA_ = top.Line(Indexed("Line5", 3));
        topRuleB_ = top.Line(Indexed("Line6", 0));
    }
    void FillRow(LayoutForm& data, int32_t row) override
    {
        const RowTexts t = Texts(row, 5);
        LayoutLabel& date = data.Label(QStringLiteral("strKansokuTime"));
        date.Caption = t.date;
        date.Left = PrintModule::GetCenteredLeft(date, topRuleA_, topRuleB_);
        data.Label(QStringLiteral("strSuii")).Caption = t.level;
        data.Label(QStringLiteral("strHyoko")).Caption = t.elevation;
        LayoutLabel& rise = data.Label(QStringLiteral("strUpSuii"));
        LayoutLabel& fall = data.Label(QStringLiteral("strDownSuii"));
        // The form is reused from row to row, and a column that is off keeps the caption of an
        // earlier row. The flags therefore have to be set for each row, blank ones included.
        rise.Enabled = t.riseOn;
        fall.Enabled = t.fallOn;
        if (t.riseOn)
            rise.Caption = t.rise;
        if (t.fallOn)
            fall.Caption = t.fall;
        LayoutLabel& remark = data.Label(QStringLiteral("strBikou"));
        remark.Caption = t.remark;
        // Full-width characters count two bytes, so 18 of them (36 bytes) stay at size 10 and 19
        // (38 bytes) drop to 8. The nine bytes of a highest or lowest mark are part of the count.
        remark.FontSize = Cp932::ByteLength(t.remark) > 37 ? 8 : 10;
    }

    Cells HeaderCells() override
    {
        // The printed head has separate labels for the unit, while a workbook cell holds number
        // and unit together. These keys get the unit appended, whatever their text.
        static const QStringList metres = {
            QStringLiteral("strKouHyoko"), QStringLiteral("strKouteiSindo"), QStringLiteral("strMaxSuii"),
            QStringLiteral("strMinSuii"),  QStringLiteral("strAveSuii"),     QStringLiteral("strMaxAlt"),
            QStringLiteral("strMinAlt"),   QStringLiteral("strAveAlt")};
        Cells cells = HeadTexts(5);
        for (auto& [key, text] : cells)
            if (metres.contains(key))
                text += QStringLiteral(" m");
        const QString caption = Timed() ? QStringLiteral("観測日時") : QStringLiteral("観測日");
        cells.emplace_back(QStringLiteral("strKansokuCaption1"), caption);
        cells.emplace_back(QStringLiteral("strKansokuCaption2"), caption);
        return cells;
    }
    Cells PageCells() override { return {{QStringLiteral("strKansokuCaption3"), DateCaption()}}; }
    QStringList ColumnKeys() const override
    {
        // The order must match RowCells entry by entry: the remark comes first here, although it
        // is the last column in print.
        return {QStringLiteral("strKiji"),   QStringLiteral("strKansokuTime"), QStringLiteral("strSuii"),
                QStringLiteral("strHyoko"),  QStringLiteral("strUpSuii"),      QStringLiteral("strDownSuii")};
    }
    QStringList RowCells(int32_t row) override
    {
        const RowTexts t = Texts(row, sheetDecimals == 2 ? 4 : 3);
        return {t.remark, t.date, t.level, t.elevation, t.riseOn ? t.rise : QString(), t.fallOn ? t.fall : QString()};
    }

private:
    bool Timed() const { return gauge_ && gauge_->InputInterval > 0; }
    QString DateCaption() const { return Timed() ? QStringLiteral("観測日時") : QStringLiteral("観測年月日"); }
    // An index outside the readings, or no gauge, gives an empty text, so a period can show with
    // one end blank.
    QString ReadingDate(int32_t index) const
    {
        const ObservationPoint* point = gauge_ ? Reading(*gauge_, index) : nullptr;
        return point ? DateText(point->date, Timed(), 70) : QString();
    }

    // The head's texts; the elevations `altWidth` wide.
    Cells HeadTexts(int16_t altWidth) const
    {
        // Serves both outputs: the keys are label names for FillHead and cell keys for
        // HeaderCells.
        const WaterPrintHeaderRecord& h = Header();
        // Applies to the water levels and their elevations. The hole's own elevation and its drill
        // depth keep 3 and 2 decimals whatever is chosen.
        const int16_t n = sheetDecimals;
        return {{QStringLiteral("strGenba"), h.GenbaName},
                {QStringLiteral("strKouban"), h.KeikiName},
                {QStringLiteral("strBlock"), h.BlockName},
                {QStringLiteral("strSokusen"), h.Sokusen},
                {QStringLiteral("strBikou"), h.Bikou},
                {QStringLiteral("strKouHyoko"), NumberText(h.Hyoukou, 4, 3)},
                {QStringLiteral("strKouteiSindo"), NumberText(gauge_ ? gauge_->Header.DrillDepth : MissingValue, 4, 2)},
                {QStringLiteral("strMaxSuii"), NumberText(table.HighestLevel, 4, n)},
                {QStringLiteral("strMinSuii"), NumberText(table.LowestLevel, 4, n)},
                {QStringLiteral("strAveSuii"), NumberText(table.AverageLevel, 4, n)},
                {QStringLiteral("strMaxAlt"), NumberText(table.HighestElevation, altWidth, n)},
                {QStringLiteral("strMinAlt"), NumberText(table.LowestElevation, altWidth, n)},
                {QStringLiteral("strAveAlt"), NumberText(table.AverageElevation, altWidth, n)},
                {QStringLiteral("strMaxDate"), DateText(table.HighestDate, Timed(), 70)},
                {QStringLiteral("strMinDate"), DateText(table.LowestDate, Timed(), 70)},
                {QStringLiteral("strKikan"),
                 ReadingDate(RangeFirst()) + QStringLiteral("～") + ReadingDate(Header().EndIndex)}};
    }

    // Forms the texts of one row for print and workbook alike; a row outside the table gives blank
    // texts, which serve for an empty slot.
    RowTexts Texts(int32_t row, int16_t levelWidth) const
    {
        RowTexts t;
        if (row < 0 || row >= table.WaterSheetRowCount || !gauge_)
            return t;
        const WaterSheetRow& r = table.WaterSheetRows[size_t(row)];
        const ObservationPoint* point = Reading(*gauge_, row);
        t.remark = point ? point->remark : QString();
        t.date = point ? DateText(point->date, gauge_->InputInterval == 1 || gauge_->InputInterval == 2, 70) : QString();
        t.level = NumberText(r.Level, levelWidth, sheetDecimals);
        t.elevation = NumberText(r.Elevation, levelWidth, sheetDecimals);
        if (r.Change != MissingValue) {
            // An exact comparison is enough: both levels went through the same rounding, so equal
            // figures differ by exactly 0.
            if (r.Change == 0) {
                t.rise = t.fall = Dash;
                t.riseOn = t.fallOn = true;
            } else {
                // The sign is dropped because the column carries it: a change of 0.15 goes under
                // rise, one of -0.15 under fall.
                const QString text = NumberText(std::abs(r.Change), 4, sheetDecimals);
                (r.Change > 0 ? t.rise : t.fall) = text;
                (r.Change > 0 ? t.riseOn : t.fallOn) = true;
            }
        }
        if (row == table.HighestRow)
            t.remark = QStringLiteral("最高水位 ") + t.remark;
        // Tested after the highest mark and put in front, so a row that is both reads lowest, then
        // highest, then its own remark.
        if (row == table.LowestRow)
            t.remark = QStringLiteral("最低水位 ") + t.remark;
        return t;
    }

    // Borrowed from WaterReports::PrintedGauge and null until Calc has run; the methods that read
    // it allow for null.
    const WaterGaugeRecord* gauge_ = nullptr;
    LayoutForm head_ = HeadForm();
    LayoutForm top_ = TopForm();
    LayoutForm data_ = DataForm();
    LayoutForm end_ = EndForm();
    LayoutLine topRuleA_, topRuleB_;
};

} // namespace

const WaterSheetTable& Table()
{
    return table;
}

// Must run before the ticks are set, as it replaces the table and leaves each row unticked.
// Without a gauge the previous table stays in place.
void PrepareCalcSheet()
{
    const WaterGaugeRecord* gauge = Gauge();
    if (!gauge)
        return;
    table = WaterSheetTable{};
    table.WaterSheetRowCount = ReadingCount(*gauge);
    table.WaterSheetRows.assign(size_t(table.WaterSheetRowCount), WaterSheetRow{});
}

// A row outside the table is ignored. FlaggedRowCount does not follow until the next
// CalcSheetValues.
void SetPrintFlag(bool flag, int32_t row)
{
    if (row >= 0 && row < table.WaterSheetRowCount)
        table.WaterSheetRows[size_t(row)].PrintFlag = flag ? -1 : 0;
}

void SetSheetDecimals(int32_t decimals)
{
    // Values outside the range are moved to its nearer end: 0 becomes 2 and 6 becomes 4.
    sheetDecimals = int16_t(std::clamp(decimals, 2, 4));
}

int16_t GetSheetDecimals()
{
    return sheetDecimals;
}

// The order of the steps matters: the count decides whether extremes are sought, changes need the
// levels, and the average must follow FindHighestLowest, which clears it. Without a gauge or
// readings the table is left untouched.
void CalcSheetValues()
{
    const WaterGaugeRecord* gauge = Gauge();
    if (!gauge || ReadingCount(*gauge) <= 0)
        return;
    // A table prepared for another gauge or count is never read past its end.
    table.WaterSheetRowCount = std::min(table.WaterSheetRowCount, ReadingCount(*gauge));
    // Shortens the rows to the reduced count; the rows that remain keep their ticks.
    table.WaterSheetRows.resize(size_t(table.WaterSheetRowCount));
    CountFlaggedRows();
    CalcLevels(*gauge);
    CalcChanges();
    FindHighestLowest(*gauge);
    if (table.FlaggedRowCount > 0)
        CalcAverage(*gauge);
}

// Releases the rows and sets their count to 0. The summary values and FlaggedRowCount stay until
// the table is prepared or calculated again.
void ClearCalcSheet()
{
    table.WaterSheetRows.clear();
    table.WaterSheetRows.shrink_to_fit();
    table.WaterSheetRowCount = 0;
}

// Weights levels by days, filling each gap with the mean of the levels on either side. Levels 1,
// 1, 4 on days 0, 1, 4 sum to 1 + 1 + 4 + 2.5 × 2 = 11 over 5 days, giving 2.2, where the plain
// mean is 2.
double TimeWeightedAverage(const std::vector<double>& levels, const std::vector<double>& dates)
{
    if (levels.empty() || levels.size() != dates.size())
        return MissingValue;
    // The first reading stands for its own day; each later one adds itself and the days strictly
    // between, hence the 1 taken off the date difference in the loop.
    double sum = levels.front();
    for (size_t i = 1; i < levels.size(); ++i)
        sum += levels[i] + (levels[i] + levels[i - 1]) / 2 * (dates[i] - dates[i - 1] - 1);
    // Both end days count, so a single reading has a span of 1 and is its own average.
    const double span = dates.back() - dates.front() + 1;
    // Readings out of date order can make the span nothing or less.
    if (!(span > 0) || !std::isfinite(sum / span))
        return MissingValue;
    return sum / span;
}

double PlainAverage(const std::vector<double>& levels)
{
    // Keeps the division below from dividing by zero.
    if (levels.empty())
        return MissingValue;
    double sum = 0;
    for (const double level : levels)
        sum += level;
    return sum / double(levels.size());
}

// The sheet and its forms last for this call only, while the ticks and results it reads are in the
// shared table, which must have been prepared beforehand.
void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner)
{
    WaterSheet sheet;
    TsSheetFrame::BuildPages(sheet, control, left, top, owner);
}

// Takes the same path as the printed sheet as far as Calc, then delivers texts through
// HeaderCells, PageCells and RowCells.
void BuildCalcSheetExcel(QWidget* owner)
{
    WaterSheet sheet;
    TsSheetFrame::BuildWorkbook(sheet, owner);
}

} // namespace WaterRptModule
