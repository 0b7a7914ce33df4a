// Dialogs opening inside the room of their screen: one taller and one wider
// than the room scroll their content, cut to the room with every control at
// its size and place, the tab order and the focus kept, and the far controls
// reachable; opened again it opens as the first time, its own show handling
// finding its layout and controls as it left them; a dialog of a fixed-size
// layout that grows past the room after opening is fitted then and follows
// its content; one that fits is untouched. A message box too tall scrolls its
// text alone and answers its keys as without the rule; a dialog whose layout
// can take the room, and Qt's own file dialog, are cut by their size alone,
// and a maximise stays.

#include "common/forms/DialogRoom.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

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

TEST_F(DialogRoomTest, ADialogSqueezedBelowItsLayoutBeforeOpeningScrollsItsControlsAtTheirSize)
{
    // A least size of its own below its layout's lets its code make it
    // smaller than its controls need before it opens (as the print preview
    // is when it is placed on a narrow screen).
    QDialog dialog;
    dialog.setWindowFlag(Qt::WindowMaximizeButtonHint);
    dialog.setMinimumSize(200, 200);
    auto* row = new QHBoxLayout(&dialog);
    QList<QPushButton*> buttons;
    for (int i = 0, count = Room(dialog).width() / 120 + 3; i < count; ++i) {
        buttons << new QPushButton(QStringLiteral("このページを印刷%1...").arg(i), &dialog);
        row->addWidget(buttons.back());
    }
    ASSERT_GT(row->totalMinimumSize().width(), Room(dialog).width());
    dialog.resize(Room(dialog).width(), 300);
    ShowAndWait(dialog);

    QScrollArea* area = DialogRoom::AreaOf(dialog);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(Room(dialog).contains(dialog.frameGeometry()));
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
    for (QPushButton* button : buttons)
        EXPECT_GE(button->width(), button->minimumSizeHint().width()) << "no caption cut";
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

// A dialog that, as InstPropertyForm does, lays itself out in its show handling.
class ShowHandledDialog final : public QDialog {
public:
    QList<QLayout*> layoutsSeen;
    QList<QMap<QWidget*, QWidget*>> parentsSeen;

protected:
    void showEvent(QShowEvent* event) override
    {
        if (!event->spontaneous()) {
            layoutsSeen << layout();
            parentsSeen << Parents(*this);
            layout()->activate();
        }
        QDialog::showEvent(event);
    }
};

TEST_F(DialogRoomTest, AWrappedDialogOpenedAgainOpensAsTheFirstTimeOnItsOwnLayout)
{
    ShowHandledDialog dialog;
    const Column column = FillColumn(dialog, Room(dialog).height() / 30 + 4, 30);
    QLayout* own = dialog.layout();
    column.boxes[1]->setFocus();
    const QList<QWidget*> order = TabOrder(dialog);
    const QMap<QWidget*, QWidget*> parents = Parents(dialog);
    const QSize least = dialog.minimumSize();
    ShowAndWait(dialog);
    ExpectFitted(dialog, parents);
    const QRect first = dialog.geometry();

    dialog.hide();
    EXPECT_EQ(DialogRoom::AreaOf(dialog), nullptr);
    EXPECT_EQ(dialog.layout(), own);
    EXPECT_EQ(Parents(dialog), parents);
    EXPECT_EQ(TabOrder(dialog), order);
    EXPECT_EQ(dialog.focusWidget(), column.boxes[1]);
    EXPECT_EQ(dialog.minimumSize(), least);
    EXPECT_FALSE(column.note->isHidden()) << "shown with the dialog again";

    ShowAndWait(dialog);
    ASSERT_EQ(dialog.layoutsSeen.size(), 2);
    EXPECT_EQ(dialog.layoutsSeen[1], own) << "its show handling acts on its own layout";
    EXPECT_EQ(dialog.parentsSeen[1], parents);
    ExpectFitted(dialog, parents);
    EXPECT_EQ(dialog.geometry(), first);
    EXPECT_EQ(TabOrder(dialog), order);
    EXPECT_TRUE(column.note->isVisible());
}

TEST_F(DialogRoomTest, AMessageTallerThanTheRoomScrollsItsTextAndAnswersItsKeysAsWithoutTheWatch)
{
    QStringList lines{QStringLiteral("次の孔内水位データを読み込めませんでした。")};
    for (int i = 1; i <= 60; ++i)
        lines << QStringLiteral("W-%1").arg(i);
    const QString text = lines.join(QStringLiteral("\r\n"));
    const struct {
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton byDefault;
        Qt::Key key;
    } cases[] = {
        {QMessageBox::Ok, QMessageBox::NoButton, Qt::Key_Return},
        {QMessageBox::Ok, QMessageBox::NoButton, Qt::Key_Escape},
        {QMessageBox::Yes | QMessageBox::No, QMessageBox::No, Qt::Key_Return},
        {QMessageBox::Yes | QMessageBox::No, QMessageBox::No, Qt::Key_Escape},
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, Qt::Key_Return},
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, Qt::Key_Escape},
    };
    // Each box's answer to its key, with what had the keys.
    const auto answers = [&](bool watched) {
        QList<std::pair<int, QString>> answered;
        for (const auto& c : cases) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Tervix"), text, c.buttons);
            if (c.byDefault != QMessageBox::NoButton)
                box.setDefaultButton(c.byDefault);
            QString focused;
            QTimer::singleShot(0, &box, [&] {
                QApplication::setActiveWindow(&box);
                Settle();
                QScrollArea* area = DialogRoom::AreaOf(box);
                EXPECT_EQ(area != nullptr, watched);
                if (area) {
                    EXPECT_TRUE(Room(box).contains(box.frameGeometry()));
                    EXPECT_EQ(area->widget()->objectName(), QStringLiteral("qt_msgbox_label")) << "the text alone";
                    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
                    // The wheel over the text scrolls it.
                    QScrollBar& bar = *area->verticalScrollBar();
                    ASSERT_GT(bar.maximum(), 0);
                    QWheelEvent wheel(QPointF(10, 10), area->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(area->viewport(), &wheel);
                    EXPECT_GT(bar.value(), 0);
                }
                QWidget* keys = QApplication::focusWidget();
                ASSERT_NE(keys, nullptr);
                focused = keys->objectName() + QLatin1Char(':') +
                          (qobject_cast<QAbstractButton*>(keys) ? qobject_cast<QAbstractButton*>(keys)->text() : QString());
                QTest::keyClick(keys, c.key);
            });
            answered.push_back({box.exec(), focused});
            EXPECT_FALSE(box.isVisible());
        }
        return answered;
    };
    const auto watched = answers(true);
    room.reset();
    EXPECT_EQ(watched, answers(false));
}

