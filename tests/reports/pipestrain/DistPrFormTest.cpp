// The pipe strain report dialogs driven as a user drives them: the report
// choice, the survey ticks, the base date, the page limit, the hand-over of
// the prepared table to a report builder and the dialog held still while a
// builder runs.

#include "GridTyping.h"
#include "RecordedMessageBoxes.h"
#include "ReportSite.h"
#include "WindowDriving.h"

#include "common/HelpTopics.h"
#include "document/dates/DateForm.h"
#include "platform/grid/SpreadGrid.h"
#include "print/DetailPrintForm.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"
#include "reports/pipestrain/DistPrForm.h"
#include "reports/pipestrain/DistPrSelectForm.h"
#include "reports/pipestrain/DistReportHooks.h"
#include "reports/pipestrain/DistRptModule.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Clicks through the report dialogs and checks what reaches the user and the report builders. A
// typical test adds surveys to the gauge, makes a DistPrForm for one of three report types and
// clicks an output button; after its checks the dialog prepares the shared table and calls a hook
// of DistReportHooks. Recording lambdas in those hooks copy the request and the table during the
// call. A modal dialog blocks the click that opens it, so its handler is set up before the click.
// Hooks, table and base index are global and are put back in TearDown.
class DistPrFormTest : public ReportSiteTest {
protected:
    void SetUp() override
    {
        ReportSiteTest::SetUp();
        OpenGenba.DateFormat = 1;
        gauge = DistModule::NewDistGauge(QStringLiteral("P-1"));
        Gauge().Loaded = true;
        // Layout 0 is one direction; a test that needs two sets 1, which changes the sheet title
        // and the rows a page holds.
        Gauge().GaugeLayout = 0;
    }
    void TearDown() override
    {
        // The recording lambdas refer to locals of the finished test, so no hook may stay set for
        // the next one. Other tests need the hooks empty to see the dialog's answer without a
        // builder.
        DistReportHooks::BuildPages = {};
        DistReportHooks::BuildWorkbook = {};
        DistReportHooks::EditDepthOptions = {};
        DistRptModule::ClearSheetValues();
        DistRptModule::SetBaseDateIndex(-1);
        PrintModule::PrintItemName.clear();
        ReportSiteTest::TearDown();
    }
    DistGaugeRecord& Gauge() { return DistModule::DistGauges[size_t(gauge)]; }
    // Row r, counted from 0, lies at 0.5 × (r + 1) with XN - XR = r, so 3 rows give depths 0.5,
    // 1.0, 1.5 and differences 0, 1, 2. The returned reference holds until the next AddSurvey,
    // because push_back may move the surveys.
    DistSurvey& AddSurvey(double date, int rows, double coefficient = 1.0)
    {
        DistSurvey s;
        s.SurveyDate = date;
        // The row arrays need their size before the loop writes to them by index.
        DistModule::SizeSurveyRows(s, rows, false);
        for (int r = 0; r < rows; ++r) {
            s.Depth[size_t(r)] = 0.5 * (r + 1);
            s.XN[size_t(r)] = 100 + r;
            s.XR[size_t(r)] = 100;
        }
        s.Coefficient = coefficient;
        Gauge().Surveys.push_back(std::move(s));
        Gauge().SurveyCount = int32_t(Gauge().Surveys.size());
        return Gauge().Surveys.back();
    }
    // A click on the option's circle, as on a short caption in a wide row.
    static void ClickOption(QRadioButton* option)
    {
        // QTest clicks the middle of a widget by default. In a wide row that lies beyond the
        // caption, where a radio button does not react.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    }
    static QStringList Ticks(SpreadGrid& grid)
    {
        QStringList ticks;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            ticks << GridTyping::CellText(grid, r, 1);
        return ticks;
    }
    // Answers the date dialog with a date: the value goes into the global DateDialogValue,
    // DialogOK is set and done() ends the modal loop. The handler comes before the click, which
    // does not return until the dialog is closed.
    static void PickBaseDate(DistPrForm& form, double date)
    {
        OnNextModal<DateForm>([date](DateForm& d) {
            DateDialogValue = date;
            d.DialogOK = true;
            d.done(QDialog::Accepted);
        });
        QTest::mouseClick(form.CommandDate, Qt::LeftButton);
    }
    // Returns a copy, so a test keeps the table of one output even after a later output prepares
    // it again.
    static DistRptModule::DistSheetTable Table()
    {
        DistRptModule::DistSheetTable copy;
        DistRptModule::GetSheetValues(copy, true);
        return copy;
    }
    // What a builder was handed, and the table as it found it.
    struct Handed {
        int calls = 0;
        DistReportRequest request;
        DistRptModule::DistSheetTable table;
    };
    // Both hooks write into the caller's objects by reference, so these must outlive the clicks.
    // The table is read inside the hook, at the moment a real builder would read it.
    void RecordBuilds(Handed& pages, Handed& workbook)
    {
        DistReportHooks::BuildPages = [&pages](PrintDocument&, const DistReportRequest& request, QWidget*) {
            ++pages.calls;
            pages.request = request;
            pages.table = Table();
        };
        DistReportHooks::BuildWorkbook = [&workbook](const DistReportRequest& request, QWidget*) {
            ++workbook.calls;
            workbook.request = request;
            workbook.table = Table();
        };
    }
    int32_t gauge = -1;
};

TEST_F(DistPrFormTest, TheChoiceStartsOnTheCumulativeSheetAndOpensTheDialogOfTheChosenReport)
{
    AddSurvey(Day(2021, 4, 1), 3);
    const struct {
        int radio;
        const char16_t* caption;
        bool inputValuesShown;
    } cases[] = {
        {0, u"パイプ式歪計計算書(累積変動量)の印刷", true},
        {1, u"パイプ式歪計計算書(変動量差)の印刷", true},
        {2, u"深度別変動量一覧表の印刷", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        OnNextModal<DistPrSelectForm>([&c](DistPrSelectForm& choice) {
            EXPECT_EQ(choice.windowTitle(), QStringLiteral("パイプ式歪計印刷タイプ選択"));
            // Holds in each round, so the choice made in the round before is not remembered.
            EXPECT_TRUE(choice.RptTypeRadio[0]->isChecked());
            if (c.radio == 0)
                SaveShot(choice, QStringLiteral("DistPrSelectForm"));
            ClickOption(choice.RptTypeRadio[c.radio]);
            QTest::mouseClick(choice.OKButtom, Qt::LeftButton);
        });
        // Without this flag the test would pass if the dialog never opened, as none of the checks
        // inside would run.
        bool opened = false;
        // The checks wait until the dialog is shown, because isVisible() is false for its widgets
        // before that.
        OnModalOnceShown<DistPrForm>([&](DistPrForm& form) {
            opened = true;
            EXPECT_EQ(form.windowTitle(), QString::fromUtf16(c.caption));
            EXPECT_EQ(form.SelectedDistReportType(), c.radio + 1);
            EXPECT_EQ(form.Label2->isVisible(), c.inputValuesShown);
            EXPECT_EQ(form.Option1[0]->isVisible(), c.inputValuesShown);
            EXPECT_EQ(form.Option1[1]->isVisible(), c.inputValuesShown);
            EXPECT_EQ(form.DepthColorOptionsButton->isVisible(), !c.inputValuesShown);
            EXPECT_TRUE(form.Option1[0]->isChecked());
            QTest::mouseClick(form.Command3, Qt::LeftButton);
        });
        DistPrForm::ShowFor(nullptr, QStringLiteral("P-1"));
        EXPECT_TRUE(opened);
    }

    // キャンセル leaves everything as it was and opens no output dialog.
    ModalRejecter<DistPrForm> outputs;
    OnNextModal<DistPrSelectForm>([](DistPrSelectForm& choice) {
        ClickOption(choice.RptTypeRadio[2]);
        QTest::mouseClick(choice.CancelButtom, Qt::LeftButton);
    });
    DistPrForm::ShowFor(nullptr, QStringLiteral("P-1"));
    // The third option was clicked before the cancel, so a count of 0 shows that the choice alone
    // opens nothing.
    EXPECT_EQ(outputs.Count(), 0);
    DistPrSelectForm closed;
    OnNextModal<DistPrSelectForm>([](DistPrSelectForm& choice) { choice.close(); });
    EXPECT_EQ(closed.ShowForm(), 2);
}

TEST_F(DistPrFormTest, TheGridListsEverySurveyAndAllOnNeverTicksOneWithoutADate)
{
    Gauge().InputInterval = 1;
    // Dates count in days, so + 0.5 is noon; InputInterval 1 makes the grid show the time.
    AddSurvey(Day(2021, 4, 1) + 0.5, 3, 1.25);
    AddSurvey(NoDate, 3);
    // A missing coefficient leaves its cell empty but does not cost the survey its tick, unlike a
    // missing date.
    AddSurvey(Day(2021, 4, 3), 3, MissingValue);
    DistPrForm form(QStringLiteral("P-1"), 1);
    SpreadGrid& grid = *form.vaSpread1;
    ASSERT_EQ(grid.MaxRows(), 3);
    EXPECT_EQ(GridTyping::CellText(grid, 1, 2), QStringLiteral("2021/04/01 12:00"));
    EXPECT_EQ(GridTyping::CellText(grid, 1, 3), QStringLiteral("1.2500"));
    EXPECT_EQ(GridTyping::CellText(grid, 2, 2), QStringLiteral("(日付なし)"));
    EXPECT_EQ(GridTyping::CellText(grid, 3, 3), QString());
    EXPECT_EQ(Ticks(grid), QStringList({"1", "0", "1"}));
    EXPECT_EQ(form.LabelDate->text(), QStringLiteral("2021/04/01 12:00"));
    EXPECT_EQ(DistPrForm::DateGrid(), &grid);
    EXPECT_EQ(PrintModule::SheetPrintHeader.KeikiName, QStringLiteral("P-1"));
    // Survey indices count from 0, so three surveys end at 2 while the grid's rows end at 3.
    EXPECT_EQ(PrintModule::SheetPrintHeader.EndIndex, 2);

    QTest::mouseClick(form.CommandCheckOff, Qt::LeftButton);
    EXPECT_EQ(Ticks(grid), QStringList({"0", "0", "0"}));
    QTest::mouseClick(form.CommandCheckOn, Qt::LeftButton);
    EXPECT_EQ(Ticks(grid), QStringList({"1", "0", "1"})) << "a survey without a date is never ticked";
    // Even a tick set by hand on the undated row goes with all off and does not come back with all
    // on.
    form.vaSpread1->SetText(1, 2, QStringLiteral("1"));
    QTest::mouseClick(form.CommandCheckOff, Qt::LeftButton);
    QTest::mouseClick(form.CommandCheckOn, Qt::LeftButton);
    EXPECT_EQ(Ticks(grid), QStringList({"1", "0", "1"}));
    form.show();
    SaveShot(form, QStringLiteral("DistPrForm"));

    DistPrForm list(QStringLiteral("P-1"), 3);
    list.show();
    SaveShot(list, QStringLiteral("DistPrFormList"));
}

TEST_F(DistPrFormTest, ABaseDateBetweenSurveysMovesToTheLaterAndOneAfterTheLastIsRefused)
{
    AddSurvey(Day(2021, 4, 1), 3);
    AddSurvey(Day(2021, 4, 5), 3);
    DistPrForm form(QStringLiteral("P-1"), 1);
    EXPECT_EQ(form.FindBaseSurvey(), 0);
    RecordedMessageBoxes boxes;
    PickBaseDate(form, Day(2021, 4, 3));
    EXPECT_EQ(form.LabelDate->text(), QStringLiteral("2021/04/05"));
    EXPECT_EQ(form.FindBaseSurvey(), 1);
    // There is no later survey to move to, so the 5th, taken by the pick before, stays the base
    // date.
    PickBaseDate(form, Day(2021, 4, 9));
    EXPECT_EQ(form.LabelDate->text(), QStringLiteral("2021/04/05"));
    EXPECT_EQ(form.FindBaseSurvey(), 1);
    PickBaseDate(form, Day(2021, 4, 1));
    EXPECT_EQ(form.FindBaseSurvey(), 0);
    // One recorder spans the three picks, so two messages show that the third pick gave none.
    EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("指定した日を観測日時に合わせました。"),
                                          QStringLiteral("基準日が観測期間から外れています。")}))
        << "a survey's own date moves nothing";
}

