// A graph sheet of a flow-meter chart hosting a second one: saved in every save
// format and opened again, shown in its window (a PNG in the build folder),
// printed to PDF and read back by poppler, and written as DXF for ezdxf, where
// each unbroken series is one polyline followed by its marks.
#include "FlowMeterChartTestSupport.h"
#include "IndependentReaders.h"
#include "SheetWindowTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "document/dateaxis/CFigSurveyDate.h"
#include "document/elements/CFigBlank.h"
#include "document/elements/CFigTitle.h"
#include "files/SystemModule.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Builds one sheet in memory, with a title row, a date scale and a chart that hosts a partner, and
// sends it through the real save, window, print and CAD paths. SetUp fills the meter store first
// and then adds the rows; the tests reach the chart by its position among them. The printed and
// CAD files are examined by separate programs, and those checks are skipped when the programs are
// not at hand, after the output itself has been asserted. The hooks set on CDrawInfo are static
// and outlive a test, so TearDown has to clear them.
class FlowMeterChartSheetTest : public FlowMeterChartTest {
protected:
    void SetUp() override
    {
        FlowMeterChartTest::SetUp();
        FontsModule::BuildFontList();
        FigureFactory::Register(CFigTitle::TypeCode, [] { return std::make_unique<CFigTitle>(); });
        FigureFactory::Register(CFigSurveyDate::TypeCode, [] { return std::make_unique<CFigSurveyDate>(); });
        FigureFactory::Register(CFigBlank::TypeCode, [] { return std::make_unique<CFigBlank>(); });
        // Called when the sheet opens its window. The caller gets the owning pointer and the
        // fixture keeps only a plain one, so that a test can resize and grab the form.
        CDrawInfo::WindowFactory = [this](CDrawInfo& s) {
            auto window = std::make_shared<PaperForm>(s, std::make_unique<SheetViewEvents>(s));
            form = window.get();
            return window;
        };
        // A year of hourly drainage flows with a week's outage, and a daily one.
        std::vector<std::pair<double, double>> hourly;
        // One reading every 6 hours, 1440 in all, with flows between 18 and 42. The outage bounds
        // are exclusive: days 150 and 157 have values, and the 27 readings from 150.25 to 156.75
        // are missing.
        for (int hour = 0; hour < 360 * 24; hour += 6) {
            const double day = hour / 24.0;
            const bool outage = day > 150 && day < 157;
            hourly.emplace_back(day, outage ? MissingValue : 30.0 + 12.0 * std::sin(day / 20.0));
        }
        AddFlowMeter(QStringLiteral("F-1"), hourly, 1);
        std::vector<std::pair<double, double>> daily;
        for (int day = 0; day < 360; day += 2)
            daily.emplace_back(day, 12.0 + 0.02 * day);
        AddFlowMeter(QStringLiteral("F-2"), daily);

        sheet = std::make_unique<CDrawInfo>();
        sheet->Caption = QStringLiteral("北山地区 排水量");
        sheet->PaperInfo().SetPaperSize(4);
        CGraphInfo& frame = sheet->GraphInfo();
        frame.SetWidthTotal(260.0);
        frame.SetWidthTitle(45.0);
        frame.SetWidthLegend(40.0);
        frame.DateStart = Day0;
        // The frame runs a few days past the last readings, which fall on day 359.75 for F-1 and
        // day 358 for F-2.
        frame.DateEnd = Day0 + 365.0;
        auto title = std::make_unique<CFigTitle>();
        title->Title = QStringLiteral("北山地区 集水井排水量");
        title->SetHeight(15.0);
        sheet->LstFigure.Add(std::move(title));
        auto scale = std::make_unique<CFigSurveyDate>();
        scale->Font.name = QStringLiteral("IPAPGothic");
        scale->MeFont.name = QStringLiteral("IPAPGothic");
        sheet->LstFigure.Add(std::move(scale));

        auto chart = std::make_unique<CFigFlowMeter>();
        chart->SetHeight(80.0);
        chart->SetData(0, QStringLiteral("F-1"));
        chart->DrawG1 = true;
        chart->DrawG2 = true;
        chart->LPitchG2 = 3;
        chart->LStyleG2 = 2;
        auto partner = std::make_unique<CFigFlowMeter>();
        partner->Title = QStringLiteral("日流量");
        partner->SetData(0, QStringLiteral("F-2"));
        partner->SetlColor(0, 4);
        partner->SetLMark(0, 2);
        // Has to come before SetFigShare, because the local partner pointer is empty once it has
        // been moved into the chart.
        for (CFigFlowMeter* c : {chart.get(), partner.get()}) {
            for (CFontParam* font : {&c->TiFont, &c->DeFont, &c->MeFont})
                font->name = QStringLiteral("IPAPGothic");
            c->TiFont.Size = 4.0;
        }
        chart->SetFigShare(std::move(partner));
        sheet->LstFigure.Add(std::move(chart));
        // Done last, when all three rows are in the collection.
        sheet->LstFigure.SetGraphWidth(frame.WidthTotal());
        sheet->LstFigure.SetGraphsHeight();
    }
    void TearDown() override
    {
        // The sheet goes first, while the store and the figure types it was built with still
        // exist. The base class clears those at the end.
        sheet.reset();
        // This function holds a pointer to the fixture, and the printer function set by the print
        // test refers to a local variable of that test. Neither may be called once the test is
        // over.
        CDrawInfo::WindowFactory = nullptr;
        CDrawInfo::CurrentPrinter = nullptr;
        CDrawInfo::AskPrintScale = nullptr;
        FigureFactory::Unregister(CFigTitle::TypeCode);
        FigureFactory::Unregister(CFigSurveyDate::TypeCode);
        FigureFactory::Unregister(CFigBlank::TypeCode);
        FlowMeterChartTest::TearDown();
    }

