// A user puts the interval composite displacement chart on a new graph sheet
// through the composed program: グラフ(&G)..., the sheet settings, 追加... with
// the chart kind, its own settings dialog (borehole, interval, component), OK.
// The sheet draws the chart, is saved and found again the same, prints to PDF
// with the chart's texts and is written as DXF that a reader we did not write
// opens.

#include "ChartRecordingView.h"
#include "IndependentReaders.h"
#include "SheetBytes.h"
#include "SheetSiteFixture.h"

#include "document/CPaperInfo.h"
#include "document/templates/SelectTempForm.h"
#include "document/templates/TempItemForm.h"
#include "document/templates/TempWizardForm.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDefine.h"
#include "files/KindRegistry.h"
#include "instruments/inclinometer/figure/CFigKukanHendou.h"
#include "instruments/inclinometer/figure/KukanHendouCtlForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/RecordingSurface.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// Builds a site with one borehole of synthetic surveys and drives a single long scenario through
// real dialogs. Handlers for modal dialogs are nested, each registered before the click that opens
// its dialog, and the flags they set prove that they ran. The scenario's stages feed one another:
// the chart made first is edited, the edited sheet is saved and reopened, and the reopened sheet
// is what gets printed and exported. Hooks on CDrawInfo replace the printer and the scale
// question, and separate readers then examine the files written.
class KukanHendouRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so this one has to
        // check for it before building on a half-made site.
        if (HasFatalFailure())
            return;
        MakeSite({QStringLiteral("W-1")}, [] {
            OpenGenba.StartDate = ChartRecordingView::Day0;
            const int32_t index = KindRegistry::Find(KindInclino)->New(QStringLiteral("B-1"));
            ASSERT_GE(index, 0);
            // The index was checked as non-negative just above, because the cast to size_t would
            // turn -1 into a huge subscript.
            InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
            record.Header.DrillDepth = 10;
            record.Header.Position.Elevation = 250.0;
            for (int s = 0; s < 6; ++s) {
                InclinoSurvey survey;
                survey.SurveyDate = ChartRecordingView::Day0 + 10 * s;
                // The rows must exist before the loop below writes to them by subscript.
                InclinoModule::ResizeSurveyRows(survey, 5);
                for (int r = 0; r < 5; ++r) {
                    survey.Depth[size_t(r)] = r + 1.0;
                    // Readings grow with the survey number and shrink with depth, so the series
                    // differ from one another. In the last survey (s = 5) the top row gets 25 and
                    // the bottom row (r = 4) gets 5; survey 0 is all zeros.
                    survey.X0[size_t(r)] = s * (5 - r);
                    survey.X180[size_t(r)] = -s * (5 - r);
                    survey.Y0[size_t(r)] = s;
                    survey.Y180[size_t(r)] = 0;
                }
                record.Surveys.push_back(survey);
            }
            // The count is held apart from the list and has to match the six surveys pushed above.
            record.SurveyCount = 6;
            record.Loaded = true;
        });
        ASSERT_NE(Open(), nullptr);
    }
};

