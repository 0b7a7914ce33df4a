// The figure rows of the sheet settings dialog, driven as a user does: the
// grid, its buttons and double-clicks, the item dialog they open, and the two
// height labels.

#include "FigureRowTestSupport.h"

#include "document/CPaperInfo.h"
#include "document/templates/TempItemForm.h"
#include "document/templates/TempWizardForm.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

// The grid counts its rows from 1 at the top to 10 at the bottom, while LstFigure counts from 1 at
// the bottom. Figure k therefore stands in row 11 - k: figure 1 in row 10, figure 3 in row 8. The
// helpers take rows and columns from 1 and subtract 1 for Qt.
class TempWizardFormRowsTest : public FigureRowTest {
protected:
    void SetUp() override
    {
        FigureRowTest::SetUp();
        Fresh();
    }

    void TearDown() override
    {
        // The dialog goes before the base class undoes its own set-up, the reverse of the order in
        // SetUp.
        form.reset();
        FigureRowTest::TearDown();
    }

    // A new dialog on an empty list, on A4 landscape with margins of 8.5 mm:
    // 193.0 mm for the graph.
    void Fresh()
    {
        // Assigning the new dialog destroys the one before it, so a test may call this once per
        // case. Pointers to figures of the earlier dialog are invalid from here on.
        form = std::make_unique<TempWizardForm>();
        form->GraphInfo = std::make_unique<CGraphInfo>();
        form->PaperInfo = std::make_unique<CPaperInfo>();
        // A4 on its side is 210 mm high, and the 8.5 mm above and below leave 210 - 17 = 193.0 mm.
        // The margins are not set here; they are the ones a new CPaperInfo has.
        form->PaperInfo->SetPaperSize(5);
        form->PaperInfo->PaperView = 2;
    }

    // Charts at stages 1 to n, with ids 1 to n and heights of ten times their id.
    void Stack(int n)
    {
        for (int16_t id = 1; id <= n; ++id)
            form->LstFigure.Add(Chart(10, id, 10.0 * id));
    }

    // Events are handled before returning so that the grid has its final layout; the mouse helpers
    // work out their positions from it.
    void Open()
    {
        form->show();
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
    }

    QTableWidget* Grid() { return Child<QTableWidget>(*form, QStringLiteral("vaSpread1")); }
    // Label24 holds the sum of the figure heights and Label34 the height that the margins leave
    // for them.
    QLabel* Total() { return Child<QLabel>(*form, QStringLiteral("Label24")); }
    QLabel* Usable() { return Child<QLabel>(*form, QStringLiteral("Label34")); }
    // Gives 0 when the grid has no current row, as Qt reports -1 then.
    int ActiveRow() { return Grid()->currentRow() + 1; }

    // The texts come as height, kind and partner's kind. The cell items must exist, even in an
    // empty row, because they are read without a test.
    QStringList RowTexts(int row)
    {
        QStringList texts;
        for (int col = 0; col < 3; ++col)
            texts << Grid()->item(row - 1, col)->text();
        return texts;
    }

    // The point is in viewport coordinates, which is why the clicks below go to the viewport and
    // not to the grid.
    QPoint CellCentre(int row, int col)
    {
        return Grid()->visualItemRect(Grid()->item(row - 1, col - 1)).center();
    }

    void ClickRow(int row)
    {
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, CellCentre(row, 1));
    }

    // The single click comes first, as with a real mouse: Qt's item views take a double-click as
    // one only if the same cell was pressed before. The modifier keys are held through both.
    void DoubleClick(int row, int col, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, keys, CellCentre(row, col));
        QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, keys, CellCentre(row, col));
        QApplication::processEvents();
    }

    // Lists the ids from the bottom row upwards. The cast needs each figure in the list to be a
    // test figure.
    QList<int> Ids() const
    {
        QList<int> ids;
        for (const auto& figure : form->LstFigure)
            ids << static_cast<const TestFigure&>(*figure).Id();
        return ids;
    }

    // Also false when just one of the two marks is present, so a test that expects the plain look
    // has to check the bold font separately.
    bool TotalIsRed()
    {
        return Total()->palette().color(QPalette::WindowText) == QColor(255, 0, 0) && Total()->font().bold();
    }

    // In the item dialog the add or change opens: choose the kind and confirm.
    static void ChooseAndConfirm(int16_t figType, int16_t expectedRow)
    {
        // The values are captured by copy, because the handler runs after this function has
        // returned.
        OnNextModal<TempItemForm>([figType, expectedRow](TempItemForm& item) {
            EXPECT_EQ(item.Row, expectedRow);
            ChooseKind(Child<QComboBox>(item, QStringLiteral("Combo1")), figType);
            Press(item, QStringLiteral("Command1"));
        });
    }

    std::unique_ptr<TempWizardForm> form;
};

