/*
 * Checks three things that request handling relies on: EasyProj4's conversion between degrees and
 * zone metres in both directions, its use as the callback of RequestParser, and the text helpers
 * for splitting, number formatting and code page conversion. BlToXy takes longitude, latitude and
 * returns easting as X, northing as Y, while XyToBl takes northing first, so a round trip has to
 * swap the two values. One test compares with a cs2cs process; the zone origins serve as exact
 * references for the rest of the projection checks.
 */
#include "mapviewer/request/EasyProj4.h"
#include "mapviewer/request/RequestParser.h"
#include "mapviewer/request/TextCodePage.h"

#include "platform/Cp932.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// PROJ's own command line tool, reading the same EPSG definitions: easting and
// northing of one WGS 84 point in a JGD2000 zone, or nothing.
std::vector<double> Cs2csEastingNorthing(double longitude, double latitude, int zone)
{
    QProcess cs2cs;
    // The zones are numbered consecutively, so zone 9 becomes EPSG:2451.
    cs2cs.start(QStringLiteral("cs2cs"), {QStringLiteral("-f"), QStringLiteral("%.6f"), QStringLiteral("EPSG:4326"),
                                          QStringLiteral("EPSG:%1").arg(2442 + zone)});
    if (!cs2cs.waitForStarted())
        return {};
    cs2cs.write(QByteArray::number(latitude, 'f', 9) + ' ' + QByteArray::number(longitude, 'f', 9) + '\n');
    cs2cs.closeWriteChannel();
    if (!cs2cs.waitForFinished() || cs2cs.exitCode() != 0)
        return {};
    const QStringList fields = QString::fromLatin1(cs2cs.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    if (fields.size() < 2)
        return {};
    // cs2cs prints northing first for these zones. The swap puts easting at index 0, matching
    // GetX() of the point from BlToXy.
    return {fields[1].toDouble(), fields[0].toDouble()};
}

struct ZoneOrigin {
    int zone;
    double longitude;
    double latitude;
};

// The natural origins of the 19 zones as their EPSG definitions state them.
const std::vector<ZoneOrigin> ZoneOrigins = {
    {1, 129.5, 33},  {2, 131, 33},
    {3, 132 + 10.0 / 60, 36},
    {4, 133.5, 33},
    {5, 134 + 20.0 / 60, 36},
    {6, 136, 36},
    {7, 137 + 10.0 / 60, 36},
    {8, 138.5, 36},
    {9, 139 + 50.0 / 60, 36},
    {10, 140 + 50.0 / 60, 40},
    {11, 140.25, 44}, {12, 142.25, 44}, {13, 144.25, 44}, {14, 142, 26}, {15, 127.5, 26}, {16, 124, 26},
    {17, 131, 26},    {18, 136, 20},    {19, 154, 26},
};

} // namespace

TEST(EasyProj4, TokyoTowerInZoneNineAgreesWithCs2cs)
{
    const EasyProj4 proj;
    const Geo::PointD p = proj.BlToXy(139.7454, 35.6586, 9);
    EXPECT_NEAR(p.GetX(), -7961.6295, 1E-4) << "easting";
    EXPECT_NEAR(p.GetY(), -37872.9744, 1E-4) << "northing";
    const std::vector<double> expected = Cs2csEastingNorthing(139.7454, 35.6586, 9);
    // This has to be an ASSERT: the vector is empty when cs2cs fails, and the next lines index it.
    ASSERT_EQ(expected.size(), 2u) << "cs2cs (proj-bin) must be installed";
    EXPECT_NEAR(p.GetX(), expected[0], 1E-5);
    EXPECT_NEAR(p.GetY(), expected[1], 1E-5);

    // Back: the northing goes first.
    const Geo::PointD back = proj.XyToBl(p.GetY(), p.GetX(), 9);
    EXPECT_NEAR(back.GetX(), 139.7454, 1E-9);
    EXPECT_NEAR(back.GetY(), 35.6586, 1E-9);
    // Easting first lands tens of kilometres away.
    const Geo::PointD swapped = proj.XyToBl(p.GetX(), p.GetY(), 9);
    // An unset point might also be far away and pass the distance check, so it is ruled out first.
    // The swapped point is off by about 0.27 degrees of latitude and 0.33 of longitude, together
    // about 0.43.
    ASSERT_FALSE(swapped.IsEmpty());
    EXPECT_GT(std::hypot(swapped.GetX() - 139.7454, swapped.GetY() - 35.6586), 0.2);
}

TEST(EasyProj4, EveryZoneOriginIsZeroZeroAndBack)
{
    const EasyProj4 proj;
    for (const ZoneOrigin& o : ZoneOrigins) {
        const Geo::PointD xy = proj.BlToXy(o.longitude, o.latitude, o.zone);
        EXPECT_NEAR(xy.GetX(), 0, 1E-3) << o.zone;
        EXPECT_NEAR(xy.GetY(), 0, 1E-3) << o.zone;
        const Geo::PointD bl = proj.XyToBl(0, 0, o.zone);
        // A millimetre is about 1e-8 degrees.
        EXPECT_NEAR(bl.GetX(), o.longitude, 1E-8) << o.zone;
        EXPECT_NEAR(bl.GetY(), o.latitude, 1E-8) << o.zone;
    }
}

