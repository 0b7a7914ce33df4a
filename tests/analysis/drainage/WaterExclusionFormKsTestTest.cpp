// The KS test page of the threshold effective-rainfall settings dialog on
// kept trial results: the table of both periods with the chosen level's
// column, the result texts and the coloured verdicts, the level list, the
// cases without a table, and on random runs scipy's two-sample statistic and
// its critical coefficients against the page.

#include "DrainageSite.h"

#include "IndependentReaders.h"
#include "../../support/RecordedMessageBoxes.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/WaterExclusionForm.h"
#include "common/ResourceFolder.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

// Its own namespace: the unity build joins this file's helpers with those of
// the other dialog tests.
namespace {
namespace kstest {

using namespace DrainageSite;

// The tests compare QColor values directly, so a cell or label must carry exactly these RGB
// values; a near shade counts as a failure.
const QColor White{255, 255, 255};
const QColor LightGreen{128, 255, 128};
const QColor Blue{0, 0, 255};
const QColor Red{255, 0, 0};
const QColor Black{0, 0, 0};

// A period's table with n displacement days and the difference `d` at class k.
TrialTally Period(int32_t n, int32_t k, double d)
{
    TrialTally tally;
    // Row index and class are the same number, 0 to 300. That makes 301 the first class without a
    // row, which a later test uses.
    tally.Rows.resize(301);
    for (int32_t c = 0; c <= 300; ++c)
        tally.Rows[size_t(c)].Class = c;
    // Class 0 and classes past the last row get no difference written, so the indexing stays
    // inside the table. LargestDifferenceClass still receives k as given.
    if (k >= 1 && size_t(k) < tally.Rows.size())
        tally.Rows[size_t(k)].Difference = d;
    tally.DisplacementDayCount = n;
    // The expected critical values come from the n displacement days alone: with n = 25 the 0.05
    // level gives 1.36 / 5, whatever this day count is.
    tally.DayCount = 365;
    tally.LargestDifferenceClass = k;
    return tally;
}

// A figure that keeps one trial (α index 0, n index 0) and has it adopted.
void Keep(CFigWaterExclusion& figure, const TrialTally& before, const TrialTally& after, double level)
{
    // The list is set up before the tables go in. The random test passes 3 and 2 for n indices 0
    // to 3 and α indices 0 to 2, so 0 and 0 go with the single case kept here.
    figure.FSUBInitEffectiveRainList(0, 0);
    figure.BeforeTrialTable({{before}});
    figure.AfterTrialTable({{after}});
    figure.lngTrialAlphaSelectedIndex = 0;
    figure.lngTrialNSelectedIndex = 0;
    figure.dblSignificanceLevel = level;
    // Comes last, once tables, indices and level are in place. Tests that need an odd index
    // overwrite it after this helper returns.
    figure.PBLNKeepTrialInfoFlg(true);
}

template <class T>
T& Named(QWidget& form, const QString& name)
{
    // The search covers the whole widget tree and matches both object name and type, so the tests
    // can reach controls without access to the form's members.
    T* widget = form.findChild<T*>(name);
    if (!widget)
        ADD_FAILURE() << name.toStdString();
    return *widget;
}

// What the page shows.
struct KsPage {
    // The page holds references and pointers to the form's live controls, not copies of what they
    // show. One page object can therefore be read again after each change, but the form has to
    // outlive it.
    explicit KsPage(WaterExclusionForm& form)
        : table(Named<SpreadGrid>(form, QStringLiteral("sprKsTestResult")))
        , level(Named<QComboBox>(form, QStringLiteral("cmbSignificanceLevel")))
        , texts{&Named<QLabel>(form, QStringLiteral("lblKsTestResultBefore")),
                &Named<QLabel>(form, QStringLiteral("lblKsTestResultAfter"))}
        , verdicts{&Named<QLabel>(form, QStringLiteral("lblKsResultBeforeStat")),
                   &Named<QLabel>(form, QStringLiteral("lblKsResultAfterStat"))}
        , titles{&Named<QLabel>(form, QStringLiteral("lblKsClassTitle0")),
                 &Named<QLabel>(form, QStringLiteral("lblKsClassTitle1"))}
    {
    }
    // Rows and columns count from 1, with row 1 the before period and row 2 the after period. In
    // the returned list index 0 is the period's name, 1 is n, and 2 to 6 are the critical values
    // for 0.20, 0.15, 0.10, 0.05 and 0.01.
    QStringList Row(int32_t row) const
    {
        QStringList cells;
        for (int32_t col = 1; col <= 7; ++col) {
            QString text;
            table.GetText(col, row, text);
            cells << text;
        }
        return cells;
    }
    // Reads the colour from the model behind the grid's view. The model counts from 0 and the grid
    // from 1, hence the shift on both indices.
    QColor Back(int32_t col, int32_t row) const
    {
        const QAbstractItemModel* model = table.findChild<QTableView*>()->model();
        return model->index(row - 1, col - 1).data(Qt::BackgroundRole).value<QColor>();
    }
    // The columns painted light green in both rows; every other cell must be white.
    std::vector<int32_t> GreenColumns() const
    {
        std::vector<int32_t> green;
        for (int32_t col = 1; col <= 7; ++col) {
            // A column counts as chosen when both period rows are green. One green cell beside a
            // white one lands in the failure branch, so a half-painted column cannot pass
            // unnoticed.
            if (Back(col, 1) == LightGreen && Back(col, 2) == LightGreen)
                green.push_back(col);
            else if (Back(col, 1) != White || Back(col, 2) != White)
                ADD_FAILURE() << "column " << col << " " << Back(col, 1).name().toStdString() << " "
                              << Back(col, 2).name().toStdString();
        }
        return green;
    }
    static QColor Colour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }
    // The user picks a level from the list.
    void Choose(int index)
    {
        // Setting the index from code does not emit activated, which Qt reserves for user action,
        // so the signal is sent by hand. The list runs upwards from 0.01 while the table runs
        // downwards from 0.20, so list index i belongs to table column 7 - i: index 4 is column 3,
        // index 0 is column 7.
        level.setCurrentIndex(index);
        emit level.activated(index);
    }

