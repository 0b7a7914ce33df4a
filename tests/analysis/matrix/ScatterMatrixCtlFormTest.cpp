/*
 * Drives the scatter matrix settings dialog as a user would and checks what it leaves in the
 * figure. Each test builds a figure with RainAgainstWater and passes Run a callback, which
 * operates the controls while the modal dialog is open and ends it with OK or Cancel. What boxes
 * and grids show is checked inside the callback, what the figure stores after Run returns.
 * Warnings are caught by a RecordedMessageBoxes that must exist before the dialog opens. The
 * instruments come from SetUp, and the expected terms and scales are worked out from those
 * readings, so changing a reading there changes results in several tests.
 */
#include "analysis/matrix/ScatterMatrixCtlForm.h"

#include "../correlation/SamplingSite.h"
#include "FocusWalk.h"
#include "GridTyping.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include "analysis/matrix/CFigScatterMatrix.h"
#include "common/BinaryWriter.h"
#include "drawing/FontStyleForm.h"
#include "instruments/weather/JikkouRainParamForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// The water gauges W-1 and W-2, the daily rain gauge R-1 and the inclinometer
// I-1, each read on a few days of April 2024.
class ScatterMatrixCtlFormTest : public SamplingSite::Fixture {
protected:
    static double At(int year, int month, int day) { return SamplingSite::At(year, month, day); }
    static QByteArray FigureBytes(const CFigScatterMatrix& figure)
    {
        // Saves the whole figure to memory, so a single comparison covers each field that FileSave
        // writes. A field it does not write needs its own check.
        BinaryWriter writer;
        figure.FileSave(writer, 0, QStringLiteral("7.03.000"));
        return writer.TakeData();
    }

    // W-1 reads 3, 4, 5, 6, 7 and R-1 reads 0, 2, 4, 6, 8 on the same five days, 1 to 5 April, so
    // they pair into five points. W-2 is read on 20 March and 9 April, outside those days, which
    // lets the term tests tell the two gauges apart.
    void SetUp() override
    {
        Fixture::SetUp();
        std::vector<SamplingSite::Reading> water;
        std::vector<SamplingSite::Reading> rain;
        for (int d = 0; d < 5; ++d) {
            water.push_back({At(2024, 4, 1 + d), 3.0 + d});
            rain.push_back({At(2024, 4, 1 + d), double(2 * d)});
        }
        AddWater(QStringLiteral("W-1"), water);
        AddWater(QStringLiteral("W-2"), {{At(2024, 3, 20), 1.0}, {At(2024, 4, 9), 2.0}});
        AddWeather(KindRain, QStringLiteral("R-1"), 0, rain);
        AddInclino(QStringLiteral("I-1"), {At(2024, 4, 1), At(2024, 4, 5)}, {0.5, 1.0},
                   {{{0, 0}, {0, 0}}, {{1, 2}, {3, 4}}});
    }

