/*
 * Tests the site property dialog, which names a new site or edits the open one, by typing into its
 * boxes and leaving them so that their checks run. Values live in the dialog until OK copies them
 * into the global OpenGenba; Cancel, Escape and the close box drop them. The tests therefore
 * compare three things: what a box shows, which messages were recorded and what OpenGenba holds
 * afterwards. Hooks replace the calendar, the zone table, the print and the main window's caption
 * and tree. The form is a fixture member, so some tests run the same object twice and expect it to
 * start again from the site's values.
 */
#include "site/GenbaPropertyForm.h"

#include "WindowDriving.h"

#include "EmptySiteTest.h"

#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "files/FileModule.h"
#include "site/EditFormSlots.h"
#include "site/GenbaList.h"
#include "site/MainFrameHooks.h"
#include "site/ProgramRunState.h"
#include "site/RirekiForm.h"
#include "site/SiteFormHooks.h"
#include "site/SitePrintHeader.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The limit counts half-width characters, and a full-width one counts as two: 30 of 地 make 60 and
// pass, 31 make 62 and fail.
const QString Range60 = QStringLiteral("値が有効範囲にありません。\r入力範囲(半角60文字)");

} // namespace

class GenbaPropertyFormTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        // Format 1 shows dates as 2020/04/01. Both globals are fixed because OK changes them and
        // the expected texts depend on them.
        CurrentDateFormat = 1;
        ProgramSettings.DateFormat = 1;
        MainModule::NewGenbaFlg = false;
        // One listed site, so that the check for a name already in use has something to find.
        GenbaModule::ListedGenba listed;
        listed.Name = QStringLiteral("既存現場");
        GenbaModule::GenbaList = {listed};
        // The hooks note OpenGenba.Name at the moment of the call. frameCalls thus proves the
        // order of the calls and also that the new name was already stored.
        MainFrameHooks::SetFrameCaption = [this] { frameCalls << QStringLiteral("caption ") + OpenGenba.Name; };
        MainFrameHooks::SetGenbaTree = [this] { frameCalls << QStringLiteral("tree ") + OpenGenba.Name; };
    }
    // Format, hooks, site list and print header are global and would carry over into the next
    // test. The frame hooks also capture this fixture, so they must not outlive it.
    void TearDown() override
    {
        GenbaModule::GenbaList.clear();
        MainFrameHooks::SetFrameCaption = nullptr;
        MainFrameHooks::SetGenbaTree = nullptr;
        SiteFormHooks::ShowDateForm = nullptr;
        SiteFormHooks::SelectJpCoord = nullptr;
        SiteFormHooks::ShowKansokuPrForm = nullptr;
        SiteFormHooks::PrintSiteSummary = nullptr;
        SitePrintHeader = {};
        CurrentDateFormat = 1;
        ProgramSettings.DateFormat = 1;
        MainModule::NewGenbaFlg = false;
        EmptySiteTest::TearDown();
    }

    // An open site as the main window's menu shows it.
    void OpenExistingSite()
    {
        OpenGenba.Name = QStringLiteral("既存現場");
        OpenGenba.Client = QStringLiteral("県土木事務所");
        OpenGenba.Contractor = QStringLiteral("地質調査");
        OpenGenba.InCharge = QStringLiteral("山田");
        OpenGenba.DateFormat = 1;
        OpenGenba.StartDate = Day(2020, 4, 1);
        // Zone 9 is entry 8 of the box, since the entries count from 0.
        OpenGenba.JpCoordNo = 9;
        OpenGenba.Gaiyo = {QStringLiteral("備考1"), QString(), QString(), QString(), QStringLiteral("備考5")};
        // Starts unmarked, so a set flag afterwards is the work of OK.
        OpenGenba.Changed = false;
    }

    QLineEdit* Box(const QString& name) { return Child<QLineEdit>(form, name); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(form, QString::fromLatin1(name)); }
    QComboBox* Combo(const char* name) { return Child<QComboBox>(form, QString::fromLatin1(name)); }
    // Types into the box and leaves it for the next one, which runs its check.
    void Enter(const QString& box, const QString& text)
    {
        // Return moves the focus on, and losing the focus is what checks a box. The events are
        // processed before returning because a refused box takes the focus back.
        TypeInto(Box(box), text);
        QTest::keyClick(Box(box), Qt::Key_Return);
        QApplication::processEvents();
    }

    GenbaPropertyForm form;
    QStringList frameCalls;
};

