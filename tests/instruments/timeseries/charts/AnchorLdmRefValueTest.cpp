/*
 * Drives the modal table of six anchor reference loads through its grid and buttons, and checks
 * what it displays and which choices it hands back. Show fills one dialog object, queues a
 * callback for the next modal and only then opens it, so that the cell checks, clicks and button
 * press run while the dialog is up. After it closes, the tests read the result from that same
 * object: the six flags and PBLnIsCancel. Grid rows 1 to 6 follow the order in which Flags lists
 * its values.
 */
#include "instruments/timeseries/charts/AnchorLdmRefValue.h"

#include "ChartTestSupport.h"
#include "WindowDriving.h"
#include "dates/PlotDateTestSupport.h"

namespace {

const QString Grid = QStringLiteral("sprRefValue");

class AnchorLdmRefValueTest : public ChartTest {
protected:
    // Shows the dialog with the loads and flags set as the chart dialog sets them.
    void Show(const std::function<void(AnchorLdmRefValue&)>& user)
    {
        // The loads cover the display cases: an ordinary value, a plain 0, the missing marker, a
        // negative value and one with more decimals than the grid shows.
        choice.PDBlDsgAnchorPwr = 500.5;
        choice.PDBlPermAnchorPwr = 0.0;
        choice.PDBlTendonUltLd = MissingValue;
        choice.PDBlTendonYieldLd = -250.0;
        choice.PDBlTendonUltPullFrc = MissingValue;
        choice.PDBlFixingTnslFrc = 1234.5678;
        choice.PBLnPermAnchorPwr = true;
        choice.PBLnFixingTnslFrc = true;
        OnNextModal<AnchorLdmRefValue>(user);
        EXPECT_TRUE(choice.FBlnShowInDirect(nullptr));
    }
    std::array<bool, 6> Flags() const
    {
        return {choice.PBLnDsgAnchorPwr, choice.PBLnPermAnchorPwr,    choice.PBLnTendonUltLd,
                choice.PBLnTendonYieldLd, choice.PBLnTendonUltPullFrc, choice.PBLnFixingTnslFrc};
    }

    AnchorLdmRefValue choice;
};

} // namespace

TEST_F(AnchorLdmRefValueTest, ShowsTheLoadsWithTheirTicks)
{
    Show([](AnchorLdmRefValue& d) {
        EXPECT_EQ(CellText(d, Grid, 0, 3), QStringLiteral("荷重\r\n(kN)"));
        const QStringList names{QStringLiteral("設計アンカー力"),     QStringLiteral("許容アンカー力"),
                                QStringLiteral("テンドンの極限荷重"), QStringLiteral("テンドンの降伏荷重"),
                                QStringLiteral("テンドンの極限引き抜き力"), QStringLiteral("定着時緊張力")};
        const QStringList symbols{"Td", "Ta", "Tus", "Tys", "Tug", "Pt"};
        // Only the exact missing marker shows "-"; a 0 is a load.
        const QStringList values{QStringLiteral(" 500.500"), QStringLiteral("   0.000"), QStringLiteral("-"),
                                 QStringLiteral("-250.000"), QStringLiteral("-"),        QStringLiteral("1234.568")};
        const QStringList ticks{"0", "1", "0", "0", "0", "1"};
        // Row 0 holds the headings, so row r is compared with list entry r - 1.
        for (int32_t row = 1; row <= 6; ++row) {
            EXPECT_EQ(CellText(d, Grid, row, 1), names[row - 1]);
            EXPECT_EQ(CellText(d, Grid, row, 2), symbols[row - 1]);
            EXPECT_EQ(CellText(d, Grid, row, 3), values[row - 1]) << row;
            EXPECT_EQ(CellText(d, Grid, row, 4), ticks[row - 1]) << row;
        }
        SaveShot(d, QStringLiteral("AnchorLdmRefValue"));
        Press(d, QStringLiteral("cmdOk"));
    });
    EXPECT_FALSE(choice.PBLnIsCancel);
    // OK without changes gives back what was passed in.
    EXPECT_EQ(Flags(), (std::array<bool, 6>{false, true, false, false, false, true}));
}

TEST_F(AnchorLdmRefValueTest, OkReadsTheTicksRowByRowAndCancelKeepsTheFlags)
{
    // A missing load may be ticked; only row 5's flag turns on with it.
    Show([](AnchorLdmRefValue& d) {
        // A click flips a tick: row 5 goes on, row 2, which Show had ticked, goes off, and row 6
        // stays on untouched.
        ClickCell(GridView(d, Grid), 5, 4);
        ClickCell(GridView(d, Grid), 2, 4);
        Press(d, QStringLiteral("cmdOk"));
    });
    EXPECT_FALSE(choice.PBLnIsCancel);
    EXPECT_EQ(Flags(), (std::array<bool, 6>{false, false, false, false, true, true}));

    AnchorLdmRefValue again;
    again.PBLnTendonUltLd = true;
    // The two clicks go in opposite directions, row 1 on and row 3 off, so a Cancel that wrote
    // either of them back would be noticed.
    OnNextModal<AnchorLdmRefValue>([](AnchorLdmRefValue& d) {
        ClickCell(GridView(d, Grid), 1, 4);
        ClickCell(GridView(d, Grid), 3, 4);
        Press(d, QStringLiteral("cmdCancel"));
    });
    again.FBlnShowInDirect(nullptr);
    EXPECT_TRUE(again.PBLnIsCancel);
    EXPECT_FALSE(again.PBLnDsgAnchorPwr);
    EXPECT_TRUE(again.PBLnTendonUltLd);
}