    // 2 x 2 cells of rain R-1 (X) against water W-1 and W-2 (Y).
    static std::unique_ptr<CFigScatterMatrix> RainAgainstWater()
    {
        // The four cells in use get instruments, while the cells beyond them get the same kinds
        // and scale but no name. Tests can therefore tell a setting that belongs to the axis,
        // which reaches every cell, from one that belongs to a single cell.
        auto figure = std::make_unique<CFigScatterMatrix>();
        figure->UseDataCols = 2;
        figure->UseDataRows = 2;
        CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
            CDataScatter& x = figure->ScatMatrix(0, col, row);
            CDataScatter& y = figure->ScatMatrix(1, col, row);
            x.DataKind = 0;
            y.DataKind = 1;
            for (CDataScatter* s : {&x, &y}) {
                s->DataMax = 10;
                s->DataMin = 0;
                s->DataPitch = 2;
                s->DataSubPitch = 1;
                s->DataMiddle = 0;
                // With the automatic flags off, the scale 0 to 10 with interval 2 stays as given
                // until a test turns them on.
                SetAllAuto(*s, false);
            }
            if (col < 2 && row < 2) {
                x.fileName = QStringLiteral("R-1");
                y.fileName = row == 0 ? QStringLiteral("W-1") : QStringLiteral("W-2");
            }
        });
        return figure;
    }

    static void SetAllAuto(CDataScatter& s, bool on)
    {
        const int16_t v = on ? FileTrue : FileFalse;
        s.AutoDataMiddle = s.AutoDataMax = s.AutoDataMin = s.AutoDataPitch = s.AutoDataSubPitch = v;
    }
    // Takes the row first, then the column, whereas SetText and ComboSelChange of the grid take
    // the column first. The rows are origin, maximum, minimum, interval and sub-interval. Columns
    // 1 and 2 hold the X tick and value, columns 3 and 4 those of Y, so (2, 4) is the Y maximum.
    static QString ScaleText(QDialog& form, int32_t row, int32_t col)
    {
        return GridTyping::CellText(Grid(form, "vaSpreadAxisText"), row, col);
    }

    // The callback has to be registered before ShowInDirect, which returns only once the dialog is
    // closed. The result is true after an accepted OK and false after Cancel. A callback that
    // leaves the dialog open would keep the test waiting.
    static bool Run(CFigScatterMatrix& figure, std::function<void(QDialog&)> user)
    {
        OnNextModal<ScatterMatrixCtlForm>([user](ScatterMatrixCtlForm& form) { user(form); });
        return ScatterMatrixCtlForm::ShowInDirect(figure);
    }
    static void Press(QDialog& form, const char* name)
    {
        QTest::mouseClick(Child<QAbstractButton>(form, QString::fromLatin1(name)), Qt::LeftButton);
    }
    static QLineEdit* Box(QDialog& form, const char* name)
    {
        return Child<QLineEdit>(form, QString::fromLatin1(name));
    }
    static SpreadGrid& Grid(QDialog& form, const char* name)
    {
        return *Child<SpreadGrid>(form, QString::fromLatin1(name));
    }
    static void ShowPage(QDialog& form, int page)
    {
        Child<QTabWidget>(form, QStringLiteral("TabStrip1"))->setCurrentIndex(page);
        // Lets the newly shown page lay itself out, because the mouse clicks that follow are aimed
        // at widget and cell positions.
        QApplication::processEvents();
    }
    // Types into the box and leaves it with Tab, as the user does.
    static void TypeAndLeave(QDialog& form, QLineEdit* box, const QString& text)
    {
        // A widget receives keyboard focus only in the active window. Without this the Tab key
        // would not move the focus on, and the check made on leaving the box would not run.
        QApplication::setActiveWindow(&form);
        box->setFocus();
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    static QComboBox* ComboKindOf(QDialog& form, int axis)
    {
        return Child<QComboBox>(form, QStringLiteral("ComboKind_%1").arg(axis));
    }
    // A click on a check-box cell, as the user ticks it.
    static void ClickCell(QDialog& form, int32_t row, int32_t col)
    {
        // The grid counts rows and columns from 1, its model from 0, so cell (1, 1) is index (0,
        // 0). Scrolling comes before visualRect, since the click needs the cell's place inside the
        // visible viewport. A failed ASSERT leaves this helper only, not the calling test.
        auto* view = Grid(form, "vaSpreadAxisText").findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        const QModelIndex index = view->model()->index(row - 1, col - 1);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
    static void CmdSetDateTermPress(QDialog& form)
    {
        QTest::mouseClick(Child<QAbstractButton>(form, QStringLiteral("CmdSetDateTerm")), Qt::LeftButton);
    }
    // Lock() answers for the cell chosen by SetCol and SetRow, so asking moves the grid's current
    // column and row.
    static bool Locked(SpreadGrid& grid, int32_t col, int32_t row)
    {
        grid.SetCol(col);
        grid.SetRow(row);
        return grid.Lock();
    }
};

// The size runs from 0.1 to 2.0 in steps of 0.1. The text is compared before OK, as the box may
// hold a value out of bounds until then.
TEST_F(ScatterMatrixCtlFormTest, TheMarkSizeStepsWithinItsBoundsAndATypedSizeIsBoundedAtOk)
{
    struct Case {
        double size;
        const char* typed; // nullptr: the box as loaded
        const char* button;
        const char* shown;
        double stored;
    };
    // In the case typed as 5, Down tests only its lower bound and shows 4.9; OK then stores 2.0. A
    // text that is no number, such as abc, leaves the stored 0.5 as it was.
    const Case cases[] = {
        {0.1, nullptr, "UpDownMarkSizeDown", "0.1", 0.1},
        {2.0, nullptr, "UpDownMarkSizeUp", "2.0", 2.0},
        {0.5, nullptr, "UpDownMarkSizeUp", "0.6", 0.6},
        // Each button bounds its own direction only; OK bounds what the box holds.
        {0.5, "5", "UpDownMarkSizeDown", "4.9", 2.0},
        {0.5, "7", nullptr, "7", 2.0},
        {0.5, "0", nullptr, "0", 0.1},
        {0.5, "abc", nullptr, "abc", 0.5},
    };
    for (const Case& c : cases) {
        // A std::string cannot be built from a null pointer, so the cases without typed text or
        // button put an empty text in its place.
        SCOPED_TRACE(std::string(c.typed ? c.typed : "") + (c.button ? c.button : ""));
        auto figure = RainAgainstWater();
        figure->LSize = c.size;
        Run(*figure, [&](QDialog& form) {
            ShowPage(form, 2);
            QLineEdit* box = Box(form, "TextMarkSize");
            if (c.typed)
                box->setText(QString::fromLatin1(c.typed));
            if (c.button)
                Press(form, c.button);
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
            Press(form, "OKButton");
        });
        // Compared with a tolerance because stepping by 0.1 is not exact in binary floating point.
        EXPECT_NEAR(figure->LSize, c.stored, 1e-12);
    }
}

TEST_F(ScatterMatrixCtlFormTest, TheMatrixSizeIsRoundedToEvenAndBoundedAndLocksTheCellsBeyondIt)
{
    struct Case {
        const char* typed;
        const char* shown;
        int16_t stored;
        const char* warning;
    };
    // Halves go to the even neighbour: 2.5 becomes 2, which is the size already in use, and the
    // box keeps the typed text, while 3.5 becomes 4 and the box shows it. A refused entry brings
    // back 2 with a warning. The last case does not fit in 32 bits and has to be refused like any
    // other number out of range.
    const Case cases[] = {
        {"2.5", "2.5", 2, nullptr}, {"3.5", "4", 4, nullptr}, {"3", "3", 3, nullptr},
        {"5", "2", 2, "選択可能な数量は 1～4 です"}, {"0", "2", 2, "選択可能な数量は 1～4 です"},
        {"", "2", 2, "選択可能な数量は 1～4 です"}, {"99999999999", "2", 2, "選択可能な数量は 1～4 です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto figure = RainAgainstWater();
        RecordedMessageBoxes boxes;
        Run(*figure, [&](QDialog& form) {
            QLineEdit* box = Box(form, "TextMatrixSize_0");
            EXPECT_EQ(box->text(), QStringLiteral("2"));
            TypeAndLeave(form, box, QString::fromLatin1(c.typed));
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
            Press(form, "OKButton");
        });
        // value(0) yields an empty string when no box was shown, so this one line checks both the
        // expected warning and its absence.
        EXPECT_EQ(boxes.Texts().value(0), c.warning ? QString::fromUtf8(c.warning) : QString());
        EXPECT_EQ(figure->UseDataCols, c.stored);
        EXPECT_EQ(figure->UseDataRows, 2);
    }

    // 3 x 2: grid columns 1..3 and rows 1..4 open, column 4 and rows 5..8
    // locked; the instruments of locked cells stay.
    auto figure = RainAgainstWater();
    // This cell lies outside the 3 x 2 matrix set below. Its Y series is found in grid column 3 +
    // 1 = 4 and grid row 2 * 3 + 1 + 1 = 8.
    figure->ScatMatrix(1, 3, 3).fileName = QStringLiteral("W-2");
    Run(*figure, [&](QDialog& form) {
        TypeAndLeave(form, Box(form, "TextMatrixSize_0"), QStringLiteral("3"));
        // Each matrix row takes two grid rows, X above Y, so two matrix rows in use open grid rows
        // 1 to 4. Columns map one to one.
        SpreadGrid& grid = Grid(form, "vaSpreadDataOrigin");
        for (int32_t col = 1; col <= 4; ++col)
            for (int32_t row = 1; row <= 8; ++row)
                EXPECT_EQ(Locked(grid, col, row), col == 4 || row > 4) << col << "," << row;
        EXPECT_EQ(GridTyping::CellText(grid, 8, 4), QStringLiteral("W-2"));
        Press(form, "OKButton");
    });
    EXPECT_EQ(figure->UseDataCols, 3);
    // Shrinking the matrix or leaving a cell locked must not drop its instrument, which is there
    // again when the matrix is enlarged.
    EXPECT_EQ(figure->ScatMatrix(1, 3, 3).fileName, QStringLiteral("W-2"));
}

TEST_F(ScatterMatrixCtlFormTest, TheCommonDepthIsCheckedAndReachesAllSixteenSeriesOfTheAxis)
{
    struct Case {
        const char* typed;
        const char* shown;
        double stored;
        const char* warning;
    };
    // Both ends, -9.99 and 250, are accepted and at most two decimals are allowed. 5 is shown with
    // a leading blank as \" 5.00\", and an empty box stores MissingValue instead of 0. 250.01
    // fails on the range and 1.234 on the precision, each with its own message, and the box
    // returns to the loaded 1.00.
    const Case cases[] = {
        {"250", "250.00", 250.0, nullptr},
        {"123.45", "123.45", 123.45, nullptr},
        {"-9.99", "-9.99", -9.99, nullptr},
        {"5", " 5.00", 5.0, nullptr},
        {"", "", MissingValue, nullptr},
        {"250.01", " 1.00", 1.0, "値が有効範囲にありません。\r入力範囲(-9.99～250)"},
        {"-10", " 1.00", 1.0, "値が有効範囲にありません。\r入力範囲(-9.99～250)"},
        {"1.234", " 1.00", 1.0, "値の精度が有効ではありません。\r入力範囲(-9.99～250)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto figure = RainAgainstWater();
        // Only the first cell has an inclinometer by name, but each X series starts at depth 1.0.
        // A dialog that wrote the depth to named cells alone would leave 1.0 in the others and
        // fail the check at the end.
        CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
            CDataScatter& x = figure->ScatMatrix(0, col, row);
            x.FileKind = KindInclino;
            x.fileName = col == 0 && row == 0 ? QStringLiteral("I-1") : QString();
            x.DataDepth = 1.0;
        });
        RecordedMessageBoxes boxes;
        Run(*figure, [&](QDialog& form) {
            QLineEdit* depth = Box(form, "TextDep_0");
            EXPECT_EQ(depth->text(), QStringLiteral(" 1.00"));
            TypeAndLeave(form, depth, QString::fromLatin1(c.typed));
            EXPECT_EQ(depth->text(), QString::fromLatin1(c.shown));
            if (c.warning) {
                // A refused entry must pull the focus back, although Tab was already moving it to
                // the next control.
                EXPECT_EQ(QApplication::focusWidget(), depth);
            }
            depth->clearFocus();
            if (c.warning)
                depth->setText(QStringLiteral(" 1.00"));
            Press(form, "OKButton");
        });
        EXPECT_EQ(boxes.Texts().value(0), c.warning ? QString::fromUtf8(c.warning) : QString());
        CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
            EXPECT_EQ(figure->ScatMatrix(0, col, row).DataDepth, c.stored) << col << "," << row;
        });
    }
}