TEST_F(DistPrFormTest, SixtyRowsBy600DatesAreRefusedAnd500Accepted)
{
    // One direction: 50 rows a page, so 60 rows take 2 pages a date.
    for (int i = 0; i < 600; ++i)
        AddSurvey(Day(2020, 1, 1) + i, 60);
    Handed pages, workbook;
    RecordBuilds(pages, workbook);
    DistPrForm form(QStringLiteral("P-1"), 1);
    // 600 dates × 2 pages make 1200 pages, too many for the print and the workbook alike.
    for (QPushButton* output : {form.Command2, form.ExcelButton}) {
        RecordedMessageBoxes boxes;
        QTest::mouseClick(output, Qt::LeftButton);
        EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("印刷可能容量を超えています。印刷範囲を縮小してください。")});
    }
    EXPECT_EQ(pages.calls + workbook.calls, 0);
    EXPECT_EQ(Table().DateCount, 0) << "nothing is prepared";

    // Leaves 500 dates, or 1000 pages, which is still accepted.
    for (int r = 501; r <= 600; ++r)
        form.vaSpread1->SetText(1, r, QStringLiteral("0"));
    RecordedMessageBoxes boxes;
    ModalRejecter<PreviewDlg> previews;
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QTest::mouseClick(form.ExcelButton, Qt::LeftButton);
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();
    EXPECT_EQ(pages.calls, 1);
    EXPECT_EQ(workbook.calls, 1);
    // The print opens a preview and the workbook does not, so the two outputs give one.
    EXPECT_EQ(previews.Count(), 1);

    // Two directions print 30 rows a page: 31 rows take 2 pages a date.
    Gauge().GaugeLayout = 1;
    for (DistSurvey& s : Gauge().Surveys)
        DistModule::SizeSurveyRows(s, 31, true);
    DistPrForm two(QStringLiteral("P-1"), 2);
    // With row 600 and rows 1 to 98 off, 600 - 99 = 501 dates remain, or 1002 pages, which is
    // refused. Row 99 off as well gives 1000 pages, which passes. Row 1 is the base survey;
    // leaving it unticked does not stop the output.
    two.vaSpread1->SetText(1, 600, QStringLiteral("0"));
    for (int r = 1; r <= 98; ++r)
        two.vaSpread1->SetText(1, r, QStringLiteral("0"));
    QTest::mouseClick(two.Command2, Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("印刷可能容量を超えています。印刷範囲を縮小してください。")})
        << "501 dates of 2 pages";
    two.vaSpread1->SetText(1, 99, QStringLiteral("0"));
    QTest::mouseClick(two.Command2, Qt::LeftButton);
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_EQ(pages.calls, 2);
    EXPECT_EQ(pages.request.sheetTitle, QStringLiteral("パイプ式歪計計算書 (2方向4ゲージ)"));
}

