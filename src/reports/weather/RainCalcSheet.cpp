/*
 * Builds the effective-rainfall calculation sheet as printed pages or as a workbook, both from one
 * RainSheet that answers the questions of the shared sheet builder. Calc reads the global
 * settings, computes the table and sets hourly_ and gauge_, on which the header and row texts
 * depend, so it has to run before them. HeaderCells and RowTexts supply the texts of both outputs.
 * The sheet object and its forms outlive a run, so the filling methods must also reset what an
 * earlier run left in them.
 */
#include "reports/weather/RainCalcSheet.h"

#include "common/TypeModule.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "print/PrintHeader.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"
#include "reports/weather/WeatherRptModule.h"

#include <cmath>

namespace RainRptModule {

namespace {

using namespace TsSheetFrame;

// The CalcType that works by the hour. The daily types 0 and 1 differ in the formula printed: 0
// shows the term of the day itself, 1 does not.
constexpr int16_t HourlyType = 2;
// Ten characters, as long as the longest number RowTexts lets through, so it takes no more of the
// column than that number would.
const QString TooWideRain = QStringLiteral("########.#");

// Single caption letters spread evenly from x 420 to x 1560.
void SpreadCaption(LayoutForm& f, const QString& caption, int32_t top)
{
    const qsizetype n = caption.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Three letters land at 420, 990 and 1560. A single letter stays at 420, as n - 1 would
        // divide by zero.
        const int32_t left = n > 1 ? int32_t(420 + std::lround(1140.0 * double(i) / double(n - 1))) : 420;
        f.AddLabel(Text(QString(), caption.mid(i, 1), left, top, 11.25, 225, 225));
    }
}

LayoutForm RainHeadForm()
{
    // FillHead later finds the named labels by the keys of HeaderCells, so a name changed here
    // must change there too; labels without a name hold fixed text.
    LayoutForm f(QStringLiteral("PRainHeadForm"));
    LayoutLabel title = Text(QStringLiteral("strTitle"), QStringLiteral("実効雨量計算書"), 3885, 0, 15.75, 2325, 315);
    title.FontBold = true;
    title.Heading = true;
    f.AddLabel(title);
    f.AddLine(Rule(QStringLiteral("Line1"), 3930, 300, 6210, 300));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 8910, 0, 11.25, 915));
    f.AddLine(Rule(Indexed("Line4", 1), 330, 420, 9750, 420, 3));
    f.AddLine(Rule(Indexed("Line4", 0), 330, 2820, 9750, 2820, 3));
    f.AddLine(Rule(Indexed("Line5", 0), 330, 420, 330, 2820, 3));
    f.AddLine(Rule(Indexed("Line3", 1), 9750, 420, 9750, 2820, 3));
    f.AddLine(Rule(Indexed("Line3", 0), 1890, 420, 1890, 2820));
    int i = 0;
    // Seven rules 300 apart cut the frame from 420 to 2820 into eight rows of equal height.
    for (const int y : {720, 1020, 1320, 1620, 1920, 2220, 2520})
        f.AddLine(Rule(Indexed("Line2", i++), 330, y, 9750, y));
    LayoutLine coordDivider = Rule(QStringLiteral("Line6"), 5550, 1620, 5550, 1920);
    coordDivider.BorderStyle = 3;
    f.AddLine(coordDivider);
    // FillHead looks this divider up by name and sets its BorderStyle to 0 for an hourly sheet,
    // which has no accumulated days to set apart.
    LayoutLine daysDivider = Rule(QStringLiteral("LineRuiseki"), 5550, 2220, 5550, 2520);
    daysDivider.BorderStyle = 3;
    f.AddLine(daysDivider);
    // Captions sit 45 below the rule above them, level with the values: the row at 420 has both at
    // 465.
    const auto row = [&](const QString& caption, int32_t top) { SpreadCaption(f, caption, top + 45); };
    row(QStringLiteral("現場名"), 420);
    f.AddLabel(Text(QStringLiteral("strGenba"), QString(), 1950, 465, 11.25, 7395));
    row(QStringLiteral("計器名"), 720);
    f.AddLabel(Text(QStringLiteral("strWeatherName"), QString(), 1950, 765, 11.25, 7395));
    row(QStringLiteral("観測地点名"), 1020);
    f.AddLabel(Text(QStringLiteral("strKansokuName"), QString(), 1950, 1065, 11.25, 7395));
    row(QStringLiteral("観測地点標高"), 1320);
    f.AddLabel(Text(QStringLiteral("strKansokuH"), QString(), 1950, 1365, 11.25, 960));
    f.AddLabel(Text(QString(), QStringLiteral("m"), 3060, 1365, 11.25, 225));
    row(QStringLiteral("観測地点座標"), 1620);
    f.AddLabel(Text(QStringLiteral("strXTitle"), QStringLiteral("X"), 1950, 1665, 11.25, 480));
    f.AddLabel(Text(QStringLiteral("strKansokuX"), QString(), 2490, 1665, 11.25, 2895));
    f.AddLabel(Text(QStringLiteral("strYTitle"), QStringLiteral("Y"), 5610, 1665, 11.25, 480));
    f.AddLabel(Text(QStringLiteral("strKansokuY"), QString(), 6210, 1665, 11.25, 2595));
    row(QStringLiteral("解析期間"), 1920);
    f.AddLabel(Text(QStringLiteral("strKikan"), QString(), 1950, 1965, 11.25, 6855));
    row(QStringLiteral("実効雨量解析"), 2220);
    // These letters are placed by hand, 225 apart from 1950, so the last ends at 2850, just before
    // the α at 2910.
    int32_t x = 1950;
    for (const QString& c : {QStringLiteral("逓"), QStringLiteral("減"), QStringLiteral("係"), QStringLiteral("数")}) {
        f.AddLabel(Text(QString(), c, x, 2265, 11.25, 225, 225));
        x += 225;
    }
    f.AddLabel(Text(QString(), QStringLiteral("α"), 2910, 2265, 11.25, 225, 225));
    f.AddLabel(Text(QStringLiteral("strAlfa"), QString(), 3510, 2265, 11.25, 840));
    f.AddLabel(Text(QStringLiteral("LabelRuiseki"), QString(), 5610, 2265, 11.25, 1500));
    f.AddLabel(Text(QStringLiteral("strN"), QString(), 7170, 2265, 11.25, 480));
    row(QStringLiteral("備考"), 2520);
    f.AddLabel(Text(QStringLiteral("strBikou"), QString(), 1950, 2565, 11.25, 7455));
    return f;
}

