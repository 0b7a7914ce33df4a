/*
 * Exercises the small controls and helpers that dialogs are built from. The rules of a number box
 * are tried twice: first as a plain ExpEditRules value that judges texts and keys without a
 * window, then inside a CExpEdit in a shown dialog, where typing is filtered key by key and the
 * whole text is judged when the focus leaves. KitDialog supplies that window and records the
 * warnings, so the window tests depend on real focus changes and on a fresh record each time. The
 * rest covers rounding, dates, emptying a folder, resizing controls and the cells of a grid.
 */
#include "mapviewer/controls/CExpEdit.h"
#include "mapviewer/controls/CResizeManage.h"
#include "mapviewer/controls/CSpread7U.h"
#include "mapviewer/controls/KitUtilities.h"

#include "RealMessageBoxes.h"
#include "RecordedMessageBoxes.h"
#include "RefusedClicks.h"
#include "WindowDriving.h"

#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Both messages are compared whole, line breaks included. The numbers in this one come from the
// limits set in PortRules, so the two must change together.
const QString PortRangeMessage = QStringLiteral("数値が範囲外です。\n\n（1 ～ 65535 までの範囲で入力してください。）");
const QString NotANumberMessage = QStringLiteral("値が正しくありません。\n\n（数値を入力してください。）");

ExpEditRules PortRules()
{
    ExpEditRules rules;
    rules.mode = ExpEditRules::Integer;
    rules.minimum = 1;
    rules.maximum = 65535;
    return rules;
}

// No minimum or maximum is set here, so only the form of the number and its count of decimals can
// be refused.
ExpEditRules TwoDecimals()
{
    ExpEditRules rules;
    rules.mode = ExpEditRules::Decimal;
    rules.decimals = 2;
    return rules;
}

// A dialog with the box, a plain box to move on to, and OK and Cancel.
struct KitDialog {
    // Focus only moves between widgets of an active window, so the constructor waits for
    // activation before a test clicks or types. It uses EXPECT_TRUE because the ASSERT macros
    // return from the function, which a constructor does not allow.
    KitDialog()
    {
        auto* layout = new QVBoxLayout(&dialog);
        box = new CExpEdit(&dialog);
        other = new QLineEdit(&dialog);
        buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        // Only the rejecting side is connected. A click on OK therefore leaves the dialog open,
        // and a test can go on using it afterwards.
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(box);
        layout->addWidget(other);
        layout->addWidget(buttons);
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QPushButton* Cancel() const { return buttons->button(QDialogButtonBox::Cancel); }

    // The dialog is a direct member and the parent of the widgets below, so it deletes them; the
    // raw pointers must not be deleted or used after the KitDialog is gone.
    QDialog dialog;
    CExpEdit* box;
    QLineEdit* other;
    QDialogButtonBox* buttons;
    // Each KitDialog has its own record, which is why the tests can count messages from zero.
    RecordedMessageBoxes boxes;
};

} // namespace

TEST(ControlKitTest, RoundTo4DecimalsTakesHalvesTowardsPlusInfinity)
{
    // A half goes up, not away from zero: 1.23455 is 12345.5 ten-thousandths and gives 1.2346,
    // while -1.23455 is -12345.5 and gives -1.2345. Past the half it goes to the nearer value, so
    // -0.00006 becomes -0.0001.
    const std::pair<double, double> cases[] = {{1.23455, 1.2346}, {-1.23455, -1.2345}, {0.00004, 0},  {-0.00004, 0},
                                               {2.00005, 2.0001}, {0, 0},             {-0.3, -0.3},  {-0.00006, -0.0001},
                                               {12.34564, 12.3456}, {-2.00005, -2.0}};
    // EXPECT_EQ compares doubles exactly, so the result has to be the very double the literal
    // stands for, not merely one close to it.
    for (const auto& [x, rounded] : cases)
        EXPECT_EQ(RoundTo4Decimals(x), rounded) << x;
}

TEST(ControlKitTest, JapaneseDatesHaveNoLeadingZeros)
{
    EXPECT_EQ(FormatJapaneseDate(QDate(2024, 3, 5)), QStringLiteral("2024年 3月 5日"));
    EXPECT_EQ(FormatJapaneseDate(QDate(2024, 12, 25)), QStringLiteral("2024年 12月 25日"));
    // An invalid date gives an empty text rather than a row of zeros or stray year and month
    // signs.
    EXPECT_EQ(FormatJapaneseDate(QDate()), QString());
}

