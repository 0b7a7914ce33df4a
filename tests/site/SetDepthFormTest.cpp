// The depth-grid dialog driven as a user drives it, over surveys in memory.

#include "EmptySiteTest.h"
#include "FakeDepthSurveys.h"
#include "WindowDriving.h"

#include "common/Values.h"
#include "site/EditFormSlots.h"
#include "site/entry/SetDepthForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>

namespace {

const QString OutOfRange = QStringLiteral("値が有効範囲にありません。");

class SetDepthFormTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        // Two surveys of 5 and 30 rows; the second is current. Its window sits in slot 1.
        target.surveys = {FakeDepthSurvey::Filled(2, 5), FakeDepthSurvey::Filled(2, 30)};
        target.current = 1;
        window = std::make_unique<QWidget>();
        EditFormSlots::Table(EditFormKind::Dist).assign(1, EditFormSlot{window.get(), false});
        EditFormSlots::SetRefresh(EditFormKind::Dist, [this](QWidget& w) { refreshed.push_back(&w); });
    }

    void TearDown() override
    {
        EditFormSlots::Table(EditFormKind::Dist).clear();
        EditFormSlots::SetRefresh(EditFormKind::Dist, {});
        EmptySiteTest::TearDown();
    }

    // The dialog as the slot-1 window opens it; `user` acts on it and must close it.
    void Show(std::function<void(SetDepthForm&)> user)
    {
        OnNextModal<SetDepthForm>(std::move(user));
        SetDepthForm::Ask(window.get(), KindDist, 1, target);
    }

    static void Pitch(SetDepthForm& dialog, int index) { QTest::mouseClick(dialog.Option1[size_t(index)], Qt::LeftButton); }

    std::vector<double> Depths(int32_t survey)
    {
        const FakeDepthSurvey& s = target.surveys[size_t(survey)];
        return std::vector<double>(s.columns[0].begin(), s.columns[0].begin() + s.rowCount);
    }

    FakeDepthTarget target;
    std::unique_ptr<QWidget> window;
    std::vector<QWidget*> refreshed;
};

TEST_F(SetDepthFormTest, OkLaysTheDepthsOfTheCurrentSurveyAndShowsThemInTheWindow)
{
    Show([this](SetDepthForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("深度の間隔"));
        EXPECT_EQ(dialog.Text1->text(), QStringLiteral("1.00"));
        EXPECT_EQ(dialog.Text2->text(), QStringLiteral("10.00"));
        EXPECT_FALSE(dialog.ComHelp->isVisible());
        // At once: no pitch is chosen.
        Press(dialog, QStringLiteral("ComOK"));
        EXPECT_EQ(messages, QStringList{QStringLiteral("ピッチが選択されていません。")});
        EXPECT_TRUE(dialog.isVisible());
        // A start beyond the drilled depth comes back to the last one taken.
        messages.clear();
        TypeInto(dialog.Text1, QStringLiteral("12"));
        ClickInto(dialog.Check1);
        EXPECT_EQ(messages.value(0), OutOfRange + QStringLiteral("\r入力範囲(-9.99～10.00)"));
        EXPECT_EQ(dialog.Text1->text(), QStringLiteral("1.00"));
        TypeInto(dialog.Text1, QStringLiteral("1"));
        ClickInto(dialog.Check1);
        dialog.Check1->setChecked(false);
        Pitch(dialog, 2);
        messages.clear();
        Press(dialog, QStringLiteral("ComOK"));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    });
    // 30 rows laid out to 10: the rows below keep their readings without a depth.
    const FakeDepthSurvey& s = target.surveys[1];
    ASSERT_EQ(s.rowCount, 30);
    EXPECT_EQ(std::vector<double>(s.columns[0].begin(), s.columns[0].begin() + 10),
              (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(s.columns[0][10], MissingValue);
    EXPECT_EQ(s.columns[1][29], 301);
    EXPECT_EQ(Depths(0), (std::vector<double>{1, 2, 3, 4, 5})) << "only the current survey";
    EXPECT_EQ(target.marks, 1);
    EXPECT_EQ(refreshed, std::vector<QWidget*>{window.get()});
}

TEST_F(SetDepthFormTest, EveryDateTicksAllSurveysAndCancelChangesNothing)
{
    Show([](SetDepthForm& dialog) {
        TypeInto(dialog.Text1, QStringLiteral("0.5"));
        TypeInto(dialog.Text2, QStringLiteral("10.3"));
        Pitch(dialog, 1);
        dialog.Check1->setChecked(true);
        Press(dialog, QStringLiteral("ComOK"));
    });
    for (int32_t s = 0; s < 2; ++s) {
        const std::vector<double> depths = Depths(s);
        ASSERT_GE(depths.size(), 21u) << s;
        EXPECT_EQ(depths[0], 0.5);
        EXPECT_EQ(depths[19], 10.0);
        EXPECT_EQ(depths[20], 10.3);
    }
    EXPECT_EQ(target.surveys[0].rowCount, 21) << "5 rows grow to the 21 of the grid";

    const std::vector<double> before = Depths(1);
    Show([](SetDepthForm& dialog) {
        EXPECT_EQ(dialog.Text1->text(), QStringLiteral("1.00")) << "every opening starts afresh";
        Pitch(dialog, 0);
        Press(dialog, QStringLiteral("ComCancel"));
    });
    EXPECT_EQ(Depths(1), before);
    EXPECT_EQ(target.marks, 1);
}

TEST_F(SetDepthFormTest, AStartAndADrilledDepthThatGiveNoGridAreRefusedOnOk)
{
    struct Case {
        QString start, drilled;
        QString message;
    } cases[] = {
        {QString(), QStringLiteral("10"), QStringLiteral("開始深度が入力されていません。")},
        {QStringLiteral("1"), QString(), QStringLiteral("削孔深度の") + OutOfRange + QStringLiteral("\r入力範囲(0.51～327.67)")},
        // A drilled depth a pitch or more above the start gives no row at all.
        {QStringLiteral("5"), QStringLiteral("4.5"), QStringLiteral("削孔深度の") + OutOfRange + QStringLiteral("\r入力範囲(4.51～327.67)")},
        // Beyond 327.67 m the depths no longer fit their 16-bit centimetres.
        {QStringLiteral("1"), QStringLiteral("400"), QStringLiteral("削孔深度の") + OutOfRange + QStringLiteral("\r入力範囲(0.51～327.67)")},
    };
    const std::vector<double> before = Depths(1);
    for (const Case& c : cases) {
        messages.clear();
        Show([&c, this](SetDepthForm& dialog) {
            // The start is taken against the drilled depth shown, which changes after.
            TypeInto(dialog.Text1, c.start);
            TypeInto(dialog.Text2, c.drilled);
            Pitch(dialog, 1);
            messages.clear();
            Press(dialog, QStringLiteral("ComOK"));
            EXPECT_EQ(messages.value(messages.size() - 1), c.message) << c.start.toStdString() << " " << c.drilled.toStdString();
            EXPECT_TRUE(dialog.isVisible());
            Press(dialog, QStringLiteral("ComCancel"));
        });
        EXPECT_EQ(Depths(1), before);
    }
    EXPECT_EQ(target.marks, 0);
    EXPECT_TRUE(refreshed.empty());
}

} // namespace