// Confirming the rain parameters writes them to the whole X axis, cells out of use included.
// Cancelling them must keep values that differ between cells, even though the settings dialog
// itself is then closed with OK.
TEST_F(ScatterMatrixCtlFormTest, EffectiveRainParametersReachAllSixteenSeriesOfTheAxis)
{
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        auto figure = RainAgainstWater();
        // Gives one cell a value of its own, so that a dialog copying the first cell's value over
        // the others after Cancel would be noticed.
        figure->ScatMatrix(0, 3, 3).DataJiAlpha = 0.7; // outside the size in use
        Run(*figure, [&](QDialog& form) {
            // Registered before CommandJikkou_0 is pressed, because that click opens the second
            // modal dialog and returns only when it is closed.
            OnNextModal<JikkouRainParamForm>([ok](JikkouRainParamForm& rain) {
                auto* alpha = Child<QLineEdit>(rain, QStringLiteral("TextJ1"));
                alpha->setFocus();
                alpha->setText(QStringLiteral("0.5"));
                QTest::mouseClick(Child<QAbstractButton>(rain, ok ? QStringLiteral("OKButton")
                                                                  : QStringLiteral("CANCELButton")),
                                  Qt::LeftButton);
                // Closes a parameter dialog that refused the button, since it would otherwise
                // block the settings dialog beneath it.
                if (rain.isVisible())
                    rain.reject();
            });
            ComboKindOf(form, 0)->setCurrentIndex(1); // 実効雨量
            Press(form, "CommandJikkou_0");
            Press(form, "OKButton");
        });
        CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
            // With OK each X cell holds 0.5. With Cancel cell (3, 3) keeps 0.7 and the others the
            // default of a new CDataScatter. The Y axis keeps its default in both runs.
            const double expected = ok ? 0.5 : (col == 3 && row == 3 ? 0.7 : CDataScatter().DataJiAlpha);
            EXPECT_EQ(figure->ScatMatrix(0, col, row).DataJiAlpha, expected) << col << "," << row;
            EXPECT_EQ(figure->ScatMatrix(1, col, row).DataJiAlpha, CDataScatter().DataJiAlpha);
        });
    }
}