TEST(ControlKitTest, NumberBoxesCheckTheirTextsWithTheirMessages)
{
    const ExpEditRules port = PortRules();
    // A lone minus sign counts as out of range, not as a malformed number, so it gets the message
    // that names the limits.
    for (const char* text : {"0", "65536", "-"}) {
        EXPECT_EQ(port.CheckText(QString::fromLatin1(text)), ExpEditRules::OutOfRange) << text;
    }
    EXPECT_EQ(port.CheckMessage(ExpEditRules::OutOfRange), PortRangeMessage);
    EXPECT_EQ(port.CheckText(QStringLiteral("12a")), ExpEditRules::NotANumber);
    EXPECT_EQ(port.CheckText(QStringLiteral("1-2")), ExpEditRules::NotANumber);
    EXPECT_EQ(port.CheckMessage(ExpEditRules::NotANumber), NotANumberMessage);
    // Both limits belong to the range, and an empty box passes: the rules do not make an entry
    // compulsory.
    for (const char* text : {"1", "65535", ""})
        EXPECT_EQ(port.CheckText(QString::fromLatin1(text)), ExpEditRules::Valid) << text;

    ExpEditRules unbounded;
    unbounded.mode = ExpEditRules::Integer;
    // With no limits set, a value beyond 32 bits is still valid, so the check must not squeeze the
    // text through an int.
    EXPECT_EQ(unbounded.CheckText(QStringLiteral("-9999999999")), ExpEditRules::Valid);
    EXPECT_EQ(unbounded.CheckText(QStringLiteral("1.5")), ExpEditRules::NotANumber);

    const ExpEditRules two = TwoDecimals();
    // Zeros at the end do not count against the limit: 3.10000 has five decimals but needs only
    // one, while 3.101 needs three and is refused.
    EXPECT_EQ(two.CheckText(QStringLiteral("3.10000")), ExpEditRules::Valid);
    EXPECT_EQ(two.ValueText(two.TextValue(QStringLiteral("3.10000"))), QStringLiteral("3.10"));
    EXPECT_EQ(two.CheckText(QStringLiteral("3.101")), ExpEditRules::TooManyDecimals);
    EXPECT_EQ(two.CheckText(QStringLiteral("3.1.0")), ExpEditRules::NotANumber);
    EXPECT_EQ(two.CheckMessage(ExpEditRules::TooManyDecimals),
              QStringLiteral("小数桁がオーバーしています。\n\n（小数 2桁 以内で入力してください。）"));
    EXPECT_EQ(two.ValueText(two.TextValue(QString())), QString()) << "an empty box stays empty";

    ExpEditRules hundreds;
    hundreds.mode = ExpEditRules::Decimal;
    // A negative count of decimals asks for zeros before the point: with -2 the last two whole
    // digits must be 0, so 1200 passes and 1230 does not. A fraction of zeros is still accepted,
    // and ValueText writes none.
    hundreds.decimals = -2;
    EXPECT_EQ(hundreds.CheckText(QStringLiteral("1200")), ExpEditRules::Valid);
    EXPECT_EQ(hundreds.CheckText(QStringLiteral("1200.00")), ExpEditRules::Valid);
    EXPECT_EQ(hundreds.CheckText(QStringLiteral("1230")), ExpEditRules::TooManyDecimals);
    EXPECT_EQ(hundreds.CheckText(QStringLiteral("1200.5")), ExpEditRules::TooManyDecimals);
    EXPECT_EQ(hundreds.CheckMessage(ExpEditRules::TooManyDecimals), QStringLiteral("整数部下 2桁 はゼロで入力してください。"));
    EXPECT_EQ(hundreds.ValueText(1200), QStringLiteral("1200"));
}

