/*
 * Plays a user's keys and clicks into the modal font dialog and then compares the font it was
 * given with the one expected. A test fills a CFontParam and hands it to Run with a function of
 * user actions; Run queues that function, opens the dialog and returns once the dialog has closed.
 * Checks on the controls therefore sit inside the function, and checks on the result come after
 * Run. The fixture supplies a short font list and collects message texts and help topics in two
 * lists.
 */
#include "drawing/FontStyleForm.h"

#include "common/HelpTopics.h"
#include "drawing/FontsModule.h"
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// A font list of two faces and "なし", and message boxes and help logged
// instead of shown.
class FontStyleFormTest : public ::testing::Test {
protected:
    // The stroke font is closed before the list is built, since another test may have left it
    // open; the count of 2 confirms that the list holds just the faces given here. Tests rely on
    // their order when they press Up, Down or End.
    void SetUp() override
    {
        FontsModule::CloseStrokeFont();
        const FontsModule::FontFamily families[] = {
            {QStringLiteral("ＭＳ Ｐ明朝"), 128, 4},
            {QStringLiteral("IPAGothic"), 128, 4},
        };
        FontsModule::BuildFontList(families);
        ASSERT_EQ(FontsModule::FontCount(), 2);
        // Answers at once with Ok, because a real message box would wait for a user and stall the
        // run.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages << box.text;
            return QMessageBox::Ok;
        });
        HelpTopics::ShowTopic = [this](int32_t topic) { helpTopics << topic; };
    }
    // Both hooks hold a pointer to this fixture, so they must be gone before it is destroyed.
    void TearDown() override
    {
        MessageBoxes::SetHandler(nullptr);
        HelpTopics::ShowTopic = nullptr;
    }

    // Shows the dialog as a settings dialog does, with the user's actions played
    // inside it; the user must end the dialog.
    bool Run(CFontParam& font, bool enTxtDir, bool enSelColor, const std::function<void(QDialog&)>& user)
    {
        // Opening the dialog blocks, so the actions have to be queued first. The timer fires once
        // the dialog's own event loop runs, when the dialog is the active modal widget.
        QTimer::singleShot(0, [user] {
            auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (form == nullptr) {
                ADD_FAILURE() << "no modal dialog";
                return;
            }
            user(*form);
            // A dialog left open would keep the call below from returning, so it is reported and
            // closed by force.
            if (form->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                form->reject();
            }
        });
        return FontStyleForm::ShowInDirect(font, enTxtDir, enSelColor);
    }

    // Searches the whole tree below the dialog by object name and type, so it also reaches a field
    // nested in another control, such as "ValueText".
    template <class W>
    static W* Child(QDialog& form, const char* name)
    {
        W* widget = form.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Sends a real mouse click, which a disabled button ignores; the test of the fixed direction
    // depends on that.
    static void Click(QDialog& form, const char* name)
    {
        QTest::mouseClick(Child<QAbstractButton>(form, name), Qt::LeftButton);
    }
    // Moves the selection of a drop-down list with the keys, as a user does.
    static void PressIn(QDialog& form, const char* combo, Qt::Key key)
    {
        QComboBox* box = Child<QComboBox>(form, combo);
        box->setFocus();
        QTest::keyClick(box, key);
    }
    static void TypeSize(QDialog& form, const char* text)
    {
        // The size field is a line edit inside a compound control. It is clicked first and pending
        // events are run, so that any reaction to the focus is over before the text is selected.
        // Ctrl+A then makes the typed digits replace the old value instead of adding to it.
        auto* box = Child<QWidget>(form, "SizeInput")->findChild<QLineEdit*>(QStringLiteral("ValueText"));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 4));
        QCoreApplication::processEvents();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::fromLatin1(text));
    }

    // Builds both the starting fonts and the expected ones, so one comparison covers all four
    // fields.
    static CFontParam Font(const QString& face, double size, int16_t colour, int16_t direction)
    {
        CFontParam f;
        f.name = face;
        f.Size = size;
        f.Color = colour;
        f.Direction = direction;
        return f;
    }

    QStringList messages;
    QList<int32_t> helpTopics;
};

TEST_F(FontStyleFormTest, ShowsTheFontAndTakesAColourOutsideThePaletteAsTheFirst)
{
    // The palette has 16 colours, so 20 lies outside it. The list shows entry 0, and OK stores 0
    // although the user changed nothing.
    CFontParam font = Font(QStringLiteral("IPAGothic"), 4.5, 20, 1);
    const bool confirmed = Run(font, true, true, [](QDialog& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("文字の書式"));
        auto* fonts = Child<QComboBox>(form, "FontCombo");
        // The two faces come first and "なし" is added as the last entry.
        EXPECT_EQ(fonts->count(), 3);
        EXPECT_EQ(fonts->itemText(2), QStringLiteral("なし"));
        EXPECT_EQ(fonts->currentText(), QStringLiteral("IPAGothic"));
        EXPECT_EQ(fonts->maxVisibleItems(), 20);
        auto* colours = Child<QComboBox>(form, "ExCombo1");
        EXPECT_EQ(colours->count(), 16);
        EXPECT_FALSE(colours->itemIcon(5).isNull());
        EXPECT_EQ(colours->currentIndex(), 0);
        EXPECT_TRUE(colours->isEnabled());
        EXPECT_EQ(Child<QLineEdit>(form, "ValueText")->text(), QStringLiteral("4.5"));
        EXPECT_TRUE(Child<QRadioButton>(form, "Option1_1")->isChecked());
        form.grab().save(QDir::currentPath() + QStringLiteral("/FontStyleForm.png"));
        Click(form, "CommandOK");
    });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(font, Font(QStringLiteral("IPAGothic"), 4.5, 0, 1));
}