// Draws the vertical rules at the same x for the heading and the data rows, so the columns line
// up. Line5(3) at 300 and Line6(0) at 2910 also bound the date column, between which FillTop and
// FillRow centre their text.
void RainColumnRules(LayoutForm& f, int32_t y1, int32_t y2)
{
    f.AddLine(Rule(Indexed("Line5", 3), 300, y1, 300, y2, 3));
    f.AddLine(Rule(Indexed("Line6", 0), 2910, y1, 2910, y2, 2));
    f.AddLine(Rule(Indexed("Line6", 4), 4440, y1, 4440, y2));
    f.AddLine(Rule(Indexed("Line6", 7), 6240, y1, 6240, y2, 2));
    f.AddLine(Rule(Indexed("Line5", 4), 9720, y1, 9720, y2, 3));
}

LayoutForm RainTopForm()
{
    LayoutForm f(QStringLiteral("PRainTopForm"));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 8880, 0, 11.25, 915));
    f.AddLine(Rule(Indexed("Line4", 2), 300, 240, 9720, 240, 3));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 600, 9720, 600, 3));
    RainColumnRules(f, 240, 600);
    // Left empty because the heading depends on the calculation type; FillTop sets it.
    f.AddLabel(Text(Indexed("Label10", 0), QString(), 960, 315));
    f.AddLabel(Text(Indexed("Label13", 0), QStringLiteral("降水量(mm)"), 3135, 315));
    f.AddLabel(Text(Indexed("Label17", 0), QStringLiteral("実効雨量(mm)"), 4680, 315));
    f.AddLabel(Text(Indexed("Label13", 1), QStringLiteral("記      事"), 7380, 315));
    return f;
}

