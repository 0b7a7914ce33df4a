/*
 * Checks the native drawing format from both sides: drawings are saved and loaded back, and files
 * are put together by hand so that a mistake shared by writer and reader still shows.
 * FillEveryKind supplies a document rich in values and ExpectSameShape compares the result shape
 * by shape. TlvBytes produces files of older versions and files with one thing wrong, which have
 * to be written in the order the format reads them: first header string, HeaderRest, line types,
 * then Tail. The failure tests also look at what is left afterwards, both on disk and in the
 * document that was to be filled.
 */
#include "cadcontrol/document/CFerruleWinDoc.h"
#include "cadcontrol/formats/CadFormats.h"
#include "cadcontrol/formats/NativeFile.h"
#include "platform/Cp932.h"

#include "TestBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <typeinfo>

using namespace Brindle;

namespace {

// Bytes of a native drawing written field by field, independent of the writer.
struct TlvBytes {
    // The file so far. The writing methods append to it and return the same object, so a chain of
    // calls reads in file order.
    QByteArray bytes;

    TlvBytes& I16(int16_t v)
    {
        const int16_t le = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char*>(&le), 2);
        return *this;
    }
    TlvBytes& I32(int32_t v)
    {
        const int32_t le = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char*>(&le), 4);
        return *this;
    }
    TlvBytes& F64(double v)
    {
        // The bits are copied into an integer of the same size because the byte order is swapped
        // on integers; on a little-endian machine the swap changes nothing.
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        bits = qToLittleEndian(bits);
        bytes.append(reinterpret_cast<const char*>(&bits), 8);
        return *this;
    }
    // Short strings only: a one-byte length.
    TlvBytes& Str(const QString& s)
    {
        // The length counts encoded bytes, not characters: one kanji is two bytes in this
        // encoding. The result must stay under 255 bytes, since a first byte of FF announces a
        // longer length form.
        const QByteArray b = Cp932::Encode(s);
        bytes.append(char(b.size()));
        bytes.append(b);
        return *this;
    }
    // Header strings 2 to 6, paper 300 x 200 edge 5 type 13, origins, reserved.
    TlvBytes& HeaderRest(bool withSecond)
    {
        // The oldest layout has no second string, so leaving it out makes the third string follow
        // the first directly.
        if (withSecond)
            Str(QStringLiteral("二"));
        Str(QStringLiteral("三")).Str(QStringLiteral("四")).Str(QStringLiteral("五")).Str(QStringLiteral("六"));
        F64(300).F64(200).F64(5).I32(13);
        F64(1.5).F64(-2.5).F64(1000).F64(2000);
        return I32(0);
    }
    // A layer table of `count` layers and a shape list of `shapes` empty open
    // splines, then the trailer.
    TlvBytes& Tail(int32_t layers = 1, int32_t shapes = 0, int32_t kind = 4)
    {
        // The count is written as given but at most four records follow, so a test can claim
        // 100000000 layers in a file of a few hundred bytes. A negative count writes no records.
        I32(layers);
        for (int32_t i = 0; i < layers && i < 4; ++i)
            Str(QStringLiteral("層")).Str(QStringLiteral("L%1").arg(i)).I32(i).I32(1);
        I32(shapes);
        // The same limit holds for shapes. The fixed fields fit an empty spline, so with another
        // kind only the kind number is meaningful.
        for (int32_t i = 0; i < shapes && i < 4; ++i)
            I32(kind).I32(0).I32(0).I32(1000).I32(0).I32(0).I32(0).I32(-1).I32(0).I32(0);
        // The trailer is the number of embedded items. It is the last four bytes, which the
        // bad-file cases cut off or replace.
        return I32(0);
    }
};

// Returns the path for direct use in a load call. The QFile closes when the function ends, so the
// bytes are on disk before the caller opens the file again. An empty path means the file could not
// be created.
QString WriteTemp(const QTemporaryDir& dir, const QByteArray& bytes, const QString& name = QStringLiteral("t.tlv"))
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(bytes);
    return path;
}

// A file that cannot be opened reads as empty, so callers first assert that the save succeeded.
QByteArray ReadNativeBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares the fields shared by all shape kinds. The first three are reached by property number,
// the others directly.
void ExpectSameBase(const CStroke& a, const CStroke& b)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a.GetProperty(i), b.GetProperty(i));
    EXPECT_EQ(a.group, b.group);
    EXPECT_EQ(a.addMark, b.addMark);
    EXPECT_EQ(a.deleteMark, b.deleteMark);
    EXPECT_EQ(a.fillColor, b.fillColor);
    EXPECT_EQ(a.fillColorNumber, b.fillColorNumber);
}

