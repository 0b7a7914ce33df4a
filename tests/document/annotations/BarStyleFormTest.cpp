/*
 * Drives the bar format dialog through its own widgets and checks what reaches the bar behind it.
 * The fixture holds one bar with values set away from zero; a test hands Show a function that
 * edits and closes the dialog, then reads the bar once Show has returned. OK writes the choices
 * back and gives true, while Cancel and closing give false and leave the bar alone. The line style
 * list joins thickness and pattern in one index, so several checks turn on how that index is made
 * and split again.
 */
#include "AnnotationTestSupport.h"
#include "ElementFonts.h"
#include "WindowDriving.h"

#include "common/forms/DoubleInput.h"
#include "document/annotations/BarStyleForm.h"
#include "document/annotations/CFigBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace {

class BarStyleFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseElementFonts();
        bar.Font().name = QStringLiteral("IPAGothic");
        bar.Font().Size = 4.5;
        bar.Font().Color = 3;
        bar.SetColor(2);
        // Thickness 3 with pattern 1 is a pair the line style list holds; OK would turn an
        // unlisted pair into 0/0 and spoil the checks that follow.
        bar.SetThick(3);
        bar.SetStyle(1);
        bar.hatch = 5;
        bar.SetStr(QStringLiteral("工事期間"));
    }

    // Shows the dialog over the bar; `user` acts inside it and closes it.
    bool Show(const std::function<void(QDialog&)>& user)
    {
        // The function has to be registered first: ShowInDirect blocks in the modal dialog until
        // that function closes it.
        OnNextModal<QDialog>(user);
        return BarStyleForm::ShowInDirect(bar);
    }
    static QComboBox* Combo(QDialog& dialog, const char* name)
    {
        return Child<QComboBox>(dialog, QString::fromLatin1(name));
    }
    // Closes the dialog, so it has to be the last step of a function given to Show.
    static void Ok(QDialog& dialog)
    {
        Press(dialog, QStringLiteral("CommandOk"));
    }

    CFigBar bar;
};

TEST_F(BarStyleFormTest, OpensOnTheBarsValuesAndOkWritesTheChoicesIntoTheBar)
{
    const bool confirmed = Show([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("バーの書式"));
        EXPECT_EQ(Child<QGroupBox>(dialog, QStringLiteral("FrameText"))->title(), QStringLiteral("文字列の設定"));
        EXPECT_EQ(Child<QGroupBox>(dialog, QStringLiteral("FrameBar"))->title(), QStringLiteral("バーの設定"));
        EXPECT_EQ(Combo(dialog, "ComboFont")->currentText(), QStringLiteral("IPAGothic"));
        EXPECT_EQ(Combo(dialog, "ComboFontColor")->currentIndex(), 3);
        EXPECT_EQ(Child<DoubleInput>(dialog, QStringLiteral("SizeInput"))->getValue(), 4.5);
        EXPECT_EQ(Combo(dialog, "ComboBarColor")->currentIndex(), 2);
        EXPECT_EQ(Combo(dialog, "ComboBarColor")->count(), 16);
        // The index is pattern * 3 + place of the thickness: pattern 1 and the middle thickness
        // give 1 * 3 + 1 = 4. Five patterns of three thicknesses make the 15 entries.
        EXPECT_EQ(Combo(dialog, "ComboBarLine")->currentIndex(), 4) << "dash, medium";
        EXPECT_EQ(Combo(dialog, "ComboBarLine")->count(), 15);
        EXPECT_EQ(Combo(dialog, "ComboBarHatch")->currentIndex(), 5);
        EXPECT_EQ(Combo(dialog, "ComboBarHatch")->count(), 7);
        auto* check = Child<QCheckBox>(dialog, QStringLiteral("SpecifyDateCheck"));
        EXPECT_EQ(check->text(), QStringLiteral("始点・終点を日時で指定"));
        EXPECT_FALSE(check->isChecked());
        SaveShot(dialog, QStringLiteral("BarStyleForm"));

        Combo(dialog, "ComboFont")->setCurrentText(QStringLiteral("ＭＳ Ｐ明朝"));
        Combo(dialog, "ComboFontColor")->setCurrentIndex(12);
        Child<DoubleInput>(dialog, QStringLiteral("SizeInput"))->SetValue(7.5);
        Combo(dialog, "ComboBarColor")->setCurrentIndex(9);
        Combo(dialog, "ComboBarLine")->setCurrentIndex(3 * 3 + 1); // dash-dot, medium
        Combo(dialog, "ComboBarHatch")->setCurrentIndex(6);
        // A real click, so the tick goes through the same events as a user's.
        QTest::mouseClick(check, Qt::LeftButton);
        Ok(dialog);
    });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(bar.Font().name, QStringLiteral("ＭＳ Ｐ明朝"));
    EXPECT_EQ(bar.Font().Color, 12);
    EXPECT_EQ(bar.Font().Size, 7.5);
    EXPECT_EQ(bar.Color(), 9);
    // Index 10 splits into pattern 10 / 3 = 3 and place 10 % 3 = 1, which is thickness code 3
    // again.
    EXPECT_EQ(bar.Thick(), 3);
    EXPECT_EQ(bar.Style(), 3);
    EXPECT_EQ(bar.hatch, 6);
    EXPECT_TRUE(bar.specifyDate);
    EXPECT_EQ(bar.str(), QStringLiteral("工事期間"));
}

