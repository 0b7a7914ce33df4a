// The inclinometer print dialogs driven as a user drives them: the type
// choice, the survey ticks, the base date, the page limit and the print.

#include "InclinoSheetFixture.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include "document/dates/DateForm.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/DetailPrintForm.h"
#include "print/PreviewDlg.h"
#include "reports/inclinometer/IncDstPrForm.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace inclinosheet {
namespace {

// Each test builds its surveys, opens the real dialog and clicks its controls, so the ticks, the
// checks and the print run as they do in use. Work inside a modal dialog is queued before the
// click that opens it, because the click returns after that dialog has closed. SetUp puts the page
// builder and the date format in place; the helpers read the grid and answer the date dialog.
class IncDstPrFormTest : public InclinoSheetTest {
protected:
    void SetUp() override
    {
        InclinoSheetTest::SetUp();
        // Also restores the usual builder after a test that registers its own under the same sheet
        // title.
        InclinoRptModule::RegisterPageBuilder();
        OpenGenba.DateFormat = 1;
    }
    static QStringList Ticks(SpreadGrid& grid)
    {
        QStringList ticks;
        // Grid rows and columns count from 1, and column 1 holds the tick as "1" or "0".
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            QString text;
            grid.GetText(1, r, text);
            ticks << text;
        }
        return ticks;
    }
    static QString Cell(SpreadGrid& grid, int col, int row)
    {
        QString text;
        grid.GetText(col, row, text);
        return text;
    }
    void PickBaseDate(IncDstPrForm& form, double date)
    {
        OnNextModal<DateForm>([date](DateForm& d) {
            // The answer travels through DateDialogValue and DialogOK, so both are set before
            // done() ends the dialog.
            DateDialogValue = date;
            d.DialogOK = true;
            d.done(QDialog::Accepted);
        });
        QTest::mouseClick(form.CommandDate, Qt::LeftButton);
    }
};

TEST_F(IncDstPrFormTest, TheGridListsEverySurveyWithItsCoefficientAndTheBaseIsTheFirst)
{
    AddSurvey(1, Rows(3, 0), 1.25);
    AddSurvey(2, Rows(3, 0)).SurveyDate = NoDate;
    // A missing coefficient leaves its cell empty but, unlike a missing date, does not keep the
    // survey from being ticked.
    AddSurvey(3, Rows(3, 0), MissingValue);
    IncDstPrForm form(QStringLiteral("B-1"), 1);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("孔内傾斜計計算書(変動量差)の印刷"));
    SpreadGrid& grid = *form.vaSpread1;
    ASSERT_EQ(grid.MaxRows(), 3);
    EXPECT_EQ(Cell(grid, 2, 1), QStringLiteral("2021/04/01"));
    EXPECT_EQ(Cell(grid, 3, 1), QStringLiteral("1.2500"));
    EXPECT_EQ(Cell(grid, 2, 2), QStringLiteral("(日付なし)"));
    EXPECT_EQ(Cell(grid, 3, 3), QString());
    EXPECT_EQ(Ticks(grid), QStringList({"1", "0", "1"}));
    EXPECT_EQ(form.LabelDate->text(), QStringLiteral("2021/04/01"));
    EXPECT_EQ(IncDstPrForm::DateGrid(), &grid);

    QTest::mouseClick(form.CommandCheckOff, Qt::LeftButton);
    EXPECT_EQ(Ticks(grid), QStringList({"0", "0", "0"}));
    // Switching on after everything was off shows that the button itself skips the undated row,
    // which is not merely left in its earlier state.
    QTest::mouseClick(form.CommandCheckOn, Qt::LeftButton);
    EXPECT_EQ(Ticks(grid), QStringList({"1", "0", "1"})) << "an undated survey is never ticked";
    form.show();
    SaveShot(form, QStringLiteral("IncDstPrForm"));
}

