// The pages and the workbook of the weather calculation sheet.

#include "reports/weather/WeatherRptModule.h"

#include "common/TypeModule.h"
#include "instruments/weather/WeatherModule.h"
#include "print/PrintHeader.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"

#include <algorithm>

namespace WeatherRptModule {

namespace {

using namespace TsSheetFrame;

// Printed in place of a running total that does not fit, so that a cut-off figure is not taken for
// the true one.
const QString TooWide = QStringLiteral("#####.#");

QString Number(double value, int16_t width, int16_t decimals)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, width, decimals);
}

// The row's running total (or change); wider than its column it becomes "#####.#".
QString CumulativeText(double value)
{
    // Seven characters are the longest text kept: 12345.6 stays, while 123456.7 has eight and is
    // replaced.
    const QString text = Number(value, 5, 1);
    return text.size() > 7 ? TooWide : text;
}

// Shared by the column titles and the rows, so the vertical rules meet and carry the same names in
// both forms; Centre looks them up by those names. The columns end at 2460 for the date, 4200 for
// the value, 5940 for the total and 9720 for the remark.
void AddColumnRules(LayoutForm& f, int32_t y1, int32_t y2)
{
    f.AddLine(Rule(Indexed("Line5", 3), 300, y1, 300, y2, 3));
    f.AddLine(Rule(Indexed("Line6", 0), 2460, y1, 2460, y2, 2));
    f.AddLine(Rule(Indexed("Line6", 4), 4200, y1, 4200, y2));
    f.AddLine(Rule(Indexed("Line6", 7), 5940, y1, 5940, y2, 2));
    f.AddLine(Rule(Indexed("Line5", 4), 9720, y1, 9720, y2, 3));
}

// Labels without a caption are filled by FillHead, which finds them by name, so a key in
// HeaderTexts needs a label of the same name here.
LayoutForm HeadForm()
{
    LayoutForm f(QStringLiteral("PWeatherHeadForm"));
    LayoutLabel title = Text(QStringLiteral("strTitle"), QString(), 4020, 0, 15.75, 1995, 315);
    title.FontBold = true;
    title.Heading = true;
    f.AddLabel(title);
    f.AddLine(Rule(QStringLiteral("Line1"), 4020, 300, 6015, 300));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 8880, 0, 11.25, 915));
    f.AddLine(Rule(Indexed("Line4", 1), 300, 420, 9720, 420, 3));
    f.AddLine(Rule(Indexed("Line4", 0), 300, 3120, 9720, 3120, 3));
    f.AddLine(Rule(Indexed("Line5", 0), 300, 420, 300, 3120, 3));
    f.AddLine(Rule(Indexed("Line3", 1), 9720, 420, 9720, 3120, 3));
    f.AddLine(Rule(Indexed("Line3", 0), 1860, 420, 1860, 3120));
    // Eight rules 300 apart divide the box from 420 to 3120 into nine rows. Each text sits 45
    // below the top of its row: 465 in the first, 765 in the second.
    const int separators[][2] = {{7, 720}, {5, 1020}, {0, 1320}, {1, 1620}, {2, 1920}, {3, 2220}, {6, 2520}, {4, 2820}};
    for (const auto& [index, y] : separators)
        f.AddLine(Rule(Indexed("Line2", index), 300, y, 9720, y));
    LayoutLine dotted = Rule(QStringLiteral("Line6"), 5520, 1620, 5520, 2220);
    dotted.BorderStyle = 3;
    f.AddLine(dotted);

    AddCaptionChars(f, QStringLiteral("現場名"), {420, 990, 1560}, 465);
    f.AddLabel(Text(QStringLiteral("strGenba"), QString(), 1920, 465, 11.25, 7395));
    AddCaptionChars(f, QStringLiteral("計器名"), {420, 990, 1560}, 765);
    f.AddLabel(Text(QStringLiteral("strWeatherName"), QString(), 1920, 765, 11.25, 7395));
    AddCaptionChars(f, QStringLiteral("観測地点名"), {420, 705, 990, 1275, 1560}, 1065);
    f.AddLabel(Text(QStringLiteral("strKansokuName"), QString(), 1920, 1065, 11.25, 7395));
    AddCaptionChars(f, QStringLiteral("観測地点標高"), {420, 645, 870, 1110, 1335, 1560}, 1365);
    f.AddLabel(Text(QStringLiteral("strKansokuH"), QString(), 1920, 1365, 11.25, 975));
    f.AddLabel(Text(QString(), QStringLiteral("m"), 3060, 1365, 11.25, 225));
    AddCaptionChars(f, QStringLiteral("観測地点座標"), {420, 645, 870, 1110, 1335, 1560}, 1665);
    f.AddLabel(Text(QStringLiteral("strXName"), QString(), 1920, 1665, 11.25, 255));
    f.AddLabel(Text(QStringLiteral("strKansokuX"), QString(), 2580, 1665, 11.25, 2595));
    f.AddLabel(Text(QStringLiteral("strYName"), QString(), 5580, 1665, 11.25, 255));
    f.AddLabel(Text(QStringLiteral("strKansokuY"), QString(), 6240, 1665, 11.25, 2595));
    // All six start at the same place; SetStatTitle spreads them once the kind of gauge is known.
    for (int i = 0; i < 6; ++i)
        f.AddLabel(Text(Indexed("strMaxTitle", i), QString(), 420, 1965, 11.25, 225, 225));
    f.AddLabel(Text(QStringLiteral("strMax"), QString(), 1920, 1965, 11.25, 2595));
    f.AddLabel(Text(QStringLiteral("strMaxDateTitle"), QString(), 5580, 1965, 11.25, 675));
    f.AddLabel(Text(QStringLiteral("strMaxDate"), QString(), 6660, 1965, 11.25, 2595));
    for (int i = 0; i < 6; ++i)
        f.AddLabel(Text(Indexed("strAveTitle", i), QString(), 420, 2265, 11.25, 225, 225));
    f.AddLabel(Text(QStringLiteral("strAve"), QString(), 1920, 2265, 11.25, 2595));
    AddCaptionChars(f, QStringLiteral("観測期間"), {420, 795, 1185, 1560}, 2565);
    f.AddLabel(Text(QStringLiteral("strKikan"), QString(), 1920, 2565, 11.25, 6855));
    AddCaptionChars(f, QStringLiteral("備考"), {420, 1560}, 2865);
    f.AddLabel(Text(QStringLiteral("strBikou"), QString(), 1920, 2865, 11.25, 7455));
    return f;
}

