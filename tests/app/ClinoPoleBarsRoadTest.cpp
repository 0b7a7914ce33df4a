// The clinopole's angular-velocity bars through the composed program: a
// reading typed in the clinopole's window opened from the site tree, the
// figure placed by the sheet settings with its dialog choosing the
// clinopole, its bars drawn from the readings as typed; then a sheet holding
// it saved in every save format and opened again, printed to PDF (rendered by
// poppler) and written as DXF (read by ezdxf).

#include "ChartSheetRoadFixture.h"
#include "GridTyping.h"
#include "IndependentReaders.h"
#include "SheetOutputChecks.h"

#include "document/CacheModule.h"
#include "files/KindRegistry.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/charts/CFigClinoPoleA.h"
#include "instruments/timeseries/charts/CFigClinoPoleC.h"
#include "instruments/timeseries/charts/ClinoPoleCtlCForm.h"
#include "instruments/timeseries/entry/ClinoPoleEditForm.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

class ClinoPoleBarsRoadTest : public ChartSheetRoadFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        OpenSiteWithSheets({QStringLiteral("既存")}, AddClinopole);
    }

    // The clinopole C-1 read daily for three days: composite tilts 0, 24 and
    // 72 degrees, so 1 and 2 degrees an hour.
    static void AddClinopole()
    {
        const int32_t c = KindRegistry::Find(KindClinoPole)->New(QStringLiteral("C-1"));
        ASSERT_GE(c, 0);
        ClinoPoleGaugeRecord& clino = ClinoPoleModule::Gauges()[size_t(c)];
        ClinoPoleModule::ResizeClinoPolePoints(clino, 3);
        const double tilts[] = {0.0, 24.0, 72.0};
        for (size_t k = 0; k < 3; ++k) {
            clino.Points[k].date = ChartRecordingView::Day0 + double(k);
            clino.Points[k].X = tilts[k];
            clino.Points[k].Y = 0.0;
        }
        clino.Header.ClinoPoleTh1 = 3.0;
        clino.Loaded = true;
    }

    // The bars a pass recorded, by their tops in value units.
    static int RecordedBars(const CFigClinoPoleC& f)
    {
        int bars = 0;
        for (const CDrawCache::Entry& e : f.Cache().Entries())
            bars += e.cmd == 11;
        return bars / 2;
    }

    QTemporaryDir dir;
};

