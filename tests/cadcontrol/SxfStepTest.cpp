#include "cadcontrol/formats/sxf/StepSyntax.h"
#include "cadcontrol/formats/sxf/SxfStepDocument.h"

#include "TestBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Brindle;

namespace {

// A drawing as the control holds it, in the state a load starts from.
struct SxfDrawing {
    CObjManage shapes;
    CLayerActivation layers;
    CLTypeArray lineTypes = CLTypeArray::Defaults();
    PaperRecord paper;
    QString sheetName = QStringLiteral("平面図");

    SxfStepDocument Parts()
    {
        return {shapes, layers, lineTypes, paper, sheetName, QStringLiteral("作成者"), QStringLiteral("会社")};
    }

    template <typename Shape>
    Shape& Add(int32_t lineType, int32_t layer, int32_t group = 0)
    {
        auto s = std::make_unique<Shape>(lineType, layer, 500, group);
        Shape& ref = *s;
        shapes.AddTail(std::move(s));
        return ref;
    }

    void SetPaper(int32_t type, double width, double height)
    {
        paper.type = type;
        paper.width = width;
        paper.height = height;
    }
};

bool WriteSxfDrawing(SxfDrawing& d, const QString& path, QStringList* log = nullptr)
{
    Stepwright sw;
    sw.SetCallLog(log);
    SxfStepDocument parts = d.Parts();
    return WriteSxfStepDocument(parts, path, sw);
}

bool ReadSxfDrawing(SxfDrawing& d, const QString& path, QString* error = nullptr)
{
    Stepwright sw;
    SxfStepDocument parts = d.Parts();
    return ReadSxfStepDocument(parts, path, sw, error);
}

QByteArray ReadAllBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAllBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QStringList CallsStartingWith(const QStringList& log, const QString& prefix)
{
    QStringList out;
    for (const QString& line : log)
        if (line.startsWith(prefix))
            out.append(line);
    return out;
}

// Every kind of shape, with texts that need escaping, on an A4 paper (an odd
// width, so the truncated half size matters).
void FillEveryShapeKind(SxfDrawing& d)
{
    d.SetPaper(4, 297, 210);
    d.layers.GetLayer(3)->exportName = QStringLiteral("地形'線");
    d.layers.GetLayer(7)->exportName = QStringLiteral("注記");
    d.layers.GetLayer(7)->state = 0;
    const std::vector<double> dashes{2.5, -0.75, 0.1, -0.75};
    d.lineTypes.Add(CLineType2(QStringLiteral("自由線"), 3, 2, 0.35, 0x000000, 0x123456, dashes));

    auto& open = d.Add<CLine>(0, 3, 4);
    open.AddPt({-100.125, 50.5});
    open.AddPt({0.1, 0.2});
    open.AddPt({120.75, -80.3});
    auto& filled = d.Add<CLine>(9, 3);
    filled.points = {{-10, -10}, {10, -10}, {10, 10}};
    filled.closed = true;
    filled.fillColor = 0x0000FF;
    auto& circle = d.Add<CArc>(1, 7);
    circle.centre = {12.5, -3.25};
    circle.radius = 7.125;
    circle.endAngle = 6.283185308;
    circle.fillColor = 0x445566;
    auto& arc = d.Add<CArc>(2, 7);
    arc.centre = {1.0 / 3.0, 2.0 / 3.0};
    arc.radius = 1e-7;
    arc.startAngle = 0.5;
    arc.endAngle = 2.75;
    arc.arcFlag = 1;
    auto& ellipse = d.Add<CEllipse>(4, 3);
    ellipse.centre = {30, 40};
    ellipse.angleO = 0.3;
    ellipse.endAngle = 6.28318530716;
    ellipse.radiusA = 20;
    ellipse.radiusB = 8.5;
    auto& elliptic = d.Add<CEllipse>(5, 3);
    elliptic.openFlag = 1;
    elliptic.centre = {-30, 40};
    elliptic.startAngle = 1.0;
    elliptic.endAngle = 2.0;
    elliptic.radiusA = 3;
    elliptic.radiusB = 2;
    auto& spline = d.Add<CSpline>(6, 3);
    spline.points = {{0, 0}, {5, 7}, {9, -2}};
    auto& closedSpline = d.Add<CClosedSpline>(7, 3);
    closedSpline.points = {{1, 1}, {6, 8}, {10, -1}, {3, -4}};
    auto& text = d.Add<CText>(8, 7);
    text.text = QStringLiteral("It's a*/b SXF*/ \\ 地盤 😀");
    text.org = {-50, -60};
    text.width = 3.5;
    text.height = 4;
    text.blank = 0.5;
    text.angle = 0.25;
    text.position = 22;
    text.fontName = QStringLiteral("ＭＳ Ｐゴシック");
    auto& arrow = d.Add<CPulloutLine>(0, 7);
    arrow.leader = {{0, 0}, {10, 10}, {20, 10}};
    arrow.strings = {QStringLiteral("No.1 孔")};
    arrow.textWidth = 2.5;
    arrow.textHeight = 3;
    arrow.textBlank = 0.25;
    arrow.markLength = 4;
    arrow.textPosAngle = 1.0;
    auto& iron = d.Add<CPulloutIron>(1, 7);
    iron.leader = {{5, 5}, {15, 0}};
    iron.strings = {QStringLiteral("上"), QString(), QString()};
    iron.arrowCount = 3;
    auto& size = d.Add<CSizeLine>(2, 3);
    size.p = {CadPoint{0, 0}, CadPoint{40, 0}, CadPoint{0, -5}, CadPoint{40, -5}};
    size.unit = 2;
    size.digit = 1;
    size.subExt = 1.5;
    size.textMode = 3;
    size.arrowPos = 1;
    size.placement = -3;
    size.marks[1].visible = 0;
    size.marks[0].length = 3.25;
    size.MarkRefresh();
    size.text.text = size.GetScaleStr();
    size.text.org = {20, 1};
    size.text.height = 2;
    size.text.fontName = QStringLiteral("ＭＳ ゴシック");
    auto& cross = d.Add<CHatch>(3, 3);
    cross.outline = {{0, 0}, {30, 0}, {30, 20}, {0, 20}};
    cross.Create(QStringLiteral("_DIAMOND_CROSS"), 45, 2, 3);
    cross.fillColor = 0x00FFFF;
    auto& pattern = d.Add<CHatch>(9, 7);
    pattern.outline = {{-5, -5}, {-1, -5}, {-3, -1}};
    pattern.Create(QStringLiteral("/usr/share/tervix/柱状図/TOLVA5/砂.hat"), 1.0, 2.0, 0.0);
}

void ExpectSamePoints(const std::vector<CadPoint>& a, const std::vector<CadPoint>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 1e-9) << i;
        EXPECT_NEAR(a[i].y, b[i].y, 1e-9) << i;
    }
}

