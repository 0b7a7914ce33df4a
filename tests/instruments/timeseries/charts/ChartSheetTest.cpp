// A graph sheet of time charts: saved in every save format and opened again,
// shown in its window (a PNG in the build folder), printed to PDF and written
// as DXF for a reader we did not write.
#include "ChartTestSupport.h"
#include "IndependentReaders.h"
#include "SheetWindowTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "document/dateaxis/CFigSurveyDate.h"
#include "document/elements/CFigBlank.h"
#include "document/elements/CFigTitle.h"
#include "files/SystemModule.h"
#include "instruments/timeseries/charts/CFigGpsA.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cmath>

namespace {

// SetUp builds one sheet of eight figures over a year of made-up readings, and the tests save,
// show, print or export it. Tests find figures by position, counted from 1, so the order in which
// they are added matters: the anchor chart is 5, GPS 6, water level 7 and clinopole 8.
class ChartSheetTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        FontsModule::BuildFontList();
        // Opening a sheet creates figures from their stored type codes, so these types have to be
        // registered first. TearDown removes the same four.
        FigureFactory::Register(CFigTitle::TypeCode, [] { return std::make_unique<CFigTitle>(); });
        FigureFactory::Register(CFigSurveyDate::TypeCode, [] { return std::make_unique<CFigSurveyDate>(); });
        FigureFactory::Register(CFigBlank::TypeCode, [] { return std::make_unique<CFigBlank>(); });
        FigureFactory::Register(CFigGpsA::TypeCode, [] { return std::make_unique<CFigGpsA>(); });
        // The factory hands the window over to its caller and keeps a bare pointer in form. The
        // lambda captures the fixture, so it must not stay installed after the test.
        CDrawInfo::WindowFactory = [this](CDrawInfo& s) {
            auto window = std::make_shared<PaperForm>(s, std::make_unique<SheetViewEvents>(s));
            form = window.get();
            return window;
        };
        // A year of daily readings of two extensometers, one with a gap.
        std::vector<std::pair<double, double>> a;
        std::vector<std::pair<double, double>> b;
        for (int day = 0; day < 360; ++day) {
            // The highest reading is about 7.65, near day 283, and the lowest of S-2 is -0.015 *
            // 359 = -5.4. The scale limits of 7 and -5 checked after drawing rest on these.
            a.emplace_back(day, 0.02 * day + 2.0 * std::sin(day / 20.0));
            b.emplace_back(day, (day > 150 && day < 170) ? MissingValue : -0.015 * day);
        }
        AddExpand(QStringLiteral("S-1"), a);
        AddExpand(QStringLiteral("S-2"), b);
        std::vector<std::tuple<double, double, double>> t;
        for (int day = 0; day < 360; day += 7)
            t.emplace_back(day, 0.5 * day + 20.0 * std::sin(day / 30.0), -0.3 * day);
        TiltGaugeRecord& tilt = AddTilt(QStringLiteral("T-1"), t);
        tilt.Header.KyakuX = -1;
        std::vector<std::pair<double, double>> loads;
        for (int day = 0; day < 360; day += 3)
            loads.emplace_back(day, (day > 200 && day < 230) ? MissingValue : 180.0 + 0.1 * day - 15.0 * std::sin(day / 25.0));
        AnchorLdmGaugeRecord& anchor = AddAnchor(QStringLiteral("A-1"), loads);
        // The loads themselves stay between about 169 and 223, so reference loads of 250 and 160
        // lie outside on both sides. A scale that reaches them must have taken the reference lines
        // into account.
        anchor.RefLoads.Loads[0] = 250.0;
        anchor.RefLoads.Loads[5] = 160.0;
        // A GPS point surveyed weekly, creeping north-east and settling; one survey without Y.
        const int32_t gpsIndex = GpsModule::NewGpsGauge(QStringLiteral("G-1"));
        GpsGaugeRecord& gps = GpsGauges[size_t(gpsIndex)];
        gps.Header.Name = QStringLiteral("G-1");
        gps.LoadedFlg = true;
        for (int day = 0; day < 360; day += 7) {
            // Day 126 is 18 * 7, so the gap falls on a day that was really surveyed. X moves by
            // about 0.25 over the year, which the check on the GPS scale builds on.
            const double y = day == 126 ? MissingValue : -12000.0 + 0.0004 * day;
            gps.Points.push_back({Day0 + day, 35000.0 + 0.0007 * day + 0.01 * std::sin(day / 40.0), y,
                                  120.0 - 0.0003 * day, {}});
        }
        // The count is kept apart from the vector and has to be set by hand once the points are
        // in.
        gps.PointCount = int32_t(gps.Points.size());
        // A water level with a gap and the daily rain as bars over it.
        std::vector<std::pair<double, double>> level;
        std::vector<std::pair<double, double>> rain;
        for (int day = 0; day < 360; day += 2)
            level.emplace_back(day, (day > 90 && day < 110) ? MissingValue : 1.5 + std::sin(day / 40.0));
        for (int day = 0; day < 360; ++day)
            rain.emplace_back(day, day % 6 == 0 ? 20.0 + 15.0 * std::sin(day / 17.0) : 0.0);
        AddOther(QStringLiteral("W-1"), level, 0, 2.0);
        AddOther(QStringLiteral("雨量"), rain);
        std::vector<std::tuple<double, double, double, double>> clino;
        // Nine of the 180 X readings are missing, on days 102 to 118. The rest peak at about 3.49,
        // near day 312.
        for (int day = 0; day < 360; day += 2)
            clino.emplace_back(day, (day > 100 && day < 120) ? MissingValue : 0.01 * day + 0.4 * std::sin(day / 15.0),
                               -0.004 * day, 10.0 + 8.0 * std::sin(day / 58.0));
        AddClino(QStringLiteral("C-1"), clino);

