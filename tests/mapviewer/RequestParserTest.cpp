#include "mapviewer/request/InstrumentKindNames.h"
#include "mapviewer/request/RequestParser.h"

#include "RequestFiles.h"

#include "common/Values.h"
#include "exchange/planview/CPlaneXml.h"
#include "files/CItem.h"
#include "files/InstrumentKind.h"
#include "platform/Cp932.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr char Declaration[] = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n";

// A document whose UTF-8 text (the test file's own) is put into the code page.
std::string Request(const char* body) { return Declaration + Cp932::Encode(QString::fromUtf8(body)).toStdString(); }

std::string Bytes(const char* utf8) { return Cp932::Encode(QString::fromUtf8(utf8)).toStdString(); }

void ExpectDefaultCentre(const CenterPosRecord& c, int baseJpProjNo)
{
    EXPECT_EQ(c.gsiClass, 0);
    EXPECT_EQ(c.level, 5);
    EXPECT_EQ(c.scaleRate, 0.8128668946369415);
    EXPECT_EQ(c.lonX, 137.77694444444447);
    EXPECT_EQ(c.latY, 38.25573888888889);
    EXPECT_EQ(c.jpRectNo, 0);
    EXPECT_EQ(c.baseJpProjNo, baseJpProjNo);
}

// Records what it was asked and answers a fixed point, or the empty one.
struct FakeProjection {
    struct Call {
        double x, y;
        int zone;
    };
    std::vector<Call> calls;
    bool fails = false;
    RequestParser::XyToBlFunction Function()
    {
        return [this](double x, double y, int zone) {
            calls.push_back({x, y, zone});
            return fails ? Geo::PointD() : Geo::PointD(139.5 + zone, 35.25);
        };
    }
};

class RequestParserTest : public ::testing::Test {
protected:
    QString Write(const std::string& bytes, const QString& name = QStringLiteral("Request.xml"))
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), qint64(bytes.size()));
        return path;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(RequestParserTest, ARequestWithoutCentreOrHostTakesTheDefaults)
{
    RequestParser parser;
    ASSERT_TRUE(parser.Read(Write(Request("<param><parts id=\"x\"><points/></parts></param>"))));
    ExpectDefaultCentre(parser.GetCenterPos(), 1);
    EXPECT_EQ(parser.GetHostName(), "UnKnown");
    EXPECT_EQ(parser.GetMode(), "Map");
    EXPECT_TRUE(parser.IsMapMode());
    ASSERT_EQ(parser.GetParts().size(), 1u);
    const PartsRecord& part = parser.GetParts()[0];
    EXPECT_EQ(part.GetId(), "x");
    EXPECT_EQ(part.GetName(), "");
    EXPECT_EQ(part.GetShape(), 1);
    EXPECT_EQ(part.GetColor(), 255);
    EXPECT_TRUE(part.GetPoints().empty());
}