LayoutForm TopForm()
{
    LayoutForm f(QStringLiteral("PWeatherTopForm"));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 8880, 0, 11.25, 915));
    f.AddLine(Rule(Indexed("Line4", 2), 300, 240, 9720, 240, 3));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 780, 9720, 780, 2));
    AddColumnRules(f, 240, 780);
    f.AddLabel(Text(QStringLiteral("strDayTitle"), QString(), 360, 405));
    f.AddLabel(Text(QStringLiteral("strKansokuTitle"), QString(), 2520, 300));
    f.AddLabel(Text(QStringLiteral("strKansokuUnit"), QString(), 2520, 540));
    f.AddLabel(Text(QStringLiteral("strRuisekiTitle"), QString(), 4260, 300));
    f.AddLabel(Text(QStringLiteral("strRuisekiUnit"), QString(), 4260, 540));
    f.AddLabel(Text(Indexed("Label13", 1), QStringLiteral("記    事"), 7365, 405, 11.25, 1050));
    return f;
}

// One table line; the page stacks fifty of them where the layout had blocks of ten.
LayoutForm DataForm()
{
    LayoutForm f(QStringLiteral("PWeatherData10Form"));
    // The row is 270 high, the same as RowHeight, and the column rules run its full height, so
    // stacked rows join into unbroken lines. The two numbers have to change together.
    f.AddLine(Rule(Indexed("Line4", 0), 300, 270, 9720, 270));
    AddColumnRules(f, 0, 270);
    f.AddLabel(Text(QStringLiteral("strKansokuBi"), QString(), 360, 30, 11.25, 1995, 195));
    f.AddLabel(Text(QStringLiteral("strKansoku"), QString(), 2970, 30, 11.25, 735, 195));
    f.AddLabel(Text(QStringLiteral("strRuiseki"), QString(), 4650, 30, 11.25, 855, 195));
    f.AddLabel(Text(QStringLiteral("strBikou"), QString(), 6060, 30, 11.25, 3555, 195));
    return f;
}

LayoutForm EndForm()
{
    LayoutForm f(QStringLiteral("PWeatherEndForm"));
    // At height 0 the heavy closing rule falls on the bottom edge of the last row when the form is
    // placed right below it.
    f.AddLine(Rule(Indexed("Line4", 4), 300, 0, 9720, 0, 3));
    return f;
}