TEST_F(DistPrFormTest, TheBuilderGetsTheTablePreparedForTheReportWithTheBaseTheTicksAndTheChoices)
{
    AddSurvey(Day(2021, 4, 1), 3);
    AddSurvey(Day(2021, 4, 2), 4);
    AddSurvey(Day(2021, 4, 3), 5);
    Handed pages, workbook;
    RecordBuilds(pages, workbook);
    ModalRejecter<PreviewDlg> previews;
    RecordedMessageBoxes boxes;

    DistPrForm difference(QStringLiteral("P-1"), 2);
    PickBaseDate(difference, Day(2021, 4, 2));
    // An unticked date stays in the table, which still holds 3 dates, but its PrintFlag is 0 where
    // a ticked one has -1.
    difference.vaSpread1->SetText(1, 1, QStringLiteral("0"));
    ClickOption(difference.Option1[1]);
    QTest::mouseClick(difference.Command2, Qt::LeftButton);
    ASSERT_EQ(pages.calls, 1);
    EXPECT_EQ(previews.Count(), 1);
    EXPECT_EQ(pages.request.reportType, 2);
    EXPECT_EQ(pages.request.gaugeName, QStringLiteral("P-1"));
    EXPECT_EQ(pages.request.gaugeIndex, gauge);
    EXPECT_EQ(pages.request.baseSurvey, 1);
    EXPECT_FALSE(pages.request.printInputValues) << "しない leaves the readings out";
    EXPECT_EQ(pages.request.sheetTitle, QStringLiteral("パイプ式歪計計算書 (1方向2ゲージ)"));
    // The builder is handed the dialog's own bar, so the dialog must live as long as the build.
    EXPECT_EQ(pages.request.progress, difference.ProgressBar1);
    EXPECT_EQ(pages.table.Kind, 1);
    EXPECT_EQ(pages.table.BaseIndex, 1);
    ASSERT_EQ(pages.table.DateCount, 3);
    EXPECT_EQ(pages.table.Dates[0].PrintFlag, 0);
    EXPECT_EQ(pages.table.Dates[1].PrintFlag, -1);
    EXPECT_EQ(pages.table.Dates[2].RowCount, 5);
    EXPECT_EQ(PrintModule::PrintItemName, QStringLiteral("P-1"));

    // A new dialog starts afresh, with base survey 0 and the ticks on, whatever the first one
    // chose. The choice of input values is hidden for this report, but its default still goes into
    // the request.
    DistPrForm list(QStringLiteral("P-1"), 3);
    QTest::mouseClick(list.ExcelButton, Qt::LeftButton);
    ASSERT_EQ(workbook.calls, 1);
    EXPECT_EQ(workbook.request.reportType, 3);
    EXPECT_EQ(workbook.request.baseSurvey, 0);
    EXPECT_TRUE(workbook.request.printInputValues);
    EXPECT_EQ(workbook.request.sheetTitle, QStringLiteral("深度別変動量一覧表"));
    EXPECT_EQ(workbook.table.Kind, 0) << "the list reads the cumulative table";
    EXPECT_EQ(workbook.table.Dates[0].PrintFlag, -1);
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();

    int32_t edited = -1;
    // The hook is given the gauge's index and not its name. edited starts at -1, so the check
    // below also shows that the hook ran.
    DistReportHooks::EditDepthOptions = [&](QWidget* owner, int32_t index) {
        EXPECT_EQ(owner, &list);
        edited = index;
    };
    QTest::mouseClick(list.DepthColorOptionsButton, Qt::LeftButton);
    EXPECT_EQ(edited, gauge);
}