        sheet = std::make_unique<CDrawInfo>();
        sheet->Caption = QStringLiteral("北山地区 伸縮計");
        // A3 lying: the charts are sized so that all of them stay on the page.
        sheet->PaperInfo().SetPaperSize(4);
        CGraphInfo& frame = sheet->GraphInfo();
        frame.SetWidthTotal(260.0);
        frame.SetWidthTitle(45.0);
        frame.SetWidthLegend(30.0);
        frame.DateStart = Day0;
        frame.DateEnd = Day0 + 365.0;

        auto title = std::make_unique<CFigTitle>();
        title->Title = QStringLiteral("北山地区 地すべり観測結果");
        title->SetHeight(15.0);
        sheet->LstFigure.Add(std::move(title));
        auto scale = std::make_unique<CFigSurveyDate>();
        scale->Font.name = QStringLiteral("IPAPGothic");
        scale->MeFont.name = QStringLiteral("IPAPGothic");
        sheet->LstFigure.Add(std::move(scale));
        auto chart = std::make_unique<CFigExpand>();
        chart->SetHeight(45.0);
        chart->SetData(0, QStringLiteral("S-1"));
        chart->SetLMark(0, 5);
        chart->SetData(1, QStringLiteral("S-2"));
        chart->DrawG1 = true;
        chart->DrawG2 = true;
        chart->LPitchG2 = 3;
        chart->LStyleG2 = 2;
        for (CFontParam* font : {&chart->TiFont, &chart->DeFont, &chart->MeFont})
            font->name = QStringLiteral("IPAPGothic");
        chart->TiFont.Direction = 0;
        sheet->LstFigure.Add(std::move(chart));
        auto tiltChart = std::make_unique<CFigTiltA>();
        tiltChart->fileName = QStringLiteral("T-1");
        tiltChart->SetHeight(40.0);
        tiltChart->ShowTextNEWS = 1;
        tiltChart->SetLMark(0, 2);
        // Day 98 is 14 * 7, a day with a tilt reading, so this leaves out a real point.
        tiltChart->LstDateUndraw.Add(Day0 + 98);
        tiltChart->TiFont.Size = 4.0;
        for (CFontParam* font : {&tiltChart->TiFont, &tiltChart->DeFont, &tiltChart->MeFont})
            font->name = QStringLiteral("IPAPGothic");
        sheet->LstFigure.Add(std::move(tiltChart));
        auto anchorChart = std::make_unique<CFigAnchorLdm>();
        anchorChart->SetHeight(40.0);
        anchorChart->SetData(0, QStringLiteral("A-1"));
        anchorChart->SetLMark(0, 6);
        anchorChart->SetPBLnDsgAnchorPwr(0, true);
        anchorChart->SetPBLnFixingTnslFrc(0, true);
        anchorChart->BLnAncLdm_IsShowRefLegend = true;
        anchorChart->BLnAncLdm_IsShowMark = true;
        anchorChart->BLnAncLdm_IsShowLoadMtr = true;
        anchorChart->DrawG2 = true;
        anchorChart->TiFont.Size = 4.0;
        anchorChart->DeFont.Size = 3.0;
        for (CFontParam* font : {&anchorChart->TiFont, &anchorChart->DeFont, &anchorChart->MeFont})
            font->name = QStringLiteral("IPAPGothic");
        sheet->LstFigure.Add(std::move(anchorChart));
        auto gpsChart = std::make_unique<CFigGpsA>();
        gpsChart->SetHeight(30.0);
        gpsChart->SetData(0, QStringLiteral("G-1"));
        gpsChart->SetLMark(0, 1);
        // The same instrument stands in two slots with different values plotted, so the value
        // choice has to be saved per slot.
        gpsChart->SetData(1, QStringLiteral("G-1"));
        gpsChart->SetGpsVal(1, 3);
        gpsChart->SetLMark(1, 7);
        gpsChart->DrawG0 = true;
        gpsChart->DrawG2 = true;
        gpsChart->TiFont.Size = 4.0;
        gpsChart->LeFont().Size = 3.0;
        for (CFontParam* font : {&gpsChart->TiFont, &gpsChart->LeFont(), &gpsChart->MeFont})
            font->name = QStringLiteral("IPAPGothic");
        sheet->LstFigure.Add(std::move(gpsChart));
        auto otherChart = std::make_unique<CFigOther>();
        otherChart->SetHeight(50.0);
        otherChart->Title = QStringLiteral("水位");
        otherChart->Unit = QStringLiteral("m");
        otherChart->SetData(0, QStringLiteral("W-1"));
        otherChart->SetLMark(0, 3);
        otherChart->LineKessokuType = 1;
        otherChart->DrawG1 = true;
        auto rainChart = std::make_unique<CFigOther>();
        rainChart->Title = QStringLiteral("日雨量");
        rainChart->Unit = QStringLiteral("mm");
        rainChart->DrawStyle = 1;
        rainChart->SetData(0, QStringLiteral("雨量"));
        rainChart->SetlColor(0, 4);
        rainChart->SetHStyle(0, 3);
        // Both charts are dressed here because the rain chart is moved into the water level chart
        // just below, after which rainChart is empty.
        for (CFigOther* c : {otherChart.get(), rainChart.get()})
            for (CFontParam* font : {&c->TiFont, &c->DeFont, &c->MeFont})
                font->name = QStringLiteral("IPAPGothic");
        // The rain chart becomes a partner, not a figure of the sheet. It therefore does not count
        // among the eight and is reached through FigShare.
        otherChart->SetFigShare(std::move(rainChart));
        sheet->LstFigure.Add(std::move(otherChart));
        auto clinoChart = CFigClinoPoleA::NewOfType(CFigClinoPoleA::TypeCodeX);
        clinoChart->Title = QStringLiteral("X");
        clinoChart->SetHeight(40.0);
        clinoChart->SetData(0, QStringLiteral("C-1"));
        clinoChart->SetLMark(0, 1);
        clinoChart->DrawG1 = true;
        clinoChart->LStyleG1 = 2;
        clinoChart->DeFont.Size = 3.0;
        for (CFontParam* font : {&clinoChart->TiFont, &clinoChart->DeFont, &clinoChart->MeFont})
            font->name = QStringLiteral("IPAPGothic");
        sheet->LstFigure.Add(std::move(clinoChart));
        // Width and heights are set after the last Add, so that the layout takes in the whole
        // list.
        sheet->LstFigure.SetGraphWidth(frame.WidthTotal());
        sheet->LstFigure.SetGraphsHeight();
    }
    void TearDown() override
    {
        // The sheet goes first, while the types and hooks it was built with are still in place.
        // The hooks are then cleared because they capture the fixture or locals of a test, and the
        // base fixture is taken down last.
        sheet.reset();
        CDrawInfo::WindowFactory = nullptr;
        CDrawInfo::CurrentPrinter = nullptr;
        CDrawInfo::AskPrintScale = nullptr;
        FigureFactory::Unregister(CFigTitle::TypeCode);
        FigureFactory::Unregister(CFigSurveyDate::TypeCode);
        FigureFactory::Unregister(CFigBlank::TypeCode);
        FigureFactory::Unregister(CFigGpsA::TypeCode);
        ChartTest::TearDown();
    }

    // Returns the first figure of the sheet with the chart's type code, or null. The code is what
    // makes the cast valid. Partners are not searched, so asking for CFigOther gives the water
    // level chart and not the rain.
    template <class Chart = CFigExpand>
    const Chart* ChartOf(const CDrawInfo& s) const
    {
        for (const auto& f : s.LstFigure)
            if (f->FigType() == Chart::TypeCode)
                return static_cast<const Chart*>(f.get());
        return nullptr;
    }

    std::unique_ptr<CDrawInfo> sheet;
    // Not owned: set by the window factory when the view is shown, and null until then.
    PaperForm* form = nullptr;
    QTemporaryDir dir;
};

