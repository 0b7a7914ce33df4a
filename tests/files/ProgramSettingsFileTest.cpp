/*
 * Checks how the program settings are stored, loaded at the start and saved again, together with
 * what the user is told when that fails. The first tests work on bytes alone: the example file is
 * put together from hex parts and compared with a record. The later ones run LoadProgramSettings
 * and SaveProgramSettings on a temporary data folder and look at the result code, the file, the
 * global ProgramSettings and the recorded message boxes. A load leaves a file state behind that
 * decides whether a later save may write, so their order matters, and the fixture clears that
 * state after each test.
 */
#include "files/ProgramSettingsFile.h"

#include "common/ResourceFolder.h"
#include "common/TypeModule.h"
#include "files/GenbaModule.h"
#include "files/LoadOnDemand.h"
#include "files/SiteFileState.h"
#include "files/SystemModule.h"

#include "DamagedSettingsExpect.h"
#include "RecordedMessageBoxes.h"
#include "TestBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The example file, field group by field group.
constexpr char SettingsHead[] =         // fields 1 to 12
    "00 00 01 00 02 00 00 00 01 00 02 00 00 00 01 00 02 00 00 00 01 00" // EnterDirection(0..10)
    "03 00"                                                              // DateFormat
    "05 00 2F 64 2F 8C BB 8F EA"                                         // "/d/現場"
    "00 00"                                                              // ""
    "01 00 43"                                                           // "C"
    "02 00 00 00 02 00"                                                  // coordinate types, window state
    "D4 FE FF 7F E0 2E 00 80";                                           // -300, 32767, 12000, -32768
// Numbers are 16 bits, low byte first, and a text is preceded by its length in characters, not
// bytes: 04 00 stands before the eight bytes of four double-byte characters.
constexpr char SettingsAutoSave[] = // fields 13 to 16: off, 25 minutes, "w", "正常終了"
    "00 00 19 00 01 00 77 04 00 90 B3 8F ED 8F 49 97 B9";
constexpr char SettingsTail[] = "01 00 01 00 FF FF 02 00"; // fields 17 to 20
// Kept apart from the rest because a file may end before these two fields.
constexpr char SettingsLast[] = "00 00 FF FF";             // fields 21 and 22

QByteArray Bytes(std::initializer_list<const char*> hexParts)
{
    QByteArray bytes;
    for (const char* part : hexParts)
        bytes += TestBytes::FromHex(part);
    return bytes;
}

// What the example file holds.
ProgramSettingsRecord ExampleSettings()
{
    ProgramSettingsRecord s;
    s.EnterDirection = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    s.DateFormat = 3;
    s.SiteListFolder = QStringLiteral("/d/現場");
    s.TextFileFolder = QString();
    s.ConversionFolder = QStringLiteral("C");
    s.NewInstCoordType = 2;
    s.NewWeatherCoordType = 0;
    s.MainWindowState = 2;
    s.MainLeft = -300;
    s.MainTop = 32767;
    s.MainWidth = 12000;
    s.MainHeight = -32768;
    s.AutoSaveOn = 0;
    s.AutoSaveInterval = 25;
    s.WorkFolder = QStringLiteral("w");
    s.EndState = EndStateNormal.toString();
    s.DefaultLineKessokuType = 1;
    s.InclinoDrawBelowDeepest = 1;
    s.SheetScreenFixed = -1;
    s.LoadOnDemand = false;
    s.DrawingCache = -1;
    return s;
}

