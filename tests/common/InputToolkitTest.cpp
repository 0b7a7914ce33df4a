/*
 * Drives the input toolkit with real widgets and simulated keys and clicks. Decorators turn what
 * happens to a line edit into signals on shared handler objects, the handlers select text or ask
 * the focus manager for a move, and the manager looks through its list for the next control that
 * can take the focus. The focus checks depend on an active window, so each form is shown and
 * waited for before any key is sent. The validators are tested apart from this, by text in and
 * messages out.
 */
#include "common/FormModule.h"
#include "common/forms/QvEventHandlers.h"
#include "common/forms/QvFocusManager.h"
#include "common/forms/QvManagedOptionButton.h"
#include "common/forms/QvRangeVaildate.h"
#include "common/forms/QvTextboxDecorator.h"
#include "common/forms/QvValidate.h"
#include "platform/MessageBoxes.h"
#include "RecordedMessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A dialog wired the way the toolkit's dialogs are: one decorator per box, a
// shared got-focus handler that selects the text, a shared key-down handler
// that moves the focus through the manager's list.
struct ToolkitDialog {
    // Declared first and so destroyed last: the boxes are children of the form and stay alive
    // while the decorators and the manager that refer to them are torn down.
    QWidget form;
    std::vector<QLineEdit*> boxes;
    QvFocusManager manager;
    std::vector<std::unique_ptr<QvTextboxDecorator>> decorators;
    // One handler object serves all the boxes; the sender passed with the signal tells which box
    // it is about.
    std::shared_ptr<QvEventHandler> gotFocus = std::make_shared<QvEventHandler>();
    std::shared_ptr<QvKeyDownEventHandler> keyDown = std::make_shared<QvKeyDownEventHandler>();
    std::vector<QString> messages;

    explicit ToolkitDialog(int count = 3)
    {
        auto* layout = new QVBoxLayout(&form);
        for (int i = 0; i < count; ++i) {
            auto* box = new QLineEdit(QStringLiteral("%1.0").arg(i + 1), &form);
            // The name has to be set before AddControl, because the manager refuses a second
            // control with a name it already holds.
            box->setObjectName(QStringLiteral("Text%1").arg(i));
            layout->addWidget(box);
            boxes.push_back(box);
            auto decorator = std::make_unique<QvTextboxDecorator>();
            decorator->SetGotFocusEventHandler(gotFocus);
            decorator->SetKeyDownEventHandler(keyDown);
            // The handlers are set before Init here, but they can also be set or replaced
            // afterwards, as the forwarding test does.
            decorator->Init(box, QString());
            decorators.push_back(std::move(decorator));
            EXPECT_TRUE(manager.AddControl(box));
        }
        QObject::connect(gotFocus.get(), &QvEventHandler::notifyEvent, [](QWidget* sender) {
            FormModule::SelectAllOnFocus(qobject_cast<QLineEdit*>(sender));
        });
        // The lambda keeps a pointer to this dialog, so the dialog must stay at its address while
        // keys are being sent.
        QObject::connect(keyDown.get(), &QvKeyDownEventHandler::notifyKeyPress,
                         [this](QWidget* sender, int key, Qt::KeyboardModifiers) {
                             // The sender is the starting point of the move, so the manager needs
                             // no record of its own of where the focus is. Keys not named here
                             // move nothing.
                             if (key == Qt::Key_Up)
                                 manager.MovePrevious(sender);
                             else if (key == Qt::Key_Down || key == Qt::Key_Return)
                                 manager.MoveNext(sender);
                         });
        form.resize(220, 140);
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Gives the zero-based index into boxes, while the manager counts its positions from 1. It is
    // -1 when nothing has the focus or when a control outside boxes has it, such as an option
    // button.
    int Focused() const
    {
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i]->hasFocus())
                return static_cast<int>(i);
        return -1;
    }

    int Press(Qt::Key key)
    {
        // Some widget must have the focus, since the key is sent to it. The events are then
        // processed because the selection made on focus is queued and would not be visible yet.
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
        return Focused();
    }
};

} // namespace

