// The multi-layer calculation-sheet print dialog driven as a user drives it:
// the date grid and its locks, the base date, the page limit, the print
// settings, the preview and workbook of the prepared table, and a gauge
// without surveys.

#include "GridTyping.h"
#include "RecordedMessageBoxes.h"
#include "StratumSheetFixture.h"
#include "WindowDriving.h"

#include "document/dates/DateForm.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/DetailPrintForm.h"
#include "print/PreviewDlg.h"
#include "reports/multilayer/StrPrForm.h"
#include "reports/multilayer/StratumReports.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace stratumsheet {
namespace {

// Drives the real dialog over a gauge whose surveys each test adds. The helpers read the grid's
// tick column and answer the date dialog, while the writer log inherited from the base fixture
// shows what the workbook button asked for.
class StrPrFormTest : public StratumSheetTest {
protected:
    void SetUp() override
    {
        StratumSheetTest::SetUp();
        StratumReports::RegisterPageBuilders();
    }
    // Collects column 1 from row 1 down, since row 0 is the heading. The result has one "1" or "0"
    // per survey, in grid order.
    static QStringList Ticks(SpreadGrid& grid)
    {
        QStringList ticks;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            ticks << GridTyping::CellText(grid, r, 1);
        return ticks;
    }
    // Lock answers for the grid's current cell, so column and row are set before each reading. The
    // current cell is left on the last row.
    static QList<bool> Locks(SpreadGrid& grid)
    {
        QList<bool> locks;
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            grid.SetCol(1);
            grid.SetRow(r);
            locks << grid.Lock();
        }
        return locks;
    }
    // Chooses a base date as a user would, through the dialog that the date button opens. The form
    // then decides whether to take, move or refuse it.
    static void PickBaseDate(StrPrForm& form, double date)
    {
        // The answer is registered before the click, because the click does not return until the
        // modal dialog has closed. Registered afterwards, it would never run.
        OnNextModal<DateForm>([date](DateForm& d) {
            DateDialogValue = date;
            d.DialogOK = true;
            d.done(QDialog::Accepted);
        });
        QTest::mouseClick(form.CommandDate, Qt::LeftButton);
    }
    // AddRows is given day 1 as a placeholder and the date is then overwritten, so a test can pass
    // any date, NoDate included. The survey is returned by reference for further changes.
    StratumSurvey& AddOn(double date, int rows)
    {
        StratumSurvey& s = AddRows(1, rows, 1.0);
        s.SurveyDate = date;
        return s;
    }
};