TEST_F(TempWizardFormRowsTest, AnEmptyListShowsTenEmptyRowsAndAddsAtTheBottom)
{
    Open();
    QStringList rowNames;
    for (int row = 0; row < 10; ++row)
        rowNames << Grid()->verticalHeaderItem(row)->text();
    EXPECT_EQ(rowNames, QStringList({"最上段", "9 段目", "8 段目", "7 段目", "6 段目", "5 段目", "4 段目", "3 段目",
                                     "2 段目", "最下段"}));
    EXPECT_EQ(Grid()->horizontalHeaderItem(0)->text(), QStringLiteral("高さ(mm)"));
    EXPECT_EQ(Grid()->horizontalHeaderItem(1)->text(), QStringLiteral("作図項目"));
    EXPECT_EQ(Grid()->horizontalHeaderItem(2)->text(), QStringLiteral("共有作図項目"));
    EXPECT_EQ(Grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    for (int row = 1; row <= 10; ++row)
        EXPECT_EQ(RowTexts(row), QStringList({"", "", ""})) << row;
    EXPECT_EQ(Total()->text(), QStringLiteral("    0.0"));
    EXPECT_FALSE(TotalIsRed());
    EXPECT_EQ(Usable()->text(), QStringLiteral("  193.0"));
    EXPECT_EQ(ActiveRow(), 10);

    // A new figure starts out as kind 18 in the bottom row. It joins the list only when confirmed,
    // so Command2 leaves the list and the row empty.
    OnNextModal<TempItemForm>([](TempItemForm& item) {
        EXPECT_EQ(item.Row, 10);
        EXPECT_EQ(Child<QLineEdit>(item, QStringLiteral("Text2"))->text(), QStringLiteral("最下段"));
        EXPECT_TRUE(Child<QCheckBox>(item, QStringLiteral("Check1_1"))->isVisible());
        EXPECT_EQ(item.Fig->FigType(), 18);
        Press(item, QStringLiteral("Command2"));
    });
    Press(*form, QStringLiteral("CommandItemAdd"));
    EXPECT_EQ(form->LstFigure.count(), 0);
    EXPECT_EQ(RowTexts(10), QStringList({"", "", ""}));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TempWizardFormRowsTest, AddPutsTheNewFigureAboveAllOthersUntilTenStand)
{
    // The three counts cover an empty list, a partly filled one and the last free row. With 3
    // figures in rows 10 to 8, the new one belongs in row 7.
    for (const int n : {0, 3, 9}) {
        Fresh();
        Stack(n);
        Open();
        ChooseAndConfirm(10, int16_t(10 - n));
        Press(*form, QStringLiteral("CommandItemAdd"));
        ASSERT_EQ(form->LstFigure.count(), n + 1);
        EXPECT_EQ(form->LstFigure.Item(n + 1)->FigType(), 10);
        EXPECT_EQ(RowTexts(10 - n), QStringList({"  40.0", "地盤伸縮計", ""})) << n;
        EXPECT_EQ(ActiveRow(), 10 - n);
        // The stack adds up to 10 + 20 + ... + 10n = 5n(n + 1), and the new figure brings 40. For
        // n = 3 that is 60 + 40, shown as 100.0 padded to seven characters.
        EXPECT_EQ(Total()->text(), QStringLiteral("%1").arg(5 * n * (n + 1) + 40, 5).append(QStringLiteral(".0")));
    }
    // Ten rows stand now.
    Open();
    Press(*form, QStringLiteral("CommandItemAdd"));
    EXPECT_EQ(messages, QStringList{"追加できません"});
    EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(form->LstFigure.count(), 10);
}

TEST_F(TempWizardFormRowsTest, DoubleClicksAddInTheLowestEmptyRowOrChangeTheRowInPlace)
{
    Stack(3);
    Open();
    // Rows 10 to 8 are taken, so a double-click on row 2 has to add in row 7, the lowest empty
    // one, and leave row 2 blank.
    ChooseAndConfirm(11, 7);
    DoubleClick(2, 1);
    EXPECT_EQ(RowTexts(7), QStringList({"  45.0", "降水量", ""}));
    EXPECT_EQ(RowTexts(2), QStringList({"", "", ""}));
    EXPECT_EQ(ActiveRow(), 7);

    // Another kind for the figure of row 9 keeps its place in the list.
    const CFigure* below = form->LstFigure.Item(1);
    ChooseAndConfirm(22, 9);
    DoubleClick(9, 2);
    ASSERT_EQ(form->LstFigure.count(), 4);
    EXPECT_EQ(form->LstFigure.Item(2)->FigType(), 22);
    EXPECT_EQ(form->LstFigure.Item(1), below);
    EXPECT_EQ(static_cast<const TestFigure*>(form->LstFigure.Item(3))->Id(), 3);
    EXPECT_EQ(RowTexts(9), QStringList({"  60.0", "回帰分析図", ""}));
    // From the bottom up: 10 + 60 + 30 + 45. The 60 replaces the 20 that the changed figure had
    // before.
    EXPECT_EQ(Total()->text(), QStringLiteral("  145.0"));
    EXPECT_EQ(ActiveRow(), 9);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TempWizardFormRowsTest, ShiftDoubleClickOpensTheFiguresOwnSettingsOnACopy)
{
    form->LstFigure.Add(Chart(1, 1, 120.0, 0));
    form->LstFigure.Add(Chart(10, 2, 40.0));
    Open();
    const CFigure* profile = form->LstFigure.Item(1);

    // The water level inside the profile, cancelled: the list keeps its figure.
    DoubleClick(10, 3, Qt::ShiftModifier);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].figType, 0);
    EXPECT_EQ(opened[0].colIndex, 2);
    EXPECT_EQ(opened[0].rowIndex, 10);
    EXPECT_TRUE(opened[0].sharedByT);
    EXPECT_EQ(form->LstFigure.Item(1), profile);
    // The flag was set on the figure handed to the settings but not on the one in the list, which
    // shows that the settings worked on a copy.
    EXPECT_FALSE(static_cast<const RowTestFigure*>(profile->FigShare())->SharedByT);

    // The profile itself, confirmed: the edited copy takes its place.
    settingsAnswer = true;
    DoubleClick(10, 2, Qt::ShiftModifier);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].figType, 1);
    EXPECT_EQ(opened[1].colIndex, 1);
    EXPECT_EQ(opened[1].rowIndex, 10);
    // Another address but, as the next line checks, the same id: the list now holds the edited
    // copy.
    EXPECT_NE(form->LstFigure.Item(1), profile);
    EXPECT_EQ(Ids(), QList<int>({1, 2}));

    // No partner in row 9: nothing opens.
    DoubleClick(9, 3, Qt::ShiftModifier);
    EXPECT_EQ(opened.size(), 2u);

    // Shift on the height column is a plain double-click: the row's item dialog.
    OnNextModal<TempItemForm>([](TempItemForm& item) {
        EXPECT_EQ(item.Row, 9);
        EXPECT_EQ(static_cast<const TestFigure*>(item.Fig.get())->Id(), 2);
        Press(item, QStringLiteral("Command2"));
    });
    const CFigure* row9 = form->LstFigure.Item(2);
    DoubleClick(9, 1, Qt::ShiftModifier);
    EXPECT_EQ(form->LstFigure.Item(2), row9) << "the item dialog worked on a copy";
    EXPECT_TRUE(messages.isEmpty());
}

