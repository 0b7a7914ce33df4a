// The soil and rock symbol catalogue: lookups by name and id, the symbol list
// order, and the pattern pictures the program ships for it.
#include "document/soil/CHistogramFigure.h"
#include "drawing/PatternFolder.h"
#include "platform/Cp932.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

// The category selects the set that is searched: 0 for "土質", 1 for "岩" and 2 for "全地連"; other
// numbers find nothing. "砂" is in all three with the ids 51, 19 and 72, so a name without its
// category is ambiguous. An empty name gives 0 in the first two sets but no result in the third,
// and callers must keep 0 apart from no result.
TEST(SoilSymbolCatalogue, SymbolsAreFoundByNameInTheirSet)
{
    struct Case {
        int16_t category;
        const char16_t* name;
        std::optional<int16_t> position; // mode 0
        std::optional<int16_t> id;       // mode 1
    };
    const Case cases[] = {
        {2, u"盛土", 1, 60},
        {0, u"砂", 202, 51},
        {1, u"砂", 170, 19},
        {2, u"砂", 13, 72},
        {0, u"かんらん岩", std::nullopt, std::nullopt},
        {1, u"かんらん岩", 155, 4},
        {2, u"かんらん岩", 63, 122},
        {0, u"マサ", 194, 43},
        {1, u"マサ", 158, 7},
        {0, u"", 0, 0},
        {1, u"", 0, 0},
        {2, u"", std::nullopt, std::nullopt},
        {3, u"砂", std::nullopt, std::nullopt},
        {-1, u"砂", std::nullopt, std::nullopt},
        {2, u"方解石脈", 151, 210},
        {0, u"表土", 152, 1},
        {2, u"ｽｺﾘｱ", std::nullopt, std::nullopt}, // width counts
    };
    // Both modes are asked for the same name, so a position and an id that do not belong together
    // would show up.
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(CHistogramFigure::GetHistogramId(c.category, name, 0), c.position) << c.category << " " << name.toStdString();
        EXPECT_EQ(CHistogramFigure::GetHistogramId(c.category, name, 1), c.id) << c.category << " " << name.toStdString();
    }
}

