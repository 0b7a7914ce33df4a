/*
 * Builds the site report page by page and previews it. PreviewSiteReport asks PrintModule for the
 * sheet registered under SheetTitle, which leads to PrintSiteReport and a Builder that lives for
 * one report. Run prints the cover and then, where there is something to list, the instrument and
 * weather sections. A section fills the labels of shared layout forms and passes them to Band,
 * which breaks the page if needed and prints at y_. The forms keep captions and column settings
 * between rows, so whatever varies must be set before each Band call.
 */
#include "reports/SiteReport.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/GpsGaugeRecord.h"
#include "instruments/timeseries/OtherGaugeRecord.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"
#include "reports/ReportReadings.h"
#include "reports/SiteReportForms.h"
#include "site/SitePrintHeader.h"

#include <QGuiApplication>

#include <cmath>

namespace SiteReport {

namespace {

// What a list row shows of one instrument.
struct Row {
    QString name;
    std::vector<double> dates;
    // These stay at MissingValue for record types without a borehole header.
    double depth = MissingValue, elevation = MissingValue;
    // -1 means that water is observed; layout 0 selects the first of the two gauge type columns.
    int16_t water = 0;
    int16_t layout = 0;
};

// Works for every record type: the requires tests are settled at compile time, so a record without
// a drill depth or gauge layout simply leaves the defaults in the row. An index outside the table
// gives a wholly default row.
template <class Record>
Row RowOf(int16_t kind, const std::vector<Record>& table, int32_t index, int32_t count)
{
    Row row;
    if (index < 0 || size_t(index) >= table.size())
        return row;
    const Record& record = table[size_t(index)];
    if constexpr (requires { record.Header.DrillDepth; }) {
        row.depth = record.Header.DrillDepth;
        row.elevation = record.Header.Position.Elevation;
        row.water = record.Header.WaterObserve;
    }
    if constexpr (requires { record.GaugeLayout; })
        row.layout = record.GaugeLayout;
    // Instruments without readings are not read at all; one that cannot be
    // read shows empty dates.
    if (count >= 1)
        row.dates = ReportReadings::Dates(kind, index).value_or(std::vector<double>{});
    return row;
}

// Survey based records count surveys, the others count points. The branch is chosen at compile
// time because each type has only the one field it is asked for.
template <class Record>
int32_t CountOf(const Record& record)
{
    if constexpr (requires { record.SurveyCount; })
        return record.SurveyCount;
    else
        return record.PointCount;
}

// The count is read from the record only when the index is inside the table; otherwise 0 is
// passed, and RowOf returns its default row.
template <class Record>
Row RowAt(int16_t kind, const std::vector<Record>& table, int32_t index)
{
    const bool held = index >= 0 && size_t(index) < table.size();
    return RowOf(kind, table, index, held ? CountOf(table[size_t(index)]) : 0);
}

Row InstrumentRow(int16_t kind, int32_t i)
{
    switch (kind) {
    case KindWater: return RowAt(kind, WaterModule::WaterRecords, i);
    case KindInclino: return RowAt(kind, InclinoModule::InclinoRecords, i);
    case KindDist: return RowAt(kind, DistModule::DistGauges, i);
    case KindStratum: return RowAt(kind, StratumModule::StratumRecords, i);
    case KindTilt: return RowAt(kind, TiltGauges, i);
    case KindExpand: return RowAt(kind, ExpandGauges, i);
    case KindOther: return RowAt(kind, OtherGauges, i);
    case KindGps: return RowAt(kind, GpsGauges, i);
    default: return {};
    }
}

// The advance of a header or row band: the y of its Line8.
int32_t BandHeight(LayoutForm& form)
{
    // A band is therefore as high as its form's bottom line is low: 300 for an instrument row, 720
    // for the heading above it. Moving Line8 in a form moves every band printed after it.
    return form.Line(QStringLiteral("Line8")).Y1;
}

// Shows or hides the lines and enables or disables the labels of a column group.
void Show(LayoutForm& form, std::initializer_list<const char*> lines, std::initializer_list<const char*> labels,
          bool shown)
{
    for (const char* name : lines)
        form.Line(QString::fromLatin1(name)).Visible = shown;
    for (const char* name : labels)
        form.Label(QString::fromLatin1(name)).Enabled = shown;
}

// Keeps the print position for one report. x_ and top_ stay fixed, while y_ is the top of the band
// being printed, not its bottom: Band does not move it past the band, so the caller adds the
// height before the next one.
class Builder {
public:
    Builder(PrintDocument& vs, int16_t left, int16_t top) : vs_(vs), x_(left), top_(top), y_(top) {}

