/*
 * Sends one small drawing through saving and loading in four file formats, then gives each loader
 * bytes it cannot use and a file that does not exist. One control writes and a second, new one
 * reads, so what is compared can only have come from the file. Shapes are looked up by position,
 * which makes their order part of what has to survive.
 */
#include "cadcontrol/module/CBrindleCtrl.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace Brindle;

namespace {

// A drawing built the way the hosts build one: properties, Create..., points, EntryShape.
void DrawSample(_DBrindle2& c)
{
    c.SetPaperInfo(3, 1, 10.0, 0, 0);
    // On-paper coordinates are stored unchanged, so the numbers below can be compared directly
    // after loading.
    c.SetCoordSpacifyOnthePaper();
    c.SetPropLayer(2);
    c.SetPropLineType(1);
    c.CreateLine();
    c.AddPoint(-100, -50);
    c.AddPoint(40, 10);
    c.AddPoint(60, 90);
    c.EntryShape();
    // A property holds until it is set again: the circle and the text both land on layer 3, the
    // line stays on layer 2.
    c.SetPropLayer(3);
    c.CreateCircle(25, -30, 12.5);
    c.EntryShape();
    // Kanji mixed with ASCII and a space, so a format that loses the text encoding fails the
    // comparison.
    c.CreateText(QStringLiteral("孔内傾斜計 B-1"), 0, 100, 5, 5, 0, 0, 22);
    c.EntryShape();
}

struct FormatCase {
    const char* extension;
    bool exactPositions; // a DXF read moves the drawing onto its own paper
};

} // namespace

TEST(ControlFormats, EveryFormatSavesAndLoadsBackThroughTheControl)
{
    QTemporaryDir dir;
    const FormatCase cases[] = {{".tlv", true}, {".dxf", false}, {".sfc", true}, {".p21", true}};
    for (const FormatCase& fc : cases) {
        SCOPED_TRACE(fc.extension);
        const QString path = dir.filePath(QStringLiteral("sample") + QLatin1String(fc.extension));
        CBrindleCtrl writer;
        DrawSample(writer);
        ASSERT_TRUE(writer.SaveFile(path));

        CBrindleCtrl reader;
        QStringList messages;
        reader.showMessage = [&messages](const QString& m) { messages.append(m); };
        ASSERT_TRUE(reader.LoadFile(path));
        EXPECT_TRUE(messages.isEmpty());

        const CObjManage& shapes = reader.Document().shapes;
        // The count is asserted because the lines below index three shapes.
        ASSERT_EQ(shapes.Count(), 3);
        EXPECT_EQ(shapes.At(0)->GetStrokeType(), StrokeLine);
        EXPECT_EQ(shapes.At(1)->GetStrokeType(), StrokeArc);
        EXPECT_EQ(shapes.At(2)->GetStrokeType(), StrokeText);
        EXPECT_EQ(static_cast<const CText*>(shapes.At(2))->text, QStringLiteral("孔内傾斜計 B-1"));

        const auto* line = static_cast<const CLine*>(shapes.At(0));
        ASSERT_EQ(line->GetSize(), 3);
        const auto* circle = static_cast<const CArc*>(shapes.At(1));
        // The first segment runs 140 across and 60 up. Its slope survives a shift and an equal
        // scaling of both axes, which is all that the DXF case can rely on.
        const double dx = line->GetPt(1).x - line->GetPt(0).x;
        const double dy = line->GetPt(1).y - line->GetPt(0).y;
        if (fc.exactPositions) {
            EXPECT_EQ(line->GetPt(0), (CadPoint{-100, -50}));
            EXPECT_EQ(circle->centre, (CadPoint{25, -30}));
            EXPECT_EQ(circle->GetProperty(PropLayer), 3);
            EXPECT_EQ(line->GetProperty(PropLayer), 2);
            EXPECT_DOUBLE_EQ(circle->radius, 12.5);
        } else {
            // Real-world units of the DXF file: the shapes keep their shape.
            EXPECT_NEAR(dy / dx, 60.0 / 140.0, 1e-12);
        }
    }
}

TEST(ControlFormats, UnreadableFilesLoadAsFalseWithAnEmptyDrawing)
{
    QTemporaryDir dir;
    for (const char* ext : {".tlv", ".dxf", ".sfc", ".p21"}) {
        SCOPED_TRACE(ext);
        const QString path = dir.filePath(QStringLiteral("garbage") + QLatin1String(ext));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x01\x02 not a drawing \xff\xfe");
        f.close();
        CBrindleCtrl control;
        control.showMessage = [](const QString&) {};
        // The control already holds three shapes, so a count of 0 afterwards shows that the load
        // removed them.
        DrawSample(control);
        // DXF has no signature: garbage holds no entities and reads as an empty drawing.
        const bool loaded = control.LoadFile(path);
        EXPECT_EQ(control.Document().shapes.Count(), 0);
        if (QLatin1String(ext) != QLatin1String(".dxf")) {
            EXPECT_FALSE(loaded);
        }
        // A missing file has to fail for DXF too, although the result for garbage is left open
        // there.
        EXPECT_FALSE(control.LoadFile(dir.filePath(QStringLiteral("missing") + QLatin1String(ext))));
    }
}
