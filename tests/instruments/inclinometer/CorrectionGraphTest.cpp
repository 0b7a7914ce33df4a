#include "IndependentReaders.h"
#include "common/Values.h"
#include "instruments/inclinometer/correction/CInclinoDrawer.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "platform/PainterSurface.h"
#include "platform/RecordingSurface.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A table on 0.5 m rows down to `deepest`, the cumulative X displacement of
// each row from `cumulative` and Y its half.
CInclinoCorrectionTable GraphTable(double deepest, const std::function<double(double)>& cumulative)
{
    CInclinoCorrectionTable t;
    for (int k = 1; k * 0.5 < deepest + 0.0001; ++k) {
        auto r = std::make_unique<CInclinoCorrectionRow>();
        r->Depth = k * 0.5;
        r->RuisekiHeniX = cumulative(r->Depth);
        r->RuisekiHeniY = cumulative(r->Depth) / 2;
        r->GraphX0 = r->RuisekiHeniX + 1;
        r->GraphX180 = r->RuisekiHeniX - 1;
        r->GraphY0 = r->RuisekiHeniY + 1;
        r->GraphY180 = r->RuisekiHeniY - 1;
        t.Add(std::move(r));
    }
    return t;
}

CTaoreNejireHoseiInfo GraphSettings(double upper = 10.0, double lower = 15.0, int16_t twist = 1)
{
    CTaoreNejireHoseiInfo info;
    info.UpperImmovableLayer = upper;
    info.LowerImmovableLayer = lower;
    info.CanNejireHosei = twist;
    return info;
}

QStringList GraphTexts(const RecordingSurface& rec)
{
    QStringList texts;
    for (const SurfaceCall& c : rec.Calls()) {
        if (c.name == QLatin1String("TextOut"))
            texts << c.text.mid(1, c.text.size() - 2); // without the quotes

    }
    return texts;
}

QStringList DrawnTexts(const CInclinoCorrectionTable& t, const CTaoreNejireHoseiInfo& info, double viewDepth = -1,
                       bool individual = false)
{
    RecordingSurface rec(200, 200);
    CInclinoDrawer drawer;
    drawer.Init(t, info);
    drawer.CalcAutoScale();
    drawer.Draw(rec, QSize(600, 500), t, info, viewDepth, individual);
    return GraphTexts(rec);
}

} // namespace

TEST(CorrectionGraph, AutoScaleIsSymmetricAndRoundedOutwards)
{
    struct Case {
        double low, high, want;
    } cases[] = {{-3.2, 7.6, 8}, {-12.3, 4.0, 15}, {0, 0, 1}, {-2, 10.0, 10}, {-9.99, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.high);
        CInclinoCorrectionTable t = GraphTable(20.0, [&c](double z) { return z < 10 ? c.low : c.high; });
        CInclinoDrawer drawer;
        drawer.Init(t, GraphSettings());
        drawer.CalcAutoScale();
        EXPECT_DOUBLE_EQ(drawer.WorldLeft[0], -c.want);
        EXPECT_DOUBLE_EQ(drawer.WorldRight[0], c.want);
        EXPECT_DOUBLE_EQ(drawer.WorldTop[1], 0.0);
        EXPECT_DOUBLE_EQ(drawer.WorldBottom[1], 20.0);
    }
}

TEST(CorrectionGraph, DepthLabelsRangesAndCorrectionState)
{
    CInclinoCorrectionTable t = GraphTable(20.0, [](double z) { return z < 10 ? -3.2 : 7.6; });
    t.RequestDriftX = true;
    QStringList texts = DrawnTexts(t, GraphSettings());
    for (const char* want : {"Ｘ方向", "Ｙ方向", "-8.0mm", "8.0mm", "-4.0mm", "4.0mm", "20.00m", "0m", "15m", "10.00m",
                             "15.00m", "不動層", "補正状態", "測定値→０点補正→ねじれ補正", "測定値→ねじれ補正"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(want))) << want;
    EXPECT_FALSE(texts.contains(QStringLiteral("20m")));
    EXPECT_FALSE(texts.contains(QStringLiteral("0°")));

    CInclinoCorrectionTable deeper = GraphTable(20.5, [](double) { return 1.0; });
    deeper.Items(deeper.count()).Depth = 20.6;
    texts = DrawnTexts(deeper, GraphSettings(10.0, 10.2, 0), 12.25, true);
    for (const char* want : {"20m", "20.60m", "補正なし", "0°", "180°", "12.25m", "10.00m", "10.20m"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(want))) << want;
    // Too thin a layer for its name between the two depths.
    EXPECT_FALSE(texts.contains(QStringLiteral("不動層")));
}

