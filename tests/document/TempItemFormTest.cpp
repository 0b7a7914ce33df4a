// The figure-row item dialog, driven as a user does: the kind and partner
// lists, the frame sides, the height box with its buttons, the figures' own
// settings and what OK leaves in the figures.

#include "FigureRowTestSupport.h"

#include "common/HelpTopics.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/templates/TempItemForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

// The helpers find the widgets by object name, so renaming a widget in the dialog breaks these
// tests at run time, not at compile time.
class TempItemFormTest : public FigureRowTest {
protected:
    static QComboBox* Kinds(TempItemForm& form) { return Child<QComboBox>(form, QStringLiteral("Combo1")); }
    static QComboBox* Partners(TempItemForm& form) { return Child<QComboBox>(form, QStringLiteral("Combo2")); }
    static QLineEdit* HeightBox(TempItemForm& form) { return Child<QLineEdit>(form, QStringLiteral("Text1")); }
    // The index is the same one WriteWaku takes: 1 is the bottom side of the frame and 2 the left
    // one.
    static QCheckBox* Side(TempItemForm& form, int i)
    {
        return Child<QCheckBox>(form, QStringLiteral("Check1_%1").arg(i));
    }
    static QPushButton* Button(TempItemForm& form, const char* name)
    {
        return Child<QPushButton>(form, QString::fromLatin1(name));
    }
};

TEST_F(TempItemFormTest, TheBottomRowAloneOffersTheBottomSideOfTheFrame)
{
    // Rows count from 1 at the top to 10 at the bottom, but the name shown counts from the bottom:
    // row 9 reads as the second tier.
    const struct {
        int16_t row;
        const char* rowName;
        bool bottomOffered;
    } cases[] = {{10, "最下段", true}, {9, "2 段目", false}, {1, "最上段", false}};
    for (const auto& c : cases) {
        TempItemForm form;
        form.Row = c.row;
        form.Fig = Chart(10, 1, 40.0, 0);
        ExecWith(form, [&] {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("作図項目の設定"));
            EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("Text2"))->text(), QString::fromUtf8(c.rowName));
            // A widget is visible only while its window is shown, so these checks have to run
            // inside ExecWith and not after it.
            EXPECT_EQ(Side(form, 1)->isVisible(), c.bottomOffered) << c.row;
            EXPECT_EQ(Side(form, 1)->isChecked(), c.bottomOffered) << c.row;
            for (const int side : {0, 2, 3})
                EXPECT_TRUE(Side(form, side)->isVisible() && Side(form, side)->isChecked());
            EXPECT_EQ(Kinds(form)->currentText(), QStringLiteral("地盤伸縮計"));
            EXPECT_EQ(Partners(form)->currentText(), QStringLiteral("孔内水位"));
            EXPECT_EQ(HeightBox(form)->text(), QStringLiteral("  40.0"));
            // One picture is enough, and the bottom row is the one that shows all four sides.
            if (c.row == 10)
                SaveShot(form, QStringLiteral("TempItemForm"));
            // The left side is switched off; the preview follows.
            QTest::mouseClick(Side(form, 2), Qt::LeftButton, {}, QPoint(4, Side(form, 2)->height() / 2));
            Press(form, QStringLiteral("Command1"));
        });
        // The ASSERT stops the test here if OK was not taken, before the figure is judged by
        // settings that were never stored.
        ASSERT_TRUE(form.ret);
        // For rows 9 and 1 the hidden bottom side must come back as not drawn: those rows hand in
        // a figure without the user ever having touched that side.
        EXPECT_EQ(form.Fig->WriteWaku(1), c.bottomOffered) << c.row;
        EXPECT_FALSE(form.Fig->WriteWaku(2));
        EXPECT_TRUE(form.Fig->WriteWaku(0) && form.Fig->WriteWaku(3));
        // Fig2 is a plain pointer to the partner that the main figure holds, so the two have to
        // agree after OK.
        EXPECT_EQ(form.Fig2, form.Fig->FigShare());
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// Follows one dialog through the kinds 10, 10 again, 11, 18 and 17, to show when the figure object
// is kept and when it is replaced.
TEST_F(TempItemFormTest, OwnKindKeepsTheFigureAnotherKindIsNewWithoutPartner)
{
    TempItemForm form;
    form.Row = 10;
    form.Fig = Chart(10, 7, 33.3, 0);
    // Both pointers serve to compare identity. Once another kind is chosen they may no longer
    // point to a living figure, so they must not be dereferenced after that.
    const CFigure* handedIn = form.Fig.get();
    const CFigure* partner = form.Fig->FigShare();
    ExecWith(form, [&] {
        // Choosing the kind that is already set must not rebuild the figure, or its height of 33.3
        // and its partner would be lost.
        ChooseKind(Kinds(form), 10);
        EXPECT_EQ(form.Fig.get(), handedIn);
        EXPECT_EQ(form.Fig2, partner);
        EXPECT_EQ(HeightBox(form)->text(), QStringLiteral("  33.3"));
        EXPECT_EQ(Partners(form)->currentText(), QStringLiteral("孔内水位"));

        // A different kind gives a new object: the partner is dropped and the height is not
        // carried over from the old figure.
        ChooseKind(Kinds(form), 11);
        EXPECT_NE(form.Fig.get(), handedIn);
        EXPECT_EQ(form.Fig->FigType(), 11);
        EXPECT_EQ(form.Fig2, nullptr);
        EXPECT_EQ(HeightBox(form)->text(), QStringLiteral("  45.0")) << "the rain chart's own default";
        EXPECT_EQ(Partners(form)->currentText(), QStringLiteral("なし"));
        EXPECT_FALSE(Button(form, "Command5")->isEnabled());

        ChooseKind(Kinds(form), 18);
        EXPECT_EQ(form.Fig->FigType(), 18);
        EXPECT_FALSE(Button(form, "Command4")->isEnabled()) << "a blank row has no settings";
        // Going from the blank row to the title shows that the settings button comes back and does
        // not stay disabled.
        ChooseKind(Kinds(form), 17);
        EXPECT_TRUE(Button(form, "Command4")->isEnabled());
        Press(form, QStringLiteral("Command1"));
    });
    ASSERT_TRUE(form.ret);
    EXPECT_EQ(form.Fig->FigType(), 17);
    EXPECT_EQ(form.Fig->FigShare(), nullptr);
    EXPECT_EQ(form.Fig2, nullptr);
}

