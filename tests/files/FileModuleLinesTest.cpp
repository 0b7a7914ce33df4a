#include "files/FileModule.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* line;
    int count;
    int blank;
    std::vector<const char*> fields;
    bool dated;
};

struct LastCase {
    const char* line;
    int n;
    int blank;
    const char* remark;
};

} // namespace

TEST(FileModuleLines, SplitDataLineCutsFieldsAsTheReadersExpect)
{
    const SplitCase cases[] = {
        // Minute layout of a water-level line: every part its own field.
        {"2021/03/04,05:06,1.25,memo", 7, 0, {"2021", "03", "04", "05", "06", "1.25", "memo"}, true},
        // Two commas in a row keep an empty field; the rest stays whole.
        {"2021/03/04,,memo,x", 5, 0, {"2021", "03", "04", "", "memo,x"}, true},
        // A run of blanks in blank mode gives no empty field; leading blanks are skipped.
        {"   2021/03/04   1.5   memo text", 5, 1, {"2021", "03", "04", "1.5", "memo text"}, true},
        // Count 2 on three comma fields: the second keeps the comma after it.
        {"a,b,c", 2, 0, {"a", "b,c"}, false},
        // Blank mode, a date and a level only: the fifth field stays empty.
        {"2021/03/04 1.5", 5, 1, {"2021", "03", "04", "1.5", ""}, true},
        // A depth row holds no "/": not a date line; a leading comma gives an empty first field.
        {",1.5,2", 4, 0, {"", "1.5", "2", ""}, false},
        {" 1.00,  12.3, -4.5", 6, 0, {"1.00", "12.3", "-4.5", "", "", ""}, false},
        // A "/" only in the unsplit rest does not make a date line.
        {"1,2,a/b", 3, 0, {"1", "2", "a/b"}, false},
        // In blank mode a comma is an ordinary character.
        {"1,5 2", 3, 1, {"1,5", "2", ""}, false},
        // A "/" or ":" right after a comma starts no field.
        {"2021,/03", 4, 0, {"2021", "03", "", ""}, true},
        {"", 5, 0, {"", "", "", "", ""}, false},
    };
    for (const SplitCase& c : cases) {
        QStringList fields{QStringLiteral("stale")};
        const QString result = FileModule::SplitDataLine(QString::fromUtf8(c.line), c.count, fields, c.blank);
        QStringList expected;
        for (const char* f : c.fields)
            expected.append(QString::fromUtf8(f));
        EXPECT_EQ(fields.mid(0, c.count), expected) << c.line;
        EXPECT_EQ(result, c.dated ? QStringLiteral("@") : QString()) << c.line;
    }
}

TEST(FileModuleLines, TakeLastFieldTakesTheRestOfTheLineFromItsItem)
{
    const LastCase cases[] = {
        {"2021/03/04,1.5,a,b", 3, 0, "a,b"},
        {"2021/03/04,1.5,,x", 3, 0, ",x"},
        {"2021/03/04,1.5", 3, 0, " "},
        {"2021/03/04,1.5,   ", 3, 0, " "},
        {"2021/03/04,1.5,", 3, 0, " "},
        {"2021/03/04,05:06:07,12.34567,check", 4, 0, "check"},
        {"2021/03/04   13   1.5   memo text", 4, 1, "memo text"},
        {"  2021/03/04 1.5 memo", 3, 1, "1.5 memo"}, // the leading blanks are the first run
        {"2021/03/04 1.5", 3, 1, " "},
        {"2021/03/04  memo", 3, 1, " "},
        {"abc ", 2, 1, ""}, // blanks alone after the run: an empty remark
        {"2021/03/04,1.5,a/b:c d", 3, 0, "a/b:c d"},
    };
    for (const LastCase& c : cases) {
        QStringList fields(5);
        FileModule::TakeLastField(QString::fromUtf8(c.line), fields, 5, c.n, c.blank);
        EXPECT_EQ(fields[4], QString::fromUtf8(c.remark)) << c.line;
    }
}
