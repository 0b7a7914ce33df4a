/*
 * Checks that a stored unit in months and a start month select one of six radio buttons, and that
 * both values are read back from the button chosen, whether by the setter or by a click.
 */
#include "document/dates/MonthLineOption.h"

#include "WindowDriving.h"

#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

TEST(MonthLineOptionTest, StoredUnitsAndStartsSelectTheirOption)
{
    struct Case {
        int16_t month, start;
        int index;
        int16_t unit, first;
    };
    // A pair with a button of its own comes back unchanged. Other pairs fall to a yearly button
    // picked by the start month: 2/1 becomes 12/1, while 1/4 and 0/0 become 12/4.
    const Case cases[] = {
        {1, 1, 0, 1, 1},  {3, 1, 1, 3, 1},  {6, 1, 2, 6, 1},   {12, 1, 4, 12, 1}, {2, 1, 4, 12, 1},
        {6, 4, 3, 6, 4},  {12, 4, 5, 12, 4}, {1, 4, 5, 12, 4}, {0, 0, 5, 12, 4},
    };
    // Indexed by button number, not by case.
    const QStringList captions{"1ヶ月", "3ヶ月", "半年(1月～)", "半年(4月～)", "1年(1月～)", "1年(4月～)"};
    for (const Case& c : cases) {
        MonthLineOption option;
        // Until a unit is set, both getters return 0.
        EXPECT_EQ(option.GetMonthLineUnit(), 0);
        EXPECT_EQ(option.GetMonthLineStart(), 0);
        option.SetMonthLineUnit(c.month, c.start);
        auto* chosen = Child<QRadioButton>(option, QStringLiteral("OptMLineUnit_%1").arg(c.index));
        EXPECT_TRUE(chosen->isChecked()) << c.month << "/" << c.start;
        EXPECT_EQ(chosen->text(), captions[c.index]);
        EXPECT_EQ(option.GetMonthLineUnit(), c.unit);
        EXPECT_EQ(option.GetMonthLineStart(), c.first);
    }
}

TEST(MonthLineOptionTest, AClickChoosesAndTheHostEnablesTheWholeControl)
{
    MonthLineOption option;
    option.SetMonthLineUnit(3, 1);
    option.show();
    QTest::mouseClick(Child<QRadioButton>(option, QStringLiteral("OptMLineUnit_3")), Qt::LeftButton);
    // Button 3 is the half year from April, hence 6 and 4 in place of the 3 and 1 set before.
    EXPECT_EQ(option.GetMonthLineUnit(), 6);
    EXPECT_EQ(option.GetMonthLineStart(), 4);
    SaveShot(option, QStringLiteral("MonthLineOption"));
    option.SetControlsEnable(false);
    EXPECT_FALSE(Child<QLabel>(option, QStringLiteral("LblMLineUnit"))->isEnabled());
    for (int i = 0; i < MonthLineOption::OptionCount; ++i)
        EXPECT_FALSE(Child<QRadioButton>(option, QStringLiteral("OptMLineUnit_%1").arg(i))->isEnabled());
    option.SetControlsEnable(true);
    EXPECT_TRUE(Child<QRadioButton>(option, QStringLiteral("OptMLineUnit_5"))->isEnabled());
}
