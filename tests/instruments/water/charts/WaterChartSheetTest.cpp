// A graph sheet of water-level charts (one by depth hosting one by elevation):
// saved in every save format and opened again, shown in its window (a PNG in
// the build folder), printed to PDF and written as DXF for a reader we did not write.
#include "IndependentReaders.h"
#include "SheetWindowTestSupport.h"
#include "WaterChartTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "document/dateaxis/CFigSurveyDate.h"
#include "document/elements/CFigBlank.h"
#include "document/elements/CFigTitle.h"
#include "files/SystemModule.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Builds one complete sheet for every test: a title, a date scale and a depth chart that hosts an
// elevation chart. The tests then save and reload it, or show, print and export it.
class WaterChartSheetTest : public WaterChartTest {
protected:
    void SetUp() override
    {
        WaterChartTest::SetUp();
        FontsModule::BuildFontList();
        // Loading a sheet creates its figures by type code, so the types must be registered before
        // a file is opened.
        FigureFactory::Register(CFigTitle::TypeCode, [] { return std::make_unique<CFigTitle>(); });
        FigureFactory::Register(CFigSurveyDate::TypeCode, [] { return std::make_unique<CFigSurveyDate>(); });
        FigureFactory::Register(CFigBlank::TypeCode, [] { return std::make_unique<CFigBlank>(); });
        // Keeps a plain pointer to the window that ShowView asks for, so that a test can work its
        // toolbar and scroll bars. The lambda holds this fixture and is stored in a static, so
        // TearDown has to remove it.
        CDrawInfo::WindowFactory = [this](CDrawInfo& s) {
            auto window = std::make_shared<PaperForm>(s, std::make_unique<SheetViewEvents>(s));
            form = window.get();
            return window;
        };
        // A year of daily levels of two boreholes, one with a gap after a dry spell.
        std::vector<std::pair<double, double>> a;
        std::vector<std::pair<double, double>> b;
        for (int day = 0; day < 360; ++day) {
            // Swings between 2.5 and 5.5 m, so the level stays below ground all year.
            a.emplace_back(day, 4.0 + 1.5 * std::sin(day / 25.0));
            // Days 151 to 169 have no value. The others rise from 6.0 m on day 0 to 4.205 m on day
            // 359; the pipe height of 0.4 added below makes that 6.4 to 4.605 m of depth.
            b.emplace_back(day, (day > 150 && day < 170) ? MissingValue : 6.0 - 0.005 * day);
        }
        Gauge(AddWater(QStringLiteral("B-1"), a)).Header.Position.Elevation = 120.0;
        const int32_t second = AddWater(QStringLiteral("B-2"), b);
        Gauge(second).Header.Position.Elevation = 118.0;
        Gauge(second).PipeType = 1;
        Gauge(second).Header.PipeHeight = 0.4;

        sheet = std::make_unique<CDrawInfo>();
        sheet->Caption = QStringLiteral("北山地区 孔内水位");
        sheet->PaperInfo().SetPaperSize(4);
        CGraphInfo& frame = sheet->GraphInfo();
        frame.SetWidthTotal(260.0);
        // Of the 260 mm, title and legend take 75, which leaves 185 mm for the year, about half a
        // millimetre a day.
        frame.SetWidthTitle(45.0);
        frame.SetWidthLegend(30.0);
        frame.DateStart = Day0;
        frame.DateEnd = Day0 + 365.0;

        auto title = std::make_unique<CFigTitle>();
        title->Title = QStringLiteral("北山地区 地下水位観測結果");
        title->SetHeight(15.0);
        sheet->LstFigure.Add(std::move(title));
        auto scale = std::make_unique<CFigSurveyDate>();
        scale->Font.name = QStringLiteral("IPAPGothic");
        scale->MeFont.name = QStringLiteral("IPAPGothic");
        sheet->LstFigure.Add(std::move(scale));

        auto depth = std::make_unique<CFigWater>();
        depth->SetHeight(80.0);
        depth->SetData(0, QStringLiteral("B-1"));
        depth->SetLMark(0, 5);
        depth->SetData(1, QStringLiteral("B-2"));
        depth->DrawG1 = true;
        depth->DrawG2 = true;
        depth->LPitchG2 = 3;
        depth->LStyleG2 = 2;
        depth->TiFont.Direction = 0;
        auto elevation = std::make_unique<CFigWater>();
        elevation->DrawStyle = 1;
        elevation->Title = QStringLiteral("標高");
        elevation->SetData(0, QStringLiteral("B-2"));
        elevation->SetLMark(0, 2);
        elevation->SetlColor(0, 4);
        // Done while both pointers still own their charts; the moves below leave them empty.
        for (CFigWater* chart : {depth.get(), elevation.get()}) {
            for (CFontParam* font : {&chart->TiFont, &chart->DeFont, &chart->MeFont})
                font->name = QStringLiteral("IPAPGothic");
        }
        // Attached after the host's height is set: the partner takes over the host's box, so its
        // height of 80 is never set on it directly.
        depth->SetFigShare(std::move(elevation));
        sheet->LstFigure.Add(std::move(depth));
        // Width and heights are laid out once all three figures are in the list.
        sheet->LstFigure.SetGraphWidth(frame.WidthTotal());
        sheet->LstFigure.SetGraphsHeight();
    }
    void TearDown() override
    {
        // The sheet goes first, while the figure types are still registered and the base fixture
        // is still set up. The callbacks after it are static and would otherwise carry over into
        // the next test with references to this one.
        sheet.reset();
        CDrawInfo::WindowFactory = nullptr;
        CDrawInfo::CurrentPrinter = nullptr;
        CDrawInfo::AskPrintScale = nullptr;
        FigureFactory::Unregister(CFigTitle::TypeCode);
        FigureFactory::Unregister(CFigSurveyDate::TypeCode);
        FigureFactory::Unregister(CFigBlank::TypeCode);
        WaterChartTest::TearDown();
    }

