/*
 * Drives two modal dialogs with real mouse and key events and checks what they show and what they
 * write back. For the style dialog the fixture holds a font that ShowInDirect edits in place,
 * while line thickness and the date choice travel through static fields of the form. Each test
 * queues its user actions first, then makes the blocking call, then compares the font and the
 * statics. The sample picture dialog has no result, so its test checks only the picture, the
 * caption and the close button.
 */
#include "ElementFonts.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include "common/HelpTopics.h"
#include "common/forms/DoubleInput.h"
#include "document/elements/EditSamplePictForm.h"
#include "document/elements/ObjectStyleForm.h"
#include "drawing/FontsModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

class ObjectStyleFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseElementFonts();
        // The handler captures this fixture, so TearDown must clear it before the fixture is
        // destroyed.
        HelpTopics::ShowTopic = [this](int32_t topic) { helpTopics << topic; };
        font.name = QStringLiteral("IPAGothic");
        font.Size = 4.5;
        font.Color = 3;
        font.Direction = 1;
        // These two are static and outlive a test, so they are set again here; otherwise a test
        // that confirms the dialog would change the start values of the next one.
        ObjectStyleForm::rLineThick = 3;
        ObjectStyleForm::rSpecifyDate = false;
    }
    void TearDown() override
    {
        HelpTopics::ShowTopic = nullptr;
        // A message box is never expected here, so one that appears fails the test and its text is
        // printed.
        EXPECT_TRUE(messages.boxes.empty()) << messages.Texts().join('\n').toStdString();
    }

    // Queues the user actions before opening the dialog, because ShowInDirect returns only once
    // the dialog has ended. The actions must therefore end it themselves. The result is true after
    // OK and false after cancel or Escape.
    bool Run(int16_t setMode, const std::function<void(QDialog&)>& user)
    {
        OnNextModal<QDialog>(user);
        return ObjectStyleForm::ShowInDirect(font, setMode);
    }

    // Finds the button by object name and sends a real mouse click, so a disabled button does not
    // react, just as for a user.
    static void Click(QDialog& form, const char* name)
    {
        QTest::mouseClick(Child<QAbstractButton>(form, QString::fromLatin1(name)), Qt::LeftButton);
    }
    static QComboBox* Combo(QDialog& form, const char* name)
    {
        return Child<QComboBox>(form, QString::fromLatin1(name));
    }

    CFontParam font;
    RecordedMessageBoxes messages;
    QList<int32_t> helpTopics;
};

TEST_F(ObjectStyleFormTest, OpensOnTheFontAndCancelOrTheCloseBoxWritesNothing)
{
    const CFontParam before = font;
    EXPECT_FALSE(Run(ObjectStyleForm::LeaderMode, [](QDialog& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("文字の書式"));
        EXPECT_EQ(Combo(form, "ComboFont")->currentText(), QStringLiteral("IPAGothic"));
        EXPECT_EQ(Combo(form, "ComboFont")->maxVisibleItems(), 20);
        EXPECT_EQ(Combo(form, "ComboColor")->count(), 16);
        EXPECT_EQ(Combo(form, "ComboColor")->currentIndex(), 3);
        EXPECT_DOUBLE_EQ(Child<DoubleInput>(form, "SizeInput")->getValue(), 4.5);
        EXPECT_TRUE(Child<QRadioButton>(form, "OptionDirection_1")->isChecked());
        EXPECT_FALSE(Child<QRadioButton>(form, "OptionDirection_0")->isEnabled());
        EXPECT_TRUE(Combo(form, "ThickCombo")->isVisible());
        // Thickness codes are not list positions: code 3 from SetUp shows as index 1, and index 2
        // is stored as code 5.
        EXPECT_EQ(Combo(form, "ThickCombo")->currentIndex(), 1);
        EXPECT_EQ(Child<QLabel>(form, "ThickLabel")->text(), QStringLiteral("線種"));
        SaveShot(form, QStringLiteral("ObjectStyleForm"));
        // The colour and the date choice are changed before cancelling, so the comparisons after
        // the call can tell a discarded edit from no edit.
        Combo(form, "ComboColor")->setCurrentIndex(7);
        Click(form, "SpecifyDateCheck");
        Click(form, "CommandCancel");
    }));
    EXPECT_EQ(font, before);
    EXPECT_FALSE(ObjectStyleForm::rSpecifyDate);

    EXPECT_FALSE(Run(ObjectStyleForm::FreeTextMode, [](QDialog& form) {
        Combo(form, "ComboColor")->setCurrentIndex(7);
        // Escape makes a QDialog reject, which must discard the colour change just as the cancel
        // button does.
        QTest::keyClick(&form, Qt::Key_Escape);
    }));
    EXPECT_EQ(font, before);
}