TEST_F(DistPrFormTest, TheDialogTakesNoSecondOutputAndCannotCloseWhileABuilderRuns)
{
    AddSurvey(Day(2021, 4, 1), 3);
    AddSurvey(Day(2021, 4, 2), 3);
    DistPrForm form(QStringLiteral("P-1"), 1);
    form.show();
    ModalRejecter<PreviewDlg> previews;
    int calls = 0;
    // A builder lets window events run after each page: what the user clicks
    // meanwhile must neither start another build nor close the dialog, whose
    // progress bar and dates the build uses.
    const auto userActsMidBuild = [&] {
        // A second build started from inside the first would come back here. It is counted and
        // returns at once, so a failure shows as a wrong count and not as endless nesting.
        if (++calls > 1)
            return;
        EXPECT_FALSE(form.isEnabled());
        QTest::mouseClick(form.Command2, Qt::LeftButton);
        QTest::mouseClick(form.ExcelButton, Qt::LeftButton);
        QTest::mouseClick(form.Command3, Qt::LeftButton);
        // Disabling the dialog stops the clicks above, but reject() and close() do not come by the
        // mouse, so the dialog has to refuse them itself.
        form.reject();
        form.close();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(Table().DateCount, 2);
        EXPECT_EQ(PrintModule::SheetPrintHeader.Dates.size(), 2u);
    };
    DistReportHooks::BuildPages = [&](PrintDocument&, const DistReportRequest&, QWidget*) { userActsMidBuild(); };
    DistReportHooks::BuildWorkbook = [&](const DistReportRequest&, QWidget*) { userActsMidBuild(); };
    for (QPushButton* output : {form.Command2, form.ExcelButton}) {
        // Both hooks share the counter. Without the reset the workbook's build would return before
        // the user's actions are tried.
        calls = 0;
        QTest::mouseClick(output, Qt::LeftButton);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.isEnabled());
    }
    EXPECT_EQ(previews.Count(), 1);
}

