// One sheet of the basic elements (a title row, a survey-date scale, a blank
// row and free texts) as the user sees it in its window at two zooms, printed
// to PDF and written through the CAD back end.
#include "IndependentReaders.h"
#include "SheetWindowTestSupport.h"

#include "common/OleDate.h"
#include "document/dateaxis/CFigSurveyDate.h"
#include "document/elements/CFigBlank.h"
#include "document/elements/CFigText.h"
#include "document/elements/CFigTitle.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// Builds the same sheet afresh for each test. The order in SetUp matters: the fonts and the
// message handler come first, then the window factory, and only then the sheet, which calls the
// factory while it is being made.
class SheetOfElementsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FontsModule::BuildFontList();
        // Gathers the texts of message boxes and answers Ok, so that no box waits for a user; the
        // tests print the texts when an output fails.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages << box.text;
            return QMessageBox::Ok;
        });
        CDrawInfo::WindowFactory = [this](CDrawInfo& s) {
            auto window = std::make_shared<PaperForm>(s, std::make_unique<SheetViewEvents>(s));
            // Keeps a plain pointer for the tests, while the shared pointer returned below goes to
            // the sheet.
            form = window.get();
            return window;
        };
        // The sheet makes its window when it is made.
        owned = std::make_unique<CDrawInfo>();
        CDrawInfo& sheet = *owned;
        sheet.Caption = QStringLiteral("北山地区 観測グラフ");
        sheet.PaperInfo().SetPaperSize(4);
        CGraphInfo& frame = sheet.GraphInfo();
        frame.SetWidthTotal(260.0);
        frame.SetWidthTitle(20.0);
        frame.SetWidthLegend(15.0);
        // Dates are day numbers held as doubles. The period from 1 April to 30 September spans 182
        // days, and the dated text below, at 15 July, falls 105 days into it.
        frame.DateStart = double(OleDate::DayNumber(2024, 4, 1));
        frame.DateEnd = double(OleDate::DayNumber(2024, 9, 30));

        // Rows stack from the graph origin upwards in list order: the title row
        // at the bottom, the date scale above it, then the blank row.
        auto title = std::make_unique<CFigTitle>();
        title->Title = QStringLiteral("北山地区 地すべり観測結果");
        title->UnderLine = true;
        title->SetHeight(15.0);
        sheet.LstFigure.Add(std::move(title));
        auto scale = std::make_unique<CFigSurveyDate>();
        scale->DateStyle = 2;
        scale->MePitch = 10;
        scale->Font.name = QStringLiteral("IPAPGothic");
        scale->MeFont.name = QStringLiteral("IPAPGothic");
        sheet.LstFigure.Add(std::move(scale));
        sheet.LstFigure.Add(std::make_unique<CFigBlank>());
        auto note = std::make_unique<CFigText>();
        note->SetStr(QStringLiteral("豪雨により変位増大"));
        note->SetOrgX(40.0);
        note->SetOrgY(60.0);
        sheet.LstFigure.Add(std::move(note));
        auto dated = std::make_unique<CFigText>();
        dated->SetStr(QStringLiteral("対策工完了"));
        // This text gets a height and a date but no x of its own, unlike the note before it.
        dated->SetOrgY(75.0);
        dated->SetSpecifyDate(true);
        dated->Setmdate(double(OleDate::DayNumber(2024, 7, 15)));
        sheet.LstFigure.Add(std::move(dated));
        // Both calls work on the figures already in the list, so they come after the last Add; a
        // figure added later would miss them.
        sheet.LstFigure.SetGraphWidth(frame.WidthTotal());
        sheet.LstFigure.SetGraphsHeight();
    }
    void TearDown() override
    {
        // The sheet goes first, while the hooks and the message list it may still use exist. The
        // hooks are static and hold this fixture or a local printer, so they must be cleared
        // before the next test runs.
        owned.reset();
        CDrawInfo::WindowFactory = nullptr;
        CDrawInfo::CurrentPrinter = nullptr;
        CDrawInfo::AskPrintScale = nullptr;
        MessageBoxes::SetHandler(nullptr);
        PaperModule::ScreenPixelsPerMm = 0.0;
    }

    CDrawInfo& Sheet() { return *owned; }

    std::unique_ptr<CDrawInfo> owned;
    // Set by the window factory, so it is null until the sheet has been made.
    PaperForm* form = nullptr;
    QStringList messages;
    QTemporaryDir dir;
};

