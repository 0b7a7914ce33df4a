#include "RealMessageBoxes.h"
#include "RefusedClicks.h"

#include "common/Values.h"
#include "common/forms/DoubleInput.h"
#include "common/forms/RefusedInput.h"
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the message boxes instead of showing them.
struct ShownMessages {
    std::vector<QString> texts;
    ShownMessages()
    {
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            EXPECT_EQ(box.icon, MessageBoxes::Icon::Warning);
            EXPECT_EQ(box.title, MessageBoxes::ProgramTitle());
            texts.push_back(box.text);
            return QMessageBox::Ok;
        });
    }
    ~ShownMessages() { MessageBoxes::SetHandler({}); }
};

// A print dialog with the set-ups the program uses: a year span with buttons
// that moves the focus by the keys, a copy-size percentage without buttons that
// also moves it, a text size with one decimal, and an OK button pressed by Enter.
struct NumbersDialog {
    QDialog dialog;
    QTabWidget* tabs;
    DoubleInput* span;
    DoubleInput* percent;
    DoubleInput* size;
    DoubleInput* depth; // on the second tab page
    QLineEdit* remark;
    QPushButton* ok;

    NumbersDialog()
    {
        dialog.setWindowTitle("印刷設定");
        auto* layout = new QVBoxLayout(&dialog);
        tabs = new QTabWidget(&dialog);
        layout->addWidget(tabs);
        auto* first = new QWidget;
        auto* second = new QWidget;
        tabs->addTab(first, "範囲");
        tabs->addTab(second, "深度");
        auto* form = new QFormLayout(first);
        span = new DoubleInput;
        percent = new DoubleInput;
        size = new DoubleInput;
        remark = new QLineEdit;
        form->addRow("期間(年)", span);
        form->addRow("縮尺(%)", percent);
        form->addRow("文字サイズ", size);
        form->addRow("備考", remark);
        auto* secondForm = new QFormLayout(second);
        depth = new DoubleInput;
        secondForm->addRow("深度(m)", depth);
        ok = new QPushButton("OK", &dialog);
        ok->setDefault(true);
        layout->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

        span->DefaultSetting(1, 99, 2, 0, true, 1, true);
        percent->DefaultSetting(1, 200, 3, 0, false, 100, true);
        size->DefaultSetting(1, 99.9, 2, 1, true, 10.5, false);
        depth->DefaultSetting(0, 50, 2, 2, true, 5, false, second);

        dialog.resize(300, 220);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    static QLineEdit* Text(DoubleInput* input) { return input->findChild<QLineEdit*>("ValueText"); }
    static QToolButton* Button(DoubleInput* input, const char* name) { return input->findChild<QToolButton*>(name); }
    static QString Shown(DoubleInput* input) { return Text(input)->text(); }

    // Puts the focus in the box as a click would and lets the text be selected.
    static void Enter(DoubleInput* input)
    {
        QTest::mouseClick(Text(input), Qt::LeftButton, {}, QPoint(4, 4));
        QCoreApplication::processEvents();
    }
    static void Type(DoubleInput* input, const char* text)
    {
        Enter(input);
        QTest::keyClick(Text(input), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Text(input), text);
    }
    static void Press(QWidget* target, Qt::Key key)
    {
        QTest::keyClick(target, key);
        QCoreApplication::processEvents();
    }
    static void Click(DoubleInput* input, const char* button)
    {
        QTest::mouseClick(Button(input, button), Qt::LeftButton);
    }
};

} // namespace

TEST(DoubleInput, ShowsTheDefaultsAndMovesTheFocusByTheKeys)
{
    NumbersDialog d;
    d.dialog.grab().save(QDir::currentPath() + "/DoubleInputDialog.png");
    EXPECT_EQ(d.Shown(d.span), "1");
    EXPECT_EQ(d.Shown(d.percent), "100");
    EXPECT_EQ(d.Shown(d.size), "10.5");
    EXPECT_EQ(d.Shown(d.depth), "5.00");
    EXPECT_TRUE(d.Button(d.span, "UpButton")->isVisible());
    EXPECT_FALSE(d.Button(d.percent, "UpButton")->isVisible());
    EXPECT_GT(d.Text(d.percent)->width(), d.Text(d.span)->width()) << "without buttons the box takes the whole width";

    d.Enter(d.span);
    EXPECT_EQ(d.Text(d.span)->selectedText(), "1");
    d.Press(d.Text(d.span), Qt::Key_Down);
    EXPECT_TRUE(d.Text(d.percent)->hasFocus());
    EXPECT_EQ(d.Text(d.percent)->selectedText(), "100");
    d.Press(d.Text(d.percent), Qt::Key_Up);
    EXPECT_TRUE(d.Text(d.span)->hasFocus());
    d.Press(d.Text(d.span), Qt::Key_Return);
    EXPECT_TRUE(d.Text(d.percent)->hasFocus());
    d.Press(d.Text(d.percent), Qt::Key_Enter);
    EXPECT_TRUE(d.Text(d.size)->hasFocus());
    // The size box does not navigate: Down stays in it.
    d.Press(d.Text(d.size), Qt::Key_Down);
    EXPECT_TRUE(d.Text(d.size)->hasFocus());
    EXPECT_TRUE(d.dialog.isVisible());
}

