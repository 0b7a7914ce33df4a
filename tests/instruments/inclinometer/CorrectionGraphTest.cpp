/*
 * Checks the correction graph CInclinoDrawer paints, chiefly by reading back the calls noted by a
 * RecordingSurface and, in two tests, by painting an image and a PDF. GraphTable makes rows with
 * matching displacements and graph values, GraphSettings the layer depths and twist flag. A drawer
 * then goes through Init, CalcAutoScale and Draw or Draw2, in that order, because the drawing uses
 * the scale worked out before it. Draw paints the combined profile and adds the two sides on
 * request; Draw2 paints the sides in its place. Small helpers turn the noted calls into texts and
 * pens to compare.
 */
#include "IndependentReaders.h"
#include "common/Values.h"
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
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
#include <span>
#include <vector>

namespace {

// The displacements and the graph values of a table's rows, one of each a row.
struct GraphProfile {
    std::vector<CInclinoDisplacements> heni;
    std::vector<CInclinoDirectionValues> graph;
    // Lets a profile be passed straight to Draw and Draw2, which take these rows as a
    // CInclinoGraphRows.
    operator CInclinoGraphRows() const { return {heni, graph}; }
};

// A table on 0.5 m rows down to `deepest`, the cumulative X displacement of
// each row from `cumulative` and Y its half, and the graph values of its rows.
struct GraphRows {
    // Table and vectors run in step: row n of the table, which Items counts from 1, belongs to
    // element n - 1 of heni and of graph.
    CInclinoCorrectionTable table;
    GraphProfile graph;
};

GraphRows GraphTable(double deepest, const std::function<double(double)>& cumulative)
{
    GraphRows rows;
    // The small margin keeps the deepest row in, which a bare `<` would drop: 20.0 gives 40 rows,
    // 5.0 gives ten and 0.5 a single one. The segment counts expected further down rest on this.
    for (int k = 1; k * 0.5 < deepest + 0.0001; ++k) {
        auto r = std::make_unique<CInclinoCorrectionRow>();
        r->Depth = k * 0.5;
        CInclinoDisplacements h;
        h.RuisekiHeniX = cumulative(r->Depth);
        h.RuisekiHeniY = cumulative(r->Depth) / 2;
        rows.graph.heni.push_back(h);
        // The graph values lie 1 above and 1 below the displacement, so the two sides run apart
        // from the combined profile. A row at 7.6 mm in X has 3.8 in Y and gets 8.6, 6.6, 4.8 and
        // 2.8.
        rows.graph.graph.push_back({h.RuisekiHeniX + 1, h.RuisekiHeniX - 1, h.RuisekiHeniY + 1, h.RuisekiHeniY - 1});
        // The row is handed over last, since the pointer is empty after the move and the lines
        // above still read its depth.
        rows.table.Add(std::move(r));
    }
    return rows;
}

// By default the immovable layer lies from 10 to 15 m with twist correction on. Tests on shallower
// tables pass their own depths so that the layer falls within the rows.
CTaoreNejireHoseiInfo GraphSettings(double upper = 10.0, double lower = 15.0, int16_t twist = 1)
{
    CTaoreNejireHoseiInfo info;
    info.UpperImmovableLayer = upper;
    info.LowerImmovableLayer = lower;
    info.CanNejireHosei = twist;
    return info;
}

// Gives the drawn texts in the order of drawing, repeats included, so two drawings can be compared
// as whole lists as well as searched for one label.
QStringList GraphTexts(const RecordingSurface& rec)
{
    QStringList texts;
    for (const SurfaceCall& c : rec.Calls()) {
        if (c.name == QLatin1String("TextOut"))
            texts << c.text.mid(1, c.text.size() - 2); // without the quotes

    }
    return texts;
}

// Each call uses a new surface and a new drawer, so neither texts nor scale carry over from an
// earlier drawing. The defaults give a graph without a depth mark and without the separate sides.
QStringList DrawnTexts(const CInclinoCorrectionTable& t, const GraphProfile& tGraph,
                       const CTaoreNejireHoseiInfo& info, double viewDepth = -1,
                       bool individual = false)
{
    RecordingSurface rec(200, 200);
    CInclinoDrawer drawer;
    drawer.Init(t, info);
    drawer.CalcAutoScale(tGraph.heni);
    drawer.Draw(rec, QSize(600, 500), t, tGraph, info, viewDepth, individual);
    return GraphTexts(rec);
}

} // namespace

