// A user prints a calculation sheet through the composed program: from the
// site tree the instrument's entry window, its "印刷..." button, and the print
// dialog of the instrument's kind with its readings listed, the auto-save
// clock stopped while it is open.

#include "FileDialogDriving.h"
#include "IndependentReaders.h"
#include "PreviewPrintJobs.h"
#include "SeriesChartReadings.h"
#include "SheetSiteFixture.h"

#include "common/ResourceFolder.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "platform/grid/SpreadGrid.h"
#include "reports/timeseries/TsPrForm.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace {

// Drives the composed program from a leaf of the site tree to the print dialog, checking what the
// dialog lists, how print jobs are named and what the Excel output writes. Set-up fills a site and
// opens the main window; a test then opens an entry window and clicks its print button. Work
// inside a modal dialog is done by handlers registered with OnModalOnceShown before the click that
// opens it. Message boxes are read back from the shared `messages`, and `answer` holds the reply a
// question gets.
class CalcSheetPrintRoadTest : public SheetSiteFixture, protected SeriesChartReadings {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        // A fatal assertion in the base set-up returns only from that function, so it has to be
        // looked for here before the site is built on top of it.
        if (HasFatalFailure())
            return;
        // One instrument of each kind the tests walk through. The number of readings given to each
        // is the row count the first test expects in its dialog, such as three for E-1 and one for
        // O-1.
        MakeSite({QStringLiteral("W-1")}, [] {
            AddTilt(QStringLiteral("T-1"), {{0, 1, 1}, {1, 2, 2}});
            AddExpand(QStringLiteral("E-1"), {{0, 1}, {1, 2}, {2, 3}});
            AddOther(QStringLiteral("O-1"), {{0, 1}});
            AddGps(QStringLiteral("G-1"), {{0, 1, 2, 3}, {1, 1, 2, 3}});
            AddClino(QStringLiteral("C-1"), {{0, 1, 2, 3}});
            AddAnchor(QStringLiteral("A-1"), {{0, 1}, {1, 2}});
            FlowMeterGaugeRecord& flow =
                FlowMeterModule::FlowMeterTable[size_t(FlowMeterModule::NewFlowMeterGauge(QStringLiteral("F-1")))];
            flow.Loaded = true;
            // The points have to exist before they are assigned by index below, and their count is
            // the 2 rows expected for F-1.
            FlowMeterModule::ResizeFlowMeterPoints(flow, 2);
            flow.Points[0] = ObservationPoint{45000.0, 12.5, QString()};
            flow.Points[1] = ObservationPoint{45001.0, 13.5, QString()};
        });
        ASSERT_NE(Open(), nullptr);
    }

    // The entry window of the instrument, opened from its leaf, and its "印刷..." button.
    std::pair<QMdiSubWindow*, QPushButton*> OpenEntryWindow(int16_t kind, const QString& name)
    {
        DoubleClick(Tree().Node(Tree().SearthTreeNodes(kind, name)));
        Settle();
        // The first document with such a button wins, whichever leaf was double-clicked. A caller
        // that opens several instruments in turn must therefore close each window before the next,
        // or it gets the earlier one back.
        for (QMdiSubWindow* document : Documents())
            if (auto* button = ButtonCaptioned(*document, QStringLiteral("印刷...")))
                return {document, button};
        // Reached when no document has the button; callers assert on the button before they use
        // either pointer.
        return {nullptr, nullptr};
    }
};

