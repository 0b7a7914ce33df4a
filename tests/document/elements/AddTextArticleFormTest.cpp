/*
 * Checks how site notes become text figures on a plot and how the dialog for it edits the base
 * text. The layout tests call makeTexts directly with a base text, a frame and options, and
 * compare positions and contents of the texts it returns. The fixture tests open the dialog
 * through ShowInDirect, which writes the font back into the text it is given and leaves the chosen
 * options in the static LastOptions when OK is pressed. Lengths and font sizes share one unit, and
 * y decreases down the sheet.
 */
#include "ElementFonts.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include "common/forms/DoubleInput.h"
#include "document/CGraphInfo.h"
#include "document/elements/AddTextArticleForm.h"
#include "document/elements/CFigText.h"
#include "drawing/FontsModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The base text of the worked examples: at (100, 50), size 5, across, no pitch.
std::unique_ptr<CFigText> BaseText(int16_t direction = 1)
{
    // The main string is not set, so the text keeps the default that the layout test checks at its
    // end.
    auto text = std::make_unique<CFigText>();
    text->SetOrgX(100);
    text->SetOrgY(50);
    text->SetPitch(0);
    text->Font().Size = 5;
    text->Font().Direction = direction;
    text->Font().name = QStringLiteral("IPAGothic");
    text->Font().Color = 3;
    text->SetStr2(QStringLiteral("二行目"));
    return text;
}

// A plot from x 20 to 220 over 2024-01-01 .. 2024-01-11.
CGraphInfo Frame()
{
    // The time axis starts after the title at 20 and ends before the legend at 250 - 30 = 220.
    CGraphInfo frame;
    frame.SetWidthTitle(20);
    frame.SetWidthLegend(30);
    frame.SetWidthTotal(250);
    frame.DateStart = Day(2024, 1, 1);
    frame.DateEnd = Day(2024, 1, 11);
    return frame;
}

// Expected origin of a text. In the layouts below it is the middle of the text: a horizontal text
// of four characters of size 5 is 20 wide, so starting at 100 it has x 110.
struct Placed {
    double x;
    double y;
};

} // namespace