// Command10 moves the figure of the active row up and Command11 moves it down. Moves that would
// leave the stack, or that start from an empty row, change neither the order nor the active row; a
// successful move takes the active row along.
TEST_F(TempWizardFormRowsTest, MovesExchangeNeighboursAndStopAtTheEnds)
{
    const struct {
        int row;
        const char* button;
        QList<int> ids;
        int activeAfter;
    } cases[] = {
        {8, "Command10", {1, 2, 3}, 8},  // the highest figure
        {1, "Command10", {1, 2, 3}, 1},  // the top row
        {5, "Command10", {1, 2, 3}, 5},  // an empty row
        {10, "Command11", {1, 2, 3}, 10}, // the bottom row
        {7, "Command11", {1, 2, 3}, 7},  // an empty row
        {9, "Command10", {1, 3, 2}, 8},
        {8, "Command11", {1, 3, 2}, 9},
    };
    for (const auto& c : cases) {
        Fresh();
        Stack(3);
        Open();
        ClickRow(c.row);
        Press(*form, QString::fromLatin1(c.button));
        EXPECT_EQ(Ids(), c.ids) << c.row << c.button;
        EXPECT_EQ(ActiveRow(), c.activeAfter) << c.row << c.button;
        // The third id from the bottom stands in row 8 and the second in row 9. After an exchange
        // to 1, 3, 2 these rows show 20.0 and 30.0, while the total stays the same.
        EXPECT_EQ(RowTexts(8)[0], QStringLiteral("  %1.0").arg(c.ids[2] * 10)) << c.row << c.button;
        EXPECT_EQ(RowTexts(9)[0], QStringLiteral("  %1.0").arg(c.ids[1] * 10)) << c.row << c.button;
        EXPECT_EQ(Total()->text(), QStringLiteral("   60.0"));
    }
}