TEST_F(DistPrFormTest, WithoutABuilderEachOutputSaysItIsNotAvailableYet)
{
    AddSurvey(Day(2021, 4, 1), 3);
    DistPrForm form(QStringLiteral("P-1"), 2);
    DistPrForm list(QStringLiteral("P-1"), 3);
    RecordedMessageBoxes boxes;
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QTest::mouseClick(form.ExcelButton, Qt::LeftButton);
    QTest::mouseClick(list.Command2, Qt::LeftButton);
    QTest::mouseClick(list.DepthColorOptionsButton, Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("パイプ式歪計計算書(変動量差)の印刷はまだ利用できません。"),
                                          QStringLiteral("パイプ式歪計計算書(変動量差)のExcel出力はまだ利用できません。"),
                                          QStringLiteral("深度別変動量一覧表の印刷はまだ利用できません。"),
                                          QStringLiteral("深度別設定はまだ利用できません。")}));
    // The builder is looked for before the table is filled, so an output that cannot run leaves
    // the shared table alone.
    EXPECT_EQ(Table().DateCount, 0) << "nothing is prepared";
}

TEST_F(DistPrFormTest, AGaugeWithoutSurveysLocksPrintAndAnUnknownGaugeMakesNothing)
{
    DistPrForm empty(QStringLiteral("P-1"), 1);
    EXPECT_FALSE(empty.Command1->isEnabled());
    EXPECT_FALSE(empty.Command2->isEnabled());
    EXPECT_FALSE(empty.vaSpread1->isEnabled());
    EXPECT_EQ(PrintModule::SheetPrintHeader.StartIndex, -1);
    RecordedMessageBoxes boxes;
    // The Excel button is not held back by the lock, and the check of the base date answers it. No
    // builder is set here either, so that check comes before the one for a builder.
    QTest::mouseClick(empty.ExcelButton, Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("基準観測日が不正です。")});

    DistPrForm unknown(QStringLiteral("無い孔"), 3);
    EXPECT_EQ(unknown.vaSpread1->MaxRows(), 0);
    for (QPushButton* b : {unknown.Command1, unknown.Command2, unknown.ExcelButton, unknown.DepthColorOptionsButton})
        QTest::mouseClick(b, Qt::LeftButton);
    // The count is still the one message of the empty gauge: none of the four clicks on the
    // unknown one shows anything.
    EXPECT_EQ(boxes.Texts().size(), 1) << boxes.Texts().join('|').toStdString();
}

