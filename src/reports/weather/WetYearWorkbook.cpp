// The annual weather report as a workbook: one sheet per report year from
// the template page "Page1" of Wet002.

#include "reports/weather/WetYearRptModule.h"

#include "common/TypeModule.h"
#include "files/SystemModule.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/MessageBoxes.h"
#include "print/PrintHeader.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"
#include "reports/timeseries/TsXlsWriter.h"
#include "reports/weather/WeatherRptModule.h"

#include <QCoreApplication>

#include <memory>
#include <utility>
#include <vector>

namespace WetYearRptModule {

namespace {

const QString TieNote = QStringLiteral("※ ＊印はその最大値が他の日時にも発生していることを示します。");

} // namespace

// Two routes fill the sheet: the day values go to the writer month by month inside the loop, while
// the single cells are gathered in `cells` and written together after it. An error in a day column
// therefore returns before a single cell of this sheet has been written.
QString BuildYearReportWorkbook(TsXlsWriter& writer, int sheet)
{
    ComputeYearReport();
    const int32_t index = WeatherModule::FindWeatherGauge(WetYearKind(), PrintModule::PrintItemName, true);
    // Without the gauge the result is empty, which the caller reads as success with the sheet left
    // unfilled. BuildYearReportExcel looks the gauge up before it starts for this reason.
    if (index < 0)
        return {};
    const WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
    const WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
    const WeatherRptModule::WeatherCoordTexts coords = WeatherRptModule::CoordTexts(s);
    // The text is taken by value because QString::replace changes the string it is called on. For
    // a CoordType other than 1 the two spaces before the "m" become one.
    const auto metres = [&](QString text) {
        return s.CoordType == 1 ? text : text.replace(QStringLiteral("  m"), QStringLiteral(" m"));
    };
    std::vector<std::pair<QString, QString>> cells{
        {QStringLiteral("strKouban"), s.WeatherName},
        {QStringLiteral("strGenba"), s.GenbaName},
        {QStringLiteral("strHyoko"), TypeModule::FormatNumberOrBlank(s.KansokuH, MissingValue, 0, 4, 3)},
        {QStringLiteral("strBikou"), s.Bikou},
        {QStringLiteral("strXTitle"), coords.xName},
        {QStringLiteral("strYTitle"), coords.yName},
        {QStringLiteral("strZahyoX"), metres(coords.x)},
        {QStringLiteral("strZahyoY"), metres(coords.y)},
        {QStringLiteral("strKansoku"), s.KansokuName},
        {QStringLiteral("strYear"), PeriodText()},
        {QStringLiteral("strUnit"), gauge.Unit}};
    const int16_t kind = WetYearKind();
    // For any other kind these title cells are not written, so the sheet keeps what the template
    // has there. Both markers of a title are replaced by one arg call: for kind 8, "0.1%1～ 9.9%1"
    // becomes "0.1cm～ 9.9cm".
    if (kind >= 7 && kind <= 9) {
        const QString name = WeatherRptModule::KindName(kind);
        const QString u = kind == 8 ? QStringLiteral("cm") : QStringLiteral("mm");
        cells.insert(cells.end(), {{QStringLiteral("strTitle"), ReportHeading(kind)},
                                   {QStringLiteral("strDayMaxTitle"), QStringLiteral("最大日") + name},
                                   {QStringLiteral("strMaxHourRyoTitle"), QStringLiteral("最大1時間") + name},
                                   {QStringLiteral("strDaysTitle1"), QStringLiteral("0.1%1～ 9.9%1").arg(u)},
                                   {QStringLiteral("strDaysTitle2"), QStringLiteral(" 10%1～29.9%1").arg(u)},
                                   {QStringLiteral("strDaysTitle3"), QStringLiteral(" 30%1～").arg(u)}});
    }
    bool tie = false;
    for (int i = 0; i < 12; ++i) {
        // Months count from 0 in the table but from 1 in the template's keys, so month 0, the
        // start month, fills strMonth1, strSum1 and so on up to 12.
        const QString n = QString::number(i + 1);
        MonthColumnTexts t = MonthTexts(i, gauge.InputInterval);
        // The workbook's placeholder of a daily gauge's hourly rows.
        if (gauge.InputInterval == 0)
            t.hourMax = t.maxHour = QStringLiteral("──-");
        // The test follows the replacement of the hourly texts, so for a daily gauge only the day
        // maximum can call for the note. One marked month out of the twelve is enough.
        tie = tie || t.maxDay.endsWith(u'＊') || t.maxHour.endsWith(u'＊');
        // The pointers lead into `t`, which lives for one pass of the loop, so the texts are
        // copied into `cells` before the pass ends.
        const std::pair<const char*, QString*> keyed[] = {
            {"strMonth", &t.month},     {"strDayMax", &t.dayMax},   {"strMaxDay", &t.maxDay}, {"strEarly", &t.early},
            {"strMid", &t.mid},         {"strLast", &t.late},       {"strSum", &t.sum},       {"strDays1mm", &t.days1},
            {"strDays10mm", &t.days10}, {"strDays30mm", &t.days30}, {"strMaxHour", &t.maxHour},
            {"strMaxHourRyo", &t.hourMax}};
        // An empty statistic is skipped and leaves the template's cell as it is. The month heading
        // is the exception and is written even when empty.
        for (const auto& [key, text] : keyed)
            if (!text->isEmpty() || QLatin1String(key) == QLatin1String("strMonth"))
                cells.push_back({QLatin1String(key) + n, *text});
        const QString error =
            writer.SetCellColumn(sheet, QStringLiteral("strDay") + n, QStringList(t.days.begin(), t.days.end()));
        if (!error.isEmpty())
            return error;
    }
    // The cell is written in either case, with an empty text when no month has a tie.
    cells.push_back({QStringLiteral("strTokkiJikoh"), tie ? TieNote : QString()});
    // The gauge's, the site's and the observation point's names and the remark as they were typed.
    const QStringList literal = {QStringLiteral("strKouban"), QStringLiteral("strGenba"), QStringLiteral("strBikou"),
                                 QStringLiteral("strKansoku")};
    for (const auto& [key, text] : cells)
        if (const QString error = writer.WriteText(sheet, key, text, literal); !error.isEmpty())
            return error;
    return {};
}

void BuildYearReportExcel(QWidget* owner)
{
    // Create is itself a callable that may be unset, so it is tested before it is called, and its
    // result is tested again below.
    if (!TsXlsWriter::Create)
        return;
    std::unique_ptr<TsXlsWriter> writer = TsXlsWriter::Create();
    if (!writer)
        return;
    // The period is read before the loop, which sets a new start year for each sheet. A start in
    // 2019 with 3 report years gives `last` = 2021.
    const int32_t first = WetYearFrom().Year;
    const int32_t years = ReportYears();
    const int32_t last = first + years - 1;
    if (years == 0)
        return;
    // A gauge that is gone is named: no workbook of empty sheets is offered for it.
    if (WeatherModule::FindWeatherGauge(WetYearKind(), PrintModule::PrintItemName, true) < 0) {
        MessageBoxes::Show(owner, QStringLiteral("次の気象計器のデータを読み込めませんでした。\n") + PrintModule::PrintItemName,
                           MessageBoxes::Icon::Warning);
        return;
    }
    TsSheetFrame::WorkbookRun run(*writer, owner);
    // The steps depend on one another in this order, and the short-circuit keeps a later one from
    // running after a failure.
    if (!run.Step(writer->CreateExcelApplication()) ||
        !run.Step(writer->AddXlsFile(SystemModule::ExcelFilesPath() + QStringLiteral("Wet002.xlsx"))) ||
        !run.Step(writer->AddTemplateSheet(1, QStringLiteral("Page1"))))
        return;
    // The clones are made while sheet 1 is still the unfilled template page; cloned later, they
    // would carry the first year's values. Three years need two clones.
    for (int32_t k = 2; k <= years; ++k)
        if (!run.Step(writer->AddClone(1)))
            return;
    // A year that cannot be filled ends the export once, with nothing written.
    const YearReportRun distributed(first, WetYearFrom().Month, years);
    int sheet = 1;
    for (int32_t y = first; y <= last; ++y, ++sheet) {
        // Each year starts from a newly prepared table, and its start year and start date must be
        // set before BuildYearReportWorkbook computes from them.
        PrepareYearReport(WetYearKind());
        SetFromYear(int16_t(y));
        SetStartDate(StartOfYear(y, WetYearFrom().Month));
        if (!run.Step(BuildYearReportWorkbook(*writer, sheet))) {
            ClearYearReport();
            return;
        }
        // Filling the sheets takes the progress up to 50: sheet 2 of 3 gives 33. The division is
        // sound because zero years returned earlier.
        TsSheetFrame::SetProgress(owner, int(std::lround(double(sheet) / double(years) * 50)));
        // Lets the progress display repaint between two years, since the loop itself does not
        // return to the event loop.
        QCoreApplication::processEvents();
    }
    ClearYearReport();
    TsSheetFrame::FinishWorkbook(*writer, run, owner, years, ReportHeading(WetYearKind()));
}

} // namespace WetYearRptModule