// Changes something on several pages, and in the font dialog opened from there, before pressing
// Cancel. The dialog must therefore hold its edits apart from the figure until OK.
TEST_F(ScatterMatrixCtlFormTest, CancelLeavesTheFigureByteIdentical)
{
    auto figure = RainAgainstWater();
    CScatterSpan span;
    span.SpanName = QStringLiteral("春");
    // A named period makes the comparison sensitive to the period list, which OK replaces by a
    // single unnamed one.
    figure->mColSpan.push_back(span);
    const QByteArray before = FigureBytes(*figure);
    const bool result = Run(*figure, [&](QDialog& form) {
        // The font dialog is closed with its own OK, so the new size has been accepted there and
        // must still be dropped by the outer Cancel.
        OnNextModal<FontStyleForm>([](FontStyleForm& font) {
            auto* size = Child<QWidget>(font, QStringLiteral("SizeInput"))->findChild<QLineEdit*>(QStringLiteral("ValueText"));
            // The click sets the focus and Ctrl+A selects the old size, so that the 7 replaces it
            // instead of being added to it.
            QTest::mouseClick(size, Qt::LeftButton, {}, QPoint(4, 4));
            QTest::keyClick(size, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(size, QStringLiteral("7"));
            QTest::mouseClick(Child<QAbstractButton>(font, QStringLiteral("CommandOK")), Qt::LeftButton);
        });
        Press(form, "CommandHeadText");
        QApplication::setActiveWindow(&form);
        Box(form, "TextHeadTitle")->setText(QStringLiteral("変更"));
        TypeAndLeave(form, Box(form, "TextMatrixSize_1"), QStringLiteral("4"));
        Child<QComboBox>(form, QStringLiteral("Combo1_1"))->setCurrentIndex(1); // inclinometer
        ShowPage(form, 2);
        Press(form, "UpDownMarkSizeUp");
        Press(form, "CANCELButton");
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(FigureBytes(*figure), before);
    // Checked apart from the saved bytes: a cancelled dialog must not ask for a recalculation
    // either.
    EXPECT_EQ(figure->bRecalcNeed, FileFalse);
}

// OK reduces the three periods set here to one, without a name or approximation, in the figure's
// colour 0. The flag isJiScatterSpanDiv survives this.
TEST_F(ScatterMatrixCtlFormTest, OkWritesAll32SeriesAndTheOneDrawingPeriod)
{
    auto figure = RainAgainstWater();
    figure->isJiScatterSpanDiv = FileTrue;
    figure->SetlColor(0, 5);
    figure->mColSpan.resize(3);
    EXPECT_TRUE(Run(*figure, [&](QDialog& form) {
        // A cell outside the size in use gets its instrument too.
        ShowPage(form, 1);
        SpreadGrid& grid = Grid(form, "vaSpreadDataOrigin");
        grid.SetText(4, 8, QStringLiteral("W-1"));
        // SetText alone only changes the cell, so the signal is emitted by hand to tell the form
        // about the pick. Column 4, row 8 is the Y series of cell (3, 3), which is checked last.
        emit grid.ComboSelChange(4, 8); // locked: the user cannot pick it, the grid keeps the text
        Press(form, "OKButton");
    }));
    EXPECT_EQ(figure->bRecalcNeed, FileTrue);
    EXPECT_EQ(figure->isJiScatterSpanDiv, FileTrue);
    ASSERT_EQ(figure->mColSpan.size(), 1u);
    EXPECT_EQ(figure->mColSpan[0].SpanName, QString());
    EXPECT_EQ(figure->mColSpan[0].Color, 5);
    EXPECT_EQ(figure->mColSpan[0].KinjiFlg, FileFalse);
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        EXPECT_EQ(figure->ScatMatrix(0, col, row).FileKind, KindRain);
        EXPECT_EQ(figure->ScatMatrix(1, col, row).FileKind, KindWater);
        EXPECT_EQ(figure->ScatMatrix(1, col, row).DataMax, 10.0);
    });
    EXPECT_EQ(figure->ScatMatrix(0, 1, 1).fileName, QStringLiteral("R-1"));
    EXPECT_EQ(figure->ScatMatrix(1, 0, 1).fileName, QStringLiteral("W-2"));
    EXPECT_EQ(figure->ScatMatrix(1, 3, 3).fileName, QStringLiteral("W-1"));
}

// The term shown for an axis spans the readings of its instruments. W-1 runs from 1 to 5 April and
// W-2 from 20 March to 9 April, so together they show 20 March to 9 April.
TEST_F(ScatterMatrixCtlFormTest, PickingOrDeletingACellsInstrumentChangesItsSeriesAndTheTerm)
{
    auto figure = RainAgainstWater();
    Run(*figure, [&](QDialog& form) {
        SpreadGrid& termY = Grid(form, "vaTermY");
        // Formats through the same date setting as the program, so the expected text does not
        // depend on one fixed date format.
        const auto text = [](int y, int m, int d) {
            return TypeModule::FormatDateOrBlank(At(y, m, d), NoDate, CurrentDateFormat);
        };
        EXPECT_EQ(GridTyping::CellText(termY, 1, 1), text(2024, 3, 20));
        EXPECT_EQ(GridTyping::CellText(termY, 1, 2), text(2024, 4, 9));
        ShowPage(form, 1);
        SpreadGrid& grid = Grid(form, "vaSpreadDataOrigin");
        // Row 2 of matrix row 0 is its Y series; row 4 that of matrix row 1.
        grid.SetText(1, 4, QStringLiteral("W-1"));
        // Cell (0, 1) changes from W-2 to W-1.
        emit grid.ComboSelChange(1, 4);
        grid.SetText(2, 4, QString());
        // An empty text removes the instrument of cell (1, 1). Only now is W-2 gone from the axis
        // and the term shrinks to 1 to 5 April; had either cell kept it, the longer term would
        // remain.
        emit grid.ComboSelChange(2, 4);
        EXPECT_EQ(GridTyping::CellText(termY, 1, 1), text(2024, 4, 1));
        EXPECT_EQ(GridTyping::CellText(termY, 1, 2), text(2024, 4, 5));
        Press(form, "OKButton");
    });
    EXPECT_EQ(figure->ScatMatrix(1, 0, 1).fileName, QStringLiteral("W-1"));
    EXPECT_EQ(figure->ScatMatrix(1, 1, 1).fileName, QString());
}

TEST_F(ScatterMatrixCtlFormTest, AnEmptyOrNonNumberScaleCellIsRefusedAtOk)
{
    for (const char* cell : {"", "x"}) {
        SCOPED_TRACE(cell);
        auto figure = RainAgainstWater();
        const QByteArray before = FigureBytes(*figure);
        RecordedMessageBoxes boxes;
        Run(*figure, [&](QDialog& form) {
            SpreadGrid& scales = Grid(form, "vaSpreadAxisText");
            // Column 4, row 3 is the Y minimum.
            scales.SetText(4, 3, QString::fromLatin1(cell));
            Press(form, "OKButton");
            EXPECT_TRUE(form.isVisible());
            // The dialog opened on its first page, so index 2 shows that the refusal itself
            // brought up the page with the faulty cell. The active cell then points the user to
            // it.
            EXPECT_EQ(Child<QTabWidget>(form, QStringLiteral("TabStrip1"))->currentIndex(), 2);
            EXPECT_EQ(scales.ActiveCol(), 4);
            EXPECT_EQ(scales.ActiveRow(), 3);
            Press(form, "CANCELButton");
        });
        EXPECT_EQ(boxes.Texts().value(0), QStringLiteral("値が有効ではありません。\r入力範囲(-99999.99～99999.99)"));
        EXPECT_EQ(FigureBytes(*figure), before);
    }
}

// The ends are multiples of the interval lying beyond the data, even where the data already ends
// on a multiple. With 3 to 7 and interval 1 this gives 2 to 8, and the sub-interval is a fifth,
// 0.20. The origin is the middle, (2 + 8) / 2 = 5, as 0 is not on the scale.
TEST_F(ScatterMatrixCtlFormTest, AutomaticScalesFollowThePreviewOfAllCellsInUse)
{
    // W-1 reads 3..7 and W-2 1..2 on a figure 100 mm high; X is R-1, 0..8.
    auto figure = RainAgainstWater();
    figure->SetHeight(100.0);
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        SetAllAuto(figure->ScatMatrix(1, col, row), true);
    });
    Run(*figure, [&](QDialog& form) {
        // Loading samples but keeps the stored values.
        EXPECT_EQ(ScaleText(form, 2, 4), QStringLiteral("10.00"));
        // Only matrix row 0 in use: the W-1 cells, values 3 to 7 paired with the rain.
        TypeAndLeave(form, Box(form, "TextMatrixSize_1"), QStringLiteral("1"));
        // Requests the new preview, from which the automatic values are taken. Up to this point
        // the stored maximum of 10 was still shown.
        CmdSetDateTermPress(form);
        // A maximum moves past a value that is already a multiple.
        EXPECT_EQ(ScaleText(form, 4, 4), QStringLiteral("1.00"));
        EXPECT_EQ(ScaleText(form, 5, 4), QStringLiteral("0.20"));
        EXPECT_EQ(ScaleText(form, 2, 4), QStringLiteral("8.00"));
        EXPECT_EQ(ScaleText(form, 3, 4), QStringLiteral("2.00"));
        EXPECT_EQ(ScaleText(form, 1, 4), QStringLiteral("5.00"));
        // Unticking the maximum opens its cell; a typed maximum moves the origin.
        ShowPage(form, 2);
        // Row 2, column 3 is the tick of the Y maximum. Clearing it has to come first, because the
        // value cell next to it takes typing only when it is not automatic.
        ClickCell(form, 2, 3);
        EXPECT_EQ(ScaleText(form, 2, 3), QStringLiteral("0"));
        GridTyping::TypeEnter(Grid(form, "vaSpreadAxisText"), 2, 4, QStringLiteral("12"));
        // The origin is still automatic and follows the typed maximum: (2 + 12) / 2 = 7.
        EXPECT_EQ(ScaleText(form, 1, 4), QStringLiteral("7.00"));
        // The X values stay as they are not automatic.
        EXPECT_EQ(ScaleText(form, 2, 2), QStringLiteral("10.00"));
        Press(form, "OKButton");
    });
    // The scale belongs to the axis, so cell (3, 3) receives it too, although one matrix row is in
    // use.
    EXPECT_EQ(figure->ScatMatrix(1, 3, 3).DataMax, 12.0);
    EXPECT_EQ(figure->ScatMatrix(1, 3, 3).AutoDataMax, FileFalse);
    EXPECT_EQ(figure->ScatMatrix(1, 3, 3).AutoDataPitch, FileTrue);
}

