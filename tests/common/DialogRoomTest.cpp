// Dialogs opening inside the room of their screen: one taller and one wider
// than the room scroll their content, cut to the room with every control at
// its size and place, the tab order and the focus kept, and the far controls
// reachable; a dialog of a fixed-size layout that grows past the room after
// opening is fitted then and follows its content; one that fits is untouched.

#include "common/forms/DialogRoom.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include <gtest/gtest.h>

namespace {

QRect Room(const QWidget& widget) { return widget.screen()->availableGeometry(); }

// Lets the posted layout passes run, and what the watch leaves for later.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The controls that Tab visits, in its order from the dialog.
QList<QWidget*> TabOrder(QDialog& dialog)
{
    QList<QWidget*> order;
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            order << w;
    return order;
}

// Every widget inside the dialog with its parent.
QMap<QWidget*, QWidget*> Parents(QDialog& dialog)
{
    QMap<QWidget*, QWidget*> parents;
    for (QWidget* w : dialog.findChildren<QWidget*>())
        parents[w] = w->parentWidget();
    return parents;
}

// The control's rectangle on the shown part of the scroll area.
bool Shown(QScrollArea& area, QWidget& control)
{
    const QRect rect(control.mapTo(area.viewport(), QPoint(0, 0)), control.size());
    return area.viewport()->rect().contains(rect);
}

// Scrolls the button into view and clicks it as the mouse does.
bool ClickedAfterScrolling(QScrollArea& area, QPushButton& button)
{
    area.ensureWidgetVisible(&button);
    if (!Shown(area, button))
        return false;
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    return clicked.count() == 1;
}

struct Column {
    QList<QLineEdit*> boxes;
    QLabel* note = nullptr;
    QPushButton* ok = nullptr;
};

// `rows` boxes, each `rowHeight` high at least, above OK, and a note placed by
// hand above the layout.
Column FillColumn(QDialog& dialog, int rows, int rowHeight)
{
    Column column;
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(11, 40, 11, 11);
    for (int i = 0; i < rows; ++i) {
        auto* box = new QLineEdit(&dialog);
        box->setObjectName(QStringLiteral("Box%1").arg(i));
        box->setMinimumHeight(rowHeight);
        layout->addWidget(box);
        column.boxes << box;
    }
    column.ok = new QPushButton(QStringLiteral("OK"), &dialog);
    column.ok->setObjectName(QStringLiteral("ComOK"));
    layout->addWidget(column.ok);
    column.note = new QLabel(QStringLiteral("注記"), &dialog);
    column.note->setObjectName(QStringLiteral("Note"));
    column.note->move(10, 10);
    return column;
}

void ShowAndWait(QDialog& dialog)
{
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    Settle();
}

// What a dialog too large for its room must show: its frame inside the room,
// its controls inside the scroll area, where they were.
void ExpectFitted(QDialog& dialog, const QMap<QWidget*, QWidget*>& before)
{
    QScrollArea* area = DialogRoom::AreaOf(dialog);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(Room(dialog).contains(dialog.frameGeometry()))
        << "frame " << dialog.frameGeometry().y() << "+" << dialog.frameGeometry().height();
    QWidget* content = area->widget();
    ASSERT_NE(content, nullptr);
    for (auto it = before.begin(); it != before.end(); ++it) {
        EXPECT_EQ(it.key()->window(), &dialog) << it.key()->objectName().toStdString();
        EXPECT_EQ(it.key()->parentWidget(), it.value() == &dialog ? content : it.value())
            << it.key()->objectName().toStdString();
    }
}

class DialogRoomTest : public ::testing::Test {
protected:
    std::unique_ptr<DialogRoom> room = std::make_unique<DialogRoom>();
};

TEST_F(DialogRoomTest, ADialogTallerThanTheRoomScrollsItsContentAndKeepsItsTabOrderAndFocus)
{
    QDialog dialog;
    const int rows = Room(dialog).height() / 30 + 4;
    const Column column = FillColumn(dialog, rows, 30);
    QLineEdit* middle = column.boxes[rows / 2];
    middle->setFocus();
    const QList<QWidget*> order = TabOrder(dialog);
    const QMap<QWidget*, QWidget*> parents = Parents(dialog);
    const QSize wanted = dialog.layout()->totalMinimumSize();
    ShowAndWait(dialog);

    ExpectFitted(dialog, parents);
    QScrollArea& area = *DialogRoom::AreaOf(dialog);
    EXPECT_EQ(dialog.frameGeometry().height(), Room(dialog).height()) << "cut to the room, no shorter";
    EXPECT_GT(area.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(area.horizontalScrollBar()->maximum(), 0) << "the bar beside the content takes no width from it";
    EXPECT_GE(area.widget()->height(), wanted.height()) << "no control squeezed";
    EXPECT_EQ(column.note->pos(), QPoint(10, 10)) << "a control placed by hand keeps its place";
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("Box0")), column.boxes[0]);
    EXPECT_EQ(TabOrder(dialog), order);
    EXPECT_EQ(dialog.focusWidget(), middle);