    void Run();

private:
    enum BandClass { Head, Top, Data, End, Other };

    // Classes go by form name, and Band takes its page break rule from them. A form whose name is
    // not listed here is printed without any page check.
    BandClass ClassOf(const LayoutForm& form) const
    {
        const QString& n = form.Name();
        if (n == u"PInstInfoHeadForm")
            return Head;
        if (n == u"PInstInfoTopForm" || n == u"PInstInfoTopDForm" || n == u"PWetInfoTopForm")
            return Top;
        if (n == u"PInstInfoDataForm" || n == u"PWetInfoDataForm")
            return Data;
        if (n == u"PInstInfoEndForm" || n == u"PWetInfoEndForm")
            return End;
        return Other;
    }
    void StartPage()
    {
        vs_.NewPage();
        PrintModule::RecordPageOrientation(vs_);
    }
    // The heading of the section in progress, which Band repeats after a page break. SetTitle sets
    // the selector; a value outside 0 to 2 gives no heading.
    LayoutForm* SelectedTop()
    {
        switch (selector_) {
        case 0: return &f_.PInstInfoTopForm;
        case 1: return &f_.PInstInfoTopDForm;
        case 2: return &f_.PWetInfoTopForm;
        default: return nullptr;
        }
    }
    // Prints a form at y_, on a new page if y_ is too low. A title or heading breaks from 14000
    // on, a row from 15000. The earlier limit keeps a heading with its first row: a 720 high
    // heading at 13990 puts that row at 14710, still on the page. Closing rules do not break, so
    // they stay with the row above.
    void Band(LayoutForm& form)
    {
        const BandClass c = ClassOf(form);
        if (c != Other && c != End && ((c != Data && y_ >= 14000) || (c != Top && y_ >= 15000))) {
            // A row that breaks first closes the table on the old page, where y_ already stands
            // just below the last row, then repeats the heading on the new page. The inner calls
            // end at once: a closing rule does not break, and the heading starts at top_.
            if (c == Data) {
                const bool weather = form.Name() == u"PWetInfoDataForm";
                Band(weather ? f_.PWetInfoEndForm : f_.PInstInfoEndForm);
                StartPage();
                y_ = top_;
                if (LayoutForm* header = weather ? &f_.PWetInfoTopForm : SelectedTop()) {
                    Band(*header);
                    y_ += BandHeight(*header);
                }
            } else {
                StartPage();
                y_ = top_;
            }
        }
        PrintModule::PrintLayoutForm(vs_, form, x_, int16_t(y_));
    }
    // Must run before the section it is for, since the forms still hold the columns of the
    // previous one.
    void SetColumns(int16_t kind);
    void SetTitle(int16_t selector, const QString& text);
    void FillDates(LayoutForm& row, const std::vector<double>& dates);
    void Cover();
    void InstrumentSection(const QString& title, int16_t selector, int16_t kind, const std::vector<int32_t>& members);
    void WeatherSection(const QString& title, int16_t kind);