// Used for text shapes and also for the text held inside a dimension. Numbers are compared exactly
// here and in the other helpers, because the format stores the eight bytes of each double
// unchanged.
void ExpectSameText(const CText& a, const CText& b)
{
    ExpectSameBase(a, b);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.org, b.org);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.blank, b.blank);
    EXPECT_EQ(a.angle, b.angle);
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.fontName, b.fontName);
    EXPECT_EQ(a.charset, b.charset);
}

// Every field of two shapes of the same class.
void ExpectSameShape(const CStroke& a, const CStroke& b)
{
    // The assertion returns from this function when the classes differ, which is what makes the
    // static_casts of b below valid.
    ASSERT_EQ(typeid(a), typeid(b));
    ExpectSameBase(a, b);
    if (auto* x = dynamic_cast<const CLine*>(&a)) {
        auto* y = static_cast<const CLine*>(&b);
        EXPECT_EQ(x->points, y->points);
        EXPECT_EQ(x->closed, y->closed);
    } else if (auto* x = dynamic_cast<const CArc*>(&a)) {
        auto* y = static_cast<const CArc*>(&b);
        EXPECT_EQ(x->centre, y->centre);
        EXPECT_EQ(x->radius, y->radius);
        EXPECT_EQ(x->startAngle, y->startAngle);
        EXPECT_EQ(x->endAngle, y->endAngle);
        EXPECT_EQ(x->arcFlag, y->arcFlag);
    } else if (auto* x = dynamic_cast<const CEllipse*>(&a)) {
        auto* y = static_cast<const CEllipse*>(&b);
        EXPECT_EQ(x->openFlag, y->openFlag);
        EXPECT_EQ(x->centre, y->centre);
        EXPECT_EQ(x->angleO, y->angleO);
        EXPECT_EQ(x->startAngle, y->startAngle);
        EXPECT_EQ(x->endAngle, y->endAngle);
        EXPECT_EQ(x->radiusA, y->radiusA);
        EXPECT_EQ(x->radiusB, y->radiusB);
    } else if (auto* x = dynamic_cast<const CSpline*>(&a)) {
        // Closed splines have no branch of their own and are compared here by their points; the
        // typeid check above already tells them from open ones. CPulloutIron is handled in the
        // same way by the CPulloutLine branch.
        EXPECT_EQ(x->points, static_cast<const CSpline*>(&b)->points);
    } else if (auto* x = dynamic_cast<const CText*>(&a)) {
        ExpectSameText(*x, *static_cast<const CText*>(&b));
    } else if (auto* x = dynamic_cast<const CPulloutLine*>(&a)) {
        auto* y = static_cast<const CPulloutLine*>(&b);
        EXPECT_EQ(x->leader, y->leader);
        EXPECT_EQ(x->strings, y->strings);
        EXPECT_EQ(x->textWidth, y->textWidth);
        EXPECT_EQ(x->textHeight, y->textHeight);
        EXPECT_EQ(x->textBlank, y->textBlank);
        EXPECT_EQ(x->markLength, y->markLength);
        EXPECT_EQ(x->textPosAngle, y->textPosAngle);
        EXPECT_EQ(x->arrowCount, y->arrowCount);
    } else if (auto* x = dynamic_cast<const CSizeLine*>(&a)) {
        auto* y = static_cast<const CSizeLine*>(&b);
        EXPECT_EQ(x->p, y->p);
        EXPECT_EQ(x->unit, y->unit);
        EXPECT_EQ(x->digit, y->digit);
        EXPECT_EQ(x->subExt, y->subExt);
        EXPECT_EQ(x->subBlk, y->subBlk);
        EXPECT_EQ(x->sizeExt, y->sizeExt);
        EXPECT_EQ(x->textMode, y->textMode);
        EXPECT_EQ(x->arrowPos, y->arrowPos);
        EXPECT_EQ(x->placement, y->placement);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(x->marks[i].visible, y->marks[i].visible);
            EXPECT_EQ(x->marks[i].length, y->marks[i].length);
        }
        ExpectSameText(x->text, y->text);
        EXPECT_EQ(x->measured, y->measured);
    } else if (auto* x = dynamic_cast<const CHatch*>(&a)) {
        auto* y = static_cast<const CHatch*>(&b);
        EXPECT_EQ(x->outline, y->outline);
        EXPECT_EQ(x->pattern, y->pattern);
        EXPECT_EQ(x->values, y->values);
    } else {
        // A kind added to FillEveryKind without a branch here fails the test instead of passing
        // uncompared.
        ADD_FAILURE() << "a shape class the test does not know";
    }
}