TEST_F(StrPrFormTest, TheGridListsTheDatesAndLocksTheTicksOfAGaugeStoringDifferences)
{
    AddOn(Day(2021, 4, 1), 3);
    AddOn(NoDate, 3);
    AddOn(Day(2021, 4, 3), 3);
    // Mode 0 is expected to lock all three ticks and mode 1 to leave them open. The rest of the
    // dialog must behave the same in both.
    for (const int16_t mode : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(mode);
        Gauge().Header.ValueMode = mode;
        StrPrForm form(QStringLiteral("M-1"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("多層移動量計計算書の印刷"));
        SpreadGrid& grid = *form.vaSpread1;
        ASSERT_EQ(grid.MaxRows(), 3);
        EXPECT_EQ(grid.MaxCols(), 2) << "a tick and the date";
        EXPECT_EQ(GridTyping::CellText(grid, 1, 2), QStringLiteral("2021/04/01"));
        EXPECT_EQ(GridTyping::CellText(grid, 2, 2), QStringLiteral("(日付なし)"));
        // The undated survey in row 2 starts without a tick, while the dated ones on either side
        // start ticked.
        EXPECT_EQ(Ticks(grid), QStringList({"1", "0", "1"}));
        EXPECT_EQ(Locks(grid), QList<bool>(3, mode == 0));
        EXPECT_EQ(form.LabelDate->text(), QStringLiteral("2021/04/01"));
        // The grid can be found under kind 3 as long as the dialog lives. The check after the loop
        // expects null once the form has been destroyed.
        EXPECT_EQ(DepthPrintForm::DateGridOfKind(3), &grid);
        EXPECT_EQ(PrintModule::SheetPrintHeader.KeikiName, QStringLiteral("M-1"));
        QTest::mouseClick(form.CommandCheckOff, Qt::LeftButton);
        EXPECT_EQ(Ticks(grid), QStringList({"0", "0", "0"})) << "locked rows too";
        QTest::mouseClick(form.CommandCheckOn, Qt::LeftButton);
        EXPECT_EQ(Ticks(grid), QStringList({"1", "0", "1"})) << "a survey without a date is never ticked";
        if (mode == 1) {
            form.show();
            SaveShot(form, QStringLiteral("StrPrForm"));
        }
    }
    EXPECT_EQ(DepthPrintForm::DateGridOfKind(3), nullptr) << "none once the dialog is gone";
}

// The tick heading unticks every row first, then ticks the print period; 全ON ticks the period only.
TEST_F(StrPrFormTest, TheTickHeadingAndAllOnTickThePrintPeriodOnly)
{
    for (int d = 1; d <= 10; ++d)
        AddOn(Day(2021, 4, d), 2);
    StrPrForm form(QStringLiteral("M-1"));
    // Column 1 of row 0 is the tick heading. The signal is emitted directly, so no mouse position
    // has to be worked out. The rows start ticked, so this first click clears them and the second
    // ticks them again.
    emit form.vaSpread1->Click(1, 0);
    EXPECT_EQ(Ticks(*form.vaSpread1), QStringList(10, QStringLiteral("0")));
    emit form.vaSpread1->Click(1, 0);
    EXPECT_EQ(Ticks(*form.vaSpread1), QStringList(10, QStringLiteral("1")));
    QTest::mouseClick(form.CommandCheckOff, Qt::LeftButton);
    // The period is changed while the dialog is open, so the button has to read it at the click.
    // Its indexes count from zero: 3 to 7 are grid rows 4 to 8.
    PrintModule::SheetPrintHeader.StartIndex = 3;
    PrintModule::SheetPrintHeader.EndIndex = 7;
    QTest::mouseClick(form.CommandCheckOn, Qt::LeftButton);
    EXPECT_EQ(Ticks(*form.vaSpread1), QStringList({"0", "0", "0", "1", "1", "1", "1", "1", "0", "0"}));
}

TEST_F(StrPrFormTest, ABaseDateBetweenSurveysMovesToTheLaterAndOneAfterTheLastIsRefused)
{
    AddOn(Day(2024, 5, 1), 3);
    AddOn(Day(2024, 5, 20), 3);
    StrPrForm form(QStringLiteral("M-1"));
    RecordedMessageBoxes boxes;
    // May 10 lies between the surveys of May 1 and May 20, so the base moves to the later one,
    // index 1, and a message says so.
    PickBaseDate(form, Day(2024, 5, 10));
    EXPECT_EQ(form.LabelDate->text(), QStringLiteral("2024/05/20"));
    EXPECT_EQ(form.FindBaseSurvey(), 1);
    // No survey follows June 1, so there is nothing to move to. The label keeps May 20 and the
    // second message reports the refusal.
    PickBaseDate(form, Day(2024, 6, 1));
    EXPECT_EQ(form.LabelDate->text(), QStringLiteral("2024/05/20"));
    EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("指定した日を観測日時に合わせました。"),
                                          QStringLiteral("基準日が観測期間から外れています。")}));
}

// 120 rows in the base survey take 3 pages a ticked date: 9 dates pass, 334 (1,002 pages) do not.
TEST_F(StrPrFormTest, ThePageLimitCountsTheBaseSurveysRowsForEveryTickedDate)
{
    AddOn(Day(2020, 1, 1), 120);
    // One-day steps add 333 one-row surveys to the 120-row base, which makes 334 dates. At 3 pages
    // each they count as 1,002, although a one-row date prints on a single page.
    for (int i = 1; i < 334; ++i)
        AddOn(Day(2020, 1, 1) + i, 1);
    StrPrForm form(QStringLiteral("M-1"));
    // Both outputs must refuse alike. The recorder lives for one pass of the loop, so each button
    // has to show exactly one message of its own.
    for (QPushButton* output : {form.Command2, form.ExcelButton}) {
        RecordedMessageBoxes boxes;
        QTest::mouseClick(output, Qt::LeftButton);
        EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("印刷可能容量を超えています。印刷範囲を縮小してください。")});
    }
    EXPECT_EQ(StratumRptModule::SheetTable().Count, 0) << "nothing is prepared";
    EXPECT_TRUE(xls.calls.isEmpty());

    // Rows 10 to 334 are unticked and 9 dates remain. They are counted as 27 pages, which passes,
    // though the preview then holds 11.
    for (int r = 10; r <= 334; ++r)
        form.vaSpread1->SetText(1, r, QStringLiteral("0"));
    RecordedMessageBoxes boxes;
    int pages = 0;
    // The page count is read once the preview is shown, and the preview is then rejected so that
    // the click below can return.
    OnModalOnceShown<PreviewDlg>([&pages](PreviewDlg& preview) {
        pages = preview.vsPrint->Document().PageCount();
        preview.reject();
    });
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();
    EXPECT_EQ(pages, 3 + 8) << "120 rows on 3 pages, then a page for each one-row date";
}