// Runs one name box through a chain of entries in which each step starts from what the step before
// left. 既存現場 is refused and falls back to 南斜面, so the order of the table matters.
TEST_F(GenbaPropertyFormTest, ANewSiteNameIsCleanedAndCheckedStepByStep)
{
    struct Step {
        QString typed;
        QString shown;
        QString message;
    };
    // A text that is too long is not cut: the box returns to its former content, here the 30
    // characters of the first step. Ordinary blanks at the ends are trimmed, while full-width ones
    // count as part of the name. A forbidden character is removed with a message, and the cleaned
    // name stays for the user to confirm.
    const Step steps[] = {
        {QString(30, QChar(u'地')), QString(30, QChar(u'地')), QString()},
        {QString(31, QChar(u'地')), QString(30, QChar(u'地')), Range60},
        {QStringLiteral("  南斜面 "), QStringLiteral("南斜面"), QString()},
        {QStringLiteral("南/斜面"), QStringLiteral("南斜面"), FileModule::InvalidNameMessage()},
        {QStringLiteral("既存現場"), QStringLiteral("南斜面"), QStringLiteral("その現場名はすでに登録されています｡ ")},
        {QStringLiteral("　全角空白　"), QStringLiteral("　全角空白　"), QString()},
        {QStringLiteral("東斜面"), QStringLiteral("東斜面"), QString()},
    };
    // The flag alone does not make this a new site. With the flag set and a site already named,
    // the dialog opens as 現場情報, as a later test shows.
    MainModule::NewGenbaFlg = true;
    ExecWith(form, [&] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("現場の新規作成"));
        EXPECT_FALSE(Box("Text1")->isReadOnly());
        EXPECT_EQ(QApplication::focusWidget(), Box("Text1"));
        for (const Step& step : steps) {
            SCOPED_TRACE(step.typed.toStdString());
            messages.clear();
            Enter(QStringLiteral("Text1"), step.typed);
            EXPECT_EQ(Box("Text1")->text(), step.shown);
            EXPECT_EQ(messages, step.message.isEmpty() ? QStringList() : QStringList{step.message});
            // An accepted name lets the focus go on to the next box; a message brings it back to
            // the name.
            EXPECT_EQ(QApplication::focusWidget(), Box(step.message.isEmpty() ? "Text2" : "Text1"));
        }
        // A line break pasted into the name is taken out.
        Box("Text1")->setFocus();
        // Set directly because typing cannot put a line break into a one-line box. The box is then
        // left by a click, which runs the same check as Return.
        Box("Text1")->setText(QStringLiteral("東\r\n斜面2"));
        ClickInto(Box("Text2"));
        EXPECT_EQ(Box("Text1")->text(), QStringLiteral("東斜面2"));

        // OK refuses a site without a start date, so one is entered before closing.
        Enter(QStringLiteral("Text5"), QStringLiteral("2024/4/1"));
        SaveShot(form, QStringLiteral("GenbaPropertyForm"));
        QTest::mouseClick(Button("ComOK"), Qt::LeftButton);
    });
    EXPECT_EQ(OpenGenba.Name, QStringLiteral("東斜面2"));
    EXPECT_EQ(OpenGenba.StartDate, Day(2024, 4, 1));
    EXPECT_TRUE(OpenGenba.Changed);
    // OK leaves the flag set for whoever opened the dialog; Cancel on a new site clears it.
    EXPECT_TRUE(MainModule::NewGenbaFlg);
    // The caption comes first, then the tree, once each and both with the stored name.
    EXPECT_EQ(frameCalls, (QStringList{QStringLiteral("caption 東斜面2"), QStringLiteral("tree 東斜面2")}));
}