TEST_F(TempWizardFormRowsTest, TheFigureLeavingTheBottomRowLosesTheBottomSide)
{
    // The same exchange reached from both sides: the bottom figure moved up, or the one above it
    // moved down.
    for (const auto& [row, button] : {std::pair{10, "Command10"}, std::pair{9, "Command11"}}) {
        Fresh();
        form->LstFigure.Add(Chart(10, 1, 10.0, 0));
        form->LstFigure.Add(Chart(10, 2, 20.0));
        // Index 1 is the bottom side of the frame. It is off before the figure reaches the bottom
        // row, so the test can see that arriving there does not switch it on.
        form->LstFigure.Item(2)->SetWriteWaku(1, false);
        Open();
        ClickRow(row);
        Press(*form, QString::fromLatin1(button));
        ASSERT_EQ(Ids(), QList<int>({2, 1})) << button;
        const CFigure* left = form->LstFigure.Item(2);
        EXPECT_FALSE(left->WriteWaku(1)) << button;
        EXPECT_TRUE(left->WriteWaku(0) && left->WriteWaku(2) && left->WriteWaku(3));
        EXPECT_NE(left->FigShare(), nullptr) << "the partner travels with its figure";
        EXPECT_FALSE(form->LstFigure.Item(1)->WriteWaku(1)) << "the arriving figure keeps its bottom side off";
        EXPECT_EQ(RowTexts(9), QStringList({"  10.0", "地盤伸縮計", "孔内水位"}));
    }
}

