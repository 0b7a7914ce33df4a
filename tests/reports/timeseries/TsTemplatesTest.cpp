// The shipped workbook templates, read by openpyxl, mark exactly the cells
// that the sheets' workbook entries fill, page 1 and the later pages apart.

#include "TemplateMarks.h"
#include "TsSheetFixture.h"

#include "IndependentReaders.h"

#include "reports/timeseries/AnchorLdmRptModule.h"
#include "reports/timeseries/ClinopoleRptModule.h"
#include "reports/timeseries/ExpandRptModule.h"
#include "reports/timeseries/FlowMeterPrtModule.h"
#include "reports/timeseries/GpsRptModule.h"
#include "reports/timeseries/OtherRptModule.h"
#include "reports/timeseries/TiltRptModule.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/weather/WeatherModule.h"
#include "reports/weather/WeatherRptModule.h"


namespace {

using TemplateMarks::KeysOf;
using TemplateMarks::MarksOf;

// Builds a two-page workbook for each sheet from 45 plain readings and compares the keys it fills
// with the marks found in the template of that sheet. Each case is a function that loads its gauge
// and print header, ticks the rows and calls the module's workbook entry, which leaves the pages
// in the shared xls record. The loop resets that record, the gauges and the site, runs the case
// and then compares first page with first page and second with second. The cases therefore depend
// on the reset and not on each other.
class TsTemplatesTest : public TsSheetFixture {};

TEST_F(TsTemplatesTest, TemplatesMarkTheKeysTheSheetsFill)
{
    // The templates are read through Python, so on a machine without the package the test is
    // skipped rather than failed.
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    // Two pages of each sheet: 45 ticked readings.
    std::vector<std::pair<double, double>> values;
    std::vector<std::tuple<double, double, double>> tilts;
    std::vector<std::tuple<double, double, double, double>> triples;
    for (int i = 0; i < 45; ++i) {
        values.emplace_back(i, i);
        tilts.emplace_back(i, i, i);
        triples.emplace_back(i, i, i, i);
    }
    // The file is the template's name without its extension, and other is the name of its
    // worksheet for the later pages, which is GpsPage in the GPS template and OtherPage in the
    // rest. The functions capture the reading lists by reference, which is sound because the lists
    // outlive the loop that calls them.
    struct Case {
        const char* file;
        const char* other;
        std::function<void()> build;
    };
    const Case cases[] = {
        {"Oth001", "OtherPage", [&] {
             AddOther(QStringLiteral("X"), values);
             Whole(PrintModule::OtherPrintHeader, QStringLiteral("X"), 45);
             OtherRptModule::PrepareCalcSheet();
             for (int i = 0; i < 45; ++i)
                 OtherRptModule::SetPrintFlag(true, i);
             // No CalcSheet call comes before this, unlike in the value tests: the workbook entry
             // is called straight after the ticks.
             OtherRptModule::BuildCalcSheetExcel(nullptr);
         }},
        {"Tlt001", "OtherPage", [&] {
             AddTilt(QStringLiteral("X"), tilts);
             Whole(PrintModule::SheetPrintHeader, QStringLiteral("X"), 45);
             TiltRptModule::PrepareCalcSheet();
             for (int i = 0; i < 45; ++i)
                 TiltRptModule::SetPrintFlag(true, i);
             TiltRptModule::BuildCalcSheetExcel(nullptr);
         }},
        {"Exp001", "OtherPage", [&] {
             AddExpand(QStringLiteral("X"), values);
             Whole(PrintModule::SheetPrintHeader, QStringLiteral("X"), 45);
             ExpandRptModule::PrepareCalcSheet();
             for (int i = 0; i < 45; ++i)
                 ExpandRptModule::SetPrintFlag(true, i);
             ExpandRptModule::BuildCalcSheetExcel(nullptr);
         }},
        {"Gps001", "GpsPage", [&] {
             AddGps(QStringLiteral("X"), triples);
             Whole(PrintModule::GpsPrintHeader, QStringLiteral("X"), 45);
             GpsRptModule::PrepareCalcSheet();
             for (int i = 0; i < 45; ++i)
                 GpsRptModule::SetPrintFlag(true, i);
             GpsRptModule::BuildCalcSheetExcel(nullptr);
         }},
        {"Clinopole001", "OtherPage", [&] {
             AddClino(QStringLiteral("X"), triples);
             Whole(PrintModule::ClinoPolePrintHeader, QStringLiteral("X"), 45);
             ClinopoleRptModule::PrepareDataList();
             for (int i = 0; i < 45; ++i)
                 ClinopoleRptModule::SetPrintFlag(true, i);
             ClinopoleRptModule::BuildDataListExcel(nullptr);
         }},
        {"AnchorLdm001", "OtherPage", [&] {
             AddAnchor(QStringLiteral("X"), values);
             Whole(PrintModule::AnchorLdmPrintHeader, QStringLiteral("X"), 45);
             AnchorLdmRptModule::PrepareDataList();
             for (int i = 0; i < 45; ++i)
                 AnchorLdmRptModule::SetPrintFlag(true, i);
             AnchorLdmRptModule::BuildDataListExcel(nullptr);
         }},
        {"FlowMeter001", "OtherPage", [&] {
             FlowMeterGaugeRecord& gauge =
                 FlowMeterModule::FlowMeterTable[size_t(FlowMeterModule::NewFlowMeterGauge(QStringLiteral("X")))];
             gauge.Loaded = true;
             FlowMeterModule::ResizeFlowMeterPoints(gauge, 45);
             // The day doubles as the index, which works because the days are the whole numbers 0
             // to 44 and the points were resized to 45 just before.
             for (const auto& [day, value] : values)
                 gauge.Points[size_t(day)] = {ChartRecordingView::Day0 + day, value, {}};
             Whole(PrintModule::FlowMeterPrintHeader, QStringLiteral("X"), 45);
             FlowMeterPrtModule::PrepareDataList();
             for (int i = 0; i < 45; ++i)
                 FlowMeterPrtModule::SetPrintFlag(true, i);
             FlowMeterPrtModule::BuildDataListExcel(nullptr);
             // The case empties the flow meter table it filled, so that its gauge does not stay
             // behind in shared state for later tests.
             FlowMeterModule::ClearFlowMeterTable();
         }},
        {"Wet001", "OtherPage", [&] {
             const int32_t index = WeatherModule::NewGaugeOfKind(7, QStringLiteral("X"));
             WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
             for (const auto& [day, value] : values)
                 gauge.Points.push_back({ChartRecordingView::Day0 + day, value, {}});
             // The count is kept apart from the vector of points and has to be set to match it by
             // hand.
             gauge.PointCount = 45;
             WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
             // Starting from default settings drops whatever an earlier test chose. The range set
             // next includes both ends, so 0 to 44 covers all 45 readings.
             s = WeatherPrintSettings{};
             s.StartIndex = 0;
             s.EndIndex = 44;
             PrintModule::PrintItemName = QStringLiteral("X");
             WeatherRptModule::PrepareCalcSheet(7);
             for (int i = 0; i < 45; ++i)
                 WeatherRptModule::SetRowSelected(-1, i);
             WeatherRptModule::BuildCalcSheetExcel(nullptr);
             WeatherModule::WeatherRecords.clear();
         }},
    };
    for (const Case& c : cases) {
        // The pages are recorded in a global, so without this reset the page count below could
        // include the pages of the case before.
        xls = {};
        ClearSeriesGauges();
        OpenGenba = GenbaRecord{};
        c.build();
        // The number of rows must overflow the first page and still fit on the second. An
        // assertion is used because the code below indexes both pages; when it fails, the
        // remaining cases are not run.
        ASSERT_EQ(xls.sheets.size(), 2u) << c.file;
        const auto marks = MarksOf(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles/") + QLatin1String(c.file) +
                                   QStringLiteral(".xlsx"));
        ASSERT_EQ(marks.size(), 2u) << c.file;
        // The sets of keys must be equal, so a mark that the sheet never fills fails just as a
        // filled key without a mark does.
        EXPECT_EQ(marks.at(QStringLiteral("1stPage")), KeysOf(xls.sheets[0])) << c.file;
        EXPECT_EQ(marks.at(QLatin1String(c.other)), KeysOf(xls.sheets[1])) << c.file;
    }
}

} // namespace