TEST(ControlKitTest, TheKeyFilterCountsBytesOfTheCodePage)
{
    using Key = ExpEditRules::Key;
    const ExpEditRules port = PortRules();
    // The arguments are the key, the present text, the caret position and the selected text. A
    // minus sign is taken only at the front and only once; that the port's minimum is 1 plays no
    // part until the whole text is checked.
    EXPECT_EQ(port.FilterKey(QStringLiteral("a"), QStringLiteral("12"), 2, {}), Key::Refuse);
    EXPECT_EQ(port.FilterKey(QStringLiteral("-"), QStringLiteral("12"), 0, {}), Key::Accept);
    EXPECT_EQ(port.FilterKey(QStringLiteral("-"), QStringLiteral("12"), 1, {}), Key::Refuse);
    EXPECT_EQ(port.FilterKey(QStringLiteral("-"), QStringLiteral("-12"), 0, {}), Key::Refuse);
    EXPECT_TRUE(port.PasteFits(QStringLiteral("12a"), QString(), QString())) << "a paste is not filtered by mode";

    const ExpEditRules two = TwoDecimals();
    EXPECT_EQ(two.FilterKey(QStringLiteral("."), QStringLiteral("3.1"), 3, {}), Key::Refuse);
    // The selected point is about to be replaced, so it does not count as a second one.
    EXPECT_EQ(two.FilterKey(QStringLiteral("."), QStringLiteral("3.1"), 1, QStringLiteral(".")), Key::Accept);

    ExpEditRules fifteen;
    fifteen.maxLength = 15;
    const QString full = QStringLiteral("123456789012345");
    EXPECT_EQ(fifteen.FilterKey(QStringLiteral("x"), full, 15, {}), Key::NoRoom);
    // The two selected characters make room: 15 - 2 + 1 = 14 bytes.
    EXPECT_EQ(fifteen.FilterKey(QStringLiteral("x"), full, 0, QStringLiteral("12")), Key::Accept);
    // Seven double-byte characters leave one byte: no room for an eighth.
    EXPECT_EQ(fifteen.FilterKey(QStringLiteral("あ"), QStringLiteral("あいうえおかき"), 7, {}), Key::NoRoom);
    // The seven characters take 14 bytes, so a single-byte letter just fills the 15.
    EXPECT_EQ(fifteen.FilterKey(QStringLiteral("a"), QStringLiteral("あいうえおかき"), 7, {}), Key::Accept);
    // The same byte limit holds for a paste: 13 + 2 = 15 fits and 13 + 3 = 16 does not. Nothing to
    // paste counts as not fitting, even in an empty box.
    EXPECT_TRUE(fifteen.PasteFits(QStringLiteral("12"), QStringLiteral("1234567890123"), {}));
    EXPECT_FALSE(fifteen.PasteFits(QStringLiteral("123"), QStringLiteral("1234567890123"), {}));
    EXPECT_FALSE(fifteen.PasteFits(QString(), QString(), QString()));
}