TEST(CorrectionGraph, ViewDepthMarksOnlyAboveZero)
{
    CInclinoCorrectionTable t = GraphTable(5.0, [](double z) { return z; });
    for (double depth : {-1.0, 0.0}) {
        RecordingSurface rec(200, 200);
        CInclinoDrawer drawer;
        drawer.Init(t, GraphSettings(2, 4));
        drawer.CalcAutoScale();
        drawer.Draw(rec, QSize(600, 500), t, GraphSettings(2, 4), depth, false);
        EXPECT_EQ(rec.Count(QStringLiteral("SetTextColor")) > 0, true);
        for (const QString& line : rec.Lines({QStringLiteral("CreatePen")}))
            EXPECT_FALSE(line.contains(QStringLiteral("0x0000ff"))) << line.toStdString();
    }
}

TEST(CorrectionGraph, ProfilesOfEveryRowAndNoneForOneRow)
{
    CInclinoCorrectionTable t = GraphTable(5.0, [](double z) { return z; });
    t.Items(4).RuisekiHeniX = MissingValue; // breaks two segments of the X profile
    RecordingSurface plain(200, 200), individual(200, 200);
    CInclinoDrawer drawer;
    drawer.Init(t, GraphSettings(2, 4));
    drawer.CalcAutoScale();
    drawer.Draw(plain, QSize(600, 500), t, GraphSettings(2, 4), -1, false);
    drawer.Draw(individual, QSize(600, 500), t, GraphSettings(2, 4), -1, true);
    // Four extra profiles of nine segments, and the legend's two lines.
    EXPECT_EQ(individual.Count(QStringLiteral("LineTo")) - plain.Count(QStringLiteral("LineTo")), 4 * 9 + 2);

    CInclinoCorrectionTable one = GraphTable(0.5, [](double) { return 2.0; });
    RecordingSurface rec(200, 200);
    CInclinoDrawer single;
    single.Init(one, GraphSettings(0.5, 0.5));
    single.CalcAutoScale();
    single.Draw(rec, QSize(600, 500), one, GraphSettings(0.5, 0.5), -1, true);
    EXPECT_TRUE(GraphTexts(rec).contains(QStringLiteral("0.50m")));
}

TEST(CorrectionGraph, DrawsOnScreenImageAndPdf)
{
    CInclinoCorrectionTable t = GraphTable(30.0, [](double z) { return z < 15 ? 0.0 : (z - 15) * 0.8; });
    t.RequestDriftX = t.RequestDriftY = true;
    const CTaoreNejireHoseiInfo info = GraphSettings(20.0, 25.0);
    CInclinoDrawer drawer;
    drawer.Init(t, info);
    drawer.CalcAutoScale();

    QImage image(640, 520, QImage::Format_ARGB32);
    {
        PainterSurface surface(image);
        RecordingSurface rec(surface);
        drawer.Draw(rec, image.size(), t, info, 22.5, true);
        EXPECT_TRUE(GraphTexts(rec).contains(QStringLiteral("測定値→０点補正→ねじれ補正")));
    }
    EXPECT_EQ(image.pixelColor(3, 3), QColor(254, 249, 224));
    image.save(QDir::currentPath() + QStringLiteral("/CorrectionStateGraph.png"));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("graph.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(96);
        PainterSurface surface(writer);
        drawer.Draw(surface, QSize(640, 520), t, info, -1, false);
    }
    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    EXPECT_TRUE(read.text.contains(QStringLiteral("測定値→０点補正→ねじれ補正"))) << read.text.toStdString();
    EXPECT_TRUE(read.text.contains(QStringLiteral("不動層")));
}