    // Rows count from 1: title, date scale, chart. The cast is not checked, so another row added
    // before the chart in SetUp would break this.
    CFigFlowMeter& Chart() const { return static_cast<CFigFlowMeter&>(*sheet->LstFigure.Item(3)); }

    std::unique_ptr<CDrawInfo> sheet;
    // Not owned, and null until the sheet has opened its window.
    PaperForm* form = nullptr;
    QTemporaryDir dir;
};

TEST_F(FlowMeterChartSheetTest, EverySaveFormatOpensAgainWithTheChartsOrABlankRow)
{
    for (int32_t code = 0; code <= 6; ++code) {
        const QString version = SystemModule::SaveFormatVersionText(code);
        SCOPED_TRACE(version.toStdString());
        BinaryWriter file;
        // The file is written with its header, and the load below uses the version read back from
        // that header, not the one known here.
        FileModule::WriteFileHeader(file, version, QString::fromLatin1(DataFileSignature::Draw));
        sheet->FileSave(file, 0, version);
        BinaryReader reader(file.Data());
        QString read;
        FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Draw), read);
        CDrawInfo opened;
        opened.FileLoad(reader, 0, read, QString());
        EXPECT_TRUE(reader.AtEnd());
        ASSERT_EQ(opened.LstFigure.count(), 3);
        const CFigure* row = opened.LstFigure.Item(3);
        // Formats before this version have no flow-meter record. The row count is still 3, but the
        // row holds no chart to look into, so the rest of the pass is left out.
        if (version < QLatin1String("6.90.012")) {
            EXPECT_EQ(row->FigType(), CFigBlank::TypeCode);
            continue;
        }
        ASSERT_EQ(row->FigType(), CFigFlowMeter::TypeCode);
        const auto& chart = static_cast<const CFigFlowMeter&>(*row);
        EXPECT_EQ(chart.Data(0), QStringLiteral("F-1"));
        EXPECT_EQ(chart.LPitchG2, 3);
        ASSERT_NE(chart.FigShare(), nullptr);
        EXPECT_EQ(static_cast<const CFigFlowMeter*>(chart.FigShare())->Data(0), QStringLiteral("F-2"));
    }
}

