// The bytes of whole DXF files: drawings of every shape kind and of long
// polylines whose coordinates are short decimals, long binary fractions, tiny,
// huge and not numbers, on the paper and at real-world scales, stay exactly
// the bytes recorded, however the writer encodes them.

#include "DxfTestDrawing.h"

#include "cadcontrol/formats/CadFormats.h"
#include "cadcontrol/formats/DxfLibraryState.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace Brindle;
using namespace DxfTestDrawing;

namespace {

// One value of each kind in turn, from the generator's sequence (which the
// standard fixes, so the drawing is the same everywhere).
double DrawingValue(std::mt19937_64& random, int kind)
{
    const double unit = double(random() >> 11) * 0x1p-53;
    switch (kind % 6) {
    case 0: return std::nearbyint((unit * 400.0 - 200.0) * 1e6) / 1e6;
    case 1: return unit * 400.0 - 200.0;
    case 2: return double(int64_t(random() % 4001) - 2000) / 8.0;
    case 3: return (unit - 0.5) * 1e-6;
    case 4: return (unit - 0.5) * 1e17;
    default: {
        const double odd[] = {0.0, -0.0, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(), 1e-7, 100000.0, 0.0001, 5e-324};
        return odd[random() % 8];
    }
    }
}

// The drawing of every kind and, on three layers, 60 polylines of 50 points,
// 20 circles and 20 texts at the generator's values.
std::unique_ptr<CFerruleWinDoc> VariedDrawing()
{
    auto doc = NewDoc();
    AddEveryKind(*doc);
    std::mt19937_64 random(60);
    int kind = 0;
    for (int i = 0; i < 60; ++i) {
        std::vector<CadPoint> points;
        for (int p = 0; p < 50; ++p) {
            const double x = DrawingValue(random, kind++);
            points.push_back({x, DrawingValue(random, kind++)});
        }
        AddLine(*doc, i % 3, std::move(points), i % 7 == 0, i % 5);
    }
    for (int i = 0; i < 20; ++i) {
        CArc& circle = Add<CArc>(*doc, 1, 2);
        circle.centre = {DrawingValue(random, i), DrawingValue(random, i + 1)};
        circle.radius = std::fabs(DrawingValue(random, i + 2));
        circle.endAngle = 6.283185307179586;
        CText& text = Add<CText>(*doc, 4, 7);
        text.text = QStringLiteral("測点%1").arg(i);
        text.org = {DrawingValue(random, i + 3), DrawingValue(random, i + 4)};
        text.height = 2.5 + i / 7.0;
        text.width = 1.25;
        text.angle = i / 3.0;
        text.position = int16_t(i % 3 == 0 ? 22 : 8);
    }
    return doc;
}

class DxfWriterBytesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDxfLibraryState(); }
    void TearDown() override { ResetDxfLibraryState(); }

    // The SHA-256 of the file written, in hexadecimal.
    std::string Digest(const CFerruleWinDoc& doc)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("varied.dxf"));
        EXPECT_TRUE(WriteDxf(doc, path));
        const std::string text = ReadAll(path);
        EXPECT_GT(text.size(), 100'000u);
        return QCryptographicHash::hash(QByteArrayView(text.data(), qsizetype(text.size())),
                                        QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    }
};

TEST_F(DxfWriterBytesTest, TheBytesOfVariedDrawingsStayAsRecorded)
{
    struct Case {
        int scale;
        CadPoint paperOrigin;
        CadPoint fieldOrigin;
        double unitFactor;
        const char* digest;
    };
    const Case cases[] = {
        {1000, {0.0, 0.0}, {0.0, 0.0}, 1000.0,
         "9fcbf36ba1f1578bfed6eff4cc17e34d7941171919538c11c255259e1dc549ff"},
        {100, {0.0, 0.0}, {0.0, 0.0}, 1000.0,
         "fc1a3cd12eaf6be12e498c5e224cd0c70818faa8ece5166eadcc6bd70e9c2850"},
        {250, {3.5, -4.25}, {-45678.25, 12345.5}, 1000.0,
         "492e566be2d4335e0a6a623cf8e2dcf229ed54a4ccd3357387326518112b4da4"},
        {500, {-12.125, 7.0 / 3.0}, {-12345.678, 98765.4321}, 1.0,
         "026cad9966d275f91b03f31d9042347a26c747485ef0656b276864996400415f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", unit factor " << c.unitFactor);
        auto doc = VariedDrawing();
        doc->nextScale = c.scale;
        doc->paperOriginPoint = c.paperOrigin;
        doc->fieldOriginPoint = c.fieldOrigin;
        SetDxfUnitFactor(c.unitFactor);
        EXPECT_EQ(Digest(*doc), c.digest);
    }
}

// A polyline far longer than the pieces the entities go to the file in: it
// is sent in the middle of its vertices, and its bytes stay as recorded.
TEST_F(DxfWriterBytesTest, APolylineLongerThanAPieceKeepsItsBytes)
{
    auto doc = NewDoc();
    std::mt19937_64 random(61);
    std::vector<CadPoint> points;
    for (int kind = 0; kind < 2 * 30'000; kind += 2)
        points.push_back({DrawingValue(random, kind), DrawingValue(random, kind + 1)});
    AddLine(*doc, 4, std::move(points));
    AddLine(*doc, 1, {{-1.5, 2.25}, {3.0, -4.0}});
    doc->nextScale = 250;
    SetDxfUnitFactor(1000.0);
    EXPECT_EQ(Digest(*doc), "dad348064cec1846caf01a15f4c93b6b1e961b361efa8944ec3557e0d172e779");
}

} // namespace
