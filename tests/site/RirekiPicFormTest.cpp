/*
 * Checks a filter dialog with year, month and category lists, driven by keys and clicks through
 * ExecWith. The choices are read from the op fields after it closes, and ret tells an OK from a
 * plain close.
 */
#include "WindowDriving.h"

#include "site/RirekiPicForm.h"

#include <QComboBox>
#include <QPushButton>

namespace {

QComboBox* Combo(RirekiPicForm& form, const char* name)
{
    return Child<QComboBox>(form, QString::fromLatin1(name));
}

} // namespace

TEST(RirekiPicFormTest, TheListsStartOnAllAndOkWithoutAChoiceFiltersNothing)
{
    RirekiPicForm form;
    ExecWith(form, [&form] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("抽出条件の設定"));
        QComboBox* years = Combo(form, "Combo1");
        // One すべて entry plus the 201 years 1900 to 2100. A year therefore sits at index year -
        // 1899, so 2024 is at 125.
        EXPECT_EQ(years->count(), 202);
        EXPECT_EQ(years->itemText(1), QStringLiteral("1900年"));
        EXPECT_EQ(years->itemText(201), QStringLiteral("2100年"));
        // すべて comes first here too, so the index equals the month number: 12 is 12月.
        EXPECT_EQ(Combo(form, "Combo2")->count(), 13);
        EXPECT_EQ(Combo(form, "Combo2")->itemText(12), QStringLiteral("12月"));
        QStringList categories;
        for (int i = 0; i < Combo(form, "Combo3")->count(); ++i)
            categories << Combo(form, "Combo3")->itemText(i);
        EXPECT_EQ(categories, (QStringList{"すべて", "気象", "対策工事", "観測", "一般"}));
        for (const char* name : {"Combo1", "Combo2", "Combo3"})
            EXPECT_EQ(Combo(form, name)->currentIndex(), 0) << name;
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("Command1")), Qt::LeftButton);
    });
    EXPECT_TRUE(form.ret);
    EXPECT_EQ(form.opCombo1, QStringLiteral("すべて"));
    // The month comes back as a number, with 0 for no filter, while the year and category come
    // back as the list text.
    EXPECT_EQ(form.opCombo2, 0);
    EXPECT_EQ(form.opCombo3, QStringLiteral("すべて"));
}

// Enter moves through the lists to OK without closing; the close box after a
// choice is no OK.
TEST(RirekiPicFormTest, EnterMovesOnAndTheCloseBoxLeavesRetFalse)
{
    RirekiPicForm form;
    ExecWith(form, [&form] {
        QComboBox* years = Combo(form, "Combo1");
        EXPECT_EQ(QApplication::focusWidget(), years);
        years->setCurrentIndex(years->findText(QStringLiteral("2024年")));
        QTest::keyClick(years, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Combo(form, "Combo2"));
        // Moves the month from すべて to January, so that a second list has been changed before the
        // close.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Combo(form, "Combo3"));
        // Key_Enter is the keypad key, which Qt reports separately from Key_Return; both have to
        // move the focus on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(form, QStringLiteral("Command1")));
        EXPECT_TRUE(form.isVisible());
        form.close();
    });
    EXPECT_FALSE(form.ret);
}
