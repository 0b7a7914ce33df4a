// The deviation standards of the inclinometer verification, edited from the
// settings menu through the program's composition: OK writes the library
// file whole, Cancel leaves it byte for byte, and a damaged file is reported
// and never replaced.

#include "GridTyping.h"
#include "ReadOnlyFolder.h"
#include "RecordedMessageBoxes.h"
#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "app/mainframe/MainMenus.h"
#include "files/SystemModule.h"
#include "instruments/inclinometer/correction/CDeviationStdSettingCollection.h"
#include "instruments/inclinometer/correction/TaoreNejireModule.h"
#include "instruments/inclinometer/correction/dialogs/EditDeviationForm.h"
#include "platform/grid/SpreadGrid.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

namespace {

// Drives the deviation standards dialog from its menu command and compares the library file's
// bytes before and after. SetUp points the data root at a temporary folder and fills the
// program-wide library with its defaults, so a test starts without a library file. The tests then
// trigger the command with a dialog handler or a message box recorder already in place, because
// the command runs the dialog before it returns. Memory and file are checked separately: a
// cancelled edit must leave both alone.
class DeviationStandardRoadTest : public SaveFrameFixture {
protected:
    void SetUp() override
    {
        SaveFrameFixture::SetUp();
        ASSERT_TRUE(dataDir.isValid());
        SystemModule::SetDataRoot(dataDir.path());
        // The library is shared by the whole program and could still hold an earlier test's
        // entries. After this it holds the two defaults that the counts below rely on.
        TaoreNejireModule::DeviationLibrary().Clear();
        TaoreNejireModule::DeviationLibrary().AddDefaultSettings();
    }
    void TearDown() override
    {
        // The data root and the library outlive the fixture, so both are put back here, before the
        // base class takes the frame down.
        SystemModule::SetDataRoot({});
        TaoreNejireModule::DeviationLibrary().Clear();
        TaoreNejireModule::DeviationLibrary().AddDefaultSettings();
        SaveFrameFixture::TearDown();
    }

    // Returns null if the site does not open or the command is missing, so callers assert on the
    // result. The checks inside are EXPECTs because ASSERT cannot be used in a function that
    // returns a value.
    QAction* OpenFrameAndFindCommand()
    {
        WriteSite([] {});
        if (!Open())
            return nullptr;
        QAction* item = MainFrame::Current()->Menus().Item(QStringLiteral("mnuEditInclinoHosei"));
        EXPECT_NE(item, nullptr);
        if (item) {
            EXPECT_TRUE(item->isEnabled());
        }
        return item;
    }

