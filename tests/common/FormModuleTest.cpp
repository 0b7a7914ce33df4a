#include "common/ApiWindow.h"
#include "common/FormModule.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// A data-entry form: five boxes in tab order with a label between the first two,
// each box following the keyboard convention.
struct EntryForm {
    QWidget form;
    QLineEdit* boxes[5];
    QLabel* label;

    EntryForm()
    {
        auto* layout = new QVBoxLayout(&form);
        for (int i = 0; i < 5; ++i) {
            boxes[i] = new QLineEdit(&form);
            boxes[i]->setObjectName(QStringLiteral("box%1").arg(i));
            boxes[i]->setText(QStringLiteral("  %1.5").arg(i));
            FormModule::UseEntryConvention(boxes[i]);
            if (i == 1) {
                label = new QLabel(QStringLiteral("間隔"), &form);
                layout->addWidget(label);
            }
            layout->addWidget(boxes[i]);
        }
        form.resize(240, 200);
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    int FocusedBox() const
    {
        for (int i = 0; i < 5; ++i)
            if (boxes[i]->hasFocus())
                return i;
        return -1;
    }

    // Presses a key in the focused box and lets the queued selection run.
    int Press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
        return FocusedBox();
    }
};

} // namespace

TEST(FormModule, KeysMoveTheFocusInTabOrderAndWrap)
{
    EntryForm f;
    f.form.grab().save(QDir::currentPath() + "/EntryForm.png");
    f.boxes[0]->setFocus();
    EXPECT_EQ(f.Press(Qt::Key_Down), 1) << "the label is passed over";
    EXPECT_EQ(f.Press(Qt::Key_Return), 2);
    EXPECT_EQ(f.Press(Qt::Key_Enter), 3);
    EXPECT_EQ(f.Press(Qt::Key_Down), 4);
    EXPECT_EQ(f.Press(Qt::Key_Down), 0) << "wraps to the first";
    EXPECT_EQ(f.Press(Qt::Key_Up), 4) << "wraps to the last";
    EXPECT_EQ(f.Press(Qt::Key_Up), 3);
    // Other keys type as usual.
    f.boxes[3]->clear();
    QTest::keyClicks(f.boxes[3], "7");
    EXPECT_EQ(f.boxes[3]->text(), "7");
    EXPECT_EQ(f.FocusedBox(), 3);
}

TEST(FormModule, MovesPassOverControlsThatCannotTakeTheFocus)
{
    EntryForm f;
    f.boxes[0]->setEnabled(false);
    f.boxes[2]->hide();
    f.boxes[3]->setFocusPolicy(Qt::NoFocus);
    f.boxes[4]->setFocus();
    EXPECT_EQ(f.Press(Qt::Key_Down), 1) << "the disabled first box is passed over";
    EXPECT_EQ(f.Press(Qt::Key_Down), 4);
    EXPECT_EQ(f.Press(Qt::Key_Up), 1);
    EXPECT_EQ(f.Press(Qt::Key_Up), 4);

    // Only the focused box can take the focus: it keeps it.
    f.boxes[1]->setEnabled(false);
    EXPECT_EQ(f.Press(Qt::Key_Down), 4);
    EXPECT_EQ(f.Press(Qt::Key_Up), 4);

    // Nothing can take it: the moves do nothing and end.
    f.boxes[4]->setEnabled(false);
    FormModule::FocusNext(&f.form);
    FormModule::FocusPrevious(&f.form);
    EXPECT_EQ(f.FocusedBox(), -1);
}

TEST(FormModule, TextIsSelectedWholeOnFocus)
{
    EntryForm f;
    f.boxes[0]->setFocus();
    f.Press(Qt::Key_Down);
    EXPECT_EQ(f.boxes[1]->text(), "1.5") << "leading blanks removed";
    EXPECT_EQ(f.boxes[1]->selectedText(), "1.5");

    // A read-only box keeps its text and selection.
    f.boxes[2]->setReadOnly(true);
    f.Press(Qt::Key_Down);
    EXPECT_EQ(f.FocusedBox(), 2);
    EXPECT_EQ(f.boxes[2]->text(), "  2.5");
    f.boxes[2]->deselect();
    FormModule::SelectAllOnFocus(f.boxes[2]);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.boxes[2]->selectedText(), "");

    // A click that gives the focus does not undo the selection.
    QTest::mouseClick(f.boxes[3], Qt::LeftButton, {}, QPoint(2, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.FocusedBox(), 3);
    EXPECT_EQ(f.boxes[3]->selectedText(), "3.5");
}