void Centre(LayoutForm& f, const QString& label, const QString& lineA, const QString& lineB)
{
    LayoutLabel& l = f.Label(label);
    l.Left = PrintModule::GetCenteredLeft(l, f.Line(lineA), f.Line(lineB));
}

// Spreads a statistic's title over its six letter labels.
void SetStatTitle(LayoutForm& f, const char* name, const QString& title)
{
    // The letters fill the same span as the fixed captions, 420 to 1560. Five letters are 1140 / 4
    // = 285 apart and land on 420, 705, 990, 1275 and 1560; a single letter skips the division and
    // stands at 570. Unused labels are disabled and emptied, because the form is reused and may
    // hold a longer title from an earlier gauge. A title of more than six letters shows its first
    // six.
    const qsizetype n = title.size();
    const int spacing = n > 1 ? int(std::nearbyint(1140.0 / double(n - 1))) : 0;
    for (int i = 0; i < 6; ++i) {
        LayoutLabel& l = f.Label(Indexed(name, i));
        l.Enabled = i < n;
        l.Caption = i < n ? title.mid(i, 1) : QString();
        l.Left = n == 1 ? 570 : 420 + spacing * i;
    }
}

// Feeds the shared page and workbook builders from one weather gauge. Calc has to succeed before
// rows or page texts are asked for, because it sets the gauge pointer, lines and units they read;
// Clear drops the pointer and the lines again. Paper goes through FillHead, FillTop and FillRow,
// which take their texts from the same sources as the workbook's cells.
class WeatherSheet final : public TsSheet {
public:
    // The first page holds ten rows fewer to make room for the head: ten rows of 270 are 2700, and
    // the head is 3150 high.
    int32_t FirstRows() const override { return 40; }
    int32_t OtherRows() const override { return 50; }
    QString TemplateFile() const override { return QStringLiteral("Wet001.xlsx"); }

    bool Calc() override
    {
        // The table comes first, because its Kind takes part in the gauge lookup below.
        // PrintItemName has to name the gauge by now.
        CalcSheetValues();
        const int32_t index =
            WeatherModule::FindWeatherGauge(SheetTable().Kind, PrintModule::PrintItemName, true);
        if (index < 0)
            return false;
        // Points into WeatherRecords without owning the record, so the records must not be added
        // to or removed while the sheet is in use.
        gauge_ = &WeatherModule::WeatherRecords[size_t(index)];
        lines_ = SheetLines();
        pages_ = SheetPageCount(lines_);
        timed_ = gauge_->InputInterval != 0;
        rate_ = RateUnit(SheetTable().Kind, gauge_->Unit, gauge_->InputInterval);
        total_ = TotalUnit(gauge_->Unit);
        return true;
    }
    // The lines the counted pages hold: a page begun only for unticked rows
    // after a full page holds one line more, left blank.
    int32_t PrintedRows() const override
    {
        // With 40 lines and pages_ at 2, the lines alone fill one page, so 41 is returned and the
        // second page gets a row. That row lies past lines_, so Flagged is false for it.
        const bool extra = pages_ > PageCount(int64_t(lines_.size()), FirstRows(), OtherRows());
        return int32_t(lines_.size()) + (extra ? 1 : 0);
    }
    bool Flagged(int32_t line) const override { return line >= 0 && size_t(line) < lines_.size(); }
    int32_t RangeStart() const override { return SheetTable().RowCount > 0 ? 0 : -1; }
    int32_t RangeEnd() const override { return int32_t(lines_.size()) - 1; }
    void Clear() override
    {
        ClearSheetValues();
        lines_.clear();
        gauge_ = nullptr;
    }

    LayoutForm& Head() override { return head_; }
    LayoutForm& Top() override { return top_; }
    LayoutForm& Data() override { return data_; }
    LayoutForm& End() override { return end_; }
    int32_t HeadHeight() const override { return 3150; }
    int32_t TopHeight() const override { return 780; }
    int32_t RowHeight() const override { return 270; }