// Lets OK fail on one requirement after the other. The name is asked for before the start date,
// and each failure puts the focus into the box concerned and keeps the window open.
TEST_F(GenbaPropertyFormTest, OkWantsANameAndAStartDateAndTheOtherTextsOnlyTheirLength)
{
    MainModule::NewGenbaFlg = true;
    ExecWith(form, [&] {
        QTest::mouseClick(Button("ComOK"), Qt::LeftButton);
        EXPECT_EQ(messages, QStringList{QStringLiteral("現場名が未入力です。")});
        EXPECT_EQ(QApplication::focusWidget(), Box("Text1"));
        EXPECT_TRUE(form.isVisible());

        Enter(QStringLiteral("Text1"), QStringLiteral("北斜面"));
        // Texts other than the name are stored as typed, blanks and all.
        Enter(QStringLiteral("Text2"), QStringLiteral(" 発注者 "));
        Enter(QStringLiteral("Text3"), QString(31, QChar(u'受')));
        // Exactly 60 half-width characters, the longest text allowed. The next box gets 61 and is
        // refused.
        Enter(QStringLiteral("Text4"), QString(60, QLatin1Char('a')));
        Enter(QStringLiteral("Text6_4"), QString(61, QLatin1Char('b')));
        // The first message is still the one about the name, so it is skipped; the two others
        // belong to Text3 with 62 and Text6_4 with 61.
        EXPECT_EQ(messages.mid(1), (QStringList{Range60, Range60}));
        // The boxes were empty before, and empty is what a refusal returns them to.
        EXPECT_EQ(Box("Text3")->text(), QString());
        EXPECT_EQ(Box("Text6_4")->text(), QString());

        messages.clear();
        QTest::mouseClick(Button("ComOK"), Qt::LeftButton);
        EXPECT_EQ(messages, QStringList{QStringLiteral("開始年月日が未入力です。")});
        EXPECT_EQ(QApplication::focusWidget(), Box("Text5"));

        messages.clear();
        // Month 13 and day 40 do not exist. The text is dropped, so a wrong date counts as no
        // date.
        Enter(QStringLiteral("Text5"), QStringLiteral("2024/13/40"));
        EXPECT_EQ(messages, QStringList{QStringLiteral("日時の指定方法が違います。")});
        EXPECT_EQ(Box("Text5")->text(), QString());
        Box("Text5")->setFocus();
        // Dots are accepted as separators, and month and day need no leading zero.
        TypeText(Box("Text5"), QStringLiteral("2023.10.2"));
        // OK reached from the box itself still checks what it holds.
        Button("ComOK")->click();
    });
    EXPECT_EQ(OpenGenba.Name, QStringLiteral("北斜面"));
    EXPECT_EQ(OpenGenba.Client, QStringLiteral(" 発注者 "));
    EXPECT_EQ(OpenGenba.Contractor, QString());
    EXPECT_EQ(OpenGenba.InCharge, QString(60, QLatin1Char('a')));
    EXPECT_EQ(OpenGenba.StartDate, Day(2023, 10, 2));
}

// Opens an existing site, where the name is fixed, and presses OK first without and then with a
// real change. The comparison is by value, so retyping the same text leaves the site unmarked.
TEST_F(GenbaPropertyFormTest, TheOpenSiteKeepsItsNameAndOkMarksOnlyRealChanges)
{
    OpenExistingSite();
    MainModule::NewGenbaFlg = true;
    ExecWith(form, [&] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("現場情報"));
        EXPECT_TRUE(Box("Text1")->isReadOnly());
        // Tab skips the name, but a click can still enter it, which the test uses below.
        EXPECT_FALSE(Box("Text1")->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(Box("Text5")->text(), QStringLiteral("2020/04/01"));
        // Nineteen zones, each shown as a Roman and an Arabic number. The zone is the index plus
        // one: entry 18 is XIX(19).
        EXPECT_EQ(Combo("cmbJpCoord")->count(), 19);
        EXPECT_EQ(Combo("cmbJpCoord")->itemText(0), QStringLiteral("I(1)"));
        EXPECT_EQ(Combo("cmbJpCoord")->itemText(18), QStringLiteral("XIX(19)"));
        EXPECT_EQ(Combo("cmbJpCoord")->currentText(), QStringLiteral("IX(9)"));
        // Its own listed name passes.
        ClickInto(Box("Text1"));
        // Leaving the box runs the check for a name in use. 既存現場 is in the list, but as the site's
        // own name it must not be reported.
        ClickInto(Box("Text2"));
        EXPECT_TRUE(messages.isEmpty());
        // Typed again as it was: no change.
        Enter(QStringLiteral("Text4"), QStringLiteral("山田"));
        SaveShot(form, QStringLiteral("GenbaPropertyForm_Open"));
        QTest::mouseClick(Button("ComOK"), Qt::LeftButton);
    });
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_TRUE(MainModule::NewGenbaFlg);
    EXPECT_TRUE(frameCalls.isEmpty());

    ExecWith(form, [&] {
        // Entry 1 is zone 2, the number expected in the site below.
        Combo("cmbJpCoord")->setCurrentIndex(1);
        QTest::mouseClick(Button("ComOK"), Qt::LeftButton);
    });
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_EQ(OpenGenba.JpCoordNo, 2);
}