TEST(CorrectionGraph, AutoScaleIsSymmetricAndRoundedOutwards)
{
    // The larger magnitude of the two sets both ends of the range, rounded up to a round number:
    // 7.6 gives 8 and 12.3 gives 15, while an exact 10.0 stays 10. All zeros still give 1, so the
    // range never has zero width.
    struct Case {
        double low, high, want;
    } cases[] = {{-3.2, 7.6, 8}, {-12.3, 4.0, 15}, {0, 0, 1}, {-2, 10.0, 10}, {-9.99, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.high);
        // A step at 10 m puts both extremes into one table: the rows down to 9.5 m hold the low
        // value, the rest the high one.
        auto [t, tGraph] = GraphTable(20.0, [&c](double z) { return z < 10 ? c.low : c.high; });
        CInclinoDrawer drawer;
        drawer.Init(t, GraphSettings());
        drawer.CalcAutoScale(tGraph.heni);
        EXPECT_DOUBLE_EQ(drawer.WorldLeft[0], -c.want);
        EXPECT_DOUBLE_EQ(drawer.WorldRight[0], c.want);
        // Depth is not rounded as the displacements are: it runs from 0 at the top to the deepest
        // row at the bottom.
        EXPECT_DOUBLE_EQ(drawer.WorldTop[1], 0.0);
        EXPECT_DOUBLE_EQ(drawer.WorldBottom[1], 20.0);
    }
}

TEST(CorrectionGraph, DepthLabelsRangesAndCorrectionState)
{
    // X spans -3.2 to 7.6 and is scaled to 8 mm. Y is half of that, -1.6 to 3.8, and gets its own
    // scale of 4 mm, so the labels show that the panels are scaled apart.
    auto [t, tGraph] = GraphTable(20.0, [](double z) { return z < 10 ? -3.2 : 7.6; });
    // Zero-point correction is asked for in X alone, so the two panels must state different chains
    // of corrections, both ending in the twist correction.
    t.RequestDriftX = true;
    QStringList texts = DrawnTexts(t, tGraph, GraphSettings());
    for (const char* want : {"Ｘ方向", "Ｙ方向", "-8.0mm", "8.0mm", "-4.0mm", "4.0mm", "20.00m", "0m", "15m", "10.00m",
                             "15.00m", "不動層", "補正状態", "測定値→０点補正→ねじれ補正", "測定値→ねじれ補正"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(want))) << want;
    // The deepest row is labelled 20.00m, and the plain 20m label must not appear beside it. The
    // 0° text belongs to the legend, which is left out unless the separate sides are drawn.
    EXPECT_FALSE(texts.contains(QStringLiteral("20m")));
    EXPECT_FALSE(texts.contains(QStringLiteral("0°")));

    auto [deeper, deeperGraph] = GraphTable(20.5, [](double) { return 1.0; });
    // Items counts from 1, so this is the last row. Moved to 20.6 m it lies past the 20 m step,
    // and both the 20m label and its own 20.60m are then expected.
    deeper.Items(deeper.count()).Depth = 20.6;
    // With twist off and no zero-point request the state reads as uncorrected. The layer of 0.2 m
    // takes less than 4 px of the 375 px that stand for 20.6 m.
    texts = DrawnTexts(deeper, deeperGraph, GraphSettings(10.0, 10.2, 0), 12.25, true);
    for (const char* want : {"20m", "20.60m", "補正なし", "0°", "180°", "12.25m", "10.00m", "10.20m"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(want))) << want;
    // Too thin a layer for its name between the two depths.
    EXPECT_FALSE(texts.contains(QStringLiteral("不動層")));
}