namespace {

// The calls of one drawing with Draw (without the sides) or with Draw2.
std::unique_ptr<RecordingSurface> SidesDrawing(const CInclinoCorrectionTable& t, const CTaoreNejireHoseiInfo& info,
                                               bool sides, double viewDepth)
{
    auto rec = std::make_unique<RecordingSurface>(200, 200);
    CInclinoDrawer drawer;
    drawer.Init(t, info);
    drawer.CalcAutoScale();
    if (sides)
        drawer.Draw2(*rec, QSize(600, 500), t, info, viewDepth);
    else
        drawer.Draw(*rec, QSize(600, 500), t, info, viewDepth, false);
    return rec;
}

QStringList PenColours(const RecordingSurface& rec)
{
    QStringList pens;
    for (const SurfaceCall& c : rec.Calls()) {
        if (c.name == QLatin1String("CreatePen"))
            pens << QStringLiteral("%1px %2").arg(c.args.at(1)).arg(c.text);
    }
    return pens;
}

} // namespace

TEST(CorrectionGraph, SecondGraphDrawsTheTwoSidesInPlaceOfTheCombinedProfile)
{
    CInclinoCorrectionTable t = GraphTable(5.0, [](double z) { return z; });
    const CTaoreNejireHoseiInfo info = GraphSettings(2, 4);
    const auto plain = SidesDrawing(t, info, false, -1);
    const auto sides = SidesDrawing(t, info, true, MissingValue);
    // Same frame and texts; two profiles of nine segments a panel instead of one.
    EXPECT_EQ(GraphTexts(*sides), GraphTexts(*plain));
    EXPECT_EQ(sides->Count(QStringLiteral("LineTo")) - plain->Count(QStringLiteral("LineTo")), 2 * 9);
    const QStringList pens = PenColours(*sides);
    EXPECT_TRUE(pens.contains(QStringLiteral("2px 0xff0000"))) << pens.join(u' ').toStdString(); // blue 0°
    EXPECT_TRUE(pens.contains(QStringLiteral("2px 0x0000ff"))) << pens.join(u' ').toStdString(); // red 180°
    EXPECT_FALSE(pens.contains(QStringLiteral("2px 0xff3c3c"))) << "no combined profile";
    EXPECT_TRUE(PenColours(*plain).contains(QStringLiteral("2px 0xff3c3c")));
    EXPECT_FALSE(GraphTexts(*sides).contains(QStringLiteral("0°"))) << "no legend";

    // A table of one row draws no profile segment in either.
    CInclinoCorrectionTable one = GraphTable(0.5, [](double) { return 2.0; });
    EXPECT_EQ(SidesDrawing(one, info, true, MissingValue)->Count(QStringLiteral("LineTo")),
              SidesDrawing(one, info, false, -1)->Count(QStringLiteral("LineTo")));
}

TEST(CorrectionGraph, SecondGraphMarksEveryDepthButMissing)
{
    CInclinoCorrectionTable t = GraphTable(5.0, [](double z) { return z; });
    const CTaoreNejireHoseiInfo info = GraphSettings(2, 4);
    // Panels from 10 % to 85 % of 500 px over 0 to 5 m: 75 px a metre from y 50.
    const struct {
        double depth;
        const char* text;
        int y;
    } cases[] = {{0.0, "0.00m", 50}, {-1.0, "-1.00m", -25}, {2.5, "2.50m", 238}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto rec = SidesDrawing(t, info, true, c.depth);
        EXPECT_TRUE(GraphTexts(*rec).contains(QString::fromLatin1(c.text)));
        // The red line runs from 10 px to 95 % across at the depth.
        EXPECT_TRUE(rec->Lines().contains(QStringLiteral("LineTo 570 %1").arg(c.y)))
            << rec->Lines().join(u'\n').toStdString();
    }
    const auto none = SidesDrawing(t, info, true, MissingValue);
    for (const QString& line : none->Lines({QStringLiteral("LineTo")}))
        EXPECT_FALSE(line.startsWith(QStringLiteral("LineTo 570 "))) << line.toStdString();
    EXPECT_FALSE(SidesDrawing(t, info, false, 0.0)->Lines().contains(QStringLiteral("LineTo 570 50")));
}