TEST(ControlKitTest, LeavingABadEntryWarnsAndKeepsTheUserInTheBox)
{
    KitDialog kit;
    kit.box->Rules() = PortRules();
    kit.box->setText(QStringLiteral("8080"));
    ClickInto(kit.other);
    // The text it had when it got the focus is the one put back.
    TypeInto(kit.box, QStringLiteral("0"));
    ClickInto(kit.other);
    // An ASSERT, since the lines below index the first record and would read past the end of an
    // empty list.
    ASSERT_EQ(kit.boxes.boxes.size(), 1u);
    EXPECT_EQ(kit.boxes.boxes[0].text, PortRangeMessage);
    EXPECT_EQ(kit.boxes.boxes[0].title, QStringLiteral("入力確認"));
    EXPECT_EQ(kit.boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(kit.box->text(), QStringLiteral("8080"));
    // The focus is looked at only after pending events have run, so the test holds for a box that
    // takes it back through the event loop.
    QApplication::processEvents();
    EXPECT_TRUE(kit.box->hasFocus());

    // A pasted letter gets past the filter and is caught on leaving.
    QApplication::clipboard()->setText(QStringLiteral("12a"));
    kit.box->selectAll();
    QTest::keySequence(kit.box, QKeySequence::Paste);
    EXPECT_EQ(kit.box->text(), QStringLiteral("12a"));
    ClickInto(kit.other);
    EXPECT_EQ(kit.boxes.Texts().last(), NotANumberMessage);
    EXPECT_EQ(kit.box->text(), QStringLiteral("8080"));

    // A good entry replaces 8080 without a further warning: the count stays at the two from the
    // refusals above.
    TypeInto(kit.box, QStringLiteral("443"));
    ClickInto(kit.other);
    EXPECT_EQ(kit.boxes.boxes.size(), 2u);
    EXPECT_EQ(kit.box->text(), QStringLiteral("443"));
    EXPECT_EQ(kit.box->GetValue(), 443);
}

// The press on OK that takes the caret from a refused port is stopped with
// it, with the real warning and the press let go while it is up: OK is
// neither left drawn pressed nor clicked. A port the box takes lets the click
// through. No program start runs here: the box watches the input itself.
TEST(ControlKitTest, ARefusedEntryStopsThePressThatTookTheFocus)
{
    KitDialog kit;
    // Made after kit, which already holds a RecordedMessageBoxes, and destroyed before it. Keep
    // this order, as this test wants the real warning on screen.
    RealMessageBoxes::Shown messages;
    kit.box->Rules() = PortRules();
    kit.box->setText(QStringLiteral("8080"));
    ClickInto(kit.other);
    QPushButton* ok = kit.buttons->button(QDialogButtonBox::Ok);
    bool clicked = false;
    QObject::connect(ok, &QPushButton::clicked, [&clicked] { clicked = true; });
    ExpectRefusalStopsEachClick(kit.dialog, *kit.box, QStringLiteral("0"), QStringLiteral("443"),
                                {{"OK", ok, [&clicked] { return clicked; }}}, messages.texts);
    EXPECT_EQ(kit.box->GetValue(), 443);
}

TEST(ControlKitTest, LeavingForCancelOrWithEscapeChecksNothing)
{
    {
        // The entry is one that would be refused, so an empty record shows that the check was
        // skipped and not that it passed. Each way out gets its own dialog because leaving closes
        // it.
        KitDialog kit;
        kit.box->Rules() = PortRules();
        TypeInto(kit.box, QStringLiteral("0"));
        ClickInto(kit.Cancel());
        EXPECT_TRUE(kit.boxes.boxes.empty());
    }
    {
        KitDialog kit;
        kit.box->Rules() = PortRules();
        TypeInto(kit.box, QStringLiteral("0"));
        QTest::keyClick(kit.box, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(kit.boxes.boxes.empty());
        EXPECT_FALSE(kit.dialog.isVisible());
    }
}

TEST(ControlKitTest, TypingStopsAtTheByteLimitAndDecimalsAreShownOnLeaving)
{
    KitDialog kit;
    kit.box->Rules().maxLength = 15;
    TypeInto(kit.box, QStringLiteral("123456789012345"));
    // Without a selection the key would have to add a sixteenth byte. Were text still selected,
    // the key would replace it and be accepted.
    kit.box->deselect();
    kit.box->end(false);
    QTest::keyClick(kit.box, 'x');
    EXPECT_EQ(kit.box->text(), QStringLiteral("123456789012345"));
    kit.box->setSelection(0, 2);
    QTest::keyClick(kit.box, 'x');
    EXPECT_EQ(kit.box->text(), QStringLiteral("x3456789012345"));

    // This replaces the whole set of rules, so the limit of 15 set above no longer applies.
    kit.box->Rules() = TwoDecimals();
    TypeInto(kit.box, QStringLiteral("3.10000"));
    ClickInto(kit.other);
    EXPECT_EQ(kit.box->text(), QStringLiteral("3.10"));
    TypeInto(kit.box, QString());
    ClickInto(kit.other);
    EXPECT_EQ(kit.box->text(), QString());
    EXPECT_TRUE(kit.boxes.boxes.empty());
}

TEST(ControlKitTest, FolderContentsGoAndTheFolderAndLinkedFilesStay)
{
    QTemporaryDir temp;
    const QString cache = temp.filePath(QStringLiteral("_cache"));
    const QString kept = temp.filePath(QStringLiteral("kept.png"));
    ASSERT_TRUE(QDir().mkpath(cache + QStringLiteral("/12/3456")));
    // Opening for writing is enough to create each file; the contents do not matter. The hidden
    // one is there because ordinary folder listings pass over it.
    for (const QString& path : {cache + QStringLiteral("/12/3456/7.png"), cache + QStringLiteral("/.hidden"), kept}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(kept, cache + QStringLiteral("/link.png")));
    // This link leads to the folder that holds both the cache and kept.png. A deletion that
    // followed it would climb out of the cache and take them too, so links must be removed as
    // links.
    ASSERT_TRUE(QFile::link(temp.path(), cache + QStringLiteral("/up")));

    DeleteFolderContents(QString());
    DeleteFolderContents(cache);
    EXPECT_TRUE(QDir(cache).exists());
    // Hidden and System are needed in the filter: without them a leftover dot file or a link whose
    // target is gone would not be listed, and the folder would look empty.
    EXPECT_TRUE(QDir(cache).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(QFile::exists(kept));
    // The closing slash is part of the result, so a file name can be appended directly.
    EXPECT_TRUE(GetModuleFolder().endsWith(QLatin1Char('/')));
}

TEST(ControlKitTest, AReadOnlyBoxStandsOnTheButtonFaceAndTakesNoFocus)
{
    CExpEdit box;
    box.SetColors(Qt::darkBlue, Qt::yellow);
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(Qt::darkBlue));
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(Qt::yellow));
    // Read-only overrides just the background. The colour given to SetColors has to be remembered,
    // since the last check expects yellow back without setting it again.
    box.SetReadOnly(true);
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(Qt::darkBlue));
    EXPECT_EQ(box.palette().color(QPalette::Base), QApplication::palette(&box).color(QPalette::Button));
    EXPECT_EQ(box.focusPolicy(), Qt::NoFocus);
    box.SetReadOnly(false);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(Qt::yellow));
}