    // An unreadable file and an empty one both come back as an empty array. A comparison is
    // therefore meaningful only after something has been written.
    static QByteArray LibraryBytes()
    {
        QFile file(TaoreNejireModule::DeviationLibraryPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dataDir;
};

TEST_F(DeviationStandardRoadTest, OkWritesTheLibraryAndItReadsBack)
{
    QAction* item = OpenFrameAndFindCommand();
    ASSERT_NE(item, nullptr);
    // The new entry is typed, taken over with UpdateRowButton and then stored with OkButton. The
    // value 0.5 goes into the second row of the grid's first column.
    OnNextModal<EditDeviationForm>([](EditDeviationForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("孔内傾斜計 誤差判定基準（固有偏差/標準偏差)の登録"));
        Press(form, QStringLiteral("AddRowButton"));
        TypeInto(Child<QLineEdit>(form, QStringLiteral("RegistNameTextBox")), QStringLiteral("現場基準"));
        GridTyping::TypeEnter(*Child<SpreadGrid>(form, QStringLiteral("DeviationOnAllSpread")), 2, 1,
                              QStringLiteral("0.5"));
        Press(form, QStringLiteral("UpdateRowButton"));
        Press(form, QStringLiteral("OkButton"));
    });
    item->trigger();
    ASSERT_FALSE(LibraryBytes().isEmpty());

    // Memory is emptied before loading, so the three entries counted below (two defaults and the
    // new one) can come only from the file.
    TaoreNejireModule::DeviationLibrary().Clear();
    ASSERT_TRUE(TaoreNejireModule::LoadDeviationLibrary());
    const CDeviationStdSettingCollection& library = TaoreNejireModule::DeviationLibrary();
    ASSERT_EQ(library.count(), 3);
    EXPECT_EQ(library.Items(3).registName, QStringLiteral("現場基準"));
    EXPECT_EQ(library.Items(3).ErrorVerifyType, 0);
    ASSERT_EQ(library.Items(3).DeviationStdTable.count(), 1);
    EXPECT_DOUBLE_EQ(library.Items(3).DeviationStdTable.Items(1).StdValue, 0.5);
    EXPECT_EQ(library.Items(3).DeviationStdTable.Items(1).LowerDepth, MissingValue);
}

TEST_F(DeviationStandardRoadTest, CancelLeavesTheLibraryByteForByte)
{
    QAction* item = OpenFrameAndFindCommand();
    ASSERT_NE(item, nullptr);
    // The library is saved first to have a file to compare with. Without it, both reads would be
    // empty and equal whatever the dialog did.
    ASSERT_TRUE(TaoreNejireModule::SaveDeviationLibrary());
    const QByteArray before = LibraryBytes();
    // The dialog is left once by its Cancel button and once by closing the window. The second pass
    // also relies on the first having left the two entries in memory untouched.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        OnNextModal<EditDeviationForm>([closeBox](EditDeviationForm& form) {
            Press(form, QStringLiteral("DeleteButton"));
            TypeInto(Child<QLineEdit>(form, QStringLiteral("RegistNameTextBox")), QStringLiteral("変更"));
            Press(form, QStringLiteral("UpdateRowButton"));
            if (closeBox)
                form.close();
            else
                Press(form, QStringLiteral("CancelButton"));
        });
        item->trigger();
        EXPECT_EQ(LibraryBytes(), before);
        EXPECT_EQ(TaoreNejireModule::DeviationLibrary().count(), 2);
    }
}

TEST_F(DeviationStandardRoadTest, ADamagedLibraryIsReportedAndKept)
{
    QAction* item = OpenFrameAndFindCommand();
    ASSERT_NE(item, nullptr);
    // The length is given because the second byte is zero, and a plain C string would end there: 2
    // bytes and the 7 letters of the word make 9.
    const QByteArray damaged("\x05\x00garbage", 9);
    {
        QFile file(TaoreNejireModule::DeviationLibraryPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    RecordedMessageBoxes boxes;
    item->trigger();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes.front().text.startsWith(QStringLiteral("「DeviLib.dat」の読み込みに失敗しました。")))
        << boxes.boxes.front().text.toStdString();
    // The report replaces the editor: no dialog is open afterwards in which OK could write over
    // the damaged file.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(LibraryBytes(), damaged);
}

TEST_F(DeviationStandardRoadTest, AFailedSaveIsReportedAndTheOldFileStays)
{
    QAction* item = OpenFrameAndFindCommand();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(TaoreNejireModule::SaveDeviationLibrary());
    const QByteArray before = LibraryBytes();
    // The folder is locked after the library has been written and read, so the file to be kept
    // exists and the save from the dialog is the one that fails.
    ReadOnlyFolder locked(dataDir.path());
    // Permissions do not hold back every account, root for example. Where the lock has no effect
    // the save would succeed, so the test is skipped and not failed.
    if (!locked.Held())
        GTEST_SKIP() << "the folder could not be made read-only";
    RecordedMessageBoxes boxes;
    OnNextModal<EditDeviationForm>([](EditDeviationForm& form) {
        // An entry is deleted before OK so that the library differs from the file. A save that
        // went through would then show in the bytes.
        Press(form, QStringLiteral("DeleteButton"));
        Press(form, QStringLiteral("OkButton"));
    });
    item->trigger();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes.front().text.startsWith(QStringLiteral("「DeviLib.dat」の保存に失敗しました。")))
        << boxes.boxes.front().text.toStdString();
    EXPECT_EQ(LibraryBytes(), before);
}

} // namespace