TEST(CorrectionGraph, SecondGraphSidesBeyondTheRangeAreNotClipped)
{
    CInclinoCorrectionTable t = GraphTable(5.0, [](double) { return 1.0; });
    for (int i = 1; i <= t.count(); ++i)
        t.Items(i).GraphX0 = 1000; // the range follows the combined profile: -1 to 1 mm
    const auto rec = SidesDrawing(t, GraphSettings(2, 4), true, MissingValue);
    bool beyond = false;
    for (const SurfaceCall& c : rec->Calls())
        beyond = beyond || (c.name == QLatin1String("LineTo") && c.args.at(0) > 600);
    EXPECT_TRUE(beyond);
}

TEST(CorrectionGraph, SecondGraphDrawsOnScreenImageAndPdf)
{
    CInclinoCorrectionTable t = GraphTable(30.0, [](double z) { return z < 15 ? 0.0 : (z - 15) * 0.8; });
    const CTaoreNejireHoseiInfo info = GraphSettings(20.0, 25.0);
    CInclinoDrawer drawer;
    drawer.Init(t, info);
    drawer.CalcAutoScale();
    const double marked = 12.5;
    QImage image(640, 520, QImage::Format_ARGB32);
    {
        PainterSurface surface(image);
        drawer.Draw2(surface, image.size(), t, info, marked);
    }
    image.save(QDir::currentPath() + QStringLiteral("/SecondCorrectionStateGraph.png"));
    int blue = 0, red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            blue += c == QColor(0, 0, 255) ? 1 : 0;
            red += c == QColor(255, 0, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 100);
    EXPECT_GT(red, 100);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("graph2.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(96);
        PainterSurface surface(writer);
        drawer.Draw2(surface, QSize(640, 520), t, info, marked);
    }
    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    for (const char* want : {"補正状態", "12.50m", "30.00m"})
        EXPECT_TRUE(read.text.contains(QString::fromUtf8(want))) << want << read.text.toStdString();
}

// On a small picture the X panel starts close to the left edge, where the
// caption "補正状態" stands on the same line: the X panel's state text begins
// after the caption instead of over it.
TEST(CorrectionGraph, TheStateTextNeverRunsIntoTheCaption)
{
    CInclinoCorrectionTable t = GraphTable(10.0, [](double) { return 0.5; });
    const CTaoreNejireHoseiInfo info = GraphSettings(2.0, 4.0, 0);
    CInclinoDrawer drawer;
    drawer.Init(t, info);
    drawer.CalcAutoScale();
    QImage image(300, 250, QImage::Format_ARGB32);
    PainterSurface surface(image);
    RecordingSurface rec(surface);
    drawer.Draw(rec, image.size(), t, info, -1, false);
    std::vector<int64_t> caption, states;
    for (const SurfaceCall& c : rec.Calls()) {
        if (c.name != QLatin1String("TextOut"))
            continue;
        if (c.text == QStringLiteral("\"補正状態\""))
            caption = c.args;
        else if (c.text == QStringLiteral("\"補正なし\""))
            states.push_back(c.args[0]);
    }
    ASSERT_EQ(caption.size(), 2u);
    ASSERT_EQ(states.size(), 2u) << "one state text a panel";
    const int captionWidth = QFontMetrics(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 8)).horizontalAdvance(
        QStringLiteral("補正状態"));
    EXPECT_GE(*std::min_element(states.begin(), states.end()), caption[0] + captionWidth);
}