TEST(ControlKitTest, ResizedDialogsMoveAndStretchTheirControlsFromTheirFirstPlaces)
{
    QWidget dialog;
    dialog.resize(400, 300);
    auto* list = new QWidget(&dialog);
    list->setGeometry(10, 10, 380, 230);
    auto* button = new QWidget(&dialog);
    button->setGeometry(310, 250, 80, 30);
    auto* label = new QWidget(&dialog);
    // Sizes and places are set before AddControl, because the positions at registration are the
    // ones later resizes are measured from.
    label->setGeometry(10, 250, 100, 30);
    CResizeManage manage;
    // The four flags are move across, move down, widen and heighten. The list takes up the growth,
    // the button keeps its size and follows the corner, and the label moves down and widens.
    manage.AddControl(&dialog, list, false, false, true, true);
    manage.AddControl(&dialog, button, true, true, false, false);
    manage.AddControl(&dialog, label, false, true, true, false, true);
    {
        // A control may be destroyed while still registered. OnSizing must pass over it instead of
        // using the dangling pointer.
        auto* gone = new QWidget(&dialog);
        manage.AddControl(&dialog, gone, true, true, true, true);
        delete gone;
    }
    // The dialog was 400 by 300, so both differences are 100: the list grows from 380 by 230 to
    // 480 by 330, and the button moves from 310, 250 to 410, 350.
    manage.OnSizing(QSize(500, 400));
    EXPECT_EQ(list->geometry(), QRect(10, 10, 480, 330));
    EXPECT_EQ(button->geometry(), QRect(410, 350, 80, 30));
    EXPECT_EQ(label->geometry(), QRect(10, 350, 200, 30));
    // Measured from the layout each time, not from the last resize.
    manage.OnSizing(QSize(350, 300));
    // Now the width differs by -50 and the height by 0, so the list is 380 - 50 = 330 wide.
    EXPECT_EQ(list->geometry(), QRect(10, 10, 330, 230));
    EXPECT_EQ(button->geometry(), QRect(260, 250, 80, 30));
    EXPECT_EQ(label->geometry(), QRect(10, 250, 50, 30));
}

TEST(ControlKitTest, TheGridAnswersCellTextsCheckBoxesAndRowKeys)
{
    CSpread7U grid;
    grid.SetMaxCols(10);
    grid.SetMaxRows(3);
    // Cells are addressed column first, then row, both counted from 1.
    grid.SetText(CSpread7U::PrimaryIdColumn, 2, QStringLiteral("{key-2}"));
    grid.SetText(1, 1, QStringLiteral("孔内傾斜計"));
    EXPECT_EQ(grid.GetPrimaryId(2), QStringLiteral("{key-2}"));
    // After the lookup the current cell is the one holding the key. Code that uses the calls
    // without a position must set column and row again first, as the next lines do.
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), CSpread7U::PrimaryIdColumn);
    grid.SetCol(1);
    grid.SetRow(1);
    EXPECT_EQ(grid.GetText(), QStringLiteral("孔内傾斜計"));
    EXPECT_EQ(grid.GetValue(), QStringLiteral("孔内傾斜計"));

    SpreadCellType check;
    check.kind = SpreadCellType::CheckBox;
    grid.SetCol(2);
    grid.SetRow(3);
    grid.SetCellType(check);
    // A check box that was never set reads as "0", not as an empty text, so callers can compare
    // with "0" and "1" alone.
    EXPECT_EQ(grid.GetValue(), QStringLiteral("0"));
    grid.SetText(QStringLiteral("1"));
    EXPECT_EQ(grid.GetValue(), QStringLiteral("1"));
}
