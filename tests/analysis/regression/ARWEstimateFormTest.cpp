/*
 * Drives the regression dialog through its own widgets and checks what it lists, plots, copies and
 * saves. Each test stores readings, builds a CDataARW that names the two series and the period,
 * and passes it to PreparationForm, which runs the regression and fills the labels, grid and plot.
 * The dialog works on a copy, so changes to the CDataARW belong before that call. Widgets are
 * found by object name, which ties these tests to the names used in the form. File dialogs are
 * answered by handlers set up before the click that opens them.
 */
#include "analysis/regression/ARWEstimateForm.h"

#include "FileDialogDriving.h"
#include "ReadOnlyFolder.h"
#include "RecordedMessageBoxes.h"
#include "RegressionSite.h"
#include "WindowDriving.h"
#include "common/HelpTopics.h"
#include "common/SpreadConst.h"
#include "platform/grid/SpreadGrid.h"

#include <QClipboard>

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ARWEstimateFormTests {

using namespace RegressionSite;
// Marks a day without a reading in a Daily list, so {1, M, 3} has measured values on days 0 and 2
// and a gap on day 1.
const double M = MissingValue;

class ARWEstimateFormTest : public RegressionFixture {
protected:
    // Water levels 1 to 5 against anchor loads 1, 3, 2, 5, 4: r = 1.6 / 2 = 0.8.
    CDataARW AnchorOnWater()
    {
        AddWater(QStringLiteral("W1"), Daily({1, 2, 3, 4, 5}));
        AddAnchor(QStringLiteral("A1"), Daily({1, 3, 2, 5, 4}));
        // The last argument is the index of the final day, so 4 covers the five readings of days 0
        // to 4. Nothing is computed yet; the fit is made when the dialog opens.
        return Regression(WaterLevelKind, QStringLiteral("W1"), AnchorLoadKind, QStringLiteral("A1"), 4);
    }

    static QString Label(ARWEstimateForm& form, const char* name)
    {
        QLabel* label = Child<QLabel>(form, QString::fromLatin1(name));
        return label ? label->text() : QString();
    }
    static SpreadGrid& Grid(ARWEstimateForm& form)
    {
        return *form.findChild<SpreadGrid*>(QStringLiteral("SpreadResults"));
    }
    static QStringList Column(ARWEstimateForm& form, int32_t col)
    {
        SpreadGrid& grid = Grid(form);
        QStringList texts;
        // Data rows count from 1 and MaxRows is itself a valid row. A grid without rows gives an
        // empty list.
        for (int32_t row = 1; row <= grid.MaxRows(); ++row) {
            QString text;
            grid.GetText(col, row, text);
            texts << text;
        }
        return texts;
    }
    static void Shoot(ARWEstimateForm& form, const QString& name)
    {
        form.show();
        // Lets the pending layout and paint events run before the picture is taken.
        QApplication::processEvents();
        SaveShot(form, name);
        form.hide();
    }
};

TEST_F(ARWEstimateFormTest, AnAnchorTargetListsThreeValueColumnsWithTheCoefficient)
{
    CDataARW data = AnchorOnWater();
    ARWEstimateForm form;
    form.PreparationForm(data);
    EXPECT_EQ(Label(form, "LabelCorrelationValue"), QStringLiteral("相関係数 = 0.80000"));
    EXPECT_EQ(Label(form, "LabelCorrelationFormula"), QStringLiteral("y=0.60000+0.80000x"));
    EXPECT_EQ(Label(form, "LabelAnalyzeSampling"), QStringLiteral("解析対象 - A1"));
    EXPECT_EQ(Label(form, "LabelAnalyzeTermDate0"), QStringLiteral("2020/04/01"));
    EXPECT_EQ(Label(form, "LabelAnalyzeTermDate1"), QStringLiteral("2020/04/05"));
    EXPECT_EQ(Label(form, "LabelAnalyzeTermDate2"), QStringLiteral("サンプリング対象 - 実測日のみ"));
    EXPECT_TRUE(Label(form, "LabelRemark").isEmpty());

    SpreadGrid& grid = Grid(form);
    // Column 5 holds the accumulated value, which an anchor load does not have; the extensometer
    // test checks the opposite case.
    EXPECT_TRUE(grid.ColHidden(5));
    EXPECT_FALSE(grid.ColHidden(4));
    EXPECT_EQ(Column(form, 1), (QStringList{"2020/04/01", "2020/04/02", "2020/04/03", "2020/04/04", "2020/04/05"}));
    // Predicted values come from the fitted line. Both means are 3, so the intercept is 3 - 0.8 *
    // 3 = 0.6, and level 1 gives 0.6 + 0.8 * 1 = 1.4.
    EXPECT_EQ(Column(form, 2), (QStringList{"1.400", "2.200", "3.000", "3.800", "4.600"}));
    EXPECT_EQ(Column(form, 3), (QStringList{"1.000", "3.000", "2.000", "5.000", "4.000"}));
    EXPECT_EQ(Column(form, 4), (QStringList{"1.000", "2.000", "3.000", "4.000", "5.000"}));
    // The dialog ran a copy: the regression it was opened on has no result.
    EXPECT_EQ(data.corr, MissingValue);
    // The plot of the pairs is on the dialog.
    EXPECT_EQ(form.Plot().Image().pixel(0, 0), qRgb(255, 255, 255));
    Shoot(form, QStringLiteral("ARWEstimateFormAnchor"));

    // Shoot left the form hidden, so it is shown again before the mouse clicks.
    form.show();
    SpreadConst::SelectBlock(grid, 1, 1, 2, 2);
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("CopyCommand")), Qt::LeftButton);
    // Cells are parted by tabs and every row ends in CR LF, the last one included.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2020/04/01\t1.400\r\n2020/04/02\t2.200\r\n"));

    int32_t topic = 0;
    HelpTopics::ShowTopic = [&topic](int32_t t) { topic = t; };
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("HelpCommand")), Qt::LeftButton);
    // The hook outlives this test while the lambda refers to the local topic, so it is cleared
    // before that variable goes away.
    HelpTopics::ShowTopic = nullptr;
    EXPECT_EQ(topic, 80204);
}