TEST_F(RequestParserTest, TheCentreAndEveryPointFieldAreRead)
{
    RequestParser parser;
    ASSERT_TRUE(parser.Read(Write(Request(
        "<param><hostApp name=\"Tervix\" mode=\"Figure\"/>"
        "<centerPos latY=\"35.504167\" lonX=\"139.750000\" scaleRate=\"0.8129\" level=\"12\" gsiClass=\"3\" "
        "jpRectNo=\"0\" baseJpProjNo=\"9\"/>"
        "<parts name=\"地盤傾斜計\" id=\"地盤傾斜計表1\" shape=\"4\" color=\"32BE32\"><points>"
        "<point name=\"表1\" latY=\"35.5\" lonX=\"139.25\" jpRectNo=\"0\" referType=\"1\" visible=\"1\" "
        "filepath=\"/nowhere/表1.tlt\"/>"
        "<point name=\"表2\" latY=\"-20.5\" lonX=\"1234.5\" jpRectNo=\"7\" referType=\"3\" visible=\"0\"/>"
        "<point name=\"空\" latY=\"\" lonX=\"\" referType=\"1\" visible=\"true\"/>"
        "</points></parts></param>"))));
    const CenterPosRecord& c = parser.GetCenterPos();
    EXPECT_EQ(c.latY, 35.504167);
    EXPECT_EQ(c.lonX, 139.75);
    EXPECT_EQ(c.scaleRate, 0.8129);
    EXPECT_EQ(c.level, 12);
    EXPECT_EQ(c.gsiClass, 3);
    EXPECT_EQ(c.baseJpProjNo, 9);
    EXPECT_EQ(parser.GetHostName(), "Tervix");
    EXPECT_EQ(parser.GetMode(), "Figure");
    EXPECT_FALSE(parser.IsMapMode());

    ASSERT_EQ(parser.GetParts().size(), 1u);
    const PartsRecord& part = parser.GetParts()[0];
    // "表" ends in the byte of a backslash: the texts are kept as the code page's bytes.
    EXPECT_EQ(part.GetId(), TiltKindName + Bytes("表1"));
    EXPECT_EQ(part.GetName(), TiltKindName);
    EXPECT_EQ(part.GetShape(), 4);
    EXPECT_EQ(part.GetColor(), 0x32BE32);
    ASSERT_EQ(part.GetPoints().size(), 3u);
    const PointRecord& degrees = part.GetPoints()[0];
    EXPECT_EQ(degrees.GetName(), Bytes("表1"));
    EXPECT_TRUE(degrees.IsVisible());
    EXPECT_EQ(degrees.GetReferType(), 1);
    EXPECT_EQ(degrees.GetLonLatPoint().GetX(), 139.25);
    EXPECT_EQ(degrees.GetLonLatPoint().GetY(), 35.5);
    EXPECT_TRUE(degrees.GetPlanePoint().IsEmpty());
    EXPECT_EQ(degrees.GetFilePath(), Bytes("/nowhere/表1.tlt")) << "kept as it stands, never opened";

    const PointRecord& plane = part.GetPoints()[1];
    EXPECT_FALSE(plane.IsVisible());
    EXPECT_EQ(plane.GetReferType(), 3);
    EXPECT_EQ(plane.GetJpRectNo(), 7);
    EXPECT_EQ(plane.GetPlanePoint().GetX(), 1234.5);
    EXPECT_EQ(plane.GetPlanePoint().GetY(), -20.5);
    EXPECT_TRUE(plane.GetLonLatPoint().IsEmpty());

    const PointRecord& blank = part.GetPoints()[2];
    EXPECT_FALSE(blank.IsVisible()) << "only \"1\" shows a point";
    EXPECT_TRUE(blank.GetLonLatPoint().IsEmpty());
    EXPECT_EQ(blank.GetLonLatPoint().GetX(), Geo::UnsetCoordinate);
    EXPECT_EQ(blank.GetJpRectNo(), 0);
    EXPECT_NE(blank.GetKey(), degrees.GetKey());
}

TEST_F(RequestParserTest, PartsSharingAnIdEachCarryThePointsOfAllInDocumentOrder)
{
    RequestParser parser;
    ASSERT_TRUE(parser.ReadBytes(Request("<param>"
                                         "<parts id=\"A\" name=\"first\" shape=\"2\"><points><point name=\"a1\"/>"
                                         "<point name=\"a2\"/></points></parts>"
                                         "<parts name=\"no id\"/>"
                                         "<parts id=\"B\"><points><point name=\"b1\"/></points></parts>"
                                         "<parts id=\"A\" name=\"second\" color=\"ff\"><points><point name=\"a3\"/>"
                                         "</points></parts></param>")));
    const auto& parts = parser.GetParts();
    ASSERT_EQ(parts.size(), 3u);
    const auto names = [](const PartsRecord& part) {
        std::vector<std::string> out;
        for (const PointRecord& p : part.GetPoints())
            out.push_back(p.GetName());
        return out;
    };
    EXPECT_EQ(parts[0].GetName(), "first");
    EXPECT_EQ(parts[0].GetShape(), 2);
    EXPECT_EQ(names(parts[0]), (std::vector<std::string>{"a1", "a2", "a3"}));
    EXPECT_EQ(parts[1].GetId(), "B");
    EXPECT_EQ(names(parts[1]), (std::vector<std::string>{"b1"}));
    EXPECT_EQ(parts[2].GetName(), "second");
    EXPECT_EQ(parts[2].GetColor(), 255);
    EXPECT_EQ(names(parts[2]), (std::vector<std::string>{"a1", "a2", "a3"}));
}

