// The drainage-boring scatter sheet made the whole way through the composed
// program: "排水" on the main toolbar, the figure row's 詳細設定... in the
// sheet settings, the site's gauges on both axes and two fitted periods added
// on the period page, their formula list, OK; then the site saved and opened
// again gives the sheet back as it was made.

#include "DrainageScatterRoadFixture.h"
#include "GridTyping.h"

#include "analysis/scatter/CFigScatterSpan.h"
#include "analysis/scatter/ScatterSpanCtlForm.h"
#include "analysis/scatter/ScatterSpanFormulaForm.h"
#include "common/forms/DocumentHost.h"
#include "document/templates/TempItemForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// The period grid's columns the user fills.
constexpr int32_t NameCell = 1;
// Grid coordinates as GridTyping takes them. The numbers have gaps because the columns between,
// such as 3, 5 and 6, are left as the new row has them.
constexpr int32_t StartCell = 2;
constexpr int32_t EndCell = 4;
constexpr int32_t FitLineCell = 7;
// Clicked for the later period alone, which ends with DivType 2 while the earlier one stays at 0.
constexpr int32_t MonthlyCell = 10;

// The helpers work on dialogs that are open at that moment, so they are called only from inside
// the modal hooks of the test.
class DrainageScatterSettingsRoadTest : public DrainageScatterRoadFixture {
protected:
    // Selects the figure row of the period-split scatter figure.
    static void SelectScatterRow(TempWizardForm& settings)
    {
        auto* rows = Child<QTableWidget>(settings, QStringLiteral("vaSpread1"));
        // The row is found by its text, not by a fixed position. QTableWidget counts rows from 0,
        // and item() is null for a cell that was never filled, hence the check before text().
        for (int r = 0; r < rows->rowCount(); ++r) {
            if (rows->item(r, 1) && rows->item(r, 1)->text() == QStringLiteral("散布図(排水ボーリング機能低下)")) {
                rows->setCurrentCell(r, 0);
                return;
            }
        }
        // The failure is recorded but does not stop the run: the caller goes on with whatever row
        // is current.
        ADD_FAILURE() << "no row of the scatter figure";
    }

    // A new period at the grid's foot: its name and dates typed, its line ticked.
    static void AddFittedPeriod(QDialog& dialog, const QString& name, const QString& start, const QString& end)
    {
        auto& periods = *Child<SpreadGrid>(dialog, QStringLiteral("vaSpreadPeriod"));
        Press(dialog, QStringLiteral("CommandAddPeriod"));
        // Read after the press, so it is the new last row. SpreadGrid rows count from 1: with two
        // periods already there, the first call fills row 3 and the second row 4.
        const int32_t row = periods.MaxRows();
        GridTyping::TypeEnter(periods, row, NameCell, name);
        GridTyping::TypeEnter(periods, row, StartCell, start);
        GridTyping::TypeEnter(periods, row, EndCell, end);
        GridTyping::ClickCell(periods, row, FitLineCell);
    }

    static QStringList Column(const SpreadGrid& grid, int32_t col)
    {
        // Row n of the grid ends up at index n - 1 of the list.
        QStringList texts;
        for (int32_t row = 1; row <= grid.MaxRows(); ++row)
            texts << GridTyping::CellText(grid, row, col);
        return texts;
    }
};

