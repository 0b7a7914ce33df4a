/*
 * Drives auto save from two sides: the minute tick of the main window, and the window where its
 * switch and interval are set. No test waits for real time; a direct call of DoAutoSave stands for
 * one minute, and the results are read from MinuteCount, the work and site folders and the boxes
 * gathered in messages and boxes. Both sides meet in the global ProgramSettings, which a test
 * fills before it opens the window that reads it. Calls that block in a modal window are answered
 * by a zero timer queued beforehand, which fires inside that window's own event loop.
 */
#include "SaveFrameFixture.h"

#include "app/mainframe/AutoSaveForm.h"
#include "app/mainframe/MainMenus.h"
#include "common/DataFileHeader.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class AutoSaveClockTest : public SaveFrameFixture {
protected:
    // Found by object name, so renaming the label in the main window makes this return null.
    QLabel* Info(MainFrame& frame) const { return frame.findChild<QLabel*>(QStringLiteral("lblAutoSaveInfo")); }

    // Calls the tick handler directly and in a row; no events are processed between the minutes.
    void Tick(MainFrame& frame, int minutes)
    {
        for (int i = 0; i < minutes; ++i)
            frame.DoAutoSave();
    }
};

TEST_F(AutoSaveClockTest, AnAutoSaveWritesTheWorkFolderOnlyAndTheSiteStaysChanged)
{
    // Set before Open, because the label is expected to show the interval as soon as the frame is
    // there.
    ProgramSettings.AutoSaveInterval = 1;
    MakeSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Info(*frame)->text(), QStringLiteral("自動保存設定 1分"));
    // Names and contents as they stand before the edit; the later comparisons with this copy show
    // that neither the ticks nor the closing wrote to the site folder.
    const auto site = FilesOf(SiteFolder());
    SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));

    Tick(*frame, 1);
    EXPECT_EQ(FilesOf(Work()).keys(), (QStringList{QStringLiteral("Rireki.rec"), QStringLiteral("W-1.wat"),
                                                   siteName + QStringLiteral(".gen")}));
    EXPECT_EQ(FilesOf(SiteFolder()), site) << "the site folder waits for the user's save";
    EXPECT_TRUE(OpenGenba.Changed);
    // With an interval of 1 the count reaches 1 and falls back to 0 within the same tick.
    EXPECT_EQ(frame->MinuteCount, 0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    // Every tick saves what changed since.
    SetMemo(QStringLiteral("W-2"), QStringLiteral("v1"));
    Tick(*frame, 1);
    EXPECT_TRUE(QFileInfo::exists(Work() + QStringLiteral("/W-2.wat")));
    EXPECT_EQ(FilesOf(SiteFolder()), site);

    // Closing asks, and No leaves the site as it was.
    answer = QMessageBox::No;
    CloseFrame();
    EXPECT_EQ(messages, QStringList{siteName + QStringLiteral("は変更されています。保存しますか？")});
    EXPECT_EQ(FilesOf(SiteFolder()), site);
    // The work folder goes with the closing even when the answer is No, so the auto-saved copies
    // do not outlive the session.
    EXPECT_FALSE(QFileInfo::exists(Work()));
}

TEST_F(AutoSaveClockTest, TheCountRestartsAtTheIntervalWhetherAutoSaveIsOnOrOff)
{
    MakeSite();
    struct Case {
        int16_t on;
        int16_t interval;
    };
    // With {1, 3} two ticks leave the count at 2 with nothing written, and the third brings it to
    // 0 and writes the file. {0, 3} counts the same way but writes nothing. {1, 99} takes the
    // longest usable interval: 98 ticks, then the one that saves.
    for (const Case c : {Case{1, 3}, Case{0, 3}, Case{1, 99}}) {
        SCOPED_TRACE(testing::Message() << c.on << " " << c.interval);
        ProgramSettings.AutoSaveOn = c.on;
        ProgramSettings.AutoSaveInterval = c.interval;
        // Each case opens the site anew. The second case expects no W-1.wat although the first has
        // just written one, so an opening must not carry over the earlier work copy.
        MainFrame* frame = Open();
        SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
        Tick(*frame, c.interval - 1);
        EXPECT_EQ(frame->MinuteCount, c.interval - 1);
        EXPECT_FALSE(QFileInfo::exists(Work() + QStringLiteral("/W-1.wat")));
        Tick(*frame, 1);
        EXPECT_EQ(frame->MinuteCount, 0);
        EXPECT_EQ(QFileInfo::exists(Work() + QStringLiteral("/W-1.wat")), c.on == 1);
    }
}

