/*
 * Checks lookup in and changes to an INI-style profile kept as CP932 bytes. A text is encoded,
 * parsed by FromBytes, then read with GetString or changed with WriteString, and ToBytes gives the
 * bytes back. Several checks parse those bytes again, so that what is written is also shown to be
 * readable.
 */
#include "common/PrivateProfile.h"

#include "platform/Cp932.h"

#include "TestBytes.h"

#include <gtest/gtest.h>

namespace {

// Goes through encoded bytes instead of handing over the text, so the tests also cover the
// two-byte characters in names and values.
PrivateProfile ProfileOf(const QString& text)
{
    return PrivateProfile::FromBytes(Cp932::Encode(text));
}

} // namespace

TEST(PrivateProfile, LookupFollowsThePrivateProfileRules)
{
    // The line ends are mixed: CR LF, a lone LF and a lone CR each have to end a line. If the lone
    // CR did not, "key=second" would become part of the value of Key. The blanks inside "[ Other
    // ]" are no part of the section's name.
    const PrivateProfile profile = ProfileOf(QStringLiteral("orphan=0\r\n"
                                                           "[アイコン]\r\n"
                                                           "  チェック  =  1  \r\n"
                                                           "Quoted=\"  a b  \"\r\n"
                                                           "Single='x'\r\n"
                                                           "Half=\"y\r\n"
                                                           "Formula=a=b\r\n"
                                                           "no equals sign\r\n"
                                                           "[ Other ]\n"
                                                           "Key=first\r"
                                                           "key=second\n"
                                                           "[other]\r\n"
                                                           "Key=third\r\n"
                                                           "Empty=\r\n"));
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    // Names match without regard to case. Blanks around a value go first, then one matching pair
    // of quotes, so the blanks within "  a b  " survive while the single quote mark of Half stays.
    // A value begins after the first equals sign, which leaves a=b for Formula.
    const Case cases[] = {
        {"アイコン", "チェック", "1"},
        {"アイコン", "quoted", "  a b  "},
        {"アイコン", "single", "x"},
        {"アイコン", "half", "\"y"},
        {"アイコン", "formula", "a=b"},
        {"アイコン", "no equals sign", "default"},
        {"アイコン", "orphan", "default"}, // before every section
        {"OTHER", "KEY", "first"},         // the first section and key of the name
        {"other", "empty", "default"},     // only in the second section of the name
        {"missing", "Key", "default"},
    };
    for (const Case& c : cases) {
        // The default is passed with two trailing blanks, yet "default" is expected: trailing
        // blanks are cut from the default as well.
        EXPECT_EQ(profile.GetString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("default  ")),
                  QString::fromUtf8(c.expected))
            << c.section << " " << c.key;
    }
}

TEST(PrivateProfile, WritingChangesOnlyTheEntryItTouches)
{
    PrivateProfile profile = ProfileOf(QStringLiteral("; 表示設定\r\n"
                                                     "[アイコン]\r\n"
                                                     "Check=1\r\n"
                                                     "\r\n"
                                                     "[3DCAD出力]\r\n"
                                                     "パス=D:\\CAD\r\n"));
    // CHECK finds the entry Check; the line keeps its stored spelling and only the value changes.
    profile.WriteString(QStringLiteral("アイコン"), QStringLiteral("CHECK"), QStringLiteral("0"));
    // A new key goes below the last entry of its section and above the blank line, so the gap
    // before the next section remains.
    profile.WriteString(QStringLiteral("アイコン"), QStringLiteral("幅"), QStringLiteral("120"));
    profile.WriteString(QStringLiteral("新規"), QStringLiteral("キー"), QStringLiteral("値"));
    EXPECT_EQ(Cp932::Decode(profile.ToBytes()), QStringLiteral("; 表示設定\r\n"
                                                               "[アイコン]\r\n"
                                                               "Check=0\r\n"
                                                               "幅=120\r\n"
                                                               "\r\n"
                                                               "[3DCAD出力]\r\n"
                                                               "パス=D:\\CAD\r\n"
                                                               "[新規]\r\n"
                                                               "キー=値\r\n"));

    PrivateProfile fresh;
    // A null value writes an entry with nothing after the equals sign; it does not remove the key.
    fresh.WriteString(QStringLiteral("3DCAD出力"), QStringLiteral("パス"), QString());
    EXPECT_EQ(TestBytes::ToHex(fresh.ToBytes()),
              TestBytes::ToHex(Cp932::Encode(QStringLiteral("[3DCAD出力]\r\nパス=\r\n"))));
    const PrivateProfile read = PrivateProfile::FromBytes(fresh.ToBytes());
    // The key exists, so its empty value is returned and not the default "x". QString treats null
    // and empty as equal here.
    EXPECT_EQ(read.GetString(QStringLiteral("3dcad出力"), QStringLiteral("パス"), QStringLiteral("x")), QString());
}

TEST(PrivateProfile, AnyBytesAreReadWithoutFailing)
{
    // The second bytes of "ー" and "‐" are those of "[" and "]": they must not cut a name.
    const PrivateProfile profile = ProfileOf(QStringLiteral("[ー‐表]\r\nー‐=ソ\r\n"));
    // The second byte of "ソ" is that of a backslash, so the value too has to be read by
    // characters, not by bytes.
    EXPECT_EQ(profile.GetString(QStringLiteral("ー‐表"), QStringLiteral("ー‐")), QStringLiteral("ソ"));

    // Damage may hit the section or key name, so the first read has no predictable result and only
    // has to return. After the write the entry must be found, even in bytes that were parsed,
    // written and parsed again.
    TestBytes::ForEachDamagedCopy(Cp932::Encode(QStringLiteral("[アイコン]\r\nチェック=1\r\n")), 500,
                                  [](const QByteArray& bytes) {
                                      PrivateProfile damaged = PrivateProfile::FromBytes(bytes);
                                      damaged.GetString(QStringLiteral("アイコン"), QStringLiteral("チェック"));
                                      damaged.WriteString(QStringLiteral("アイコン"), QStringLiteral("チェック"),
                                                          QStringLiteral("0"));
                                      EXPECT_EQ(PrivateProfile::FromBytes(damaged.ToBytes())
                                                    .GetString(QStringLiteral("アイコン"), QStringLiteral("チェック")),
                                                QStringLiteral("0"));
                                  });
}