// With three boxes the moves down run 0, 1, 2 and back to 0, and the moves up then run 0, 2, 1.
TEST(QvFocusManager, KeysMoveThroughTheListAndWrap)
{
    ToolkitDialog d;
    d.form.grab().save(QDir::currentPath() + "/ToolkitDialog.png");
    d.boxes[0]->setFocus();
    EXPECT_EQ(d.Press(Qt::Key_Down), 1);
    EXPECT_EQ(d.boxes[1]->selectedText(), "2.0") << "the got-focus handler selects the text";
    EXPECT_EQ(d.Press(Qt::Key_Return), 2);
    EXPECT_EQ(d.Press(Qt::Key_Down), 0);
    EXPECT_EQ(d.Press(Qt::Key_Up), 2) << "from the first to the last";
    EXPECT_EQ(d.Press(Qt::Key_Up), 1);
}

TEST(QvFocusManager, PassesOverControlsThatCannotTakeTheFocus)
{
    ToolkitDialog d;
    d.boxes[2]->setFocus();
    d.boxes[0]->setEnabled(false);
    // From box 2 the search wraps to box 0, finds it disabled and goes on to box 1.
    EXPECT_EQ(d.Press(Qt::Key_Down), 1);
    d.boxes[2]->setFocus();
    d.boxes[1]->hide();
    EXPECT_EQ(d.Press(Qt::Key_Down), 2) << "only the current one can take it: it stays";

    // None can take it: no move and no endless search.
    d.manager.MoveNext(d.boxes[0]);
    // Qt takes the focus away from a widget that is disabled, so from here on no box has it and
    // the expected index is -1.
    d.boxes[2]->setEnabled(false);
    d.manager.MoveNext(d.boxes[2]);
    d.manager.MovePrevious(d.boxes[2]);
    EXPECT_EQ(d.Focused(), -1);
}

// Positions in the list start at 1: List(1) is the box at index 0, and 0 and 4 are both outside a
// list of three. List answers those with null, and SetFocus leaves the focus alone.
TEST(QvFocusManager, ListPositionsAndRefusals)
{
    ToolkitDialog d;
    EXPECT_EQ(d.manager.ListCount(), 3);
    EXPECT_EQ(d.manager.List(1)->name(), "Text0");
    EXPECT_EQ(d.manager.List(0), nullptr);
    EXPECT_EQ(d.manager.List(4), nullptr);

    d.boxes[1]->setFocus();
    d.manager.SetFocus(0);
    d.manager.SetFocus(4);
    EXPECT_EQ(d.Focused(), 1);
    // Position 3 is the box at index 2.
    d.manager.SetFocus(3);
    EXPECT_EQ(d.Focused(), 2);

    // A second control of the same name, or the same control again, is refused.
    QLineEdit twin(&d.form);
    // This box is a different object from the one at position 2 but has the same name, so the
    // refusal can come only from the name.
    twin.setObjectName("Text1");
    EXPECT_FALSE(d.manager.AddControl(&twin));
    EXPECT_FALSE(d.manager.AddControl(d.boxes[0]));
    EXPECT_EQ(d.manager.ListCount(), 3);
    EXPECT_EQ(d.manager.List(2)->name(), "Text1");

    // A control outside the list moves nothing.
    d.manager.MoveNext(&twin);
    // A null sender is accepted and moves nothing.
    d.manager.Move(nullptr, true);
    EXPECT_EQ(d.Focused(), 2);

    d.manager.Clear();
    EXPECT_EQ(d.manager.ListCount(), 0);
}