// Mode 0 gives the name, mode 1 the picture's path and mode 2 the text of the drop-down list;
// another mode gives an empty string, as does an id outside the catalogue.
TEST(SoilSymbolCatalogue, NamesPathsAndListTexts)
{
    struct Case {
        int32_t id;
        int16_t mode;
        const char16_t* expected;
    };
    // A valid symbol need not have a picture: ids 1, 60 and 201 have an empty path. The picture
    // may also carry another name than the symbol, as with id 210, "方解石脈", which uses "石英脈".
    const Case cases[] = {
        {0, 0, u""},
        {0, 1, u""},
        {0, 2, u""},
        {-5, 0, u""},
        {-5, 2, u""},
        {4, 2, u" 岩  |かんらん岩"},
        {51, 2, u"土質|砂"},
        {60, 2, u"全地連  層相 |盛土"},
        {1, 2, u"表土"},
        {101, 1, u"全地連\\礫岩"},
        {51, 1, u"土質\\砂"},
        {4, 1, u"岩\\かんらん岩"},
        {1, 1, u""},
        {60, 1, u""},
        {201, 1, u""},
        {201, 0, u"空洞"},
        {72, 0, u"砂"},
        {210, 1, u"全地連\\石英脈"},
        {51, 3, u""},
        {211, 0, u""},
        {211, 2, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CHistogramFigure::GetHistogramInfo(c.id, c.mode), QString::fromUtf16(c.expected))
            << c.id << " mode " << c.mode;
}

TEST(SoilSymbolCatalogue, TheSymbolListOrder)
{
    const auto order = CHistogramFigure::GetComboArray();
    // The ends of the two blocks behind the blank entry: positions 1 to 151 begin with id 60 and
    // end with 210, positions 152 to 210 begin with id 1 and end with 59.
    const std::pair<int, int32_t> held[] = {{0, 0}, {1, 60}, {151, 210}, {152, 1}, {210, 59}};
    for (const auto& [position, id] : held)
        EXPECT_EQ(order[size_t(position)], id) << position;

    // Ids that are negative or past the last symbol fall back to position 0, the blank entry.
    const std::pair<int32_t, int16_t> positions[] = {{0, 0},     {60, 1},   {210, 151}, {1, 152},
                                                     {59, 210},  {-3, 0},   {211, 0},   {100000, 0}};
    for (const auto& [id, position] : positions)
        EXPECT_EQ(CHistogramFigure::getComboId(id), position) << id;
    // The round trip also shows that no id stands at two positions, since `getComboId` can return
    // only one of them.
    for (int p = 0; p < CHistogramFigure::SymbolCount; ++p)
        EXPECT_EQ(CHistogramFigure::getComboId(order[size_t(p)]), p);
}

TEST(SoilSymbolCatalogue, GroupsAndListTextsAreWhole)
{
    QSet<QString> listTexts;
    // Starts at 1 because id 0 is the blank entry, whose name is empty.
    for (int32_t id = 1; id <= CHistogramFigure::LastSoilId; ++id) {
        EXPECT_FALSE(CHistogramFigure::GetHistogramInfo(id, 0).isEmpty()) << id;
        const QString text = CHistogramFigure::GetHistogramInfo(id, 2);
        listTexts.insert(text);
        if (id >= 60) {
            // The part before the bar is measured in CP932 bytes, where a kanji takes two. "全地連
            // 層相 " has 6 + 2 + 4 + 1 = 13 bytes but only 8 characters.
            EXPECT_EQ(Cp932::Encode(text.section(QLatin1Char('|'), 0, 0)).size(), 13) << id;
        }
    }
    // A set drops repeated texts, so equal counts prove that they all differ. The names alone
    // would not, as "砂" shows.
    EXPECT_EQ(listTexts.size(), CHistogramFigure::LastSoilId) << "every list text names one symbol";
}

// 200 symbols name 130 pictures; each one ships, reads as a picture, is pure
// black and white (which screens draw by its black pixels alone), and no two
// look the same.
TEST(SoilSymbolCatalogue, EveryPatternPictureShipsAndIsItsOwn)
{
    PatternFolder::SetPath(QStringLiteral(TERVIX_PATTERN_DIR));
    QSet<QString> paths;
    QMap<QString, int> perGroup;
    int withPicture = 0;
    for (int32_t id = 0; id <= CHistogramFigure::LastSoilId; ++id) {
        const QString path = CHistogramFigure::GetHistogramInfo(id, 1);
        if (path.isEmpty())
            continue;
        ++withPicture;
        // Must come before the insert below: a picture shared by several symbols is counted in its
        // group only the first time it is met.
        if (!paths.contains(path))
            ++perGroup[path.section(QLatin1Char('\\'), 0, 0)];
        paths.insert(path);
    }
    // Symbols that share a picture are counted singly here, while `paths` holds each picture once;
    // the groups add up to 36 + 20 + 74 = 130.
    EXPECT_EQ(withPicture, 200);
    EXPECT_EQ(paths.size(), 130);
    EXPECT_EQ(perGroup.value(QStringLiteral("岩")), 36);
    EXPECT_EQ(perGroup.value(QStringLiteral("土質")), 20);
    EXPECT_EQ(perGroup.value(QStringLiteral("全地連")), 74);

    QSet<QByteArray> looks;
    for (const QString& path : paths) {
        const QImage picture = PatternFolder::Picture(path);
        ASSERT_FALSE(picture.isNull()) << path.toStdString();
        EXPECT_GE(picture.width(), 8) << path.toStdString();
        EXPECT_TRUE(PatternFolder::PictureInPass(path).blackAndWhite) << path.toStdString();
        // One common pixel format makes equal pictures give equal bytes, however their files store
        // them. Rows of 32-bit pixels have no padding that could disturb the hash.
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        looks.insert(QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes()),
            QCryptographicHash::Sha1));
    }
    EXPECT_EQ(looks.size(), 130);
    PatternFolder::SetPath({});
}