    PrintDocument& vs_;
    SiteReportForms f_;
    int16_t x_, top_;
    int32_t y_;
    int16_t selector_ = 0;
    std::vector<OtherSeriesGroup> groups_;
};

// Fits the heading, row and closing forms to one kind. Kinds 0 to 3 have depth and elevation, 1 to
// 3 also water, and 2 also the gauge type; any other number leaves just the name and the two
// dates. The heading of kind 2 is a form of its own and is not changed here.
void Builder::SetColumns(int16_t kind)
{
    LayoutForm& top = f_.PInstInfoTopForm;
    LayoutForm& data = f_.PInstInfoDataForm;
    LayoutForm& end = f_.PInstInfoEndForm;
    const bool gauge = kind == 2;
    const bool water = kind >= 1 && kind <= 3;
    const bool depth = kind >= 0 && kind <= 3;
    Show(data, {"T0e", "B300e", "Dot9240", "Line9(4)"}, {"strGage(0)", "strGage(1)"}, gauge);
    Show(end, {"Ee"}, {}, gauge);
    Show(top, {"R360d", "R720d", "Line7"}, {"CapWater"}, water);
    Show(data, {"T0d", "B300d", "Line7(1)"}, {"strWater"}, water);
    Show(end, {"Ed"}, {}, water);
    Show(top, {"R360b", "R360c", "R720b", "R720c", "Line9(3)", "Line15"}, {"CapDepth", "CapElev"}, depth);
    Show(data, {"T0b", "T0c", "B300b", "B300c", "Line7(0)", "Line7(2)"}, {"strKouteiSindo", "strHyoko"}, depth);
    Show(end, {"Eb", "Ec"}, {}, depth);
    // The last visible vertical line is the table's right border and gets width 3. For kinds 1 and
    // 3 that is the line after the water column; for kind 2 the gauge columns follow, so it is an
    // inner line of width 1.
    if (water)
        data.Line(QStringLiteral("Line7(1)")).BorderWidth = kind == 2 ? 1 : 3;
    if (depth) {
        // Kind 0 ends after the elevation column, so the thick border moves to that line.
        const int16_t w = kind == 0 ? 3 : 1;
        top.Line(QStringLiteral("Line15")).BorderWidth = w;
        data.Line(QStringLiteral("Line7(2)")).BorderWidth = w;
    }
    // Without the depth columns the table ends after the end date, which makes this line the
    // border.
    top.Line(QStringLiteral("Line9(2)")).BorderWidth = depth ? 1 : 3;
    data.Line(QStringLiteral("Line9(2)")).BorderWidth = depth ? 1 : 3;
}

// Besides writing the title one character to a cell, this records which heading Band has to
// repeat, so it must come before the section's first band.
void Builder::SetTitle(int16_t selector, const QString& text)
{
    selector_ = selector;
    LayoutForm* top = SelectedTop();
    if (!top)
        return;
    const std::vector<int32_t> lefts = TitleLefts(text);
    for (int i = 0; i < 20; ++i) {
        LayoutLabel& cell = top->Label(QStringLiteral("strKeiki(%1)").arg(i));
        // Cells beyond the title are switched off, or characters of a longer earlier title would
        // remain in the shared heading. Characters past the twentieth are not shown.
        cell.Enabled = lefts[size_t(i)] >= 0;
        if (cell.Enabled) {
            cell.Caption = text.mid(i, 1);
            cell.Left = lefts[size_t(i)];
        }
    }
}

// Takes the first and last dates in stored order, without searching for the earliest or latest. An
// empty list gives blank captions, so nothing is left over from the previous row.
void Builder::FillDates(LayoutForm& row, const std::vector<double>& dates)
{
    const int16_t format = SitePrintHeader.DateFormat;
    LayoutLabel& start = row.Label(QStringLiteral("strStartDate"));
    LayoutLabel& end = row.Label(QStringLiteral("strEndDate"));
    start.Caption = dates.empty() ? QString() : TypeModule::FormatDateSpacedOrBlank(dates.front(), NoDate, format);
    end.Caption = dates.empty() ? QString() : TypeModule::FormatDateSpacedOrBlank(dates.back(), NoDate, format);
    // The captions have to be in place before this, because each left is worked out from the label
    // as it then stands and from the lines on both sides of its column.
    start.Left = PrintModule::GetCenteredLeft(start, row.Line(QStringLiteral("Line9(0)")),
                                              row.Line(QStringLiteral("Line9(1)")));
    end.Left = PrintModule::GetCenteredLeft(end, row.Line(QStringLiteral("Line9(1)")),
                                            row.Line(QStringLiteral("Line9(2)")));
}

// Prints directly instead of through Band: the cover goes on the page already open, at y_, which
// is still top_.
void Builder::Cover()
{
    LayoutForm& c = f_.PCoverGenbaForm;
    const SitePrintHeaderRecord& h = SitePrintHeader;
    c.Label(QStringLiteral("strGenbaName")).Caption = h.Name;
    c.Label(QStringLiteral("strOrder")).Caption = h.Client;
    c.Label(QStringLiteral("strAccept")).Caption = h.Contractor;
    c.Label(QStringLiteral("strCharge")).Caption = h.InCharge;
    c.Label(QStringLiteral("strStartDay")).Caption = TypeModule::FormatDateSpacedOrBlank(h.StartDate, NoDate, h.DateFormat);
    for (int i = 0; i < 5; ++i)
        c.Label(QStringLiteral("strGenbaRemark%1").arg(i)).Caption = h.Gaiyo[size_t(i)];
    // Pairs each count label of the cover form with its kind. The names must match those given to
    // the labels in SiteReportForms.
    const struct {
        const char* label;
        int kind;
    } counts[] = {{"strWater", KindWater},       {"strInc", KindInclino},         {"strDist", KindDist},
                  {"strStratum", KindStratum},   {"strTilt", KindTilt},           {"strExpand", KindExpand},
                  {"strGps", KindGps},           {"strClinoPole", KindClinoPole}, {"strAnchorLdm", KindAnchorLdm},
                  {"strFlowMeter", KindFlowMeter}, {"strOther", KindOther},       {"strRain", KindRain},
                  {"strSnow", KindSnow},         {"strMelt", KindMeltSnow},       {"strTemp", KindTemperat}};
    for (const auto& n : counts)
        c.Label(QString::fromLatin1(n.label)).Caption =
            TypeModule::FormatLongOrBlank(OpenGenba.Count(n.kind), -32768, 0, 3);
    c.Label(QStringLiteral("strNameGps")).Caption = QStringLiteral("ＧＰＳ");
    PrintModule::PrintLayoutForm(vs_, c, x_, int16_t(y_));
}

// Prints one table: heading, a row for each member, closing rule. With no members nothing is
// printed and y_ stays put. Two members starting at y 2000 under a 720 high heading give rows at
// 2720 and 3020 and the rule at 3320.
void Builder::InstrumentSection(const QString& title, int16_t selector, int16_t kind,
                                const std::vector<int32_t>& members)
{
    LayoutForm& data = f_.PInstInfoDataForm;
    const int32_t n = int32_t(members.size());
    for (int32_t i = 0; i < n; ++i) {
        // The step to the next row is made here, before it is printed, so that Band tests the
        // position the row would really take.
        if (i == 0) {
            SetTitle(selector, title);
            // Relies on a selector from 0 to 2, since any other has no heading to point to.
            LayoutForm& top = *SelectedTop();
            Band(top);
            y_ += BandHeight(top);
        } else {
            y_ += BandHeight(data);
        }
        const int32_t index = members[size_t(i)];
        const Row row = InstrumentRow(kind, index);
        data.Label(QStringLiteral("strKouban")).Caption =
            PrintModule::GetPrintItemName(OpenGenba.NameList[size_t(kind)].value(index));
        FillDates(data, row.dates);
        // The comparison depends on the numeric order of the kinds: those up to KindStratum are
        // the ones whose columns include depth and elevation.
        if (kind <= KindStratum) {
            data.Label(QStringLiteral("strKouteiSindo")).Caption =
                TypeModule::FormatNumberOrBlank(row.depth, MissingValue, 0, 3, 2) + QStringLiteral(" m");
            // A blank elevation stays blank, without a unit standing alone.
            const QString elevation = TypeModule::FormatNumberOrBlank(row.elevation, MissingValue, 0, 4, 3);
            data.Label(QStringLiteral("strHyoko")).Caption = elevation.isEmpty() ? elevation : elevation + QStringLiteral(" m");
        }
        // The water level kind has no such column. Only -1 counts as present; 0 and every other
        // value print as absent.
        if (kind >= KindInclino && kind <= KindStratum)
            data.Label(QStringLiteral("strWater")).Caption = row.water == -1 ? QStringLiteral("有") : QStringLiteral("無");
        // Both cells are written for each row, one with the dot and one empty, because the
        // previous row may have had the other layout.
        if (kind == KindDist) {
            data.Label(QStringLiteral("strGage(0)")).Caption = row.layout == 0 ? QStringLiteral("●") : QString();
            data.Label(QStringLiteral("strGage(1)")).Caption = row.layout == 0 ? QString() : QStringLiteral("●");
        }
        Band(data);
        // The closing rule goes right under the last row, so y_ moves past that row first.
        if (i == n - 1) {
            y_ += BandHeight(data);
            Band(f_.PInstInfoEndForm);
            y_ += SiteReportForms::InstEndHeight;
        }
    }
}

// Works like InstrumentSection but starts from the site's names, since all weather kinds share one
// table: a gauge's place in the name list is not its slot there, and has to be looked up by name.
void Builder::WeatherSection(const QString& title, int16_t kind)
{
    LayoutForm& data = f_.PWetInfoDataForm;
    const QStringList& names = OpenGenba.NameList[size_t(kind)];
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i == 0) {
            SetTitle(2, title);
            Band(f_.PWetInfoTopForm);
            y_ += BandHeight(f_.PWetInfoTopForm);
        } else {
            y_ += BandHeight(data);
        }
        data.Label(QStringLiteral("strKouban")).Caption = PrintModule::GetPrintItemName(names[i]);
        const int32_t index = WeatherModule::FindWeatherGauge(kind, names[i], true);
        // A gauge that cannot be found or read keeps its row, with its name
        // alone, and the rest of the report prints; the caller tells of it.
        std::vector<double> dates;
        QString place;
        if (index < 0) {
            // The list is shown to the user after the report is built, so the kind is put before
            // the name to tell gauges of equal name apart.
            MissingWeather << QStringLiteral("%1: %2").arg(QString::fromUtf8(InstrumentKinds[size_t(kind)].name), names[i]);
        } else {
            dates = ReportReadings::Dates(kind, index).value_or(std::vector<double>{});
            place = WeatherModule::WeatherRecords[size_t(index)].PointName;
        }
        FillDates(data, dates);
        LayoutLabel& first = data.Label(QStringLiteral("strKansoku(0)"));
        LayoutLabel& second = data.Label(QStringLiteral("strKansoku(1)"));
        // Length is measured in CP932 bytes because a full-width character takes two bytes and
        // about two columns. A line holds 36 bytes, or 18 full-width characters.
        const QByteArray bytes = Cp932::Encode(place);
        if (bytes.size() <= 36) {
            // A short name sits alone at mid-height and a long one takes two lines. Both branches
            // set the top and the second label, since the previous row may have used the other
            // form.
            first.Top = 90;
            second.Enabled = false;
            first.Caption = place;
        } else {
            first.Top = 0;
            second.Enabled = true;
            const int k = Cp932::IsLeadByte(uint8_t(bytes[35])) ? 1 : 0;
            first.Caption = Cp932::Decode(QByteArrayView(bytes).first(36 - k));
            second.Caption = Cp932::Decode(QByteArrayView(bytes).sliced(36 - k));
        }
        Band(data);
        if (i == names.size() - 1) {
            y_ += BandHeight(data);
            Band(f_.PWetInfoEndForm);
            y_ += SiteReportForms::WetEndHeight;
        }
    }
}