TEST_F(IncDstPrFormTest, ABaseDateSnapsToTheNextSurveyAndOneAfterTheLastIsRefused)
{
    Gauge().InputInterval = 1;
    AddSurvey(1, Rows(3, 0));
    AddSurvey(5, Rows(3, 0));
    IncDstPrForm form(QStringLiteral("B-1"), 0);
    EXPECT_EQ(form.LabelDate->text(), QStringLiteral("2021/04/01 00:00"));
    RecordedMessageBoxes boxes;
    // 3 April 12:00 lies between the two surveys, so the base moves forward to 5 April, which is
    // index 1 counted from 0.
    PickBaseDate(form, Date(2021, 4, 3, 12));
    EXPECT_EQ(form.LabelDate->text(), QStringLiteral("2021/04/05 00:00"));
    EXPECT_EQ(form.FindBaseSurvey(), 1);
    PickBaseDate(form, Date(2021, 4, 9));
    EXPECT_EQ(form.LabelDate->text(), QStringLiteral("2021/04/05 00:00"));
    EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("指定した日を観測日時に合わせました。"),
                                          QStringLiteral("基準日が観測期間から外れています。")}));
}

TEST_F(IncDstPrFormTest, OutputIsRefusedWithoutABaseSurveyOrOverThePageLimit)
{
    {
        // No inclinometer has this name, so there is no base survey to print against. The block
        // ends this dialog and its recorder before the second part starts its own.
        IncDstPrForm form(QStringLiteral("無い孔"), 0);
        RecordedMessageBoxes boxes;
        QTest::mouseClick(form.Command2, Qt::LeftButton);
        EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("基準観測日が不正です。")});
    }
    // 400 surveys of 76 rows: 3 pages each, 1200 pages.
    for (int i = 0; i < 400; ++i)
        AddSurvey(1, Rows(76, 0)).SurveyDate = Date(2020, 1, 1) + i;
    // The first survey fills 21 + 30 + 25 rows and each later one 30 + 30 + 16, which gives 400 ×
    // 3 pages.
    IncDstPrForm form(QStringLiteral("B-1"), 0);
    RecordedMessageBoxes boxes;
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("印刷可能容量を超えています。印刷範囲を縮小してください。")});
    EXPECT_EQ(InclinoRptModule::CalcSheet().Count, 0) << "nothing is prepared";
}

TEST_F(IncDstPrFormTest, FortySurveysOf61RowsPrintOnTheirOwnRowsNotTheBases)
{
    // The base survey has few rows; each ticked survey's own rows count.
    AddSurvey(1, Rows(5, 0));
    for (int i = 0; i < 40; ++i)
        AddSurvey(2 + i, Rows(61, 0.1));
    IncDstPrForm form(QStringLiteral("B-1"), 0);
    // Unticks the base. Its 5 rows would take a page of their own and make 121 pages, while
    // counting the base's rows for every survey would give 40.
    form.vaSpread1->SetText(1, 1, QStringLiteral("0"));
    RecordedMessageBoxes boxes;
    bool previewed = false;
    int pages = 0;
    // The page count is read while the preview is open; reject() then lets the click below return.
    OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
        previewed = true;
        pages = preview.vsPrint->Document().PageCount();
        preview.reject();
    });
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    EXPECT_TRUE(previewed);
    EXPECT_EQ(pages, 120);
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();
    EXPECT_EQ(InclinoRptModule::CalcSheet().Count, 0) << "the build erases the table";
    EXPECT_EQ(form.ProgressBar1->value(), 0);
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(IncDstPrFormTest, TheDialogRefusesToCloseOrStartAgainWhileItPrints)
{
    AddSurvey(1, Rows(3, 0));
    AddSurvey(2, Rows(3, 0.1));
    IncDstPrForm form(QStringLiteral("B-1"), 0);
    form.show();
    // Stays false if the builder does not run, in which case the expectations inside it would be
    // skipped unnoticed.
    bool checked = false;
    // The builder lets window events run after each survey: a close and a
    // second print arriving then are refused.
    PrintModule::RegisterPageBuilder(InclinoRptModule::SheetTitle,
                                     [&](PrintDocument& doc, const int16_t& l, const int16_t& t, QWidget* owner) {
                                         // The dialog is disabled for the time of the build, which
                                         // also keeps the click on Command2 below from starting a
                                         // second print inside the first.
                                         EXPECT_FALSE(form.isEnabled());
                                         form.reject();
                                         form.close();
                                         EXPECT_TRUE(form.isVisible());
                                         QTest::mouseClick(form.Command2, Qt::LeftButton);
                                         // Hands over to the usual builder so that the print still
                                         // produces its pages and reaches the preview.
                                         InclinoRptModule::BuildCalcSheet(doc, l, t, owner);
                                         checked = true;
                                     });
    OnModalOnceShown<PreviewDlg>([](PreviewDlg& preview) { preview.reject(); });
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    EXPECT_TRUE(checked);
    // The close requests were refused, not put off until the print ended.
    EXPECT_TRUE(form.isVisible());
}

