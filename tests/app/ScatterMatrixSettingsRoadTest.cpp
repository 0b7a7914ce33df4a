// The scatter matrix made the whole way through the composed program: グラフ
// on the main window, a figure row of 散布図(複数データ一括閲覧) in the sheet
// settings, its 詳細設定... opening the matrix's settings, where the user
// makes the matrix 3 columns by 2 rows, picks a rain gauge across and a water
// level upwards in each of the six cells and takes the observed period; OK,
// OK. The sheet holds the figure as set, sampled from the readings, and
// draws its cells and marks; the site saved and opened again from the
// sheet's leaf gives the same sheet record.

#include "ChartSheetRoadFixture.h"
#include "GridTyping.h"
#include "WaterChartReadings.h"
#include "WeatherChartReadings.h"

#include "analysis/matrix/CFigScatterMatrix.h"
#include "analysis/matrix/ScatterMatrixCtlForm.h"
#include "common/forms/DocumentHost.h"
#include "files/InstrumentKind.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <cmath>
#include <utility>
#include <vector>

// A namespace of its own: a unity batch may join this file with other road
// tests that have readings of the same names.
namespace {
namespace scatter_matrix_road {

constexpr int RoadDays = 60;
// The days of rain the effective rainfall takes before its first value.
constexpr int EffectiveRainDays = 30;
constexpr int16_t UsedColumns = 3;
constexpr int16_t UsedRows = 2;

// The rain gauge of a matrix column, the water level of a matrix row.
QString RainOfColumn(int16_t col)
{
    return QStringLiteral("R-%1").arg(col + 1);
}
QString LevelOfRow(int16_t row)
{
    return QStringLiteral("W-%1").arg(row + 1);
}

// The sheet prints a cell's names in full-width letters.
QString FullWidth(const QString& text)
{
    QString wide;
    for (QChar ch : text)
        wide += ch.unicode() > 0x20 && ch.unicode() < 0x7F ? QChar(char16_t(ch.unicode() + 0xFEE0)) : ch;
    return wide;
}

class ScatterMatrixSettingsRoadTest : public ChartSheetRoadFixture,
                                      protected WaterChartReadings,
                                      protected WeatherChartReadings {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeSite({}, [] {
            OpenGenba.StartDate = Day0;
            for (int16_t row = 0; row < UsedRows; ++row) {
                std::vector<std::pair<double, double>> level;
                for (int d = 0; d < RoadDays; ++d)
                    level.emplace_back(d, 2.0 + row + 0.1 * d + 0.3 * std::sin(d / 3.0));
                AddWater(LevelOfRow(row), level);
            }
            for (int16_t col = 0; col < UsedColumns; ++col) {
                std::vector<std::pair<double, double>> rain;
                for (int d = 0; d < RoadDays; ++d)
                    rain.emplace_back(d, 5.0 * col + 10.0 + 8.0 * std::sin((d + col) / 4.0));
                AddWeather(KindRain, RainOfColumn(col), rain);
            }
        });
        ASSERT_NE(Open(), nullptr);
    }

    // Clicks the page's tab, as the user turns to it.
    static void TurnTo(QDialog& dialog, int page)
    {
        QTabBar* tabs = Child<QTabWidget>(dialog, QStringLiteral("TabStrip1"))->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        QApplication::processEvents();
    }

    // Clicks into the box, replaces its text by typing and leaves it with Tab.
    static void TypeInto(QDialog& dialog, const QString& name, const QString& text)
    {
        auto* box = Child<QLineEdit>(dialog, name);
        ASSERT_NE(box, nullptr);
        QApplication::setActiveWindow(&dialog);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // Picks `name` from a list cell of the grid as the user does: a click on
    // the cell, F2 to open its list, the arrow keys to the entry, Enter.
    static void PickInCell(SpreadGrid& grid, int32_t row, int32_t col, const QString& name)
    {
        GridTyping::ClickCell(grid, row, col);
        auto* view = grid.findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        QTest::keyClick(view, Qt::Key_F2);
        QComboBox* list = nullptr;
        for (QComboBox* open : grid.findChildren<QComboBox*>())
            list = open->isVisible() ? open : list;
        ASSERT_NE(list, nullptr) << "no list opened at " << row << "," << col;
        const int entry = list->findText(name);
        ASSERT_GE(entry, 0) << name.toStdString();
        while (list->currentIndex() < entry)
            QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex() > entry)
            QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(GridTyping::CellText(grid, row, col), name);
    }

    // The grid row of a cell's series: each matrix row has its X then its Y.
    static int32_t OriginRow(int16_t axis, int16_t row) { return 2 * row + 1 + axis; }