    // The captions are set before the title is centred, and the underline follows the title's
    // final position: at 4020 with a width of 1995 it runs from 4020 to 5915.
    void FillHead(LayoutForm& f) override
    {
        for (const auto& [key, text] : HeaderTexts(true))
            f.Label(key).Caption = text;
        const int16_t kind = SheetTable().Kind;
        SetStatTitle(f, "strMaxTitle", MaxTitle(kind));
        SetStatTitle(f, "strAveTitle", MeanTitle(kind));
        LayoutLabel& title = f.Label(QStringLiteral("strTitle"));
        title.Left = PrintModule::GetCenteredLeft(title, f.Line(Indexed("Line5", 0)), f.Line(Indexed("Line3", 1)));
        LayoutLine& rule = f.Line(QStringLiteral("Line1"));
        rule.X1 = title.Left;
        rule.X2 = title.Left + title.Width - 100;
    }
    // The date font belongs to the row form but is chosen here along with the column titles. Both
    // sizes are assigned, because the sheet object is reused and an hourly gauge would otherwise
    // leave its smaller size behind for a daily one.
    void FillTop(LayoutForm& f) override
    {
        for (const auto& [key, text] : PageCells())
            f.Label(key).Caption = text;
        Centre(f, QStringLiteral("strDayTitle"), Indexed("Line5", 3), Indexed("Line6", 0));
        Centre(f, QStringLiteral("strKansokuTitle"), Indexed("Line6", 0), Indexed("Line6", 4));
        Centre(f, QStringLiteral("strKansokuUnit"), Indexed("Line6", 0), Indexed("Line6", 4));
        Centre(f, QStringLiteral("strRuisekiTitle"), Indexed("Line6", 4), Indexed("Line6", 7));
        Centre(f, QStringLiteral("strRuisekiUnit"), Indexed("Line6", 4), Indexed("Line6", 7));
        // The date column of an hourly sheet is set a size smaller.
        data_.Label(QStringLiteral("strKansokuBi")).FontSize = gauge_ && gauge_->InputInterval == 1 ? 10 : 11.25;
    }
    void FillRow(LayoutForm& f, int32_t line) override
    {
        // A negative line asks for an empty row. RowCells indexes lines_ without a check, so it
        // must not be given one.
        const QStringList cells = line < 0 ? QStringList{{}, {}, {}, {}} : RowCells(line);
        const char* keys[] = {"strKansokuBi", "strKansoku", "strRuiseki", "strBikou"};
        for (int c = 0; c < 4; ++c)
            f.Label(QLatin1String(keys[c])).Caption = cells.value(c);
        Centre(f, QStringLiteral("strKansokuBi"), Indexed("Line5", 3), Indexed("Line6", 0));
    }