    SpreadGrid& table;
    QComboBox& level;
    // In these three arrays index 0 is the before period and index 1 the after period.
    std::array<QLabel*, 2> texts;
    std::array<QLabel*, 2> verdicts;
    std::array<QLabel*, 2> titles;
};

QString Lines(const QStringList& lines)
{
    // The result labels separate their lines with CR LF, so expected texts must be joined, and
    // shown texts split, with the same pair.
    return lines.join(QStringLiteral("\r\n"));
}

void SavePng(WaterExclusionForm& form, const QString& name)
{
    // A grab draws the tab that is current, so the KS test page has to be brought to the front
    // first.
    Named<QTabBar>(form, QStringLiteral("tabAnalyzeStage")).setCurrentIndex(3);
    // Grows the form to its size hint where it is smaller, but does not shrink it.
    form.resize(form.sizeHint().expandedTo(form.size()));
    // The picture goes to the working directory to be looked at; no test compares it. A failed
    // save ends this helper but not the test that called it.
    ASSERT_TRUE(form.grab().save(QDir::currentPath() + QLatin1Char('/') + name));
}

class WaterExclusionFormKsTestTest : public DrainageFixture {};

TEST_F(WaterExclusionFormKsTestTest, BothPeriodsAreJudgedAtTheChosenLevel)
{
    // n 25 at 0.05: c / √n = 1.36 / 5 = 0.272. The after period's D is the
    // critical value itself, which does not pass.
    CFigWaterExclusion figure;
    // The after period's D is written as the quotient rather than as 0.272, because a typed
    // decimal may be a neighbouring double and would then no longer test an exact tie.
    Keep(figure, Period(25, 42, 0.31), Period(25, 17, 1.36 / std::sqrt(25.0)), 0.05);
    WaterExclusionForm form;
    form.Load(figure);
    KsPage page(form);
    EXPECT_EQ(page.level.currentText(), QStringLiteral("0.05"));
    // With √25 = 5 the five cells are 1.07 / 5 = 0.214, 1.14 / 5 = 0.228, 1.22 / 5 = 0.244, 1.36 /
    // 5 = 0.272 and 1.63 / 5 = 0.326.
    EXPECT_EQ(page.Row(1), (QStringList{u"施工前"_qs, u"25"_qs, u"0.214"_qs, u"0.228"_qs, u"0.244"_qs, u"0.272"_qs,
                                        u"0.326"_qs}));
    EXPECT_EQ(page.Row(2)[0], QStringLiteral("施工後"));
    EXPECT_EQ(page.GreenColumns(), std::vector<int32_t>{6});
    EXPECT_EQ(page.texts[0]->text(), Lines({u"実効雨量 42mm"_qs, u"ｎ = 25 有意水準 = 0.05"_qs, u"1.36/√n  = 0.272"_qs,
                                            u" dの最大値 = 0.310"_qs, QString(), u" 0.310 > 0.272・・・"_qs}));
    // The sign on the last line follows the verdict: anything that does not pass is printed with
    // "<", even this tie where both numbers read 0.272.
    EXPECT_EQ(page.texts[1]->text(), Lines({u"実効雨量 17mm"_qs, u"ｎ = 25 有意水準 = 0.05"_qs, u"1.36/√n  = 0.272"_qs,
                                            u" dの最大値 = 0.272"_qs, QString(), u" 0.272 < 0.272・・・"_qs}));
    EXPECT_EQ(page.verdicts[0]->text(), QStringLiteral("OK"));
    EXPECT_EQ(KsPage::Colour(page.verdicts[0]), Blue);
    EXPECT_EQ(KsPage::Colour(page.titles[0]), Black);
    // A failed period turns its class title red along with the verdict, while a passed one leaves
    // the title black.
    EXPECT_EQ(page.verdicts[1]->text(), QStringLiteral("NG"));
    EXPECT_EQ(KsPage::Colour(page.verdicts[1]), Red);
    EXPECT_EQ(KsPage::Colour(page.titles[1]), Red);
    SavePng(form, QStringLiteral("WaterExclusionKsTestBeforeOkAfterNg.png"));
}

TEST_F(WaterExclusionFormKsTestTest, TheVerdictsAndTheirEdges)
{
    struct Case {
        const char* what;
        double level;
        TrialTally period;
        QString line1, line3, line4, line6;
        int32_t greenColumn;
        bool ok;
    };
    // Each critical value is c / √n: 1.07 / 10 = 0.107, 1.63 / 2 = 0.815, 1.22 / 3 = 0.407 and
    // 1.14 / 1 = 1.140. The last exceeds 1, the largest D possible, so a single displacement day
    // cannot pass at that level.
    const Case cases[] = {
        // Equal after rounding to three decimals, yet larger.
        {"rounded equal", 0.05, Period(25, 42, 0.2722), u"実効雨量 42mm"_qs, u"1.36/√n  = 0.272"_qs,
         u" dの最大値 = 0.272"_qs, u" 0.272 > 0.272・・・"_qs, 6, true},
        {"level 0.20", 0.2, Period(100, 3, 0.1), u"実効雨量 3mm"_qs, u"1.07/√n  = 0.107"_qs,
         u" dの最大値 = 0.100"_qs, u" 0.100 < 0.107・・・"_qs, 3, false},
        {"level 0.01", 0.01, Period(4, 120, 0.9), u"実効雨量 120mm"_qs, u"1.63/√n  = 0.815"_qs,
         u" dの最大値 = 0.900"_qs, u" 0.900 > 0.815・・・"_qs, 7, true},
        {"level 0.10", 0.1, Period(9, 5, 0.5), u"実効雨量 5mm"_qs, u"1.22/√n  = 0.407"_qs,
         u" dの最大値 = 0.500"_qs, u" 0.500 > 0.407・・・"_qs, 5, true},
        {"level 0.15", 0.15, Period(1, 1, 1.0), u"実効雨量 1mm"_qs, u"1.14/√n  = 1.140"_qs,
         u" dの最大値 = 1.000"_qs, u" 1.000 < 1.140・・・"_qs, 4, false},
        // No displacement day: nothing to judge.
        {"no displacement day", 0.05, Period(0, 0, 0.0), u"実効雨量 --"_qs, u"1.36/√n  = 0.000"_qs,
         u" dの最大値 = 0.000"_qs, u" 0.000 < 0.000・・・"_qs, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Figure and form are built anew for each case, so no text or colour of an earlier case
        // can satisfy a check.
        CFigWaterExclusion figure;
        // The after period passes in every case, so each verdict stands on its own.
        Keep(figure, c.period, Period(16, 60, 0.99), c.level);
        WaterExclusionForm form;
        form.Load(figure);
        KsPage page(form);
        const QStringList lines = page.texts[0]->text().split(QStringLiteral("\r\n"));
        // Stops the test before the lines are indexed if the text is empty or has another shape.
        ASSERT_EQ(lines.size(), 6);
        EXPECT_EQ(lines[0], c.line1);
        // The level is printed with two decimals, so 0.2 has to appear as 0.20.
        EXPECT_EQ(lines[1], QStringLiteral("ｎ = %1 有意水準 = %2")
                                .arg(c.period.DisplacementDayCount)
                                .arg(QString::number(c.level, 'f', 2)));
        EXPECT_EQ(lines[2], c.line3);
        EXPECT_EQ(lines[3], c.line4);
        EXPECT_EQ(lines[4], QString());
        EXPECT_EQ(lines[5], c.line6);
        EXPECT_EQ(page.verdicts[0]->text(), c.ok ? QStringLiteral("OK") : QStringLiteral("NG"));
        EXPECT_EQ(KsPage::Colour(page.verdicts[0]), c.ok ? Blue : Red);
        EXPECT_EQ(KsPage::Colour(page.titles[0]), c.ok ? Black : Red);
        // With n = 16 even the strictest level asks for just 1.63 / 4 = 0.4075, well below the
        // after period's 0.99.
        EXPECT_EQ(page.verdicts[1]->text(), QStringLiteral("OK"));
        EXPECT_EQ(KsPage::Colour(page.titles[1]), Black);
        EXPECT_EQ(page.GreenColumns(), std::vector<int32_t>{c.greenColumn});
        const QStringList row = page.Row(1);
        EXPECT_EQ(row[1], QString::number(c.period.DisplacementDayCount));
        // With n = 0 there is no √n to divide by. The table then shows a dash in each of the five
        // level columns, while the text still prints 0.000.
        if (c.period.DisplacementDayCount == 0) {
            EXPECT_EQ(row.mid(2), QStringList(5, QStringLiteral("-")));
            SavePng(form, QStringLiteral("WaterExclusionKsTestNoDisplacementDay.png"));
        }
    }
}

TEST_F(WaterExclusionFormKsTestTest, ChangingTheLevelRecoloursAndRewritesOnly)
{
    CFigWaterExclusion figure;
    Keep(figure, Period(25, 42, 0.31), Period(36, 80, 0.2), 0.05);
    WaterExclusionForm form;
    form.Load(figure);
    KsPage page(form);
    // Kept from before the change. The critical values of all five levels are already in the
    // table, so choosing another level must move the green column and leave the cell texts alone.
    const QStringList before = page.Row(1), after = page.Row(2);
    EXPECT_EQ(page.verdicts[1]->text(), QStringLiteral("NG")); // 0.200 < 0.227

    page.Choose(4); // 0.20: 1.07 / 6 = 0.178 for the after period
    EXPECT_EQ(page.GreenColumns(), std::vector<int32_t>{3});
    EXPECT_EQ(page.Row(1), before);
    EXPECT_EQ(page.Row(2), after);
    EXPECT_EQ(page.texts[1]->text().split(QStringLiteral("\r\n")).at(5), QStringLiteral(" 0.200 > 0.178・・・"));
    EXPECT_EQ(page.verdicts[1]->text(), QStringLiteral("OK"));
    EXPECT_EQ(KsPage::Colour(page.titles[1]), Black);
    EXPECT_TRUE(page.level.isEnabled());
    // The choice must also reach the figure the dialog works on, not just the controls.
    EXPECT_DOUBLE_EQ(form.WorkFigure().dblSignificanceLevel, 0.2);

    page.Choose(0); // 0.01: 1.63 / 5 = 0.326 > 0.310
    EXPECT_EQ(page.GreenColumns(), std::vector<int32_t>{7});
    EXPECT_EQ(page.verdicts[0]->text(), QStringLiteral("NG"));
    EXPECT_EQ(KsPage::Colour(page.titles[0]), Red);
    EXPECT_DOUBLE_EQ(form.WorkFigure().dblSignificanceLevel, 0.01);

    // While the dialog fills its own controls the list's events change nothing.
    form.IsBusy = true;
    page.Choose(1);
    form.IsBusy = false;
    // Choose has moved the list itself to 0.05, so a handler that ignored IsBusy would have
    // painted column 6 and stored 0.05.
    EXPECT_EQ(page.GreenColumns(), std::vector<int32_t>{7});
    EXPECT_DOUBLE_EQ(form.WorkFigure().dblSignificanceLevel, 0.01);
}

TEST_F(WaterExclusionFormKsTestTest, ALevelThatIsNoItemOpensOnAnEmptyPage)
{
    // None of these equals a list item: one lies below the smallest level, the other two above the
    // largest.
    for (const double level : {0.0, 0.3, 1.0}) {
        SCOPED_TRACE(level);
        CFigWaterExclusion figure;
        Keep(figure, Period(25, 42, 0.31), Period(25, 42, 0.31), level);
        WaterExclusionForm form;
        form.Load(figure);
        KsPage page(form);
        EXPECT_EQ(page.level.currentIndex(), -1);
        // All seven cells are blank, the period's name included.
        EXPECT_EQ(page.Row(1), QStringList(7, QString()));
        for (QLabel* label : {page.texts[0], page.texts[1], page.verdicts[0], page.verdicts[1]})
            EXPECT_TRUE(label->text().isEmpty());
        // Loading leaves the unlisted level as it was instead of swapping in a default.
        EXPECT_DOUBLE_EQ(form.WorkFigure().dblSignificanceLevel, level);
        // Choosing one fills it.
        page.Choose(1);
        // Index 1 is 0.05, and 0.31 is above 1.36 / 5 = 0.272.
        EXPECT_EQ(page.verdicts[0]->text(), QStringLiteral("OK"));
        EXPECT_DOUBLE_EQ(form.WorkFigure().dblSignificanceLevel, 0.05);
    }
}

TEST_F(WaterExclusionFormKsTestTest, WithoutATableOfTheCaseBothVerdictsAreNg)
{
    // A stored case outside the kept tables: no texts, both NG, the table
    // as it was.
    CFigWaterExclusion figure;
    Keep(figure, Period(25, 42, 0.31), Period(25, 42, 0.31), 0.05);
    // Only α index 0 has a table. The index is changed after Keep, which would set it back to 0.
    figure.lngTrialAlphaSelectedIndex = 1;
    WaterExclusionForm form;
    form.Load(figure);
    KsPage page(form);
    EXPECT_EQ(page.Row(1), QStringList(7, QString()));
    // No column turns green here although 0.05 is an item of the list; without a table for the
    // case the colouring is left out too.
    EXPECT_EQ(page.GreenColumns(), std::vector<int32_t>{});
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(page.texts[i]->text().isEmpty());
        EXPECT_EQ(page.verdicts[i]->text(), QStringLiteral("NG"));
        EXPECT_EQ(KsPage::Colour(page.verdicts[i]), Red);
        EXPECT_EQ(KsPage::Colour(page.titles[i]), Red);
    }
}

TEST_F(WaterExclusionFormKsTestTest, AClassOutsideItsTableFailsThatPeriodOnly)
{
    TrialTally broken = Period(25, 42, 0.31);
    // The rows end at class 300, so this class points one past the table while n and the rest of
    // the tally stay usable.
    broken.LargestDifferenceClass = 301;
    CFigWaterExclusion figure;
    Keep(figure, broken, Period(25, 42, 0.31), 0.05);
    WaterExclusionForm form;
    form.Load(figure);
    KsPage page(form);
    EXPECT_TRUE(page.texts[0]->text().isEmpty());
    EXPECT_EQ(page.verdicts[0]->text(), QStringLiteral("NG"));
    // The row still shows n, because that comes from the tally's count and not from the class that
    // could not be found.
    EXPECT_EQ(page.Row(1)[1], QStringLiteral("25"));
    EXPECT_EQ(page.verdicts[1]->text(), QStringLiteral("OK"));
    EXPECT_TRUE(page.texts[1]->text().startsWith(QStringLiteral("実効雨量 42mm\r\n")));
}

TEST_F(WaterExclusionFormKsTestTest, ARunEmptiesThePage)
{
    CFigWaterExclusion figure;
    Keep(figure, Period(25, 42, 0.31), Period(25, 17, 0.1), 0.05);
    WaterExclusionForm form;
    form.Load(figure);
    KsPage page(form);
    // D 0.1 is below 0.272, so the after title starts out red. Without this check the test that it
    // turns black again could pass on a title that had been black all along.
    ASSERT_EQ(KsPage::Colour(page.titles[1]), Red);
    // Called directly, so the clearing is tested without carrying out a calculation.
    form.ClearKsTestResult();
    for (QLabel* label : {page.texts[0], page.texts[1], page.verdicts[0], page.verdicts[1]})
        EXPECT_TRUE(label->text().isEmpty());
    EXPECT_EQ(KsPage::Colour(page.titles[0]), Black);
    EXPECT_EQ(KsPage::Colour(page.titles[1]), Black);
    EXPECT_EQ(page.GreenColumns(), std::vector<int32_t>{});
    // Column 1 is skipped because clearing concerns the six cells after the period's name.
    for (int32_t row = 1; row <= 2; ++row)
        EXPECT_EQ(page.Row(row).mid(1), QStringList(6, QString()));
    // With no adopted case the level changes nothing.
    CFigWaterExclusion none;
    Keep(none, Period(25, 42, 0.31), Period(25, 17, 0.1), 0.05);
    // Index -1 stands for no adopted case. The tables are still kept, so a page that went by their
    // presence alone would show results.
    none.lngTrialNSelectedIndex = -1;
    WaterExclusionForm empty;
    empty.Load(none);
    KsPage emptyPage(empty);
    emptyPage.Choose(2);
    EXPECT_TRUE(emptyPage.verdicts[0]->text().isEmpty());
    EXPECT_EQ(emptyPage.Row(1), QStringList(7, QString()));
}

TEST_F(WaterExclusionFormKsTestTest, TheHeaderStripNamesTheColumns)
{
    CFigWaterExclusion figure;
    WaterExclusionForm form;
    // The figure holds no trial results, so the headings and the level list must not depend on
    // any.
    form.Load(figure);
    SpreadGrid& header = Named<SpreadGrid>(form, QStringLiteral("sprKsTestResultHeader"));
    // One column fewer than the result table, whose first column holds the period's name: header
    // column 2 (0.20) goes with table column 3.
    EXPECT_EQ(header.MaxCols(), 6);
    EXPECT_EQ(header.ColHeaderText(1, 0), QStringLiteral("変位あり\n度数合計"));
    EXPECT_EQ(header.ColHeaderSpan(1, 1), 1);
    EXPECT_EQ(header.ColHeaderText(2, 0), QStringLiteral("有意水準"));
    // Column 6 is the last of the five level columns; asked there, the top header row reports the
    // width of the shared title over columns 2 to 6.
    EXPECT_EQ(header.ColHeaderSpan(6, 0), 5);
    QStringList levels;
    for (int32_t col = 2; col <= 6; ++col)
        levels << header.ColHeaderText(col, 1);
    EXPECT_EQ(levels, (QStringList{u"0.20"_qs, u"0.15"_qs, u"0.10"_qs, u"0.05"_qs, u"0.01"_qs}));
    QComboBox& list = Named<QComboBox>(form, QStringLiteral("cmbSignificanceLevel"));
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    // The list runs the opposite way to the header. Reordering either one breaks the match between
    // list index and green column.
    EXPECT_EQ(items, (QStringList{u"0.01"_qs, u"0.05"_qs, u"0.10"_qs, u"0.15"_qs, u"0.20"_qs}));
    EXPECT_EQ(list.toolTip(), QStringLiteral("KS検定時の有意水準を選択します。"));
    EXPECT_EQ(Named<QPushButton>(form, QStringLiteral("cmdShowKsApproveHelp")).text(), QStringLiteral("参考：KS検定とは"));
    EXPECT_EQ(Named<QPushButton>(form, QStringLiteral("cmdShowSignificanceLevelHelp")).text(),
              QStringLiteral("参考：有意水準について"));
}

TEST_F(WaterExclusionFormKsTestTest, TheHelpButtonsOpenTheirPages)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("HtmlHelp")));
    QFile page(folder.filePath(QStringLiteral("HtmlHelp/KS検定とは.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>KS</p></body></html>");
    page.close();
    ResourceFolder::SetPath(folder.path());
    CFigWaterExclusion figure;
    WaterExclusionForm form;
    form.Load(figure);
    QStringList captions;
    // Queued before the click, because the click does not return while the modal window is open.
    // The window's own event loop then runs the callback, which notes the title and closes it.
    QTimer::singleShot(0, [&captions] {
        QWidget* shown = QApplication::activeModalWidget();
        ASSERT_NE(shown, nullptr);
        captions << shown->windowTitle();
        // Ends the modal loop; otherwise the click below would wait for a user.
        qobject_cast<QDialog*>(shown)->reject();
    });
    Named<QPushButton>(form, QStringLiteral("cmdShowKsApproveHelp")).click();
    EXPECT_EQ(captions, QStringList{QStringLiteral("KS検定とは")});
    // The other page is missing: told, and no window.
    RecordedMessageBoxes boxes;
    Named<QPushButton>(form, QStringLiteral("cmdShowSignificanceLevelHelp")).click();
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Helpを表示できません。")});
    EXPECT_EQ(captions.size(), 1);
    // The temporary folder is deleted when the test ends, so the path must not go on pointing at
    // it for later tests.
    ResourceFolder::SetPath(QString());
}

// On random rain and water levels the judgement runs; for random adopted
// cases and levels, scipy's ks_2samp of the case's all-day and
// displacement-day classes gives the page's D wherever its maximum lies above
// class 0, kolmogi of the five levels rounded to two decimals gives the
// coefficients of the table, and the verdict is D > c / √n.
const char* const KsReaderScript = R"(
import sys
import numpy as np
from scipy.stats import ks_2samp
from scipy.special import kolmogi
levels = [0.01, 0.05, 0.10, 0.15, 0.20]
coef = [round(float(kolmogi(p)), 2) for p in levels]
for line in open(sys.argv[1]).read().split('\n'):
    if not line:
        continue
    head, days, hits = line.split(' ')
    level = int(head)
    days = np.array([int(v) for v in days.split(',')])
    hits = np.array([int(v) for v in hits.split(',')])
    classes = np.arange(len(days))
    every = np.repeat(classes, days)
    hit = np.repeat(classes, hits)
    n = len(hit)
    if n:
        d = ks_2samp(every, hit, method='asymp').statistic
        gaps = np.abs(np.searchsorted(np.sort(every), classes, side='right') / len(every)
                      - np.searchsorted(np.sort(hit), classes, side='right') / n)
        above = gaps[1:].max()
    else:
        d, above = 0.0, 0.0
    crits = [coef[i] / np.sqrt(n) if n else 0.0 for i in (4, 3, 2, 1, 0)]
    cells = ['%.3f' % c if n else '-' for c in crits]
    chosen = coef[level] / np.sqrt(n) if n else 0.0
    verdict = 'OK' if n and above > chosen else 'NG'
    print(n, repr(float(d)), int(above >= d - 1e-12), repr(float(above)), ','.join(cells), verdict)
)";