// The order matters: the missing list is emptied first, so it describes this report alone, and the
// cover uses the page already open, whose orientation is therefore recorded without StartPage.
void Builder::Run()
{
    MissingWeather.clear();
    groups_ = GroupOtherSeries();
    PrintModule::RecordPageOrientation(vs_);
    Cover();

    // Lists every position of a kind, 0 to count - 1, so that whole kinds and the groups of the
    // other series can go through the same section code.
    const auto all = [](int kind) {
        std::vector<int32_t> members(size_t(OpenGenba.Count(kind)));
        for (size_t i = 0; i < members.size(); ++i)
            members[i] = int32_t(i);
        return members;
    };
    // Starting the page only when some list has members avoids a page with a title and nothing
    // under it.
    bool lists = false;
    for (int kind : {KindWater, KindInclino, KindDist, KindStratum, KindTilt, KindExpand, KindGps, KindOther})
        lists = lists || OpenGenba.Count(kind) > 0;
    if (lists) {
        StartPage();
        y_ = top_;
        f_.PInstInfoHeadForm.Label(QStringLiteral("strTitle")).Caption = QStringLiteral("計器一覧");
        Band(f_.PInstInfoHeadForm);
        y_ += SiteReportForms::HeadHeight;
        f_.PInstInfoTopForm.Label(QStringLiteral("strMeisho")).Caption = QStringLiteral("孔  番  号");
        SetColumns(0);
        InstrumentSection(QStringLiteral("孔内水位"), 0, KindWater, all(KindWater));
        SetColumns(1);
        InstrumentSection(QStringLiteral("孔内傾斜計"), 0, KindInclino, all(KindInclino));
        f_.PInstInfoTopDForm.Label(QStringLiteral("strMeisho")).Caption = QStringLiteral("孔  番  号");
        SetColumns(2);
        InstrumentSection(QStringLiteral("パイプ式歪計"), 1, KindDist, all(KindDist));
        SetColumns(3);
        InstrumentSection(QStringLiteral("多層移動量計"), 0, KindStratum, all(KindStratum));
        // The name column heading changes from borehole number to instrument name. It must stay
        // between these sections, because both groups share the one heading form.
        f_.PInstInfoTopForm.Label(QStringLiteral("strMeisho")).Caption = QStringLiteral("計  器  名");
        SetColumns(4);
        InstrumentSection(QStringLiteral("地盤傾斜計"), 0, KindTilt, all(KindTilt));
        SetColumns(5);
        InstrumentSection(QStringLiteral("地盤伸縮計"), 0, KindExpand, all(KindExpand));
        // The number only has to lie outside 0 to 3; 4, 5, 6 and 12 all give the same narrow
        // table.
        SetColumns(12);
        InstrumentSection(QStringLiteral("ＧＰＳ"), 0, KindGps, all(KindGps));
        SetColumns(6);
        // Each value name gets its own titled table, all with the columns just set.
        for (const OtherSeriesGroup& group : groups_)
            InstrumentSection(group.ValueName, 0, KindOther, group.Members);
    }
    // The weather kinds are walked as a run of consecutive numbers from KindRain to KindTemperat.
    // Their tables begin on a new page even if the last one has room.
    bool weather = false;
    for (int kind = KindRain; kind <= KindTemperat; ++kind)
        weather = weather || OpenGenba.Count(kind) > 0;
    if (weather) {
        StartPage();
        y_ = top_;
        f_.PWetInfoTopForm.Label(QStringLiteral("strMeisho")).Caption = QStringLiteral("計  器  名");
        WeatherSection(QStringLiteral("降水量"), KindRain);
        WeatherSection(QStringLiteral("積雪量"), KindSnow);
        WeatherSection(QStringLiteral("融雪量"), KindMeltSnow);
        WeatherSection(QStringLiteral("気温"), KindTemperat);
    }
}

} // namespace