TEST_F(ObjectStyleFormTest, TheCheckBoxAndTheThicknessFollowTheSetMode)
{
    struct Case {
        int16_t setMode;
        const char* caption;
        bool thickShown;
        bool verticalEnabled;
    };
    // Mode 7 matches none of the named modes: it gets the general caption but otherwise behaves
    // like the leader, with thickness shown and vertical text disabled.
    const Case cases[] = {
        {ObjectStyleForm::FreeTextMode, "中心位置を日時で指定", false, true},
        {ObjectStyleForm::LeaderMode, "指点位置を日時で指定", true, false},
        {ObjectStyleForm::DimensionMode, "始点・終点を日時で指定", true, false},
        {7, "日時で指定", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setMode);
        // Set on each pass so that the check box has to start ticked from the static value,
        // whatever the mode.
        ObjectStyleForm::rSpecifyDate = true;
        EXPECT_FALSE(Run(c.setMode, [&c](QDialog& form) {
            auto* check = Child<QCheckBox>(form, "SpecifyDateCheck");
            EXPECT_EQ(check->text(), QString::fromUtf8(c.caption));
            EXPECT_TRUE(check->isChecked());
            // isVisible is true only while the dialog itself is on screen, so this check has to
            // run inside the user actions.
            EXPECT_EQ(Combo(form, "ThickCombo")->isVisible(), c.thickShown);
            EXPECT_EQ(Child<QRadioButton>(form, "OptionDirection_0")->isEnabled(), c.verticalEnabled);
            if (c.setMode == ObjectStyleForm::FreeTextMode)
                SaveShot(form, QStringLiteral("ObjectStyleForm_FreeText"));
            Click(form, "CommandCancel");
        }));
    }
}

TEST_F(ObjectStyleFormTest, OKWritesTheFontTheThicknessAndTheDateChoice)
{
    ObjectStyleForm::rLineThick = 1;
    EXPECT_TRUE(Run(ObjectStyleForm::DimensionMode, [](QDialog& form) {
        Combo(form, "ComboFont")->setCurrentIndex(0);
        Combo(form, "ComboColor")->setCurrentIndex(12);
        Combo(form, "ThickCombo")->setCurrentIndex(2);
        // The size is typed into the inner line edit, so the stored 12.5 has passed through the
        // input's own text handling.
        TypeInto(Child<DoubleInput>(form, "SizeInput")->findChild<QLineEdit*>(), QStringLiteral("12.5"));
        Click(form, "SpecifyDateCheck");
        // Help must leave the dialog open, or the OK click that follows could not confirm it. The
        // topic list at the end shows that it was asked for once.
        Click(form, "CommandHelp");
        Click(form, "CommandOk");
    }));
    EXPECT_EQ(font.name, FontsModule::FontFace(0));
    EXPECT_EQ(font.Color, 12);
    EXPECT_DOUBLE_EQ(font.Size, 12.5);
    // Index 2 chosen above comes back as code 5.
    EXPECT_EQ(ObjectStyleForm::rLineThick, 5);
    EXPECT_TRUE(ObjectStyleForm::rSpecifyDate);
    EXPECT_EQ(helpTopics, QList<int32_t>{40401});
}