TEST_F(ChartSheetTest, EverySaveFormatOpensAgainWithItsCharts)
{
    for (int32_t code = 0; code <= 6; ++code) {
        const QString version = SystemModule::SaveFormatVersionText(code);
        SCOPED_TRACE(version.toStdString());
        BinaryWriter file;
        FileModule::WriteFileHeader(file, version, QString::fromLatin1(DataFileSignature::Draw));
        sheet->FileSave(file, 0, version);

        // A signature left over from another sheet would make old records read as if they held
        // marks. Setting it beforehand shows that reading the header replaces it; otherwise the
        // oldest formats would fall out of step.
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::DrawQZ));
        BinaryReader reader(file.Data());
        QString read;
        FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Draw), read);
        EXPECT_EQ(read, version);
        CDrawInfo opened;
        opened.FileLoad(reader, 0, read, QString());
        EXPECT_TRUE(reader.AtEnd());
        // The count is 8 in the old formats too, because a chart they cannot hold is replaced by a
        // blank row. The accesses by position below depend on that.
        ASSERT_EQ(opened.LstFigure.count(), 8);
        const CFigExpand* chart = ChartOf(opened);
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->Data(0), QStringLiteral("S-1"));
        EXPECT_EQ(chart->Data(1), QStringLiteral("S-2"));
        EXPECT_EQ(chart->Height(), 45.0);
        // Comparing version texts as strings works because their parts have the same number of
        // digits. 1.12.000 is named on its own since it holds marks although it sorts before
        // 2.00.000.
        const bool marks = version == QLatin1String("1.12.000") || version >= QLatin1String("2.00.000");
        EXPECT_EQ(chart->LMark(0), marks ? 5 : 0);
        EXPECT_EQ(chart->DrawG2, marks);
        const CFigTiltA* tilt = ChartOf<CFigTiltA>(opened);
        ASSERT_NE(tilt, nullptr);
        EXPECT_EQ(tilt->fileName, QStringLiteral("T-1"));
        EXPECT_EQ(tilt->LMark(0), marks ? 2 : 0);
        EXPECT_EQ(tilt->LstDateUndraw.count(), version >= QLatin1String("4.00.005") ? 1 : 0);
        // Formats before the anchor chart hold a blank row in its place.
        const bool anchors = version >= QLatin1String("6.90.012");
        EXPECT_EQ(opened.LstFigure.Item(5)->FigType(), anchors ? CFigAnchorLdm::TypeCode : CFigBlank::TypeCode);
        if (const CFigAnchorLdm* anchor = ChartOf<CFigAnchorLdm>(opened)) {
            EXPECT_EQ(anchor->Data(0), QStringLiteral("A-1"));
            EXPECT_TRUE(anchor->PBLnFixingTnslFrc(0));
            // The chart itself is held from 6.90.012 but this flag from 6.90.015, so between the
            // two it reads back as false although it was saved as true.
            EXPECT_EQ(anchor->BLnAncLdm_IsShowRefLegend, version >= QLatin1String("6.90.015"));
        }
        const bool gpsCharts = version >= QLatin1String("5.92.000");
        EXPECT_EQ(opened.LstFigure.Item(6)->FigType(), gpsCharts ? CFigGpsA::TypeCode : CFigBlank::TypeCode);
        if (const CFigGpsA* gps = ChartOf<CFigGpsA>(opened)) {
            EXPECT_EQ(gps->Data(1), QStringLiteral("G-1"));
            EXPECT_EQ(gps->GpsVal(1), 3);
            EXPECT_EQ(gps->LMark(1), 7);
            // The sheet turns month lines on without touching their pitch, so 1 is the default.
            EXPECT_EQ(gps->LPitchG2, 1);
        }
        const CFigOther* other = ChartOf<CFigOther>(opened);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->Data(0), QStringLiteral("W-1"));
        EXPECT_EQ(other->Unit, QStringLiteral("m"));
        EXPECT_EQ(other->LMark(0), marks ? 3 : 0);
        // The chart was saved with 1. A format without the field falls back to the program's
        // setting, which is 0 here.
        EXPECT_EQ(other->LineKessokuType, version >= QLatin1String("7.00.003") ? 1 : 0);
        ASSERT_NE(other->FigShare(), nullptr);
        const auto& rain = static_cast<const CFigOther&>(*other->FigShare());
        EXPECT_EQ(rain.DrawStyle, 1);
        EXPECT_EQ(rain.Data(0), QStringLiteral("雨量"));
        EXPECT_EQ(rain.HStyle(0), 3);
        EXPECT_TRUE(rain.IsShared());
        // The clinopole chart shares the 6.90.012 limit of the anchor chart, so the same flag
        // decides between chart and blank row.
        EXPECT_EQ(opened.LstFigure.Item(8)->FigType(), anchors ? CFigClinoPoleA::TypeCodeX : CFigBlank::TypeCode);
        if (anchors) {
            const auto* clino = static_cast<const CFigClinoPoleA*>(opened.LstFigure.Item(8));
            EXPECT_EQ(clino->Data(0), QStringLiteral("C-1"));
            EXPECT_EQ(clino->LMark(0), 1);
        }
    }
}