// Keys that pass through a box on their way to another (a window brought
// back handing them on) leave it as it was: its selection, queued as they
// came in, is dropped once they have moved on.
TEST(FormModule, TheKeysPassingThroughABoxLeaveItUnselected)
{
    EntryForm f;
    f.boxes[0]->setFocus();
    QCoreApplication::processEvents();
    f.boxes[1]->setFocus(Qt::TabFocusReason);
    f.boxes[2]->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.FocusedBox(), 2);
    EXPECT_EQ(f.boxes[1]->selectedText(), "") << "passed through";
    EXPECT_EQ(f.boxes[2]->selectedText(), "2.5");
}

// The focus coming back to a box with its window made active again, or as a
// menu over it closes, leaves its text, caret and selection as they were.
TEST(FormModule, TextIsNotSelectedAsTheFocusComesBackToTheBox)
{
    EntryForm f;
    f.boxes[0]->setFocus();
    f.Press(Qt::Key_Down);
    f.boxes[1]->setCursorPosition(1);
    f.boxes[1]->cursorForward(true);
    ASSERT_EQ(f.boxes[1]->selectedText(), ".");
    auto expectKept = [&f](const char* after) {
        EXPECT_EQ(f.FocusedBox(), 1) << after;
        EXPECT_EQ(f.boxes[1]->text(), "1.5") << after;
        EXPECT_EQ(f.boxes[1]->cursorPosition(), 2) << after;
        EXPECT_EQ(f.boxes[1]->selectedText(), ".") << after;
    };
    QApplication::setActiveWindow(nullptr);
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&f.form);
    QCoreApplication::processEvents();
    expectKept("the window active again");
    QMenu menu;
    menu.addAction(QStringLiteral("貼り付け"));
    menu.popup(f.boxes[1]->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.close();
    QCoreApplication::processEvents();
    expectKept("a menu closed over it");
}

TEST(FormModule, CheckValues)
{
    EXPECT_EQ(FormModule::BoolToCheck(-1), Qt::Checked);
    EXPECT_EQ(FormModule::BoolToCheck(1), Qt::Checked);
    EXPECT_EQ(FormModule::BoolToCheck(0), Qt::Unchecked);
    EXPECT_TRUE(FormModule::CheckToBool(Qt::Checked));
    EXPECT_TRUE(FormModule::CheckToBool(Qt::PartiallyChecked));
    EXPECT_FALSE(FormModule::CheckToBool(Qt::Unchecked));
}

TEST(FormModule, CenterFormUsesTheWholeScreen)
{
    QWidget form;
    form.resize(300, 200);
    FormModule::CenterForm(&form);
    const QRect screen = form.screen()->geometry();
    const QRect frame = form.frameGeometry();
    EXPECT_EQ(frame.left() - screen.left(), (screen.width() - frame.width()) / 2);
    EXPECT_EQ(frame.top() - screen.top(), (screen.height() - frame.height()) / 2);
}

TEST(FormModule, CenterFormCentresTheLaidOutSizeOfAFormNotShownYet)
{
    // Centred before its first show, as the dialogs do before exec: the form
    // must land centred at the size its layout gives it.
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* wide = new QWidget(&form);
    wide->setMinimumSize(700, 300);
    layout->addWidget(wide);
    FormModule::CenterForm(&form);
    form.show();
    const QRect screen = form.screen()->geometry();
    const QRect frame = form.frameGeometry();
    EXPECT_GE(frame.width(), 700);
    EXPECT_LE(std::abs((frame.left() - screen.left()) - (screen.width() - frame.width()) / 2), 2);
}

// A dialog resized to its designed size and then laid out taller (more
// controls than the design had room for) is centred at the size it shows
// with, so its buttons do not fall below the screen.
TEST(FormModule, CenterFormCentresAFormResizedBelowItsLayoutsMinimum)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* tall = new QWidget(&form);
    tall->setMinimumSize(400, 500);
    layout->addWidget(tall);
    form.resize(400, 200);
    FormModule::CenterForm(&form);
    form.show();
    const QRect screen = form.screen()->geometry();
    const QRect frame = form.frameGeometry();
    EXPECT_GE(frame.height(), 500);
    EXPECT_LE(std::abs((frame.top() - screen.top()) - (screen.height() - frame.height()) / 2), 2);
}

TEST(ApiWindow, ComboDropHeightShowsTheGivenItems)
{
    QWidget form;
    auto* combo = new QComboBox(&form);
    for (int i = 0; i < 30; ++i)
        combo->addItem(QStringLiteral("項目%1").arg(i));
    form.show();

    EXPECT_EQ(ApiWindow::SetComboDropHeight(combo, -1), 30);
    EXPECT_EQ(combo->maxVisibleItems(), 30);

    EXPECT_EQ(ApiWindow::SetComboDropHeight(combo, 5), 5);
    combo->showPopup();
    QCoreApplication::processEvents();
    const QAbstractItemView* list = combo->view();
    const int rowHeight = list->sizeHintForRow(0);
    ASSERT_GT(rowHeight, 0);
    EXPECT_EQ(list->viewport()->height() / rowHeight, 5);
    combo->hidePopup();
}