TEST_F(AutoSaveClockTest, WithoutAUsableIntervalTheClockNeverSavesAndNeverOverflows)
{
    MakeSite();
    // 0 and 100 lie just outside the usable 1 to 99, and -32768 is the lowest value an int16_t
    // holds, where negating or subtracting would leave its range.
    for (int16_t interval : {int16_t(-32768), int16_t(0), int16_t(100), int16_t(300)}) {
        SCOPED_TRACE(interval);
        ProgramSettings.AutoSaveInterval = interval;
        MainFrame* frame = Open();
        EXPECT_FALSE(Info(*frame)->isVisible()) << "no label of -32768 minutes";
        SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
        // 300 ticks are enough to reach even the interval of 300, so a missing file means the
        // interval was refused and not that the wait was too short.
        Tick(*frame, 300);
        EXPECT_EQ(frame->MinuteCount, 0);
        EXPECT_FALSE(QFileInfo::exists(Work() + QStringLiteral("/W-1.wat")));
    }
}

TEST_F(AutoSaveClockTest, ATickInsideASaveStartsNoAutoSaveAndIsNotCounted)
{
    ProgramSettings.AutoSaveInterval = 1;
    MakeSite();
    MainFrame* frame = Open();
    SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
    int ticks = 0;
    bool autoSaving = false;
    // The hook already in place is kept and called first by the wrapper, so the save reports its
    // progress as usual.
    const auto progress = FileModule::SaveProgressHook;
    FileModule::SaveProgressHook = [&](int percent) {
        progress(percent);
        // Only reports of 0 percent are counted, and only the first of them ticks. The later check
        // for exactly 1 therefore also shows that the save reported 0 percent once.
        if (percent == 0 && ticks++ == 0) {
            frame->DoAutoSave();
            autoSaving = autoSaving || FileModule::AutoSaving;
        }
    };
    // With an interval of 1 and the count at 0, a single counted tick would be due at once, so a
    // tick wrongly let through could not pass unnoticed.
    frame->MinuteCount = 0;
    ASSERT_TRUE(frame->SaveGenba());
    // The save's own tick counted nothing and started nothing; the save then restarted the count.
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(autoSaving);
    EXPECT_EQ(frame->MinuteCount, 0);
    // The wrapper refers to local variables of this test and must not outlive them.
    FileModule::SaveProgressHook = progress;

    // The same inside the name box of a save as.
    QTimer::singleShot(0, [frame] {
        frame->DoAutoSave();
        EXPECT_EQ(frame->MinuteCount, 0);
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
    });
    SetMemo(QStringLiteral("W-1"), QStringLiteral("v2"));
    EXPECT_FALSE(frame->SaveGenbaAs());
    EXPECT_EQ(frame->MinuteCount, 0);
    // A work copy may exist or not; what counts is that it does not hold the "v2" typed before the
    // save as.
    EXPECT_FALSE(QFileInfo::exists(Work() + QStringLiteral("/W-1.wat")) &&
                 ReadFile(Work() + QStringLiteral("/W-1.wat")).contains("v2"));
}

