/*
 * Runs the main window's save commands against real site folders and checks the files, the window
 * and the global save state afterwards. A typical test builds a site, opens it, edits memos in
 * memory, saves, and then opens the site again so that the memos are read back from disk. The
 * save, the new-site flag and the progress and save hooks work through globals, so a test that
 * replaces a hook or sets the flag puts it back. Save as blocks in a modal name box, which is why
 * its answer is queued before the command starts.
 */
#include "SaveFrameFixture.h"

#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "common/DataFileHeader.h"

#include <QApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QProgressBar>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace {

const QString Title = QStringLiteral("Tervix Version7");

class MainFrameSaveTest : public SaveFrameFixture {
protected:
    // Types `text` into the name box of the next save as and closes it with
    // OK, or with Cancel when `accept` is false.
    static void AnswerNameBox(const QString& text, bool accept = true)
    {
        // The zero timer fires once an event loop runs, which is the name box's own loop. By then
        // this function has returned, so the lambda holds its own copies of the text and the flag.
        QTimer::singleShot(0, [text, accept] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            auto* edit = box->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            // Whatever the box was filled with is cleared first, so an empty text really submits
            // an empty name.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            // Japanese text arrives as one key event, as from an input method.
            if (!text.isEmpty())
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text, Qt::NoModifier);
            QTest::keyClick(edit, accept ? Qt::Key_Return : Qt::Key_Escape);
        });
    }

    // The answer must be queued before SaveGenbaAs, which does not return until the box is closed.
    bool SaveAs(MainFrame& frame, const QString& name, bool accept = true)
    {
        AnswerNameBox(name, accept);
        return frame.SaveGenbaAs();
    }
};

TEST_F(MainFrameSaveTest, SaveFromTheMenuPutsTheChangesIntoTheSiteAndRestartsTheCount)
{
    MakeSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
    // Any count other than 0 will do; it makes the restart visible in the check after the save.
    frame->MinuteCount = 7;
    // The toolbar shows "保存中..." and the bar while the save runs, where it has room for them.
    frame->resize(1400, frame->height());
    auto* saving = frame->findChild<QLabel*>(QStringLiteral("lblAutoSave"));
    auto* bar = frame->findChild<QProgressBar*>(QStringLiteral("ProgBar"));
    // The installed hook is kept for two uses: the replacement passes each percentage on to it, so
    // label and bar still update, and it is put back after the save.
    const auto progress = FileModule::SaveProgressHook;
    bool shownMidway = false;
    FileModule::SaveProgressHook = [&](int percent) {
        progress(percent);
        // The bar is read after the original hook has handled the same 50, so it must already show
        // 50. A save that never reports exactly 50 leaves the flag false and fails the test.
        if (percent == 50) {
            shownMidway = saving->isVisible() && saving->text() == QStringLiteral("保存中...") && bar->value() == 50;
            frame->Menus().Toolbar1()->grab().save(QDir::currentPath() + QStringLiteral("/MainToolbar-saving.png"));
        }
    };
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGenbaSave")));
    // The replacement refers to locals of this test, so it must not stay installed after they are
    // gone.
    FileModule::SaveProgressHook = progress;
    EXPECT_TRUE(shownMidway);
    EXPECT_FALSE(saving->isVisible());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(frame->MinuteCount, 0);
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_FALSE(frame->SaveCommandRunning());

    CloseFrame();
    EXPECT_TRUE(messages.isEmpty()) << "a saved site closes without the question";
    // Opening again reads from the site folder, so v1 proves the edit reached the disk and v0 that
    // the untouched item kept its text.
    Open();
    EXPECT_EQ(Memo(QStringLiteral("W-1")), QStringLiteral("v1"));
    EXPECT_EQ(Memo(QStringLiteral("W-2")), QStringLiteral("v0"));
}

TEST_F(MainFrameSaveTest, AVariantSiteIsRewrittenWholeByItsFirstSaveAndThenIsANormalSite)
{
    MakeSite();
    MainFrame* frame = Open();
    // The site is turned into a variant in memory, after opening. No memo is edited, so the item
    // files found later come from the rewrite and not from ordinary changes.
    GenbaModule::SetGenbaSignature(QString::fromLatin1(DataFileSignature::GenbaQZ));
    GenbaModule::SetGenbaVersion(QStringLiteral("6.95.000"));
    ASSERT_TRUE(frame->SaveGenba());
    // Only what a save writes reaches the work folder: both items were written.
    EXPECT_TRUE(QFileInfo::exists(Work() + QStringLiteral("/W-1.wat")));
    EXPECT_TRUE(QFileInfo::exists(Work() + QStringLiteral("/W-2.wat")));
    EXPECT_EQ(GenbaModule::GetGenbaSignature(), QString::fromLatin1(DataFileSignature::Genba));
    EXPECT_EQ(GenbaModule::GetGenbaVersion(), QStringLiteral("7.03.000"));
}