TEST_F(CalcSheetPrintRoadTest, PrintOfAnEntryWindowOpensTheKindsPrintDialog)
{
    struct Case {
        int16_t kind;
        const char* name;
        const char16_t* caption;
        int rows;
    };
    const Case cases[] = {
        {KindTilt, "T-1", u"地盤傾斜計計算書の印刷", 2},
        {KindExpand, "E-1", u"地盤伸縮計計算書の印刷", 3},
        {KindOther, "O-1", u"その他時系列計算書の印刷", 1},
        {KindGps, "G-1", u"ＧＰＳ計算書の印刷", 2},
        {KindClinoPole, "C-1", u"クリノポールデータ一覧表の印刷", 1},
        {KindAnchorLdm, "A-1", u"アンカー荷重計データ一覧表の印刷", 2},
        {KindFlowMeter, "F-1", u"流量計データ一覧表の印刷", 2},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const auto [window, print] = OpenEntryWindow(c.kind, name);
        ASSERT_NE(print, nullptr) << c.name << ": the entry window opens from its leaf; " << Documents().size()
                                  << " documents, " << messages.join(u'|').toStdString();
        // Started by hand so that finding it inactive inside the dialog shows that opening the
        // dialog stopped it, and finding it active afterwards shows that it was started again.
        Frame().Timer1().start();
        // The expectations in the handler would be skipped without a failure if the dialog never
        // came up; this flag turns that into one.
        bool reached = false;
        OnModalOnceShown<TsPrForm>([&](TsPrForm& dialog) {
            reached = true;
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf16(c.caption));
            EXPECT_EQ(dialog.fileName, name);
            EXPECT_EQ(dialog.vaSpread1->MaxRows(), c.rows) << c.name;
            // While the dialog is open its grid is found by the instrument's kind; after it has
            // closed, the same lookup must give null, as checked below.
            EXPECT_EQ(TsPrForm::DateGridOfKind(c.kind), dialog.vaSpread1);
            EXPECT_FALSE(Frame().Timer1().isActive()) << "the auto-save clock waits for the dialog";
            if (c.kind == KindTilt)
                SaveShot(dialog, QStringLiteral("CalcSheetPrintRoad"));
            // No current cell is marked in the tick list before the user picks one.
            auto* ticks = dialog.vaSpread1->findChild<QTableView*>();
            ASSERT_NE(ticks, nullptr);
            EXPECT_FALSE(ticks->currentIndex().isValid()) << c.name;
            const QModelIndex date = ticks->model()->index(0, 1);
            // The click goes to the viewport because an item view takes its mouse input there, and
            // visualRect is in viewport coordinates.
            QTest::mouseClick(ticks->viewport(), Qt::LeftButton, {}, ticks->visualRect(date).center());
            EXPECT_EQ(ticks->currentIndex(), date) << "a click marks its cell";
            QTest::mouseClick(dialog.Command3, Qt::LeftButton);
        });
        QTest::mouseClick(print, Qt::LeftButton);
        Settle();
        EXPECT_TRUE(reached) << c.name;
        EXPECT_TRUE(Frame().Timer1().isActive()) << c.name;
        EXPECT_EQ(TsPrForm::DateGridOfKind(c.kind), nullptr) << c.name;
        // Leaves no entry window behind for the next round's search to find first.
        window->close();
        Settle();
    }
}

// Every print command of the sheet's preview sends a job named after the
// heading its first page prints and its instrument.
TEST_F(CalcSheetPrintRoadTest, ThePreviewsPrintJobsAreNamedAfterTheSheetsHeadingAndItsInstrument)
{
    const struct {
        int16_t kind;
        const char* name;
    } cases[] = {
        {KindTilt, "T-1"},      {KindExpand, "E-1"},    {KindOther, "O-1"},     {KindGps, "G-1"},
        {KindClinoPole, "C-1"}, {KindAnchorLdm, "A-1"}, {KindFlowMeter, "F-1"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const auto [window, print] = OpenEntryWindow(c.kind, name);
        ASSERT_NE(print, nullptr) << c.name;
        QStringList jobs;
        QString job;
        OnModalOnceShown<TsPrForm>([&](TsPrForm& dialog) {
            // Registered from within the outer handler, before Command2 opens the preview. The
            // dialogs are then left from the inside out: Command6 in the preview, Command3 in the
            // print dialog.
            OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
                job = JobNameAfterHeading(preview, name);
                jobs = PrintedJobNames(preview);
                QTest::mouseClick(preview.Command6, Qt::LeftButton);
            });
            QTest::mouseClick(dialog.Command2, Qt::LeftButton);
            QTest::mouseClick(dialog.Command3, Qt::LeftButton);
        });
        QTest::mouseClick(print, Qt::LeftButton);
        Settle();
        // A name that begins with a blank would mean that nothing stood before the instrument's
        // part of it.
        EXPECT_FALSE(job.startsWith(u' ')) << c.name << ": the first page prints a heading";
        EXPECT_EQ(jobs, JobsNamed(job)) << c.name << " " << messages.join(u'|').toStdString();
        window->close();
        Settle();
    }
}

} // namespace