TEST_F(RequestParserTest, ColoursAreTheTextAfterAnAddedHexPrefix)
{
    const std::pair<const char*, int> cases[] = {
        {"ff", 255}, {"0xff", 0}, {"FF0000", 0xFF0000}, {"32BE32", 0x32BE32}, {"", 0}, {"12zz", 0x12}, {"-1", 0}};
    for (const auto& [text, color] : cases) {
        RequestParser parser;
        const std::string doc = "<param><parts id=\"p\" color=\"" + std::string(text) + "\"><points/></parts></param>";
        ASSERT_TRUE(parser.ReadBytes(Declaration + doc)) << text;
        EXPECT_EQ(parser.GetParts().at(0).GetColor(), color) << text;
    }
}

TEST_F(RequestParserTest, OnlyTheExactModeMapIsTheMapModeAndAnyFigureStartsTheFigureMode)
{
    struct Case {
        const char* mode;
        bool map, figure;
    };
    const Case cases[] = {{"Map", true, false},    {"map", false, false},   {"MAP", false, false},
                          {"Map ", false, false},  {"figure", false, true}, {"Figure", false, true},
                          {"xFiGuRe2", false, true}, {"Figur", false, false}};
    for (const Case& c : cases) {
        RequestParser parser;
        ASSERT_TRUE(parser.ReadBytes(Declaration + std::string("<param><hostApp mode=\"") + c.mode + "\"/></param>"));
        EXPECT_EQ(parser.GetMode(), c.mode);
        EXPECT_EQ(parser.IsMapMode(), c.map) << c.mode;
        EXPECT_EQ(RequestParser::StartsFigureMode(parser.GetMode()), c.figure) << c.mode;
    }
    // The second byte of "デ" is the code of 'f', which is no letter there.
    EXPECT_FALSE(RequestParser::StartsFigureMode(Bytes("デigure")));
}

TEST_F(RequestParserTest, PlanePositionsOfAZoneAreConvertedToDegrees)
{
    FakeProjection projection;
    RequestParser parser(projection.Function());
    ASSERT_TRUE(parser.ReadBytes(Request(
        "<param><centerPos lonX=\"-1234.5\" latY=\"678.25\" jpRectNo=\"9\"/><parts id=\"p\"><points>"
        "<point name=\"zoned\" lonX=\"100\" latY=\"200\" jpRectNo=\"7\" referType=\"2\"/>"
        "<point name=\"half\" lonX=\"100\" latY=\"\" jpRectNo=\"7\" referType=\"2\"/>"
        "<point name=\"drawing\" lonX=\"100\" latY=\"200\" jpRectNo=\"7\" referType=\"3\"/>"
        "</points></parts></param>")));
    ASSERT_EQ(projection.calls.size(), 2u) << "the centre and the one whole plane position of a zone";
    EXPECT_EQ(projection.calls[0].x, -1234.5);
    EXPECT_EQ(projection.calls[0].y, 678.25);
    EXPECT_EQ(projection.calls[0].zone, 9);
    EXPECT_EQ(parser.GetCenterPos().lonX, 148.5);
    EXPECT_EQ(parser.GetCenterPos().latY, 35.25);
    EXPECT_EQ(parser.GetCenterPos().jpRectNo, 9);

    const auto& points = parser.GetParts().at(0).GetPoints();
    EXPECT_EQ(projection.calls[1].x, 100);
    EXPECT_EQ(projection.calls[1].y, 200);
    EXPECT_EQ(projection.calls[1].zone, 7);
    EXPECT_EQ(points[0].GetPlanePoint().GetX(), 100);
    EXPECT_EQ(points[0].GetLonLatPoint().GetX(), 146.5);
    EXPECT_EQ(points[0].GetLonLatPoint().GetY(), 35.25);
    EXPECT_TRUE(points[1].GetLonLatPoint().IsEmpty());
    EXPECT_TRUE(points[2].GetLonLatPoint().IsEmpty());

    // A failed conversion leaves a point in plane coordinates only; a centre
    // it leaves unset is no centre, and the request is refused.
    projection.fails = true;
    ASSERT_TRUE(parser.ReadBytes(Request("<param><parts id=\"p\">"
                                         "<points><point lonX=\"100\" latY=\"200\" referType=\"2\"/></points>"
                                         "</parts></param>")));
    EXPECT_TRUE(parser.GetParts().at(0).GetPoints().at(0).GetLonLatPoint().IsEmpty());
    EXPECT_EQ(parser.GetParts().at(0).GetPoints().at(0).GetPlanePoint().GetY(), 200);
    EXPECT_FALSE(parser.ReadBytes(Request("<param><centerPos lonX=\"1\" latY=\"2\" jpRectNo=\"9\"/><parts id=\"p\">"
                                          "<points/></parts></param>")));
    EXPECT_TRUE(parser.GetParts().empty());
    ExpectDefaultCentre(parser.GetCenterPos(), 0);

    // Zone 0 takes the centre as degrees, up to the poles and the 180th meridian.
    ASSERT_TRUE(parser.ReadBytes(Request("<param><centerPos lonX=\"-180\" latY=\"90\"/></param>")));
    EXPECT_EQ(parser.GetCenterPos().lonX, -180);
    EXPECT_EQ(parser.GetCenterPos().latY, 90);
    // The figure mode's centre is a drawing position, whatever the numbers.
    ASSERT_TRUE(parser.ReadBytes(Request("<param><hostApp mode=\"Figure\"/><centerPos lonX=\"-1234.5\" "
                                         "latY=\"678.25\"/></param>")));
    EXPECT_EQ(parser.GetCenterPos().lonX, -1234.5);
    EXPECT_EQ(parser.GetCenterPos().latY, 678.25);
}