TEST_F(ObjectStyleFormTest, NoTextDisablesColourAndSizeAndStoresColourMinusOne)
{
    font.Color = -1;
    EXPECT_TRUE(Run(ObjectStyleForm::FreeTextMode, [](QDialog& form) {
        // An unknown colour shows the first colour.
        EXPECT_EQ(Combo(form, "ComboColor")->currentIndex(), 0);
        QComboBox* fonts = Combo(form, "ComboFont");
        // The last entry of the font list means no text, and choosing it switches off colour and
        // size at once.
        fonts->setCurrentIndex(fonts->count() - 1);
        EXPECT_EQ(fonts->currentText(), QStringLiteral("なし"));
        for (const char* name : {"ComboColor", "LabelColor", "LabelSize", "LabelMm"})
            EXPECT_FALSE(Child<QWidget>(form, QString::fromLatin1(name))->isEnabled()) << name;
        EXPECT_FALSE(Child<DoubleInput>(form, "SizeInput")->Enabled());
        Click(form, "CommandOk");
    }));
    EXPECT_EQ(font.name, QStringLiteral("なし"));
    EXPECT_EQ(font.Color, -1);
    // The disabled size keeps its value of 4.5, while the colour is replaced by -1.
    EXPECT_DOUBLE_EQ(font.Size, 4.5);

    // An unknown colour confirmed with a font stores the first colour.
    EXPECT_TRUE(Run(ObjectStyleForm::FreeTextMode, [](QDialog& form) {
        // This run starts from what the first one stored, the no-text name and colour -1. Choosing
        // a real font makes the colour count again, and the list stands on index 0, so 0 is
        // stored.
        Combo(form, "ComboFont")->setCurrentIndex(1);
        Click(form, "CommandOk");
    }));
    EXPECT_EQ(font.Color, 0);
}

TEST_F(ObjectStyleFormTest, AVerticalLeaderMayBeSetAcrossButNotBack)
{
    font.Direction = 0;
    EXPECT_TRUE(Run(ObjectStyleForm::LeaderMode, [](QDialog& form) {
        auto* vertical = Child<QRadioButton>(form, "OptionDirection_0");
        EXPECT_TRUE(vertical->isChecked());
        // A leader disables the vertical choice even when the font already has it, so the button
        // is checked and disabled together.
        EXPECT_FALSE(vertical->isEnabled());
        Click(form, "OptionDirection_1");
        // Once across is chosen, the click on the disabled button does nothing, so the change
        // cannot be undone inside the dialog.
        QTest::mouseClick(vertical, Qt::LeftButton);
        EXPECT_FALSE(vertical->isChecked());
        Click(form, "CommandOk");
    }));
    EXPECT_EQ(font.Direction, 1);
}

TEST_F(ObjectStyleFormTest, TheHiddenThicknessStillComesBackAndAnUnknownCodeBecomesThin)
{
    // Codes 5, 3 and 1 come back unchanged, while 4 and 0 match no entry and become 1. Free text
    // mode hides the thickness list, yet OK still writes it. The first pair names its type so that
    // the others can be plain braces.
    for (const auto& [given, expected] : {std::pair<int16_t, int16_t>{5, 5}, {3, 3}, {1, 1}, {4, 1}, {0, 1}}) {
        SCOPED_TRACE(given);
        ObjectStyleForm::rLineThick = given;
        EXPECT_TRUE(Run(ObjectStyleForm::FreeTextMode, [](QDialog& form) { Click(form, "CommandOk"); }));
        EXPECT_EQ(ObjectStyleForm::rLineThick, expected);
    }
}

TEST(EditSamplePictFormTest, EachPatternShowsItsPictureAndCaption)
{
    struct Case {
        int16_t pattern;
        const char* caption;
        QSize size;
        const char* shot;
    };
    // Pattern 5 has no picture. Its empty braces make a default QSize, which is invalid, and the
    // checks below use that to expect a null pixmap and no picture label.
    const Case cases[] = {
        {EditSamplePictForm::QuotePattern, "引出線の簡略図", {130, 82}, "EditSamplePictForm_Quote"},
        {EditSamplePictForm::DimensionPattern, "寸法線の簡略図", {185, 153}, "EditSamplePictForm_Dimension"},
        {EditSamplePictForm::BarPattern, "バーの簡略図", {189, 77}, "EditSamplePictForm_Bar"},
        {5, "", {}, "EditSamplePictForm_None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const QPixmap picture = EditSamplePictForm::SamplePicture(c.pattern);
        EXPECT_EQ(picture.isNull(), !c.size.isValid());
        if (c.size.isValid()) {
            EXPECT_EQ(picture.size(), c.size);
        }
        OnNextModal<QDialog>([&c](QDialog& form) {
            EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.caption));
            // Searches directly instead of through Child, because a missing label is the right
            // result for a pattern without a picture.
            EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("SamplePict")) != nullptr, c.size.isValid());
            SaveShot(form, QString::fromLatin1(c.shot));
            auto* close = Child<QPushButton>(form, "CommandClose");
            EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
            QTest::mouseClick(close, Qt::LeftButton);
        });
        EditSamplePictForm::DirectShow(c.pattern);
    }
}