TEST_F(TempWizardFormRowsTest, DeleteAsksThenTheFiguresAboveMoveDown)
{
    form->LstFigure.Add(Chart(10, 1, 10.0));
    form->LstFigure.Add(Chart(10, 2, 20.0, 0));
    form->LstFigure.Add(Chart(11, 3, 30.0));
    Open();
    // The buttons act on the active row, so a row has to be clicked first.
    ClickRow(9);
    answer = QMessageBox::Cancel;
    Press(*form, QStringLiteral("Command8"));
    EXPECT_EQ(Ids(), QList<int>({1, 2, 3}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("削除してよろしいですか？"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);

    answer = QMessageBox::Ok;
    Press(*form, QStringLiteral("Command8"));
    EXPECT_EQ(Ids(), QList<int>({1, 3}));
    EXPECT_EQ(RowTexts(9), QStringList({"  30.0", "降水量", ""}));
    EXPECT_EQ(RowTexts(8), QStringList({"", "", ""}));
    // What remains is 10 + 30. Figure 3 drops from row 8 into row 9, and the active row stays
    // where the deletion happened.
    EXPECT_EQ(Total()->text(), QStringLiteral("   40.0"));
    EXPECT_EQ(ActiveRow(), 9);

    // Nothing to delete in an empty row.
    ClickRow(3);
    Press(*form, QStringLiteral("Command8"));
    // Still the two questions from before: an empty row is refused without asking.
    EXPECT_EQ(boxes.size(), 2u);
    // Nor to change.
    Press(*form, QStringLiteral("CommandItemChange"));
    EXPECT_EQ(Ids(), QList<int>({1, 3}));
}

TEST_F(TempWizardFormRowsTest, TheTotalTurnsRedAndBoldOnlyAboveTheUsableHeight)
{
    // Each height is rounded to one decimal before adding, so 100.04 + 93.0 counts as 193.0 and
    // fits, while 100.06 + 93.0 counts as 193.1 and does not. Exactly 193.0 is still allowed, even
    // when the floating-point sum lands a hair above it.
    const struct {
        std::vector<double> heights;
        double upperMargin;
        const char* total;
        bool red;
    } cases[] = {
        {{100.0, 93.0}, 8.5, "  193.0", false},
        {{100.0, 93.1}, 8.5, "  193.1", true},
        {{100.04, 93.0}, 8.5, "  193.0", false}, // counted as shown, 100.0
        {{100.06, 93.0}, 8.5, "  193.1", true},
        {{1.9, 40.7, 150.4}, 8.5, "  193.0", false}, // adds up to 193.00000000000003
        {{}, 150.0, "    0.0", true}, // the margins leave less than nothing
    };
    for (const auto& c : cases) {
        Fresh();
        int16_t id = 1;
        for (const double height : c.heights)
            form->LstFigure.Add(Chart(10, id++, height));
        // One value serves both margins. With 150 each, 210 - 300 leaves -90 mm, so even a total
        // of 0.0 is too high.
        form->PaperInfo->UpperSpace = c.upperMargin;
        form->PaperInfo->LowerSpace = c.upperMargin;
        Open();
        EXPECT_EQ(Total()->text(), QString::fromLatin1(c.total));
        EXPECT_EQ(TotalIsRed(), c.red) << c.total;
        EXPECT_EQ(Total()->font().bold(), c.red);
    }
}

TEST_F(TempWizardFormRowsTest, TheRowsFrameShowsLongKindNamesWhole)
{
    // Pairs of figure kind and partner kind, from the bottom row up; -1 means no partner and
    // leaves the third column empty.
    const int16_t kinds[][2] = {{28, -1}, {10, 20}, {1, 0}, {23, -1}, {22, 11}, {5, 15}, {36, -1}, {11, -1}, {17, -1}, {10, 0}};
    int16_t id = 1;
    for (const auto& kind : kinds)
        form->LstFigure.Add(Chart(kind[0], id++, 25.0, kind[1]));
    Open();
    EXPECT_EQ(RowTexts(10), QStringList({"  25.0", "散布図(排水ボーリング機能低下)", ""}));
    EXPECT_EQ(RowTexts(9), QStringList({"  25.0", "地盤伸縮計", "多層移動量計(深度別変動図)"}));
    // Ten figures of 25.0 fill all ten rows and come to more than the usable 193.0, so the total
    // is marked.
    EXPECT_EQ(Total()->text(), QStringLiteral("  250.0"));
    EXPECT_TRUE(TotalIsRed());
    auto* frame = Child<QGroupBox>(*form, QStringLiteral("FrameFigureRows"));
    SaveShot(*frame, QStringLiteral("TempWizardFormRows"));
    // Every name fits its column.
    const QFontMetrics metrics = Grid()->fontMetrics();
    for (int row = 1; row <= 10; ++row) {
        for (int col = 1; col <= 3; ++col) {
            const QString text = Grid()->item(row - 1, col - 1)->text();
            // The name must leave at least 6 pixels of its column free, measured in the grid's own
            // font.
            EXPECT_LE(metrics.horizontalAdvance(text) + 6, Grid()->columnWidth(col - 1)) << text.toStdString();
        }
    }
}

} // namespace
