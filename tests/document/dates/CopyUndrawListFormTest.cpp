/*
 * Puts figures into a wizard list, opens the copy dialog on one of them and checks which cells can
 * be chosen, what is refused and which figure comes out. Each test hands its steps to OnNextModal
 * first, because ShowForm returns only once the dialog has closed; the result code and
 * SelectedFigure are read after that. The grid's ten rows count from the top while tiers count
 * from the bottom, so tier n stands in row 11 - n. Column 1 holds a tier's own figure and column 2
 * the partner it shares the tier with.
 */
#include "document/dates/CopyUndrawListForm.h"

#include "PlotDateTestSupport.h"
#include "RecordedMessageBoxes.h"

#include "drawing/DrawDefine.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QString CopyGrid = QStringLiteral("FigSpread");
const QString Refusal = QStringLiteral("正しい作図項目を選択して下さい。");

// Takes positions counted from 1, as the grid does, while the model counts from 0: cell (10, 2) is
// read at index (9, 1).
QColor CellColor(QWidget& form, int32_t row, int32_t col, int role)
{
    return GridView(form, CopyGrid)->model()->index(row - 1, col - 1).data(role).value<QColor>();
}

// The grid's cells as "background/text" for the rows asked, column 1 then 2.
QStringList Colours(QWidget& form, std::initializer_list<int32_t> rows)
{
    QStringList colours;
    for (int32_t row : rows) {
        for (int32_t col : {1, 2}) {
            // QColor::name() gives lower-case #rrggbb, so the expected strings must be written in
            // lower case too.
            colours << CellColor(form, row, col, Qt::BackgroundRole).name() + QLatin1Char('/')
                    + CellColor(form, row, col, Qt::ForegroundRole).name();
        }
    }
    return colours;
}

} // namespace

TEST(CopyUndrawListFormTest, FiguresOfTheSameInstrumentAreOfferedAndADoubleClickChoosesOne)
{
    // Tier 1 (bottom) is the figure being edited; its row and column are registered.
    OpenWizard wizard(10, 1);
    // The wizard is opened at row 10, column 1, so the edited figure has to be the first one
    // added.
    TestInstrumentFigure* target = wizard.Add(2, QStringLiteral("BV-1"));
    TestInstrumentFigure* other = wizard.Add(1, QStringLiteral("BV-1"));
    TestInstrumentFigure* elsewhere = wizard.Add(2, QStringLiteral("BV-2"));
    // Figure and partner both belong to the edited figure's instrument, so both cells of row 9 can
    // be chosen.
    other->SetFigShare(std::make_unique<TestInstrumentFigure>(3, 9, QStringLiteral("BV-1")));
    // Only the partner matches the instrument here, so row 8 is grey in column 1 and selectable in
    // column 2.
    elsewhere->SetFigShare(std::make_unique<TestInstrumentFigure>(3, 10, QStringLiteral("BV-1")));
    wizard.figures.Add(std::make_unique<TestFigure>(16, 5));

    CopyUndrawListForm form;
    OnNextModal<CopyUndrawListForm>([&form](CopyUndrawListForm&) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("作図日設定のコピー"));
        auto* grid = Child<SpreadGrid>(form, CopyGrid);
        EXPECT_EQ(grid->MaxRows(), 10);
        EXPECT_EQ(grid->ShadowColor(), QColor(200, 255, 160));
        auto* model = GridView(form, CopyGrid)->model();
        EXPECT_EQ(model->headerData(0, Qt::Vertical).toString(), QStringLiteral("最上段"));
        // Section 1 of the model is grid row 2, hence tier 11 - 2 = 9.
        EXPECT_EQ(model->headerData(1, Qt::Vertical).toString(), QStringLiteral("9 段目"));
        EXPECT_EQ(model->headerData(8, Qt::Vertical).toString(), QStringLiteral("2 段目"));
        EXPECT_EQ(model->headerData(9, Qt::Vertical).toString(), QStringLiteral("最下段"));
        EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("作図項目"));
        EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("共有作図項目"));
        // The first figure stands in the bottom row; the scale of tier 4 shows no instrument.
        EXPECT_EQ(CellText(form, CopyGrid, 10, 1), DrawDefine::FigureTypeName(2));
        EXPECT_EQ(CellText(form, CopyGrid, 9, 1), DrawDefine::FigureTypeName(1));
        EXPECT_EQ(CellText(form, CopyGrid, 9, 2), DrawDefine::FigureTypeName(3));
        EXPECT_EQ(CellText(form, CopyGrid, 7, 1), DrawDefine::FigureTypeName(16));
        EXPECT_EQ(CellText(form, CopyGrid, 6, 1), QString());
        const QString grey = QStringLiteral("#dcdcdc/#000000");
        const QString selectable = QStringLiteral("#ffffff/#0000c0");
        // Five rows of two cells give ten entries. White with red text marks the edited figure;
        // rows 7 and 6, the scale and an empty tier, are grey in both columns.
        EXPECT_EQ(Colours(form, {10, 9, 8, 7, 6}),
                  (QStringList{QStringLiteral("#ffffff/#c00000"), grey, selectable, selectable, grey, selectable, grey,
                               grey, grey, grey}));
        auto* message = Child<QLabel>(form, QStringLiteral("MessageLabel"));
        EXPECT_EQ(message->text(), QStringLiteral("コピーする作図項目を選択して下さい。"));
        EXPECT_EQ(message->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        SaveShot(form, QStringLiteral("CopyUndrawListForm"));
        // The partner of another borehole's chart shows the same borehole.
        DoubleClickCell(GridView(form, CopyGrid), 8, 2);
    });
    EXPECT_EQ(form.ShowForm(target), CopyUndrawListForm::ResultChosen);
    // The result is the partner itself, not the figure that stands in column 1 of the clicked row.
    EXPECT_EQ(form.SelectedFigure(), elsewhere->FigShare());
}