LayoutForm RainDataForm()
{
    LayoutForm f(QStringLiteral("PRainDataForm"));
    // A row draws just its bottom rule; its top edge is the rule of whatever stands above it.
    f.AddLine(Rule(Indexed("Line4", 0), 300, 270, 9720, 270));
    RainColumnRules(f, 0, 270);
    f.AddLabel(Text(QStringLiteral("strKansokuBi"), QString(), 360, 30, 11.25, 1440, 195));
    f.AddLabel(Text(QStringLiteral("strRainFall"), QString(), 3345, 30, 11.25, 720, 195));
    f.AddLabel(Text(QStringLiteral("strEffectRainFall"), QString(), 4740, 30, 11.25, 1215, 195));
    f.AddLabel(Text(QStringLiteral("strBikou"), QString(), 6360, 30, 11.25, 960, 195));
    return f;
}

LayoutForm RainEndForm()
{
    LayoutForm f(QStringLiteral("PRainEndForm"));
    // The closing rule lies at the form's top edge, so it meets the table with no gap.
    f.AddLine(Rule(Indexed("Line4", 4), 300, 0, 9720, 0, 3));
    return f;
}

// A piece of the formula line: a text, with a small exponent above and a
// small index below.
struct FormulaPiece {
    const char16_t* text;
    // The exponent and index are null where a piece has none; a piece with neither gets no extra
    // room after it.
    const char16_t* exponent;
    const char16_t* index;
};

LayoutForm FormulaForm(const char* name, std::initializer_list<FormulaPiece> pieces,
                       std::initializer_list<FormulaPiece> legendSymbols, std::initializer_list<const char16_t*> legends)
{
    LayoutForm f{QString::fromLatin1(name)};
    LayoutLabel title = Text(QString(), QStringLiteral("実効雨量の式"), 540, 120, 12, 1560);
    title.FontBold = true;
    f.AddLabel(title);
    // The top rule is broken from 480 to 2160 to let the title, from 540 to 2100, stand in the
    // frame.
    f.AddLine(Rule(QString(), 300, 240, 480, 240, 3));
    f.AddLine(Rule(QString(), 2160, 240, 9720, 240, 3));
    f.AddLine(Rule(QString(), 300, 1620, 9720, 1620, 3));
    f.AddLine(Rule(QString(), 300, 240, 300, 1620, 3));
    f.AddLine(Rule(QString(), 9720, 240, 9720, 1620, 3));
    int32_t x = 420;
    int option = 0;
    for (const FormulaPiece& p : pieces) {
        const QString text = QString::fromUtf16(p.text);
        // The daily formula's last term gets names so that AfterFirstPage can blank it:
        // LabelTodayOption(0) is its text, (1) its index. The match is on the exact piece text, so
        // changing that piece in DailyFormula without this line would leave the labels unnamed.
        const bool today = text == u"＋ｒ" && QLatin1String(name) == QLatin1String("PRainExpForm");
        f.AddLabel(Text(today ? Indexed("LabelTodayOption", option++) : QString(), text, x, 420, 11.25, 0));
        // Moves x past the measured text. A piece 450 wide at 420 takes x to 890, its small index
        // goes to 880, and the next piece starts at 1190. The face and size must match those of
        // the label, or the pieces overlap or drift apart.
        x += int32_t(PrintDocument::MeasureWidth(QStringLiteral("ＭＳ 明朝"), 11.25, false, false, text)) + 20;
        if (p.exponent)
            f.AddLabel(Text(QString(), QString::fromUtf16(p.exponent), x - 10, 360, 6.75, 0));
        if (p.index)
            f.AddLabel(Text(today ? Indexed("LabelTodayOption", option++) : QString(), QString::fromUtf16(p.index),
                            x - 10, 540, 6.75, 0));
        if (p.exponent || p.index)
            x += 300;
    }
    f.AddLabel(Text(QString(), QStringLiteral("ここで、"), 1560, 780));
    int32_t y = 780;
    // Legends are taken in step with the symbols; a symbol beyond the last legend is set without
    // one.
    auto legend = legends.begin();
    for (const FormulaPiece& symbol : legendSymbols) {
        f.AddLabel(Text(QString(), QString::fromUtf16(symbol.text), 2520, y));
        if (symbol.index)
            f.AddLabel(Text(QString(), QString::fromUtf16(symbol.index), 2760, y + 120, 6.75, 0));
        if (legend != legends.end())
            f.AddLabel(Text(QString(), QString::fromUtf16(*legend++), 3360, y));
        // Three lines start at 780, 1050 and 1320; a fourth would start at 1590 and run into the
        // frame's lower rule at 1620.
        y += 270;
    }
    return f;
}

