// The drawing-pattern choice, as a user goes through it.

#include "EmptySiteTest.h"
#include "WindowDriving.h"

#include "document/depthprofile/HistogramPatternForm.h"

#include <QRadioButton>

namespace {

using HistogramPatternFormTest = EmptySiteTest;

// Each case opens a fresh dialog at pattern `from`, clicks and presses OK. For a change the
// expected code is 100 * (from + 1) + (chosen + 1), so 0 to 2 gives 103 and 1 to 0 gives 201.
// Ending on the starting pattern gives 0 and asks nothing, even after a detour such as {2, 0}.
TEST_F(HistogramPatternFormTest, AChangedPatternIsConfirmedAndCoded)
{
    const QString question = QStringLiteral("観測基準日が初期化されますがよろしいですか？");
    struct Case {
        int32_t from;
        std::vector<int32_t> clicks; // option buttons, then a picture for a negative value
        QMessageBox::StandardButton answer;
        int32_t code;
        bool asked;
    } cases[] = {
        {1, {}, QMessageBox::Ok, 0, false},
        {0, {2, 0}, QMessageBox::Ok, 0, false},
        {0, {1}, QMessageBox::Ok, 102, true},
        {0, {-3}, QMessageBox::Ok, 103, true},
        {1, {0}, QMessageBox::Ok, 201, true},
        {1, {2}, QMessageBox::Ok, 203, true},
        {2, {0}, QMessageBox::Ok, 301, true},
        {2, {1}, QMessageBox::Ok, 302, true},
    };
    for (const Case& c : cases) {
        // `messages` gathers texts across the cases, so it is emptied here; otherwise a question
        // from an earlier case would count as asked in this one.
        messages.clear();
        answer = c.answer;
        HistogramPatternForm dialog;
        dialog.PatternKind = c.from;
        ExecWith(dialog, [&] {
            EXPECT_TRUE(dialog.Option2[size_t(c.from)]->isChecked());
            for (int32_t click : c.clicks) {
                // A negative entry -n clicks picture n - 1, so -3 reaches PictureNum[2]; the shift
                // by one keeps picture 0 apart from option 0.
                if (click >= 0)
                    QTest::mouseClick(dialog.Option2[size_t(click)], Qt::LeftButton, {}, QPoint(8, 8));
                else
                    QTest::mouseClick(dialog.PictureNum[size_t(-click - 1)], Qt::LeftButton);
            }
            if (c.code == 103)
                SaveShot(dialog, QStringLiteral("HistogramPatternForm"));
            Press(dialog, QStringLiteral("OKButton"));
        });
        EXPECT_TRUE(dialog.DialogOK);
        EXPECT_EQ(dialog.GetChangedPatternHistory(), c.code) << c.from;
        EXPECT_EQ(!messages.isEmpty(), c.asked) << c.from;
        if (c.asked) {
            EXPECT_EQ(messages.value(0), question);
        }
    }

    // Cancel to the question keeps the dialog open; its own Cancel reports no choice.
    answer = QMessageBox::Cancel;
    HistogramPatternForm dialog;
    dialog.PatternKind = 0;
    ExecWith(dialog, [&] {
        QTest::mouseClick(dialog.Option2[2], Qt::LeftButton, {}, QPoint(8, 8));
        Press(dialog, QStringLiteral("OKButton"));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.Option2[2]->isChecked());
        Press(dialog, QStringLiteral("CANCELButton"));
    });
    EXPECT_FALSE(dialog.DialogOK);
    // The clicked pattern stays in PatternKind after Cancel, so a caller has to look at DialogOK
    // before using it.
    EXPECT_EQ(dialog.PatternKind, 2);
}

} // namespace
