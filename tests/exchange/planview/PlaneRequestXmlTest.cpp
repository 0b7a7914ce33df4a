/*
 * Checks the XML request that CPlaneFigure and CPlaneXml write for the plan viewer, along with the
 * calls that PlaneModule and CrossModule make to open a viewer. Most tests fill the global gauge
 * tables, build a CItemCol, have the file written into a temporary folder and compare the result
 * with expected text. The reading back is done by a Python XML parser, or by a second builder in
 * this code that produces the whole document byte for byte, so a mistake in the writer is not
 * repeated by the reader. The gauge tables, kind registry and marks are shared by the whole
 * program, so the fixture resets them around each test.
 */
#include "EmptySiteTest.h"
#include "IndependentReaders.h"

#include "common/Values.h"
#include "exchange/planview/CPlaneFigure.h"
#include "exchange/planview/CPlaneXml.h"
#include "exchange/planview/CrossModule.h"
#include "exchange/planview/PlaneModule.h"
#include "files/CItem.h"
#include "files/CItemCol.h"
#include "files/CPlaneMarkCol.h"
#include "files/KindRegistry.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherGaugeRecord.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/weather/WeatherKinds.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/Cp932.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iconv.h>

#include <cmath>
#include <limits>
#include <iomanip>
#include <random>

namespace {

// Each element of the document in order as "tag a=v|b=v", attributes in
// their order in the file, as python3's xml.etree reads them. Its parser takes
// no multi-byte code page, so the bytes are decoded strictly as CP932 first.
constexpr char EtreeLines[] = R"(
import sys
import xml.etree.ElementTree as ET
data = open(sys.argv[1], 'rb').read()
if not data.startswith(b'<?xml version="1.0" encoding="Shift_JIS"?>'):
    sys.exit('no Shift_JIS declaration')
root = ET.fromstring(data.decode('cp932'))
out = []
for e in root.iter():
    out.append(e.tag + ' ' + '|'.join(k + '=' + v for k, v in e.attrib.items()))
sys.stdout.buffer.write('\n'.join(out).encode('utf-8'))
)";

// Holds the shared setup and the write-and-parse helper. googletest builds a new fixture object
// for each test, so the temporary folder is new each time, while the global tables would carry
// over without SetUp and TearDown.
class PlaneRequestXmlTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        // The base site is set up first, and the kinds are registered before a gauge or item is
        // made, because the tests look up kind names, marks and positions by kind.
        EmptySiteTest::SetUp();
        KindRegistry::Reset();
        RegisterTiltExpandGpsOtherKinds();
        TiltGauges.clear();
        ExpandGauges.clear();
        OtherGauges.clear();
        ProgramPlaneMarks::Replace();
        // Without a folder every later write would fail for a reason that has nothing to do with
        // the code under test, so the test stops here.
        ASSERT_TRUE(temp.isValid());
    }
    void TearDown() override
    {
        KindRegistry::Reset();
        TiltGauges.clear();
        ExpandGauges.clear();
        OtherGauges.clear();
        ProgramPlaneMarks::Replace();
        // The plan and cross lists are emptied here only. A test that relies on their indexes
        // starting at 0 clears them itself as well.
        PlaneItems.clear();
        CrossItems.clear();
        EmptySiteTest::TearDown();
    }

    // The parts are degrees, minutes, seconds and a fraction of a second, in that order. A part
    // may be MissingInt16, which makes the whole angle missing.
    static InstAngle Angle(int16_t d, int16_t m, int16_t s, int16_t f) { return {d, m, s, f}; }

    static void AddTilt(const QString& name, const InstPosition& position)
    {
        // The new gauge is found through the index that NewTiltGauge returns. at() throws on an
        // index outside the table, so a refused name cannot write into another record.
        TiltGauges.at(size_t(TiltModule::NewTiltGauge(name))).Header.Position = position;
    }

    static InstPosition Degrees(InstAngle lat, InstAngle lon)
    {
        // CoordType 1 marks the position as latitude and longitude. Only a plan of the same type
        // shows it; in plans of type 0 or 2 the item keeps its part but has empty coordinates.
        InstPosition p;
        p.CoordType = 1;
        p.Latitude = lat;
        p.Longitude = lon;
        return p;
    }

    // Writes the request, then returns one string per XML element in document order, such as
    // "hostApp name=Tervix|mode=Map". An element without attributes keeps the space after its tag,
    // hence "param " and "points ". The file name is the same on every call, so a test that opens
    // the file afterwards sees the last request written.
    QStringList WriteAndRead(int16_t coordType, int16_t zone, const CItemCol& items, int16_t base = 9)
    {
        const QString path = temp.filePath(QStringLiteral("Request.xml"));
        QString error;
        EXPECT_TRUE(CPlaneFigure::WriteRequestXml(path, coordType, zone, items, base, &error)) << error.toStdString();
        const IndependentReaders::PythonRun run =
            IndependentReaders::RunPython(QString::fromLatin1(EtreeLines), {path});
        // A failed run is recorded but does not stop the test, because ASSERT cannot be used in a
        // function that returns a value. Callers that index the list therefore assert its size
        // first.
        EXPECT_TRUE(run.ok) << run.failure.toStdString();
        return QString::fromUtf8(run.output).split(QLatin1Char('\n'));
    }

    QTemporaryDir temp;
};