// Value names "A", "B", "A" give group A with members 0 and 2 and group B with member 1. Positions
// beyond the loaded table are left out, so each member is a valid index into OtherGauges.
std::vector<OtherSeriesGroup> GroupOtherSeries()
{
    std::vector<OtherSeriesGroup> groups;
    const int32_t count = std::min<int32_t>(OpenGenba.Count(KindOther), int32_t(OtherGauges.size()));
    for (int32_t j = 0; j < count; ++j) {
        // The value name is read after the load, since a series kept on demand may not have its
        // name in memory before.
        if (FileModule::LoadDynaActive)
            OtherModule::EnsureOtherLoaded(j);
        const QString& v = OtherGauges[size_t(j)].ValueName;
        auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.ValueName == v; });
        if (found == groups.end()) {
            groups.push_back({v, 1, {j}});
        } else {
            found->Members.push_back(j);
            ++found->Count;
        }
    }
    return groups;
}

// Spreads a title over its box. "孔内水位" has 4 characters and ends in a full-width one, so the pitch
// is 1990 / 3, rounded to 663, and the lefts are 360, 1023, 1686 and 2349.
std::vector<int32_t> TitleLefts(const QString& text)
{
    std::vector<int32_t> lefts(20, -1);
    const qsizetype n = text.size();
    // One character is set near the middle. It must return here, as the pitch below divides by n -
    // 1.
    if (n == 1) {
        lefts[0] = 1050;
        return lefts;
    }
    if (n == 0)
        return lefts;
    // A half-width last character is narrower, so it may start further right and the spread grows
    // from 1990 to 2100.
    const bool singleByteLast = Cp932::Encode(text.right(1)).size() == 1;
    const double pitch = std::nearbyint((singleByteLast ? 2100.0 : 1990.0) / double(n - 1));
    // For a title over 20 characters the pitch still comes from the full length, but only the
    // first 20 get a cell.
    for (qsizetype i = 0; i < std::min<qsizetype>(n, 20); ++i)
        lefts[size_t(i)] = int32_t(360 + pitch * double(i));
    return lefts;
}