TEST_F(GenbaPropertyFormTest, ADateFormatShowsAtOnceButReachesTheSiteAndItsWindowsOnlyByOk)
{
    OpenExistingSite();
    // A plain widget registered as an open water window lets the test count how often OK asks such
    // windows to redraw.
    QWidget entryWindow;
    int refreshed = 0;
    EditFormSlots::SetRefresh(EditFormKind::Water, [&](QWidget&) { ++refreshed; });
    EditFormSlots::Table(EditFormKind::Water) = {EditFormSlot{&entryWindow, false}};
    // The formats count from 1 and the entries from 0, so format 4 is entry 3.
    const auto choose = [this](int kind) {
        auto* combo = Combo("Combo1");
        combo->setFocus();
        combo->setCurrentIndex(kind - 1);
    };
    ExecWith(form, [&] {
        choose(4);
        // Format 4 uses Japanese eras: Reiwa 1 is 2019, so 2020 becomes 令和02.
        EXPECT_EQ(Box("Text5")->text(), QStringLiteral("令和02年04月01日"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("Label2"))->text(),
                  TypeModule::FormatDateOrBlank(OleDate::Today(), NoDate, 4));
        // The preview changes the dialog's own texts; the global format stays at 1, so other
        // windows are not affected before OK.
        EXPECT_EQ(CurrentDateFormat, 1);
        QTest::mouseClick(Button("ComCancel"), Qt::LeftButton);
    });
    EXPECT_EQ(OpenGenba.DateFormat, 1);
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_EQ(refreshed, 0);

    ExecWith(form, [&] {
        choose(2);
        EXPECT_EQ(Box("Text5")->text(), QStringLiteral("2020年04月01日"));
        QTest::keyClick(Combo("Combo1"), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Box("Text5"));
        QTest::mouseClick(Button("ComOK"), Qt::LeftButton);
    });
    EXPECT_EQ(OpenGenba.DateFormat, 2);
    // Only the way of writing changes; the stored date stays the same day.
    EXPECT_EQ(OpenGenba.StartDate, Day(2020, 4, 1));
    EXPECT_EQ(CurrentDateFormat, 2);
    EXPECT_EQ(ProgramSettings.DateFormat, 2);
    EXPECT_TRUE(OpenGenba.Changed);
    // One refresh in total: none came from the cancelled run.
    EXPECT_EQ(refreshed, 1);
    // The slot points to a local widget and the callback refers to a local counter, so both are
    // removed before these go out of scope.
    EditFormSlots::SetRefresh(EditFormKind::Water, {});
    EditFormSlots::Table(EditFormKind::Water).clear();
}

// Cancel means two things. For a site still being created it clears the flag and the change mark;
// for an open site it changes neither.
TEST_F(GenbaPropertyFormTest, CancelAbandonsANewSiteButLeavesAnOpenSiteAsItWas)
{
    MainModule::NewGenbaFlg = true;
    // Set beforehand, as a flag that was already false could not show that Cancel clears it.
    OpenGenba.Changed = true;
    ExecWith(form, [&] {
        Enter(QStringLiteral("Text1"), QStringLiteral("北斜面"));
        QTest::keyClick(Box("Text2"), Qt::Key_Escape);
    });
    EXPECT_FALSE(MainModule::NewGenbaFlg);
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_EQ(OpenGenba.Name, QString());

    OpenExistingSite();
    OpenGenba.Changed = true;
    MainModule::NewGenbaFlg = true;
    const GenbaRecord before = OpenGenba;
    ExecWith(form, [&] {
        Enter(QStringLiteral("Text2"), QStringLiteral("別の発注者"));
        // Closing the window counts as Cancel, like Escape in the first half.
        form.close();
    });
    EXPECT_TRUE(MainModule::NewGenbaFlg);
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_EQ(OpenGenba.Client, before.Client);
    EXPECT_TRUE(frameCalls.isEmpty());
}