// With no items there is neither a part nor a centerPos, and the mode alone tells the plan types
// apart: type 0 gives Figure and type 1 gives Map.
TEST_F(PlaneRequestXmlTest, APlanWithoutItemsAsksOnlyForTheMode)
{
    CItemCol none;
    EXPECT_EQ(WriteAndRead(0, 0, none), (QStringList{"param ", "hostApp name=Tervix|mode=Figure"}));
    EXPECT_EQ(WriteAndRead(1, 0, none), (QStringList{"param ", "hostApp name=Tervix|mode=Map"}));

    // The raw bytes are read here because the parsed lines do not show the declaration.
    QFile file(temp.filePath(QStringLiteral("Request.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>"));
}

TEST_F(PlaneRequestXmlTest, ItemsBecomePartsInPlanOrderAndTheFirstPositionedOneCentresTheMap)
{
    // T0 lacks its minutes, so its latitude comes out empty while the longitude is still written
    // as 139 + 45/60 = 139.750000. With only one half present it cannot centre the map.
    AddTilt(QStringLiteral("T0"), Degrees(Angle(35, MissingInt16, 15, 0), Angle(139, 45, 0, 0)));
    AddTilt(QStringLiteral("T1"), Degrees(Angle(35, 30, 15, 12), Angle(139, 45, 0, 0)));
    AddTilt(QStringLiteral("T2"), Degrees(Angle(36, 0, 0, 0), Angle(140, 0, 0, 0)));
    // An extensometer of the same name, placed in plane-rectangular coordinates.
    InstPosition plane;
    plane.CoordType = 2;
    plane.PlaneX = -1234.5;
    plane.PlaneY = 678.25;
    ExpandGauges.at(size_t(ExpandModule::NewExpandGauge(QStringLiteral("T1")))).Header.Position = plane;
    // A value name replaces the kind's name in the part's name but not in its id. O2 is left
    // without one to show the fallback to the kind's name.
    OtherGauges.at(size_t(OtherModule::NewOtherGauge(QStringLiteral("O1")))).ValueName = QStringLiteral("間隙水圧");
    OtherModule::NewOtherGauge(QStringLiteral("O2"));

    CItemCol items;
    // The list mixes names without a gauge, one name used by two kinds, and two items that could
    // centre the map. Items without a gauge must still yield a part, and T1 must be looked up by
    // kind as well as by name.
    for (const auto& [kind, name] : std::vector<std::pair<int16_t, const char*>>{
             {KindTilt, "T0"}, {KindClinoPole, "消えた"}, {KindTilt, "T1"}, {KindExpand, "T1"},
             {KindOther, "O1"}, {KindOther, "O2"}, {KindOther, "無い"}, {KindTilt, "T2"}})
        items.AddNew(kind, QString::fromUtf8(name));

    const QString tail = QStringLiteral("jpRectNo=0|referType=1|visible=1");
    // The "parts" line of an item with its kind's default mark.
    const auto parts = [](int16_t kind, const QString& partsName, const QString& id) {
        // The expected shape and colour are taken from an unnamed item of the kind, so a change to
        // the default marks does not break this test. The tilt lines are spelled out instead and
        // do fix their values.
        const CItem item(kind, {});
        return "parts name=" + partsName + "|id=" + id + "|shape=" + QString::number(item.MarkTypeNo()) +
               "|color=" + CPlaneXml::FormatColor(item.MarkColor());
    };
    // The centerPos stands directly before the part of the third item, the first one with both
    // coordinates. T2 at the end is positioned too but adds no second centerPos. The extensometer
    // T1 has a plane position, which a plan of type 1 leaves empty.
    EXPECT_EQ(WriteAndRead(1, 0, items),
              (QStringList{
                  "param ",
                  "hostApp name=Tervix|mode=Map",
                  "parts name=地盤傾斜計|id=地盤傾斜計T0|shape=1|color=32BE32",
                  "points ",
                  "point name=T0|latY=|lonX=139.750000|" + tail,
                  parts(KindClinoPole, "クリノポール", "クリノポール消えた"),
                  "points ",
                  "point name=消えた|latY=|lonX=|" + tail,
                  "centerPos latY=35.504167|lonX=139.750000|scaleRate=0.8129|level=12|gsiClass=0|jpRectNo=0|"
                  "baseJpProjNo=9",
                  "parts name=地盤傾斜計|id=地盤傾斜計T1|shape=1|color=32BE32",
                  "points ",
                  "point name=T1|latY=35.504167|lonX=139.750000|" + tail,
                  parts(KindExpand, "地盤伸縮計", "地盤伸縮計T1"),
                  "points ",
                  "point name=T1|latY=|lonX=|" + tail,
                  parts(KindOther, "間隙水圧", "その他時系列O1"),
                  "points ",
                  "point name=O1|latY=|lonX=|" + tail,
                  parts(KindOther, "その他時系列", "その他時系列O2"),
                  "points ",
                  "point name=O2|latY=|lonX=|" + tail,
                  parts(KindOther, "その他時系列", "その他時系列無い"),
                  "points ",
                  "point name=無い|latY=|lonX=|" + tail,
                  "parts name=地盤傾斜計|id=地盤傾斜計T2|shape=1|color=32BE32",
                  "points ",
                  "point name=T2|latY=36.000000|lonX=140.000000|" + tail,
              }));
}

// In these plans lonX carries PlaneX and latY carries PlaneY, so -1234.5 and 678.25 must not be
// swapped. D comes first in the list but has only degrees, so P supplies the centre.
TEST_F(PlaneRequestXmlTest, PlaneRectangularPlansLabelTheirZoneAndNeverSendAnotherTypesValues)
{
    InstPosition plane;
    plane.CoordType = 2;
    plane.PlaneX = -1234.5;
    plane.PlaneY = 678.25;
    AddTilt(QStringLiteral("P"), plane);
    AddTilt(QStringLiteral("D"), Degrees(Angle(35, 0, 0, 0), Angle(139, 0, 0, 0)));
    CItemCol items;
    items.AddNew(KindTilt, QStringLiteral("D"));
    items.AddNew(KindTilt, QStringLiteral("P"));

    const QStringList zoned = WriteAndRead(2, 7, items, 7);
    // Nine lines are param, hostApp, three for D, the centerPos and three for P. The size is
    // asserted because the checks below index into the list.
    ASSERT_EQ(zoned.size(), 9) << zoned.join('\n').toStdString();
    EXPECT_EQ(zoned[4], "point name=D|latY=|lonX=|jpRectNo=7|referType=2|visible=1") << "degrees are no plane X/Y";
    EXPECT_EQ(zoned[5], "centerPos latY=678.250000|lonX=-1234.500000|scaleRate=0.8129|level=12|gsiClass=0|"
                        "jpRectNo=7|baseJpProjNo=7");
    EXPECT_EQ(zoned[8], "point name=P|latY=678.250000|lonX=-1234.500000|jpRectNo=7|referType=2|visible=1");

    // Without a zone the values are still sent, but jpRectNo is 0 and referType falls from 2 to 3.
    // The base number 7 is passed through unchanged.
    const QStringList zoneless = WriteAndRead(2, 0, items, 7);
    ASSERT_EQ(zoneless.size(), 9);
    EXPECT_EQ(zoneless[5], "centerPos latY=678.250000|lonX=-1234.500000|scaleRate=0.8129|level=12|gsiClass=0|"
                           "jpRectNo=0|baseJpProjNo=7");
    EXPECT_EQ(zoneless[8], "point name=P|latY=678.250000|lonX=-1234.500000|jpRectNo=0|referType=3|visible=1");

    // A drawing plan shows drawing positions only, in the figure mode.
    const QStringList drawing = WriteAndRead(0, 0, items, 7);
    // Neither gauge has a drawing position, so the centerPos is missing and the list is one line
    // shorter, which puts the point of P at index 7.
    ASSERT_EQ(drawing.size(), 8);
    EXPECT_EQ(drawing[1], "hostApp name=Tervix|mode=Figure");
    EXPECT_EQ(drawing[7], "point name=P|latY=|lonX=|jpRectNo=0|referType=3|visible=1");
}

TEST_F(PlaneRequestXmlTest, WeatherGaugesArePlacedFromTheirOwnBlockOfTheSharedTable)
{
    // The fixture registers the tilt, expand, GPS and other kinds only, so the weather kinds are
    // added here. Their gauges share one table, which is emptied first so that the indexes and
    // names are this test's own.
    RegisterWeatherKinds();
    WeatherModule::WeatherRecords.clear();
    const auto add = [](int kind, const QString& name, double x) {
        // A refused gauge gives a negative index, which would turn into a huge one in the cast
        // below. ASSERT leaves just this lambda, so the bad index is not used.
        const int32_t index = WeatherModule::NewGaugeOfKind(kind, name);
        ASSERT_GE(index, 0);
        InstPosition& position = WeatherModule::WeatherRecords.at(size_t(index)).Position;
        position.CoordType = 0;
        position.X = x;
        // Y is the negative of X, so a swap of the two shows up as a wrong sign.
        position.Y = -x;
    };
    // K1 exists as a temperature gauge at 3 and as a snow gauge at 4. A lookup by name alone would
    // give both items the same position.
    add(KindTemperat, QStringLiteral("K1"), 3);
    add(KindRain, QStringLiteral("R1"), 1);
    add(KindRain, QStringLiteral("R2"), 2);
    add(KindSnow, QStringLiteral("K1"), 4);
    CItemCol items;
    for (const auto& [kind, name] : std::vector<std::pair<int16_t, const char*>>{
             {KindTemperat, "K1"}, {KindRain, "R2"}, {KindSnow, "K1"}, {KindRain, "R1"}, {KindRain, "無い"}})
        items.AddNew(kind, QString::fromUtf8(name));
    QStringList points;
    // Fields 0 to 2 are the name, latY and lonX; the rest of each point line is dropped. The items
    // are listed in another order than the gauges, so the points must follow the items.
    for (const QString& line : WriteAndRead(0, 0, items))
        if (line.startsWith(QLatin1String("point ")))
            points << line.section(QLatin1Char('|'), 0, 2);
    EXPECT_EQ(points, (QStringList{"point name=K1|latY=-3.000000|lonX=3.000000",
                                   "point name=R2|latY=-2.000000|lonX=2.000000",
                                   "point name=K1|latY=-4.000000|lonX=4.000000",
                                   "point name=R1|latY=-1.000000|lonX=1.000000", "point name=無い|latY=|lonX="}));
    // The same positions as the lookup of one item at a time.
    double lonX = 0;
    double latY = 0;
    CPlaneFigure::GetItemLonLat(KindSnow, QStringLiteral("K1"), 0, lonX, latY);
    EXPECT_EQ(lonX, 4);
    // This fixture's own TearDown code clears the tilt, expand and other tables but not this one,
    // so the test empties it itself.
    WeatherModule::WeatherRecords.clear();
}

TEST_F(PlaneRequestXmlTest, ValuesAreFormattedAsTheViewerReadsThem)
{
    // Type 1 gives 1 whatever the zone, type 2 gives 2 only with a zone, and everything else, the
    // unknown type 7 included, gives 3.
    for (const auto& [type, zone, refer] :
         {std::tuple{1, 0, "1"}, std::tuple{1, 5, "1"}, std::tuple{2, 5, "2"}, std::tuple{2, 0, "3"},
          std::tuple{0, 5, "3"}, std::tuple{7, 5, "3"}})
        EXPECT_EQ(CPlaneXml::ReferType(int16_t(type), int16_t(zone)), QString::fromLatin1(refer)) << type << zone;

    // 50, 190 and 50 are 32, BE and 32 in hex. This colour and the next read the same in either
    // byte order; only the plain 255 below shows that the low byte is written last.
    EXPECT_EQ(CPlaneXml::FormatColor(50 | 190 << 8 | 50 << 16), "32BE32");
    EXPECT_EQ(CPlaneXml::FormatColor(255 | 150 << 8 | 255 << 16), "FF96FF");
    EXPECT_EQ(CPlaneXml::FormatColor(255), "0000FF");
    EXPECT_EQ(CPlaneXml::FormatColor(CItem(KindTilt, {}).MarkColor()), "32BE32");
    EXPECT_EQ(CPlaneXml::FormatColor(CItem(KindRain, {}).MarkColor()), "FF96FF");

    // 35 + 30/60 + 15/3600 is 35.5041667, which rounds to 35.504167. The fraction 12 is too small
    // to change the sixth decimal.
    EXPECT_EQ(CPlaneXml::FormatCoordinate(CPlaneFigure::DmsToDegrees(35, 30, 15, 12)), "35.504167");
    EXPECT_EQ(CPlaneXml::FormatCoordinate(-0.5), "-0.500000");
    EXPECT_EQ(CPlaneXml::FormatCoordinate(1234567.0), "1234567.000000");
    // The missing marker must become empty text, since its number would otherwise be read as a
    // coordinate.
    EXPECT_EQ(CPlaneXml::FormatCoordinate(MissingValue), "");
    // Written as Qt writes them, halves and signed zeros too.
    for (double value : {-0.0, -0.0000004, 0.0000005, 0.0000015, 2.5e-7, 139.7500005, -35.123456789, 999999999999999.9,
                         1e15, 1e300, -1e20, std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(CPlaneXml::FormatCoordinate(value), QString::number(value, 'f', 6)) << value;
    // Degrees, metres and their halves of a millionth, over every magnitude used.
    std::mt19937_64 random(79);
    int differing = 0;
    for (int i = 0; i < 200000; ++i) {
        // The remainder runs from 0 to 15, which gives limits from 10 to the power -7 up to 10 to
        // the power 8.
        const double magnitude = std::pow(10.0, double(int(random() % 16)) - 7);
        // Every third value sits as near as a double allows to halfway between two sixth decimals,
        // where rounding is most likely to differ: the integer 5 gives 5.5 / 1e6 = 0.0000055.
        // These values lie within about 10000 either way. The others are spread evenly within the
        // drawn magnitude.
        const double value = (i % 3 == 0)
                                 ? (double(int64_t(random() % 20000000000) - 10000000000) + 0.5) / 1e6
                                 : std::uniform_real_distribution<double>(-magnitude, magnitude)(random);
        const QString written = CPlaneXml::FormatCoordinate(value);
        const QString qts = QString::number(value, 'f', 6);
        // Only the first five differences are reported, so a general fault does not print 200000
        // messages. Later ones still count towards the total checked after the loop. Seventeen
        // digits identify a double exactly.
        EXPECT_TRUE(written == qts || differing >= 5) << std::setprecision(17) << value << ": " << written.toStdString();
        differing += written != qts;
    }
    EXPECT_EQ(differing, 0);
    // Each of the four parts is made missing in turn, and each alone must make the whole angle
    // missing, the fraction of a second included.
    for (int part = 0; part < 4; ++part) {
        int16_t dmsf[4] = {35, 30, 15, 12};
        dmsf[part] = MissingInt16;
        EXPECT_EQ(CPlaneFigure::DmsToDegrees(dmsf[0], dmsf[1], dmsf[2], dmsf[3]), MissingValue) << part;
    }
}

TEST_F(PlaneRequestXmlTest, TheDocumentIsInTheJapaneseCodePageAndReplacedOnlyWhole)
{
    CPlaneXml xml;
    xml.SetMode(QStringLiteral("Map"));
    // The name holds the characters that XML treats specially, and both coordinates are missing,
    // so the document can be built without a gauge.
    xml.AddPoint(CItem(KindTilt, QStringLiteral("<&\"'>")), MissingValue, MissingValue, 1, 0);
    const QByteArray bytes = xml.ToBytes();
    // The kind's name must be present in CP932 bytes. The check for its UTF-8 bytes catches a
    // document whose declaration and content disagree.
    EXPECT_TRUE(bytes.contains(Cp932::Encode(QStringLiteral("地盤傾斜計"))));
    EXPECT_FALSE(bytes.contains(QStringLiteral("地盤傾斜計").toUtf8()));

    const QString path = temp.filePath(QStringLiteral("Request.xml"));
    ASSERT_TRUE(xml.Save(path));
    // The parser undoes the escaping, so the name must come back exactly as it was given.
    const IndependentReaders::PythonRun run = IndependentReaders::RunPython(QString::fromLatin1(EtreeLines), {path});
    ASSERT_TRUE(run.ok) << run.failure.toStdString();
    EXPECT_TRUE(QString::fromUtf8(run.output).contains("point name=<&\"'>|")) << run.output.toStdString();

    // A folder that is not there: the answer says so.
    QString error;
    // The folder in this path does not exist, so Save has to return false and fill in the error
    // text.
    EXPECT_FALSE(xml.Save(temp.filePath(QStringLiteral("無い/Request.xml")), &error));
    EXPECT_FALSE(error.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The earlier file must still hold exactly what ToBytes returned, which also shows that Save
    // writes those bytes unchanged.
    EXPECT_EQ(file.readAll(), bytes);
    // Hidden files are listed too, so a temporary file left behind under a dotted name would be
    // noticed.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Request.xml"});
}

// The bytes of the whole document, built the slow and obvious way: one text
// with every item looked up on its own, converted in one call of the converter.
QByteArray ReferenceRequest(int16_t coordType, int16_t zone, const CItemCol& items, int16_t base)
{
    // Tab, line feed and carriage return become character references because an XML parser turns
    // the raw characters in an attribute into spaces. The apostrophe needs no escape between
    // double quotes.
    const auto attribute = [](const QString& name, const QString& value) {
        QString escaped;
        for (const QChar c : value) {
            switch (c.unicode()) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\t': escaped += "&#9;"; break;
            case '\n': escaped += "&#10;"; break;
            case '\r': escaped += "&#13;"; break;
            default: escaped += c;
            }
        }
        return " " + name + "=\"" + escaped + "\"";
    };
    const auto coordinate = [](double v) { return v == MissingValue ? QString() : QString::number(v, 'f', 6); };
    // The zone matters for type 2 only: type 2 with zone 7 gives referType 2 and jpRectNo 7, while
    // type 2 with zone 0 gives 3 and 0.
    const QString refer = coordType == 1 ? "1" : coordType == 2 && zone != 0 ? "2" : "3";
    const QString rectNo = QString::number(coordType == 2 ? zone : 0);
    QString text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<param><hostApp" + attribute("name", "Tervix") +
                   attribute("mode", coordType == 0 ? "Figure" : "Map") + "/>";
    bool centred = false;
    // CItemCol counts from 1, so the last item is at count() itself.
    for (int32_t i = 1; i <= items.count(); ++i) {
        const CItem& item = *items.Item(i);
        double lonX = 0;
        double latY = 0;
        CPlaneFigure::GetItemLonLat(item.Kind, item.name, coordType, lonX, latY);
        // Both halves must be present, and the flag keeps later items from adding another
        // centerPos. The element is added before the item's own part.
        if (!centred && lonX != MissingValue && latY != MissingValue) {
            text += "<centerPos" + attribute("latY", coordinate(latY)) + attribute("lonX", coordinate(lonX)) +
                    attribute("scaleRate", "0.8129") + attribute("level", "12") + attribute("gsiClass", "0") +
                    attribute("jpRectNo", rectNo) + attribute("baseJpProjNo", QString::number(base)) + "/>";
            centred = true;
        }
        // The first gauge of the same name with a value name wins. The id further down keeps using
        // the kind's name.
        QString partsName = item.KindName();
        for (const OtherGaugeRecord& other : OtherGauges)
            if (item.Kind == KindOther && other.Header.Name == item.name && !other.ValueName.isEmpty()) {
                partsName = other.ValueName;
                break;
            }
        // The mask drops the bits above the 24 colour bits and %06X keeps leading zeros, so
        // 0x0A0B0C is written as 0A0B0C.
        text += "<parts" + attribute("name", partsName) + attribute("id", item.KindName() + item.name) +
                attribute("shape", QString::number(item.MarkTypeNo())) +
                attribute("color", QString::asprintf("%06X", unsigned(item.MarkColor()) & 0xFFFFFFu)) +
                "><points><point" + attribute("name", item.name) + attribute("latY", coordinate(latY)) +
                attribute("lonX", coordinate(lonX)) + attribute("jpRectNo", rectNo) + attribute("referType", refer) +
                attribute("visible", "1") + "/></points></parts>";
    }
    text += "</param>\r\n";

    // The converter reads the QString's own memory, whose units are UTF-16 in the byte order of a
    // little-endian machine.
    iconv_t converter = iconv_open("CP932", "UTF-16LE");
    // CP932 needs at most two bytes for a character, so two bytes per UTF-16 unit are always
    // enough.
    QByteArray bytes(text.size() * 2, '\0');
    char* in = reinterpret_cast<char*>(text.data());
    size_t inLeft = size_t(text.size()) * 2;
    char* out = bytes.data();
    size_t outLeft = size_t(bytes.size());
    // iconv moves both pointers and counts down both sizes. It is called only with a valid
    // converter, and it returns size_t(-1) at a character the code page lacks.
    const bool converted = converter != reinterpret_cast<iconv_t>(-1) &&
                           iconv(converter, &in, &inLeft, &out, &outLeft) != size_t(-1) && inLeft == 0;
    if (converter != reinterpret_cast<iconv_t>(-1))
        iconv_close(converter);
    EXPECT_TRUE(converted) << "the reference holds a character the code page lacks";
    // What is left of the output space is cut off, or the result would end in zero bytes.
    bytes.truncate(bytes.size() - qsizetype(outLeft));
    return bytes;
}

TEST_F(PlaneRequestXmlTest, TheDocumentHasTheBytesOfOneBuiltTheSlowWayOverAVariedSite)
{
    // Plane rectangular (2) or drawing (0) coordinates.
    const auto placed = [](int16_t type, double x, double y) {
        InstPosition p;
        p.CoordType = type;
        (type == 2 ? p.PlaneX : p.X) = x;
        (type == 2 ? p.PlaneY : p.Y) = y;
        return p;
    };
    // The names cover half-width and full-width forms, markup characters, control characters and
    // the circled digit and Roman numeral that CP932 adds to plain Shift_JIS.
    const QStringList names{"傾斜計-1", "ｶﾝｿｸ&<1>", "T\t\"2\"\r\n", "孔内Ａ－３", "B-4", "表示①Ⅱ"};
    // The values include a tiny one near a rounding half, a negative one that rounds to zero, a
    // latitude with a missing fraction and a position that was not set. There must be as many
    // positions as names, since one index serves both lists.
    const std::vector<InstPosition> positions{
        Degrees(Angle(35, 30, 15, 12), Angle(139, 45, 0, 9999)),
        placed(2, -1234.5, 678.25),
        placed(0, 0.0000005, -99999.125),
        Degrees(Angle(36, 0, 0, MissingInt16), Angle(140, 0, 0, 0)),
        placed(2, 1e7 / 3, -0.0000004),
        InstPosition{}};
    for (qsizetype i = 0; i < names.size(); ++i) {
        AddTilt(names[i], positions[size_t(i)]);
        // An extensometer of each name too, placed in another type.
        ExpandGauges.at(size_t(ExpandModule::NewExpandGauge(names[i]))).Header.Position =
            positions[size_t(positions.size() - 1 - size_t(i))];
    }
    OtherGauges.at(size_t(OtherModule::NewOtherGauge(QStringLiteral("間隙-1")))).ValueName =
        QStringLiteral("間隙水圧<kPa>&\"");
    OtherModule::NewOtherGauge(QStringLiteral("O&2"));
    CPlaneMarkCol& marks = ProgramPlaneMarks::Current();
    // The colour has a leading zero in each byte, which tests the padding, and both values are set
    // here so that the marks do not rest on defaults. TearDown replaces the collection again.
    marks.Item(marks.itemIndex(KindExpand))->Color = 0x0A0B0C;
    marks.Item(marks.itemIndex(KindExpand))->Mark = 7;

    CItemCol items;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The extensometers got their positions in reverse, so the one named names[5 - i] sits at
        // positions[i]. Each neighbouring pair in the list thus shares a position but differs in
        // kind and name.
        items.AddNew(KindTilt, names[i]);
        items.AddNew(KindExpand, names[names.size() - 1 - i]);
    }
    for (const char* name : {"間隙-1", "O&2", "無い"})
        items.AddNew(KindOther, QString::fromUtf8(name));
    items.AddNew(KindClinoPole, QStringLiteral("消えた"));
    // The first item is added again: a duplicate must be written a second time and not merged.
    items.AddNew(KindTilt, names[0]);

    const QString path = temp.filePath(QStringLiteral("Request.xml"));
    // The four pairs reach referType 1, 2, 3 and 3, with the same items each time, so each
    // position is shown in some plans and left empty in others.
    for (const auto& [type, zone] : {std::pair{1, 0}, std::pair{2, 7}, std::pair{2, 0}, std::pair{0, 0}}) {
        ASSERT_TRUE(CPlaneFigure::WriteRequestXml(path, int16_t(type), int16_t(zone), items, 9));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        EXPECT_EQ(written, ReferenceRequest(int16_t(type), int16_t(zone), items, 9)) << type << " " << zone;
        // This literal fixes the escaped form on its own, apart from the comparison with the
        // reference.
        EXPECT_TRUE(written.contains("name=\"T&#9;&quot;2&quot;&#13;&#10;\""));
    }
}

TEST_F(PlaneRequestXmlTest, OpeningPassesOnlyTheItemsTheSiteStillHoldsAndTheZoneOfAPlaneRectangularPlan)
{
    AddTilt(QStringLiteral("T1"), InstPosition{});
    OpenGenba.JpCoordNo = 9;
    PlaneItems.clear();
    // The first entry names a gauge that the site lacks; T1 is the only one a viewer may receive.
    const std::vector<ItemRef> entries{{KindTilt, QStringLiteral("消えた")}, {KindTilt, QStringLiteral("T1")}};
    for (int16_t type : {int16_t(2), int16_t(1)}) {
        const int32_t index = PlaneModule::AddPlane(QStringLiteral("P") + QString::number(type));
        PlaneItems[size_t(index)].CoordType = type;
        PlaneItems[size_t(index)].Items = entries;
    }
    QStringList calls;
    // Records each call as name, type, zone, base and item names, in place of opening a viewer.
    const auto viewer = [&calls](const QString& name, int16_t type, int16_t zone, const CItemCol& items, int16_t base) {
        QStringList names;
        for (int32_t i = 1; i <= items.count(); ++i)
            names << items.Item(i)->name;
        calls << QStringLiteral("%1 %2 %3 %4 %5").arg(name).arg(type).arg(zone).arg(base).arg(names.join(','));
        return true;
    };
    PlaneModule::ShowPlaneView(0, viewer);
    PlaneModule::ShowPlaneView(1, viewer);
    // Only the indexes 0 and 1 exist, so this call must not reach the viewer, and the list below
    // holds two entries.
    PlaneModule::ShowPlaneView(2, viewer);
    // Site zone 9 is passed as the zone for type 2 but as 0 for type 1, while the base is 9 in
    // both.
    EXPECT_EQ(calls, (QStringList{"P2 2 9 9 T1", "P1 1 0 9 T1"}));
    EXPECT_EQ(PlaneItems[0].Items, entries) << "the record keeps the entry until the dialog's OK";

    const int32_t cross = CrossModule::AddCross(QStringLiteral("X"));
    CrossItems[size_t(cross)].Items = entries;
    // Starting at -1 tells a viewer that was not called from one that was given no items.
    int32_t shown = -1;
    CrossModule::ShowCrossView(cross, [&shown](const QString& name, const CItemCol& items) {
        EXPECT_EQ(name, QStringLiteral("X"));
        shown = items.count();
        return true;
    });
    EXPECT_EQ(shown, 1);
}

} // namespace