// Draw takes a depth of zero or less as no mark, unlike Draw2, for which zero and negative depths
// are real positions.
TEST(CorrectionGraph, ViewDepthMarksOnlyAboveZero)
{
    auto [t, tGraph] = GraphTable(5.0, [](double z) { return z; });
    for (double depth : {-1.0, 0.0}) {
        RecordingSurface rec(200, 200);
        CInclinoDrawer drawer;
        drawer.Init(t, GraphSettings(2, 4));
        drawer.CalcAutoScale(tGraph.heni);
        drawer.Draw(rec, QSize(600, 500), t, tGraph, GraphSettings(2, 4), depth, false);
        // Shows that something was drawn at all; without it the search for a red pen below would
        // also pass on an empty recording.
        EXPECT_EQ(rec.Count(QStringLiteral("SetTextColor")) > 0, true);
        // Colours are noted in blue, green, red order, so 0x0000ff is the red of the depth mark.
        for (const QString& line : rec.Lines({QStringLiteral("CreatePen")}))
            EXPECT_FALSE(line.contains(QStringLiteral("0x0000ff"))) << line.toStdString();
    }
}

TEST(CorrectionGraph, ProfilesOfEveryRowAndNoneForOneRow)
{
    auto [t, tGraph] = GraphTable(5.0, [](double z) { return z; });
    // The gap is in the displacements and not in the graph values. Both drawings lose the same two
    // segments of the combined profile, at the fourth row, so the difference counted below is not
    // affected.
    tGraph.heni[3].RuisekiHeniX = MissingValue; // breaks two segments of the X profile
    RecordingSurface plain(200, 200), individual(200, 200);
    CInclinoDrawer drawer;
    drawer.Init(t, GraphSettings(2, 4));
    drawer.CalcAutoScale(tGraph.heni);
    drawer.Draw(plain, QSize(600, 500), t, tGraph, GraphSettings(2, 4), -1, false);
    // Ten rows make nine segments a profile. The 0° and 180° sides in two panels add 36 lines, and
    // with the legend 38.
    drawer.Draw(individual, QSize(600, 500), t, tGraph, GraphSettings(2, 4), -1, true);
    // Four extra profiles of nine segments, and the legend's two lines.
    EXPECT_EQ(individual.Count(QStringLiteral("LineTo")) - plain.Count(QStringLiteral("LineTo")), 4 * 9 + 2);

    // One row gives no segment to draw, and here the layer has no thickness either, as both its
    // depths are 0.5 m. The drawing must still come through with its depth label.
    auto [one, oneGraph] = GraphTable(0.5, [](double) { return 2.0; });
    RecordingSurface rec(200, 200);
    CInclinoDrawer single;
    single.Init(one, GraphSettings(0.5, 0.5));
    single.CalcAutoScale(oneGraph.heni);
    single.Draw(rec, QSize(600, 500), one, oneGraph, GraphSettings(0.5, 0.5), -1, true);
    EXPECT_TRUE(GraphTexts(rec).contains(QStringLiteral("0.50m")));
}

TEST(CorrectionGraph, DrawsOnScreenImageAndPdf)
{
    // Still down to 15 m, then leaning by 0.8 mm a metre to 12 mm at 30 m, which gives a profile
    // with a clear bend in the saved picture.
    auto [t, tGraph] = GraphTable(30.0, [](double z) { return z < 15 ? 0.0 : (z - 15) * 0.8; });
    t.RequestDriftX = t.RequestDriftY = true;
    const CTaoreNejireHoseiInfo info = GraphSettings(20.0, 25.0);
    CInclinoDrawer drawer;
    drawer.Init(t, info);
    drawer.CalcAutoScale(tGraph.heni);

    QImage image(640, 520, QImage::Format_ARGB32);
    {
        // The recorder passes the calls on to the painter, so one drawing gives both the texts and
        // the pixels. The block ends the painting before the image is read and saved.
        PainterSurface surface(image);
        RecordingSurface rec(surface);
        drawer.Draw(rec, image.size(), t, tGraph, info, 22.5, true);
        EXPECT_TRUE(GraphTexts(rec).contains(QStringLiteral("測定値→０点補正→ねじれ補正")));
    }
    // A pixel near the corner, outside the panels, shows that the background was filled.
    EXPECT_EQ(image.pixelColor(3, 3), QColor(254, 249, 224));
    image.save(QDir::currentPath() + QStringLiteral("/CorrectionStateGraph.png"));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("graph.pdf"));
    {
        // The surface is declared after the writer and so is destroyed first; the file is complete
        // once both are gone, which is why it is read after the block. At 96 dots an inch the 640
        // by 520 drawing is about 6.7 by 5.4 inches and fits the page.
        QPdfWriter writer(pdf);
        writer.setResolution(96);
        PainterSurface surface(writer);
        drawer.Draw(surface, QSize(640, 520), t, tGraph, info, -1, false);
    }
    // The text is read back from the finished file, so it must be stored there as characters that
    // can be extracted. A failed read stops the test, as its text would tell nothing.
    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    EXPECT_TRUE(read.text.contains(QStringLiteral("測定値→０点補正→ねじれ補正"))) << read.text.toStdString();
    EXPECT_TRUE(read.text.contains(QStringLiteral("不動層")));
}