// Appends a shape whose common fields are derived from its line type and layer, so that
// neighbouring shapes differ and swapped fields show. With line type 2 and layer 3 the third
// argument is 252, the marks are 4 and -3, the fill colour is -1 and its number 3; an even layer
// gets 0x123456 instead.
template <typename Shape>
Shape& AddShape(CFerruleWinDoc& doc, int32_t lineType, int32_t layer)
{
    auto s = std::make_unique<Shape>(lineType, layer, 250 + lineType, 7);
    s->addMark = layer + 1;
    s->deleteMark = -layer;
    s->fillColor = layer % 2 ? -1 : 0x123456;
    s->fillColorNumber = layer;
    Shape& ref = *s;
    doc.shapes.AddTail(std::move(s));
    return ref;
}

// A drawing with one shape of every kind, every field away from its default.
void FillEveryKind(CFerruleWinDoc& doc)
{
    // The first string has to be the current header, because saving writes that one whatever the
    // document was loaded with, and the round trip compares all six.
    doc.headerStrings = {QString::fromLatin1(CFerruleWinDoc::CurrentHeader), QStringLiteral("表題"),
                         QStringLiteral("図面1"), QStringLiteral("作成者"), QStringLiteral("会社"), QString()};
    doc.paper = {841, 594, 12.5, 20};
    doc.paperOriginPoint = {-10.25, 20.5};
    doc.fieldOriginPoint = {-35000.125, 120000.75};
    // Added behind the nine default line types, so the saved table holds defaults and a custom
    // entry with four dashes.
    doc.lineTypes.Add(CLineType2(QStringLiteral("細線"), 1, 2, 0.35, 0x0000FF, 0x00FFFF, {4.0, -1.5, 0.5, -1.5}));
    doc.layers.GetLayer(3)->name = QStringLiteral("道路");
    doc.layers.GetLayer(3)->exportName = QStringLiteral("ROAD");
    doc.layers.GetLayer(3)->SetDependLinetypeId(5);
    doc.layers.GetLayer(4)->state = 0;

    auto& line = AddShape<CLine>(doc, 0, 1);
    // Neither 1e-7 nor 123456.789 is exact in binary, so a detour through decimal text with too
    // few digits would show.
    line.points = {{0, 0}, {10.5, -3.25}, {1e-7, 123456.789}};
    line.closed = true;
    auto& arc = AddShape<CArc>(doc, 1, 2);
    arc.centre = {5, 6};
    arc.radius = 7.5;
    arc.startAngle = 0.25;
    arc.endAngle = 3.5;
    arc.arcFlag = 1;
    auto& ellipse = AddShape<CEllipse>(doc, 2, 3);
    ellipse.openFlag = 1;
    ellipse.centre = {-1, -2};
    ellipse.angleO = 0.3;
    ellipse.startAngle = 0.1;
    ellipse.endAngle = 2.2;
    ellipse.radiusA = 9;
    ellipse.radiusB = 4;
    AddShape<CSpline>(doc, 3, 4).points = {{0, 0}, {1, 2}, {3, 1}};
    AddShape<CClosedSpline>(doc, 4, 5).points = {{0, 0}, {5, 5}, {10, 0}, {5, -5}};
    auto& text = AddShape<CText>(doc, 5, 6);
    text.text = QStringLiteral("観測点 No.1");
    text.org = {12, 13};
    text.width = 3;
    text.height = 3.5;
    text.blank = 0.5;
    text.angle = 0.785;
    text.position = 22;
    text.fontName = QStringLiteral("ＭＳ ゴシック");
    text.charset = 0;
    auto& arrow = AddShape<CPulloutLine>(doc, 6, 7);
    arrow.leader = {{0, 0}, {10, 10}, {20, 10}};
    // The empty second string must keep its place in the list when read back. The same goes for
    // the two empty ones of the next shape.
    arrow.strings = {QStringLiteral("引出"), QString()};
    arrow.textWidth = 2;
    arrow.textHeight = 2.5;
    arrow.textBlank = 0.25;
    arrow.markLength = 3;
    arrow.textPosAngle = 1.0;
    arrow.arrowCount = 2;
    auto& iron = AddShape<CPulloutIron>(doc, 7, 8);
    iron.leader = {{1, 1}, {2, 2}};
    iron.strings = {QStringLiteral("A"), QString(), QString()};
    iron.arrowCount = 3;
    auto& dim = AddShape<CSizeLine>(doc, 8, 9);
    dim.p = {CadPoint{0, 0}, CadPoint{100, 0}, CadPoint{0, -10}, CadPoint{100, -10}};
    dim.unit = 2;
    dim.digit = 3;
    dim.subExt = 1.5;
    dim.subBlk = 2.5;
    dim.sizeExt = 0.75;
    dim.textMode = 1;
    dim.arrowPos = 2;
    dim.placement = -3;
    dim.marks[0] = {0, 4.5};
    dim.marks[1] = {1, 3.5};
    dim.text.text = QStringLiteral("100.000");
    dim.text.org = {50, 1};
    dim.text.height = 2;
    // The inner text carries common fields of its own, which ExpectSameText compares too; its
    // layer is set to that of the dimension, 9.
    dim.text.SetProperty(PropLayer, 9);
    dim.measured = QStringLiteral("100.000");
    auto& hatch = AddShape<CHatch>(doc, 9, 10);
    hatch.outline = {{0, 0}, {10, 0}, {10, 10}};
    hatch.Create(QStringLiteral("_DIAMOND_CROSS"), 45, 2.5, 5);
    // A line type of -1 checks that a negative value survives. The pattern here is a path with
    // Japanese characters, where the hatch before it uses a plain name.
    auto& patternHatch = AddShape<CHatch>(doc, -1, 11);
    patternHatch.outline = {{0, 0}, {1, 0}, {0, 1}};
    patternHatch.Create(QStringLiteral("/data/パターン/砂.hat"), 1.0, 2.0, 0.0);
}

} // namespace

