// A graph sheet with a temperature chart that hosts a second one: saved in
// every save format and opened again, and written as DXF for a reader we did
// not write.
#include "IndependentReaders.h"
#include "WeatherChartTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "document/CDrawInfo.h"
#include "drawing/FontsModule.h"
#include "files/FileModule.h"
#include "files/SystemModule.h"

#include <QTemporaryDir>

#include <cmath>

namespace {

// Builds one sheet for both tests: a valley chart that owns a ridge chart as its partner, over
// nearly a year of readings with winter values below zero and one gap.
class CFigTempSheetTest : public WeatherChartSiteTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, as AddTemp() and Day0 below come from it.
        WeatherChartSiteTest::SetUp();
        FontsModule::BuildFontList();
        // A year of daily mean temperatures at two gauges, one with a week missing.
        std::vector<std::pair<double, double>> valley;
        std::vector<std::pair<double, double>> ridge;
        for (int day = 0; day < 360; ++day) {
            // A yearly wave between -2 and 26 degrees. On day 0 it gives 12 - 14 × cos(20 / 58),
            // about -1.2 for the valley and -7.2 for the ridge, which is what lets the DXF test
            // expect a scale reaching below zero.
            const double season = 12.0 - 14.0 * std::cos((day + 20) / 58.0);
            valley.emplace_back(day, season + 2.0 * std::sin(day / 3.0));
            // Days 201 to 207 are missing, seven in all. The partner's LineKessokuType of 1 breaks
            // its line there.
            ridge.emplace_back(day, (day > 200 && day < 208) ? MissingValue : season - 6.0);
        }
        AddTemp(QStringLiteral("谷"), valley);
        AddTemp(QStringLiteral("尾根"), ridge);

        sheet = std::make_unique<CDrawInfo>();
        sheet->Caption = QStringLiteral("北山地区 気温");
        sheet->PaperInfo().SetPaperSize(4);
        CGraphInfo& frame = sheet->GraphInfo();
        frame.SetWidthTotal(260.0);
        frame.SetWidthTitle(45.0);
        frame.SetWidthLegend(0.0);
        frame.DateStart = Day0;
        frame.DateEnd = Day0 + 365.0;

        auto owner = std::make_unique<CFigTemp>();
        owner->SetfileName(QStringLiteral("谷"));
        owner->SetHeight(80.0);
        owner->DrawG0 = true;
        owner->LColorG0 = 12;
        owner->DrawG1 = true;
        owner->DrawMonthLine = true;
        owner->LPitchG2 = 3;
        owner->TiFont.Direction = 0;
        auto partner = std::make_unique<CFigTemp>();
        partner->SetfileName(QStringLiteral("尾根"));
        partner->Title = QStringLiteral("尾根");
        partner->lColor = 4;
        partner->LineKessokuType = 1;
        // The font is set while both pointers are still held here; after the moves below, the
        // partner belongs to the owner and the owner to the sheet's list.
        for (CFigTemp* chart : {owner.get(), partner.get()}) {
            for (CFontParam* font : {&chart->TiFont, &chart->MeFont})
                font->name = QStringLiteral("IPAPGothic");
        }
        owner->SetFigShare(std::move(partner));
        sheet->LstFigure.Add(std::move(owner));
        sheet->LstFigure.SetGraphWidth(frame.WidthTotal());
        sheet->LstFigure.SetGraphsHeight();
    }
    void TearDown() override
    {
        // The sheet and its charts go before the base fixture is taken down, the reverse of the
        // order in SetUp().
        sheet.reset();
        WeatherChartSiteTest::TearDown();
    }

    std::unique_ptr<CDrawInfo> sheet;
    // Holds the DXF file and is deleted with its contents when the fixture ends.
    QTemporaryDir dir;
};

TEST_F(CFigTempSheetTest, EverySaveFormatOpensAgainWithItsCharts)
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
        CDrawInfo opened;
        // Loads with the version text read back from the header, as opening a real file would, so
        // a wrongly written header also shows up here.
        opened.FileLoad(reader, 0, read, QString());
        EXPECT_TRUE(reader.AtEnd());
        ASSERT_EQ(opened.LstFigure.count(), 1);
        // Items count from 1. The type is asserted before the cast below, which makes no check of
        // its own.
        ASSERT_EQ(opened.LstFigure.Item(1)->FigType(), CFigTemp::TypeCode);
        const auto& chart = static_cast<const CFigTemp&>(*opened.LstFigure.Item(1));
        EXPECT_EQ(chart.fileName(), QStringLiteral("谷"));
        EXPECT_EQ(chart.Height(), 80.0);
        EXPECT_TRUE(chart.DrawG0);
        // The only setting checked here that depends on the format: formats before "6.90.000" do
        // not store the pitch, so the chart opens with the default of 1.
        EXPECT_EQ(chart.LPitchG2, version >= QLatin1String("6.90.000") ? 3 : 1);
        // Type 14 can be held as a partner in every format offered, so no save may drop it.
        ASSERT_NE(chart.FigShare(), nullptr);
        ASSERT_EQ(chart.FigShare()->FigType(), CFigTemp::TypeCode);
        const auto& partner = static_cast<const CFigTemp&>(*chart.FigShare());
        EXPECT_EQ(partner.fileName(), QStringLiteral("尾根"));
        EXPECT_TRUE(partner.IsShared());
        EXPECT_EQ(partner.lColor, 4);
    }
}

TEST_F(CFigTempSheetTest, TheCadOutputHoldsTheFrameTextsAndLines)
{
    const QString path = dir.filePath(QStringLiteral("気温.dxf"));
    ASSERT_EQ(sheet->SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    const auto& chart = static_cast<const CFigTemp&>(*sheet->LstFigure.Item(1));
    // Both limits start at 0 in a new chart and SetUp() leaves them alone, so these values were
    // worked out from the readings on the way to the output.
    EXPECT_GT(chart.DataYMax, 0.0);
    EXPECT_LT(chart.DataYMin, 0.0) << "winter readings below zero";
    EXPECT_LE(chart.DataYMax, CFigTemp::ScaleLimit);
    // The skip comes after the checks that need no outside reader, so those still run where Python
    // or ezdxf is absent.
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const IndependentReaders::DxfSummary found = IndependentReaders::ReadDxf(path);
    ASSERT_TRUE(found.failure.isEmpty()) << found.failure.toStdString();
    EXPECT_EQ(found.errors, 0);
    const QString texts = found.texts.join(QLatin1Char('|'));
    // Searched one character at a time, so the check holds whether a title is written as one text
    // or as a text for each character.
    for (const char* expected : {"気", "温", "尾", "℃"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.toStdString();
    EXPECT_GT(found.lines, 20) << "frame, ticks, grid, 0 °C and month lines";
}

} // namespace
