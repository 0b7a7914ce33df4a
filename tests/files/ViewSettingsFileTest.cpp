/*
 * Checks how the icon check and the 3D CAD path travel between the global ViewSettings record and
 * a small text file under the data root. The fixture points the data root at a temporary folder;
 * tests write the file as raw bytes, call the loaders or savers, and compare both the record and
 * the bytes. Loading creates a missing file but leaves an existing one alone, and saving keeps the
 * lines it does not own.
 */
#include "files/ViewSettingsFile.h"

#include "common/ViewSettings.h"
#include "files/SystemModule.h"

#include "TestBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// "[アイコン]" "チェック=1" "[3DCAD出力]" "パス=", each ended by CR LF.
constexpr char FreshViewFile[] = "5B 83 41 83 43 83 52 83 93 5D 0D 0A"
                                 "83 60 83 46 83 62 83 4E 3D 31 0D 0A"
                                 "5B 33 44 43 41 44 8F 6F 97 CD 5D 0D 0A"
                                 "83 70 83 58 3D 0D 0A";

class ViewSettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        SystemModule::SetDataRoot(temp.path());
        // The record is global and outlives a test, so it is reset here and again in TearDown.
        ViewSettings = ViewSettingsRecord{0, {}}; // as at the start of a run
    }

    void TearDown() override
    {
        SystemModule::SetDataRoot({});
        ViewSettings = ViewSettingsRecord{0, {}};
    }

    static void PutViewFile(const QByteArray& bytes)
    {
        QFile file(SystemModule::ViewSettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    static QByteArray ViewFileBytes()
    {
        QFile file(SystemModule::ViewSettingsPath());
        // The marker keeps a file that cannot be opened apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static void LoadBoth()
    {
        SystemModule::LoadIconCheck();
        SystemModule::Load3DCadPath();
    }

    QTemporaryDir temp;
};

TEST_F(ViewSettingsFileTest, AMissingFileIsCreatedWithBothDefaultsByTheFirstLoader)
{
    // A path left in memory must go when the new file is made, since that file holds an empty
    // path.
    ViewSettings.Cad3DPath = QStringLiteral("/old");
    SystemModule::LoadIconCheck();
    EXPECT_EQ(TestBytes::ToHex(ViewFileBytes()), TestBytes::ToHex(TestBytes::FromHex(FreshViewFile)));
    EXPECT_EQ(ViewSettings.IconCheck, 1);
    EXPECT_TRUE(ViewSettings.Cad3DPath.isEmpty());
    // The second loader finds the file already there and must not write it again.
    SystemModule::Load3DCadPath();
    EXPECT_TRUE(ViewSettings.Cad3DPath.isEmpty());
    EXPECT_EQ(TestBytes::ToHex(ViewFileBytes()), TestBytes::ToHex(TestBytes::FromHex(FreshViewFile)));
}

TEST_F(ViewSettingsFileTest, SavedValuesReadBackAndTheFilesOtherLinesStay)
{
    PutViewFile("; kept\r\n[other]\r\nx=1\r\n");
    ViewSettings.IconCheck = 0;
    // Longer than the 254 characters an older reader kept: read back whole.
    ViewSettings.Cad3DPath = QStringLiteral("/home/作業/出力/") + QString(300, QLatin1Char('d'));
    ASSERT_TRUE(SystemModule::SaveIconCheck());
    ASSERT_TRUE(SystemModule::Save3DCadPath());
    // Kept aside because the record is overwritten next; the comparison then proves that the
    // values came from the file.
    const ViewSettingsRecord saved = ViewSettings;

    ViewSettings = ViewSettingsRecord{1, QStringLiteral("/elsewhere")};
    LoadBoth();
    EXPECT_EQ(ViewSettings, saved);
    EXPECT_TRUE(ViewFileBytes().startsWith("; kept\r\n[other]\r\nx=1\r\n"));
}

TEST_F(ViewSettingsFileTest, AMissingOrUnreadableKeyKeepsTheCheckAndEmptiesThePath)
{
    struct Case {
        const char* file;
        int16_t before;
        int16_t expected;
    };
    // The section and key bytes are those of FreshViewFile. "abc" is no number and 40000 is above
    // 32767, the int16_t limit, so both leave the check at 1. Blanks around the 0 do no harm.
    const Case cases[] = {
        {"[other]\r\n", 0, 0}, // no key: 0 at the first load of a run
        {"[other]\r\n", 1, 1},
        {"[\x83\x41\x83\x43\x83\x52\x83\x93]\r\n\x83\x60\x83\x46\x83\x62\x83\x4E=abc\r\n", 1, 1},
        {"[\x83\x41\x83\x43\x83\x52\x83\x93]\r\n\x83\x60\x83\x46\x83\x62\x83\x4E=40000\r\n", 1, 1},
        {"[\x83\x41\x83\x43\x83\x52\x83\x93]\r\n\x83\x60\x83\x46\x83\x62\x83\x4E= 0 \r\n", 1, 0},
    };
    for (const Case& c : cases) {
        PutViewFile(QByteArray(c.file));
        ViewSettings = ViewSettingsRecord{c.before, QStringLiteral("/old")};
        LoadBoth();
        EXPECT_EQ(ViewSettings.IconCheck, c.expected) << c.file;
        EXPECT_TRUE(ViewSettings.Cad3DPath.isEmpty()) << c.file;
        EXPECT_EQ(ViewFileBytes(), QByteArray(c.file)) << "a loader changed the file";
    }
}

TEST_F(ViewSettingsFileTest, APathThatWouldNotReadBackAndAnUnreadableFileAreNotWritten)
{
    PutViewFile(TestBytes::FromHex(FreshViewFile));
    // A line break would split the value over two lines, and the first sample would even add a
    // second section header. The third has characters that CP932 cannot hold.
    for (const QString& path : {QStringLiteral("/a\n[アイコン]"), QStringLiteral("/a\rb"), QStringLiteral("/caf\u00e9\U0001F600")}) {
        ViewSettings.Cad3DPath = path;
        EXPECT_FALSE(SystemModule::Save3DCadPath());
        EXPECT_EQ(TestBytes::ToHex(ViewFileBytes()), TestBytes::ToHex(TestBytes::FromHex(FreshViewFile)));
    }

    // A folder where the file should be: nothing is read or written, nothing breaks.
    ASSERT_TRUE(QFile::remove(SystemModule::ViewSettingsPath()));
    // A folder at this path makes opening the file fail for reading and for writing.
    ASSERT_TRUE(QDir().mkpath(SystemModule::ViewSettingsPath()));
    EXPECT_FALSE(SystemModule::SaveIconCheck());
    LoadBoth();
    // The check was 0 after SetUp and the test never sets it, so this 1 comes from the calls
    // above. It equals the default in a fresh file.
    EXPECT_EQ(ViewSettings.IconCheck, 1);
    EXPECT_TRUE(QFileInfo(SystemModule::ViewSettingsPath()).isDir());
}

} // namespace