TEST_F(DialogRoomTest, AMessageWiderThanTheRoomKeepsItsFrameAndButtonsInside)
{
    // A name with no break in it, wrapped anywhere at the widest the box goes.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tervix"),
                    QStringLiteral("保存に失敗しました。\r\n") + QString(400, QLatin1Char('W')), QMessageBox::Ok);
    QTimer::singleShot(0, &box, [&] {
        Settle();
        EXPECT_NE(DialogRoom::AreaOf(box), nullptr) << "as wide as the screen, its frame did not fit";
        EXPECT_TRUE(Room(box).contains(box.frameGeometry())) << box.frameGeometry().width();
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        EXPECT_TRUE(Room(box).contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        EXPECT_TRUE(box.rect().contains(QRect(ok->mapTo(&box, QPoint(0, 0)), ok->size())));
        box.accept();
    });
    box.exec();
}

TEST_F(DialogRoomTest, AResizableDialogWhoseLayoutTakesTheRoomIsCutByItsSizeAndKeepsItsMaximise)
{
    QDialog dialog;
    dialog.setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    for (int i = 0; i < 100; ++i)
        list->addItem(QStringLiteral("行%1").arg(i));
    layout->addWidget(list, 1);
    layout->addWidget(new QPushButton(QStringLiteral("閉じる"), &dialog));
    dialog.resize(Room(dialog).width() / 2, 2 * Room(dialog).height());
    const QMap<QWidget*, QWidget*> parents = Parents(dialog);
    ShowAndWait(dialog);
    EXPECT_EQ(DialogRoom::AreaOf(dialog), nullptr) << "its list scrolls on its own";
    EXPECT_EQ(Parents(dialog), parents);
    EXPECT_TRUE(Room(dialog).contains(dialog.frameGeometry()));
    EXPECT_EQ(dialog.frameGeometry().height(), Room(dialog).height());
    EXPECT_EQ(dialog.width(), Room(dialog).width() / 2);
    const QRect normal = dialog.geometry();

    dialog.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isMaximized() && dialog.frameGeometry() == Room(dialog); }));
    Settle();
    EXPECT_EQ(dialog.frameGeometry(), Room(dialog)) << "the maximise stays";
    dialog.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isMaximized(); }));
    Settle();
    EXPECT_EQ(dialog.geometry(), normal);
    EXPECT_EQ(DialogRoom::AreaOf(dialog), nullptr);
}

TEST_F(DialogRoomTest, QtsOwnFileDialogIsCutByItsSizeAlone)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.resize(Room(dialog).width() / 2, 2 * Room(dialog).height());
    const QMap<QWidget*, QWidget*> parents = Parents(dialog);
    ShowAndWait(dialog);
    EXPECT_EQ(DialogRoom::AreaOf(dialog), nullptr);
    EXPECT_EQ(Parents(dialog), parents);
    EXPECT_TRUE(Room(dialog).contains(dialog.frameGeometry()));
    EXPECT_EQ(dialog.frameGeometry().height(), Room(dialog).height());
}

} // namespace