TEST_F(ScatterMatrixCtlFormTest, ValuesThreeToTenOnAHundredMillimetresGiveIntervalTwoFromZeroToTwelve)
{
    // One cell of W-3 against itself: both axes read 3 to 10.
    std::vector<SamplingSite::Reading> readings;
    // Eight readings, 3 to 10 on 1 to 8 April.
    for (int d = 0; d < 8; ++d)
        readings.push_back({At(2024, 4, 1 + d), 3.0 + d});
    AddWater(QStringLiteral("W-3"), readings);
    auto figure = RainAgainstWater();
    figure->SetHeight(100.0);
    figure->UseDataCols = 1;
    figure->UseDataRows = 1;
    // The X series was set up for rain, so its file kind and data kind have to change along with
    // the name. Using one gauge on both axes makes the two scales equal, and the loop below
    // expects the same figures in column 2 for X and column 4 for Y.
    for (int16_t axis = 0; axis < 2; ++axis) {
        CDataScatter& s = figure->ScatMatrix(axis, 0, 0);
        s.FileKind = KindWater;
        s.fileName = QStringLiteral("W-3");
        s.DataKind = 1;
        SetAllAuto(s, true);
    }
    Run(*figure, [&](QDialog& form) {
        CmdSetDateTermPress(form);
        for (int32_t col : {2, 4}) {
            SCOPED_TRACE(col);
            EXPECT_EQ(ScaleText(form, 4, col), QStringLiteral("2.00"));
            EXPECT_EQ(ScaleText(form, 5, col), QStringLiteral("0.40"));
            // The ends snap one step beyond the data: 10 up to 12, 3 down past 2 to 0.
            EXPECT_EQ(ScaleText(form, 2, col), QStringLiteral("12.00"));
            EXPECT_EQ(ScaleText(form, 3, col), QStringLiteral("0.00"));
            // The middle of 0 to 12 would be 6, but a scale that contains 0, even as its end, has
            // its origin there.
            EXPECT_EQ(ScaleText(form, 1, col), QStringLiteral("0.00"));
        }
        Press(form, "CANCELButton");
    });
}

