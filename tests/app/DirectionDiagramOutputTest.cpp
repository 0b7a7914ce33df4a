// A sheet of the inclinometer's and the pipe strain gauge's direction
// diagrams through the composed program's outputs: every save format opens
// again as it was saved, the printer's PDF shows the tracks in their colours
// (read by pdftoppm), and the DXF file audits clean in ezdxf with each track
// one polyline followed by its marks.
#include "BoreholePairGauges.h"
#include "ChartRecordingView.h"
#include "EmptySiteTest.h"
#include "IndependentReaders.h"
#include "SheetOutputChecks.h"

#include "app/startup/ProgramComposition.h"
#include "common/DataFileHeader.h"
#include "document/CDrawInfo.h"
#include "document/SheetViewEvents.h"
#include "document/sheetwindow/PaperForm.h"
#include "drawing/FontsModule.h"
#include "files/FileModule.h"
#include "files/KindRegistry.h"
#include "instruments/depthcharts/CFigCircleA.h"
#include "instruments/depthcharts/CFigCircleB.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/pipestrain/DistModule.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Puts one sheet with two direction diagrams through file, printer and CAD output, and reads the
// PDF and the DXF back with outside tools where these are installed. SetUp composes the program,
// fills the static gauge stores and then builds the sheet, whose diagrams name their gauges
// through fileName, so those names must match the ones AddGauges uses. The tests compare what
// comes out with the readings: six surveys give a track of six points, the first at the centre,
// and five marks.
constexpr int OutputSurveys = 6;

class DirectionDiagramOutputTest : public EmptySiteTest, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ProgramComposition::Compose();
        // The stores are static and outlive the fixture object, so they are emptied here and again
        // in TearDown; otherwise records of one test would reach the next.
        InclinoModule::InclinoRecords.clear();
        DistModule::DistGauges.clear();
        FontsModule::BuildFontList();
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
        CDrawInfo::WindowFactory = [](CDrawInfo& s) {
            return std::make_shared<PaperForm>(s, std::make_unique<SheetViewEvents>(s));
        };
        AddGauges();

        sheet = std::make_unique<CDrawInfo>();
        sheet->Caption = QStringLiteral("北山地区 変動方向図");
        sheet->PaperInfo().SetPaperSize(5);
        CGraphInfo& frame = sheet->GraphInfo();
        frame.SetWidthTotal(170.0);
        frame.DateStart = Day0;
        frame.DateEnd = Day0 + 60.0;
        auto inclino = std::make_unique<CFigCircleA>();
        inclino->fileName = QStringLiteral("B-1");
        inclino->DrawDepth = 2.0;
        inclino->DataMax = 40.0;
        inclino->lColor = 12;
        auto strain = std::make_unique<CFigCircleB>();
        strain->fileName = QStringLiteral("P-1");
        strain->DrawDepth = 3.0;
        strain->DrawStyle = 1;
        strain->DataMax = 400.0;
        strain->lColor = 9;
        // Both pointers are cast to the shared base because a braced list in a range-for needs one
        // element type. The loop has to run before the moves below, which leave inclino and strain
        // empty.
        for (CDirectionDiagram* d : {static_cast<CDirectionDiagram*>(inclino.get()), static_cast<CDirectionDiagram*>(strain.get())}) {
            d->KoName = d->fileName;
            d->SetHeight(90.0);
            d->DateStart = Day0;
            // The diagrams get no DateEnd: with this flag the period runs to the last survey, here
            // 7 x 5 = 35 days after Day0 and so inside the frame's 60 days.
            d->IsFigureDateLatest = true;
            // Four steps to the full scale: 40 / 4 = 10 for the inclinometer, 400 / 4 = 100 for
            // the strain gauge.
            d->MePitch = d->DataMax / 4.0;
            d->LMark = 1;
            d->LThick = 5;
            for (CFontParam* font : {&d->TiFont, &d->KoFont, &d->MeFont})
                font->name = QStringLiteral("IPAPGothic");
        }
        sheet->LstFigure.Add(std::move(inclino));
        sheet->LstFigure.Add(std::move(strain));
        sheet->LstFigure.SetGraphWidth(frame.WidthTotal());
        sheet->LstFigure.SetGraphsHeight();
    }
    void TearDown() override
    {
        // The sheet goes first, while the gauge records its diagrams refer to are still in place.
        sheet.reset();
        ProgramComposition::Compose();
        FileModule::ResetDrawSignature();
        InclinoModule::InclinoRecords.clear();
        DistModule::DistGauges.clear();
        TearDownView();
        EmptySiteTest::TearDown();
    }

    // Six surveys of five rows a week apart, turning round the centre.
    static void AddGauges()
    {
        // Survey k lies 10k from zero in the first pair of values and 20k in the second. For k = 1
        // that is about 5.4 and 8.4, then 16.8 and 10.8. For k = 0 all four are zero, which starts
        // the track at the centre, and the growing distance keeps the six points apart.
        AddBoreholePair(QStringLiteral("B-1"), QStringLiteral("P-1"), OutputSurveys, [](int k) {
            const double c = std::cos(k), s = std::sin(k);
            return BoreholePairSurvey{Day0 + 7 * k, 10.0 * k * c, 10.0 * k * s, 20.0 * k * s, 20.0 * k * c};
        });
    }

    std::unique_ptr<CDrawInfo> sheet;
    QTemporaryDir dir;
};

