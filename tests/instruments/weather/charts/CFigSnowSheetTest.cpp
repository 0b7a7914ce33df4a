// A graph sheet with a snow depth chart hosting a snow melt chart: saved in
// every save format and opened again, shown in its window (a PNG in the build
// folder), printed to PDF and written as DXF for a reader we did not write.
#include "IndependentReaders.h"
#include "SheetWindowTestSupport.h"
#include "WeatherChartTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "document/dateaxis/CFigSurveyDate.h"
#include "document/elements/CFigTitle.h"
#include "files/FileModule.h"
#include "files/SystemModule.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Builds one sheet with a title, a date scale and a snow depth chart hosting a snow melt chart,
// and sends it through saving, the window, the printer and DXF. SetUp fills the gauges, lays out
// the figures and installs a window factory that notes the created window in form. ChartOf finds
// the host chart in a sheet, while DxfLines exports the sheet, reads the file back and leaves its
// texts in a member. The window and print hooks are static, so TearDown clears them after the
// sheet is gone.
class CFigSnowSheetTest : public WeatherChartSiteTest {
protected:
    void SetUp() override
    {
        WeatherChartSiteTest::SetUp();
        FontsModule::BuildFontList();
        FigureFactory::Register(CFigTitle::TypeCode, [] { return std::make_unique<CFigTitle>(); });
        FigureFactory::Register(CFigSurveyDate::TypeCode, [] { return std::make_unique<CFigSurveyDate>(); });
        CDrawInfo::WindowFactory = [this](CDrawInfo& s) {
            auto window = std::make_shared<PaperForm>(s, std::make_unique<SheetViewEvents>(s));
            form = window.get();
            return window;
        };
        // A winter of daily snow depth with a week without readings, and the
        // daily melt of its spring.
        std::vector<std::pair<double, double>> depth;
        std::vector<std::pair<double, double>> melt;
        for (int day = 0; day < 150; ++day) {
            // Half a sine wave from 0 on day 0 to the peak of 120 on day 75. The missing days 61
            // to 67 lie before the peak, so the gap does not hide the maximum.
            const double d = 120.0 * std::sin(day / 150.0 * 3.14159);
            depth.emplace_back(day, (day > 60 && day < 68) ? MissingValue : d);
            // A 0.0 is a reading and not a gap. From day 91 the melt swings between 2 and 14 and
            // comes closest to 14 on day 102.
            melt.emplace_back(day, day > 90 ? 8.0 + 6.0 * std::sin(day / 5.0) : 0.0);
        }
        AddGauge(SnowKind, QStringLiteral("積雪計1"), depth);
        AddGauge(MeltKind, QStringLiteral("融雪計1"), melt);

        sheet = std::make_unique<CDrawInfo>();
        sheet->Caption = QStringLiteral("北山地区 積雪");
        sheet->PaperInfo().SetPaperSize(4);
        CGraphInfo& frame = sheet->GraphInfo();
        frame.SetWidthTotal(260.0);
        frame.SetWidthTitle(45.0);
        frame.SetWidthLegend(0.0);
        frame.DateStart = Day0;
        frame.DateEnd = Day0 + 160.0;

        auto title = std::make_unique<CFigTitle>();
        title->Title = QStringLiteral("北山地区 積雪・融雪観測結果");
        title->SetHeight(15.0);
        sheet->LstFigure.Add(std::move(title));
        auto scale = std::make_unique<CFigSurveyDate>();
        scale->Font.name = QStringLiteral("IPAPGothic");
        scale->MeFont.name = QStringLiteral("IPAPGothic");
        sheet->LstFigure.Add(std::move(scale));

        auto snow = std::make_unique<CFigSnow>();
        snow->SetHeight(80.0);
        snow->SetfileName(QStringLiteral("積雪計1"));
        snow->DrawG1 = true;
        snow->DrawMonthLine = true;
        snow->LStyleMonthLine = 2;
        auto meltChart = std::make_unique<CFigMeltSnow>();
        meltChart->SetfileName(QStringLiteral("融雪計1"));
        meltChart->lColor = 4;
        // The casts give both pointers one type, which a braced list in a range-based for needs.
        // The fonts are set while meltChart still owns the partner.
        for (CSnowChartFigure* chart : {static_cast<CSnowChartFigure*>(snow.get()),
                                        static_cast<CSnowChartFigure*>(meltChart.get())}) {
            chart->TiFont.name = QStringLiteral("IPAPGothic");
            chart->MeFont.name = QStringLiteral("IPAPGothic");
        }
        // The host's height is set before this, as the partner takes over its box. Afterwards the
        // melt chart is reached only through FigShare.
        snow->SetFigShare(std::move(meltChart));
        sheet->LstFigure.Add(std::move(snow));
        // Runs once the list is full, because a figure added later would get no width or height
        // from these two calls.
        sheet->LstFigure.SetGraphWidth(frame.WidthTotal());
        sheet->LstFigure.SetGraphsHeight();
    }
    void TearDown() override
    {
        // Goes first, while the hooks and figure types it was used with are still in place.
        sheet.reset();
        // The factory captures this and would otherwise point to a destroyed fixture in the next
        // test.
        CDrawInfo::WindowFactory = nullptr;
        // The print test's hook refers to a QPrinter local to the test body, which is already
        // destroyed here.
        CDrawInfo::CurrentPrinter = nullptr;
        CDrawInfo::AskPrintScale = nullptr;
        FigureFactory::Unregister(CFigTitle::TypeCode);
        FigureFactory::Unregister(CFigSurveyDate::TypeCode);
        WeatherChartSiteTest::TearDown();
    }