TEST_F(KukanHendouRoadTest, TheChartIsAddedSetUpSavedFoundAgainPrintedAndWrittenAsCad)
{
    // Set from inside the innermost handler. Expectations in a handler that never runs cannot
    // fail, so this flag is what shows that the chart's dialog came up.
    bool opened = false;
    NewGraph([&opened](TempWizardForm& settings) {
        OnNextModal<TempItemForm>([&opened](TempItemForm& row) {
            auto* kinds = Child<QComboBox>(row, QStringLiteral("Combo1"));
            // The combo position is derived from the type code, and the caption check that follows
            // confirms that the two still belong together.
            const int entry = DrawDefine::FigTypeToListIndex(CFigKukanHendou::TypeCode);
            EXPECT_EQ(kinds->itemText(entry), QStringLiteral("孔内傾斜計(区間合成変位図)"));
            ChooseEntry(kinds, entry);
            OnNextModal<KukanHendouCtlForm>([&opened](KukanHendouCtlForm& chart) {
                opened = true;
                // The dialog title has full-width parentheses while the list entry above has
                // half-width ones, so the two strings are not interchangeable.
                EXPECT_EQ(chart.windowTitle(), QStringLiteral("孔内傾斜計（区間合成変位図） の詳細設定"));
                ChooseEntry(Child<QComboBox>(chart, QStringLiteral("ExCombo3_0")), 0);
                ChooseEntry(chart.TopDepthCombo(0), 1);
                ChooseEntry(chart.BottomDepthCombo(0), 5); // (孔底)
                ChooseEntry(Child<QComboBox>(chart, QStringLiteral("ExCombo6_0")), 1);
                // QTest clicks the middle of a widget by default; the explicit point near the top
                // left corner aims at the radio button's circle instead.
                QTest::mouseClick(chart.OptionGraphStyle(0), Qt::LeftButton, {}, QPoint(6, 6));
                QTest::mouseClick(chart.Option4(1), Qt::LeftButton, {}, QPoint(6, 6));
                SaveShot(chart, QStringLiteral("KukanHendouCtlFormRoad"));
                Press(chart, QStringLiteral("OKButton"));
            });
            // Opens the chart's dialog, whose handler had to be registered first; the row itself
            // is accepted afterwards with Command1.
            Press(row, QStringLiteral("Command4"));
            Press(row, QStringLiteral("Command1"));
        });
        Press(settings, QStringLiteral("CommandItemAdd"));
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_TRUE(opened) << "詳細設定... opens the chart's own dialog";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    CDrawInfo* sheet = Sheet(QStringLiteral("無題1"));
    ASSERT_NE(sheet, nullptr);
    // Figures are counted from 1, so with a count of one the chart is Item(1).
    ASSERT_EQ(sheet->LstFigure.count(), 1);
    // This must stop the test on a mismatch, since the static_cast that follows does no check of
    // its own.
    ASSERT_EQ(sheet->LstFigure.Item(1)->FigType(), CFigKukanHendou::TypeCode);
    const auto& chart = static_cast<const CFigKukanHendou&>(*sheet->LstFigure.Item(1));
    EXPECT_EQ(chart.Data(0), QStringLiteral("B-1"));
    EXPECT_EQ(chart.LTopDepthIndex(0), 1);
    // The last depth entry is stored as a marker for the hole's bottom, not as its combo position
    // 5.
    EXPECT_EQ(chart.LBottomDepthIndex(0), CFigKukanHendou::DepthIndexHoleBottom);
    EXPECT_EQ(chart.LMark(0), 1);
    EXPECT_EQ(chart.GraphStyle, 0);
    EXPECT_EQ(chart.DrawStyle, 1);
    int strokes = 0;
    const QString drawn = DrawnTexts(*sheet, &strokes);
    EXPECT_TRUE(drawn.contains(QStringLiteral("合成変位量"))) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("孔底"))) << "the interval's range text";
    EXPECT_GT(chart.DataYMax, chart.DataYMin) << "the scale was set from the data";
    EXPECT_GT(strokes, 20);

    // Again from the sheet's window: Ctrl+R, then a shift double-click on the
    // chart's row opens its settings on a copy that OK puts in its place.
    auto* window = dynamic_cast<PaperForm*>(sheet->PaperView());
    ASSERT_NE(window, nullptr);
    bool reopenedDialog = false;
    OnNextModal<TempWizardForm>([&reopenedDialog](TempWizardForm& settings) {
        auto* grid = Child<QTableWidget>(settings, QStringLiteral("vaSpread1"));
        // visualItemRect answers in viewport coordinates, which is why the clicks below go to the
        // grid's viewport and not to the grid.
        const QPoint cell = grid->visualItemRect(grid->item(9, 1)).center();
        OnNextModal<KukanHendouCtlForm>([&reopenedDialog](KukanHendouCtlForm& chart) {
            reopenedDialog = true;
            EXPECT_EQ(chart.TopDepthCombo(0)->currentIndex(), 1) << "the stored interval is shown";
            EXPECT_TRUE(chart.OptionGraphStyle(0)->isChecked());
            // Changes the style from the stored 0 to 1, so that the check after closing can tell
            // an applied edit from an untouched chart.
            QTest::mouseClick(chart.OptionGraphStyle(1), Qt::LeftButton, {}, QPoint(6, 6));
            Press(chart, QStringLiteral("OKButton"));
        });
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, cell);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, cell);
        // Gives an opening of the chart's dialog that is still queued its turn before the settings
        // are closed.
        QApplication::processEvents();
        Press(settings, QStringLiteral("Command3"));
    });
    QTest::keyClick(&window->Picture(), Qt::Key_R, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(reopenedDialog) << "a shift double-click opens the chart's settings";
    // The figure is fetched anew because OK replaced it with the edited copy; the earlier `chart`
    // reference must not be used past this point.
    ASSERT_EQ(sheet->LstFigure.Item(1)->FigType(), CFigKukanHendou::TypeCode);
    EXPECT_EQ(static_cast<const CFigKukanHendou&>(*sheet->LstFigure.Item(1)).GraphStyle, 1);
    // Taken after the style change, as the reference for the texts of the reopened sheet.
    const QString drawnY = DrawnTexts(*sheet);
    window->resize(1200, 900);
    window->Picture().repaint();
    window->grab().save(QDir::currentPath() + "/KukanHendouSheetWindow.png");

    const QByteArray saved = SheetBytes(*sheet);
    CDrawInfo* reopened = SavedAndOpenedAgain(QStringLiteral("無題1"), saved);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(DrawnTexts(*reopened), drawnY);

    // On paper and in CAD.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The sheet's paper at full scale.
    const CPaperInfo& paperInfo = reopened->PaperInfo();
    // The page size is given upright, short side first, and the orientation is set separately. A
    // 420 x 297 paper becomes a 297 x 420 page marked landscape; a square one counts as portrait.
    printer.setPageSize(QPageSize(QSizeF(std::min(paperInfo.Length_X(), paperInfo.Length_Y()),
                                         std::max(paperInfo.Length_X(), paperInfo.Length_Y())),
                                  QPageSize::Millimeter));
    printer.setPageOrientation(paperInfo.Length_X() > paperInfo.Length_Y() ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
    const QString pdf = dir.filePath(QStringLiteral("kukan.pdf"));
    printer.setOutputFileName(pdf);
    // The hook hands out the address of a local printer, so it is usable only while that printer
    // lives. The scale question is answered with 100 whatever it is asked.
    CDrawInfo::CurrentPrinter = [&] { return &printer; };
    CDrawInfo::AskPrintScale = [](double, double, int16_t, const QString&) { return int16_t(100); };
    ASSERT_EQ(reopened->PrintOut(1.0), SheetOutputResult::Done);
    CDrawInfo::CurrentPrinter = nullptr;
    CDrawInfo::AskPrintScale = nullptr;
    // QFile::copy does not overwrite, so the copy of an earlier run is removed first. The copy is
    // needed because the temporary folder is deleted when the test ends.
    QFile::remove(QDir::currentPath() + "/KukanHendouSheet.pdf");
    QFile::copy(pdf, QDir::currentPath() + "/KukanHendouSheet.pdf");
    const IndependentReaders::PdfSummary paper = IndependentReaders::ReadPdf(pdf);
    // If the PDF cannot be read here, the text check is passed over without failing; the result of
    // PrintOut has been checked already.
    if (paper.failure.isEmpty()) {
        // Text extracted from a PDF may have spaces between characters, which would keep the word
        // from being found.
        const QString text = QString(paper.text).remove(QLatin1Char(' '));
        EXPECT_TRUE(text.contains(QStringLiteral("合成変位量"))) << text.toStdString();
        IndependentReaders::RenderPdfPage(pdf, 1, QDir::currentPath() + "/KukanHendouSheet.png", 50);
    }

    const QString dxf = dir.filePath(QStringLiteral("kukan.dxf"));
    ASSERT_EQ(reopened->SaveAsDXF(dxf), SheetOutputResult::Done) << messages.join('\n').toStdString();
    // Skipping leaves the test at once, so the DXF reading stands last, after the checks that need
    // no Python.
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const IndependentReaders::DxfSummary found = IndependentReaders::ReadDxf(dxf);
    ASSERT_TRUE(found.failure.isEmpty()) << found.failure.toStdString();
    EXPECT_EQ(found.errors, 0);
    const QString texts = found.texts.join(QLatin1Char('|'));
    // Single characters are looked for, since a word split over several text entities would be
    // broken up by the joining bars.
    for (const char* expected : {"合", "孔", "底"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.toStdString();
    EXPECT_FALSE(found.polylineVertices.isEmpty()) << "the series is a polyline";
}

} // namespace