// Reads as a sum of daily rains, each weakened by α once per day passed. With α 0.5 and rains of
// 10, 20 and 4, day 2 has 2.5 + 10 + 4 = 16.5, or 12.5 without the last term.
LayoutForm DailyFormula()
{
    return FormulaForm("PRainExpForm",
                       {{u"・Ｄ", nullptr, u"n"}, {u"＝α", u"n-0", nullptr}, {u"ｒ", nullptr, u"0"},
                        {u"＋α", u"n-1", nullptr}, {u"ｒ", nullptr, u"1"}, {u"＋…", nullptr, nullptr},
                        {u"＋α", u"1", nullptr}, {u"ｒ", nullptr, u"n-1"}, {u"＋ｒ", nullptr, u"n"}},
                       {{u"Ｄ", nullptr, u"n"}, {u"ｒ", nullptr, u"n"}, {u"α", nullptr, nullptr}},
                       {u":降雨開始日からn日後の実効雨量", u":降雨開始日からn日後の日降水量", u":逓減係数"});
}

// Each hour takes α times the hour before plus the new rain times the square root of α. With α
// 0.81, a previous value of 10 and rain of 2, that is 8.1 + 1.8 = 9.9.
LayoutForm HourlyFormula()
{
    return FormulaForm("PRainExpHForm",
                       {{u"・Ｄ", nullptr, u"m"}, {u"(T)＝Ｄ", nullptr, u"m"}, {u"(T－1)・α＋ｒ(T)・α", u"1/2", nullptr}},
                       {{u"Ｄ(T)", nullptr, u"m"}, {u"ｒ(T)", nullptr, nullptr}, {u"α", nullptr, nullptr}},
                       {u":T時の実効雨量", u":T時の時間降水量", u":逓減係数"});
}

QString SpacedDate(double date, bool hourly)
{
    QString text = TypeModule::FormatDateSpacedOrBlank(date, NoDate, CurrentDateFormat);
    // A blank date stays wholly empty instead of gaining a stray space.
    if (hourly && !text.isEmpty())
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, 70);
    return text;
}

class RainSheet final : public TsSheet {
public:
    // SheetPages repeats these two row counts, so they must change together. 100 rows fill 35, 50
    // and 15, three pages.
    int32_t FirstRows() const override { return 35; }
    int32_t OtherRows() const override { return 50; }
    bool HeadOnlyWhenEmpty() const override { return true; }
    QString TemplateFile() const override { return QStringLiteral("Rin003.xlsx"); }
    QString FirstTemplateSheet() const override
    {
        // Reads the setting itself and not hourly_, so the answer does not depend on Calc having
        // run.
        switch (EffectiveRainSetting.CalcType) {
        case 1: return QStringLiteral("1stPage2");
        case HourlyType: return QStringLiteral("1stPageH");
        default: return QStringLiteral("1stPage1");
        }
    }

    bool Calc() override
    {
        const EffectiveRainSettings& s = EffectiveRainSetting;
        hourly_ = s.CalcType == HourlyType;
        request_ = RequestOfSettings(PrintModule::PrintItemName, s);
        // Prepare has to come first: it sets the table's row count, and Compute then works on the
        // prepared table.
        RainRptModule::PrepareEffectiveRain(table_, request_);
        RainRptModule::ComputeEffectiveRain(table_, request_);
        gauge_ = WeatherModule::FindWeatherGauge(7, PrintModule::PrintItemName, true);
        // A gauge that is not found fails the whole sheet, even though the table has been
        // computed.
        return gauge_ >= 0;
    }
    int32_t PrintedRows() const override { return std::max(table_.Count, 0); }
    bool Flagged(int32_t row) const override { return row >= 0 && row < table_.Count; }
    int32_t RangeStart() const override { return 0; }
    // An empty table gives -1, an end before the start.
    int32_t RangeEnd() const override { return table_.Count - 1; }
    void Clear() override { RainRptModule::ClearEffectiveRain(table_); }

    LayoutForm& Head() override { return head_; }
    LayoutForm& Top() override { return top_; }
    LayoutForm& Data() override { return data_; }
    LayoutForm& End() override { return end_; }
    // The head's frame ends at 2820, which leaves 75 below it.
    int32_t HeadHeight() const override { return 2895; }
    int32_t TopHeight() const override { return 600; }
    // Equal to the height of the data form's vertical rules, so those of successive rows join.
    int32_t RowHeight() const override { return 270; }