namespace {

// The calls of one drawing with Draw (without the sides) or with Draw2.
std::unique_ptr<RecordingSurface> SidesDrawing(const CInclinoCorrectionTable& t,
                                               const GraphProfile& tGraph,
                                               const CTaoreNejireHoseiInfo& info,
                                               bool sides, double viewDepth)
{
    auto rec = std::make_unique<RecordingSurface>(200, 200);
    CInclinoDrawer drawer;
    drawer.Init(t, info);
    drawer.CalcAutoScale(tGraph.heni);
    // The two methods mark no depth on different values: Draw on -1, Draw2 on MissingValue.
    // Callers must pass the one that suits `sides`.
    if (sides)
        drawer.Draw2(*rec, QSize(600, 500), t, tGraph, info, viewDepth);
    else
        drawer.Draw(*rec, QSize(600, 500), t, tGraph, info, viewDepth, false);
    return rec;
}

// Joins width and colour, as in "2px 0xff0000", so that a profile's pen is told from a pen of the
// same colour but another width.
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
    auto [t, tGraph] = GraphTable(5.0, [](double z) { return z; });
    const CTaoreNejireHoseiInfo info = GraphSettings(2, 4);
    const auto plain = SidesDrawing(t, tGraph, info, false, -1);
    const auto sides = SidesDrawing(t, tGraph, info, true, MissingValue);
    // Same frame and texts; two profiles of nine segments a panel instead of one.
    EXPECT_EQ(GraphTexts(*sides), GraphTexts(*plain));
    // Two panels with one profile each give 18 segments, with two each 36; all other lines must be
    // equal in number for the difference to come out at 18.
    EXPECT_EQ(sides->Count(QStringLiteral("LineTo")) - plain->Count(QStringLiteral("LineTo")), 2 * 9);
    const QStringList pens = PenColours(*sides);
    EXPECT_TRUE(pens.contains(QStringLiteral("2px 0xff0000"))) << pens.join(u' ').toStdString(); // blue 0°
    EXPECT_TRUE(pens.contains(QStringLiteral("2px 0x0000ff"))) << pens.join(u' ').toStdString(); // red 180°
    EXPECT_FALSE(pens.contains(QStringLiteral("2px 0xff3c3c"))) << "no combined profile";
    EXPECT_TRUE(PenColours(*plain).contains(QStringLiteral("2px 0xff3c3c")));
    EXPECT_FALSE(GraphTexts(*sides).contains(QStringLiteral("0°"))) << "no legend";

    // A table of one row draws no profile segment in either.
    auto [one, oneGraph] = GraphTable(0.5, [](double) { return 2.0; });
    // With no segments left, the lines remaining are those of the frame and the layer, which must
    // be the same in number for both methods.
    EXPECT_EQ(SidesDrawing(one, oneGraph, info, true, MissingValue)->Count(QStringLiteral("LineTo")),
              SidesDrawing(one, oneGraph, info, false, -1)->Count(QStringLiteral("LineTo")));
}