void PrintSiteReport(PrintDocument& vs, int16_t left, int16_t top)
{
    Builder(vs, left, top).Run();
}

// PreviewSiteReport finds the builder by this title alone, so registration has to come before the
// first preview.
void RegisterPageBuilder()
{
    PrintModule::RegisterPageBuilder(QString::fromUtf16(SheetTitle),
                                     [](PrintDocument& control, const int16_t& left, const int16_t& top, QWidget*) {
                                         PrintSiteReport(control, left, top);
                                     });
}

// Building fills MissingWeather, so the warning can only follow it. It comes before the preview
// because a modal window would hold it back until closed, and after the wait cursor is gone
// because it needs an answer.
void PreviewSiteReport(QWidget* owner)
{
    PreviewDlg preview(owner);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    PrintModule::PrintSheetByTitle(preview.vsPrint->Document(), QString::fromUtf16(SheetTitle), QString(), nullptr);
    QGuiApplication::restoreOverrideCursor();
    if (!MissingWeather.isEmpty())
        MessageBoxes::Show(owner,
                           QStringLiteral("次の気象計器のデータを読み込めませんでした。\n") + MissingWeather.join(u'\n'),
                           MessageBoxes::Icon::Warning);
    if (ShowPreview)
        ShowPreview(preview);
    else
        preview.exec();
}

} // namespace SiteReport