TEST(CopyUndrawListFormTest, GreyCellsEmptyTiersAndTheEditedFigureAreRefused)
{
    // The edited figure is the second one added here, so it is registered at row 9.
    OpenWizard wizard(9, 1);
    wizard.Add(1, QStringLiteral("BV-1"));
    TestInstrumentFigure* target = wizard.Add(2, QStringLiteral("BV-1"));
    // The instrument matches, yet row 8 is refused below: the same instrument alone does not make
    // a figure selectable.
    wizard.Add(4, QStringLiteral("BV-1"));

    RecordedMessageBoxes boxes;
    CopyUndrawListForm form;
    OnNextModal<CopyUndrawListForm>([&form, &boxes](CopyUndrawListForm&) {
        QTableView* view = GridView(form, CopyGrid);
        // In turn the edited figure, a grey cell, an empty tier and the partner column of a figure
        // that has no partner.
        for (const auto& [row, col] : {std::pair{9, 1}, std::pair{8, 1}, std::pair{2, 1}, std::pair{10, 2}}) {
            ClickCell(view, row, col);
            Press(form, QStringLiteral("OkButton"));
        }
        DoubleClickCell(view, 8, 1);
        // Four presses of OK and one double-click, with one box for each.
        ASSERT_EQ(boxes.boxes.size(), 5u);
        for (const MessageBoxes::Box& box : boxes.boxes) {
            EXPECT_EQ(box.text, Refusal);
            EXPECT_EQ(box.buttons, QMessageBox::Ok);
            EXPECT_TRUE(box.title.isEmpty() || box.title == MessageBoxes::ProgramTitle());
        }
        EXPECT_TRUE(form.isVisible());
        // The arrow keys reach the one selectable cell, and OK takes it.
        ClickCell(view, 8, 1);
        // Two steps down lead from row 8 over the edited figure in row 9 to row 10. Moving onto a
        // cell that cannot be chosen raises no box; only OK or a double-click does.
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Down);
        Press(form, QStringLiteral("OkButton"));
    });
    EXPECT_EQ(form.ShowForm(target), CopyUndrawListForm::ResultChosen);
    // Item counts from 1, so this is the first figure added, the one in row 10.
    EXPECT_EQ(form.SelectedFigure(), wizard.figures.Item(1));
    EXPECT_EQ(boxes.boxes.size(), 5u);
}

TEST(CopyUndrawListFormTest, WithoutAnotherFigureOfTheInstrumentNothingCanBeChosen)
{
    struct Case {
        const char* what;
        int figures; // of the same instrument, the first being edited
        bool registered;
    };
    const Case cases[] = {{"one figure", 1, true}, {"no wizard list", 0, false}};
    for (const Case& c : cases) {
        // Made anew in each pass, so the second case runs with no wizard list left over from the
        // first. It is declared before the form and therefore outlives it.
        std::unique_ptr<OpenWizard> wizard;
        // Stands in no list; it is the edited figure only in the case without a wizard.
        TestInstrumentFigure alone(2, 1, QStringLiteral("BV-1"));
        CFigure* target = &alone;
        if (c.registered) {
            wizard = std::make_unique<OpenWizard>(10, 1);
            for (int i = 0; i < c.figures; ++i)
                target = wizard->Add(2, QStringLiteral("BV-1"));
        }
        RecordedMessageBoxes boxes;
        CopyUndrawListForm form;
        OnNextModal<CopyUndrawListForm>([&form, &boxes, &c](CopyUndrawListForm&) {
            auto* message = Child<QLabel>(form, QStringLiteral("MessageLabel"));
            EXPECT_EQ(message->text(), QStringLiteral("コピー可能な作図項目がありません。")) << c.what;
            EXPECT_EQ(message->palette().color(QPalette::WindowText), QColor(255, 0, 0)) << c.what;
            // Row 10 is the edited figure's own row in the first case and has no registered figure
            // in the second; both must be refused.
            DoubleClickCell(GridView(form, CopyGrid), 10, 1);
            EXPECT_EQ(boxes.Texts(), QStringList{Refusal}) << c.what;
            Press(form, QStringLiteral("CancelButton"));
        });
        EXPECT_EQ(form.ShowForm(target), CopyUndrawListForm::ResultCancel) << c.what;
        EXPECT_EQ(form.SelectedFigure(), nullptr) << c.what;
    }
}

TEST(CopyUndrawListFormTest, OnlyTenTiersAreShownAndTheCloseBoxCancels)
{
    OpenWizard wizard(10, 1);
    TestInstrumentFigure* target = wizard.Add(1, QStringLiteral("BV-1"));
    for (int i = 2; i <= 10; ++i)
        wizard.Add(16, QStringLiteral("-"));
    // Shares the edited figure's instrument but would need a row above the top one, so it must not
    // count as something to copy.
    wizard.Add(2, QStringLiteral("BV-1")); // the eleventh

    CopyUndrawListForm form;
    OnNextModal<CopyUndrawListForm>([&form](CopyUndrawListForm&) {
        // Row 1 shows the tenth figure, not the last one added.
        EXPECT_EQ(CellText(form, CopyGrid, 1, 1), DrawDefine::FigureTypeName(16));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("MessageLabel"))->text(),
                  QStringLiteral("コピー可能な作図項目がありません。"));
        form.close();
    });
    EXPECT_EQ(form.ShowForm(target), CopyUndrawListForm::ResultCancel);
    EXPECT_EQ(form.SelectedFigure(), nullptr);
}
