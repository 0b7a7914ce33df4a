/*
 * Drives the reference date dialog for one sensor through its grid, where column 1 shows the
 * survey dates and column 2 the reference marks. The caller fills the lists through setters,
 * FSUbShowProperty shows the dialog modally, and the lists and the OK flag are read from the same
 * object afterwards. OK rebuilds the reference list from the marked rows; cancel leaves it as it
 * was given. The handler must therefore be queued before each showing.
 */
#include "document/dates/frmPlotDateClinoPole.h"

#include "PlotDateTestSupport.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QString ClinoGrid = QStringLiteral("sprDrawData");

double May(int day)
{
    return Day(2024, 5, day);
}

// A caller's set-up: a sensor measured on 1, 2, 3 and 4 May.
void Fill(frmPlotDateClinoPole& form, const ColDate& refs, const ColDate& undrawn = {})
{
    // Single-mark mode and days without time are the starting point; a test that needs something
    // else overrides it after this call.
    form.SetPSTrInstName(QStringLiteral("CP-2"));
    form.SetPLNgInpType(0);
    // The survey list is filled in place through the reference the form returns, so later
    // additions extend these four dates.
    for (int day = 1; day <= 4; ++day)
        form.PCLsSurvDateList().Add(May(day));
    form.SetPCLsRefDateList(refs);
    form.SetPCLsUnDrawDateList(undrawn);
    form.SetPBLnIsMultiRefDate(false);
}

// Reads the marks from the cell texts, so the tests judge what the user sees and not the lists
// held by the form.
std::vector<int32_t> MarkedRows(frmPlotDateClinoPole& form)
{
    return RowsReading(form, ClinoGrid, 2, QStringLiteral("○"));
}

} // namespace

TEST(frmPlotDateClinoPoleTest, OneReferenceDateMovesWithTheClickAndOKTakesIt)
{
    frmPlotDateClinoPole form;
    // Several marks arrive; one date is none of the sensor's.
    Fill(form, DateList({May(2), May(3), Day(2024, 6, 1)}), DateList({May(4), Day(2024, 7, 1)}));
    OnNextModal<frmPlotDateClinoPole>([&form](frmPlotDateClinoPole&) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("基準日設定"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblDataName"))->text(), QStringLiteral("センサー名 - CP-2"));
        auto* grid = Child<SpreadGrid>(form, ClinoGrid);
        EXPECT_EQ(grid->MaxRows(), 4);
        EXPECT_EQ(grid->ShadowColor(), QColor(200, 255, 160));
        EXPECT_EQ(grid->LockBackColor(), QColor(225, 255, 255));
        EXPECT_EQ(CellText(form, ClinoGrid, 1, 1), QStringLiteral("2024/05/01"));
        // Marks that arrive with the caller's list are all shown even in single-mark mode; 1 June
        // has no row and so no mark.
        EXPECT_EQ(MarkedRows(form), (std::vector<int32_t>{2, 3}));
        SaveShot(form, QStringLiteral("frmPlotDateClinoPole"));
        QTableView* view = GridView(form, ClinoGrid);
        ClickCell(view, 1, 1); // the date column does nothing
        EXPECT_EQ(MarkedRows(form), (std::vector<int32_t>{2, 3}));
        ClickCell(view, 4, 2);
        // In single-mark mode a new mark clears the earlier ones, here rows 2 and 3.
        EXPECT_EQ(MarkedRows(form), (std::vector<int32_t>{4}));
        ClickCell(view, 4, 2);
        // A second click on the same cell takes the mark away, so having no reference date is
        // allowed.
        EXPECT_TRUE(MarkedRows(form).empty());
        // From the keyboard: Space on the reference column.
        QTest::keyClick(view, Qt::Key_Up);
        // The last click left row 4 current, so Up leads to row 3 and Space marks it.
        QTest::keyClick(view, Qt::Key_Space);
        EXPECT_EQ(MarkedRows(form), (std::vector<int32_t>{3}));
        Press(form, QStringLiteral("cmdOkBtn"));
    });
    form.FSUbShowProperty();
    EXPECT_TRUE(form.PBLnIsDialogOK());
    // 1 June is gone too, since a date without a row cannot be marked.
    EXPECT_EQ(DatesOf(form.PCLsRefDateList()), std::vector<double>{May(3)});
    // The undrawn list passes through untouched, including 1 July, which matches no survey date.
    EXPECT_EQ(DatesOf(form.PCLsUnDrawDateList()), (std::vector<double>{May(4), Day(2024, 7, 1)}));
}