    // Finds the first water chart in the sheet's list, or null if there is none. This is always
    // the host: the partner is not in the list and is reached through FigShare.
    static const CFigWater* ChartOf(const CDrawInfo& s)
    {
        for (const auto& f : s.LstFigure)
            if (f->FigType() == CFigWater::TypeCode)
                return static_cast<const CFigWater*>(f.get());
        return nullptr;
    }

    std::unique_ptr<CDrawInfo> sheet;
    // Not owned, and null until ShowView has called the window factory.
    PaperForm* form = nullptr;
    QTemporaryDir dir;
};

TEST_F(WaterChartSheetTest, EverySaveFormatOpensAgainWithItsCharts)
{
    for (int32_t code = 0; code <= 6; ++code) {
        const QString version = SystemModule::SaveFormatVersionText(code);
        SCOPED_TRACE(version.toStdString());
        BinaryWriter file;
        FileModule::WriteFileHeader(file, version, QString::fromLatin1(DataFileSignature::Draw));
        sheet->FileSave(file, 0, version);

        BinaryReader reader(file.Data());
        QString read;
        FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Draw), read);
        EXPECT_EQ(read, version);
        CDrawInfo opened;
        // Loads with the version read from the header, as opening a real file does, and not with
        // the one of the loop.
        opened.FileLoad(reader, 0, read, QString());
        EXPECT_TRUE(reader.AtEnd());
        // Title, date scale and host chart; the partner is stored inside its host and does not
        // count.
        ASSERT_EQ(opened.LstFigure.count(), 3);
        const CFigWater* chart = ChartOf(opened);
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->Data(0), QStringLiteral("B-1"));
        EXPECT_EQ(chart->Data(1), QStringLiteral("B-2"));
        EXPECT_EQ(chart->Height(), 80.0);
        // Marks and month lines exist in 1.12.000 and from 2.00.000 on. In other formats the mark
        // falls back to 0 and the month lines are off.
        const bool marks = version == QLatin1String("1.12.000") || version >= QLatin1String("2.00.000");
        EXPECT_EQ(chart->LMark(0), marks ? 5 : 0);
        EXPECT_EQ(chart->DrawG2, marks);
        EXPECT_EQ(chart->LPitchG2, version >= QLatin1String("6.90.000") ? 3 : 1);
        ASSERT_NE(chart->FigShare(), nullptr);
        // The type is asserted before the cast below, which checks nothing itself.
        ASSERT_EQ(chart->FigShare()->FigType(), CFigWater::TypeCode);
        const auto* partner = static_cast<const CFigWater*>(chart->FigShare());
        EXPECT_EQ(partner->DrawStyle, 1);
        EXPECT_EQ(partner->Data(0), QStringLiteral("B-2"));
        EXPECT_TRUE(partner->IsShared());
        EXPECT_EQ(partner->Height(), 80.0);
    }
}

