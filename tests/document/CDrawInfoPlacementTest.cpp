/*
 * Places texts, leaders, dimension lines and bars on a sheet the way a user would, and checks the
 * figures that result. The fixture gives the sheet a fake window through CDrawInfo's factory; a
 * test sets that window's press or click points, arranges the answer to the coming dialog, and
 * then calls the placing method, which returns true once something was added. Such a placement
 * marks both the sheet and the site as changed, while the AddNew methods, called without a dialog,
 * mark the sheet alone.
 */
#include "FakeSheetWindow.h"
#include "WindowDriving.h"

#include "document/CDrawInfo.h"
#include "document/annotations/CFigBar.h"
#include "document/annotations/CFigDimensionLine.h"
#include "document/annotations/CFigQuote.h"
#include "document/elements/AddTextArticleForm.h"
#include "document/elements/CFigText.h"
#include "document/elements/CFigText2.h"
#include "drawing/CViewInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers the next dialog with OK or キャンセル.
void AnswerNextDialog(bool ok, QString* caption = nullptr)
{
    // Has to be called before the placement, since that blocks in the modal dialog until this
    // answer closes it. The caption is written while the dialog is open, so the string must live
    // that long.
    OnNextModal<QDialog>([ok, caption](QDialog& dialog) {
        if (caption != nullptr)
            *caption = dialog.windowTitle();
        if (QPushButton* button = ButtonCaptioned(dialog, ok ? QStringLiteral("OK") : QStringLiteral("キャンセル")))
            QTest::mouseClick(button, Qt::LeftButton);
    });
}

class CDrawInfoPlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture keeps a share of the window it hands out, so tests can set clicks on the
        // very window the sheet asks.
        CDrawInfo::WindowFactory = [this](CDrawInfo&) {
            window = std::make_shared<FakeSheetWindow>();
            return window;
        };
        CDrawInfo::SetGenbaChanged = [this] { ++siteChanges; };
        sheet = std::make_unique<CDrawInfo>();
        CGraphInfo& frame = sheet->GraphInfo();
        frame.OrgX = 30.0;
        frame.OrgY = 25.0;
        frame.SetWidthTotal(250);
        frame.DateStart = Day(2024, 1, 1);
        frame.DateEnd = Day(2024, 1, 11);
        // The window member is set by the factory alone, which must have run by now, or the tests
        // would use a null pointer.
        ASSERT_NE(sheet->PaperView(), nullptr);
    }
    void TearDown() override
    {
        // The sheet goes first, while the callbacks it may use still stand; they capture the
        // fixture and are cleared before it goes.
        sheet.reset();
        CDrawInfo::WindowFactory = nullptr;
        CDrawInfo::SetGenbaChanged = nullptr;
        CDrawInfo::SiteNotes = nullptr;
    }

    // A press at graph millimetres (from the graph origin).
    void PressAtGraph(double x, double y)
    {
        // The window reports paper positions, so the graph's own origin is added: with OrgX 30, a
        // graph x of 10.5 becomes 40.5 plus the paper offset.
        window->clickX = x + sheet->PaperOffsetX() + sheet->GraphInfo().OrgX;
        window->clickY = y + sheet->PaperOffsetY() + sheet->GraphInfo().OrgY;
    }
    void Clicks(std::initializer_list<QPointF> points) { window->clicked = QList<QPointF>(points); }
    bool Marked() const { return sheet->IsChanged && siteChanges > 0; }

    std::unique_ptr<CDrawInfo> sheet;
    std::shared_ptr<FakeSheetWindow> window;
    CViewInfo view;
    int siteChanges = 0;
};