TEST(AddTextArticleFormLayout, NotesBecomeTextsStackedSideBySideOrAtTheirDates)
{
    const std::vector<SiteNote> twoNotes = {{Day(2024, 1, 3), QStringLiteral("地すべり")},
                                            {Day(2024, 1, 5), QStringLiteral("対策工事")}};
    const CGraphInfo frame = Frame();
    struct Case {
        const char* name;
        int16_t direction;
        // Options not named in a case keep their defaults: Indent is on and the others are off.
        ArticleTextOptions options;
        std::vector<Placed> expected;
    };
    // Stacked lines are 1.5 character sizes apart, 50 - 7.5 = 42.5. Side by side, the tops sit at
    // the click, 50 - 2.5 = 47.5, and half a character size separates the texts: 110 + 10 + 2.5 +
    // 10 = 132.5. Vertical text does the same downwards, from 50 - 10 = 40 to 40 - 10 - 2.5 - 10 =
    // 17.5.
    const Case cases[] = {
        {"one line per note", 1, {}, {{110, 50}, {110, 42.5}}},
        {"side by side", 1, {.Indent = false}, {{110, 47.5}, {132.5, 47.5}}},
        {"vertical, one line per note", 0, {}, {{102.5, 40}, {102.5, 17.5}}},
        {"at the dates, stacked", 1,
         {.SpecifyDate = true},
         {{frame.calcSpecifyX(twoNotes[0].DateTime), 50}, {frame.calcSpecifyX(twoNotes[1].DateTime), 42.5}}},
        {"at the dates, tops at the click", 1,
         {.SpecifyDate = true, .Indent = false},
         {{frame.calcSpecifyX(twoNotes[0].DateTime), 47.5}, {frame.calcSpecifyX(twoNotes[1].DateTime), 47.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto basePtr = BaseText(c.direction);
        const CFigText& base = *basePtr;
        const auto texts = AddTextArticleForm::makeTexts(base, frame, twoNotes, c.options);
        // Stops here on a wrong count, as the loop indexes the expected places and the notes by
        // the position of the text.
        ASSERT_EQ(texts.size(), c.expected.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_NEAR(texts[i]->OrgX(), c.expected[i].x, 1e-9) << i;
            EXPECT_NEAR(texts[i]->OrgY(), c.expected[i].y, 1e-9) << i;
            EXPECT_EQ(texts[i]->str(), twoNotes[i].Article);
            // Everything else comes from the base text.
            EXPECT_EQ(texts[i]->Font(), base.Font());
            EXPECT_EQ(texts[i]->str2(), base.str2());
            EXPECT_EQ(texts[i]->SpecifyDate(), c.options.SpecifyDate);
            // The note's date is stored in the text when it is placed by date; otherwise the base
            // text's own date stays.
            EXPECT_EQ(texts[i]->mdate(), c.options.SpecifyDate ? twoNotes[i].DateTime : base.mdate());
        }
        // The base text is never changed.
        EXPECT_EQ(base.OrgX(), 100);
        EXPECT_EQ(base.str(), QStringLiteral("新しい文字列"));
    }
}

TEST(AddTextArticleFormLayout, PrefixesReadDateTimeArticle)
{
    const std::vector<SiteNote> note = {{*OleDate::FromParts(2024, 3, 5, 14, 25), QStringLiteral("abc")}};
    struct Case {
        bool date;
        bool time;
        QString expected;
    };
    // The order is date, time, article with one space between, and a part that is switched off
    // leaves no space behind.
    const Case cases[] = {{true, true, QStringLiteral("2024/03/05 14:25 abc")},
                          {false, true, QStringLiteral("14:25 abc")},
                          {true, false, QStringLiteral("2024/03/05 abc")},
                          {false, false, QStringLiteral("abc")}};
    for (const Case& c : cases) {
        // The base text and the frame are temporaries that end with this statement, so the
        // returned texts must not depend on them.
        const auto texts = AddTextArticleForm::makeTexts(*BaseText(), Frame(), note, {.Date = c.date, .Time = c.time});
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->str(), c.expected);
    }
}

TEST(AddTextArticleFormLayout, AnEmptyArticleTakesNoRoomButTheGapSideBySide)
{
    const std::vector<SiteNote> notes = {{Day(2024, 1, 3), QString()}, {Day(2024, 1, 4), QStringLiteral("ab")}};
    // The empty note still yields a text, which keeps texts and notes in step by index.
    const auto texts = AddTextArticleForm::makeTexts(*BaseText(), Frame(), notes, {.Indent = false});
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->Width(), 0);
    EXPECT_EQ(texts[0]->Height(), 0);
    EXPECT_EQ(texts[0]->OrgX(), 100);
    EXPECT_EQ(texts[0]->OrgY(), 50);
    // The next starts half a character size right of the previous x.
    EXPECT_DOUBLE_EQ(texts[1]->OrgX(), 102.5 + 5);
}

TEST(AddTextArticleFormLayout, NotesOutsideThePeriodGoToTheAxisEndsOrAreLeftOut)
{
    const CGraphInfo frame = Frame();
    // One note on each bound and one just beyond each; 1.0 / 1440 is one minute as a fraction of a
    // day.
    const std::vector<SiteNote> notes = {{Day(2023, 12, 31), QStringLiteral("前")},
                                         {frame.DateStart, QStringLiteral("始")},
                                         {frame.DateEnd, QStringLiteral("終")},
                                         {frame.DateEnd + 1.0 / 1440, QStringLiteral("後")}};
    // Without DelOutDate no note is lost: those outside the period are moved to the nearer end of
    // the axis.
    const auto all = AddTextArticleForm::makeTexts(*BaseText(), frame, notes, {.SpecifyDate = true, .Indent = false});
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->OrgX(), 20) << "before the period: the start of the axis";
    EXPECT_EQ(all[3]->OrgX(), 220) << "after the period: its end";

    // With DelOutDate the notes on the bounds stay, and the result is shorter than the list of
    // notes.
    const auto inside = AddTextArticleForm::makeTexts(*BaseText(), frame, notes,
                                                      {.SpecifyDate = true, .Indent = false, .DelOutDate = true});
    ASSERT_EQ(inside.size(), 2u) << "both bounds belong to the period";
    EXPECT_EQ(inside[0]->str(), QStringLiteral("始"));
    EXPECT_EQ(inside[1]->str(), QStringLiteral("終"));

    const std::vector<SiteNote> outside = {notes[0], notes[3]};
    // DelOutDate works without SpecifyDate too, and leaving out every note gives an empty result.
    EXPECT_TRUE(AddTextArticleForm::makeTexts(*BaseText(), frame, outside, {.DelOutDate = true}).empty());
}