// Each of these is refused whole: false, no parts, the default centre.
TEST_F(RequestParserTest, ABadRequestIsRefusedWholeAndDeletedAllTheSame)
{
    const std::string good = Request("<param><centerPos level=\"12\"/><parts id=\"p\"><points><point name=\"a\"/>"
                                     "</points></parts></param>");
    std::string deep = Declaration + std::string("<param>");
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    for (int i = 0; i < 100000; ++i)
        deep += "</a>";
    deep += "</param>";
    std::string oversize = Request("<param>");
    oversize.append(size_t(RequestParser::MaxFileBytes), ' ');
    oversize += "</param>";
    // A hundred parts of one id with a thousand points each, under a megabyte,
    // would carry a hundred thousand points apiece: ten million in all.
    std::string crowd = Request("<param>");
    std::string points = "<points>";
    for (int i = 0; i < 1000; ++i)
        points += "<point/>";
    points += "</points>";
    for (int i = 0; i < 100; ++i)
        crowd += "<parts id=\"same\">" + points + "</parts>";
    crowd += "</param>";

    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage", "\x89PNG\r\n\x1a\n\xff\xfe<<>>&&"},
        {"wrong root", Request("<request><parts id=\"p\"><points/></parts></request>")},
        {"unclosed", Request("<param><parts id=\"p\"><points></parts></param>")},
        {"level not a number", Request("<param><centerPos level=\"12a\"/></param>")},
        {"level out of range", Request("<param><centerPos level=\"99999999999\"/></param>")},
        {"scale not a number", Request("<param><centerPos scaleRate=\"x\"/></param>")},
        {"scale infinite", Request("<param><centerPos scaleRate=\"1e999\"/></param>")},
        {"point not a number", Request("<param><parts id=\"p\"><points><point lonX=\"nan\"/></points></parts></param>")},
        {"shape not a number", Request("<param><parts id=\"p\" shape=\"\"><points/></parts></param>")},
        {"colour too large", Request("<param><parts id=\"p\" color=\"FFFFFFFFFF\"><points/></parts></param>")},
        {"second part without points",
         Request("<param><parts id=\"p\"><points><point/></points></parts><parts id=\"q\"/></param>")},
        {"nested too deep", deep},
        {"document type", Request("<!DOCTYPE param><param/>")},
        {"centre north of the pole", Request("<param><centerPos lonX=\"139.75\" latY=\"90.5\"/></param>")},
        {"centre west of 180", Request("<param><centerPos lonX=\"-180.001\" latY=\"35\"/></param>")},
        {"centre far off", Request("<param><centerPos lonX=\"7e9\" latY=\"-9E+32\"/></param>")},
        {"too large", oversize},
        {"too many points", crowd},
    };
    for (const auto& [what, bytes] : cases) {
        RequestParser parser;
        ASSERT_TRUE(parser.ReadBytes(good));
        ASSERT_EQ(parser.GetParts().size(), 1u);
        const QString path = Write(bytes);
        EXPECT_EQ(ReadAndDeleteRequest(parser, path), RequestFileResult::Unreadable) << what;
        EXPECT_FALSE(QFile::exists(path)) << what;
        EXPECT_TRUE(parser.GetParts().empty()) << what;
        ExpectDefaultCentre(parser.GetCenterPos(), 0);
    }

    RequestParser parser;
    const QString path = Write(good);
    EXPECT_EQ(ReadAndDeleteRequest(parser, path), RequestFileResult::Read);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(parser.GetCenterPos().level, 12);
    EXPECT_EQ(ReadAndDeleteRequest(parser, path), RequestFileResult::Missing);
    EXPECT_FALSE(parser.Read(dir.path())) << "a folder is no request";
    EXPECT_TRUE(QDir(dir.path()).exists());
}