TEST_F(CDrawInfoPlacementTest, AClickedTextIsAnchoredAtWholeMillimetresHalvesToEvenAndDatedWhereThePressWas)
{
    struct Case {
        double x, y, orgX, orgY;
    };
    // Halves go to the even neighbour: 10.5 gives 10, 7.5 gives 8, 11.5 gives 12 and -2.5 gives
    // -2. Rounding away from zero would give 11 and -3.
    for (const Case c : {Case{10.5, 7.5, 10, 8}, Case{11.5, -2.5, 12, -2}, Case{-0.4, 0.6, 0, 1}}) {
        PressAtGraph(c.x, c.y);
        // Tied to the date the dialog proposes: the date under the press.
        OnNextModal<QDialog>([](QDialog& dialog) {
            auto* anchor = Child<QCheckBox>(dialog, QStringLiteral("SpecifyDateCheck"));
            // Pressing near the left end hits the box itself; the middle of a wide check box can
            // lie beyond its label.
            QTest::mouseClick(anchor, Qt::LeftButton, {}, QPoint(anchor->height() / 2, anchor->height() / 2));
            QTest::mouseClick(ButtonCaptioned(dialog, QStringLiteral("OK")), Qt::LeftButton);
        });
        EXPECT_TRUE(sheet->AddTextAtClick(view));
        // These lists count from 1, so Item(count()) is the figure added last.
        const auto* text = dynamic_cast<const CFigText*>(sheet->LstText.Item(sheet->LstText.count()));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->OrgX(), c.orgX) << c.x;
        EXPECT_EQ(text->OrgY(), c.orgY) << c.y;
        EXPECT_EQ(text->mdate(), sheet->calcDate(c.x)) << "the date of the unrounded press";
    }
    EXPECT_TRUE(Marked());
}

TEST_F(CDrawInfoPlacementTest, APressFarOffThePaperOpensNothing)
{
    for (const QPointF far : {QPointF(30000, 0), QPointF(0, -30000), QPointF(-45000, 45000)}) {
        window->clickX = far.x();
        window->clickY = far.y();
        bool opened = false;
        // A dialog that did open would run this timer in its own event loop and be rejected, so
        // the test fails instead of hanging.
        QTimer::singleShot(0, [&opened] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                dialog->reject();
            }
        });
        EXPECT_FALSE(sheet->AddTextAtClick(view));
        EXPECT_FALSE(sheet->AddArticleTextsAtClick(view));
        // With no dialog the timer is still waiting; it has to fire here, while the local flag it
        // refers to exists.
        QApplication::processEvents();
        EXPECT_FALSE(opened);
    }
    EXPECT_EQ(sheet->LstText.count(), 0);
    EXPECT_FALSE(sheet->IsChanged);
}

TEST_F(CDrawInfoPlacementTest, ThreeSiteNotesBecomeThreeTextsInTheirOrder)
{
    CDrawInfo::SiteNotes = [](std::vector<SiteNote>& notes) {
        notes = {{Day(2024, 1, 3), QStringLiteral("亀裂発見")},
                 {Day(2024, 1, 5), QStringLiteral("豪雨")},
                 {Day(2024, 1, 8), QStringLiteral("変位増大")}};
    };
    PressAtGraph(20, 40);
    AnswerNextDialog(true);
    EXPECT_TRUE(sheet->AddArticleTextsAtClick(view));
    ASSERT_EQ(sheet->LstText.count(), 3);
    QStringList texts;
    for (int32_t i = 1; i <= 3; ++i)
        texts << dynamic_cast<const CFigText*>(sheet->LstText.Item(i))->str();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("亀裂発見"), QStringLiteral("豪雨"), QStringLiteral("変位増大")}));
    EXPECT_TRUE(Marked());
}

// Whatever is cancelled leaves every list as it was and nothing marked.
TEST_F(CDrawInfoPlacementTest, CancelledDialogsAddAndMarkNothing)
{
    PressAtGraph(10, 10);
    // One list serves the different placements: a leader and a bar use two points, a dimension
    // three.
    Clicks({QPointF(10, 40), QPointF(60, 20), QPointF(30, 70)});
    const std::vector<std::function<bool()>> placements = {
        [this] { return sheet->AddTextAtClick(view); },
        [this] { return sheet->AddArticleTextsAtClick(view); },
        [this] { return sheet->AddQuoteFromClicks(view); },
        [this] { return sheet->AddDimensionFromClicks(view, 0); },
        [this] { return sheet->AddBarFromClicks(view); },
    };
    for (const auto& place : placements) {
        AnswerNextDialog(false);
        EXPECT_FALSE(place());
    }
    EXPECT_EQ(sheet->LstText.count() + sheet->LstQuote.count() + sheet->LstDimension.count() + sheet->lstbar.count(),
              0);
    EXPECT_FALSE(sheet->IsChanged);
    EXPECT_EQ(siteChanges, 0);
}