// By the save command, and by はい to the closing question of a site never
// saved, which once failed with "保存に失敗しました。" for want of the folder.
TEST_F(MainFrameSaveTest, SavingANewSiteMakesItsFolderFirst)
{
    const std::pair<const char*, std::function<bool(MainFrame&)>> saves[] = {
        {"保存", [](MainFrame& frame) { return frame.SaveGenba(); }},
        {"the closing question",
         [](MainFrame& frame) {
             // Closing returns no save result, so success is judged by the window being gone.
             frame.close();
             return MainFrame::Current() == nullptr;
         }},
    };
    for (const auto& [what, save] : saves) {
        SCOPED_TRACE(what);
        // The site is built anew for each way of saving, because the round before removed its
        // folder and saved other texts.
        MakeSite();
        MainFrame* frame = Open();
        SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
        SetMemo(QStringLiteral("W-2"), QStringLiteral("v1"));
        // The new-site window left the site without a folder of its own.
        ASSERT_TRUE(QDir(SiteFolder()).removeRecursively());
        MainModule::NewGenbaFlg = true;
        answer = QMessageBox::Yes;
        ASSERT_TRUE(save(*frame));
        EXPECT_TRUE(QFileInfo::exists(SiteFolder() + QLatin1Char('/') + siteName + QStringLiteral(".gen")));
        EXPECT_TRUE(QFileInfo::exists(SiteFolder() + QStringLiteral("/W-1.wat")));
        EXPECT_FALSE(messages.contains(QStringLiteral("保存に失敗しました。"))) << messages.join(u'|').toStdString();
        CloseFrame();
        // The flag is global and would otherwise carry over into the next round and into later
        // tests.
        MainModule::NewGenbaFlg = false;
    }
}

// はい to the closing question saves the site as it is recorded: a variant
// site writes only what changed and keeps its signature and version texts,
// which only the main window's own saves convert.
TEST_F(MainFrameSaveTest, TheClosingQuestionSavesAVariantSiteWithoutConvertingIt)
{
    MakeSite();
    MainFrame* frame = Open();
    GenbaModule::SetGenbaSignature(QString::fromLatin1(DataFileSignature::GenbaQZ));
    GenbaModule::SetGenbaVersion(QStringLiteral("6.95.000"));
    SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
    const auto composed = GenbaModule::SiteHooks.SaveGenba;
    QStringList written;
    QString signature;
    QString version;
    // The work folder and the signature are looked at right after the save, while the closing is
    // still in progress; after close() there is no open window to ask about them.
    GenbaModule::SiteHooks.SaveGenba = [&] {
        const bool saved = composed();
        for (const char* file : {"W-1.wat", "W-2.wat"})
            if (QFileInfo::exists(Work() + QLatin1Char('/') + QLatin1String(file)))
                written << QLatin1String(file);
        signature = GenbaModule::GetGenbaSignature();
        version = GenbaModule::GetGenbaVersion();
        return saved;
    };
    answer = QMessageBox::Yes;
    frame->close();
    GenbaModule::SiteHooks.SaveGenba = composed;
    EXPECT_EQ(MainFrame::Current(), nullptr) << "the site closed";
    // Had the whole site been rewritten, the joined text would be "W-1.wat W-2.wat".
    EXPECT_EQ(written.join(u' ').toStdString(), "W-1.wat") << "only the changed item was written";
    EXPECT_EQ(signature, QString::fromLatin1(DataFileSignature::GenbaQZ));
    EXPECT_EQ(version, QStringLiteral("6.95.000"));
    Open();
    EXPECT_EQ(Memo(QStringLiteral("W-1")), QStringLiteral("v1"));
    EXPECT_EQ(Memo(QStringLiteral("W-2")), QStringLiteral("v0"));
}