// Without X instruments there are no pairs to measure. The interval falls to its least value,
// 0.01, and the ends lie one interval on either side of 0. A fifth of 0.01 is 0.002, which two
// decimals show as 0.00.
TEST_F(ScatterMatrixCtlFormTest, WithoutPointsTheAutomaticScaleIsTheSmallest)
{
    auto figure = RainAgainstWater();
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        SetAllAuto(figure->ScatMatrix(0, col, row), true);
        figure->ScatMatrix(0, col, row).fileName.clear();
    });
    Run(*figure, [&](QDialog& form) {
        CmdSetDateTermPress(form);
        EXPECT_EQ(ScaleText(form, 4, 2), QStringLiteral("0.01"));
        EXPECT_EQ(ScaleText(form, 5, 2), QStringLiteral("0.00"));
        EXPECT_EQ(ScaleText(form, 2, 2), QStringLiteral("0.01"));
        EXPECT_EQ(ScaleText(form, 3, 2), QStringLiteral("-0.01"));
        EXPECT_EQ(ScaleText(form, 1, 2), QStringLiteral("0.00"));
        Press(form, "CANCELButton");
    });
}

TEST_F(ScatterMatrixCtlFormTest, TickingTheOriginComputesItFromTheScaleShown)
{
    struct Case {
        const char* min;
        const char* max;
        const char* pitch;
        const char* origin;
    };
    // Where 0 lies outside the scale, the origin is the middle brought to a multiple of the
    // interval: for 1 to 10 the middle 5.5 gives 6, and for -10 to -1 the middle -5.5 gives -4,
    // not -6. The middle of 2 to 10 is 6 already. The scale -5 to 5 contains 0 and takes it.
    const Case cases[] = {
        {"-10", "-1", "2", "-4.00"}, {"1", "10", "2", "6.00"}, {"2", "10", "2", "6.00"}, {"-5", "5", "2", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.min) + ".." + c.max);
        auto figure = RainAgainstWater();
        Run(*figure, [&](QDialog& form) {
            ShowPage(form, 2);
            SpreadGrid& grid = Grid(form, "vaSpreadAxisText");
            // Column 2 holds the X values. Minimum, maximum and interval must be in place before
            // the origin is ticked, as the tick computes from what the grid shows at that moment.
            grid.SetText(2, 3, QString::fromLatin1(c.min));
            grid.SetText(2, 2, QString::fromLatin1(c.max));
            grid.SetText(2, 4, QString::fromLatin1(c.pitch));
            ClickCell(form, 1, 1);
            EXPECT_EQ(ScaleText(form, 1, 2), QString::fromLatin1(c.origin));
            // Only the origin is computed: the other rows stay as typed.
            EXPECT_EQ(ScaleText(form, 2, 2), QString::fromLatin1(c.max));
            Press(form, "CANCELButton");
        });
    }
}