TEST(DoubleInput, RefusedEntryShowsTheRangeAndKeepsTheFocus)
{
    ShownMessages messages;
    NumbersDialog d;
    const QString outOfRange = QStringLiteral("値が有効範囲にありません。\r入力範囲(%1)");

    // With buttons the value followed the typing: 1, 15, then 150 was refused.
    d.Type(d.span, "150");
    d.Press(d.Text(d.span), Qt::Key_Down);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts.back(), outOfRange.arg("1～99"));
    EXPECT_TRUE(d.Text(d.span)->hasFocus());
    EXPECT_EQ(d.Shown(d.span), "15");
    EXPECT_EQ(d.span->getValue(), 15);

    // Without buttons the value from before the edit comes back.
    d.Type(d.percent, "250");
    d.Enter(d.span);
    ASSERT_EQ(messages.texts.size(), 2u);
    EXPECT_EQ(messages.texts.back(), outOfRange.arg("1～200"));
    EXPECT_TRUE(d.Text(d.percent)->hasFocus());
    EXPECT_EQ(d.Shown(d.percent), "100");
    EXPECT_EQ(d.percent->getValue(), 100);

    // The range text has the box's decimals.
    d.Type(d.size, "100");
    d.Enter(d.span);
    EXPECT_EQ(messages.texts.back(), outOfRange.arg("1.0～99.9"));
    EXPECT_EQ(d.Shown(d.size), "10.0");

    // An empty box that is not optional is refused too, with no reason line.
    d.Text(d.size)->selectAll();
    QTest::keyClick(d.Text(d.size), Qt::Key_Delete);
    d.Enter(d.span);
    EXPECT_EQ(messages.texts.back(), QStringLiteral("\r入力範囲(1.0～99.9)"));
    EXPECT_EQ(d.Shown(d.size), "10.0");
    EXPECT_TRUE(d.Text(d.size)->hasFocus());

    // A good entry is taken and shown with the box's decimals.
    const size_t shownSoFar = messages.texts.size();
    d.Type(d.size, "12");
    d.Enter(d.span);
    EXPECT_EQ(messages.texts.size(), shownSoFar);
    EXPECT_EQ(d.Shown(d.size), "12.0");
    EXPECT_EQ(d.size->getValue(), 12);
    EXPECT_TRUE(d.Text(d.span)->hasFocus());
}

// "250" in the percentage box, then a press on OK through the window system,
// let go while the warning is up: the press took the focus and the refusal
// stops it, so OK is neither left drawn pressed nor clicked, and the focus is
// back in the box. With a value the box takes, the same click accepts.
TEST(DoubleInput, ARefusedEntryStopsThePressThatTookTheFocus)
{
    // As the program does at start.
    RefusedInput::Watch();
    RealMessageBoxes::Shown messages;
    NumbersDialog d;
    ExpectRefusalStopsEachClick(d.dialog, *d.Text(d.percent), QStringLiteral("250"), QStringLiteral("25"),
                                {{"OK", d.ok, [&d] { return !d.dialog.isVisible(); }}}, messages.texts);
    EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(d.percent->getValue(), 25);
}

TEST(DoubleInput, RefusalBringsItsTabPageForward)
{
    ShownMessages messages;
    NumbersDialog d;
    d.tabs->setCurrentIndex(1);
    d.Type(d.depth, "60");
    // Leaving the page for the first one moves the focus off the box.
    d.tabs->setCurrentIndex(0);
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts.back(), QStringLiteral("値が有効範囲にありません。\r入力範囲(0.00～50.00)"));
    EXPECT_EQ(d.tabs->currentIndex(), 1);
    EXPECT_TRUE(d.depth->isVisible());
    EXPECT_EQ(d.Shown(d.depth), "6.00");
    EXPECT_TRUE(d.Text(d.depth)->hasFocus());
}