    void FillHead(LayoutForm& f) override
    {
        for (const auto& [key, text] : HeaderCells())
            f.Label(key).Caption = text;
        f.Label(QStringLiteral("LabelRuiseki")).Caption = hourly_ ? QString() : QStringLiteral("累積日数 ｎ");
        // HeaderCells gives no strN for an hourly sheet, so without this the day count of an
        // earlier daily sheet would stay in the form.
        if (hourly_)
            f.Label(QStringLiteral("strN")).Caption.clear();
        f.Line(QStringLiteral("LineRuiseki")).BorderStyle = hourly_ ? 0 : 3;
    }
    void FillTop(LayoutForm& f) override
    {
        LayoutLabel& heading = f.Label(Indexed("Label10", 0));
        heading.Caption = hourly_ ? QStringLiteral("観測日時") : QStringLiteral("観測年月日");
        // Centred after the caption is set, since the two headings differ in length.
        heading.Left = PrintModule::GetCenteredLeft(heading, f.Line(Indexed("Line5", 3)), f.Line(Indexed("Line6", 0)));
    }
    void FillRow(LayoutForm& f, int32_t row) override
    {
        // A negative row stands for an empty one: its texts are blank but its rules remain.
        const QStringList cells = row < 0 ? QStringList{{}, {}, {}, {}} : RowTexts(row, 4);
        const char* keys[] = {"strKansokuBi", "strRainFall", "strEffectRainFall", "strBikou"};
        for (int c = 0; c < 4; ++c)
            f.Label(QLatin1String(keys[c])).Caption = cells.value(c);
        LayoutLabel& date = f.Label(QStringLiteral("strKansokuBi"));
        date.Left = PrintModule::GetCenteredLeft(date, f.Line(Indexed("Line5", 3)), f.Line(Indexed("Line6", 0)));
    }
    void AfterFirstPage(PrintDocument& control, int16_t left, int32_t y) override
    {
        if (hourly_) {
            PrintModule::PrintLayoutForm(control, hourlyFormula_, left, int16_t(y));
            return;
        }
        const bool withToday = EffectiveRainSetting.CalcType == 0;
        // Both captions are set on each daily run, not just cleared, because the form keeps what
        // the last run wrote.
        dailyFormula_.Label(Indexed("LabelTodayOption", 0)).Caption = withToday ? QStringLiteral("＋ｒ") : QString();
        dailyFormula_.Label(Indexed("LabelTodayOption", 1)).Caption = withToday ? QStringLiteral("n") : QString();
        PrintModule::PrintLayoutForm(control, dailyFormula_, left, int16_t(y));
    }