    // Searches the sheet's top level only, so partners are not found, and gives nullptr when there
    // is no snow depth chart. The result can be changed even for a const sheet.
    static CFigSnow* ChartOf(const CDrawInfo& s)
    {
        for (const auto& f : s.LstFigure)
            if (f->FigType() == CFigSnow::TypeCode)
                return static_cast<CFigSnow*>(f.get());
        return nullptr;
    }

    // The line entities ezdxf finds in the sheet's DXF file; -1 when it cannot read it.
    int DxfLines(const QString& name)
    {
        const QString path = dir.filePath(name);
        EXPECT_EQ(sheet->SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
        const IndependentReaders::DxfSummary found = IndependentReaders::ReadDxf(path);
        EXPECT_TRUE(found.failure.isEmpty()) << found.failure.toStdString();
        EXPECT_EQ(found.errors, 0);
        // Each call overwrites the texts, so those of one export have to be checked before the
        // next.
        texts = found.texts.join(QLatin1Char('|'));
        return found.failure.isEmpty() ? found.lines : -1;
    }

    std::unique_ptr<CDrawInfo> sheet;
    PaperForm* form = nullptr;
    QTemporaryDir dir;
    QString texts;
};

TEST_F(CFigSnowSheetTest, EverySaveFormatOpensAgainWithBothCharts)
{
    for (int32_t code = 0; code <= 6; ++code) {
        const QString version = SystemModule::SaveFormatVersionText(code);
        SCOPED_TRACE(version.toStdString());
        BinaryWriter file;
        FileModule::WriteFileHeader(file, version, QString::fromLatin1(DataFileSignature::Draw));
        sheet->FileSave(file, 0, version);

        BinaryReader reader(file.Data());
        QString read;
        // The version for loading comes from the header in the buffer, not from the one asked for,
        // so the header is tested along with the sheet.
        FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Draw), read);
        CDrawInfo opened;
        opened.FileLoad(reader, 0, read, QString());
        EXPECT_TRUE(reader.AtEnd());
        ASSERT_EQ(opened.LstFigure.count(), 3);
        const CFigSnow* chart = ChartOf(opened);
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->fileName(), QStringLiteral("積雪計1"));
        EXPECT_EQ(chart->Height(), 80.0);
        // Comparing as text works because each part of these versions has a fixed number of
        // digits. 1.12.000 is named by itself, as a later version such as 1.50.000 is written
        // without month lines.
        const bool monthLines = version == QLatin1String("1.12.000") || version >= QLatin1String("2.00.000");
        EXPECT_EQ(chart->DrawMonthLine, monthLines);
        ASSERT_NE(chart->FigShare(), nullptr);
        ASSERT_EQ(chart->FigShare()->FigType(), CFigMeltSnow::TypeCode);
        const auto* partner = static_cast<const CFigMeltSnow*>(chart->FigShare());
        EXPECT_EQ(partner->fileName(), QStringLiteral("融雪計1"));
        EXPECT_EQ(partner->lColor, 4);
        EXPECT_TRUE(partner->IsShared());
    }
}

TEST_F(CFigSnowSheetTest, TheWindowPrinterAndCadOutputShowTheCharts)
{
    sheet->ShowView(true, false);
    ASSERT_NE(form, nullptr);
    form->resize(1100, 760);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QCoreApplication::processEvents();
    // Paints at once. The automatic scale is worked out while drawing, so the DataYMax checks
    // below need a finished paint.
    form->Picture().repaint();
    form->grab().save(QDir::currentPath() + "/SnowChartSheet.png");
    const CFigSnow* chart = ChartOf(*sheet);
    EXPECT_GT(chart->DataYMax, 119.9) << "a pitch above the deepest snow";
    EXPECT_GT(static_cast<const CFigMeltSnow*>(chart->FigShare())->DataYMax, 13.9);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("snow.pdf"));
    printer.setOutputFileName(pdf);
    CDrawInfo::CurrentPrinter = [&] { return &printer; };
    CDrawInfo::AskPrintScale = [](double, double, int16_t, const QString&) { return int16_t(100); };
    ASSERT_EQ(sheet->PrintOut(1.0), SheetOutputResult::Done);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");

    // The skip leaves the test here, after the window and PDF checks have run, so only the DXF
    // part is lost.
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const int joined = DxfLines(QStringLiteral("積雪.dxf"));
    for (const char* expected : {"積", "融", "ｃ", "ｍ"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.toStdString();
    // The snow depth line is one polyline across the week without readings,
    // and two when the line breaks there.
    ChartOf(*sheet)->LineKessokuType = 1;
    // The seven missing days form a single gap, so breaking the line there turns one polyline into
    // two and adds exactly one entity.
    const int broken = DxfLines(QStringLiteral("積雪2.dxf"));
    EXPECT_EQ(broken, joined + 1);
    EXPECT_GT(joined, 150) << "frame, ticks, grid, month lines and the melt bars";
}

} // namespace