// The list holds Text0, Text1 and the wrapped second button. The first button is left out of the
// list and serves to hold the selection, since radio buttons under one parent exclude each other.
TEST(QvFocusManager, OptionButtonIsAStopOnlyWhileSelected)
{
    ToolkitDialog d(2);
    auto* first = new QRadioButton("A", &d.form);
    auto* second = new QRadioButton("B", &d.form);
    first->setObjectName("OptionA");
    second->setObjectName("OptionB");
    d.form.layout()->addWidget(first);
    d.form.layout()->addWidget(second);
    first->show();
    second->show();
    first->setChecked(true);
    auto wrapped = std::make_shared<QvManagedOptionButton>();
    // The wrapper takes its name from the button, so the button is named before this.
    wrapped->Init(second);
    EXPECT_EQ(wrapped->name(), "OptionB");
    ASSERT_TRUE(d.manager.AddControl(wrapped));

    d.boxes[1]->setFocus();
    // Down from Text1 comes to the unselected option first, passes it and wraps to Text0. Up from
    // Text0 passes it again from the other side.
    EXPECT_EQ(d.Press(Qt::Key_Down), 0) << "the unselected option is passed over";
    EXPECT_EQ(d.Press(Qt::Key_Up), 1);

    // Clicking the second button selects it and clears the first, which turns it into a stop. The
    // point lies near the left edge, at the indicator.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(6, second->height() / 2));
    ASSERT_TRUE(second->isChecked());
    d.boxes[1]->setFocus();
    // The result is not compared because Press knows only the boxes and would give -1 for a
    // button.
    d.Press(Qt::Key_Down);
    EXPECT_TRUE(second->hasFocus());
    // The button stands in the list only through its wrapper: a move from the
    // button itself finds no position; a move from the wrapper does.
    d.manager.MoveNext(second);
    EXPECT_TRUE(second->hasFocus());
    d.manager.MoveNext(wrapped.get());
    // The option stands last in the list, so the move from its wrapper wraps to Text0.
    EXPECT_EQ(d.Focused(), 0);
}

TEST(QvTextboxDecorator, ForwardsEventsToTheHandlersSet)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* box = new QLineEdit(&form);
    auto* other = new QLineEdit(&form);
    layout->addWidget(box);
    layout->addWidget(other);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    QvTextboxDecorator decorator;
    // Nothing is set yet but the plain message handler: events pass untouched.
    EXPECT_EQ(decorator.Init(box, "数値を入力"), &decorator);
    box->setFocus();
    QTest::keyClicks(box, "12");
    EXPECT_EQ(box->text(), "12");

    std::vector<std::string> log;
    auto change = std::make_shared<QvEventHandler>();
    auto gotFocus = std::make_shared<QvEventHandler>();
    auto lostFocus = std::make_shared<QvEventHandler>();
    auto keyDown = std::make_shared<QvKeyDownEventHandler>();
    auto keyPress = std::make_shared<QvKeyPressEventHandler>();
    auto message = std::make_shared<QvInputMessageEventHandler>();
    QObject::connect(change.get(), &QvEventHandler::notifyEvent, [&](QWidget* w) {
        log.push_back("change " + qobject_cast<QLineEdit*>(w)->text().toStdString());
    });
    QObject::connect(gotFocus.get(), &QvEventHandler::notifyEvent, [&](QWidget*) { log.push_back("got"); });
    QObject::connect(lostFocus.get(), &QvEventHandler::notifyEvent, [&](QWidget*) { log.push_back("lost"); });
    QObject::connect(message.get(), &QvInputMessageEventHandler::inputMessage,
                     [&](const QString& m) { log.push_back("message " + m.toStdString()); });
    QObject::connect(keyDown.get(), &QvKeyDownEventHandler::notifyKeyPress,
                     [&](QWidget*, int key, Qt::KeyboardModifiers) { log.push_back("down " + std::to_string(key)); });
    // The key-press handler drops letters and turns "," into ".".
    QObject::connect(keyPress.get(), &QvKeyPressEventHandler::notifyKeyPress, [&](QWidget*, QChar& key) {
        if (key.isLetter())
            key = QChar();
        else if (key == QLatin1Char(','))
            key = QLatin1Char('.');
    });
    decorator.SetChangeEventHandler(change);
    decorator.SetGotFocusEventHandler(gotFocus);
    decorator.SetLostFocusEventHandler(lostFocus);
    decorator.SetKeyDownEventHandler(keyDown);
    decorator.SetKeyPressEventHandler(keyPress);
    decorator.SetInputMessageEventHandler(message);

    // Moving away and back and clearing the old "12" fires the new handlers, so the log is emptied
    // afterwards to hold nothing but the typing.
    other->setFocus();
    box->setFocus();
    box->clear();
    log.clear();
    QTest::keyClicks(box, "3a,5");
    EXPECT_EQ(box->text(), "3.5");
    // The key-down signal comes first and carries the key as pressed, so the comma is logged as a
    // comma although "." is inserted. The letter leaves a key-down entry with no change after it,
    // since it never reaches the text.
    const std::vector<std::string> typed = {
        "down " + std::to_string(Qt::Key_3), "change 3", "down " + std::to_string(Qt::Key_A),
        "down " + std::to_string(Qt::Key_Comma), "change 3.", "down " + std::to_string(Qt::Key_5), "change 3.5"};
    EXPECT_EQ(log, typed);

    // Key-down handlers cannot cancel a key: Backspace still deletes.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "3.");

    log.clear();
    other->setFocus();
    box->setFocus();
    // Leaving the box gives "lost"; coming back gives "got" and then the message, in that order.
    EXPECT_EQ(log, (std::vector<std::string>{"lost", "got", "message 数値を入力"}));
}