TEST_F(FontStyleFormTest, EveryFieldChangedIsStoredOnOk)
{
    // Each field starts where a single action changes it: Down moves from the first face to the
    // second and from colour 2 to 3, and the click turns direction 1 into 0.
    CFontParam font = Font(QStringLiteral("ＭＳ Ｐ明朝"), 3.0, 2, 1);
    const bool confirmed = Run(font, true, true, [](QDialog& form) {
        PressIn(form, "FontCombo", Qt::Key_Down);
        PressIn(form, "ExCombo1", Qt::Key_Down);
        TypeSize(form, "12.5");
        Click(form, "Option1_0");
        Click(form, "CommandOK");
    });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(font, Font(QStringLiteral("IPAGothic"), 12.5, 3, 0));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FontStyleFormTest, ASizeOutOfRangeIsRefusedAndNotStored)
{
    CFontParam font = Font(QStringLiteral("IPAGothic"), 3.0, 1, 1);
    Run(font, true, true, [](QDialog& form) {
        // The permitted range is 1.0 to 99.9. The checks below ask for a message naming that range
        // and for a stored size within it; they do not fix which size is stored.
        TypeSize(form, "150");
        Click(form, "CommandOK");
    });
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.back().contains(QStringLiteral("1.0～99.9")));
    EXPECT_GE(font.Size, 1.0);
    EXPECT_LE(font.Size, 99.9);
}

TEST_F(FontStyleFormTest, AFontConfirmedWithoutColourGetsColourMinusOne)
{
    // Covers colours inside the palette, one outside it and one already at -1; with the colour
    // choice closed, OK stores -1 for all of them.
    for (const int16_t colour : {int16_t(0), int16_t(7), int16_t(20), int16_t(-1)}) {
        CFontParam font = Font(QStringLiteral("IPAGothic"), 3.0, colour, 1);
        Run(font, true, false, [](QDialog& form) {
            auto* colours = Child<QComboBox>(form, "ExCombo1");
            EXPECT_FALSE(colours->isEnabled());
            EXPECT_EQ(colours->count(), 1);
            EXPECT_TRUE(colours->currentText().isEmpty());
            EXPECT_FALSE(Child<QLabel>(form, "LabelColor")->isEnabled());
            // Another face keeps the colour closed.
            PressIn(form, "FontCombo", Qt::Key_Up);
            // Choosing a face normally opens the colour list, as the test for "なし" shows, so a
            // change of face must not undo the caller's wish here.
            EXPECT_FALSE(colours->isEnabled());
            Click(form, "CommandOK");
        });
        EXPECT_EQ(font.Color, -1) << colour;
        EXPECT_EQ(font.name, QStringLiteral("ＭＳ Ｐ明朝"));
    }
}

TEST_F(FontStyleFormTest, NoTextClosesSizeAndColourAndKeepsTheSize)
{
    CFontParam font = Font(QStringLiteral("IPAGothic"), 7.5, 4, 0);
    Run(font, true, true, [](QDialog& form) {
        // End jumps to the last entry, which is "なし".
        PressIn(form, "FontCombo", Qt::Key_End);
        EXPECT_EQ(Child<QComboBox>(form, "FontCombo")->currentText(), QStringLiteral("なし"));
        for (const char* name : {"LabelSize", "LabelMm", "LabelColor"})
            EXPECT_FALSE(Child<QLabel>(form, name)->isEnabled()) << name;
        EXPECT_FALSE(Child<QLineEdit>(form, "ValueText")->isEnabled());
        EXPECT_FALSE(Child<QComboBox>(form, "ExCombo1")->isEnabled());
        // Back on a face, both open again.
        PressIn(form, "FontCombo", Qt::Key_Up);
        EXPECT_TRUE(Child<QLineEdit>(form, "ValueText")->isEnabled());
        EXPECT_TRUE(Child<QComboBox>(form, "ExCombo1")->isEnabled());
        PressIn(form, "FontCombo", Qt::Key_End);
        Click(form, "CommandOK");
    });
    // The colour becomes -1 because its list is closed, whereas the size keeps 7.5 and the
    // direction stays, ready for a return to a real face.
    EXPECT_EQ(font, Font(QStringLiteral("なし"), 7.5, -1, 0));
}