TEST(CorrectionGraph, SecondGraphMarksEveryDepthButMissing)
{
    auto [t, tGraph] = GraphTable(5.0, [](double z) { return z; });
    const CTaoreNejireHoseiInfo info = GraphSettings(2, 4);
    // Panels from 10 % to 85 % of 500 px over 0 to 5 m: 75 px a metre from y 50.
    const struct {
        // At 75 px a metre, 2.5 m lies 187.5 px below the top of the panel, at 237.5, rounded to
        // 238. A depth of -1 m comes out at -25, above the picture, and is still drawn.
        double depth;
        const char* text;
        int y;
    } cases[] = {{0.0, "0.00m", 50}, {-1.0, "-1.00m", -25}, {2.5, "2.50m", 238}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto rec = SidesDrawing(t, tGraph, info, true, c.depth);
        EXPECT_TRUE(GraphTexts(*rec).contains(QString::fromLatin1(c.text)));
        // The red line runs from 10 px to 95 % across at the depth.
        EXPECT_TRUE(rec->Lines().contains(QStringLiteral("LineTo 570 %1").arg(c.y)))
            << rec->Lines().join(u'\n').toStdString();
    }
    // No other line ends at x 570, so the absence of such an end means the absence of the mark.
    const auto none = SidesDrawing(t, tGraph, info, true, MissingValue);
    for (const QString& line : none->Lines({QStringLiteral("LineTo")}))
        EXPECT_FALSE(line.startsWith(QStringLiteral("LineTo 570 "))) << line.toStdString();
    // The same zero depth that Draw2 marks at y 50 leaves no mark with Draw.
    EXPECT_FALSE(SidesDrawing(t, tGraph, info, false, 0.0)->Lines().contains(QStringLiteral("LineTo 570 50")));
}

TEST(CorrectionGraph, SecondGraphSidesBeyondTheRangeAreNotClipped)
{
    auto [t, tGraph] = GraphTable(5.0, [](double) { return 1.0; });
    for (int i = 1; i <= t.count(); ++i)
        tGraph.graph[size_t(i - 1)].X0 = 1000; // the range follows the combined profile: -1 to 1 mm
    const auto rec = SidesDrawing(t, tGraph, GraphSettings(2, 4), true, MissingValue);
    bool beyond = false;
    // The name is tested first because at(0) throws on a call without arguments. The drawing is
    // 600 px wide, so an end past that lies outside it.
    for (const SurfaceCall& c : rec->Calls())
        beyond = beyond || (c.name == QLatin1String("LineTo") && c.args.at(0) > 600);
    EXPECT_TRUE(beyond);
}

TEST(CorrectionGraph, SecondGraphDrawsOnScreenImageAndPdf)
{
    auto [t, tGraph] = GraphTable(30.0, [](double z) { return z < 15 ? 0.0 : (z - 15) * 0.8; });
    const CTaoreNejireHoseiInfo info = GraphSettings(20.0, 25.0);
    CInclinoDrawer drawer;
    drawer.Init(t, info);
    drawer.CalcAutoScale(tGraph.heni);
    const double marked = 12.5;
    QImage image(640, 520, QImage::Format_ARGB32);
    {
        PainterSurface surface(image);
        drawer.Draw2(surface, image.size(), t, tGraph, info, marked);
    }
    image.save(QDir::currentPath() + QStringLiteral("/SecondCorrectionStateGraph.png"));
    int blue = 0, red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Only exact matches count, so pixels blended at the edges of a line do not. Red takes
            // in the depth mark as well as the 180° sides.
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
        drawer.Draw2(surface, QSize(640, 520), t, tGraph, info, marked);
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
    // No correction is asked for, so both panels show the same short state text and it can be
    // found by one comparison.
    auto [t, tGraph] = GraphTable(10.0, [](double) { return 0.5; });
    const CTaoreNejireHoseiInfo info = GraphSettings(2.0, 4.0, 0);
    CInclinoDrawer drawer;
    drawer.Init(t, info);
    drawer.CalcAutoScale(tGraph.heni);
    QImage image(300, 250, QImage::Format_ARGB32);
    PainterSurface surface(image);
    RecordingSurface rec(surface);
    drawer.Draw(rec, image.size(), t, tGraph, info, -1, false);
    // The caption keeps its whole argument list, x first, and stays empty if it was never drawn;
    // of the state texts only x is kept.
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
    // The width is measured in the caption's own font and size, and must follow the drawer if that
    // font changes. The leftmost state text is the one compared, as it is the one nearest the
    // caption.
    const int captionWidth = QFontMetrics(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 8)).horizontalAdvance(
        QStringLiteral("補正状態"));
    EXPECT_GE(*std::min_element(states.begin(), states.end()), caption[0] + captionWidth);
}

