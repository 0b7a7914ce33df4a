/*
 * Works the two style dialogs, one for a single style and one for a whole list, with key and mouse
 * events as a user would. A test queues its actions with WhenShown, calls the blocking show
 * method, and reads the result and the stored style or list once that method returns. The actions
 * must be queued before the call and must end by hiding the window, or the call would not return.
 * Controls are looked up by object name, so renaming one in a dialog breaks the tests here.
 */
#include "drawing/frmIndivStyleEdit.h"
#include "drawing/frmIndivStyleEditBulk.h"

#include "common/OleDate.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// Runs `act` once the modal window is up, as a user would act on it.
void WhenShown(QWidget& window, std::function<void()> act)
{
    // A zero timer fires only from an event loop, so the action waits for the loop of the modal
    // call that follows. With the window as context, the timer is dropped if the window is
    // destroyed first.
    QTimer::singleShot(0, &window, std::move(act));
}

template <class T>
T* Control(QWidget& window, const char* name)
{
    auto* control = window.findChild<T*>(QString::fromLatin1(name));
    // ADD_FAILURE records the failure without leaving the function, so the null still reaches the
    // caller.
    if (control == nullptr)
        ADD_FAILURE() << "no control " << name;
    return control;
}

// Clicks the button; a missing one hides the window so the test cannot hang.
void Click(QWidget& window, const char* name)
{
    if (auto* button = Control<QPushButton>(window, name))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        window.hide();
}

// Clicks an option on its round mark, where a click always lands.
void ClickOption(QWidget& window, const char* name)
{
    if (auto* option = Control<QRadioButton>(window, name))
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Picks an entry of a picker with the keyboard: Home, then Down `steps` times.
void Choose(QWidget& window, const char* picker, int steps)
{
    auto* combo = Control<QComboBox>(window, picker);
    if (combo == nullptr)
        return;
    // Home goes to entry 0 whatever was chosen before, so `steps` is also the index that ends up
    // chosen: 15 steps end on entry 15.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

int PickerIndex(QWidget& window, const char* picker)
{
    auto* combo = Control<QComboBox>(window, picker);
    // A missing picker gives -1, which is no valid entry and so fails a comparison with an
    // expected index.
    return combo != nullptr ? combo->currentIndex() : -1;
}

void SavePicture(QWidget& window, const char* file)
{
    // The picture lands in the working directory of the test run. The result of save is not looked
    // at, so a picture that cannot be written fails no test.
    window.grab().save(QDir::currentPath() + QLatin1Char('/') + QString::fromLatin1(file));
}

classlIndivStyleMember Style(int16_t colour, int16_t line, int16_t mark)
{
    classlIndivStyleMember style;
    style.PINtLineColor = colour;
    style.PINtLineStyle = line;
    style.PINtMarkStyle = mark;
    return style;
}

// The result is dereferenced unchecked, so `day` must exist in April 2024, 1 to 30. The fixed time
// of 10:00 keeps two days a whole number apart.
double Day(int day)
{
    return *OleDate::FromParts(2024, 4, day, 10, 0, 0);
}

// Members start on the last entry of each picker: colour 15 of 16, line style 14 of 15, mark 10 of
// 11. A later change to entry 5 therefore shows up in whichever attribute it hits.
classlIndivStyle ListOfDays(int count)
{
    classlIndivStyle list;
    for (int i = 0; i < count; ++i) {
        // Dates are counted in days, so adding `i` moves by whole days and runs on into May and
        // beyond; a count of 150 needs that.
        const double date = Day(1) + i;
        // The key comes from the same date that is stored in the member, which the rebuild test
        // checks as a rule of the list.
        auto member = list.FCLsAdd(classlIndivStyle::KeyOfDate(date));
        member->PDAtDate = date;
        member->PINtLineColor = 15;
        member->PINtLineStyle = 14;
        member->PINtMarkStyle = 10;
    }
    return list;
}

} // namespace

// Follows one style through the dialog and back. The mark is left alone on purpose: its 10 must
// come back although only the colour and the line style are chosen anew.
TEST(frmIndivStyleEditTest, ShowsTheGivenStyleAndSetReturnsTheChoice)
{
    frmIndivStyleEdit window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("個別スタイルの設定"));
    const classlIndivStyleMember given = Style(7, 3, 10);
    std::array<int, 3> shown{};
    WhenShown(window, [&] {
        SavePicture(window, "frmIndivStyleEdit.png");
        // The indexes are taken before the choices below overwrite them, and compared after the
        // modal call.
        shown = {PickerIndex(window, "ComboColor"), PickerIndex(window, "ComboLineStyle"),
                 PickerIndex(window, "ComboMark")};
        // Enter in a picker presses no button.
        QTest::keyClick(Control<QComboBox>(window, "ComboMark"), Qt::Key_Return);
        EXPECT_TRUE(window.isVisible());
        Choose(window, "ComboColor", 15);
        Choose(window, "ComboLineStyle", 0);
        Click(window, "CommandSet");
    });
    EXPECT_EQ(window.FINtShowModal(given), frmIndivStyleEdit::ResultSet);
    EXPECT_EQ(shown, (std::array<int, 3>{7, 3, 10}));
    EXPECT_FALSE(window.isVisible());
    // The outcome is kept as a number too: 1 for set, 2 for cancelling or closing, 3 for remove.
    EXPECT_EQ(window.PLNgDialogResult(), 1);
    const auto& chosen = *window.PCLsConfig();
    EXPECT_EQ(chosen.PINtLineColor, 15);
    EXPECT_EQ(chosen.PINtLineStyle, 0);
    EXPECT_EQ(chosen.PINtMarkStyle, 10);
    EXPECT_EQ(chosen.PDAtDate, NoDate);
    // The dialog works on its own copy, so the caller's style keeps colour 7 although 15 was
    // chosen.
    EXPECT_EQ(given.PINtLineColor, 7);

    // FSubDisplayConfig shows the dialog's own member.
    window.PCLsConfig()->PINtMarkStyle = 4;
    window.FSubDisplayConfig();
    EXPECT_EQ(PickerIndex(window, "ComboMark"), 4);
}