TEST_F(MainFrameSaveTest, SaveAsRefusesBadNamesAndChangesNothing)
{
    MakeSite();
    // A plain file takes this name in the list folder, so a folder of the same name cannot be
    // made. This drives the case that expects the folder creation message.
    WriteFile(FileModule::GenbaListFolder + QStringLiteral("/ファイル"), "not a folder");
    MainFrame* frame = Open();
    const QString range = QStringLiteral("値が有効範囲にありません。\r入力範囲(半角60文字)");
    const QString characters = QStringLiteral("\\ / : , ; * ? \"< > | の文字は使用できません。");
    struct Case {
        QString typed;
        bool accept;
        QString message; // empty: the command ends without one
    };
    // The first three names are just over the limit of 60, with 日 counting as two: 61, 31 x 2 =
    // 62, and 59 + 2 = 61. The last two cases, an empty name and a cancelled box, end silently.
    const Case cases[] = {
        {QString(61, QLatin1Char('a')), true, range},
        {QString(31, QChar(0x65E5)), true, range},
        {QString(59, QLatin1Char('a')) + QChar(0x65E5), true, range},
        {QStringLiteral("北,斜面"), true, characters},
        {QStringLiteral("北;斜面"), true, characters},
        {QStringLiteral("北\\斜面"), true, characters},
        {QStringLiteral("北*斜面"), true, characters},
        {siteName, true, QStringLiteral("すでに '北斜面'フォルダが存在します。")},
        {QStringLiteral("ファイル"), true, QStringLiteral("フォルダの作成に失敗しました。")},
        {QString(), true, QString()},
        {QStringLiteral("東斜面"), false, QString()},
    };
    // Listed after the setup, so a folder left behind by any refused name shows up as a
    // difference.
    const auto before = QDir(FileModule::GenbaListFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The unsaved edit gives each refusal something to lose: the site must still count as changed
    // afterwards.
    SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        messages.clear();
        EXPECT_FALSE(SaveAs(*frame, c.typed, c.accept));
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        // The silent cases show no box, and back() must not be called on an empty list.
        if (!boxes.empty()) {
            EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::Warning);
        }
        // Emptied per case, so a warning from one name is not taken for the answer to the next.
        boxes.clear();
        EXPECT_EQ(OpenGenba.Name, siteName);
        EXPECT_TRUE(OpenGenba.Changed);
        EXPECT_EQ(frame->windowTitle(), Title + QStringLiteral(" - ") + siteName);
        EXPECT_EQ(QDir(FileModule::GenbaListFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
}

TEST_F(MainFrameSaveTest, NamesOfSixtyBytesAreAccepted)
{
    MakeSite();
    MainFrame* frame = Open();
    // Three ways to reach exactly 60: 60 narrow characters, 30 x 2, and 58 + 2. Each save as
    // starts from the site the previous one made.
    for (const QString& name : {QString(60, QLatin1Char('a')), QString(30, QChar(0x65E5)),
                                QString(58, QLatin1Char('b')) + QChar(0x65E5)}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(SaveAs(*frame, name));
        EXPECT_EQ(OpenGenba.Name, name);
        EXPECT_TRUE(QFileInfo::exists(SiteFolder(name) + QLatin1Char('/') + name + QStringLiteral(".gen")));
    }
}

TEST_F(MainFrameSaveTest, SaveAsWorksOnTheNewSiteAndTakesNothingStaleFromEitherWorkFolder)
{
    MakeSite({QStringLiteral("W-1"), QStringLiteral("W-2"), QStringLiteral("W-3")});
    const QString newName = QStringLiteral("南斜面");
    // Another run of a site of the new name left its work folder.
    ASSERT_TRUE(QDir().mkpath(Work(newName)));
    WriteFile(Work(newName) + QStringLiteral("/W-9.wat"), "left by another run");
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    // Taken before any edit, to show later that save as wrote nothing into the old site.
    const auto oldSite = FilesOf(SiteFolder());

    // An auto-save wrote W-2 into the work folder, then W-2 was deleted.
    SetMemo(QStringLiteral("W-2"), QStringLiteral("v1"));
    frame->ComAutoSave_Click();
    ASSERT_TRUE(QFileInfo::exists(Work() + QStringLiteral("/W-2.wat")));
    // Deleting after the auto-save leaves W-2.wat in the work folder with no item behind it, so
    // copying that folder blindly would bring it into the new site.
    Water().RemoveRow(Water().Find(QStringLiteral("W-2"), true));
    SetMemo(QStringLiteral("W-1"), QStringLiteral("v2"));

    frame->MinuteCount = 4;
    ASSERT_TRUE(SaveAs(*frame, newName));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    // W-2 is missing because it was deleted, W-9 because it belongs to the other run. The order
    // matters, as the keys are compared as a list: the Latin names sort before the one starting
    // with 南.
    const QStringList expected = {QStringLiteral("Rireki.rec"), QStringLiteral("W-1.wat"), QStringLiteral("W-3.wat"),
                                  newName + QStringLiteral(".gen")};
    EXPECT_EQ(FilesOf(SiteFolder(newName)).keys(), expected);
    EXPECT_EQ(FilesOf(SiteFolder()), oldSite) << "the old site stays as it was last saved";
    EXPECT_FALSE(QFileInfo::exists(Work())) << "the old work folder goes";
    EXPECT_EQ(FileModule::WorkFolderPath, Work(newName));
    EXPECT_TRUE(FilesOf(Work(newName)).isEmpty());
    EXPECT_EQ(frame->windowTitle(), Title + QStringLiteral(" - ") + newName);
    EXPECT_EQ(frame->Tree().Node(1)->text(0), newName);
    EXPECT_EQ(frame->MinuteCount, 0);
    EXPECT_FALSE(OpenGenba.Changed);
    // The format code and the two save as names are global state of the command; left set, they
    // would still be there for the next save.
    EXPECT_EQ(FileModule::SaveFormatCode, 0);
    EXPECT_TRUE(FileModule::SaveAsNewName.isEmpty());
    EXPECT_TRUE(FileModule::SaveAsOldName.isEmpty());

    // Later saves go to the new site, and nothing of the other run joins it.
    SetMemo(QStringLiteral("W-3"), QStringLiteral("v3"));
    ASSERT_TRUE(frame->SaveGenba());
    EXPECT_EQ(FilesOf(SiteFolder(newName)).keys(), expected);
    Open(newName);
    EXPECT_EQ(Memo(QStringLiteral("W-1")), QStringLiteral("v2"));
    EXPECT_EQ(Memo(QStringLiteral("W-3")), QStringLiteral("v3"));
    // W-1 and W-3 remain of the three items; a count of 3 would mean that W-2 or W-9 had slipped
    // in.
    EXPECT_EQ(OpenGenba.Count(KindWater), 2);
}

TEST_F(MainFrameSaveTest, AFailedSaveAsKeepsTheOldSiteOpenAndChanged)
{
    MakeSite();
    MainFrame* frame = Open();
    const auto oldSite = FilesOf(SiteFolder());
    // A failed save as must not leave the item pointing at a file in the abandoned new folder, so
    // its path is compared afterwards.
    const QString pathBefore = Water().DataPath(Water().Find(QStringLiteral("W-1"), true));
    SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
    // A name the site file cannot list as it is: its item cannot be saved.
    Water().New(QStringLiteral("W-☃"));
    // Confirms that the work folder is there beforehand, so the later check shows it survived the
    // failure.
    ASSERT_TRUE(QDir(Work()).exists());

    EXPECT_FALSE(SaveAs(*frame, QStringLiteral("南斜面")));
    ASSERT_EQ(messages.size(), 1);
    // Compared by its beginning, so further text after this sentence is allowed.
    EXPECT_TRUE(messages.front().startsWith(QStringLiteral("保存に失敗しました。")));
    EXPECT_EQ(OpenGenba.Name, siteName);
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_EQ(frame->windowTitle(), Title + QStringLiteral(" - ") + siteName);
    EXPECT_EQ(frame->Tree().Node(1)->text(0), siteName);
    EXPECT_FALSE(QFileInfo::exists(SiteFolder(QStringLiteral("南斜面")))) << "no half site in the list";
    EXPECT_TRUE(QDir(Work()).exists());
    EXPECT_EQ(FileModule::WorkFolderPath, Work());
    EXPECT_EQ(FileModule::SaveFormatCode, 0);
    // This covers W-2 as well, which the test never edited: after the failure no listed item may
    // count as saved, even one the command had already written.
    for (const QString& name : OpenGenba.NameList[KindWater])
        EXPECT_TRUE(Water().IsUnsaved(Water().Find(name, true))) << name.toStdString();
    EXPECT_EQ(Water().DataPath(Water().Find(QStringLiteral("W-1"), true)), pathBefore);
    EXPECT_EQ(FilesOf(SiteFolder()), oldSite);

    // With the bad item gone the ordinary save brings everything into the old site.
    Water().RemoveRow(Water().Find(QStringLiteral("W-☃"), true));
    // The work folder, paths and unsaved marks left by the failure must be good enough for a
    // normal save to succeed.
    ASSERT_TRUE(frame->SaveGenba());
    Open();
    EXPECT_EQ(Memo(QStringLiteral("W-1")), QStringLiteral("v1"));
}

} // namespace
