/*
 * Each test drives the histogram settings form as a chart dialog would: values go in through
 * HistProperty, a lambda plays the user while the form runs modally, and the outcome is read
 * afterwards from ReturnDialog and the four Hist fields. The lambda runs inside ExecWith and has
 * to end the form by a button or a close, after which the results can be checked. Expected values
 * differ between the two ways out, because OK writes back the state of the controls while leaving
 * otherwise keeps what was given.
 */
#include "instruments/depthcharts/HistogramCommonForm.h"

#include "WindowDriving.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

struct HistValues {
    int16_t color;
    int16_t style;
    int16_t mark;
    int16_t text;
};

HistValues HeldHistValues(const HistogramCommonForm& form)
{
    return {form.HistColor, form.HistLineStyle, form.HistMark, form.HistText};
}

void ExpectHistValues(const HistValues& actual, const HistValues& expected)
{
    EXPECT_EQ(actual.color, expected.color);
    EXPECT_EQ(actual.style, expected.style);
    EXPECT_EQ(actual.mark, expected.mark);
    EXPECT_EQ(actual.text, expected.text);
}

// One use as the charts' dialogs make it: the values in, placed, shown modally.
void UseHistForm(HistogramCommonForm& form, const HistValues& given, std::function<void()> user)
{
    form.HistProperty(given.color, given.style, given.mark, given.text);
    form.move(40, 40);
    ExecWith(form, std::move(user));
}

QComboBox* HistPicker(HistogramCommonForm& form, const char* name)
{
    return Child<QComboBox>(form, QString::fromLatin1(name));
}

void TickDepthText(HistogramCommonForm& form)
{
    auto* check = Child<QCheckBox>(form, QStringLiteral("CheckDepthText"));
    // Six pixels from the left edge at half height lands on the box itself; the middle of a check
    // box wider than its label can miss the clickable part.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
}

} // namespace

TEST(HistogramCommonFormTest, OpensOnTheGivenValuesAndCancelReturnsThemUntouched)
{
    HistogramCommonForm form;
    // The flag is 1 here and not -1, so that an unchanged 1 after Cancel shows the field was left
    // alone and not rewritten from the check box.
    const HistValues given{5, 7, 3, 1};
    // Filled while the form is open and compared after it has closed, when no focus is left to
    // ask.
    std::array<QString, 6> focusOrder;
    UseHistForm(form, given, [&] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("全深度を作図する時の設定"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("Label9"))->text(), QStringLiteral("色"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("Label10"))->text(), QStringLiteral("線種"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("Label5"))->text(), QStringLiteral("マーク"));
        EXPECT_EQ(HistPicker(form, "ExCombo4")->count(), 16);
        EXPECT_EQ(HistPicker(form, "ExCombo5")->count(), 15);
        EXPECT_EQ(HistPicker(form, "ExCombo6")->count(), 11);
        EXPECT_EQ(HistPicker(form, "ExCombo4")->currentIndex(), 5);
        EXPECT_EQ(HistPicker(form, "ExCombo5")->currentIndex(), 7);
        EXPECT_EQ(HistPicker(form, "ExCombo6")->currentIndex(), 3);
        EXPECT_TRUE(Child<QCheckBox>(form, QStringLiteral("CheckDepthText"))->isChecked());
        SaveShot(form, QStringLiteral("HistogramCommonForm"));
        // Tab walks the rows from the top, then the check box, then OK and キャンセル.
        for (QString& name : focusOrder) {
            QWidget* focus = QApplication::focusWidget();
            // A lost focus is recorded as an empty name, so it shows up as a mismatch in the order
            // instead of a crash.
            name = focus != nullptr ? focus->objectName() : QString();
            if (focus != nullptr)
                QTest::keyClick(focus, Qt::Key_Tab);
        }
        // Colour and flag are altered before Cancel; without these edits the final comparison
        // could not tell dropped changes from none.
        ChooseEntry(HistPicker(form, "ExCombo4"), 12);
        TickDepthText(form);
        Press(form, QStringLiteral("CANCELButton"));
    });
    EXPECT_EQ(focusOrder, (std::array<QString, 6>{"ExCombo4", "ExCombo5", "ExCombo6", "CheckDepthText", "OKButton",
                                                  "CANCELButton"}));
    EXPECT_FALSE(form.ReturnDialog);
    ExpectHistValues(HeldHistValues(form), given);
}

TEST(HistogramCommonFormTest, OkUntouchedReturnsTheGivenValuesWithTheDepthFlagAsTrueOrFalse)
{
    struct Case {
        const char* name;
        HistValues given;
        HistValues returned;
    };
    // OK stores the check box as -1 or 0, so a given 1 comes back as -1 while -1 and 0 come back
    // as they were.
    const Case cases[] = {
        {"flag 1 reads True", {5, 7, 3, 1}, {5, 7, 3, -1}},
        {"flag True stays", {0, 0, 0, -1}, {0, 0, 0, -1}},
        {"flag False stays", {15, 3, 10, 0}, {15, 3, 10, 0}},
        {"last line style, dash-dot-dot thick", {2, 14, 1, 0}, {2, 14, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistogramCommonForm form;
        UseHistForm(form, c.given, [&] {
            // Style 14 has to be the last entry, index 15 - 1, which would fail if the list were
            // shortened or given extra entries.
            if (c.given.style == 14) {
                EXPECT_EQ(HistPicker(form, "ExCombo5")->currentIndex(), HistPicker(form, "ExCombo5")->count() - 1);
            }
            Press(form, QStringLiteral("OKButton"));
        });
        EXPECT_TRUE(form.ReturnDialog);
        ExpectHistValues(HeldHistValues(form), c.returned);
    }
}

TEST(HistogramCommonFormTest, ChangedChoicesComeBackAfterOk)
{
    HistogramCommonForm form;
    // The flag starts at 0, so a single tick gives -1. The choices sit at the ends of their lists:
    // colour 15 of 0 to 15, style 14 of 0 to 14, and mark 0.
    UseHistForm(form, {1, 2, 3, 0}, [&] {
        ChooseEntry(HistPicker(form, "ExCombo4"), 15);
        ChooseEntry(HistPicker(form, "ExCombo5"), 14);
        ChooseEntry(HistPicker(form, "ExCombo6"), 0);
        TickDepthText(form);
        Press(form, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(form.ReturnDialog);
    ExpectHistValues(HeldHistValues(form), {15, 14, 0, -1});
}

TEST(HistogramCommonFormTest, ClosingFromTheFrameAfterAnEarlierOkAnswersNoChange)
{
    // One form object serves both uses on purpose: ReturnDialog is still true from the first OK,
    // and the second use has to set it back to false.
    HistogramCommonForm form;
    UseHistForm(form, {4, 5, 6, 0}, [&] { Press(form, QStringLiteral("OKButton")); });
    ASSERT_TRUE(form.ReturnDialog);

    const HistValues second{9, 10, 2, -1};
    UseHistForm(form, second, [&] {
        // The colour goes from 9 to 0 before the close, so getting 9 back proves that the frame's
        // close discards edits as Cancel does.
        ChooseEntry(HistPicker(form, "ExCombo4"), 0);
        form.close();
    });
    EXPECT_FALSE(form.ReturnDialog);
    ExpectHistValues(HeldHistValues(form), second);
}