// The dialog's graph draws the sides from the survey's graph values against
// its base survey in the settings, worked out as it draws; with no base to be
// found the sides are missing and not drawn.
TEST(CorrectionGraph, TheSidesComeFromTheDisplacementsAgainstTheBaseInTheSettings)
{
    CTaoreNejireHoseiInfo info = GraphSettings(2, 4);
    for (double date : {44000.0, 45000.0}) {
        auto survey = std::make_unique<CHoseiInfoRow>();
        survey->Info.SurveyDate = date;
        survey->Info.BaseSurveyDate = 44000.0;
        survey->Info.CoefReg = 1.0;
        for (int k = 1; k <= 10; ++k) {
            CInclinoCorrectionRow r;
            r.Depth = k * 0.5;
            // The base survey stands straight and the later one leans by 0.29 at the first row and
            // 2.0 at the tenth. There X0 is 3.0, X180 0.0 and y0 -1.5, while Y180 stays at -0.5,
            // so the sides change by different amounts.
            const double lean = date == 44000.0 ? 0.0 : 0.3 * k - 0.01 * k * k;
            r.X0 = 1.0 + lean;
            r.X180 = -1.0 + lean / 2;
            r.y0 = 0.5 - lean;
            r.Y180 = -0.5;
            survey->Info.Add(r);
        }
        info.HoseiInfoTable.Add(std::move(survey));
    }
    // Items counts from 1: the first survey is the base that both name by date, the second is the
    // one drawn. `t` refers into the settings, so a change to it is seen by the drawer's search
    // for the base.
    const CInclinoCorrectionTable& base = info.HoseiInfoTable.Items(1).Info;
    CInclinoCorrectionTable& t = info.HoseiInfoTable.Items(2).Info;
    t.CalcHeni(base);
    const std::vector<CInclinoDirectionValues> graph = t.GraphValues(base);
    const std::vector<CInclinoDisplacements> heni = t.Displacements(base);
    // Were the values missing, both drawings below could agree merely by leaving the sides out.
    ASSERT_NE(graph[0].X0, MissingValue);
    // Returns the complete list of recorded calls, so equality covers positions, pens and texts.
    // The scale is worked out here without handing in displacements.
    const auto drawn = [&](auto draw) {
        RecordingSurface rec(200, 200);
        CInclinoDrawer drawer;
        drawer.Init(t, info);
        drawer.CalcAutoScale();
        draw(drawer, rec);
        return rec.Lines();
    };
    for (bool second : {false, true}) {
        SCOPED_TRACE(second);
        const QStringList worked = drawn([&](CInclinoDrawer& d, RecordingSurface& rec) {
            second ? d.Draw2(rec, QSize(600, 500), t, info, MissingValue)
                   : d.Draw(rec, QSize(600, 500), t, info, -1, true);
        });
        const QStringList given = drawn([&](CInclinoDrawer& d, RecordingSurface& rec) {
            second ? d.Draw2(rec, QSize(600, 500), t, CInclinoGraphRows{heni, graph}, info, MissingValue)
                   : d.Draw(rec, QSize(600, 500), t, CInclinoGraphRows{heni, graph}, info, -1, true);
        });
        EXPECT_EQ(worked, given);
        // The base is looked up again at each drawing, so changing the date is enough to lose it.
        // It is put back afterwards, because the second turn of the loop needs it for Draw2.
        t.BaseSurveyDate = 43000.0; // names no survey
        const QStringList none = drawn([&](CInclinoDrawer& d, RecordingSurface& rec) {
            second ? d.Draw2(rec, QSize(600, 500), t, info, MissingValue)
                   : d.Draw(rec, QSize(600, 500), t, info, -1, true);
        });
        t.BaseSurveyDate = 44000.0;
        EXPECT_LT(none.filter(QStringLiteral("LineTo")).size(), worked.filter(QStringLiteral("LineTo")).size());
    }
}