TEST_F(ChartSheetTest, TheWindowPrinterAndCadOutputShowTheChart)
{
    // Showing the view calls the window factory, which fills in form.
    sheet->ShowView(true, false);
    ASSERT_NE(form, nullptr);
    form->resize(1100, 760);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QCoreApplication::processEvents();
    form->Picture().repaint();
    form->ToolbarAction(QStringLiteral("GR_ZOOMIN"))->trigger();
    form->VerticalBar().setValue(form->VerticalBar().maximum() * 3 / 4);
    form->HorizontalBar().setValue(form->HorizontalBar().minimum());
    QCoreApplication::processEvents();
    // Drawing is what sets the automatic scales, so the limits checked below exist only after the
    // charts have been painted. The saved picture is for looking at and is not compared.
    form->Picture().repaint();
    form->grab().save(QDir::currentPath() + "/TimeChartSheet.png");
    const CFigExpand* chart = ChartOf(*sheet);
    EXPECT_GT(chart->DataYMax, 7.0) << "the scale was set from the readings";
    EXPECT_LT(chart->DataYMin, -5.0);
    EXPECT_GT(ChartOf<CFigTiltA>(*sheet)->DataYMax, 150.0);
    EXPECT_GE(ChartOf<CFigAnchorLdm>(*sheet)->DataYMax, 250.0) << "the design anchor force counts";
    EXPECT_LE(ChartOf<CFigAnchorLdm>(*sheet)->DataYMin, 160.0);
    const CFigGpsA* gps = ChartOf<CFigGpsA>(*sheet);
    EXPECT_GT(gps->DataYMax, 0.25) << "the north-east creep in metres";
    EXPECT_LT(gps->DataYMax, 1.0);
    const CFigOther* other = ChartOf<CFigOther>(*sheet);
    // Without the coefficient the levels would end near 2.5, so an upper limit of 5 shows that it
    // was applied.
    EXPECT_GE(other->DataYMax, 5.0) << "water levels times their coefficient 2";
    EXPECT_LT(other->DataYMin, 1.0);
    EXPECT_EQ(static_cast<const CFigOther&>(*other->FigShare()).DataYMin, 0.0) << "rain bars stand on 0";
    const auto* clino = static_cast<const CFigClinoPoleA*>(sheet->LstFigure.Item(8));
    // The X tilts peak at about 3.49, so a limit above 3.5 means the scale was rounded outwards
    // and not set to the highest reading.
    EXPECT_GT(clino->DataYMax, 3.5) << "the clinopole scale was set from its X tilts";
    EXPECT_LT(clino->DataYMin, 0.0);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("charts.pdf"));
    printer.setOutputFileName(pdf);
    // The hook returns the address of a local printer, valid until the test body ends. The scale
    // question is answered with 100 so that printing does not wait for a dialog.
    CDrawInfo::CurrentPrinter = [&] { return &printer; };
    CDrawInfo::AskPrintScale = [](double, double, int16_t, const QString&) { return int16_t(100); };
    ASSERT_EQ(sheet->PrintOut(1.0), SheetOutputResult::Done);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");

    const QString path = dir.filePath(QStringLiteral("伸縮計.dxf"));
    ASSERT_EQ(sheet->SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    // The window, PDF and DXF writing checks have already run by this point; only reading the DXF
    // back needs Python. The test is still reported as skipped.
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const IndependentReaders::DxfSummary found = IndependentReaders::ReadDxf(path);
    ASSERT_TRUE(found.failure.isEmpty()) << found.failure.toStdString();
    EXPECT_EQ(found.errors, 0);
    const QString texts = found.texts.join(QLatin1Char('|'));
    // Single characters are looked for, so a label is found whether it was written as one text or
    // split into several.
    for (const char* expected : {"地", "引", "圧", "Ｓ", "（", "秒", "↑", "荷", "Ｔ", "ｋ", "水", "雨", "Ｗ", "Ｃ", "Ｘ", "Ｐ", "合"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.toStdString();
    EXPECT_GT(found.lines, 20) << "frame, ticks, grid and month lines";
}

TEST_F(ChartSheetTest, ClinopoleVelocityBarsAndThresholdsGoToCad)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    // Exports the sheet and returns its line count. texts is overwritten on each call, so after
    // the second one it holds the texts of the bar version. Failures are EXPECTs because the
    // lambda returns a value.
    const auto linesOf = [&](const QString& name, QStringList& texts) {
        const QString path = dir.filePath(name);
        EXPECT_EQ(sheet->SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
        const IndependentReaders::DxfSummary found = IndependentReaders::ReadDxf(path);
        EXPECT_TRUE(found.failure.isEmpty()) << found.failure.toStdString();
        EXPECT_EQ(found.errors, 0);
        texts = found.texts;
        return found.lines;
    };
    QStringList texts;
    auto* clino = static_cast<CFigClinoPoleA*>(sheet->LstFigure.Item(8));
    // The grid is switched off before both exports, so that a grid changing with the scale does
    // not blur the comparison of line counts.
    clino->DrawG1 = false;
    const int withLines = linesOf(QStringLiteral("lines.dxf"), texts);
    ClinoPoleGaugeRecord& gauge = ClinoPoleModule::Gauges()[0];
    gauge.Header.ClinoPoleTh1 = 0.02;
    clino->DrawStyle = CFigClinoPoleA::StyleAngularVelocity;
    const int withBars = linesOf(QStringLiteral("bars.dxf"), texts);
    // The readings number 180, nine of them without an X tilt, so bars with outline and hatching
    // add far more than 100 lines over a plain curve.
    EXPECT_GT(withBars, withLines + 100) << "bar outlines and their hatching";
    const QString all = texts.join(QLatin1Char('|'));
    for (const char* expected : {"し", "１", "ｈ"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << " in " << all.toStdString();
}

} // namespace