void ExpectSameReadText(const CText& a, const CText& b)
{
    EXPECT_EQ(a.text, b.text);
    ExpectSamePoints({a.org}, {b.org});
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.blank, b.blank);
    EXPECT_EQ(a.angle, b.angle);
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.fontName, b.fontName);
    EXPECT_EQ(a.charset, b.charset);
}

void ExpectSameReadShape(const CStroke& a, const CStroke& b)
{
    ASSERT_EQ(a.GetStrokeType(), b.GetStrokeType());
    for (int prop : {PropLineType, PropLayer, PropScale})
        EXPECT_EQ(a.GetProperty(prop), b.GetProperty(prop)) << "property " << prop;
    EXPECT_EQ(a.group, b.group);
    EXPECT_EQ(a.fillColor, b.fillColor);
    if (const auto* x = dynamic_cast<const CLine*>(&a)) {
        const auto& y = dynamic_cast<const CLine&>(b);
        EXPECT_EQ(x->closed, y.closed);
        ExpectSamePoints(x->points, y.points);
    } else if (const auto* x = dynamic_cast<const CArc*>(&a)) {
        const auto& y = dynamic_cast<const CArc&>(b);
        ExpectSamePoints({x->centre}, {y.centre});
        EXPECT_EQ(x->radius, y.radius);
        EXPECT_EQ(x->startAngle, y.startAngle);
        EXPECT_EQ(x->endAngle, y.endAngle);
        EXPECT_EQ(x->arcFlag, y.arcFlag);
    } else if (const auto* x = dynamic_cast<const CEllipse*>(&a)) {
        const auto& y = dynamic_cast<const CEllipse&>(b);
        EXPECT_EQ(x->openFlag, y.openFlag);
        ExpectSamePoints({x->centre}, {y.centre});
        EXPECT_EQ(x->angleO, y.angleO);
        EXPECT_EQ(x->startAngle, y.startAngle);
        EXPECT_EQ(x->endAngle, y.endAngle);
        EXPECT_EQ(x->radiusA, y.radiusA);
        EXPECT_EQ(x->radiusB, y.radiusB);
    } else if (const auto* x = dynamic_cast<const CSpline*>(&a)) {
        const auto& y = dynamic_cast<const CSpline&>(b);
        EXPECT_EQ(x->IsClosed(), y.IsClosed());
        ExpectSamePoints(x->points, y.points);
    } else if (const auto* x = dynamic_cast<const CPulloutLine*>(&a)) {
        const auto& y = dynamic_cast<const CPulloutLine&>(b);
        EXPECT_EQ(dynamic_cast<const CPulloutIron*>(x) != nullptr, dynamic_cast<const CPulloutIron*>(&y) != nullptr);
        ExpectSamePoints(x->leader, y.leader);
        EXPECT_EQ(x->strings, y.strings);
        EXPECT_EQ(x->textWidth, y.textWidth);
        EXPECT_EQ(x->textHeight, y.textHeight);
        EXPECT_EQ(x->textBlank, y.textBlank);
        EXPECT_EQ(x->markLength, y.markLength);
        EXPECT_EQ(x->textPosAngle, y.textPosAngle);
        EXPECT_EQ(x->arrowCount, y.arrowCount);
    } else if (const auto* x = dynamic_cast<const CSizeLine*>(&a)) {
        const auto& y = dynamic_cast<const CSizeLine&>(b);
        ExpectSamePoints({x->p.begin(), x->p.end()}, {y.p.begin(), y.p.end()});
        EXPECT_EQ(x->unit, y.unit);
        EXPECT_EQ(x->digit, y.digit);
        EXPECT_EQ(x->subExt, y.subExt);
        EXPECT_EQ(x->subBlk, y.subBlk);
        EXPECT_EQ(x->sizeExt, y.sizeExt);
        EXPECT_EQ(x->textMode, y.textMode);
        EXPECT_EQ(x->arrowPos, y.arrowPos);
        EXPECT_EQ(x->placement, y.placement);
        for (size_t m = 0; m < 2; ++m) {
            EXPECT_EQ(x->marks[m].visible, y.marks[m].visible);
            EXPECT_EQ(x->marks[m].length, y.marks[m].length);
        }
        EXPECT_EQ(x->measured, y.measured);
        ExpectSameReadText(x->text, y.text);
    } else if (const auto* x = dynamic_cast<const CHatch*>(&a)) {
        const auto& y = dynamic_cast<const CHatch&>(b);
        ExpectSamePoints(x->outline, y.outline);
        EXPECT_EQ(x->pattern, y.pattern);
        EXPECT_EQ(x->values, y.values);
    } else if (const auto* x = dynamic_cast<const CText*>(&a)) {
        ExpectSameReadText(*x, dynamic_cast<const CText&>(b));
    } else {
        ADD_FAILURE() << "unknown shape kind";
    }
}

} // namespace