// The parser skips a document type's internal subset whole: end tags in it
// must not let the elements after it nest past the bound.
TEST_F(RequestParserTest, ARequestNestedBehindADocumentTypeIsRefusedAndDeleted)
{
    for (const int levels : {5000, 50000, 200000}) {
        const std::string bytes = RequestNestedBehindDoctype(levels);
        ASSERT_LE(bytes.size(), size_t(RequestParser::MaxFileBytes)) << levels;
        RequestParser parser;
        const QString path = Write(bytes);
        EXPECT_EQ(ReadAndDeleteRequest(parser, path), RequestFileResult::Unreadable) << levels;
        EXPECT_FALSE(QFile::exists(path)) << levels;
        EXPECT_TRUE(parser.GetParts().empty()) << levels;
        ExpectDefaultCentre(parser.GetCenterPos(), 0);
    }
}

// What the main program writes, read back.
TEST_F(RequestParserTest, TheMainProgramsRequestReadsBack)
{
    CPlaneXml xml;
    xml.SetMode(QStringLiteral("Figure"));
    xml.SetCenterPos(139.7454, 35.6586, 0, 9);
    const std::pair<int16_t, const std::string*> kinds[] = {{KindInclino, &InclinoKindName},
                                                            {KindDist, &DistKindName},
                                                            {KindTilt, &TiltKindName},
                                                            {KindGps, &GpsKindName},
                                                            {KindExpand, &ExpandKindName}};
    for (const auto& [kind, name] : kinds)
        xml.AddPoint(CItem(kind, QStringLiteral("表&<\"1\">")), 139.5 + kind, 35.25, 1, 0);
    xml.AddPoint(CItem(KindTilt, QStringLiteral("未測")), MissingValue, MissingValue, 1, 0);
    const QString path = dir.filePath(QStringLiteral("Request.xml"));
    ASSERT_TRUE(xml.Save(path));

    RequestParser parser;
    ASSERT_EQ(ReadAndDeleteRequest(parser, path), RequestFileResult::Read);
    EXPECT_EQ(parser.GetMode(), "Figure");
    EXPECT_FALSE(parser.IsMapMode());
    EXPECT_EQ(parser.GetCenterPos().lonX, 139.7454);
    EXPECT_EQ(parser.GetCenterPos().latY, 35.6586);
    EXPECT_EQ(parser.GetCenterPos().level, 12);
    EXPECT_EQ(parser.GetCenterPos().scaleRate, 0.8129);
    EXPECT_EQ(parser.GetCenterPos().baseJpProjNo, 9);
    const std::string instrument = Bytes("表&<\"1\">");
    ASSERT_EQ(parser.GetParts().size(), 6u);
    for (size_t i = 0; i < 5; ++i) {
        const PartsRecord& part = parser.GetParts()[i];
        const auto [kind, name] = kinds[i];
        EXPECT_EQ(part.GetName(), *name);
        EXPECT_EQ(part.GetId(), *name + instrument);
        EXPECT_EQ(part.GetShape(), CItem(kind, {}).MarkTypeNo());
        EXPECT_EQ(part.GetColor(), CItem(kind, {}).MarkColor());
        ASSERT_EQ(part.GetPoints().size(), 1u);
        EXPECT_EQ(part.GetPoints()[0].GetName(), instrument);
        EXPECT_EQ(part.GetPoints()[0].GetLonLatPoint().GetX(), 139.5 + kind);
        EXPECT_EQ(part.GetPoints()[0].GetLonLatPoint().GetY(), 35.25);
        EXPECT_TRUE(IsPartsVisible(parser.GetParts(), *name, instrument));
    }
    EXPECT_TRUE(parser.GetParts()[5].GetPoints().at(0).GetLonLatPoint().IsEmpty());
}