TEST(frmIndivStyleEditTest, OtherWaysOutGiveTheirCodesAndLeaveTheChoiceAlone)
{
    struct Case {
        const char* what;
        std::function<void(frmIndivStyleEdit&)> act;
        int32_t code;
    };
    const Case cases[] = {
        {"remove", [](frmIndivStyleEdit& w) { Click(w, "CommandRemove"); }, 3},
        {"cancel", [](frmIndivStyleEdit& w) { Click(w, "CommandCancel"); }, 2},
        {"close box", [](frmIndivStyleEdit& w) { w.close(); }, 2},
        {"escape", [](frmIndivStyleEdit& w) { QTest::keyClick(&w, Qt::Key_Escape); }, 2},
    };
    // One window used again and again: its buttons only hide it.
    frmIndivStyleEdit window;
    for (const Case& c : cases) {
        // Starting from 1, the code of set, proves that each way out writes its own code; a stale
        // value would show.
        window.SetPLNgDialogResult(1);
        WhenShown(window, [&] {
            // The colour differs at each stage: 2 is given, 9 is picked and 0 is stored. A way out
            // that kept the given or the picked style would be caught by the check for 0.
            Choose(window, "ComboColor", 9);
            c.act(window);
        });
        EXPECT_EQ(window.FINtShowModal(Style(2, 2, 2)), c.code) << c.what;
        EXPECT_EQ(window.PLNgDialogResult(), c.code) << c.what;
        EXPECT_EQ(window.PCLsConfig()->PINtLineColor, 0) << c.what;
    }
}