// Gives each test a data folder that does not exist yet, a known message title and a recorder for
// message boxes, and afterwards clears the settings state shared with the next test.
class ProgramSettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        // Only the path is set here: the folder itself is made by the code under test or by
        // PutSettingsFile, so a first start can be played through.
        root = temp.filePath(QStringLiteral("data"));
        SystemModule::SetDataRoot(root);
        previousTitle = MessageBoxes::ProgramTitle();
        MessageBoxes::SetProgramTitle(QStringLiteral("Tervix Version7"));
        SystemModule::LoadDepthCommentsHook = [this] { ++commentLoads; };
    }

    void TearDown() override
    {
        // The hook holds this fixture's address, so it has to go before the object does.
        SystemModule::LoadDepthCommentsHook = {};
        // Without this, the state left by an unreadable file would make SaveProgramSettings refuse
        // in the next test.
        SystemModule::ForgetProgramSettingsFileState();
        SystemModule::SetDataRoot({});
        ProgramSettings = ProgramSettingsRecord{};
        MessageBoxes::SetProgramTitle(previousTitle);
    }

    // The defaults of a program folder at `root`.
    ProgramSettingsRecord Defaults() const
    {
        ProgramSettingsRecord s;
        s.SiteListFolder = s.TextFileFolder = s.ConversionFolder = root + QStringLiteral("/現場一覧");
        return s;
    }

    void PutSettingsFile(const QByteArray& bytes) const
    {
        ASSERT_TRUE(QDir().mkpath(root));
        QFile file(SystemModule::ProgramSettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    static QByteArray SettingsFileBytes()
    {
        QFile file(SystemModule::ProgramSettingsPath());
        // The marker keeps a file that cannot be opened apart from an empty one, which would read
        // as no bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Starts with the title set in SetUp, so the two must change together.
    const QString notSaved = QStringLiteral("Tervix Version7のシステム設定ファイルが保存できませんでした。");
    QTemporaryDir temp;
    QString root;
    QString previousTitle;
    RecordedMessageBoxes boxes;
    int commentLoads = 0;
};

TEST_F(ProgramSettingsFileTest, TheExampleFileIsWrittenByteForByteAndReadBackFieldByField)
{
    ProgramSettingsRecord written = ExampleSettings();
    // Beyond 16 bits the placement is narrowed.
    written.MainTop = 40000;
    // The placement is held at the ends of the range, not wrapped: 40000 is stored as 32767, where
    // cutting off the high bits would give -25536, and -40000 as -32768.
    written.MainHeight = -40000;
    const auto bytes = SystemModule::ProgramSettingsBytes(written);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(TestBytes::ToHex(*bytes),
              TestBytes::ToHex(Bytes({SettingsHead, SettingsAutoSave, SettingsTail, SettingsLast})));

    ProgramSettingsRecord read;
    ASSERT_TRUE(SystemModule::ReadProgramSettingsBytes(*bytes, read));
    EXPECT_EQ(read, ExampleSettings());

    // A switch the reader would not follow with the interval, work folder and
    // end state is stored as on, so the fields after it stay in step.
    written.AutoSaveOn = 5;
    ASSERT_TRUE(SystemModule::ReadProgramSettingsBytes(*SystemModule::ProgramSettingsBytes(written), read));
    ProgramSettingsRecord expected = ExampleSettings();
    expected.AutoSaveOn = 1;
    EXPECT_EQ(read, expected);

    // A text longer than a counted string holds cannot be stored.
    written.WorkFolder = QString(40000, QLatin1Char('x'));
    QString error;
    // The length is a signed 16-bit number, at most 32767, so 40000 characters give no bytes at
    // all but an error text.
    EXPECT_FALSE(SystemModule::ProgramSettingsBytes(written, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ProgramSettingsFileTest, FieldsTheFileLeavesOutOrRefusesKeepTheValuesInMemory)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        std::function<void(ProgramSettingsRecord&)> expect; // changes to the example's values
    };
    const Case cases[] = {
        {"interval 0", Bytes({SettingsHead, "01 00 00 00 01 00 77 00 00", SettingsTail, SettingsLast}),
         [](ProgramSettingsRecord& s) {
             // The fresh record's interval of 10 stays in place of the refused 0, while the fields
             // around it are still taken: the switch is 1, and the end state is empty because its
             // length is 0.
             s.AutoSaveOn = 1;
             s.AutoSaveInterval = 10;
             s.EndState.clear();
         }},
        {"interval 100", Bytes({SettingsHead, "00 00 64 00 01 00 77 00 00", SettingsTail, SettingsLast}),
         [](ProgramSettingsRecord& s) {
             // 100 is refused like 0; the next case shows that 99 is still accepted.
             s.AutoSaveInterval = 10;
             s.EndState.clear();
         }},
        {"interval 99 is taken", Bytes({SettingsHead, "00 00 63 00 01 00 77 00 00", SettingsTail, SettingsLast}),
         [](ProgramSettingsRecord& s) {
             s.AutoSaveInterval = 99;
             s.EndState.clear();
         }},
        // An unknown switch: the interval, work folder and end state are not
        // in the file, and field 17 follows the switch.
        {"switch 5", Bytes({SettingsHead, "05 00", SettingsTail, SettingsLast}),
         [](ProgramSettingsRecord& s) {
             // Interval 10, the empty work folder and the running end state come from the fresh
             // record, since the example's 25, w and 正常終了 are not in these bytes.
             s.AutoSaveOn = 1;
             s.AutoSaveInterval = 10;
             s.WorkFolder.clear();
             s.EndState = EndStateRunning.toString();
         }},
        {"older file without fields 21 and 22", Bytes({SettingsHead, SettingsAutoSave, SettingsTail}),
         [](ProgramSettingsRecord& s) {
             s.LoadOnDemand = true;
             s.DrawingCache = 0;
         }},
        {"field 21 only", Bytes({SettingsHead, SettingsAutoSave, SettingsTail, "00 00"}),
         [](ProgramSettingsRecord& s) { s.DrawingCache = 0; }},
        {"a stray byte after field 20", Bytes({SettingsHead, SettingsAutoSave, SettingsTail, "00"}),
         [](ProgramSettingsRecord& s) {
             // One byte is half of field 21, so it counts as absent and both defaults stay.
             s.LoadOnDemand = true;
             s.DrawingCache = 0;
         }},
        {"an old tail after field 22", Bytes({SettingsHead, SettingsAutoSave, SettingsTail, SettingsLast, "AA BB CC"}),
         [](ProgramSettingsRecord&) {}},
        {"line joining and deepest point other than 1",
         Bytes({SettingsHead, SettingsAutoSave, "05 00 FF FF FF FF 02 00", SettingsLast}),
         [](ProgramSettingsRecord& s) {
             // Fields 17 and 18 hold 5 and -1 here, and both come out as 0.
             s.DefaultLineKessokuType = 0;
             s.InclinoDrawBelowDeepest = 0;
         }},
    };
    for (const Case& c : cases) {
        // A new record for each case, so a value carried over from the case before cannot hide a
        // field that was not read.
        ProgramSettingsRecord read; // the values in memory: the defaults
        ASSERT_TRUE(SystemModule::ReadProgramSettingsBytes(c.bytes, read)) << c.what;
        // Each expectation starts from the example and names just the differences, so a field that
        // slipped out of step fails the comparison as well.
        ProgramSettingsRecord expected = ExampleSettings();
        c.expect(expected);
        EXPECT_EQ(read, expected) << c.what;
    }
}

TEST_F(ProgramSettingsFileTest, ADamagedFileChangesNothing)
{
    const QByteArray valid = Bytes({SettingsHead, SettingsAutoSave, SettingsTail, SettingsLast});
    const qsizetype needed = valid.size() - 4; // fields 21 and 22 may be missing
    ProgramSettingsRecord marked;
    marked.WorkFolder = QStringLiteral("before");

    for (qsizetype length = 0; length < needed; ++length) {
        // A read takes over all or nothing: even when the cut comes in the last needed field, the
        // earlier fields that were read well must not reach the record.
        ProgramSettingsRecord read = marked;
        QString error;
        EXPECT_FALSE(SystemModule::ReadProgramSettingsBytes(valid.left(length), read, &error)) << length;
        EXPECT_FALSE(error.isEmpty()) << length;
        EXPECT_EQ(read, marked) << length;
    }
    // A text with a negative length.
    QByteArray negative = valid;
    // The eleven directions and the date format take 24 bytes, so bytes 24 and 25 are the length
    // of the first text, here made -1.
    negative[24] = char(0xFF);
    negative[25] = char(0xFF);
    ProgramSettingsRecord read = marked;
    EXPECT_FALSE(SystemModule::ReadProgramSettingsBytes(negative, read));
    EXPECT_EQ(read, marked);

    TestBytes::ForEachDamagedCopy(valid, 500, [&](const QByteArray& bytes) {
        ProgramSettingsRecord damaged = marked;
        // A damaged copy can still be readable, so success is allowed; only a failed read must
        // leave the record as it was.
        if (!SystemModule::ReadProgramSettingsBytes(bytes, damaged)) {
            EXPECT_EQ(damaged, marked);
        }
    });
}

TEST_F(ProgramSettingsFileTest, AFreshProgramFolderGetsItsFoldersAndDefaultsAndNoFileUntilSaved)
{
    // Values other than the defaults, so that the load is seen to put them back when there is no
    // file.
    ProgramSettings.DateFormat = 4;
    ProgramSettings.LoadOnDemand = false;
    XmlCautionCheck = 0;
    FileModule::LoadDynaActive = true;

    EXPECT_EQ(SystemModule::LoadProgramSettings(), SystemModule::LoadSettingsResult::NoFile);
    for (const char* folder : {"旧バージョン互換用フォルダ", "旧バージョン互換用フォルダ/Ver1", "旧バージョン互換用フォルダ/Ver6",
                               "自動保存用フォルダ", "テンプレート一覧", "現場一覧"})
        EXPECT_TRUE(QFileInfo(root + QLatin1Char('/') + QString::fromUtf8(folder)).isDir()) << folder;
    EXPECT_EQ(ProgramSettings, Defaults());
    EXPECT_EQ(FileModule::GenbaListFolder, root + QStringLiteral("/現場一覧"));
    EXPECT_EQ(CurrentDateFormat, 1);
    EXPECT_EQ(XmlCautionCheck, 1);
    EXPECT_FALSE(FileModule::LoadDynaActive);
    EXPECT_EQ(commentLoads, 1); // the stored depth comments are read all the same
    EXPECT_FALSE(QFile::exists(SystemModule::ProgramSettingsPath()));
    EXPECT_TRUE(boxes.boxes.empty());

    // Written first when a site opens or the program ends.
    EXPECT_EQ(SystemModule::SaveProgramSettings(), SystemModule::SaveSettingsResult::Saved);
    ProgramSettingsRecord read;
    ASSERT_TRUE(SystemModule::ReadProgramSettingsBytes(SettingsFileBytes(), read));
    EXPECT_EQ(read, Defaults());
}

TEST_F(ProgramSettingsFileTest, AStoredFileIsTakenAndAtOnceRewrittenAsARunInProgress)
{
    const QString sites = temp.filePath(QStringLiteral("sites"));
    const QString conversion = temp.filePath(QStringLiteral("conversion"));
    ASSERT_TRUE(QDir().mkpath(sites));
    ASSERT_TRUE(QDir().mkpath(conversion));
    ProgramSettingsRecord stored = ExampleSettings();
    stored.SiteListFolder = sites;
    // Named in the file but never made, so the load replaces it with the site-list folder.
    stored.TextFileFolder = temp.filePath(QStringLiteral("gone"));
    stored.ConversionFolder = conversion;
    // Not made either, but the work folder is kept as stored.
    stored.WorkFolder = temp.filePath(QStringLiteral("work"));
    PutSettingsFile(*SystemModule::ProgramSettingsBytes(stored));

    EXPECT_EQ(SystemModule::LoadProgramSettings(), SystemModule::LoadSettingsResult::Loaded);
    ProgramSettingsRecord expected = stored;
    expected.TextFileFolder = sites;
    expected.EndState = EndStateRunning.toString();
    EXPECT_EQ(ProgramSettings, expected);
    EXPECT_EQ(SystemModule::ProgramSettingsFileState(), SystemModule::SettingsFileState::Read);
    EXPECT_EQ(commentLoads, 1);
    EXPECT_TRUE(boxes.boxes.empty());
    // The stored end state was the normal one; the load changes it to running in memory and on
    // disk, so the file no longer says that the program ended normally.
    ProgramSettingsRecord onDisk;
    ASSERT_TRUE(SystemModule::ReadProgramSettingsBytes(SettingsFileBytes(), onDisk));
    EXPECT_EQ(onDisk, expected);

    // The rest of the program reads the same values under its own names.
    EXPECT_EQ(FileModule::GenbaListFolder, sites);
    EXPECT_EQ(FileModule::WorkFolderPath, stored.WorkFolder);
    EXPECT_FALSE(FileModule::LoadDynaSetting);
    EXPECT_EQ(CurrentDateFormat, 3);
    GenbaRecord newSite;
    GenbaModule::ClearGenbaRecord(newSite);
    EXPECT_EQ(newSite.DateFormat, 3);

    // The site-list folder gone too: every folder falls back to the default.
    ASSERT_TRUE(QDir(sites).removeRecursively());
    ASSERT_TRUE(QDir(conversion).removeRecursively());
    EXPECT_EQ(SystemModule::LoadProgramSettings(), SystemModule::LoadSettingsResult::Loaded);
    EXPECT_EQ(ProgramSettings.SiteListFolder, root + QStringLiteral("/現場一覧"));
    EXPECT_EQ(ProgramSettings.TextFileFolder, ProgramSettings.SiteListFolder);
    EXPECT_EQ(ProgramSettings.ConversionFolder, ProgramSettings.SiteListFolder);
}

TEST_F(ProgramSettingsFileTest, ADamagedFileIsToldOnceKeptAsABackupAndWrittenWithTheDefaults)
{
    // Ends after the length of the work folder: one character is announced and none follows.
    const QByteArray damaged = Bytes({SettingsHead, "00 00 19 00 01 00"});
    PutSettingsFile(damaged);
    ProgramSettings.DateFormat = 4;

    EXPECT_EQ(SystemModule::LoadProgramSettings(), SystemModule::LoadSettingsResult::LoadedWithErrors);
    // Damaged means that the bad file was kept as a backup, so later saves may write;
    // ReadWithErrors in the next test blocks them.
    EXPECT_EQ(SystemModule::ProgramSettingsFileState(), SystemModule::SettingsFileState::Damaged);
    EXPECT_EQ(commentLoads, 1);
    ExpectDamagedFileKeptAside(boxes.boxes, SystemModule::ProgramSettingsPath(), QStringLiteral("システム設定ファイル"),
                               damaged);

    // The start-up save writes the defaults with the run's end state, a later save the user's values.
    ProgramSettingsRecord expected = Defaults();
    expected.EndState = EndStateRunning.toString();
    EXPECT_EQ(ProgramSettings, expected);
    ProgramSettingsRecord onDisk;
    ASSERT_TRUE(SystemModule::ReadProgramSettingsBytes(SettingsFileBytes(), onDisk));
    EXPECT_EQ(onDisk, expected);
    ProgramSettings.AutoSaveInterval = 30;
    EXPECT_EQ(SystemModule::SaveProgramSettings(), SystemModule::SaveSettingsResult::Saved);
    EXPECT_EQ(SettingsFileBytes(), *SystemModule::ProgramSettingsBytes(ProgramSettings));

    // The next start reads it without a word.
    EXPECT_EQ(SystemModule::LoadProgramSettings(), SystemModule::LoadSettingsResult::Loaded);
    EXPECT_EQ(ProgramSettings.AutoSaveInterval, 30);
    // Still the one box from the first load.
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(ProgramSettingsFileTest, ADamagedFileThatCannotBeKeptAsideIsNeverWrittenOver)
{
    const QByteArray damaged = Bytes({SettingsHead, "00 00 19 00 01 00"});
    PutSettingsFile(damaged);
    // A folder with something in it already has the backup's name, so the damaged file cannot be
    // kept there.
    ASSERT_TRUE(QDir().mkpath(SystemModule::ProgramSettingsPath() + QStringLiteral(".bak/x")));

    EXPECT_EQ(SystemModule::LoadProgramSettings(), SystemModule::LoadSettingsResult::LoadedWithErrors);
    EXPECT_EQ(ProgramSettings, Defaults());
    EXPECT_EQ(SystemModule::ProgramSettingsFileState(), SystemModule::SettingsFileState::ReadWithErrors);
    // Told once at the start; a later save is refused and said so.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("今回は上書きしません")));
    ProgramSettings.AutoSaveInterval = 30;
    EXPECT_EQ(SystemModule::SaveProgramSettings(), SystemModule::SaveSettingsResult::Refused);
    EXPECT_EQ(boxes.Texts().last(), notSaved);
    // The refused save has to leave the damaged bytes alone, since no backup of them could be
    // made.
    EXPECT_EQ(TestBytes::ToHex(SettingsFileBytes()), TestBytes::ToHex(damaged));
    EXPECT_EQ(ProgramSettings.AutoSaveInterval, 30); // the run goes on with the values in memory

    // A folder where the file should be cannot be read either.
    ASSERT_TRUE(QFile::remove(SystemModule::ProgramSettingsPath()));
    ASSERT_TRUE(QDir().mkpath(SystemModule::ProgramSettingsPath()));
    // A file that cannot be read is not the same as no file: with a folder of that name the load
    // gives LoadedWithErrors, not NoFile.
    EXPECT_EQ(SystemModule::LoadProgramSettings(), SystemModule::LoadSettingsResult::LoadedWithErrors);
    EXPECT_EQ(ProgramSettings, Defaults());
    EXPECT_EQ(SystemModule::ProgramSettingsFileState(), SystemModule::SettingsFileState::ReadWithErrors);
}

TEST_F(ProgramSettingsFileTest, AFailedSaveIsToldAndLeavesTheOldFileWhole)
{
    // No load has run in this test, so the folders a load would make are made here.
    ASSERT_TRUE(SystemModule::CreateProgramFolders());
    // Written over a longer file, the new one is exactly what was written.
    const QByteArray longer = Bytes({SettingsHead, SettingsAutoSave, SettingsTail, SettingsLast}) + QByteArray(300, 'x');
    // The 300 extra bytes would remain at the end if the save wrote over the old file without
    // shortening it.
    PutSettingsFile(longer);
    ProgramSettings.AutoSaveInterval = 45;
    EXPECT_EQ(SystemModule::SaveProgramSettings(), SystemModule::SaveSettingsResult::Saved);
    const QByteArray saved = SettingsFileBytes();
    EXPECT_EQ(saved, *SystemModule::ProgramSettingsBytes(ProgramSettings));
    ProgramSettingsRecord read;
    ASSERT_TRUE(SystemModule::ReadProgramSettingsBytes(saved, read));
    EXPECT_EQ(read, ProgramSettings);

    // A text that cannot be stored: nothing is written and the user is told.
    ProgramSettings.WorkFolder = QString(40000, QLatin1Char('x'));
    EXPECT_EQ(SystemModule::SaveProgramSettings(), SystemModule::SaveSettingsResult::Failed);
    // The record cannot be turned into bytes, so the last good save stays as it was.
    EXPECT_EQ(SettingsFileBytes(), saved);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, notSaved);
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(ProgramSettings.WorkFolder.size(), 40000);

    // A file that cannot be replaced.
    ProgramSettings.WorkFolder.clear();
    ASSERT_TRUE(QFile::remove(SystemModule::ProgramSettingsPath()));
    // A folder that is not empty cannot be replaced by a file, so this save fails although the
    // record itself can be stored again.
    ASSERT_TRUE(QDir().mkpath(SystemModule::ProgramSettingsPath() + QStringLiteral("/inside")));
    EXPECT_EQ(SystemModule::SaveProgramSettings(), SystemModule::SaveSettingsResult::Failed);
    EXPECT_EQ(boxes.Texts(), QStringList({notSaved, notSaved}));
    // Names with a leading dot are hidden on Unix, so without QDir::Hidden the search would find
    // nothing there, whatever was left.
    QDirIterator left(root, {QStringLiteral(".GraphSys.ini*")}, QDir::Files | QDir::Hidden);
    EXPECT_FALSE(left.hasNext()) << "a temporary was left behind";
}

TEST_F(ProgramSettingsFileTest, AProgramFolderThatCannotBeMadeIsToldAndStopsTheStart)
{
    const QString blocker = temp.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A folder cannot be made below a plain file, so creating the data folder has to fail.
    SystemModule::SetDataRoot(blocker + QStringLiteral("/data"));
    EXPECT_EQ(SystemModule::LoadProgramSettings(), SystemModule::LoadSettingsResult::FoldersNotMade);
    EXPECT_EQ(boxes.Texts(), QStringList{blocker + QStringLiteral("/dataの下にフォルダが作成できませんでした。")});
    // The start stops at the folders: the depth comments are not loaded either.
    EXPECT_EQ(commentLoads, 0);
}

TEST_F(ProgramSettingsFileTest, ProgramFolderNamesAndVersionTexts)
{
    const QString parent = root + QStringLiteral("/旧バージョン互換用フォルダ");
    // 0, 7 and -1 lie just outside the versions with a folder of their own, and get the parent
    // instead of a made-up name.
    EXPECT_EQ(SystemModule::OldVersionFolder(0), parent);
    EXPECT_EQ(SystemModule::OldVersionFolder(7), parent);
    EXPECT_EQ(SystemModule::OldVersionFolder(-1), parent);
    EXPECT_EQ(SystemModule::OldVersionFolder(1), parent + QStringLiteral("/Ver1"));
    EXPECT_EQ(SystemModule::OldVersionFolder(6), parent + QStringLiteral("/Ver6"));
    EXPECT_EQ(SystemModule::ExcelFilesPath(), ResourceFolder::Path() + QStringLiteral("/ExcelFiles/"));
    EXPECT_EQ(SystemModule::SaveFormatVersionText(999), QStringLiteral("7.03.000"));
    // 0 gives the same text as 999, while 4 has one of its own.
    EXPECT_EQ(SystemModule::SaveFormatVersionText(0), QStringLiteral("7.03.000"));
    EXPECT_EQ(SystemModule::SaveFormatVersionText(4), QStringLiteral("4.00.007"));
}

} // namespace