    Cells HeaderCells() override { return HeaderTexts(false); }
    Cells PageCells() override
    {
        const int16_t kind = SheetTable().Kind;
        return {{QStringLiteral("strKansokuTitle"), KindName(kind)},
                {QStringLiteral("strRuisekiTitle"), CumulativeTitle(kind)},
                {QStringLiteral("strDayTitle"), timed_ ? QStringLiteral("観測日時") : QStringLiteral("観測年月日")},
                {QStringLiteral("strKansokuUnit"), rate_},
                {QStringLiteral("strRuisekiUnit"), total_}};
    }
    QStringList LiteralKeys() const override { return SheetLiteralKeys(); }
    QStringList ColumnKeys() const override
    {
        // The fourth cell is strKiji here but strBikou in the row form, since strBikou already
        // names the header's remarks among the workbook's keys. The order has to match the cells
        // RowCells returns.
        return {QStringLiteral("strKansokuBi"), QStringLiteral("strKansoku"), QStringLiteral("strRuiseki"),
                QStringLiteral("strKiji")};
    }
    QStringList RowCells(int32_t line) override
    {
        // A line holds the index of its table row. The same index finds the reading in
        // gauge_->Points, so the table and the readings have to run in parallel; a row beyond the
        // readings gets an empty remark.
        const WeatherSheetLine& l = lines_[size_t(line)];
        const WeatherSheetRow& row = SheetTable().Rows[size_t(l.Row)];
        // A total line takes its date from its row and leaves value and remark empty. Any nonzero
        // SumUnit totals by year: date format 1 then gives code 32, while SumUnit 0 gives 42.
        if (l.Total) {
            const bool western = CurrentDateFormat == 1 || CurrentDateFormat == 2;
            const bool perYear = PrintModule::WeatherPrintSetting.SumUnit != 0;
            const int16_t code = perYear ? (western ? 32 : 34) : (western ? 42 : 44);
            return {TypeModule::FormatDateSpacedOrBlank(row.Date, NoDate, code) + QStringLiteral("  合計"), {},
                    Number(l.GroupTotal, 5, 1), {}};
        }
        const QString remark =
            size_t(l.Row) < gauge_->Points.size() ? gauge_->Points[size_t(l.Row)].remark : QString();
        return {DateText(row.Date, timed_, 70), Number(row.Value, 4, 1), CumulativeText(row.Cumulative), remark};
    }

private:
    // The header texts; on paper every label is set (an absent statistic
    // blank), in the workbook an absent statistic leaves its cell unset.
    Cells HeaderTexts(bool paper) const
    {
        const WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
        const WeatherSheetTable& t = SheetTable();
        const WeatherCoordTexts coords = CoordTexts(s);
        // An index outside the table yields an empty text, so an empty table leaves just the ～.
        // The end index is also capped at the last row, so an EndIndex of 99 with 80 rows shows
        // the date of row 79.
        const auto periodEnd = [&](int32_t index) {
            return index >= 0 && index < t.RowCount ? DateText(t.Rows[size_t(index)].Date, timed_, 70) : QString();
        };
        Cells cells{{QStringLiteral("strGenba"), s.GenbaName},
                    {QStringLiteral("strWeatherName"), s.WeatherName},
                    {QStringLiteral("strKansokuH"), Number(s.KansokuH, 4, 3)},
                    {QStringLiteral("strBikou"), s.Bikou},
                    {QStringLiteral("strKansokuName"), s.KansokuName},
                    {QStringLiteral("strXName"), coords.xName},
                    {QStringLiteral("strYName"), coords.yName},
                    {QStringLiteral("strKansokuX"), coords.x},
                    {QStringLiteral("strKansokuY"), coords.y},
                    {QStringLiteral("strTitle"), KindName(t.Kind) + QStringLiteral("計算書")},
                    {QStringLiteral("strKikan"), periodEnd(s.StartIndex) + QStringLiteral("～") +
                                                     periodEnd(std::min(s.EndIndex, t.RowCount - 1))}};
        // On paper these two titles go letter by letter into six labels through SetStatTitle; the
        // workbook takes each as one text.
        if (!paper) {
            cells.push_back({QStringLiteral("strMaxTitle"), MaxTitle(t.Kind)});
            cells.push_back({QStringLiteral("strAveTitle"), MeanTitle(t.Kind)});
        }
        const QString dateTitle = timed_ ? QStringLiteral("観測日時") : QStringLiteral("観測日");
        if (t.PeriodMax != MissingValue) {
            QString date = TypeModule::FormatDateSpacedOrBlank(t.PeriodMaxDate, NoDate, CurrentDateFormat);
            if (timed_)
                date += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(t.PeriodMaxDate, NoDate, 70);
            cells.push_back({QStringLiteral("strMax"), Number(t.PeriodMax, 4, 1) + QLatin1Char(' ') + rate_});
            cells.push_back({QStringLiteral("strMaxDateTitle"), dateTitle});
            cells.push_back({QStringLiteral("strMaxDate"), date});
        } else if (paper) {
            cells.push_back({QStringLiteral("strMax"), {}});
            cells.push_back({QStringLiteral("strMaxDateTitle"), dateTitle});
            cells.push_back({QStringLiteral("strMaxDate"), {}});
        }
        if (t.PeriodMean != MissingValue)
            cells.push_back({QStringLiteral("strAve"), Number(t.PeriodMean, 4, 1) + QLatin1Char(' ') + rate_});
        else if (paper)
            cells.push_back({QStringLiteral("strAve"), {}});
        return cells;
    }

    // The forms are built once and keep captions, positions and fonts from one build to the next,
    // so whatever varies with the gauge has to be set anew each time.
    LayoutForm head_ = HeadForm();
    LayoutForm top_ = TopForm();
    LayoutForm data_ = DataForm();
    LayoutForm end_ = EndForm();
    const WeatherGaugeRecord* gauge_ = nullptr;
    std::vector<WeatherSheetLine> lines_;
    int64_t pages_ = 1;
    bool timed_ = false;
    QString rate_, total_;
};

// Paper and workbook share this one sheet, so its lines and gauge pointer belong to one build at a
// time. It is created at first use, not at program start.
WeatherSheet& Sheet()
{
    static WeatherSheet sheet;
    return sheet;
}

} // namespace

void BuildCalcSheet(PrintDocument& control, const int16_t& left, const int16_t& top, QWidget* owner)
{
    BuildPages(Sheet(), control, left, top, owner);
}

void BuildCalcSheetExcel(QWidget* owner)
{
    BuildWorkbook(Sheet(), owner);
}

} // namespace WeatherRptModule