// Saves, loads and compares field by field, then saves the loaded copy and compares the bytes.
TEST(NativeFile, EveryShapeKindRoundTripsAndSavesToTheSameBytes)
{
    QTemporaryDir dir;
    CFerruleWinDoc doc;
    FillEveryKind(doc);
    const QString first = dir.filePath(QStringLiteral("a.tlv"));
    ASSERT_TRUE(SaveNativeFile(doc, first));

    CFerruleWinDoc loaded;
    loaded.shapes.AddTail(std::make_unique<CLine>(0, 0, 0, 0)); // replaced by the file
    QString error;
    ASSERT_TRUE(LoadNativeFile(loaded, first, &error)) << error.toStdString();
    EXPECT_EQ(loaded.headerStrings, doc.headerStrings);
    EXPECT_EQ(loaded.paper, doc.paper);
    EXPECT_EQ(loaded.paperOriginPoint, doc.paperOriginPoint);
    EXPECT_EQ(loaded.fieldOriginPoint, doc.fieldOriginPoint);
    // Loading also sets the working origins from the stored origin points, so these two are
    // compared with the points and not with the same fields of the source document.
    EXPECT_EQ(loaded.paperOrigin, doc.paperOriginPoint);
    EXPECT_EQ(loaded.realOrigin, doc.fieldOriginPoint);
    EXPECT_EQ(loaded.lineTypes.Items(), doc.lineTypes.Items());
    EXPECT_EQ(loaded.layers.Layers(), doc.layers.Layers());
    // The counts must agree before the loop, which indexes both lists with the same number.
    ASSERT_EQ(loaded.shapes.Count(), doc.shapes.Count());
    for (int i = 0; i < doc.shapes.Count(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameShape(*doc.shapes.At(i), *loaded.shapes.At(i));
    }

    // The second save catches what the field comparison does not look at: anything written but
    // lost or changed on loading makes the two files differ.
    const QString second = dir.filePath(QStringLiteral("b.tlv"));
    ASSERT_TRUE(SaveNativeFile(loaded, second));
    EXPECT_EQ(ReadNativeBytes(first), ReadNativeBytes(second));
}

TEST(NativeFile, EmptyDrawingStartsWithTheLayoutByteForByte)
{
    QTemporaryDir dir;
    CFerruleWinDoc doc;
    const QString path = dir.filePath(QStringLiteral("empty.TLV"));
    ASSERT_TRUE(SaveNativeFile(doc, path));

    // Numbers are little-endian, so 0x008000 appears as 00 80 00 00. The eight dash slots are
    // present even when the dash count before them is 0, which keeps the part of the record after
    // the name at a fixed size.
    const QByteArray expected = TestBytes::FromHex(
        // header string 1 (30 bytes) and five empty strings
        "1E 54 4F 4C 56 41 35 20 76 65 72 33 2E 30 30 20 44 41 54 45 20 32 30 30 34 2F 30 34 2F 32 36"
        "00 00 00 00 00"
        // paper 500 x 500, edge 10, type 2
        "00 00 00 00 00 40 7F 40  00 00 00 00 00 40 7F 40  00 00 00 00 00 00 24 40  02 00 00 00"
        // paper and field origin points, reserved
        "00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00"
        "00 00 00 00"
        // nine line types; the first: 直線, solid, code 3, 0x008000, 0x00FF00, 0.5 mm, no dashes
        "09 00 00 00  04 92 BC 90 FC  00 00 00 00  03 00 00 00  00 80 00 00  00 FF 00 00"
        "00 00 00 00 00 00 E0 3F  00 00 00 00"
        "00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00"
        "00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00");
    // Only the beginning is compared, up to the end of the first line type. Comparing hexadecimal
    // text makes a failure readable.
    const QByteArray bytes = ReadNativeBytes(path);
    EXPECT_EQ(TestBytes::ToHex(bytes.left(expected.size())), TestBytes::ToHex(expected));

    // The fifth (点線, dotted, code 1, 0xFF0000, 0xFFFF00, 0.13 mm): two dash lengths
    // 0.5 and -0.5 in the first of its eight slots.
    const QByteArray dotted = TestBytes::FromHex("04 93 5F 90 FC  02 00 00 00  01 00 00 00  00 00 FF 00  00 FF FF 00"
                                                 "A4 70 3D 0A D7 A3 C0 3F  02 00 00 00"
                                                 "00 00 00 00 00 00 E0 3F  00 00 00 00 00 00 E0 BF"
                                                 "00 00 00 00 00 00 00 00");
    // Searched for instead of read at an offset, since names of different lengths come before it.
    // The pattern ends with the third slot, which must be zero.
    EXPECT_TRUE(bytes.contains(dotted)) << TestBytes::ToHex(bytes).toStdString();
    // Layers, no shapes, no embedded items.
    EXPECT_TRUE(bytes.endsWith(TestBytes::FromHex("00 00 00 00  00 00 00 00")));
}

TEST(NativeFile, VersionComesFromTheFirstHeaderString)
{
    // The version is the number after "ver" times 100, with a space allowed before it. In doubles
    // 1.13 * 100 falls just below 113, so cutting off the fraction would give 112. An empty header
    // counts as 100, a header without a readable number as 0, and an enormous number stops at
    // 1000000000.
    const struct {
        const char* header;
        int version;
    } cases[] = {
        {"TOLVA5 ver3.00 DATE 2004/04/26", 300}, {"TOLVA5 ver1.12 DATE 1999/01/01", 112},
        {"TOLVA5 ver1.13", 113},                 {"TOLVA5 ver 2.5", 250},
        {"", 100},                               {"TOLVA5", 0},
        {"TOLVA5 verX.YZ", 0},                   {"TOLVA5 ver9e99", 1000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NativeFileVersion(QString::fromLatin1(c.header)), c.version) << c.header;
}

TEST(NativeFile, OlderVersionsReadTheirShorterLineTypeRecords)
{
    // Version 1.12: name, style, width code, colour only. Version 2.00 adds the
    // width and eight dash lengths. Both carry a second table that is skipped.
    for (const bool withWidths : {false, true}) {
        SCOPED_TRACE(withWidths);
        const QString header = withWidths ? QStringLiteral("TOLVA5 ver2.00 DATE 2001/01/01")
                                          : QStringLiteral("TOLVA5 ver1.12 DATE 1999/01/01");
        TlvBytes b;
        b.Str(header).HeaderRest(true);
        // The second colour is not in these files. The reader has to supply it from the first:
        // 0xFF0000 is paired with 0xFFFF00, while a colour without a known partner, 0x123456, is
        // used for both.
        const struct {
            const char* name;
            int32_t style, code, color, second;
        } types[] = {{"実線", 0, 6, 0x000000, 0xFFFFFF},
                     {"破線", 1, 1, 0xFF0000, 0xFFFF00},
                     {"緑", 0, 3, 0x008000, 0x00FF00},
                     {"他", 2, 2, 0x123456, 0x123456}};
        // The first table holds all four types. The second announces one and the inner loop stops
        // after writing it, so a reader that took it in would end up with more than four line
        // types.
        for (int table = 0; table < 2; ++table) {
            b.I32(table == 0 ? 4 : 1);
            for (const auto& t : types) {
                b.Str(QString::fromUtf8(t.name)).I32(t.style).I32(t.code).I32(t.color);
                if (withWidths) {
                    // Two dashes are announced, so the six slots filled with 99 must be read past
                    // without reaching the dash list.
                    b.F64(0.7).I32(2).F64(6).F64(-2);
                    for (int i = 2; i < 8; ++i)
                        b.F64(99);
                }
                if (table == 1)
                    break;
            }
        }
        b.Tail();

        QTemporaryDir dir;
        CFerruleWinDoc doc;
        ASSERT_TRUE(LoadNativeFile(doc, WriteTemp(dir, b.bytes)));
        EXPECT_EQ(doc.headerStrings[0], header);
        EXPECT_EQ(doc.headerStrings[5], QStringLiteral("六"));
        EXPECT_EQ(doc.paper, (PaperRecord{300, 200, 5, 13}));
        // Asserted because the loop below dereferences each of the four entries.
        ASSERT_EQ(doc.lineTypes.size(), 4);
        for (int i = 0; i < 4; ++i) {
            const CLineType2& lt = *doc.lineTypes.GetLtype(i);
            EXPECT_EQ(lt.name, QString::fromUtf8(types[i].name));
            EXPECT_EQ(lt.style, types[i].style);
            EXPECT_EQ(lt.widthCode, types[i].code); // kept as stored
            EXPECT_EQ(lt.color1, types[i].color);
            EXPECT_EQ(lt.color2, types[i].second);
            if (withWidths) {
                EXPECT_EQ(lt.widthMm, 0.7);
                EXPECT_EQ(lt.dashes, (std::vector<double>{6, -2}));
            } else {
                // Version 1.12 stores neither width nor dashes: the width then follows from the
                // code, and the dashes are those a new line type of the same style gets.
                EXPECT_EQ(lt.widthMm, CLineType2::WidthOfCode(types[i].code));
                EXPECT_EQ(lt.dashes, CLineType2(QString(), types[i].style, 1, 0, 0).dashes);
            }
        }
        ASSERT_EQ(doc.layers.GetCount(), 1);
        EXPECT_EQ(doc.layers.GetLayer(0)->exportName, QStringLiteral("L0"));

        // Saved again, the drawing takes the current form and reads back whole.
        const QString resaved = dir.filePath(QStringLiteral("again.tlv"));
        // What was derived on loading is now written out explicitly, so the line types must be
        // equal again after a second load. Only the version header changes.
        ASSERT_TRUE(SaveNativeFile(doc, resaved));
        CFerruleWinDoc again;
        ASSERT_TRUE(LoadNativeFile(again, resaved));
        EXPECT_EQ(again.headerStrings[0], QString::fromLatin1(CFerruleWinDoc::CurrentHeader));
        EXPECT_EQ(again.headerStrings[1], QStringLiteral("二"));
        EXPECT_EQ(again.lineTypes.Items(), doc.lineTypes.Items());
    }
}

TEST(NativeFile, EmptyFirstHeaderAndNoLineTypesKeepTheDefaults)
{
    TlvBytes b;
    // An empty first string makes this version 1.00, whose header lacks the second string. Zero
    // line types, layers and shapes follow.
    b.Str(QString()).HeaderRest(false).I32(0).Tail(0);
    QTemporaryDir dir;
    CFerruleWinDoc doc;
    // A leftover from an earlier drawing; the load must clear it although the file has no value
    // for that string.
    doc.headerStrings[1] = QStringLiteral("前の図面");
    ASSERT_TRUE(LoadNativeFile(doc, WriteTemp(dir, b.bytes)));
    EXPECT_EQ(doc.headerStrings[0], QString::fromLatin1(CFerruleWinDoc::CurrentHeader));
    EXPECT_EQ(doc.headerStrings[1], QString());
    EXPECT_EQ(doc.headerStrings[2], QStringLiteral("三"));
    EXPECT_EQ(doc.headerStrings[5], QStringLiteral("六"));
    EXPECT_EQ(doc.fieldOriginPoint, (CadPoint{1000, 2000}));
    // An empty line-type table is replaced by the defaults, whereas an empty layer table stays
    // empty.
    EXPECT_EQ(doc.lineTypes.Items(), CLTypeArray::Defaults().Items());
    EXPECT_EQ(doc.layers.GetCount(), 0);
}

TEST(NativeFile, LongStringsUseTheLongerLengthForms)
{
    QTemporaryDir dir;
    // These lengths lie on both sides of each change of form. Up to 254 the length is one byte; up
    // to 65533 it is FF and two bytes, so 255 gives FF FF 00; from 65534 it is FF FF FF and four
    // bytes, so 70000 gives FF FF FF 70 11 01 00. The two-byte form has to stop at 65533 because
    // 65534 would come out as FF FE FF, the marker of a wide string.
    for (const int length : {254, 255, 65533, 65534, 70000}) {
        SCOPED_TRACE(length);
        CFerruleWinDoc doc;
        // Plain ASCII, so the number of characters is also the number of bytes.
        doc.headerStrings[2] = QString(length, QLatin1Char('a'));
        const QString path = dir.filePath(QStringLiteral("long.tlv"));
        ASSERT_TRUE(SaveNativeFile(doc, path));
        const QByteArray bytes = ReadNativeBytes(path);
        // header 1 (31 bytes), header 2 (1 byte), then header 3's prefix
        const QByteArray prefix = bytes.mid(32, 7);
        if (length < 255)
            EXPECT_EQ(uint8_t(prefix[0]), length);
        else if (length < 65534)
            EXPECT_EQ(prefix.left(3), TestBytes::FromHex("FF") + QByteArray(1, char(length & 0xFF))
                                          + QByteArray(1, char(length >> 8)));
        else
            EXPECT_EQ(prefix, TestBytes::FromHex("FF FF FF") + QByteArray(1, char(length & 0xFF))
                                  + QByteArray(1, char((length >> 8) & 0xFF)) + QByteArray(1, char(length >> 16))
                                  + QByteArray(1, 0));
        CFerruleWinDoc loaded;
        ASSERT_TRUE(LoadNativeFile(loaded, path));
        EXPECT_EQ(loaded.headerStrings[2], doc.headerStrings[2]);
    }
}

TEST(NativeFile, LineTypesWithMoreThanEightDashesKeepTheFirstEight)
{
    CFerruleWinDoc doc;
    // Empties the table first, so the added line type is the only one and sits at index 0.
    doc.lineTypes.InitLType();
    doc.lineTypes.Add(CLineType2(QStringLiteral("長"), 1, 1, 0.2, 0, 0, {1, -1, 2, -2, 3, -3, 4, -4, 5, -5}));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.tlv"));
    ASSERT_TRUE(SaveNativeFile(doc, path));
    CFerruleWinDoc loaded;
    ASSERT_TRUE(LoadNativeFile(loaded, path));
    ASSERT_EQ(loaded.lineTypes.size(), 1);
    EXPECT_EQ(loaded.lineTypes.GetLtype(0)->dashes, (std::vector<double>{1, -1, 2, -2, 3, -3, 4, -4}));
}

namespace {

// A stroke kind that the native file has no code for.
class UnstorableStroke : public CStroke {
public:
    using CStroke::CStroke;
    // The number that no shape kind in the format uses; the bad-file test puts the same one into a
    // file by hand.
    int GetStrokeType() const override { return 99; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<UnstorableStroke>(*this); }
    void Offset(double, double) override {}
    void ExtendBox(CadBox&) const override {}
};

} // namespace

TEST(NativeFile, FailedSavesLeaveNothingBehindAndOldFilesAsTheyWere)
{
    QTemporaryDir dir;
    CFerruleWinDoc doc;
    // Saving does not create the missing folder, it fails.
    const QString missing = dir.filePath(QStringLiteral("nofolder/x.tlv"));
    EXPECT_FALSE(SaveNativeFile(doc, missing));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("nofolder"))).exists());

    const QString existing = WriteTemp(dir, QByteArray("old contents"), QStringLiteral("old.tlv"));
    // This shape makes the save fail although the target itself can be written, so the old
    // contents survive only if the target is not overwritten before the whole drawing has been
    // encoded.
    doc.shapes.AddTail(std::make_unique<UnstorableStroke>(0, 0, 0, 0));
    EXPECT_FALSE(SaveNativeFile(doc, existing));
    EXPECT_EQ(ReadNativeBytes(existing), QByteArray("old contents"));
    // The listing covers both failed saves and would also show a temporary file left beside the
    // target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.tlv")});
}