TEST_F(ARWEstimateFormTest, AnExtensometerTargetShowsTheAccumulatedColumnAndTheNote)
{
    AddWater(QStringLiteral("W1"), Daily({1, 2, 3, 4, 5}));
    // From day to day these readings change by 1, 2, 1 and 3. The note checked below tells the
    // user that the value columns are given as change per day.
    AddExpandMode(QStringLiteral("E1"), 0, Daily({0, 1, 3, 4, 7}));
    CDataARW data = Regression(WaterLevelKind, QStringLiteral("W1"), GroundExpandKind, QStringLiteral("E1"), 4);
    ARWEstimateForm form;
    form.PreparationForm(data);
    EXPECT_FALSE(Grid(form).ColHidden(5));
    EXPECT_EQ(Label(form, "LabelRemark"), QStringLiteral("（注）予測値・実測値は 1 日あたりの変動量に換算してあります。"));
    Shoot(form, QStringLiteral("ARWEstimateFormExtensometer"));
}

// Listing 0 shows the measured days of the analysis period; listing 1 every
// step with a base value, the interpolated target where the run filled gaps.
// Steps of the sampling period outside the analysis period never show.
TEST_F(ARWEstimateFormTest, TheListingOptionChoosesMeasuredDaysOrEveryStepOfTheAnalysisPeriod)
{
    AddWater(QStringLiteral("W1"), Daily({1, 2, 3, 4, 5, 6}));
    AddAnchor(QStringLiteral("A1"), Daily({1, M, 3, M, 4, 8}));
    CDataARW data = Regression(WaterLevelKind, QStringLiteral("W1"), AnchorLoadKind, QStringLiteral("A1"), 5);
    // Sampling still runs to day 5, so the reading of 8 takes part in the fit but its date must
    // not be listed.
    data.DateAnaEnd = Day(4);
    data.AnalyzeSamplingTarget = 1;
    ARWEstimateForm form;
    form.PreparationForm(data);
    EXPECT_TRUE(form.findChild<QRadioButton*>(QStringLiteral("OptionAnalyzeTarget0"))->isChecked());
    EXPECT_EQ(Column(form, 1), (QStringList{"2020/04/01", "2020/04/03", "2020/04/05"}));

    form.show();
    QTest::mouseClick(form.findChild<QRadioButton*>(QStringLiteral("OptionAnalyzeTarget1")), Qt::LeftButton);
    EXPECT_EQ(Column(form, 1),
              (QStringList{"2020/04/01", "2020/04/02", "2020/04/03", "2020/04/04", "2020/04/05"}));
    // The gaps on days 1 and 3 are filled halfway between their neighbours: (1 + 3) / 2 = 2 and (3
    // + 4) / 2 = 3.5.
    EXPECT_EQ(Column(form, 3), (QStringList{"1.000", "2.000", "3.000", "3.500", "4.000"}));
}

TEST_F(ARWEstimateFormTest, AnHourlyRegressionListsTheHourOfEachStep)
{
    const double start = At(2015, 6, 1, 12);
    // Dates count in days, so an hour is 1/24.
    const double h = 1.0 / 24;
    std::vector<Reading> base, target;
    for (int i = 0; i < 4; ++i) {
        base.push_back({start + i * h, 1.0 + i});
        target.push_back({start + i * h, 2.0 + 2 * i + (i == 2 ? 0.5 : 0)});
    }
    AddWater(QStringLiteral("W1"), base);
    AddWater(QStringLiteral("W2"), target);
    CDataARW data = Regression(WaterLevelKind, QStringLiteral("W1"), WaterLevelKind, QStringLiteral("W2"), 0);
    data.dateSpan = 1;
    data.DateSamplingStart = data.DateAnaStart = start;
    // The end is inclusive: start plus three hours gives four steps, 12:00 to 15:00.
    data.DateSamplingEnd = data.DateAnaEnd = start + 3 * h;
    ARWEstimateForm form;
    form.PreparationForm(data);
    EXPECT_EQ(Column(form, 1),
              (QStringList{"2015/06/01 12:00", "2015/06/01 13:00", "2015/06/01 14:00", "2015/06/01 15:00"}));
    Shoot(form, QStringLiteral("ARWEstimateFormHourly"));
}