TEST_F(FlowMeterChartSheetTest, TheWindowAndThePrintedPdfShowTheCharts)
{
    // Must come first: showing the sheet is what calls the window factory and sets the form.
    sheet->ShowView(true, false);
    ASSERT_NE(form, nullptr);
    form->resize(1100, 760);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QCoreApplication::processEvents();
    form->Picture().repaint();
    form->grab().save(QDir::currentPath() + "/FlowMeterChartSheet.png");
    // The flows are 30 plus or minus 12, so a scale that reaches past 42 and 18 holds the whole
    // curve.
    EXPECT_GT(Chart().DataYMax, 42.0) << "the scale was set from the flows";
    EXPECT_LT(Chart().DataYMin, 18.0);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("flow.pdf"));
    printer.setOutputFileName(pdf);
    CDrawInfo::CurrentPrinter = [&] { return &printer; };
    // Answers the question about the scale in code, so that printing needs nobody at the screen.
    CDrawInfo::AskPrintScale = [](double, double, int16_t, const QString&) { return int16_t(100); };
    ASSERT_EQ(sheet->PrintOut(1.0), SheetOutputResult::Done);
    const IndependentReaders::PdfSummary found = IndependentReaders::ReadPdf(pdf);
    if (!found.failure.isEmpty())
        GTEST_SKIP() << found.failure.toStdString();
    // Text taken from a PDF can be broken up by spaces and line ends, so all white space goes
    // before the search. The meter names are looked for in full-width letters, the form in which
    // the legend prints them.
    const QString text = QString(found.text).remove(QRegularExpression(QStringLiteral("\\s")));
    // The legend rows of both charts and the sheet title come through as text
    // (the chart titles are drawn in the stroke font).
    for (const char* expected : {"Ｆ－１", "Ｆ－２", "集水井"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " in " << text.toStdString();
    EXPECT_EQ(found.pageSizes.size(), 1);
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(pdf, 1, QDir::currentPath() + "/FlowMeterChartSheetPdf.png", 80));
}

TEST_F(FlowMeterChartSheetTest, InTheCadFileEachUnbrokenSeriesIsOnePolylineThenItsMarks)
{
    // Without a legend column: no legend marks, only the series' own.
    FlowMeterModule::ResizeFlowMeterTable(0);
    // Emptied together with the table, so that F-1 and F-2 are entered afresh with the short
    // series below.
    OpenGenba.NameList[KindFlowMeter].clear();
    AddFlowMeter(QStringLiteral("F-1"), {{10, 20.0}, {40, 25.0}, {70, 22.0}, {100, 30.0}, {130, 28.0}});
    AddFlowMeter(QStringLiteral("F-2"),
                 {{20, 10.0}, {50, 12.0}, {80, 11.0}, {110, MissingValue}, {140, 14.0}, {170, 15.0}, {200, 13.0},
                  {230, MissingValue}}); // the sheet's period, fitted to the data, ends on day 230
    sheet->GraphInfo().SetWidthLegend(0.0);
    CFigFlowMeter& chart = Chart();
    // Drops the partner. Both series now belong to one chart, in slots 0 and 1, which fixes their
    // order in the file.
    chart.SetFigShare(nullptr);
    chart.DrawG1 = chart.DrawG2 = false;
    chart.SetData(1, QStringLiteral("F-2"));
    // With rule 1 the line stops at a missing reading. F-2 has a gap on day 110, so it falls into
    // days 20 to 80 and days 140 to 200, three readings each.
    chart.LineKessokuType = 1;
    chart.SetLMark(0, 1);
    chart.SetLMark(1, 1);
    // Starting from false makes both checks meaningful: the polylines in the file need the chart
    // to turn joining on by itself, and the value afterwards shows whether it was turned off
    // again.
    CadJoinSegments = false;
    const QString path = dir.filePath(QStringLiteral("流量計.dxf"));
    ASSERT_EQ(sheet->SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    EXPECT_FALSE(CadJoinSegments) << "the joining is put back after the chart";
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    // The model space in order: "C" for a circle, "P<n>" for a polyline of n > 2 vertices.
    const IndependentReaders::PythonRun run = IndependentReaders::RunPython(QStringLiteral(R"(
import ezdxf, sys
doc = ezdxf.readfile(sys.argv[1])
found = []
for e in doc.modelspace():
    kind = e.dxftype()
    if kind == 'CIRCLE':
        found.append('C')
    elif kind in ('POLYLINE', 'LWPOLYLINE') and len(e) > 2:
        found.append('P%d' % len(e))
sys.stdout.write(' '.join(found))
)"),
                                                                            {path});
    ASSERT_TRUE(run.ok) << run.failure.toStdString();
    // F-1 gives one line of 5 vertices and 5 circles. F-2 gives two lines of 3 and then 6 circles,
    // so the marks follow all the lines of their series, and the missing readings get none. Lines
    // of two vertices are not listed, so a series written piece by piece would show no P at all.
    EXPECT_EQ(QString::fromUtf8(run.output).trimmed(), QStringLiteral("P5 C C C C C P3 P3 C C C C C C"))
        << run.output.toStdString();
}

} // namespace