TEST_F(DrainageScatterSettingsRoadTest, PeriodsSetInTheFigureSettingsAreSavedAndOpenAgainAsMade)
{
    // Stays -1 when the period page is never reached; the later check then stops the test before
    // the number is used as an index.
    int templatePeriods = -1;
    QStringList listed;
    QStringList listedTerms;
    QStringList listedR;
    bool reached = false;
    // The hooks are nested as the dialogs are. Each one has to be set before the press that opens
    // its dialog, because that press returns only once the dialog has closed.
    ClickDrainage([&](TempWizardForm& settings) {
        SaveShot(settings, QStringLiteral("DrainageSettings-1-sheet"));
        SelectScatterRow(settings);
        OnNextModal<TempItemForm>([&](TempItemForm& row) {
            SaveShot(row, QStringLiteral("DrainageSettings-2-row"));
            OnNextModal<ScatterSpanCtlForm>([&](ScatterSpanCtlForm& dialog) {
                reached = true;
                // The suffixes _0 and _1 are the axes checked later as ScatAxis(0) and
                // ScatAxis(1): rain on the first, water level on the second.
                ChooseText(Child<QComboBox>(dialog, QStringLiteral("Combo2_0")), QStringLiteral("R-1"));
                // The day's rain, which the level follows.
                ChooseText(Child<QComboBox>(dialog, QStringLiteral("ComboKind_0")), QStringLiteral("降水量"));
                ChooseText(Child<QComboBox>(dialog, QStringLiteral("Combo2_1")), QStringLiteral("W-1"));
                SaveShot(dialog, QStringLiteral("DrainageSettings-3-axes"));
                Child<QTabWidget>(dialog, QStringLiteral("TabStrip1"))->setCurrentIndex(2);
                QApplication::processEvents();
                auto& periods = *Child<SpreadGrid>(dialog, QStringLiteral("vaSpreadPeriod"));
                // Taken before any period is added. It is also the zero-based index of the first
                // added period in mColSpan: with two template periods, the added ones are at 2 and
                // 3.
                templatePeriods = periods.MaxRows();
                AddFittedPeriod(dialog, QStringLiteral("施工前"), QStringLiteral("2024/04/01"),
                                QStringLiteral("2024/05/30"));
                AddFittedPeriod(dialog, QStringLiteral("施工後"), QStringLiteral("2024/06/01"),
                                QStringLiteral("2024/07/29"));
                // MaxRows is now the second added row, so only that period is split by month. This
                // must come before the formula list is opened, which shows the monthly lines.
                GridTyping::ClickCell(periods, periods.MaxRows(), MonthlyCell);
                SaveShot(dialog, QStringLiteral("DrainageSettings-4-periods"));
                OnNextModal<ScatterSpanFormulaForm>([&](ScatterSpanFormulaForm& list) {
                    const auto& grid = *Child<SpreadGrid>(list, QStringLiteral("vaFormula"));
                    // The texts are copied out while the list is open, since the form is closed a
                    // few lines below.
                    listed = Column(grid, ScatterSpanFormulaForm::ColTitle);
                    listedTerms = Column(grid, ScatterSpanFormulaForm::ColTerm);
                    listedR = Column(grid, ScatterSpanFormulaForm::ColR);
                    SaveShot(list, QStringLiteral("DrainageSettings-5-formulas"));
                    Press(list, QStringLiteral("ComClose"));
                });
                // This button opens the formula list, so the hook above has to be in place first.
                Press(dialog, QStringLiteral("ComExportCsv"));
                Press(dialog, QStringLiteral("OKButton"));
            });
            // In this form Command4 opens the figure's own settings; in the sheet settings the
            // button of the same name cancels.
            Press(row, QStringLiteral("Command4"));
            QApplication::setActiveWindow(&row);
            Press(row, QStringLiteral("Command1"));
        });
        Press(settings, QStringLiteral("CommandItemChange"));
        SaveShot(settings, QStringLiteral("DrainageSettings-6-sheet-after"));
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_TRUE(reached) << "変更... and 詳細設定... reach the figure's settings";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    ASSERT_GE(templatePeriods, 0);

    // The list: each fitted period's whole line, the later one's months below it,
    // every line fitted to the chosen gauges' readings (an unfitted one shows noughts).
    const QStringList terms{QStringLiteral("全体"), QStringLiteral("全体"), QStringLiteral("2024年6月"),
                            QStringLiteral("2024年7月")};
    // Guards the indexing below: with fewer than four lines, the first index would be negative.
    ASSERT_GE(listedTerms.size(), 4);
    // Only the last four lines are compared, since the template's own periods may put lines before
    // them. One line comes from the earlier period and three from the later: the whole, June and
    // July.
    EXPECT_EQ(listedTerms.mid(listedTerms.size() - 4), terms) << listedTerms.join(u'|').toStdString();
    const qsizetype first = listed.size() - 4;
    EXPECT_EQ(listed[first], QStringLiteral("施工前")) << listed.join(u'|').toStdString();
    EXPECT_EQ(listed[first + 1], QStringLiteral("施工後"));
    // The flag makes a blank or non-numeric cell fail as such instead of passing for a plain 0.
    for (qsizetype i = first; i < listedR.size(); ++i) {
        bool number = false;
        const double r = listedR[i].toDouble(&number);
        EXPECT_TRUE(number && r > 0.0) << "line " << i << ": " << listedR[i].toStdString();
    }

    // The sheet is in the site and the tree.
    ASSERT_EQ(SheetCaptions(), QStringList({"無題1"}));
    EXPECT_EQ(GraphLeaves(), QStringList({"無題1"}));
    EXPECT_EQ(OpenGenba.NameList[KindGraph], QStringList({"無題1"}));
    CDrawInfo* sheet = ProgramSheets::Current().Item(1);
    // The figure list counts from 1. The cast gives null if the first figure is of another type.
    auto* figure = dynamic_cast<CFigScatterSpan*>(sheet->LstFigure.Item(1));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->ScatAxis(0).fileName, QStringLiteral("R-1"));
    EXPECT_EQ(figure->ScatAxis(1).fileName, QStringLiteral("W-1"));
    ASSERT_EQ(figure->mColSpan.size(), size_t(templatePeriods) + 2);
    const CScatterSpan& before = figure->mColSpan[size_t(templatePeriods)];
    const CScatterSpan& after = figure->mColSpan[size_t(templatePeriods) + 1];
    EXPECT_EQ(before.SpanName, QStringLiteral("施工前"));
    EXPECT_EQ(before.StaDate, DateOfText("2024/04/01"));
    EXPECT_EQ(before.EndDate, DateOfText("2024/05/30"));
    EXPECT_EQ(before.KinjiFlg, FileTrue);
    EXPECT_EQ(before.DivType, 0);
    EXPECT_EQ(after.SpanName, QStringLiteral("施工後"));
    EXPECT_EQ(after.KinjiFlg, FileTrue);
    EXPECT_EQ(after.DivType, 2);
    SaveShot(*DocumentHost::FormOf(Documents()[0]), QStringLiteral("DrainageSettings-7-sheet-window"));

    // Saved with the site and opened again from its leaf: the same record.
    const QByteArray made = SheetBytes(*sheet);
    // Copied by value before the site is opened again, so the comparison does not rely on the old
    // figure still existing.
    const ColScatterSpan madePeriods = figure->mColSpan;
    const std::vector<CRegFormula> madeFormulas = figure->mColRegFormula;
    std::vector<size_t> madeLists;
    // For the data lists only the number of entries in each is kept and compared, not their
    // contents.
    for (const auto& list : figure->mColSpanData)
        madeLists.push_back(list.size());
    CDrawInfo* reopened = SavedAndOpenedAgain(QStringLiteral("無題1"), made, true);
    ASSERT_NE(reopened, nullptr);
    auto* again = dynamic_cast<CFigScatterSpan*>(reopened->LstFigure.Item(1));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->mColSpan, madePeriods);
    EXPECT_EQ(again->mColRegFormula, madeFormulas);
    std::vector<size_t> lists;
    for (const auto& list : again->mColSpanData)
        lists.push_back(list.size());
    EXPECT_EQ(lists, madeLists);
    // Opening the sheet again must not add a second leaf.
    EXPECT_EQ(GraphLeaves(), QStringList({"無題1"}));
}

} // namespace