TEST_F(ScatterMatrixCtlFormTest, OkChecksTheDatesAndTheScaleOrder)
{
    struct Case {
        const char* start;
        const char* end;
        bool noLimit;
        const char* max; // Y maximum over the minimum 0
        const char* warning;
    };
    // An end date that cannot be read is refused only while the period is limited; with noLimit
    // set it is not looked at. In the last case the start lies after the end, which brings no
    // warning.
    const Case cases[] = {
        {"abc", "", false, "10", "作図開始日を設定してください。"},
        {"", "abc", false, "10", "作図終了日を設定してください。"},
        {"", "abc", true, "10", nullptr},
        {"", "", false, "-1", "目盛の最大値は最小値よりも大きく設定してください。"},
        {"", "", false, "0", nullptr},
        {"2024/04/09", "2024/04/02", false, "10", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + "|" + c.end + "|" + c.max);
        auto figure = RainAgainstWater();
        figure->isDateNoLimit = c.noLimit ? FileTrue : FileFalse;
        RecordedMessageBoxes boxes;
        const bool ok = Run(*figure, [&](QDialog& form) {
            Box(form, "TextDate_0")->setText(QString::fromLatin1(c.start));
            Box(form, "TextDate_1")->setText(QString::fromLatin1(c.end));
            Grid(form, "vaSpreadAxisText").SetText(4, 2, QString::fromLatin1(c.max));
            Press(form, "OKButton");
            // A refused OK leaves the dialog open. Cancel then closes it, so Run returns false
            // exactly in the cases with a warning.
            if (form.isVisible())
                Press(form, "CANCELButton");
        });
        EXPECT_EQ(boxes.Texts().value(0), c.warning ? QString::fromUtf8(c.warning) : QString());
        EXPECT_EQ(ok, c.warning == nullptr);
        // Of the accepted cases only the one with exchanged dates has a start date. The drawing
        // period must receive the dates in their new order as well.
        if (ok && *c.start) {
            // Exchanged silently into order.
            EXPECT_EQ(figure->DateFigureStart, At(2024, 4, 2));
            EXPECT_EQ(figure->DateFigureEnd, At(2024, 4, 9));
            EXPECT_EQ(figure->mColSpan.at(0).StaDate, At(2024, 4, 2));
        }
    }
}