    // The caret that Tab moves below the shown part is scrolled into view.
    QApplication::setActiveWindow(&dialog);
    column.boxes[rows - 2]->setFocus(Qt::MouseFocusReason);
    area.verticalScrollBar()->setValue(0);
    ASSERT_FALSE(Shown(area, *column.boxes[rows - 1]));
    QTest::keyClick(column.boxes[rows - 2], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), column.boxes[rows - 1]);
    EXPECT_TRUE(Shown(area, *column.boxes[rows - 1]));
    area.verticalScrollBar()->setValue(0);
    EXPECT_TRUE(ClickedAfterScrolling(area, *column.ok));

    // Asked later for more than the room, by the dialog's own code, it stays inside.
    dialog.resize(dialog.width(), 2 * Room(dialog).height());
    Settle();
    EXPECT_TRUE(Room(dialog).contains(dialog.frameGeometry()));
    dialog.adjustSize();
    Settle();
    EXPECT_TRUE(Room(dialog).contains(dialog.frameGeometry()));
    EXPECT_EQ(DialogRoom::AreaOf(dialog), &area) << "wrapped once";
}

TEST_F(DialogRoomTest, ADialogWiderThanTheRoomScrollsAcrossAtItsFullHeight)
{
    QDialog dialog;
    auto* row = new QHBoxLayout(&dialog);
    QList<QPushButton*> buttons;
    for (int i = 0, count = Room(dialog).width() / 120 + 3; i < count; ++i) {
        buttons << new QPushButton(QStringLiteral("ボタン%1").arg(i), &dialog);
        buttons.back()->setMinimumWidth(120);
        row->addWidget(buttons.back());
    }
    const QMap<QWidget*, QWidget*> parents = Parents(dialog);
    const int height = dialog.sizeHint().height();
    ShowAndWait(dialog);

    ExpectFitted(dialog, parents);
    QScrollArea& area = *DialogRoom::AreaOf(dialog);
    EXPECT_EQ(dialog.frameGeometry().width(), Room(dialog).width());
    EXPECT_GT(area.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(area.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(area.viewport()->height(), height) << "the bar below the content takes no height from it";
    EXPECT_TRUE(ClickedAfterScrolling(area, *buttons.back()));
}

TEST_F(DialogRoomTest, AFixedSizeDialogThatGrowsPastTheRoomIsFittedThenAndFollowsItsContent)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(QStringLiteral("計器名"), &dialog);
    layout->addWidget(label);
    auto* page = new QGroupBox(QStringLiteral("地中動態観測"), &dialog);
    page->setMinimumHeight(Room(dialog).height());
    page->hide();
    layout->addWidget(page);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    layout->addWidget(ok);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ShowAndWait(dialog);
    const QSize small = dialog.size();
    ASSERT_EQ(DialogRoom::AreaOf(dialog), nullptr) << "it fits as it opens";

    const QMap<QWidget*, QWidget*> parents = Parents(dialog);
    const QPoint labelAt = label->pos();
    page->show();
    Settle();
    ExpectFitted(dialog, parents);
    EXPECT_EQ(label->pos(), labelAt) << "the layout keeps its margins";
    QScrollArea& area = *DialogRoom::AreaOf(dialog);
    QWidget& content = *area.widget();
    EXPECT_EQ(content.size(), content.layout()->totalSizeHint()) << "the content keeps its fixed size";
    EXPECT_EQ(dialog.frameGeometry().height(), Room(dialog).height());
    EXPECT_TRUE(ClickedAfterScrolling(area, *ok));

    // Back to the small page, the dialog is as small as its content again.
    page->hide();
    Settle();
    EXPECT_EQ(dialog.size(), small);
    EXPECT_EQ(area.verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(Room(dialog).contains(dialog.frameGeometry()));
}

TEST_F(DialogRoomTest, ADialogThatFitsOpensAndGrowsAsWithoutTheWatch)
{
    // The same dialog twice, of a fixed-size layout and a control placed by hand.
    const auto build = [](QDialog& dialog) {
        FillColumn(dialog, 3, 30);
        dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
        auto* more = new QLineEdit(&dialog);
        more->setObjectName(QStringLiteral("More"));
        more->hide();
        dialog.layout()->addWidget(more);
        return more;
    };
    const auto open = [&build](QDialog& dialog) {
        QWidget* more = build(dialog);
        const QMap<QWidget*, QWidget*> parents = Parents(dialog);
        ShowAndWait(dialog);
        EXPECT_EQ(Parents(dialog), parents);
        const QRect opened = dialog.geometry();
        more->show();
        Settle();
        EXPECT_EQ(Parents(dialog), parents);
        return std::pair(opened, dialog.geometry());
    };
    QDialog watched;
    const auto withWatch = open(watched);
    EXPECT_EQ(DialogRoom::AreaOf(watched), nullptr);
    room.reset();
    QDialog plain;
    const auto without = open(plain);
    EXPECT_EQ(withWatch.first, without.first);
    EXPECT_EQ(withWatch.second, without.second);
    EXPECT_GT(without.second.height(), without.first.height()) << "it grew";
}

} // namespace