    // The settings dialog's work: the size, the six cells and the period.
    static void SetThreeByTwo(ScatterMatrixCtlForm& dialog)
    {
        TypeInto(dialog, QStringLiteral("TextMatrixSize_0"), QStringLiteral("3"));
        TypeInto(dialog, QStringLiteral("TextMatrixSize_1"), QStringLiteral("2"));
        SaveShot(dialog, QStringLiteral("ScatterMatrixRoad-3-axes"));
        TurnTo(dialog, 1);
        auto& cells = *Child<SpreadGrid>(dialog, QStringLiteral("vaSpreadDataOrigin"));
        for (int16_t col = 0; col < UsedColumns; ++col) {
            for (int16_t row = 0; row < UsedRows; ++row) {
                PickInCell(cells, OriginRow(0, row), col + 1, RainOfColumn(col));
                PickInCell(cells, OriginRow(1, row), col + 1, LevelOfRow(row));
            }
        }
        SaveShot(dialog, QStringLiteral("ScatterMatrixRoad-4-cells"));
        TurnTo(dialog, 0);
        Press(dialog, QStringLiteral("CmdSetDateTerm"));
        SaveShot(dialog, QStringLiteral("ScatterMatrixRoad-5-period"));
        TurnTo(dialog, 2);
        SaveShot(dialog, QStringLiteral("ScatterMatrixRoad-6-whole"));
        Press(dialog, QStringLiteral("OKButton"));
    }
};

TEST_F(ScatterMatrixSettingsRoadTest, TheMatrixSetInTheFigureRowsSettingsReachesTheSheetAndOpensAgainAsMade)
{
    QString caption;
    bool offered = false;
    NewGraph([&](TempWizardForm& settings) {
        SaveShot(settings, QStringLiteral("ScatterMatrixRoad-1-sheet"));
        OnNextModal<TempItemForm>([&](TempItemForm& row) {
            auto* kinds = Child<QComboBox>(row, QStringLiteral("Combo1"));
            const int entry = DrawDefine::FigTypeToListIndex(CFigScatterMatrix::TypeCode);
            EXPECT_EQ(kinds->itemText(entry), QStringLiteral("散布図(複数データ一括閲覧)"));
            ChooseEntry(kinds, entry);
            offered = kinds->currentIndex() == entry;
            EXPECT_TRUE(offered) << "the kind is taken, not refused";
            SaveShot(row, QStringLiteral("ScatterMatrixRoad-2-row"));
            OnNextModal<ScatterMatrixCtlForm>([&](ScatterMatrixCtlForm& dialog) {
                caption = dialog.windowTitle();
                SetThreeByTwo(dialog);
            });
            Press(row, QStringLiteral("Command4"));
            QApplication::setActiveWindow(&row);
            Press(row, QStringLiteral("Command1"));
        });
        Press(settings, QStringLiteral("CommandItemAdd"));
        SaveShot(settings, QStringLiteral("ScatterMatrixRoad-7-sheet-after"));
        Press(settings, QStringLiteral("Command3"));
    });
    EXPECT_TRUE(offered);
    EXPECT_EQ(caption, QStringLiteral("散布図(複数データ一括閲覧)の詳細設定"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    ASSERT_EQ(ProgramSheets::Current().count(), 1);
    CDrawInfo* sheet = ProgramSheets::Current().Item(1);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->LstFigure.count(), 1);
    auto* figure = dynamic_cast<CFigScatterMatrix*>(sheet->LstFigure.Item(1));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->UseDataCols, UsedColumns);
    EXPECT_EQ(figure->UseDataRows, UsedRows);
    EXPECT_EQ(figure->DateFigureStart, Day0);
    EXPECT_EQ(figure->DateFigureEnd, Day0 + RoadDays - 1);
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        const bool used = col < UsedColumns && row < UsedRows;
        EXPECT_EQ(figure->ScatMatrix(0, col, row).FileKind, KindRain);
        EXPECT_EQ(figure->ScatMatrix(1, col, row).FileKind, KindWater);
        EXPECT_EQ(figure->ScatMatrix(0, col, row).fileName, used ? RainOfColumn(col) : QString()) << col << "," << row;
        EXPECT_EQ(figure->ScatMatrix(1, col, row).fileName, used ? LevelOfRow(row) : QString()) << col << "," << row;
    });
    Settle();
    // The sheet drew it, sampling the effective rain of each column's gauge
    // (from the 30 days it takes on) against each row's level.
    EXPECT_EQ(figure->bRecalcNeed, FileFalse);
    for (int16_t col = 0; col < UsedColumns; ++col) {
        for (int16_t row = 0; row < UsedRows; ++row) {
            const auto& lists = figure->CollectionSpanData(col, row);
            ASSERT_EQ(lists.size(), 1u) << col << "," << row;
            EXPECT_EQ(int(lists[0].size()), RoadDays - EffectiveRainDays) << col << "," << row;
        }
    }
    EXPECT_GT(figure->ScatMatrix(1, 0, 0).DataMax, 2.0) << "the shared scale spans the levels";

    // As the sheet prints it: the frame and the six cells' frames, each
    // cell's instruments, a mark a pair and the period's mark in the legend.
    int strokes = 0;
    const QString texts = DrawnTexts(*sheet, &strokes);
    EXPECT_GE(strokes, 4 + UsedColumns * UsedRows * 4);
    for (int16_t col = 0; col < UsedColumns; ++col)
        for (int16_t row = 0; row < UsedRows; ++row)
            EXPECT_TRUE(texts.contains(FullWidth(RainOfColumn(col) + u',' + LevelOfRow(row)))) << texts.toStdString();
    RecordingSurface surface(420, 420);
    DrawOnPage(*sheet, surface);
    EXPECT_EQ(surface.Count(QStringLiteral("Ellipse")), UsedColumns * UsedRows * (RoadDays - EffectiveRainDays) + 1);
    SaveShot(*DocumentHost::FormOf(Documents()[0]), QStringLiteral("ScatterMatrixRoad-8-sheet-window"));

    // Saved with the site and opened again from its leaf: the same record.
    const QByteArray made = SheetBytes(*sheet);
    const QString name = sheet->Caption; // the sheet goes when the site closes
    CDrawInfo* reopened = SavedAndOpenedAgain(name, made, true);
    ASSERT_NE(reopened, nullptr);
    auto* again = dynamic_cast<CFigScatterMatrix*>(reopened->LstFigure.Item(1));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->UseDataCols, UsedColumns);
    EXPECT_EQ(again->ScatMatrix(0, 2, 1).fileName, RainOfColumn(2));
    EXPECT_EQ(again->ScatMatrix(1, 2, 1).fileName, LevelOfRow(1));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

} // namespace scatter_matrix_road
} // namespace