TEST_F(TempItemFormTest, ShareListsFollowTheKind)
{
    // The full partner list has 13 entries, and the last one, at index 12, stands for no partner.
    const QStringList common = {"孔内水位", "孔内傾斜計(深度別変動図)", "パイプ式歪計(深度別歪量図)",
                                "多層移動量計(深度別変動図)", "地盤傾斜計(累積図)", "地盤伸縮計", "降水量", "積雪量",
                                "融雪量", "気温", "その他時系列データ", "回帰分析図", "なし"};
    // A partnerType of -1 means no partner, and shown is the index within that row's own list.
    // Partner 11 is therefore entry 6 for kind 10 but entry 1 for kind 22, whose list has three
    // entries. Where only the "none" entry is left, the list is disabled.
    const struct {
        int16_t type;
        int16_t partnerType;
        QStringList entries;
        int shown;
        bool offered;
    } cases[] = {
        {10, -1, common, 12, true},
        {10, 11, common, 6, true},
        {0, 10, common, 5, true},
        {1, -1, {"孔内水位", "なし"}, 1, true},
        {1, 0, {"孔内水位", "なし"}, 0, true},
        {22, -1, {"孔内水位", "降水量", "なし"}, 2, true},
        {22, 11, {"孔内水位", "降水量", "なし"}, 1, true},
        {22, 0, {"孔内水位", "降水量", "なし"}, 0, true},
        {17, -1, {"なし"}, 0, false},
        {18, -1, {"なし"}, 0, false},
    };
    for (const auto& c : cases) {
        TempItemForm form;
        // The title and the blank row are built directly and not through Chart. The explicit
        // unique_ptr<CFigure> gives the branches one common type, as pointers to two sibling
        // classes do not convert into each other.
        form.Fig = c.type == 17 ? std::unique_ptr<CFigure>(std::make_unique<CFigTitle>())
                 : c.type == 18 ? std::unique_ptr<CFigure>(std::make_unique<CFigBlank>())
                                : Chart(c.type, 1, 50.0, c.partnerType);
        ExecWith(form, [&] {
            EXPECT_EQ(Entries(Partners(form)), c.entries) << c.type;
            EXPECT_EQ(Partners(form)->currentIndex(), c.shown) << c.type << " " << c.partnerType;
            EXPECT_EQ(Partners(form)->isEnabled(), c.offered) << c.type;
            EXPECT_EQ(Button(form, "Command5")->isEnabled(), c.partnerType >= 0) << c.type;
            EXPECT_EQ(Button(form, "Command4")->isEnabled(), c.type != 18);
            // Command2 cancels, which leaves ret false.
            Press(form, QStringLiteral("Command2"));
        });
        EXPECT_FALSE(form.ret);
    }

    // FigShareComboIdx gives positions in the full list, not in the shortened ones: 22 maps to 11
    // although kind 22 itself offers just three entries. Types that are no partner, such as 18, 1
    // or -1, fall to 12, the "none" entry.
    const std::pair<int16_t, int16_t> entries[] = {{0, 0},   {2, 1},   {5, 2},   {20, 3},  {8, 4},   {10, 5},
                                                   {11, 6},  {12, 7},  {13, 8},  {14, 9},  {15, 10}, {22, 11},
                                                   {18, 12}, {1, 12},  {7, 12},  {-1, 12}, {37, 12}};
    for (const auto& [type, entry] : entries)
        EXPECT_EQ(TempItemForm::FigShareComboIdx(type), entry) << type;
}