TEST_F(AutoSaveClockTest, AFailedAutoSaveIsToldOnceAndSavesNothing)
{
    ProgramSettings.AutoSaveInterval = 1;
    MakeSite();
    MainFrame* frame = Open();
    GenbaModule::SetGenbaSignature(QString::fromLatin1(DataFileSignature::GenbaQZ));
    // A name the site file cannot list as it is: its item cannot be saved.
    const int32_t bad = Water().New(QStringLiteral("W-☃"));
    Water().SetUnsaved(bad, true);
    OpenGenba.Changed = true;
    // At an interval of 1 these are three failing attempts in a row, of which only the first may
    // show a warning.
    Tick(*frame, 3);
    ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
    EXPECT_TRUE(messages.front().startsWith(QStringLiteral("自動保存に失敗しました。")));
    EXPECT_EQ(boxes.front().icon, MessageBoxes::Icon::Warning);
    EXPECT_TRUE(Water().IsUnsaved(bad));
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_EQ(GenbaModule::GetGenbaSignature(), QString::fromLatin1(DataFileSignature::GenbaQZ))
        << "a variant site is converted only by a save that worked";

    // Once it works again, a later failure is told again.
    Water().RemoveRow(bad);
    // With the bad row gone this tick succeeds: it adds no message, converts the signature and
    // makes the next failure worth telling again.
    Tick(*frame, 1);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(GenbaModule::GetGenbaSignature(), QString::fromLatin1(DataFileSignature::Genba));
    Water().SetUnsaved(Water().New(QStringLiteral("W-☂☃")), true);
    Tick(*frame, 1);
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(AutoSaveClockTest, AVariantSiteIsWrittenWholeByTheClockButNotByTheTestButton)
{
    ProgramSettings.AutoSaveInterval = 1;
    MakeSite();
    MainFrame* frame = Open();
    GenbaModule::SetGenbaSignature(QString::fromLatin1(DataFileSignature::GenbaQZ));
    frame->MinuteCount = 0;
    // Nothing is edited in this test, so the button finds no item to write, and it leaves the
    // signature as it was. The tick after it writes both items all the same, because of the
    // variant signature.
    frame->ComAutoSave_Click();
    EXPECT_FALSE(QFileInfo::exists(Work() + QStringLiteral("/W-1.wat")));
    EXPECT_EQ(GenbaModule::GetGenbaSignature(), QString::fromLatin1(DataFileSignature::GenbaQZ));
    Tick(*frame, 1);
    EXPECT_TRUE(QFileInfo::exists(Work() + QStringLiteral("/W-1.wat")));
    EXPECT_TRUE(QFileInfo::exists(Work() + QStringLiteral("/W-2.wat")));
    EXPECT_EQ(GenbaModule::GetGenbaSignature(), QString::fromLatin1(DataFileSignature::Genba));
    EXPECT_EQ(GenbaModule::GetGenbaVersion(), QStringLiteral("7.03.000"));
}

// ---- The settings window ----

class AutoSaveFormTest : public SaveFrameFixture {
protected:
    QLineEdit* Text1(AutoSaveForm& form) const { return form.findChild<QLineEdit*>(QStringLiteral("Text1")); }
    QCheckBox* Check1(AutoSaveForm& form) const { return form.findChild<QCheckBox*>(QStringLiteral("Check1")); }
    QPushButton* Button(AutoSaveForm& form, const char* name) const
    {
        return form.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Types into the interval box and leaves it with Tab.
    void Type(AutoSaveForm& form, const QString& text)
    {
        QLineEdit* box = Text1(form);
        box->setFocus();
        // Lets the focus change arrive before the keys do.
        QApplication::processEvents();
        box->selectAll();
        // Delete empties the box by itself, since an empty text types no key that would replace
        // the selection.
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        // Leaving the box is what starts its check, so a refusal has been told by the time this
        // method returns.
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
    }
};

TEST_F(AutoSaveFormTest, RefusedIntervalsBringThePreviousOneBack)
{
    ProgramSettings.AutoSaveInterval = 10;
    AutoSaveForm form;
    form.show();
    // The tests move the keyboard focus, which needs the window to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(Check1(form)->isChecked());
    EXPECT_EQ(Text1(form)->text().trimmed(), QStringLiteral("10"));
    const QString range = QStringLiteral("\r入力範囲(1～99)");
    struct Case {
        const char* typed;
        QString message;
        QString shown;
    };
    // A value that is not whole gets a message of its own, apart from the one for the range. "1.0"
    // is whole, so it is taken and shown as "1". An empty message means that no box may appear at
    // all.
    const Case cases[] = {
        {"0", QStringLiteral("値が有効範囲にありません。") + range, QStringLiteral("10")},
        {"100", QStringLiteral("値が有効範囲にありません。") + range, QStringLiteral("10")},
        {"-5", QStringLiteral("値が有効範囲にありません。") + range, QStringLiteral("10")},
        {"1.5", QStringLiteral("値の精度が有効ではありません。") + range, QStringLiteral("10")},
        {"abc", QStringLiteral("値が有効ではありません。") + range, QStringLiteral("10")},
        {"1.0", QString(), QStringLiteral("1")},
        {"99", QString(), QStringLiteral("99")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        Type(form, QString::fromLatin1(c.typed));
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(Text1(form)->text().trimmed(), c.shown);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::Warning);
            // Puts 10 back as the accepted value after a refusal, so that the next case has a
            // known one to return to.
            Type(form, QStringLiteral("10"));
        }
    }
    form.grab().save(QDir::currentPath() + QStringLiteral("/AutoSaveForm.png"));
    QTest::mouseClick(Button(form, "CancelButton"), Qt::LeftButton);
    // The box holds the accepted 99 by now, so finding 10 here shows that taking a value in the
    // box does not yet store it.
    EXPECT_EQ(ProgramSettings.AutoSaveInterval, 10) << "Cancel keeps the settings";
}

TEST_F(AutoSaveFormTest, KeysMoveTheFocusAndOKStoresTheSettings)
{
    ProgramSettings.AutoSaveInterval = 10;
    AutoSaveForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Text1(form)->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(Text1(form), QStringLiteral(""));
    // Selected so that "25" replaces the 10 instead of being added to it.
    Text1(form)->selectAll();
    QTest::keyClicks(Text1(form), QStringLiteral("25"));
    QTest::keyClick(Text1(form), Qt::Key_Return);
    EXPECT_TRUE(form.isVisible()) << "Enter moves on, it does not close";
    EXPECT_TRUE(Button(form, "OKButton")->hasFocus());
    // The key before has moved the focus away, so the box takes it again before the next one.
    Text1(form)->setFocus();
    QTest::keyClick(Text1(form), Qt::Key_Up);
    EXPECT_TRUE(Check1(form)->hasFocus());
    Text1(form)->setFocus();
    QTest::keyClick(Text1(form), Qt::Key_Down);
    EXPECT_TRUE(Button(form, "OKButton")->hasFocus());

    // Unticked, the box is off; OK stores both.
    QTest::mouseClick(Check1(form), Qt::LeftButton);
    EXPECT_FALSE(Text1(form)->isEnabled());
    QTest::mouseClick(Button(form, "OKButton"), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The interval typed before the tick was removed is stored although its box is disabled by
    // then.
    EXPECT_EQ(ProgramSettings.AutoSaveInterval, 25);
    EXPECT_EQ(ProgramSettings.AutoSaveOn, 0);
}

TEST_F(AutoSaveFormTest, AnEmptyIntervalSwitchesAutoSaveOffAndKeepsTheLastInterval)
{
    ProgramSettings.AutoSaveInterval = 15;
    AutoSaveForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Type(form, QString());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(Text1(form)->text().trimmed().isEmpty());
    QTest::mouseClick(Button(form, "OKButton"), Qt::LeftButton);
    // Check1 was never clicked here; the empty box alone switches auto save off.
    EXPECT_EQ(ProgramSettings.AutoSaveOn, 0);
    EXPECT_EQ(ProgramSettings.AutoSaveInterval, 15);
}

TEST_F(AutoSaveFormTest, TheMenuCommandRestartsTheCountAndShowsTheInterval)
{
    MakeSite();
    MainFrame* frame = Open();
    auto* info = frame->findChild<QLabel*>(QStringLiteral("lblAutoSaveInfo"));
    struct Case {
        const char* typed;
        bool untick;
        bool shown;
        QString text;
    };
    const Case cases[] = {
        {"5", false, true, QStringLiteral("自動保存設定　5分")},
        {"7", true, false, QStringLiteral("自動保存設定　7分")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ProgramSettings.AutoSaveOn = 1;
        // Any count other than 0 would do; it lets the restart be seen.
        frame->MinuteCount = 4;
        // Queued before the menu command, which blocks in the modal form until OK is pressed. The
        // case is captured by copy.
        QTimer::singleShot(0, [this, c] {
            auto* form = qobject_cast<AutoSaveForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            Type(*form, QString::fromLatin1(c.typed));
            if (c.untick)
                QTest::mouseClick(Check1(*form), Qt::LeftButton);
            QTest::mouseClick(Button(*form, "OKButton"), Qt::LeftButton);
        });
        ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuDataAutoSave")));
        EXPECT_EQ(frame->MinuteCount, 0);
        EXPECT_EQ(info->isVisible(), c.shown);
        // The text follows the new interval even while the label is hidden. It has a full-width
        // space before the number, where the label of a freshly opened frame has a plain one, and
        // the comparison is exact.
        EXPECT_EQ(info->text(), c.text);
    }
}

TEST_F(AutoSaveFormTest, LoadingOnDemandSwitchesForTheNextOpening)
{
    MakeSite();
    MainFrame* frame = Open();
    // Set after the frame is open, so the command has to go by the setting as it is now and bring
    // the check mark in line with it.
    ProgramSettings.LoadOnDemand = true;
    QAction* item = frame->Menus().Item(QStringLiteral("mnuLoadDyna"));
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuLoadDyna")));
    EXPECT_FALSE(ProgramSettings.LoadOnDemand);
    EXPECT_FALSE(item->isChecked());
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuLoadDyna")));
    EXPECT_TRUE(ProgramSettings.LoadOnDemand);
    EXPECT_TRUE(item->isChecked());
    // A list of two equal texts: one notice for switching off and one for switching on.
    EXPECT_EQ(messages, QStringList(2, QStringLiteral("次回、現場ファイルを開く際に有効となります。")));
    EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::Information);
}

} // namespace