TEST_F(WaterChartSheetTest, TheWindowPrinterAndCadOutputShowTheCharts)
{
    // Makes the window through the factory, which sets the form pointer asserted next.
    sheet->ShowView(true, false);
    ASSERT_NE(form, nullptr);
    form->resize(1100, 760);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QCoreApplication::processEvents();
    // repaint draws at once, whereas update would wait for the event loop. The automatic scales
    // checked below are computed while drawing.
    form->Picture().repaint();
    form->ToolbarAction(QStringLiteral("GR_ZOOMIN"))->trigger();
    form->VerticalBar().setValue(form->VerticalBar().maximum() * 3 / 4);
    form->HorizontalBar().setValue(form->HorizontalBar().minimum());
    QCoreApplication::processEvents();
    form->Picture().repaint();
    form->grab().save(QDir::currentPath() + "/WaterChartSheet.png");
    const CFigWater* chart = ChartOf(*sheet);
    EXPECT_EQ(chart->DataYMax, 0.0) << "every level below ground";
    // The deepest level is B-2 on day 0: 6.0 + 0.4 = 6.4 m.
    EXPECT_LE(chart->DataYMin, -6.4);
    const auto* partner = static_cast<const CFigWater*>(chart->FigShare());
    // B-2 lies at 118 - 4.605 = 113.395 m on the last day and at 118 - 6.4 = 111.6 m on the first,
    // and the automatic scale has to enclose both.
    EXPECT_GE(partner->DataYMax, 113.3);
    EXPECT_LE(partner->DataYMin, 111.6);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("water.pdf"));
    printer.setOutputFileName(pdf);
    CDrawInfo::CurrentPrinter = [&] { return &printer; };
    // Answers the scale question with 100, so that printing does not wait for a user.
    CDrawInfo::AskPrintScale = [](double, double, int16_t, const QString&) { return int16_t(100); };
    ASSERT_EQ(sheet->PrintOut(1.0), SheetOutputResult::Done);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF begins with this signature; the page content itself is not examined.
    EXPECT_TRUE(file.read(4) == "%PDF");

    const QString path = dir.filePath(QStringLiteral("孔内水位.dxf"));
    ASSERT_EQ(sheet->SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    // The export has been asserted by now, so a machine without the module skips just the reading
    // back.
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const IndependentReaders::DxfSummary found = IndependentReaders::ReadDxf(path);
    ASSERT_TRUE(found.failure.isEmpty()) << found.failure.toStdString();
    EXPECT_EQ(found.errors, 0);
    const QString texts = found.texts.join(QLatin1Char('|'));
    // Single characters are looked for, so the check holds whether a label is written whole or
    // character by character. The B is full-width, the form in which the chart writes instrument
    // names.
    for (const char* expected : {"孔", "標", "（", "ｍ", "Ｂ"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.toStdString();
    EXPECT_GT(found.lines, 20) << "frame, ticks, grid and month lines";
}

} // namespace
