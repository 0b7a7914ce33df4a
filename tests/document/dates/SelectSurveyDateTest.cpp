/*
 * Runs the survey date picker as a modal dialog and checks which entry it preselects and which
 * date it hands back. The user's part is queued with OnNextModal before ShowForm, because ShowForm
 * does not return until the dialog is closed.
 */
#include "document/dates/SelectSurveyDate.h"

#include "DatesTestSupport.h"
#include "WindowDriving.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QComboBox* Combo(SelectSurveyDate& picker)
{
    return Child<QComboBox>(picker, QStringLiteral("DateCombo"));
}

} // namespace

TEST(SelectSurveyDateTest, TheLastTextOfTheDateIsPreselectedAndTheChosenOneReturned)
{
    // Entries 1 and 3 carry the same text, which shows that the search settles on the last match,
    // index 3.
    const QStringList texts{"2024/05/01", "2024/05/10 09:30", "2024/05/20 09:30:15", "2024/05/10 09:30"};
    SelectSurveyDate picker;
    OnNextModal<SelectSurveyDate>([&picker](SelectSurveyDate&) {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("観測日の選択"));
        EXPECT_EQ(Combo(picker)->count(), 4);
        EXPECT_EQ(Combo(picker)->currentIndex(), 3);
        SaveShot(picker, QStringLiteral("SelectSurveyDate"));
        Combo(picker)->setCurrentIndex(2);
        QTest::mouseClick(Child<QPushButton>(picker, QStringLiteral("OkButton")), Qt::LeftButton);
    });
    EXPECT_EQ(picker.ShowForm(texts, At(2024, 5, 10, 9, 30)), SelectSurveyDate::ResultOK);
    // The result is read back from the chosen text, including its seconds.
    EXPECT_EQ(picker.SelectedDate(), At(2024, 5, 20, 9, 30, 15));
}

TEST(SelectSurveyDateTest, WithoutAnExactTextNothingIsPreselectedAndNothingCanBeChosen)
{
    const QStringList texts{"2024/05/10 09:30", "2024/05/11 09:30"};
    // The 20 seconds make the date differ from the entry for 09:30, so no entry matches.
    const double withSeconds = At(2024, 5, 10, 9, 30, 20);
    SelectSurveyDate picker;
    OnNextModal<SelectSurveyDate>([&picker](SelectSurveyDate&) {
        EXPECT_EQ(Combo(picker)->currentIndex(), -1);
        EXPECT_FALSE(Child<QPushButton>(picker, QStringLiteral("OkButton"))->isEnabled());
        Combo(picker)->setCurrentIndex(1);
        // Choosing an entry is what enables OK.
        EXPECT_TRUE(Child<QPushButton>(picker, QStringLiteral("OkButton"))->isEnabled());
        QTest::mouseClick(Child<QPushButton>(picker, QStringLiteral("CancelButton")), Qt::LeftButton);
    });
    EXPECT_EQ(picker.ShowForm(texts, withSeconds), SelectSurveyDate::ResultCancel);
    // After a cancel the date passed in is still there, although entry 1 had been selected.
    EXPECT_EQ(picker.SelectedDate(), withSeconds);
}