TEST(EasyProj4, AZoneOutsideOneToNineteenIsZoneOne)
{
    const EasyProj4 proj;
    for (const int zone : {0, -1, 20}) {
        // 129.5, 33 is the origin of zone 1, so zero metres here and the same degrees on the way
        // back show the fallback in both directions. PlaneRectConverter raises an error for such
        // zones instead.
        const Geo::PointD xy = proj.BlToXy(129.5, 33, zone);
        EXPECT_NEAR(xy.GetX(), 0, 1E-3) << zone;
        EXPECT_NEAR(xy.GetY(), 0, 1E-3) << zone;
        const Geo::PointD bl = proj.XyToBl(0, 0, zone);
        EXPECT_NEAR(bl.GetX(), 129.5, 1E-8) << zone;
        EXPECT_NEAR(bl.GetY(), 33, 1E-8) << zone;
    }
}

TEST(EasyProj4, APointThatCannotBeConvertedGivesTheUnsetPoint)
{
    const EasyProj4 proj;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One bad input is enough to unset both coordinates: a NaN longitude, a latitude of 1000, a
    // NaN northing and an infinite easting are each paired with a usable value.
    for (const Geo::PointD& p : {proj.BlToXy(nan, 35, 9), proj.BlToXy(139.8, 1000, 9), proj.XyToBl(nan, 0, 9),
                                 proj.XyToBl(0, std::numeric_limits<double>::infinity(), 9)}) {
        EXPECT_EQ(p.GetX(), Geo::UnsetCoordinate);
        EXPECT_EQ(p.GetY(), Geo::UnsetCoordinate);
    }
}

TEST(EasyProj4, ARequestCentreInZoneNineIsReadInDegrees)
{
    const EasyProj4 proj;
    // The parser gets its projection as a callback. The lambda holds proj by reference, so proj
    // has to outlive the parser.
    RequestParser parser([&proj](double x, double y, int zone) { return proj.XyToBl(x, y, zone); });
    ASSERT_TRUE(parser.ReadBytes("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
                                 "<param><centerPos lonX=\"0\" latY=\"0\" jpRectNo=\"9\"/></param>"));
    // Zero metres in zone 9 is its origin, 139 degrees 50 minutes east and 36 north, so the centre
    // holds degrees once ReadBytes returns.
    EXPECT_NEAR(parser.GetCenterPos().lonX, 139.833333, 1E-6);
    EXPECT_NEAR(parser.GetCenterPos().latY, 36.0, 1E-6);
}

TEST(TextCodePage, SplitStringKeepsEmptyPiecesExceptAtTheEnd)
{
    const struct {
        std::string delimiter, text;
        // Only a piece after the final delimiter is dropped when empty: "a:" gives one piece, ":a"
        // gives two. Empty text gives none, and an empty delimiter leaves the text whole.
        std::vector<std::string> pieces;
    } cases[] = {
        {":", "host:8080", {"host", "8080"}},
        {":", "a::b", {"a", "", "b"}},
        {":", ":a", {"", "a"}},
        {":", "a:", {"a"}},
        {":", "", {}},
        {":", "plain", {"plain"}},
        {"::", "a::b::", {"a", "b"}},
        {"", "a:b", {"a:b"}},
    };
    for (const auto& c : cases) {
        // The element already present shows that SplitString appends to the vector and does not
        // clear it.
        std::vector<std::string> out{"kept"};
        SplitString(c.delimiter, out, c.text);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected) << c.text << " at " << c.delimiter;
    }
}

TEST(TextCodePage, FormatFixedHasSixDecimalsWhateverTheLocale)
{
    EXPECT_EQ(FormatFixed(0.8129), "0.812900");
    // The seventh decimal is rounded away, and the sign is kept.
    EXPECT_EQ(FormatFixed(-139.8333333), "-139.833333");
    EXPECT_EQ(FormatFixed(12345678.0), "12345678.000000");
}

TEST(TextCodePage, ConversionsRoundTripAndLeaveTheLocaleAlone)
{
    // A null argument only queries the locale. The name is copied because later setlocale calls
    // may overwrite the returned string.
    const std::string localeBefore = std::setlocale(LC_ALL, nullptr);
    const QString wide = QString::fromUtf8("表示:地すべり観測 A1");
    std::string narrow;
    EXPECT_EQ(WideToMultiByte(wide, narrow), 0);
    EXPECT_EQ(QByteArray::fromStdString(narrow), Cp932::Encode(wide));
    QString back;
    EXPECT_EQ(MultiByteToWide(narrow, back), 0);
    EXPECT_EQ(back, wide);

    // A character the code page cannot hold, and bytes that are no character.
    EXPECT_EQ(WideToMultiByte(QString::fromUtf8("a😀"), narrow), -1);
    // 0x81 is the first half of a two-byte character, so on its own it cannot be decoded.
    EXPECT_EQ(MultiByteToWide(std::string("\x81", 1), back), -1);

    // The buffer is cut before a whole character and always terminated.
    char buffer[6];
    // The fill makes a write past the stated size visible, and a missing terminator too.
    std::memset(buffer, 'x', sizeof buffer);
    // A size of 4 leaves three bytes for text beside the terminator. The first character takes
    // two, the second would need two more, so only the first is kept; cutting still returns 0.
    EXPECT_EQ(WideToMultiByteBuffer(QString::fromUtf8("表示abc"), buffer, 4), 0);
    EXPECT_EQ(std::string(buffer), Cp932::Encode(QString::fromUtf8("表")).toStdString());
    // Index 4 is the first byte beyond the stated size and has to keep its fill.
    EXPECT_EQ(buffer[4], 'x');
    EXPECT_EQ(WideToMultiByteBuffer(QString::fromUtf8("ab"), buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "ab");
    // With size 0 not even the terminator fits, so this is an error and not a cut.
    EXPECT_EQ(WideToMultiByteBuffer(QString::fromUtf8("ab"), buffer, 0), -1);

    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), localeBefore);
}