TEST(frmPlotDateClinoPoleTest, CancelAndTheCloseBoxKeepTheReferenceList)
{
    // Both ways out must give the same result, each on a fresh form.
    for (bool closeBox : {false, true}) {
        frmPlotDateClinoPole form;
        Fill(form, DateList({May(2), Day(2024, 6, 1)}));
        // A flag left over from an earlier use is no answer of this one.
        form.SetPBLnIsDialogOK(true);
        OnNextModal<frmPlotDateClinoPole>([&form, closeBox](frmPlotDateClinoPole&) {
            // Changes the marks on screen, so that an unwanted write-back would show in the list.
            ClickCell(GridView(form, ClinoGrid), 1, 2);
            if (closeBox)
                form.close();
            else
                Press(form, QStringLiteral("cmdCancelBtn"));
        });
        form.FSUbShowProperty();
        EXPECT_FALSE(form.PBLnIsDialogOK());
        // 1 June survives here, whereas OK would have dropped it.
        EXPECT_EQ(DatesOf(form.PCLsRefDateList()), (std::vector<double>{May(2), Day(2024, 6, 1)}));
    }
}

TEST(frmPlotDateClinoPoleTest, SeveralMarksANoDateRowAndAnEmptySensor)
{
    frmPlotDateClinoPole form;
    Fill(form, {});
    form.SetPLNgInpType(2);
    // Added last but shown as row 1, which moves 1 to 4 May to rows 2 to 5.
    form.PCLsSurvDateList().Add(NoDate);
    form.SetPBLnIsMultiRefDate(true);
    OnNextModal<frmPlotDateClinoPole>([&form](frmPlotDateClinoPole&) {
        EXPECT_EQ(CellText(form, ClinoGrid, 1, 1), QStringLiteral("(日付なし)"));
        // Input type 2 adds the time to the text, so a plain day reads 00:00.
        EXPECT_EQ(CellText(form, ClinoGrid, 2, 1), QStringLiteral("2024/05/01 00:00"));
        // With several marks allowed, each click leaves the others in place: rows 1, 3 and 5 are
        // the no-date row, 2 May and 4 May.
        for (int32_t row : {1, 3, 5})
            ClickCell(GridView(form, ClinoGrid), row, 2);
        EXPECT_EQ(MarkedRows(form), (std::vector<int32_t>{1, 3, 5}));
        Press(form, QStringLiteral("cmdOkBtn"));
    });
    form.FSUbShowProperty();
    const ColDate refs = form.PCLsRefDateList();
    EXPECT_EQ(DatesOf(refs), (std::vector<double>{NoDate, May(2), May(4)}));

    // Shown again, the no-date mark is found again.
    frmPlotDateClinoPole again;
    again.PCLsSurvDateList().Add(NoDate);
    again.PCLsSurvDateList().Add(May(1));
    again.SetPCLsRefDateList(refs);
    OnNextModal<frmPlotDateClinoPole>([&again](frmPlotDateClinoPole&) {
        // NoDate is matched as a value of its own, so the mark returns to the no-date row and not
        // to 1 May.
        EXPECT_EQ(MarkedRows(again), std::vector<int32_t>{1});
        Press(again, QStringLiteral("cmdOkBtn"));
    });
    again.FSUbShowProperty();
    EXPECT_EQ(DatesOf(again.PCLsRefDateList()), std::vector<double>{NoDate});

    frmPlotDateClinoPole empty;
    // The reference date has no survey date to belong to, so the grid is empty and OK returns an
    // empty list.
    empty.SetPCLsRefDateList(DateList({May(1)}));
    OnNextModal<frmPlotDateClinoPole>([&empty](frmPlotDateClinoPole&) {
        EXPECT_EQ(Child<SpreadGrid>(empty, ClinoGrid)->MaxRows(), 0);
        Press(empty, QStringLiteral("cmdOkBtn"));
    });
    empty.FSUbShowProperty();
    EXPECT_TRUE(empty.PBLnIsDialogOK());
    EXPECT_EQ(empty.PCLsRefDateList().count(), 0);
}