// The script gets one line per shown period: level index, days per class and displacement days per
// class. It answers each with six fields: n, scipy's statistic, whether the largest gap above
// class 0 reaches that statistic, that gap itself, the five critical values and the verdict.
TEST_F(WaterExclusionFormKsTestTest, ScipyAgreesWithThePageOnRandomRuns)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("scipy")))
        GTEST_SKIP() << "python3-scipy is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A constant seed makes a failure repeatable. Every value comes from this one sequence, so
    // adding or moving a draw changes all the data after it, and with it the counts checked at the
    // end.
    std::mt19937 random(20261221);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    struct Shown {
        QStringList row;
        QString text;
        QString verdict;
    };
    // Filled in step with the input lines; the results are later matched by position alone.
    std::vector<Shown> shown;
    QString input;
    for (int run = 0; run < 3; ++run) {
        const QString rainName = QStringLiteral("R%1").arg(run), waterName = QStringLiteral("W%1").arg(run);
        std::vector<Reading> rain, water;
        // About one day in ten has no reading, and about six in ten of the others are dry. The
        // product of two draws favours small amounts, cut to steps of 0.1 and below 120: 0.5 × 0.5
        // × 1200 / 10 gives 30.0.
        for (int d = 0; d < 400; ++d) {
            if (unit(random) < 0.9)
                rain.push_back({Day(d), unit(random) < 0.6 ? 0.0 : std::floor(unit(random) * unit(random) * 1200) / 10});
        }
        double level = 8.0;
        // Readings come one to three days apart. Each changes the level by -0.88 to +0.72, a
        // slight downward drift, and the level is held at 0.5 or more.
        for (int d = 0; d < 400; d += 1 + int(unit(random) * 3)) {
            level = std::max(0.5, level + (unit(random) - 0.55) * 1.6);
            water.push_back({Day(d), level});
        }
        AddWeather(KindRain, rainName, IntervalDay, rain);
        AddWater(waterName, water);
        const WaterExclusionSettings settings = RandomWaterTrials(rainName, waterName, 0.2 + 0.2 * run, water);
        CWaterExclusionCalc calc;
        // One run leaves the 0-mm class out of the counted days.
        ASSERT_TRUE(RunWater(calc, settings, run != 1));

        for (int pick = 0; pick < 4; ++pick) {
            // The draw stays below 1, so the indices run from 0 to 3 and 0 to 2, matching the 3
            // and 2 given to the figure below.
            const int32_t nIndex = int32_t(unit(random) * 4), alphaIndex = int32_t(unit(random) * 3);
            const int levelIndex = int(unit(random) * 5);
            // Same order as the dialog's list and the script's levels, so the index alone tells
            // the script which level was chosen.
            const double levels[] = {0.01, 0.05, 0.10, 0.15, 0.20};
            CFigWaterExclusion figure;
            figure.FSUBInitEffectiveRainList(3, 2);
            figure.BeforeTrialTable(calc.BeforeTrialTable());
            figure.AfterTrialTable(calc.AfterTrialTable());
            figure.lngTrialAlphaSelectedIndex = alphaIndex;
            figure.lngTrialNSelectedIndex = nIndex;
            figure.dblSignificanceLevel = levels[levelIndex];
            figure.PBLNKeepTrialInfoFlg(true);
            WaterExclusionForm form;
            form.Load(figure);
            KsPage page(form);
            for (int32_t period = 0; period < 2; ++period) {
                // Takes the same case straight from the calculation. Just its counts are handed
                // on, so the script works out D anew rather than repeating the stored difference.
                const TrialTally tally = Result(calc, period == 0, nIndex, alphaIndex);
                QStringList days, hits;
                for (const TrialTallyRow& row : tally.Rows) {
                    // Zero counts are written too, because the script takes a value's position in
                    // the list as its class.
                    days << QString::number(row.DayCount);
                    hits << QString::number(row.DisplacementDayCount);
                }
                input += QStringLiteral("%1 %2 %3\n").arg(levelIndex).arg(days.join(u','), hits.join(u','));
                shown.push_back({page.Row(period + 1), page.texts[size_t(period)]->text(),
                                 page.verdicts[size_t(period)]->text()});
            }
        }
    }
    const QString path = dir.filePath(QStringLiteral("cases.txt"));
    {
        // The inner block closes the file, and so writes it out in full, before the script opens
        // it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(input.toUtf8());
    }
    const auto run = IndependentReaders::RunPython(QString::fromUtf8(KsReaderScript), {path});
    ASSERT_TRUE(run.ok) << run.failure.toStdString();
    const QStringList lines = QString::fromUtf8(run.output).split(u'\n', Qt::SkipEmptyParts);
    // One answer per period. A missing line would shift every later pair, so the test stops here.
    ASSERT_EQ(lines.size(), qsizetype(shown.size()));
    int statisticsCompared = 0, passed = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        const QStringList f = lines[qsizetype(i)].split(u' ');
        ASSERT_EQ(f.size(), 6);
        const Shown& s = shown[i];
        EXPECT_EQ(s.row[1], f[0]);
        // The script prints its critical values from 0.20 down to 0.01, the order of the table's
        // columns, with dashes when n is 0.
        EXPECT_EQ(s.row.mid(2), f[4].split(u','));
        const QStringList text = s.text.split(QStringLiteral("\r\n"));
        ASSERT_EQ(text.size(), 6);
        // Three decimals shown: the page's D is the nearest to the reader's.
        const QString dHead = QStringLiteral(" dの最大値 = ");
        ASSERT_TRUE(text[3].startsWith(dHead));
        const double d = text[3].mid(dHead.size()).toDouble();
        // Rounding to three decimals moves D by at most 0.0005: 0.3124 is shown as 0.312. The tiny
        // addition absorbs floating-point error at that limit.
        EXPECT_NEAR(d, f[3].toDouble(), 0.0005 + 1e-12);
        // The page's D leaves class 0 out while scipy's statistic includes it, so the two are
        // compared only where the largest gap is also reached above class 0. With n = 0 scipy is
        // not asked.
        if (f[0] != u"0" && f[2] == u"1") {
            ++statisticsCompared;
            EXPECT_NEAR(d, f[1].toDouble(), 0.0005 + 1e-12);
        }
        // The script judges by unrounded numbers, so a page that compared its rounded ones could
        // differ here.
        EXPECT_EQ(s.verdict, f[5]);
        passed += s.verdict == u"OK";
    }
    // Three runs, four picks and two periods give 24 results. More than half must really have been
    // compared with scipy, or the condition above would have emptied the test.
    EXPECT_GT(statisticsCompared, 12);
    // Both verdicts have to occur; a page that gave the same answer each time would otherwise be
    // tested on one side only.
    EXPECT_GT(passed, 0);
    EXPECT_LT(passed, int(shown.size()));
}

} // namespace kstest
} // namespace