// The preview and the workbook take the ticked dates against the chosen base.
TEST_F(StrPrFormTest, BothOutputsTakeTheTicksAndTheBaseDate)
{
    AddOn(Day(2021, 4, 1), 3);
    AddOn(Day(2021, 4, 2), 3);
    AddOn(Day(2021, 4, 3), 3);
    StrPrForm form(QStringLiteral("M-1"));
    // The base moves to the second survey and the first is then unticked. April 2 must therefore
    // carry the base mark, and April 1 must not appear.
    PickBaseDate(form, Day(2021, 4, 2));
    form.vaSpread1->SetText(1, 1, QStringLiteral("0"));
    QStringList texts;
    OnModalOnceShown<PreviewDlg>([&texts](PreviewDlg& preview) {
        const PrintDocument& doc = preview.vsPrint->Document();
        // Pages are numbered from 1, so the loop includes PageCount itself.
        for (int p = 1; p <= doc.PageCount(); ++p)
            for (const auto& e : doc.Elements(p))
                if (e.kind == PrintDocument::ElementKind::Text)
                    texts << e.text;
        preview.reject();
    });
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    // Two ticked dates of three rows take one page each, hence two pages in all.
    EXPECT_TRUE(texts.contains(QStringLiteral("1/2")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2021/ 4/ 2(基準日)")));
    EXPECT_FALSE(texts.contains(QStringLiteral("2021/ 4/ 1")));

    // The second output starts from the same open dialog, so the preview must have left the ticks
    // and the base date as they were.
    QTest::mouseClick(form.ExcelButton, Qt::LeftButton);
    ASSERT_EQ(xls.sheets.size(), 2u);
    EXPECT_EQ(xls.sheets[0].texts.at("strSokutei"), QStringLiteral("2021/ 4/ 2(基準日)"));
    EXPECT_EQ(xls.sheets[1].texts.at("strSokutei"), QStringLiteral("2021/ 4/ 3"));
    EXPECT_TRUE(xls.shown);
    EXPECT_EQ(form.ProgressBar1->value(), 0);
}

TEST_F(StrPrFormTest, PrintSettingsOpenForTheMultiLayerGauge)
{
    Gauge().Header.ValueMode = 1;
    AddOn(Day(2021, 4, 1), 3);
    StrPrForm form(QStringLiteral("M-1"));
    bool opened = false;
    // The checks run inside the handler and would be skipped without a sound if no dialog opened.
    // The opened flag turns that case into a failure.
    OnNextModal<DetailPrintForm>([&opened](DetailPrintForm& settings) {
        opened = true;
        EXPECT_EQ(settings.windowTitle(), QStringLiteral("印刷の設定(多層移動量計)"));
        EXPECT_EQ(settings.Kind, 3);
        EXPECT_EQ(settings.InstType, 2);
        EXPECT_EQ(settings.datetype, 0);
        EXPECT_EQ(settings.ValueType, 1);
        settings.reject();
    });
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    EXPECT_TRUE(opened);
}

TEST_F(StrPrFormTest, AGaugeWithoutSurveysDisablesPrintAndItsWorkbookNamesNoBaseDate)
{
    StrPrForm form(QStringLiteral("M-1"));
    EXPECT_FALSE(form.Command1->isEnabled());
    EXPECT_FALSE(form.Command2->isEnabled());
    EXPECT_FALSE(form.vaSpread1->isEnabled());
    // The workbook button stays enabled without surveys, so a click gets through. It must end in
    // the message about the base date, with no call to the writer.
    EXPECT_TRUE(form.ExcelButton->isEnabled());
    RecordedMessageBoxes boxes;
    QTest::mouseClick(form.ExcelButton, Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("基準観測日が不正です。")});
    EXPECT_TRUE(xls.calls.isEmpty());

    // A gauge name that matches nothing gives an empty grid.
    StrPrForm unknown(QStringLiteral("無い孔"));
    EXPECT_EQ(unknown.vaSpread1->MaxRows(), 0);
    for (QPushButton* b : {unknown.Command1, unknown.Command2, unknown.ExcelButton})
        QTest::mouseClick(b, Qt::LeftButton);
    // The recorder is still the one from above, so a size of 1 means that none of these three
    // clicks added a message.
    EXPECT_EQ(boxes.Texts().size(), 1) << boxes.Texts().join('|').toStdString();
}

} // namespace
} // namespace stratumsheet