TEST_F(TempItemFormTest, RefusedHeightsBringTheFiguresHeightBack)
{
    // The code picks the first line of the warning: 1 not a number, 2 out of range, 3 too many
    // decimals, 0 no line at all. "0.05" breaks both the range and the one-decimal rule and gets
    // 2, so the range wins. The empty text must stay last, because the checks after the loop look
    // at the final warning.
    const struct {
        const char* typed;
        int16_t code;
    } cases[] = {{"0.05", 2}, {"1000", 2}, {"12.34", 3}, {"abc", 1}, {"", 0}};
    TempItemForm form;
    form.Fig = Chart(10, 1, 40.0);
    ExecWith(form, [&] {
        for (const auto& c : cases) {
            messages.clear();
            TypeInto(HeightBox(form), QString::fromLatin1(c.typed));
            // Clicking another widget takes the focus out of the height box, and that is what
            // starts the check.
            ClickInto(Side(form, 0));
            // Lets queued events run, so that the focus is read after it has settled.
            QApplication::processEvents();
            EXPECT_EQ(messages, QStringList{TypeModule::GetInputRangeMessage(c.code, QStringLiteral("0.1～999.9"))})
                << c.typed;
            EXPECT_EQ(HeightBox(form)->text().trimmed(), QStringLiteral("40.0")) << c.typed;
            EXPECT_EQ(QApplication::focusWidget(), HeightBox(form)) << "the box takes the focus back";
        }
        // The messages are cleared in each round, so first() is the warning for the empty text.
        EXPECT_TRUE(messages.first().startsWith(QLatin1Char('\r')) || messages.first().startsWith(QLatin1Char('\n')))
            << "an empty box has no first line";
        EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::Warning);
        messages.clear();
        // A trailing zero does not count as a second decimal, so this is accepted and shown again
        // with one decimal, padded to six characters.
        TypeInto(HeightBox(form), QStringLiteral("12.30"));
        ClickInto(Side(form, 0));
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(HeightBox(form)->text(), QStringLiteral("  12.3"));
        Press(form, QStringLiteral("Command1"));
    });
    ASSERT_TRUE(form.ret);
    EXPECT_EQ(form.Fig->Height(), 12.3);
}