// Each test gets its own base text and message record from the members. LastOptions is static and
// outlives the fixture, so it is cleared before and after.
class AddTextArticleFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The face name in the base text must be among the fonts offered by the dialog, as the
        // first test expects it to be preselected.
        UseElementFonts();
        AddTextArticleForm::LastOptions = {};
    }
    void TearDown() override { AddTextArticleForm::LastOptions = {}; }

    // Queues the user's steps, then opens the dialog on the fixture's text; the result is true for
    // OK and false for a cancel.
    bool Run(const std::function<void(QDialog&)>& user)
    {
        OnNextModal<QDialog>(user);
        return AddTextArticleForm::ShowInDirect(*text);
    }
    static QCheckBox* Check(QDialog& form, const char* name)
    {
        return Child<QCheckBox>(form, QString::fromLatin1(name));
    }
    // Clicks near the left edge, where a box's mark and caption are.
    static void Click(QDialog& form, const char* name)
    {
        // Looked up as QAbstractButton so that check boxes, radio buttons and push buttons can
        // share this helper.
        auto* button = Child<QAbstractButton>(form, QString::fromLatin1(name));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    std::unique_ptr<CFigText> text = BaseText();
    RecordedMessageBoxes messages;
};

// Covers the way in, from the base text to the controls, and the way back after OK, followed by a
// second opening on the changed text.
TEST_F(AddTextArticleFormTest, OpensOnTheBaseTextWithTheDefaultOptionsAndOkWritesBack)
{
    EXPECT_TRUE(Run([](QDialog& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("現場記事から文字列を追加"));
        auto* face = Child<QComboBox>(form, QStringLiteral("Combo1"));
        EXPECT_EQ(face->currentText(), QStringLiteral("IPAGothic"));
        // The faces run from index 0 to FontCount() inclusive, hence one more entry than
        // FontCount().
        EXPECT_EQ(face->count(), FontsModule::FontCount() + 1);
        EXPECT_EQ(face->maxVisibleItems(), 20);
        EXPECT_TRUE(face->hasFocus());
        EXPECT_EQ(Child<QComboBox>(form, QStringLiteral("ExCombo1"))->count(), 16);
        // The list index is the colour number itself: colour 3 selects entry 3, and entry 9 chosen
        // below comes back as colour 9.
        EXPECT_EQ(Child<QComboBox>(form, QStringLiteral("ExCombo1"))->currentIndex(), 3);
        EXPECT_DOUBLE_EQ(Child<DoubleInput>(form, QStringLiteral("SizeInput"))->getValue(), 5.0);
        // The suffix of the radio button is the Direction value, so 1 is across and 0 vertical.
        EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("Option1_1"))->isChecked());
        const std::pair<const char*, bool> defaults[] = {{"SpecifyDateCheck", false}, {"IndentCheck", true},
                                                         {"DelOutDateCheck", false},  {"DateCheck", false},
                                                         {"TimeCheck", false}};
        for (const auto& [name, ticked] : defaults)
            EXPECT_EQ(Check(form, name)->isChecked(), ticked) << name;
        SaveShot(form, QStringLiteral("AddTextArticleForm"));

        face->setCurrentIndex(0);
        Child<QComboBox>(form, QStringLiteral("ExCombo1"))->setCurrentIndex(9);
        TypeInto(Child<DoubleInput>(form, QStringLiteral("SizeInput"))->findChild<QLineEdit*>(),
                 QStringLiteral("7.5"));
        Click(form, "Option1_0");
        // This box starts ticked, so the click clears it, while the clicks on the next two boxes
        // tick them.
        Click(form, "IndentCheck");
        Click(form, "SpecifyDateCheck");
        Click(form, "DateCheck");
        Click(form, "CommandOk");
    }));
    EXPECT_EQ(text->Font().name, FontsModule::FontFace(0));
    EXPECT_EQ(text->Font().Color, 9);
    EXPECT_DOUBLE_EQ(text->Font().Size, 7.5);
    EXPECT_EQ(text->Font().Direction, 0);
    // Compares the whole set, so the options that were not touched must still have their defaults.
    EXPECT_EQ(AddTextArticleForm::LastOptions,
              (ArticleTextOptions{.SpecifyDate = true, .Indent = false, .Date = true}));
    EXPECT_TRUE(messages.boxes.empty());

    // The next opening starts from the defaults again.
    EXPECT_FALSE(Run([](QDialog& form) {
        EXPECT_TRUE(Check(form, "IndentCheck")->isChecked());
        EXPECT_FALSE(Check(form, "SpecifyDateCheck")->isChecked());
        // Direction 0 was written into the base text by the first run and is therefore shown
        // again; the options start afresh, the font does not.
        EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("Option1_0"))->isChecked());
        Click(form, "CommandCancel");
    }));
}