    Cells HeaderCells() override
    {
        const WeatherPrintSettings& s = PrintModule::RainPrintSetting;
        const EffectiveRainSettings& e = EffectiveRainSetting;
        const WeatherRptModule::WeatherCoordTexts coords = WeatherRptModule::CoordTexts(s);
        Cells cells{{QStringLiteral("strGenba"), s.GenbaName},
                    {QStringLiteral("strWeatherName"), s.WeatherName},
                    {QStringLiteral("strKansokuH"), TypeModule::FormatNumberOrBlank(s.KansokuH, MissingValue, 0, 4, 3)},
                    {QStringLiteral("strBikou"), s.Bikou},
                    {QStringLiteral("strXTitle"), coords.xName},
                    {QStringLiteral("strYTitle"), coords.yName},
                    {QStringLiteral("strKansokuX"), coords.x},
                    {QStringLiteral("strKansokuY"), coords.y},
                    {QStringLiteral("strKansokuName"), s.KansokuName},
                    {QStringLiteral("strAlfa"), TypeModule::FormatNumberOrBlank(e.Alpha, MissingValue, 0, 0, 3)}};
        // Accumulated days belong to the daily calculation alone.
        if (!hourly_)
            cells.push_back({QStringLiteral("strN"), QString::number(e.AccumulatedDays)});
        cells.push_back({QStringLiteral("strKikan"),
                         SpacedDate(e.StartDate, hourly_) + QStringLiteral("～") + SpacedDate(e.EndDate, hourly_)});
        return cells;
    }
    Cells PageCells() override { return {}; }
    QStringList LiteralKeys() const override { return WeatherRptModule::SheetLiteralKeys(); }
    QStringList ColumnKeys() const override
    {
        // The order must match the list RowTexts returns. The remark's key is strKiji here, not
        // strBikou as on the printed row, because HeaderCells uses strBikou for the head's remark.
        return {QStringLiteral("strKansokuBi"), QStringLiteral("strRainFall"), QStringLiteral("strEffectRainFall"),
                QStringLiteral("strKiji")};
    }
    // The workbook allows rain eight integer places, the printed column four.
    QStringList RowCells(int32_t row) override { return RowTexts(row, 8); }

private:
    // A table row's date, rain (integer part `rainWidth` wide), effective
    // rainfall (blank in the lead-in) and the remark of the reading there.
    QStringList RowTexts(int32_t row, int16_t rainWidth) const
    {
        // The index is not checked here, so callers must pass a row within the table; FillRow
        // keeps negative rows away.
        const EffectiveRainRow& r = table_.Rows[size_t(row)];
        QString effective;
        if (row >= table_.FirstIndex) {
            effective = TypeModule::FormatNumberOrBlank(r.EffectiveRain, MissingValue, 0, 8, 1);
            // 12345678.9 has ten characters and stays; 123456789.0 has eleven and becomes the hash
            // marks.
            if (effective.size() > 10)
                effective = TooWideRain;
        }
        QString remark;
        const int32_t point = WeatherModule::FindWeatherPointAtDate(r.RowDate, gauge_);
        // A date without a reading leaves the remark empty. A negative gauge_ would become a huge
        // size_t and fail the second test as well.
        if (point >= 0 && size_t(gauge_) < WeatherModule::WeatherRecords.size()) {
            const auto& points = WeatherModule::WeatherRecords[size_t(gauge_)].Points;
            if (size_t(point) < points.size())
                remark = points[size_t(point)].remark;
        }
        return {SpacedDate(r.RowDate, hourly_), TypeModule::FormatNumberOrBlank(r.Rain, MissingValue, 0, rainWidth, 1),
                effective, remark};
    }

    LayoutForm head_ = RainHeadForm();
    LayoutForm top_ = RainTopForm();
    LayoutForm data_ = RainDataForm();
    LayoutForm end_ = RainEndForm();
    LayoutForm dailyFormula_ = DailyFormula();
    LayoutForm hourlyFormula_ = HourlyFormula();
    EffectiveRainRequest request_;
    EffectiveRainTable table_;
    int32_t gauge_ = -1;
    bool hourly_ = false;
};

RainSheet& Sheet()
{
    // Made at the first call and kept until the program ends, so the forms are laid out and the
    // formula text measured once.
    static RainSheet sheet;
    return sheet;
}

} // namespace

EffectiveRainRequest RequestOfSettings(const QString& gauge, const EffectiveRainSettings& settings)
{
    EffectiveRainRequest request;
    request.GaugeName = gauge;
    request.Alpha = settings.Alpha;
    // Clamped before it is narrowed: 1200 becomes 999 and -5 becomes 0, while 70000 cast directly
    // would wrap to 4464.
    request.RDays = int16_t(std::clamp<int32_t>(settings.AccumulatedDays, 0, 999));
    request.DateStart = settings.StartDate;
    request.DateEnd = settings.EndDate;
    request.CalcType = settings.CalcType;
    return request;
}

// Runs just the Prepare step on a table of its own, so the rows are counted without computing any
// rainfall or disturbing the shared sheet.
int64_t TableRows(const EffectiveRainSettings& settings)
{
    EffectiveRainTable table;
    RainRptModule::PrepareEffectiveRain(table, RequestOfSettings(QString(), settings));
    return std::max(table.Count, 0);
}

int64_t SheetPages(int64_t rows)
{
    // The same rows per page as RainSheet's FirstRows and OtherRows.
    return PageCount(rows, 35, 50);
}

void BuildCalcSheet(PrintDocument& control, const int16_t& left, const int16_t& top, QWidget* owner)
{
    BuildPages(Sheet(), control, left, top, owner);
}

void BuildCalcSheetExcel(QWidget* owner)
{
    // A period without rows gives no workbook.
    if (TableRows(EffectiveRainSetting) <= 0)
        return;
    BuildWorkbook(Sheet(), owner);
}

} // namespace RainRptModule