// Counts the pixels whose colour is not pure white. The mask drops the alpha byte, so opaque white
// counts as paper whatever the image format, while the pale edges of smoothed text count as ink.
int InkedPixels(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    return ink;
}

TEST_F(SheetOfElementsTest, TheWindowShowsTheSheetAtTwoZooms)
{
    Sheet().ShowView(true, false);
    ASSERT_NE(form, nullptr);
    form->resize(1000, 720);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QCoreApplication::processEvents();
    // Paints at once, so that the grab shows the sheet at its present size and zoom.
    form->Picture().repaint();
    const QImage whole = form->Picture().grab().toImage();
    form->grab().save(QDir::currentPath() + "/SheetOfElements.png");
    form->ToolbarAction(QStringLiteral("GR_ZOOMIN"))->trigger();
    form->ToolbarAction(QStringLiteral("GR_ZOOMIN"))->trigger();
    // The rows stand low on the paper: the user scrolls down to them.
    form->VerticalBar().setValue(form->VerticalBar().maximum() * 3 / 4);
    form->HorizontalBar().setValue(form->HorizontalBar().minimum());
    QCoreApplication::processEvents();
    form->Picture().repaint();
    const QImage near = form->Picture().grab().toImage();
    form->grab().save(QDir::currentPath() + "/SheetOfElements-zoomed.png");
    // The fixed number rules out an empty sheet; the comparison after it shows that zooming
    // enlarged the rows and did not move them out of view.
    EXPECT_GT(InkedPixels(whole), 2000);
    EXPECT_GT(InkedPixels(near), InkedPixels(whole)) << "nearer, the same rows cover more of the window";
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(SheetOfElementsTest, ThePrintedSheetIsAPdfWithItsTexts)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("Sheet().pdf"));
    printer.setOutputFileName(pdf);
    // The hooks stand in for the dialogs: one hands over the PDF printer, the other answers the
    // question for the scale with 100, so printing runs without a user.
    CDrawInfo::CurrentPrinter = [&] { return &printer; };
    CDrawInfo::AskPrintScale = [](double, double, int16_t, const QString&) { return int16_t(100); };
    ASSERT_EQ(Sheet().PrintOut(1.0), SheetOutputResult::Done) << messages.join('\n').toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF starts with these four bytes. They would also be there with nothing on the page, so
    // the size is checked too.
    EXPECT_TRUE(file.read(4) == "%PDF");
    EXPECT_GT(file.size(), 3000);
}

TEST_F(SheetOfElementsTest, TheDxfHoldsTheTitleTheDatesAndTheFreeTexts)
{
    const QString path = dir.filePath(QStringLiteral("観測グラフ.dxf"));
    // Saving is checked before the test may be skipped, so it is covered even where the Python
    // reader is not installed.
    ASSERT_EQ(Sheet().SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const IndependentReaders::DxfSummary found = IndependentReaders::ReadDxf(path);
    ASSERT_TRUE(found.failure.isEmpty()) << found.failure.toStdString();
    EXPECT_EQ(found.errors, 0);
    // The separator keeps the end of one text and the start of the next from forming an expected
    // word between them.
    const QString texts = found.texts.join(QLatin1Char('|'));
    for (const char* expected : {"北山地区", "2024", "豪雨により変位増大", "対策工完了"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.toStdString();
}

} // namespace