// The helpers around the dialog work on what its boxes show, not on the stored site. The test
// changes date and client, lets the helpers run and cancels, so the printed values and the site's
// values must differ at the end.
TEST_F(GenbaPropertyFormTest, TheCalendarZoneTablePrintAndNotesWorkOnTheUncommittedValues)
{
    OpenExistingSite();
    // NoDate is the calendar's answer when the user picks nothing.
    double calendarAnswer = NoDate;
    std::vector<double> calendarStarts;
    SiteFormHooks::ShowDateForm = [&](QWidget*, double start, int16_t inpMode) {
        EXPECT_EQ(inpMode, 0);
        calendarStarts.push_back(start);
        return calendarAnswer;
    };
    // An empty answer plays a cancelled zone table: the zone is left alone and the hook returns
    // false.
    std::optional<int16_t> zoneAnswer;
    SiteFormHooks::SelectJpCoord = [&](QWidget*, int16_t& zone) {
        EXPECT_EQ(zone, 9);
        if (zoneAnswer)
            zone = *zoneAnswer;
        return zoneAnswer.has_value();
    };
    QStringList printed;
    // Reads the header inside the call, so the dialog must have filled it before it starts the
    // print.
    SiteFormHooks::PrintSiteSummary = [&](QWidget*) { printed << SitePrintHeader.Client; };
    int reports = 0;
    SiteFormHooks::ShowKansokuPrForm = [&](QWidget*) { ++reports; };

    ExecWith(form, [&] {
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
        EXPECT_EQ(Box("Text5")->text(), QStringLiteral("2020/04/01"));
        // After the first press the box kept its date, so the second calendar again starts on
        // 2020/04/01; its answer then replaces the text.
        calendarAnswer = Day(2021, 5, 6);
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
        EXPECT_EQ(Box("Text5")->text(), QStringLiteral("2021/05/06"));

        QTest::mouseClick(Button("cmdSelJpCoord"), Qt::LeftButton);
        EXPECT_EQ(Combo("cmbJpCoord")->currentIndex(), 8);
        zoneAnswer = 9;
        QTest::mouseClick(Button("cmdSelJpCoord"), Qt::LeftButton);
        zoneAnswer.reset();

        Enter(QStringLiteral("Text2"), QStringLiteral("印刷だけの発注者"));
        QTest::mouseClick(Button("ComPrint"), Qt::LeftButton);
        // Arranged before the click, because the notes window is modal and the click does not
        // return until it is closed.
        OnNextModal<RirekiForm>([](RirekiForm& notes) {
            EXPECT_EQ(SitePrintHeader.StartDate, Day(2021, 5, 6));
            notes.reject();
        });
        QTest::mouseClick(Button("ComInfo"), Qt::LeftButton);
        // Ctrl+F5 is pressed once in a text box and once in a combo box; the two reports show that
        // it works from either.
        QTest::keyClick(Box("Text3"), Qt::Key_F5, Qt::ControlModifier);
        QTest::keyClick(Combo("cmbJpCoord"), Qt::Key_F5, Qt::ControlModifier);
        QTest::mouseClick(Button("ComCancel"), Qt::LeftButton);
    });
    EXPECT_EQ(calendarStarts, (std::vector<double>{Day(2020, 4, 1), Day(2020, 4, 1)}));
    EXPECT_EQ(printed, QStringList{QStringLiteral("印刷だけの発注者")});
    EXPECT_EQ(reports, 2);
    // The print keeps what the dialog showed; the site keeps its own.
    EXPECT_EQ(SitePrintHeader.Client, QStringLiteral("印刷だけの発注者"));
    EXPECT_EQ(SitePrintHeader.Name, QStringLiteral("既存現場"));
    EXPECT_EQ(OpenGenba.Client, QStringLiteral("県土木事務所"));
    EXPECT_EQ(OpenGenba.StartDate, Day(2020, 4, 1));
}