TEST_F(IncDstPrFormTest, TheTypeChoiceOpensThePrintDialogOfTheChosenType)
{
    AddSurvey(1, Rows(3, 0));
    QString caption;
    // ShowFor blocks while the choice and the print dialog are open, so the handlers for both are
    // set up before the call.
    OnNextModal<IncPrSelectForm>([](IncPrSelectForm& choice) {
        EXPECT_EQ(choice.windowTitle(), QStringLiteral("孔内傾斜計印刷タイプ選択"));
        EXPECT_TRUE(choice.RptTypeRadio[0]->isChecked());
        SaveShot(choice, QStringLiteral("IncPrSelectForm"));
        QTest::mouseClick(choice.RptTypeRadio[1], Qt::LeftButton);
        QTest::mouseClick(choice.OKButtom, Qt::LeftButton);
    });
    OnModalOnceShown<IncDstPrForm>([&](IncDstPrForm& form) {
        caption = form.windowTitle();
        // Closes the print dialog, without which ShowFor would not return.
        QTest::mouseClick(form.Command3, Qt::LeftButton);
    });
    IncPrSelectForm::ShowFor(nullptr, QStringLiteral("B-1"));
    EXPECT_EQ(caption, QStringLiteral("孔内傾斜計計算書(変動量差)の印刷"));

    // The third choice leads to the same dialog class, so the caption tells the sheets apart.
    OnNextModal<IncPrSelectForm>([](IncPrSelectForm& choice) {
        QTest::mouseClick(choice.RptTypeRadio[2], Qt::LeftButton);
        QTest::mouseClick(choice.OKButtom, Qt::LeftButton);
    });
    OnModalOnceShown<IncDstPrForm>([&](IncDstPrForm& form) {
        caption = form.windowTitle();
        QTest::mouseClick(form.Command3, Qt::LeftButton);
    });
    IncPrSelectForm::ShowFor(nullptr, QStringLiteral("B-1"));
    EXPECT_EQ(caption, QStringLiteral("区間合成変位量計算書の印刷"));

    RecordedMessageBoxes boxes;
    IncDstPrForm form(QStringLiteral("B-1"), 0);
    QTest::mouseClick(form.ExcelButton, Qt::LeftButton);
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].contains(QStringLiteral("Excel出力")));
}

} // namespace
} // namespace inclinosheet

namespace inclinosheet {
namespace {

TEST_F(IncDstPrFormTest, PrintSettingsOpenForTheInclinometerAndAnInclinometerWithoutSurveysIsLocked)
{
    AddSurvey(1, Rows(3, 0));
    IncDstPrForm form(QStringLiteral("B-1"), 0);
    QString caption;
    OnNextModal<DetailPrintForm>([&](DetailPrintForm& settings) {
        caption = settings.windowTitle();
        EXPECT_EQ(settings.Kind, 1);
        QTest::mouseClick(settings.Command4, Qt::LeftButton);
    });
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    EXPECT_TRUE(caption.contains(QStringLiteral("孔内傾斜計"))) << caption.toStdString();

    // The count is held apart from the list, so both are emptied.
    Gauge().Surveys.clear();
    Gauge().SurveyCount = 0;
    IncDstPrForm empty(QStringLiteral("B-1"), 0);
    EXPECT_FALSE(empty.Command1->isEnabled());
    EXPECT_FALSE(empty.Command2->isEnabled());
    EXPECT_FALSE(empty.ExcelButton->isEnabled());
    EXPECT_FALSE(empty.vaSpread1->isEnabled());
    // -1 stands for no print range, since there is no first survey to start at.
    EXPECT_EQ(PrintModule::SheetPrintHeader.StartIndex, -1);
}

} // namespace
} // namespace inclinosheet