class SxfStepFormat : public ::testing::TestWithParam<const char*> {
protected:
    QTemporaryDir dir;
    QString PathOf(const QString& stem) const { return dir.filePath(stem + QLatin1String(GetParam())); }
};

TEST_P(SxfStepFormat, EveryShapeKindReadsBackAsWritten)
{
    SxfDrawing written;
    FillEveryShapeKind(written);
    const QString path = PathOf(QStringLiteral("all"));
    ASSERT_TRUE(WriteSxfDrawing(written, path));

    SxfDrawing read;
    QString error;
    ASSERT_TRUE(ReadSxfDrawing(read, path, &error)) << error.toStdString();

    ASSERT_EQ(read.shapes.Count(), written.shapes.Count());
    for (int i = 0; i < written.shapes.Count(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameReadShape(*written.shapes.At(i), *read.shapes.At(i));
    }
    EXPECT_EQ(read.layers.GetLayer(3)->exportName, QStringLiteral("地形'線"));
    EXPECT_EQ(read.layers.GetLayer(7)->exportName, QStringLiteral("注記"));
    EXPECT_EQ(read.layers.GetLayer(7)->state, 0);
    EXPECT_EQ(read.layers.GetLayer(3)->state, 1);

    ASSERT_EQ(read.lineTypes.size(), written.lineTypes.size());
    for (int i = 0; i < written.lineTypes.size(); ++i) {
        const CLineType2& w = *written.lineTypes.GetLtype(i);
        const CLineType2& r = *read.lineTypes.GetLtype(i);
        EXPECT_EQ(r.name, w.name) << i;
        EXPECT_EQ(r.style, w.style) << i;
        EXPECT_EQ(r.color2, w.color2) << i;
        EXPECT_EQ(r.widthMm, w.widthMm) << i;
        EXPECT_EQ(r.dashes, w.dashes) << i;
        EXPECT_EQ(r.sequentialId, i);
    }
    EXPECT_EQ(read.paper.width, 297);
    EXPECT_EQ(read.paper.height, 210);
    EXPECT_EQ(read.paper.type, 4);

    // Printable ASCII only; the text's comment marks are escaped in the feature form.
    const QByteArray bytes = ReadAllBytes(path);
    EXPECT_TRUE(bytes.startsWith("ISO-10303-21;\nHEADER;\n"));
    EXPECT_TRUE(bytes.endsWith("ENDSEC;\nEND-ISO-10303-21;\n"));
    EXPECT_TRUE(bytes.contains("FILE_SCHEMA(("));
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\n' || (c >= 0x20 && c < 0x7F); }));
    EXPECT_TRUE(bytes.contains("It''s a"));
    EXPECT_TRUE(bytes.contains("\\X2\\5730\\X0\\") || bytes.contains("\\X2\\573076E4")); // 地盤
}

TEST_P(SxfStepFormat, SaveIntoAMissingFolderFailsAndLeavesNoFile)
{
    SxfDrawing d;
    FillEveryShapeKind(d);
    const QString path = dir.filePath(QStringLiteral("missing/out") + QLatin1String(GetParam()));
    EXPECT_FALSE(WriteSxfDrawing(d, path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_P(SxfStepFormat, BadFilesFailCleanlyWithTheMessage)
{
    SxfDrawing good;
    FillEveryShapeKind(good);
    const QString validPath = PathOf(QStringLiteral("valid"));
    ASSERT_TRUE(WriteSxfDrawing(good, validPath));
    const QByteArray valid = ReadAllBytes(validPath);

    const std::vector<QByteArray> cases{
        QByteArray(),
        QByteArray("garbage\x01\xFF"),
        QByteArray("ISO-10303-22;") + valid.mid(13),
        valid.left(valid.size() / 2),
        valid.left(valid.indexOf("DATA;")) + "DATA;\nENDSEC;\nEND-ISO-10303-21;\n", // no sheet
    };
    const QString path = PathOf(QStringLiteral("bad"));
    for (const QByteArray& bytes : cases) {
        WriteAllBytes(path, bytes);
        SxfDrawing d;
        QString error;
        EXPECT_FALSE(ReadSxfDrawing(d, path, &error)) << bytes.left(40).toStdString();
        EXPECT_EQ(error, QStringLiteral("ファイルを読み込めませんでした。(-1)"));
    }
    SxfDrawing d;
    QString error;
    EXPECT_FALSE(ReadSxfDrawing(d, PathOf(QStringLiteral("absent")), &error));
    EXPECT_EQ(error, SxfStepReadError());
}

// The damaged-copies run needs each encoding once, not each spelling of its extension.
class SxfStepDamaged : public SxfStepFormat {};

TEST_P(SxfStepDamaged, DamagedCopiesEndInSuccessOrACleanFailure)
{
    SxfDrawing good;
    FillEveryShapeKind(good);
    const QString validPath = PathOf(QStringLiteral("valid"));
    ASSERT_TRUE(WriteSxfDrawing(good, validPath));
    const QByteArray valid = ReadAllBytes(validPath);
    const QString path = PathOf(QStringLiteral("damaged"));
    int succeeded = 0;
    int failed = 0;
    TestBytes::ForEachDamagedCopy(valid, 3000, [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        SxfDrawing d;
        QString error;
        if (ReadSxfDrawing(d, path, &error))
            ++succeeded;
        else {
            ++failed;
            ASSERT_EQ(error, SxfStepReadError());
        }
    });
    EXPECT_GT(failed, 0);
    EXPECT_GT(succeeded, 0);
}

INSTANTIATE_TEST_SUITE_P(SxfStep, SxfStepFormat, ::testing::Values(".sfc", ".p21", ".SFC", ".P21"));
INSTANTIATE_TEST_SUITE_P(SxfStep, SxfStepDamaged, ::testing::Values(".sfc", ".p21"));

TEST(SxfStep, SheetSizeCodeOrientationAndHalfPaper)
{
    struct Case {
        int32_t type;
        double width;
        double height;
        const char* sheet;
        const char* half;
    };
    const std::vector<Case> cases{
        {3, 420, 297, "STEP_WriteAssemblySheet(S,3,1,420.,297.)", "(210.,148.)"},
        {13, 800, 600, "STEP_WriteAssemblySheet(S,9,1,800.,600.)", "(400.,300.)"},
        {4, 297, 210, "STEP_WriteAssemblySheet(S,4,1,297.,210.)", "(148.,105.)"},
        {7, 515.9, 364.2, "STEP_WriteAssemblySheet(S,9,1,515.,364.)", "(257.,182.)"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        SxfDrawing d;
        d.sheetName = QStringLiteral("S");
        d.SetPaper(c.type, c.width, c.height);
        d.Add<CLine>(0, 0).points = {{0, 0}, {1, 1}};
        QStringList log;
        ASSERT_TRUE(WriteSxfDrawing(d, dir.filePath(QStringLiteral("s.p21")), &log));
        EXPECT_EQ(CallsStartingWith(log, QStringLiteral("STEP_WriteAssemblySheet")), QStringList{c.sheet});
        for (const char* call : {"STEP_WriteHatchCurve", "STEP_WriteFigParts", "STEP_WriteFeature"})
            EXPECT_EQ(CallsStartingWith(log, QLatin1String(call)), QStringList{QLatin1String(call) + QLatin1String(c.half)});
    }
}

TEST(SxfStep, TablesAreWrittenInOrderOnlyForLayersWithShapesAndMinchoFirst)
{
    SxfDrawing d;
    d.layers.GetLayer(2)->exportName = QStringLiteral("基準線");
    d.layers.GetLayer(9)->exportName = QStringLiteral("文字");
    d.layers.GetLayer(9)->state = 0;
    d.Add<CLine>(0, 9).points = {{0, 0}, {1, 1}};
    d.Add<CText>(0, 2).fontName = QStringLiteral("ＭＳ Ｐゴシック");
    d.Add<CText>(0, 9).fontName = QStringLiteral("ＭＳ 明朝");
    QStringList log;
    QTemporaryDir dir;
    ASSERT_TRUE(WriteSxfDrawing(d, dir.filePath(QStringLiteral("t.sfc")), &log));

    EXPECT_EQ(CallsStartingWith(log, QStringLiteral("STEP_WriteTableLayer")),
              (QStringList{QStringLiteral("STEP_WriteTableLayer(基準線,1)"), QStringLiteral("STEP_WriteTableLayer(文字,0)")}));
    EXPECT_EQ(CallsStartingWith(log, QStringLiteral("STEP_WriteTableTextFont")),
              (QStringList{QStringLiteral("STEP_WriteTableTextFont(ＭＳ 明朝)"),
                           QStringLiteral("STEP_WriteTableTextFont(ＭＳ Ｐゴシック)")}));

    // The order of the whole write.
    QStringList order;
    for (const QString& line : log) {
        const QString name = line.section(QLatin1Char('('), 0, 0);
        if (order.isEmpty() || order.back() != name)
            order.append(name);
    }
    const QStringList expected{
        "STEP_FileOpen", "MakeOptimizedLayerTable", "STEP_WriteTableLayer", "STEP_WriteTablePreColor",
        "SetColorsSTEP", "STEP_WriteTablePreLineType", "SetLTypesSTEP", "STEP_WriteTablePreLineWidth",
        "SetWidthsSTEP", "STEP_WriteTableTextFont", "STEP_WriteHatchCurve", "STEP_WriteFigParts",
        "STEP_WriteAssemblySheet", "STEP_WriteFeature", "STEP_FileClose"};
    EXPECT_EQ(order, expected);

    // Nothing of the empty layers reaches the file.
    const QByteArray bytes = ReadAllBytes(dir.filePath(QStringLiteral("t.sfc")));
    EXPECT_EQ(bytes.count("layer_feature("), 2);
    EXPECT_TRUE(bytes.contains("/*SXF\n#"));
}

TEST(SxfStep, WidthCodesFollowTheWidthsRead)
{
    SxfDrawing d;
    d.lineTypes.InitLType();
    for (double w : {0.13, 0.35, 0.5, 1.4})
        d.lineTypes.Add(CLineType2(QStringLiteral("直線"), 0, 4, w, 0x000000, 0x00FF00, {}));
    d.Add<CLine>(2, 0).points = {{0, 0}, {1, 1}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.p21"));
    ASSERT_TRUE(WriteSxfDrawing(d, path));

    SxfDrawing read;
    ASSERT_TRUE(ReadSxfDrawing(read, path));
    ASSERT_EQ(read.lineTypes.size(), 4);
    const std::vector<int32_t> codes{1, 2, 3, 5};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(read.lineTypes.GetLtype(i)->widthCode, codes[static_cast<size_t>(i)]) << i;
}

namespace {

// A hand-made exchange file: layers, a composite curve of two joining pieces
// under a fill, a part placed twice, and the sheet's features.
QByteArray HandMadeP21(const QByteArray& sheetFeatures, const QByteArray& extra = {})
{
    return "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('X'));\nENDSEC;\nDATA;\n"
           "#1=LAYER(4,'L4',1);\n"
           "#2=PRE_DEFINED_COLOUR('red');\n"
           "#10=POLYLINE(#1,0,1000,0,0,(0.,0.,10.,0.));\n"
           "#11=POLYLINE(#1,0,1000,0,0,(10.,0.,10.,10.));\n"
           "#12=COMPOSITE_CURVE(1,#1,2,700,(#10,#11));\n"
           "#13=FILL_AREA(#2,#12);\n"
           "#20=ARC($,0,100,0,1.,1.,0.5,0.,6.28,0);\n"
           "#21=SFIG_ORG('mark',(#20));\n"
           "#22=SFIG_LOCATE(#1,'mark',100.,50.);\n"
           "#23=SFIG_LOCATE($,'mark',10.,20.);\n"
        + extra + "#30=SHEET('S',4,1,200.,100.,(" + sheetFeatures + "));\nENDSEC;\nEND-ISO-10303-21;\n";
}

} // namespace

TEST(SxfStep, PartsAndCompositeCurvesAreResolvedOnTheSheet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("h.p21"));
    WriteAllBytes(path, HandMadeP21("#13,#22,#23"));
    SxfDrawing d;
    QString error;
    ASSERT_TRUE(ReadSxfDrawing(d, path, &error)) << error.toStdString();
    ASSERT_EQ(d.shapes.Count(), 3);

    // The two pieces are one polyline, with the curve's properties and the fill.
    const auto& joined = dynamic_cast<const CLine&>(*d.shapes.At(0));
    ExpectSamePoints(joined.points, {{-100, -50}, {-90, -50}, {-90, -40}});
    EXPECT_EQ(joined.GetProperty(PropLineType), 2);
    EXPECT_EQ(joined.GetProperty(PropLayer), 4);
    EXPECT_EQ(joined.GetProperty(PropScale), 700);
    EXPECT_EQ(joined.fillColor, 0x0000FF);

    const auto& placed = dynamic_cast<const CArc&>(*d.shapes.At(1));
    ExpectSamePoints({placed.centre}, {{1, 1}});
    EXPECT_EQ(placed.GetProperty(PropLayer), 4);
    ExpectSamePoints({dynamic_cast<const CArc&>(*d.shapes.At(2)).centre}, {{-89, -29}});
    EXPECT_EQ(d.paper.type, 4);
    EXPECT_EQ(d.paper.width, 200);
}

TEST(SxfStep, ReferencesThatCannotBeTrustedAreRejected)
{
    QByteArray manyLocates;
    QByteArray refs;
    for (int i = 0; i < 50; ++i) {
        manyLocates += "#" + QByteArray::number(100 + i) + "=SFIG_LOCATE($,'big',0.,0.);\n";
        refs += (i ? ",#" : "#") + QByteArray::number(100 + i);
    }
    QByteArray bigPart = "#90=POLYLINE($,0,1,0,0,(";
    for (int i = 0; i < 100000; ++i)
        bigPart += "0.,0.,";
    bigPart.chop(1);
    bigPart += "));\n#91=SFIG_ORG('big',(#90));\n";

    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"a feature used twice", HandMadeP21("#20,#20")},
        {"a missing entity", HandMadeP21("#99")},
        {"a table entry as a feature", HandMadeP21("#2")},
        {"a curve filled twice", HandMadeP21("#13", "#14=FILL_AREA(#2,#12);\n").replace("(#13)", "(#13,#14)")},
        {"a part placed beyond what the file can justify", HandMadeP21(refs, bigPart + manyLocates)},
        {"an unknown part", HandMadeP21("#24", "#24=SFIG_LOCATE($,'none',0.,0.);\n")},
        {"a layer index beyond the table", HandMadeP21("", "#3=LAYER(256,'x',1);\n")},
        {"a bad escape", HandMadeP21("", "#3=TEXT_FONT('\\X2\\D800\\X0\\');\n")},
        {"an unterminated string", HandMadeP21("", "#3=TEXT_FONT('abc);\n")},
        {"a number that is not finite", HandMadeP21("", "#3=WIDTH(1.E999);\n")},
        {"a duplicated entity number", HandMadeP21("", "#2=WIDTH(1.);\n")},
        {"nested lists", HandMadeP21("", "#3=WIDTH((((((1.))))));\n")},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.p21"));
    for (const auto& [what, bytes] : cases) {
        WriteAllBytes(path, bytes);
        SxfDrawing d;
        EXPECT_FALSE(ReadSxfDrawing(d, path)) << what;
    }
    // Unknown entities are skipped.
    WriteAllBytes(path, HandMadeP21("#13", "#40=SOMETHING_NEW(1,'a',(#1));\n"));
    SxfDrawing d;
    EXPECT_TRUE(ReadSxfDrawing(d, path));
}

TEST(SxfStep, RealsAndStringsHaveOneExactExchangeForm)
{
    const std::vector<std::pair<double, const char*>> reals{
        {1.0, "1."}, {-0.5, "-0.5"}, {1e-7, "1.E-07"}, {1e21, "1.E+21"}, {0.1, "0.1"}, {0.0, "0."}};
    for (const auto& [v, text] : reals)
        EXPECT_EQ(StepSyntax::RealText(v), QByteArray(text));
    EXPECT_EQ(StepSyntax::StringLiteral(QStringLiteral("a'b\\c*"), false), QByteArray("'a''b\\\\c*'"));
    EXPECT_EQ(StepSyntax::StringLiteral(QStringLiteral("*/地"), true), QByteArray("'\\X2\\002A\\X0\\/\\X2\\5730\\X0\\'"));
}