TEST_F(ScatterMatrixCtlFormTest, EachPageShowsWholeAndTheTabOrderFollowsIt)
{
    auto figure = RainAgainstWater();
    Run(*figure, [&](QDialog& form) {
        SaveShot(form, QStringLiteral("ScatterMatrixCtlForm-axes"));
        // Starts at the first control of the page and expects Tab to reach the named ones in this
        // order. Each page's list ends with the OK and Cancel buttons, which the pages share.
        FocusWalk::ExpectTabOrder(Box(form, "TextMatrixSize_0"),
                                  {"TextMatrixSize_1", "TextHeadTitle", "CommandHeadText", "TextDate_0",
                                   "DateSetCommand_0", "TextDate_1", "DateSetCommand_1", "CheckNoDateLimit",
                                   "CmdSetDateTerm", "Text1_0", "CommandText_0", "Combo1_0",
                                   "ComboKind_0", "vaTermX", "Text1_1",
                                   "CommandText_1", "Combo1_1", "ComboKind_1", "vaTermY", "OKButton",
                                   "CANCELButton"});
        ShowPage(form, 1);
        SaveShot(form, QStringLiteral("ScatterMatrixCtlForm-cells"));
        EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("optInstGrp_0"))->isChecked());
        SpreadGrid& list = Grid(form, "sprInstList");
        EXPECT_EQ(list.MaxRows(), 1);
        EXPECT_EQ(GridTyping::CellText(list, 1, 1), QStringLiteral("R-1"));
        // Choosing the other group must refill the list: the rain group holds R-1 alone, the water
        // group W-1 and W-2. The count is checked first, then the second row.
        Child<QRadioButton>(form, QStringLiteral("optInstGrp_1"))->click();
        EXPECT_EQ(list.MaxRows(), 2);
        EXPECT_EQ(GridTyping::CellText(list, 2, 1), QStringLiteral("W-2"))
            << GridTyping::CellText(list, 1, 1).toStdString() << "|" << GridTyping::CellText(list, 2, 2).toStdString();
        FocusWalk::ExpectTabOrder(Child<QWidget>(form, QStringLiteral("sprDrawDateRange")),
                                  {"CommandTextFile", "vaSpreadDataOrigin", "sprInstList",
                                   "OKButton", "CANCELButton"});
        ShowPage(form, 2);
        SaveShot(form, QStringLiteral("ScatterMatrixCtlForm-whole"));
        FocusWalk::ExpectTabOrder(Child<QWidget>(form, QStringLiteral("ExCombo2_2")),
                                  {"ExCombo1_2", "vaSpreadAxisText", "CheckSquareDraw", "CommandMemori",
                                   "CheckSubLine", "ExCombo2_0", "ExCombo4", "TextMarkSize", "OKButton",
                                   "CANCELButton"});
        Press(form, "CANCELButton");
    });
}

} // namespace