TEST(DoubleInput, ButtonsStepByOneWithinTheLimits)
{
    NumbersDialog d;
    struct Case {
        DoubleInput* input;
        double start;
        const char* button;
        const char* shown;
    };
    const Case cases[] = {
        {d.span, 99, "UpButton", "99"},
        {d.span, 1, "DownButton", "1"},
        {d.span, 50, "UpButton", "51"},
        {d.span, 1.5, "DownButton", "1"},
        {d.depth, 5, "UpButton", "6.00"},
        {d.depth, 49.5, "UpButton", "50.00"},
        {d.size, 10.5, "DownButton", "9.5"},
    };
    for (const Case& c : cases) {
        c.input->SetValue(c.start);
        d.Click(c.input, c.button);
        EXPECT_EQ(d.Shown(c.input), c.shown) << c.start << " " << c.button;
    }

    // The buttons step from what has just been typed.
    d.Type(d.span, "12");
    d.Click(d.span, "UpButton");
    EXPECT_EQ(d.Shown(d.span), "13");
    EXPECT_EQ(d.span->getValue(), 13);
    EXPECT_TRUE(d.Text(d.span)->hasFocus()) << "the buttons take no focus";
}

TEST(DoubleInput, OptionalBoxMayStayEmpty)
{
    ShownMessages messages;
    NumbersDialog d;
    d.span->setNullable(true);
    d.Enter(d.span);
    QTest::keyClick(d.Text(d.span), Qt::Key_Delete);
    d.Enter(d.size);
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(d.Shown(d.span), "");
    EXPECT_EQ(d.span->getValue(), MissingValue);
    d.Click(d.span, "UpButton");
    EXPECT_EQ(d.Shown(d.span), "") << "the missing value plus 1 is still missing";
    EXPECT_EQ(d.span->getValue(), MissingValue);
    d.Click(d.span, "DownButton");
    EXPECT_EQ(d.Shown(d.span), "1");

    d.span->SetValue(MissingValue);
    EXPECT_EQ(d.Shown(d.span), "");
    // DefaultSetting makes the box required again.
    d.span->DefaultSetting(1, 99, 2, 0, true, 1, true);
    d.Enter(d.span);
    QTest::keyClick(d.Text(d.span), Qt::Key_Delete);
    d.Enter(d.size);
    EXPECT_EQ(messages.texts.size(), 1u);
}

TEST(DoubleInput, ValueTypedCountsWhenEnterPressesTheDefaultButton)
{
    NumbersDialog d;
    // The size box does not navigate, so Enter goes to the OK button while the
    // focus is still in the box.
    d.Type(d.size, "42.5");
    d.Press(d.Text(d.size), Qt::Key_Return);
    EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(d.size->getValue(), 42.5);

    // Text that would be refused does not count: the stored value stands.
    NumbersDialog again;
    again.Type(again.percent, "250");
    EXPECT_EQ(again.percent->getValue(), 100);
    again.Type(again.percent, "25");
    EXPECT_EQ(again.percent->getValue(), 25);
    // A value set by the program is kept as given, not as shown.
    again.size->SetValue(12.34);
    EXPECT_EQ(again.Shown(again.size), "12.3");
    EXPECT_EQ(again.size->getValue(), 12.34);
}

TEST(DoubleInput, SetEnableDisablesTheBoxAndTheButtons)
{
    NumbersDialog d;
    EXPECT_TRUE(d.span->Enabled());
    d.span->SetEnable(false);
    EXPECT_FALSE(d.span->Enabled());
    EXPECT_FALSE(d.Button(d.span, "UpButton")->isEnabled());
    EXPECT_FALSE(d.Button(d.span, "DownButton")->isEnabled());
    // The keys pass over it.
    d.Enter(d.percent);
    d.Press(d.Text(d.percent), Qt::Key_Up);
    EXPECT_FALSE(d.Text(d.percent)->hasFocus());
    EXPECT_FALSE(d.Text(d.span)->hasFocus());
    d.span->SetEnable(true);
    EXPECT_TRUE(d.span->Enabled());
    EXPECT_TRUE(d.Button(d.span, "DownButton")->isEnabled());
}
