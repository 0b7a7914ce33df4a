/*
 * Checks the dialog that picks a period's colour through the two fields its caller uses: colorID,
 * set before showing and read afterwards, and UnloadFlg, which is true only after OK. Most tests
 * show the form, act in it through a callback that closes it, and then read both fields. Some show
 * the same form twice, since nothing may linger from the earlier showing.
 */
#include "analysis/scatter/ScatterSpanSetForm.h"

#include "FocusWalk.h"
#include "WindowDriving.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

#include <functional>

namespace {

// The one lasting form, as the period page keeps it, shown with `colour`;
// `user` acts in it and must close it.
void Show(ScatterSpanSetForm& form, int16_t colour, const std::function<void()>& user)
{
    // Set before the form is shown, because the list selects its entry from colorID on opening.
    form.colorID = colour;
    ExecWith(form, user);
}

QComboBox* Colours(ScatterSpanSetForm& form)
{
    return Child<QComboBox>(form, QStringLiteral("ExCombo2"));
}

TEST(ScatterSpanSetFormTest, OkTakesTheColourShownAndTheDialogOpensOnIt)
{
    ScatterSpanSetForm form;
    Show(form, 5, [&] {
        SaveShot(form, QStringLiteral("ScatterSpanSetForm"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("期間設定"));
        // The index in the list is the colour code itself, so 16 entries stand for codes 0 to 15.
        EXPECT_EQ(Colours(form)->count(), 16);
        EXPECT_EQ(Colours(form)->currentIndex(), 5);
        EXPECT_FALSE(form.UnloadFlg);
        Press(form, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(form.UnloadFlg);
    EXPECT_EQ(form.colorID, 5);

    // Another colour chosen with the keyboard and taken by OK.
    Show(form, 5, [&] {
        ChooseEntry(Colours(form), 12);
        Press(form, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(form.UnloadFlg);
    EXPECT_EQ(form.colorID, 12);
}

TEST(ScatterSpanSetFormTest, CancelTheCloseBoxAndEscapeKeepTheColour)
{
    // The name goes into the trace, so a failure tells which way of closing it belongs to.
    struct Case {
        const char* how;
        std::function<void(ScatterSpanSetForm&)> close;
    };
    const Case cases[] = {
        {"cancel", [](ScatterSpanSetForm& f) { Press(f, QStringLiteral("CANCELButton")); }},
        {"close box", [](ScatterSpanSetForm& f) { f.close(); }},
        {"escape", [](ScatterSpanSetForm& f) { QTest::keyClick(Colours(f), Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ScatterSpanSetForm form;
        // An earlier OK: the next showing starts over with UnloadFlg False.
        Show(form, 3, [&] { Press(form, QStringLiteral("OKButton")); });
        ASSERT_TRUE(form.UnloadFlg);
        Show(form, 5, [&] {
            EXPECT_FALSE(form.UnloadFlg);
            // Another colour is picked first; closing without OK must drop the 12 and leave the 5
            // given at the start.
            ChooseEntry(Colours(form), 12);
            ASSERT_EQ(Colours(form)->currentIndex(), 12);
            c.close(form);
        });
        EXPECT_FALSE(form.UnloadFlg);
        EXPECT_EQ(form.colorID, 5);
    }
}

TEST(ScatterSpanSetFormTest, AColourOutsideThePaletteOpensOnTheFirst)
{
    ScatterSpanSetForm form;
    // 40 lies beyond the last code, 15, so the list falls back to entry 0, and OK then stores 0 in
    // place of the 40.
    Show(form, 40, [&] {
        EXPECT_EQ(Colours(form)->currentIndex(), 0);
        Press(form, QStringLiteral("OKButton"));
    });
    EXPECT_EQ(form.colorID, 0);
}

TEST(ScatterSpanSetFormTest, TheFocusStartsOnOkAndTabGoesRound)
{
    ScatterSpanSetForm form;
    Show(form, 0, [&] {
        // With the focus on OK from the start, the walk goes on to Cancel and then to the colour
        // list.
        EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>(form, QStringLiteral("OKButton")));
        FocusWalk::ExpectTabOrder(Child<QWidget>(form, QStringLiteral("OKButton")),
                                  {"CANCELButton", "ExCombo2"});
        Press(form, QStringLiteral("CANCELButton"));
    });
}

} // namespace