TEST_F(AddTextArticleFormTest, CancelAndTheCloseBoxChangeNothingAndKeepNoOption)
{
    // A copy taken before the dialog opens, to compare every font property at once.
    const CFontParam font = text->Font();
    // Both rounds use the same text, so a change left by the first would also show in the second.
    for (const bool closeBox : {false, true}) {
        EXPECT_FALSE(Run([closeBox](QDialog& form) {
            Click(form, "TimeCheck");
            Click(form, "Option1_0");
            Child<QComboBox>(form, QStringLiteral("ExCombo1"))->setCurrentIndex(1);
            if (closeBox)
                form.close();
            else
                Click(form, "CommandCancel");
        }));
        EXPECT_EQ(text->Font(), font);
        // The ticked time option must not be stored by a dialog that was not accepted.
        EXPECT_EQ(AddTextArticleForm::LastOptions, ArticleTextOptions{});
    }
}

TEST_F(AddTextArticleFormTest, ARefusedSizeIsAnsweredWithItsRangeAndTheLastGoodValueStays)
{
    EXPECT_TRUE(Run([](QDialog& form) {
        auto* size = Child<DoubleInput>(form, QStringLiteral("SizeInput"));
        TypeInto(size->findChild<QLineEdit*>(), QStringLiteral("0"));
        // Moving the focus to another control makes the size field check its input; by the next
        // line it has gone back from 0 to 5.0.
        ClickInto(Child<QComboBox>(form, QStringLiteral("ExCombo1")));
        EXPECT_DOUBLE_EQ(size->getValue(), 5.0);
        Click(form, "CommandOk");
    }));
    // Exactly one message: OK afterwards finds the restored value valid and does not complain
    // again.
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("値が有効範囲にありません。\r入力範囲(1.0～99.9)"));
    // The size written back is the restored one and not the refused 0.
    EXPECT_DOUBLE_EQ(text->Font().Size, 5.0);
}