TEST_F(ARWEstimateFormTest, ThePlotIsSavedUnderTheNameTypedAndCancelSavesNothing)
{
    CDataARW data = AnchorOnWater();
    ARWEstimateForm form;
    form.PreparationForm(data);
    form.show();
    QTemporaryDir dir;
    QPushButton* save = form.findChild<QPushButton*>(QStringLiteral("CommandSaveBMP"));

    // The click below does not return while the file dialog is open, so the handler that closes it
    // has to be in place first.
    OnModalOnceShown<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("図形の保存"));
        EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("サンプリング図形 (*.bmp)")});
        dialog.reject();
    });
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // The leading spaces follow the folder's slash, so trimming the whole path would not remove
    // them; the file name itself has to be trimmed.
    const QString typed = dir.filePath(QStringLiteral("  plot.bmp  "));
    OnModalOnceShown<QFileDialog>([&](QFileDialog& dialog) { TypeFileName(dialog, QString(), typed); });
    QTest::mouseClick(save, Qt::LeftButton);
    QImage back;
    ASSERT_TRUE(back.load(dir.filePath(QStringLiteral("plot.bmp")), "BMP"));
    // QImage equality also compares the pixel format, and a loaded BMP may come back in another
    // one than the plot uses.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), form.Plot().Image());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plot.bmp")});
}

TEST_F(ARWEstimateFormTest, AFailedBitmapSaveIsReported)
{
    CDataARW data = AnchorOnWater();
    ARWEstimateForm form;
    form.PreparationForm(data);
    form.show();
    QTemporaryDir dir;
    // Declared after dir, so it is destroyed before dir removes the folder.
    ReadOnlyFolder locked(dir.path());
    // In a writable folder the save would succeed and there would be no error to report.
    if (!locked.Held())
        GTEST_SKIP() << "the folder could not be made read-only";
    RecordedMessageBoxes boxes;
    OnModalOnceShown<QFileDialog>(
        [&](QFileDialog& dialog) { TypeFileName(dialog, QString(), dir.filePath(QStringLiteral("plot.bmp"))); });
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("CommandSaveBMP")), Qt::LeftButton);
    // Stops the test here if no box was recorded, since the next lines read the first one.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(QStringLiteral("図形を保存できませんでした。")));
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Critical);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("plot.bmp"))));
}

// Opened on a regression whose run fails after all, the dialog lists and
// plots nothing rather than what an earlier run left.
TEST_F(ARWEstimateFormTest, ARunThatFailsLeavesTheListAndThePlotEmpty)
{
    AddWater(QStringLiteral("W1"), Daily({1, 2, 3}));
    // No anchor A9 was added, so the run has no target readings to fit.
    CDataARW data = Regression(WaterLevelKind, QStringLiteral("W1"), AnchorLoadKind, QStringLiteral("A9"), 2);
    ARWEstimateForm form;
    form.PreparationForm(data);
    EXPECT_EQ(Grid(form).MaxRows(), 0);
    EXPECT_TRUE(Label(form, "LabelCorrelationValue").isEmpty());
    EXPECT_TRUE(Label(form, "LabelCorrelationFormula").isEmpty());
    const QImage& plot = form.Plot().Image();
    // The corner pixel is white on a drawn plot too, as the first test shows, so blankness is
    // checked in the middle.
    EXPECT_EQ(plot.pixel(plot.width() / 2, plot.height() / 2), qRgb(255, 255, 255));
}

// A run stopped by a calculation fault (an exponential that overflows on
// the last analysis day, after the fit over days 0 to 2 stood) lists none of
// the dates and values it had reached.
TEST_F(ARWEstimateFormTest, ARunStoppedByAFaultListsNothing)
{
    AddWater(QStringLiteral("W1"), Daily({1, 2, 3, 1e6}));
    AddAnchor(QStringLiteral("A1"), Daily({1, 2, 3}));
    CDataARW data = Regression(WaterLevelKind, QStringLiteral("W1"), AnchorLoadKind, QStringLiteral("A1"), 2);
    data.FormulaChoice = 1;
    // The fit of ln y over days 0 to 2 has a slope of about 0.55. At level 1e6 on day 3 the
    // exponent is near 549,000, while exp overflows a double just above 709.
    data.DateAnaEnd = Day(3);
    ARWEstimateForm form;
    form.PreparationForm(data);
    EXPECT_EQ(Grid(form).MaxRows(), 0);
    // This listing takes every step with a base value, so dates kept from the stopped run would
    // surface here. Unlike a simulated mouse click, click() does not depend on the form being
    // shown.
    form.findChild<QRadioButton*>(QStringLiteral("OptionAnalyzeTarget1"))->click();
    EXPECT_EQ(Grid(form).MaxRows(), 0);
}

} // namespace ARWEstimateFormTests