TEST(frmIndivStyleEditBulkTest, OptionsEnableTheirControls)
{
    frmIndivStyleEditBulk window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("個別スタイルの一括設定"));
    EXPECT_TRUE(Control<QRadioButton>(window, "OptionTarget0")->isChecked());
    const char* sets[] = {"CommandSetColor", "CommandSetLineStyle", "CommandSetMark"};
    for (const char* name : sets)
        EXPECT_TRUE(Control<QPushButton>(window, name)->isEnabled()) << name;
    // The two targets exclude each other: option 0 enables the three set buttons, option 1 enables
    // CommandAllStyles.
    EXPECT_FALSE(Control<QPushButton>(window, "CommandAllStyles")->isEnabled());
    // These counts fix the valid values: colours 0 to 15, line styles 0 to 14 and marks 0 to 10.
    EXPECT_EQ(Control<QComboBox>(window, "ComboColor")->count(), 16);
    EXPECT_EQ(Control<QComboBox>(window, "ComboLineStyle")->count(), 15);
    EXPECT_EQ(Control<QComboBox>(window, "ComboMark")->count(), 11);

    // Proves that the queued checks really ran; they would otherwise be missed without a failure.
    bool shown = false;
    WhenShown(window, [&] {
        shown = true;
        ClickOption(window, "OptionTarget1");
        for (const char* name : sets)
            EXPECT_FALSE(Control<QPushButton>(window, name)->isEnabled()) << name;
        EXPECT_TRUE(Control<QPushButton>(window, "CommandAllStyles")->isEnabled());

        for (const char* stem : {"Color", "LineStyle", "Mark"}) {
            const QByteArray s(stem);
            // The joined name is a temporary that lives to the end of the statement, long enough
            // for the lookup. The stem "Mark" gives ComboMark, OptionMark0 and OptionMark1.
            auto* picker = Control<QComboBox>(window, ("Combo" + s).constData());
            EXPECT_TRUE(Control<QRadioButton>(window, ("Option" + s + "0").constData())->isChecked());
            // Option 1 stands for a random value, so the picker has nothing to say while it is
            // checked.
            ClickOption(window, ("Option" + s + "1").constData());
            EXPECT_FALSE(picker->isEnabled()) << stem;
            ClickOption(window, ("Option" + s + "0").constData());
            EXPECT_TRUE(picker->isEnabled()) << stem;
        }
        ClickOption(window, "OptionTarget0");
        EXPECT_TRUE(Control<QPushButton>(window, "CommandSetMark")->isEnabled());
        EXPECT_FALSE(Control<QPushButton>(window, "CommandAllStyles")->isEnabled());
        SavePicture(window, "frmIndivStyleEditBulk.png");
        Click(window, "CommandClose");
    });
    // Switching options does not count as an action, so closing afterwards still gives false.
    EXPECT_FALSE(window.ShowForm());
    EXPECT_TRUE(shown);
}

TEST(frmIndivStyleEditBulkTest, SetButtonsWriteOneAttributeOfEveryMember)
{
    struct Case {
        const char* button;
        const char* picker;
        // A pointer to member names the one field the button may change, so a single loop can
        // check that field and the two that must stay.
        int16_t classlIndivStyleMember::*field;
    };
    const Case cases[] = {
        {"CommandSetColor", "ComboColor", &classlIndivStyleMember::PINtLineColor},
        {"CommandSetLineStyle", "ComboLineStyle", &classlIndivStyleMember::PINtLineStyle},
        {"CommandSetMark", "ComboMark", &classlIndivStyleMember::PINtMarkStyle},
    };
    for (const Case& c : cases) {
        frmIndivStyleEditBulk window;
        window.SetPCLsConfig(ListOfDays(3));
        WhenShown(window, [&] {
            Choose(window, c.picker, 5);
            Click(window, c.button);
        });
        // No close button is pressed here: the set button ends the modal call by itself.
        EXPECT_TRUE(window.ShowForm()) << c.button;
        const classlIndivStyle& list = window.PCLsConfig();
        ASSERT_EQ(list.PINtCount(), 3) << c.button;
        // The chosen attribute becomes entry 5; the other two keep their values.
        const int16_t classlIndivStyleMember::*fields[] = {&classlIndivStyleMember::PINtLineColor,
                                                           &classlIndivStyleMember::PINtLineStyle,
                                                           &classlIndivStyleMember::PINtMarkStyle};
        const int16_t before[] = {15, 14, 10};
        for (const auto& member : list) {
            // For CommandSetMark the expected values are 15, 14 and 5; for CommandSetColor they
            // are 5, 14 and 10.
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_EQ((*member).*fields[k], fields[k] == c.field ? 5 : before[k]) << c.button << k;
        }
        // FCLsItemByIndex counts from 1, so index 2 is the second day.
        EXPECT_EQ(list.FCLsItemByIndex(2)->PDAtDate, Day(2));

        // With an empty list the button changes nothing but still counts.
        window.SetPCLsConfig(classlIndivStyle());
        WhenShown(window, [&] { Click(window, c.button); });
        EXPECT_TRUE(window.ShowForm()) << c.button;
        EXPECT_EQ(window.PCLsConfig().PINtCount(), 0);
    }
}