TEST_F(CDrawInfoPlacementTest, ALeaderGoesFromThePointedPointToTheTextPoint)
{
    // Unlike a press, these points are already in graph millimetres, and the leader keeps them as
    // given.
    Clicks({QPointF(10, 20), QPointF(40, 50)});
    QString caption;
    AnswerNextDialog(true, &caption);
    EXPECT_TRUE(sheet->AddQuoteFromClicks(view));
    EXPECT_EQ(caption, QStringLiteral("引出線の追加"));
    ASSERT_EQ(sheet->LstQuote.count(), 1);
    const auto* leader = dynamic_cast<const CFigQuote*>(sheet->LstQuote.Item(1));
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(QPointF(leader->mP1X, leader->mP1Y), QPointF(10, 20));
    EXPECT_EQ(QPointF(leader->mP2X, leader->mP2Y), QPointF(40, 50));
    EXPECT_TRUE(Marked());
}

TEST_F(CDrawInfoPlacementTest, TheDimensionModesGiveTheirKinds)
{
    Clicks({QPointF(10, 20), QPointF(50, 20), QPointF(30, 35)});
    for (const int32_t type : {0, 1, 2}) {
        AnswerNextDialog(true);
        EXPECT_TRUE(sheet->AddDimensionFromClicks(view, type));
        const auto* line = dynamic_cast<const CFigDimensionLine*>(sheet->LstDimension.Item(sheet->LstDimension.count()));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->DimensionType, type);
    }
    EXPECT_TRUE(Marked());
}

TEST_F(CDrawInfoPlacementTest, ABarDrawnAlongEitherDiagonalHasTheSameHeightAndCentre)
{
    // Both orders must give 40 - 20 = 20 for the height and (40 + 20) / 2 = 30 for the centre.
    for (const auto& corners : {std::pair{QPointF(10, 40), QPointF(60, 20)}, std::pair{QPointF(60, 20), QPointF(10, 40)}}) {
        Clicks({corners.first, corners.second});
        QString caption;
        AnswerNextDialog(true, &caption);
        EXPECT_TRUE(sheet->AddBarFromClicks(view));
        EXPECT_EQ(caption, QStringLiteral("バーの追加"));
        const auto* bar = dynamic_cast<const CFigBar*>(sheet->lstbar.Item(sheet->lstbar.count()));
        ASSERT_NE(bar, nullptr);
        EXPECT_DOUBLE_EQ(bar->barheight, 20.0);
        EXPECT_DOUBLE_EQ(bar->centerY, 30.0);
    }
    EXPECT_TRUE(Marked());
}

TEST_F(CDrawInfoPlacementTest, TheBuildersMarkOnlyTheSheet)
{
    Clicks({QPointF(10, 20), QPointF(50, 20), QPointF(30, 35)});
    CFigText2 text;
    text.SetStr(QStringLiteral("対策工"));
    sheet->AddNewQuote(view, text, QStringLiteral("施工"), 3, false, NoDate);
    sheet->AddNewDimension(view, text, QString(), 1, 1, false, NoDate, NoDate);
    sheet->AddNewBar(view, text, 1, false, NoDate);
    EXPECT_EQ(sheet->LstQuote.count(), 1);
    EXPECT_EQ(sheet->LstDimension.count(), 1);
    EXPECT_EQ(sheet->lstbar.count(), 1);
    // The leader takes its words from the text object and not from the string passed after it.
    EXPECT_EQ(dynamic_cast<const CFigQuote*>(sheet->LstQuote.Item(1))->str(), QStringLiteral("対策工"));
    EXPECT_TRUE(sheet->IsChanged);
    // Marking the site is left to the methods that go through the clicks and dialogs.
    EXPECT_EQ(siteChanges, 0);
}

} // namespace