TEST_F(DirectionDiagramOutputTest, EverySaveFormatOpensAgainWithBothDiagrams)
{
    ExpectEveryFormatOpensAgain(*sheet, {{CFigCircleA::TypeCode, ""}, {CFigCircleB::TypeCode, ""}}, 1,
                                [](const CDrawInfo& opened, const QString&) {
                                    // Item counts from 1, so this is the strain diagram. Its depth
                                    // of 3.0 differs from the inclinometer's 2.0, so a mix-up of
                                    // the two would show.
                                    EXPECT_EQ(static_cast<const CFigCircleB*>(opened.LstFigure.Item(2))->DrawDepth, 3.0);
                                });
}

TEST_F(DirectionDiagramOutputTest, ThePrinterDrawsBothTracksInTheirColours)
{
    const QString pdf = dir.filePath(QStringLiteral("diagrams.pdf"));
    ASSERT_TRUE(PrintedToPdf(*sheet, QPageSize::A4, QPageLayout::Landscape, pdf));
    // Asked before the skip below, so that it is tested even where pdftoppm is missing.
    for (int i = 1; i <= 2; ++i)
        EXPECT_FALSE(static_cast<const CPolarFigure*>(sheet->LstFigure.Item(i))->DrawCache().IsCache())
            << "the printer neither records nor replays";
    const QImage page = KeptAndRendered(pdf, QStringLiteral("DirectionDiagramsSheet"));
    if (page.isNull())
        GTEST_SKIP() << "pdftoppm is not available";
    // The two tracks in two palette colours, the frames in black: each
    // diagram's half of the page holds coloured pixels.
    const int half = page.height() / 2;
    EXPECT_GT(CountPixels(page, Coloured, QRect(0, 0, page.width(), half)), 100);
    // The lower rectangle takes the rest of the height, so an odd row is not lost: 1001 rows split
    // into 500 and 501.
    EXPECT_GT(CountPixels(page, Coloured, QRect(0, half, page.width(), page.height() - half)), 100);
}

TEST_F(DirectionDiagramOutputTest, TheCadFileHoldsEachTrackAsOnePolylineThenItsMarks)
{
    const QString path = dir.filePath(QStringLiteral("方向図.dxf"));
    // Saving is asserted before ezdxf is looked for, so the export itself is tested on machines
    // without it.
    ASSERT_EQ(sheet->SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const QList<IndependentReaders::DxfEntity> entities = AuditedDxfEntities(path);
    // Each track: the centre and five surveys in one polyline, then its five
    // marks before anything else.
    EXPECT_EQ(PolylinesThenMarks(entities, OutputSurveys, OutputSurveys - 1), 2) << ListedEntities(entities);
    const QString all = JoinedTexts(entities);
    // The gauge names B-1 and P-1 are drawn in full-width letters, and so is the unit ｍｍ, while
    // strain stays in half width; the search texts have to follow that.
    for (const char* expected : {"Ｂ", "Ｐ", "ｍｍ", "strain"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << " in " << all.toStdString();
}

} // namespace