TEST(frmIndivStyleEditBulkTest, RandomColourNeverPicksFifteen)
{
    frmIndivStyleEditBulk window;
    // With 16 equally likely colours, 150 draws would miss 15 about 6 times in 100,000, so a wrong
    // range hardly slips through.
    window.SetPCLsConfig(ListOfDays(150));
    WhenShown(window, [&] {
        ClickOption(window, "OptionColor1");
        Click(window, "CommandSetColor");
    });
    EXPECT_TRUE(window.ShowForm());
    std::set<int16_t> colours;
    for (const auto& member : window.PCLsConfig()) {
        colours.insert(member->PINtLineColor);
        EXPECT_EQ(member->PINtLineStyle, 14);
    }
    // The set is sorted, so its first and last elements are the smallest and largest colour drawn.
    EXPECT_GE(*colours.begin(), 0);
    EXPECT_LE(*colours.rbegin(), 14);
    // One draw shared by the whole list would leave a single colour; several show that members
    // draw separately.
    EXPECT_GT(colours.size(), 3u);
}

TEST(frmIndivStyleEditBulkTest, AllStylesRebuildsTheListFromTheDates)
{
    frmIndivStyleEditBulk window;
    // The 1 and 2 April members must be gone afterwards, since the action replaces the list
    // instead of adding to it.
    window.SetPCLsConfig(ListOfDays(2));
    // The third date falls in the first one's second and is skipped.
    const std::vector<double> dates{Day(9), Day(3), Day(9) + 0.2 / 86400.0, Day(5)};
    window.SetPCOlSurvDateList(dates);
    WhenShown(window, [&] {
        ClickOption(window, "OptionTarget1");
        Choose(window, "ComboColor", 6);
        ClickOption(window, "OptionLineStyle1");
        ClickOption(window, "OptionMark1");
        Click(window, "CommandAllStyles");
    });
    EXPECT_TRUE(window.ShowForm());
    const classlIndivStyle& list = window.PCLsConfig();
    ASSERT_EQ(list.PINtCount(), 3);
    const double expected[] = {Day(9), Day(3), Day(5)};
    for (int32_t i = 1; i <= 3; ++i) {
        const auto member = list.FCLsItemByIndex(i);
        EXPECT_EQ(member->PDAtDate, expected[i - 1]);
        // PCOlDatas counts from 0 while FCLsItemByIndex counts from 1, hence the shift.
        EXPECT_EQ(list.PCOlDatas()[std::size_t(i - 1)].key, classlIndivStyle::KeyOfDate(expected[i - 1]));
        EXPECT_EQ(member->PINtLineColor, 6);
        EXPECT_GE(member->PINtLineStyle, 0);
        EXPECT_LE(member->PINtLineStyle, 14);
        EXPECT_GE(member->PINtMarkStyle, 0);
        EXPECT_LE(member->PINtMarkStyle, 10);
    }

    // No dates: the list ends empty, and the action still counts.
    window.SetPCOlSurvDateList({});
    // The window keeps its options between showings, so CommandAllStyles is still enabled and can
    // be clicked.
    WhenShown(window, [&] { Click(window, "CommandAllStyles"); });
    EXPECT_TRUE(window.ShowForm());
    EXPECT_EQ(window.PCLsConfig().PINtCount(), 0);
}

TEST(frmIndivStyleEditBulkTest, ClosingRecordsNothing)
{
    frmIndivStyleEditBulk window;
    window.SetPCLsConfig(ListOfDays(2));
    // A click that counted once does not count for the next showing.
    WhenShown(window, [&] { Click(window, "CommandSetColor"); });
    // The picker still stands on its first entry, so this click sets both members to colour 0, the
    // value expected below.
    EXPECT_TRUE(window.ShowForm());
    for (auto act : {std::function<void()>([&] { Click(window, "CommandClose"); }),
                     std::function<void()>([&] { window.close(); })}) {
        WhenShown(window, [&] {
            Choose(window, "ComboColor", 3);
            act();
        });
        // The earlier true must not linger, and the 3 picked before closing must not reach the
        // list.
        EXPECT_FALSE(window.ShowForm());
        EXPECT_EQ(window.PCLsConfig().FCLsItemByIndex(1)->PINtLineColor, 0);
    }
}