TEST_F(ClinoPoleBarsRoadTest, AReadingTypedThenTheFigurePlacedAndSetUpDrawsItsBars)
{
    // A fourth reading typed in the clinopole's window: 120 degrees on 4 April, 2 degrees an hour.
    auto* form = OpenEntryWindow<ClinoPoleEditForm>(KindClinoPole, QStringLiteral("C-1"));
    ASSERT_NE(form, nullptr);
    QApplication::setActiveWindow(form->window());
    QApplication::processEvents();
    GridTyping::TypeEnter(form->Grid(), 4, 1, QStringLiteral("2024"));
    GridTyping::TypeEnter(form->Grid(), 4, 2, QStringLiteral("4"));
    GridTyping::TypeEnter(form->Grid(), 4, 3, QStringLiteral("4"));
    GridTyping::TypeEnter(form->Grid(), 4, 6, QStringLiteral("120"));
    GridTyping::TypeEnter(form->Grid(), 4, 7, QStringLiteral("0"));
    Press(*form, QStringLiteral("cmdFormClose"));
    Settle();
    const int32_t index = ClinoPoleModule::FindClinoPoleGauge(QStringLiteral("C-1"), true);
    ASSERT_GE(index, 0);
    ASSERT_EQ(ClinoPoleModule::Gauges()[size_t(index)].Count, 4) << messages.join(u'|').toStdString();
    messages.clear();

    // The sheet settings place the bars; their dialog chooses the clinopole.
    QString caption;
    QStringList scale;
    NewGraph([&](TempWizardForm& settings) {
        AddRowWithoutPartner<ClinoPoleCtlCForm>(settings, CFigClinoPoleC::TypeCode, QStringLiteral("クリノポール(角速度)"),
                                                [&](ClinoPoleCtlCForm& dialog) {
                                                    caption = dialog.windowTitle();
                                                    auto* clinopoles = Child<QComboBox>(dialog, QStringLiteral("Combo1"));
                                                    ChooseEntry(clinopoles, clinopoles->findText(QStringLiteral("C-1")));
                                                    for (const char* name : {"Text6", "Text7", "Text8"})
                                                        scale << Child<QLineEdit>(dialog, QLatin1String(name))->text().trimmed();
                                                    Press(dialog, QStringLiteral("OKButton"));
                                                });
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_EQ(caption, QStringLiteral("クリノポール(角速度)の詳細設定"));
    // Velocities 0 to 2 widened by threshold 1 to -3..3: pitch 2, ends 4 and -4.
    EXPECT_EQ(scale, (QStringList{"4.000", "-4.000", "2.000"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    ASSERT_EQ(ProgramSheets::Current().count(), 2);
    CDrawInfo* sheet = ProgramSheets::Current().Item(2);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->LstFigure.count(), 1);
    auto* bars = dynamic_cast<CFigClinoPoleC*>(sheet->LstFigure.Item(1));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->FigType(), 33);
    EXPECT_EQ(bars->fileName, QStringLiteral("C-1"));
    EXPECT_EQ(bars->FigShare(), nullptr);

    // Drawn on a screen view: a bar for each of the four readings as typed.
    SetUpView();
    UseDrawingCache = true;
    const std::unique_ptr<CFigure> copy = bars->Copy();
    auto* shown = static_cast<CFigClinoPoleC*>(copy.get());
    PlaceInView(*shown);
    shown->Draw(view, graph, 1.0);
    ASSERT_TRUE(shown->Cache().IsCache());
    EXPECT_EQ(RecordedBars(*shown), 4);
    // The bar of 4 April stands 2 degrees an hour high on the scale -4..4.
    const QStringList strokes = Strokes();
    EXPECT_TRUE(strokes.contains(QStringLiteral("230 250 231 250"))) << strokes.join(u'|').toStdString();
    // The program's cache entry of the code clears it.
    CacheModule::ClearFigureCache(shown);
    EXPECT_FALSE(shown->Cache().IsCache());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(ClinoPoleBarsRoadTest, ASheetWithTheBarsSavesInEveryFormatPrintsAndDrawsToCad)
{
    CDrawInfo sheet;
    sheet.Caption = QStringLiteral("角速度");
    sheet.PaperInfo().SetPaperSize(5);
    CGraphInfo& frame = sheet.GraphInfo();
    frame.SetWidthTotal(260.0);
    frame.SetWidthTitle(45.0);
    frame.SetWidthLegend(45.0);
    frame.DateStart = Day0;
    frame.DateEnd = Day0 + 10.0;
    auto bars = std::make_unique<CFigClinoPoleC>();
    bars->SetHeight(60.0);
    bars->fileName = QStringLiteral("C-1");
    for (CFontParam* font : {&bars->TiFont, &bars->MeFont, &bars->ThFont()})
        font->name = QStringLiteral("IPAPGothic");
    bars->DrawG2 = true;
    sheet.LstFigure.Add(std::move(bars));
    sheet.LstFigure.Add(CFigClinoPoleA::NewOfType(CFigClinoPoleA::TypeCodeY));
    sheet.LstFigure.SetGraphWidth(frame.WidthTotal());
    sheet.LstFigure.SetGraphsHeight();

    ExpectEveryFormatOpensAgain(sheet,
                                {{CFigClinoPoleC::TypeCode, CFigClinoPoleC::FirstRecordVersion},
                                 {CFigClinoPoleA::TypeCodeY, "6.90.012"}},
                                1, [](const CDrawInfo& opened, const QString& version) {
                                    if (version >= QLatin1String(CFigClinoPoleC::FirstRecordVersion)) {
                                        EXPECT_EQ(static_cast<const CFigClinoPoleC*>(opened.LstFigure.Item(1))->fileName,
                                                  QStringLiteral("C-1"));
                                    }
                                });

    const QString pdf = dir.filePath(QStringLiteral("bars.pdf"));
    ASSERT_TRUE(PrintedToPdf(sheet, QPageSize::A4, QPageLayout::Landscape, pdf));
    const auto& drawn = static_cast<const CFigClinoPoleC&>(*sheet.LstFigure.Item(1));
    EXPECT_EQ(drawn.DataYMax, 4.0) << "the scale was set from the readings and threshold 1";
    const QImage page = KeptAndRendered(pdf, QStringLiteral("ClinoPoleBarsSheet"));
    if (page.isNull())
        GTEST_SKIP() << "pdftoppm is not available";
    // The bars in the palette's bright blue.
    EXPECT_GT(CountPixels(page, [](const QColor& c) { return c.blue() > 150 && c.red() < 100 && c.green() < 100; }),
              50);

    const QString path = dir.filePath(QStringLiteral("角速度.dxf"));
    ASSERT_EQ(sheet.SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const IndependentReaders::DxfSummary found = IndependentReaders::ReadDxf(path);
    ASSERT_TRUE(found.failure.isEmpty()) << found.failure.toStdString();
    EXPECT_EQ(found.errors, 0);
    const QString texts = found.texts.join(QLatin1Char('|'));
    for (const char* expected : {"角", "Ｃ－１", "閾値１"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.toStdString();
    // Frame, ticks, month lines, threshold lines, the zero line and three
    // bars of three strokes each at least.
    EXPECT_GT(found.lines, 20);
}

} // namespace