namespace {

// "Excel出力" of a tiltmeter's print dialog, reached from its entry window,
// writes a workbook of four pages that openpyxl reads.
TEST_F(CalcSheetPrintRoadTest, ExcelOutputWritesTheWorkbookOfTheTicks)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    // Set-up has already opened a site, so its main window is closed before another site is made
    // and opened.
    CloseFrame();
    ASSERT_NO_FATAL_FAILURE(MakeSite({QStringLiteral("W-1")}, [] {
        std::vector<std::tuple<double, double, double>> readings;
        // 85 readings, the second value running from 0 to 42 in steps of 0.5, enough to fill the
        // four sheets p1 to p4 expected below.
        for (int i = 0; i < 85; ++i)
            readings.emplace_back(i, 0.5 * i, 1.0);
        AddTilt(QStringLiteral("T-9"), readings);
    }));
    ASSERT_NE(Open(), nullptr);
    DoubleClick(Tree().Node(Tree().SearthTreeNodes(KindTilt, QStringLiteral("T-9"))));
    Settle();
    ASSERT_FALSE(Documents().isEmpty());
    QPushButton* print = ButtonCaptioned(*Documents().last(), QStringLiteral("印刷..."));
    ASSERT_NE(print, nullptr);
    const QString path = QDir(temp.path()).filePath(QStringLiteral("傾斜.xlsx"));
    OnModalOnceShown<TsPrForm>([&](TsPrForm& dialog) {
        OnModalOnceShown<QFileDialog>([&](QFileDialog& save) {
            EXPECT_EQ(save.objectName(), QStringLiteral("TsWorkbookSaveDialog"));
            SaveShot(save, QStringLiteral("TsWorkbookSaveDialog"));
            TypeFileName(save, QStringLiteral("地盤傾斜計計算書 T-9.xlsx"), path);
        });
        // Set before the click, as the question is asked while the click is still being handled.
        answer = QMessageBox::No; // do not open the saved book
        QTest::mouseClick(dialog.ExcelButton, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for another output";
        QTest::mouseClick(dialog.Command3, Qt::LeftButton);
    });
    QTest::mouseClick(print, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(QFileInfo::exists(path));
    // The script prints three lines, which are read below as entries 1 to 3; entry 0 holds the
    // sheet names. The formats are taken from float cells only, so a cell read as an int does not
    // count.
    const QStringList lines = IndependentReaders::ReadWorkbookLines(
        path, QStringLiteral("ws = wb.worksheets[0]\n"
                             "marks = [c.value for r in ws.iter_rows() for c in r if isinstance(c.value, str) and c.value.startswith('#')]\n"
                             "print(len(marks))\n"
                             "vals = [c.value for r in ws.iter_rows() for c in r if c.value is not None]\n"
                             "print('T-9' in vals, '2024/ 4/ 1' in vals)\n"
                             "ws = wb.worksheets[1]\n"
                             "print(sorted({c.number_format for r in ws.iter_rows() for c in r if isinstance(c.value, float)}))\n"));
    ASSERT_FALSE(lines.isEmpty());
    // value() gives an empty string past the end of the list, so a script that stops early fails
    // these comparisons instead of reading out of range.
    EXPECT_EQ(lines.value(0), QStringLiteral("p1,p2,p3,p4"));
    EXPECT_EQ(lines.value(1), QStringLiteral("0")) << "no mark is left";
    EXPECT_EQ(lines.value(2), QStringLiteral("True True"));
    EXPECT_EQ(lines.value(3), QStringLiteral("['0.0']")) << "numbers of one decimal keep it";
}

// A template that is not there: the error once, no save dialog, no workbook.
TEST_F(CalcSheetPrintRoadTest, AMissingTemplateIsReportedAndNothingIsWritten)
{
    const QString shipped = ResourceFolder::Path();
    // The temporary folder stands in for the resource folder, so the template is not found when
    // the Excel output asks for it.
    ResourceFolder::SetPath(temp.path());
    DoubleClick(Tree().Node(Tree().SearthTreeNodes(KindAnchorLdm, QStringLiteral("A-1"))));
    Settle();
    QPushButton* print = nullptr;
    for (QMdiSubWindow* document : Documents())
        for (QPushButton* button : document->findChildren<QPushButton*>())
            if (button->text() == u"印刷...")
                print = button;
    ASSERT_NE(print, nullptr);
    OnModalOnceShown<TsPrForm>([&](TsPrForm& dialog) {
        QTest::mouseClick(dialog.ExcelButton, Qt::LeftButton);
        QTest::mouseClick(dialog.Command3, Qt::LeftButton);
    });
    QTest::mouseClick(print, Qt::LeftButton);
    Settle();
    // The path is static and outlives the test. It is put back ahead of the checks on the
    // messages, since a failing ASSERT_EQ returns at once.
    ResourceFolder::SetPath(shipped);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Excelファイルをオープンできませんでした。"))) << messages[0].toStdString();
    // The same temporary folder is searched for workbooks, so one written there under another name
    // would be noticed too.
    EXPECT_TRUE(QDir(temp.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files).isEmpty());
}

} // namespace