TEST_F(FontStyleFormTest, FixedDirectionLeavesOnlyTheSelectedHorizontalOption)
{
    struct Case {
        bool enTxtDir;
        int16_t direction;
        bool horizontalEnabled, verticalEnabled, verticalChecked;
    };
    // When the direction is fixed, the vertical option is closed in both cases, and the horizontal
    // one stays open only if it is the current choice. A fixed vertical text thus has both options
    // disabled with the vertical one still checked.
    const Case cases[] = {
        {false, 1, true, false, false},
        {false, 0, false, false, true},
        {true, 1, true, true, false},
        {true, 0, true, true, true},
    };
    for (const Case& c : cases) {
        CFontParam font = Font(QStringLiteral("IPAGothic"), 3.0, 1, c.direction);
        Run(font, c.enTxtDir, true, [&c](QDialog& form) {
            auto* horizontal = Child<QRadioButton>(form, "Option1_1");
            auto* vertical = Child<QRadioButton>(form, "Option1_0");
            EXPECT_EQ(horizontal->text(), QStringLiteral("横書き"));
            EXPECT_EQ(vertical->text(), QStringLiteral("縦書き"));
            EXPECT_EQ(horizontal->isEnabled(), c.horizontalEnabled);
            EXPECT_EQ(vertical->isEnabled(), c.verticalEnabled);
            EXPECT_EQ(vertical->isChecked(), c.verticalChecked);
            EXPECT_NE(horizontal->isChecked(), c.verticalChecked);
            // A click on a disabled option changes nothing.
            Click(form, c.verticalChecked ? "Option1_1" : "Option1_0");
            Click(form, "CommandOK");
        });
        // The click goes to the option that is not checked. Where the caller allows a change, 1
        // becomes 0 and 0 becomes 1; otherwise the direction stays as it was.
        const int16_t expected = c.enTxtDir ? int16_t(1 - c.direction) : c.direction;
        EXPECT_EQ(font.Direction, expected) << c.enTxtDir << " " << c.direction;
    }
}

TEST_F(FontStyleFormTest, CancelOrClosingLeavesTheFontUntouched)
{
    const CFontParam original = Font(QStringLiteral("ＭＳ Ｐ明朝"), 3.0, 2, 1);
    // Touches all four fields, so a value written back too early would show in the comparison.
    const auto changeEverything = [](QDialog& form) {
        PressIn(form, "FontCombo", Qt::Key_Down);
        PressIn(form, "ExCombo1", Qt::Key_Down);
        TypeSize(form, "9");
        Click(form, "Option1_0");
    };

    CFontParam font = original;
    EXPECT_FALSE(Run(font, true, true, [&](QDialog& form) {
        changeEverything(form);
        Click(form, "CommandCancel");
    }));
    EXPECT_EQ(font, original);

    // An OK first, then a use closed by the window's close box.
    EXPECT_TRUE(Run(font, true, true, [](QDialog& form) { Click(form, "CommandOK"); }));
    EXPECT_EQ(font, original);
    EXPECT_FALSE(Run(font, true, true, [&](QDialog& form) {
        changeEverything(form);
        form.close();
    }));
    EXPECT_EQ(font, original);

    EXPECT_FALSE(Run(font, true, true, [&](QDialog& form) {
        changeEverything(form);
        // Escape is a third way out and has to count as a cancel as well.
        QTest::keyClick(&form, Qt::Key_Escape);
    }));
    EXPECT_EQ(font, original);
}

TEST_F(FontStyleFormTest, AFaceMissingHereSelectsNothingAndIsKeptOnOk)
{
    CFontParam font = Font(QStringLiteral("ＭＳ ゴシック"), 3.0, 1, 1);
    Run(font, true, true, [](QDialog& form) {
        auto* fonts = Child<QComboBox>(form, "FontCombo");
        // An unknown face leaves the list without a selection. This differs from choosing "なし":
        // size and colour stay open, and OK keeps the stored name, so a font from another computer
        // is not lost.
        EXPECT_EQ(fonts->currentIndex(), -1);
        EXPECT_TRUE(Child<QLineEdit>(form, "ValueText")->isEnabled());
        EXPECT_TRUE(Child<QComboBox>(form, "ExCombo1")->isEnabled());
        Click(form, "CommandOK");
    });
    EXPECT_EQ(font, Font(QStringLiteral("ＭＳ ゴシック"), 3.0, 1, 1));
}

TEST_F(FontStyleFormTest, HelpOpensItsTopicAndKeepsTheDialogOpen)
{
    // The font's contents do not matter here. Help must leave the dialog open, so the actions
    // still have to end it with Cancel, and the topic must be logged exactly once.
    CFontParam font;
    Run(font, true, true, [](QDialog& form) {
        Click(form, "CommandHelp");
        EXPECT_TRUE(form.isVisible());
        Click(form, "CommandCancel");
    });
    EXPECT_EQ(helpTopics, QList<int32_t>{40401});
}