// Cancel and the close box leave every member of the bar as it was, even a
// date choice ticked before.
TEST_F(BarStyleFormTest, CancelAndTheCloseBoxLeaveTheBarUnchanged)
{
    // The saved bytes stand for the whole record, so a change to any saved field shows in one
    // comparison.
    const QByteArray before = ElementRecords::Saved(bar);
    const std::function<void(QDialog&)> closings[] = {
        [](QDialog& dialog) { Press(dialog, QStringLiteral("CommandCancel")); },
        [](QDialog& dialog) { dialog.close(); },
    };
    for (const auto& close : closings) {
        EXPECT_FALSE(Show([&close](QDialog& dialog) {
            // Both edits differ from the bar's own values (colour 2, no date choice), so a dialog
            // that wrote them at once would be caught.
            Combo(dialog, "ComboBarColor")->setCurrentIndex(9);
            QTest::mouseClick(Child<QCheckBox>(dialog, QStringLiteral("SpecifyDateCheck")), Qt::LeftButton);
            close(dialog);
        }));
        EXPECT_EQ(ElementRecords::Saved(bar), before);
        EXPECT_FALSE(bar.specifyDate);
    }
}

// OK without a change gives the bar its own pen back where its thickness and
// pattern make one of the listed line styles; any other pair becomes thin solid.
TEST_F(BarStyleFormTest, OkWithoutChangesKeepsAListedLineStyleAndMakesAnyOtherThinSolid)
{
    struct Case {
        int16_t thick, style, thickAfter, styleAfter;
    };
    // The last two rows each have one unlisted half: thickness 1, then pattern 7. Both values fall
    // back together, so {3, 7} loses its valid thickness 3 as well and ends as 0/0.
    const Case cases[] = {{0, 0, 0, 0}, {5, 4, 5, 4}, {3, 2, 3, 2}, {1, 0, 0, 0}, {3, 7, 0, 0}};
    // Starts ticked, so OK has to load the flag into the check box and write it back; a dialog
    // that opened unticked would clear it.
    bar.specifyDate = true;
    for (const Case& c : cases) {
        // The pen is set anew for each row because the OK of the row before may have replaced it.
        bar.SetThick(c.thick);
        bar.SetStyle(c.style);
        EXPECT_TRUE(Show([](QDialog& dialog) { Ok(dialog); }));
        EXPECT_EQ(bar.Thick(), c.thickAfter) << c.thick << "/" << c.style;
        EXPECT_EQ(bar.Style(), c.styleAfter) << c.thick << "/" << c.style;
        EXPECT_EQ(bar.Color(), 2);
        EXPECT_EQ(bar.Font().Color, 3);
        EXPECT_EQ(bar.Font().Size, 4.5);
        EXPECT_EQ(bar.hatch, 5);
        EXPECT_TRUE(bar.specifyDate);
    }
}

// With index -1 the combo box has no current face. OK must then leave the font name alone, or an
// empty name would replace a font that is only absent from the list.
TEST_F(BarStyleFormTest, AFaceMissingFromTheListSelectsNoneAndStaysOnTheBar)
{
    bar.Font().name = QStringLiteral("よそのフォント");
    EXPECT_TRUE(Show([](QDialog& dialog) {
        EXPECT_EQ(Combo(dialog, "ComboFont")->currentIndex(), -1);
        Ok(dialog);
    }));
    EXPECT_EQ(bar.Font().name, QStringLiteral("よそのフォント"));
}

} // namespace