TEST(NativeFile, BadFilesFailCleanlyAndLeaveTheDocument)
{
    // A correct current header up to the point where the line-type count is expected, so each case
    // built on it has its damage further on.
    auto v300 = [] {
        TlvBytes b;
        b.Str(QString::fromLatin1(CFerruleWinDoc::CurrentHeader)).HeaderRest(true);
        return b;
    };
    // All eight dash slots are written whatever count is given, so with 9 or -1 the count itself
    // is the only thing wrong.
    auto oneLineType = [](TlvBytes& b, int32_t dashCount) {
        b.I32(1).Str(QStringLiteral("x")).I32(0).I32(1).I32(0).I32(0).F64(0.1).I32(dashCount);
        for (int i = 0; i < 8; ++i)
            b.F64(1);
    };
    // Each case has to be refused at a different point. In the text file the first letter, 't', is
    // taken as a length of 116, more than the 57 bytes that follow. The overlong string claims
    // 0x10000000 bytes and has two. The huge counts must be turned down without reserving memory
    // for them.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty file", QByteArray()},
        {"text file", QByteArray("this is not a drawing at all, only some text that goes on\n")},
        {"line-type count too large", v300().I32(0x7FFFFFFF).Tail().bytes},
        {"dash count 9", [&] { auto b = v300(); oneLineType(b, 9); return b.Tail().bytes; }()},
        {"dash count -1", [&] { auto b = v300(); oneLineType(b, -1); return b.Tail().bytes; }()},
        {"layer count too large", v300().I32(0).Tail(100000000).bytes},
        {"negative layer count", v300().I32(0).Tail(-1).bytes},
        {"shape count too large", v300().I32(0).Tail(0, 100000000).bytes},
        {"unknown shape kind", v300().I32(0).Tail(0, 1, 99).bytes},
        {"embedded items", [&] { auto b = v300().I32(0).Tail(0); b.bytes.chop(4); return b.I32(1).bytes; }()},
        {"no trailer", [&] { auto b = v300().I32(0).Tail(0); b.bytes.chop(4); return b.bytes; }()},
        {"string longer than the file", TestBytes::FromHex("FF FF FF 00 00 00 10 41 42")},
        {"wide string marker", TestBytes::FromHex("FF FE FF 02 41 00")},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFerruleWinDoc doc;
        // The shape and the header string mark the document, so a load that changes it before it
        // is sure of the file would show below.
        doc.shapes.AddTail(std::make_unique<CLine>(0, 0, 0, 0));
        doc.headerStrings[3] = QStringLiteral("そのまま");
        QString error;
        EXPECT_FALSE(LoadNativeFile(doc, WriteTemp(dir, c.bytes), &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(doc.shapes.Count(), 1);
        EXPECT_EQ(doc.headerStrings[3], QStringLiteral("そのまま"));
        // Nine is the number of default line types, which a new document starts with.
        EXPECT_EQ(doc.lineTypes.size(), 9);
    }
    // A path without a file is a plain failure as well; here no error pointer is passed.
    CFerruleWinDoc doc;
    EXPECT_FALSE(LoadNativeFile(doc, dir.filePath(QStringLiteral("absent.tlv"))));
}

// Damage may leave a file that still loads, so either result is accepted. What counts is that each
// load returns and that a refusal comes with a message.
TEST(NativeFile, DamagedCopiesEndInSuccessOrFalse)
{
    QTemporaryDir dir;
    CFerruleWinDoc doc;
    FillEveryKind(doc);
    doc.layers.Layers().resize(3); // keeps the file small, so truncation reaches every field
    const QString path = dir.filePath(QStringLiteral("valid.tlv"));
    ASSERT_TRUE(SaveNativeFile(doc, path));
    const QByteArray valid = ReadNativeBytes(path);
    const QString damaged = dir.filePath(QStringLiteral("damaged.tlv"));
    int loaded = 0;
    TestBytes::ForEachDamagedCopy(valid, 3000, [&](const QByteArray& bytes) {
        QFile f(damaged);
        // Truncating matters because the copies differ in length: the tail of a longer earlier one
        // would otherwise remain. The assertion leaves only the lambda, so the next copy is still
        // tried.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        // Closed here because the load opens the same path while f is still in scope, and
        // unwritten buffered bytes would be absent from what it reads.
        f.close();
        // A new document for each copy, so nothing from an earlier load carries over.
        CFerruleWinDoc target;
        QString error;
        if (LoadNativeFile(target, damaged, &error))
            ++loaded;
        else
            EXPECT_FALSE(error.isEmpty());
    });
    // At least one copy must load; otherwise a reader that refuses everything would pass.
    EXPECT_GT(loaded, 0);
}