TEST_F(TempItemFormTest, UpAndDownStepByOneWithinTheRange)
{
    // A step adds or takes 1 and is then held within 0.1 and 999.9: 999.5 would become 1000.5 and
    // stops at 999.9, 0.5 would become -0.5 and stops at 0.1. Empty or unreadable text counts as
    // 0, so Up gives 1.0 and Down gives 0.1.
    const struct {
        const char* start;
        const char* button;
        const char* shown;
    } cases[] = {{"999.5", "UpButton", " 999.9"}, {"12.3", "UpButton", "  13.3"},  {"", "UpButton", "   1.0"},
                 {"0.5", "DownButton", "   0.1"},  {"1.1", "DownButton", "   0.1"}, {"", "DownButton", "   0.1"},
                 {"abc", "DownButton", "   0.1"},  {"50", "DownButton", "  49.0"}};
    TempItemForm form;
    form.Fig = Chart(10, 1, 40.0);
    ExecWith(form, [&] {
        for (const auto& c : cases) {
            TypeInto(HeightBox(form), QString::fromLatin1(c.start));
            QTest::mouseClick(Child<QToolButton>(form, QString::fromLatin1(c.button)), Qt::LeftButton);
            EXPECT_EQ(HeightBox(form)->text(), QString::fromLatin1(c.shown)) << c.start << " " << c.button;
        }
        Press(form, QStringLiteral("Command2"));
    });
    // The buttons correct bad text silently; no warning may appear even for "abc" or an empty box.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// The user edits one set of boxes, and OK has to write the values to both figures of the row.
TEST_F(TempItemFormTest, OkGivesThePartnerTheRowsHeightColourAndLineStyle)
{
    TempItemForm form;
    form.Row = 4;
    form.Fig = Chart(10, 1, 40.0);
    const CFigure* handedIn = form.Fig.get();
    ExecWith(form, [&] {
        // Entry 0 of the partner list is the figure of type 0; choosing it creates the partner at
        // once, before OK.
        Choose(Partners(form), 0);
        ASSERT_NE(form.Fig2, nullptr);
        EXPECT_EQ(form.Fig2->FigType(), 0);
        EXPECT_TRUE(Button(form, "Command5")->isEnabled());
        // ExCombo2 is the colour and ExCombo1 the line style. One style entry sets two values:
        // entry 7 becomes thickness 3 and style 2.
        Choose(Child<QComboBox>(form, QStringLiteral("ExCombo2")), 3);
        Choose(Child<QComboBox>(form, QStringLiteral("ExCombo1")), 7);
        TypeInto(HeightBox(form), QStringLiteral("25.5"));
        // Enter moves on to OK; OK's own Enter closes.
        QTest::keyClick(HeightBox(form), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), Button(form, "Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    ASSERT_TRUE(form.ret);
    // The kind was never changed, so the caller gets back the very object it handed in.
    EXPECT_EQ(form.Fig.get(), handedIn);
    ASSERT_NE(form.Fig->FigShare(), nullptr);
    EXPECT_EQ(form.Fig2, form.Fig->FigShare());
    for (const CFigure* figure : {form.Fig.get(), form.Fig2}) {
        EXPECT_EQ(figure->Height(), 25.5);
        EXPECT_EQ(figure->Color(), 3);
        EXPECT_EQ(figure->Thick(), 3) << "line style 7: medium";
        EXPECT_EQ(figure->Style(), 2) << "line style 7: dotted";
    }
}

// Both lists name kinds that cannot be created yet. Picking one has to show a message and put the
// old choice back, leaving figure and partner untouched.
TEST_F(TempItemFormTest, AKindWithoutItsFigureYetIsRefusedByName)
{
    TempItemForm form;
    form.Fig = Chart(10, 1, 40.0, 11);
    const CFigure* handedIn = form.Fig.get();
    ExecWith(form, [&] {
        // The kind list offers all 37 kinds, including those that are refused when chosen.
        EXPECT_EQ(Kinds(form)->count(), 37);
        EXPECT_EQ(Kinds(form)->itemText(2), QStringLiteral("孔内傾斜計(深度別変動図)"));
        ChooseKind(Kinds(form), 2);
        EXPECT_EQ(messages, QStringList{"「孔内傾斜計(深度別変動図)」はまだ利用できません。"});
        EXPECT_EQ(Kinds(form)->currentText(), QStringLiteral("地盤伸縮計"));
        EXPECT_EQ(form.Fig.get(), handedIn);
        EXPECT_EQ(Partners(form)->currentText(), QStringLiteral("降水量"));

        messages.clear();
        // Index 7 in the partner list is the snow depth, as in the full list of
        // ShareListsFollowTheKind.
        Choose(Partners(form), 7);
        EXPECT_EQ(messages, QStringList{"「積雪量」はまだ利用できません。"});
        EXPECT_EQ(Partners(form)->currentText(), QStringLiteral("降水量"));
        // handedIn may be dereferenced here because the refused choice left it in the form.
        EXPECT_EQ(form.Fig2, handedIn->FigShare());
        Press(form, QStringLiteral("Command1"));
    });
    ASSERT_TRUE(form.ret);
    EXPECT_EQ(form.Fig->FigShare()->FigType(), 11);
}

TEST_F(TempItemFormTest, SettingsButtonsOpenTheFigureAndItsPartnerOnTheirCell)
{
    settingsAnswer = true;
    QList<int32_t> topics;
    // ShowTopic is a global hook that captures the local list, so it has to be reset before this
    // test returns.
    HelpTopics::ShowTopic = [&topics](int32_t topic) { topics << topic; };
    TempItemForm form;
    form.Row = 6;
    form.Fig = Chart(1, 1, 120.0, 0);
    ExecWith(form, [&] {
        // The new height has not been confirmed with OK when the settings open, yet both figures
        // must already carry it.
        TypeInto(HeightBox(form), QStringLiteral("99.9"));
        Press(form, QStringLiteral("Command4"));
        Press(form, QStringLiteral("Command5"));
        Press(form, QStringLiteral("Command3"));
        Press(form, QStringLiteral("Command2"));
    });
    HelpTopics::ShowTopic = nullptr;
    EXPECT_FALSE(form.ret) << "Cancel after the settings: the caller drops the figure";
    // Stops the test before opened[0] and opened[1] are read if a settings button did not open
    // anything.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].figType, 1);
    EXPECT_EQ(opened[0].colIndex, 1);
    EXPECT_EQ(opened[0].rowIndex, 6);
    EXPECT_EQ(opened[0].height, 99.9) << "the height box reaches the figure first";
    EXPECT_EQ(opened[1].figType, 0);
    // The main figure is reported in column 1 and its partner in column 2, both in the dialog's
    // own row, 6.
    EXPECT_EQ(opened[1].colIndex, 2);
    EXPECT_EQ(opened[1].rowIndex, 6);
    EXPECT_EQ(opened[1].height, 99.9);
    EXPECT_TRUE(opened[1].sharedByT) << "a water level inside a depth profile";
    EXPECT_EQ(topics, QList<int32_t>({40104}));
}

TEST_F(TempItemFormTest, OkRefusesAnEmptyHeight)
{
    TempItemForm form;
    // A figure whose height is MissingValue shows an empty box, which gives OK an empty height
    // without any typing.
    form.Fig = Chart(10, 1, MissingValue);
    ExecWith(form, [&] {
        EXPECT_TRUE(HeightBox(form)->text().isEmpty());
        Press(form, QStringLiteral("Command1"));
        // The refusal keeps the dialog open, with a request to enter the height instead of the
        // range warning that leaving the box gives.
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(messages, QStringList{"高さを入力してください。"});
        // Escape closes the dialog like Cancel, so ret stays false.
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    EXPECT_FALSE(form.ret);
}

} // namespace