TEST(QvTextboxDecorator, LeavesABoxAloneWhileItIsDestroyed)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* box = new QLineEdit(&form);
    layout->addWidget(box);
    layout->addWidget(new QLineEdit(&form));
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    // The decorator outlives its box, as one owned by the form does.
    QvTextboxDecorator decorator;
    auto lostFocus = std::make_shared<QvEventHandler>();
    int notified = 0;
    QObject::connect(lostFocus.get(), &QvEventHandler::notifyEvent, [&](QWidget*) { ++notified; });
    decorator.SetLostFocusEventHandler(lostFocus);
    decorator.Init(box, QString());
    box->setFocus();
    // If the box did not have the focus, deleting it would send no focus loss and the count below
    // would prove nothing.
    ASSERT_TRUE(box->hasFocus());

    // The focused box loses the focus inside its own destructor: a handler
    // would validate (and rewrite) a box that is half gone.
    delete box;
    EXPECT_EQ(notified, 0);
}

// The plain validator accepts the text, gives its caption as the input message and has no error
// message.
TEST(QvValidate, AcceptsEverythingAndNamesTheField)
{
    QvValidate v;
    v.SetCaption("間隔");
    EXPECT_TRUE(v.check("abc"));
    EXPECT_EQ(v.GetInputMessage(), "間隔");
    EXPECT_EQ(v.GetErrorMessage(), "");
}

TEST(QvRangeVaildate, ChecksTheRangeAndTellsTheUser)
{
    QvRangeVaildate v;
    v.SetMin(0);
    v.SetMax(10);
    v.SetCaption("深度");
    EXPECT_EQ(v.min(), 0.0f);
    EXPECT_EQ(v.Max(), 10.0f);
    struct Case {
        const char* text;
        bool accepted;
    };
    // Both ends of the range are accepted and blanks around a number are ignored. An empty text
    // passes as nothing entered, but a text of blanks alone is refused. The value 1e39 is beyond
    // the largest float, about 3.4e38, and must be refused as well.
    const Case cases[] = {{"", true},     {"0", true},      {"10", true},   {"5.5", true}, {" 7 ", true},
                          {"10.5", false}, {"-1", false},   {"abc", false}, {"1e39", false}, {"  ", false}};
    for (const Case& c : cases)
        EXPECT_EQ(v.check(c.text), c.accepted) << c.text;

    EXPECT_EQ(v.GetInputMessage(), "深度に 入力できる文字は数字のみです。");
    // The recorder has to exist before GetErrorMessage is called, because that call shows a
    // message box besides returning its text. The returned text begins with the caption, while the
    // text in the box does not.
    RecordedMessageBoxes shown;
    EXPECT_EQ(v.GetErrorMessage(), "深度が範囲外の値が入力されました。");
    ASSERT_EQ(shown.boxes.size(), 1u);
    const MessageBoxes::Box& box = shown.boxes[0];
    EXPECT_EQ(box.text, "範囲外の値が入力されました。");
    EXPECT_EQ(box.title, MessageBoxes::ProgramTitle());
    EXPECT_EQ(box.icon, MessageBoxes::Icon::None);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
}