TEST_F(DistPrFormTest, PrintSettingsOpenForThePipeStrainGaugeAndHelpByReport)
{
    AddSurvey(Day(2021, 4, 1), 3);
    Gauge().InputInterval = 2;
    DistPrForm form(QStringLiteral("P-1"), 1);
    OnNextModal<DetailPrintForm>([](DetailPrintForm& settings) {
        EXPECT_EQ(settings.windowTitle(), QStringLiteral("印刷の設定(パイプ式歪計)"));
        EXPECT_EQ(settings.Kind, 2);
        // Matches the InputInterval of 2 set on the gauge above.
        EXPECT_EQ(settings.datetype, 2);
        QTest::mouseClick(settings.Command4, Qt::LeftButton);
    });
    QTest::mouseClick(form.Command1, Qt::LeftButton);

    std::vector<int32_t> topics;
    // Records the topics instead of showing help. The lambda refers to a local and TearDown does
    // not clear this hook, so it is emptied below before the test ends.
    HelpTopics::ShowTopic = [&](int32_t topic) { topics.push_back(topic); };
    DistPrForm list(QStringLiteral("P-1"), 3);
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    QTest::mouseClick(list.Command4, Qt::LeftButton);
    HelpTopics::ShowTopic = {};
    EXPECT_EQ(topics, (std::vector<int32_t>{50100, 50104}));
}

} // namespace
