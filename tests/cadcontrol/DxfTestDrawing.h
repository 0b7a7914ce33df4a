/*
 * Builds small in-memory drawings and handles DXF text for the tests. A test starts from an empty
 * document and adds shapes through Add or AddLine, which hand the shape to the document and return
 * a reference for setting the remaining fields; AddEveryKind uses both to lay down one fixed mix.
 * On the text side, Pairs splits a DXF text into codes and values, and Dxf builds such a text from
 * short literals.
 */
#pragma once

// Drawings and helpers shared by the DXF tests.

#include "cadcontrol/document/CFerruleWinDoc.h"
#include "cadcontrol/formats/DxfPairReader.h"

#include <QFile>
#include <QString>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace DxfTestDrawing {

using namespace Brindle;

// A new document on an A2 paper (594 x 420) at the default scale 1000.
inline std::unique_ptr<CFerruleWinDoc> NewDoc()
{
    auto doc = std::make_unique<CFerruleWinDoc>();
    doc->paper.width = 594.0;
    doc->paper.height = 420.0;
    return doc;
}

// The document owns the shape. The reference points at the heap object, which moving the
// unique_ptr leaves in place, so it stays usable as long as the document keeps the shape.
template <typename Shape>
Shape& Add(CFerruleWinDoc& doc, int layer, int lineType = 0)
{
    auto shape = std::make_unique<Shape>(lineType, layer, 1000, 0);
    Shape& ref = *shape;
    doc.shapes.AddTail(std::move(shape));
    return ref;
}

inline CLine& AddLine(CFerruleWinDoc& doc, int layer, std::vector<CadPoint> points, bool closed = false,
                      int lineType = 0)
{
    CLine& line = Add<CLine>(doc, layer, lineType);
    line.points = std::move(points);
    line.closed = closed;
    return line;
}

// One shape of every kind inside a frame from (-200, -150) to (200, 150), so
// that the extents, and with them the reader's centre, are exactly the frame's.
// Layers 0, 1 and 4 (export name "壁") carry shapes.
inline void AddEveryKind(CFerruleWinDoc& doc)
{
    doc.layers.GetLayer(4)->exportName = QStringLiteral("壁");
    AddLine(doc, 0, {{-200, -150}, {200, -150}, {200, 150}, {-200, 150}}, true);
    AddLine(doc, 1, {{-50.25, 10.125}, {12.5, 33.0625}, {0.1, -0.3}}, false, 5);

    CArc& circle = Add<CArc>(doc, 1, 2);
    circle.centre = {30.5, -20.25};
    circle.radius = 12.75;
    // A full turn given slightly above two pi, while the ellipse below ends slightly under it, so
    // full turns come in on both sides of the exact value.
    circle.endAngle = 6.283185308;
    CArc& arc = Add<CArc>(doc, 1, 3);
    arc.centre = {-70, 40};
    arc.radius = 8.5;
    arc.startAngle = 0.5;
    arc.endAngle = 2.25;
    arc.arcFlag = 1;

    CEllipse& ellipse = Add<CEllipse>(doc, 4);
    ellipse.centre = {100, 50};
    ellipse.angleO = 0.3;
    ellipse.endAngle = 6.28318530716;
    ellipse.radiusA = 20;
    ellipse.radiusB = 10;
    CEllipse& ellipticArc = Add<CEllipse>(doc, 4);
    ellipticArc.openFlag = 1;
    ellipticArc.centre = {-100, -50};
    ellipticArc.startAngle = 0.25;
    ellipticArc.endAngle = 2.5;
    ellipticArc.radiusA = 15;
    ellipticArc.radiusB = 6;

    CSpline& open = Add<CSpline>(doc, 0, 4);
    open.points = {{-10, -10}, {0, 5.5}, {10, -10}, {20, 7.75}};
    CClosedSpline& closed = Add<CClosedSpline>(doc, 0, 6);
    closed.points = {{50, 50}, {60, 70}, {70, 50}};

    CText& text = Add<CText>(doc, 4, 7);
    text.text = QStringLiteral("地すべり観測 No.3");
    text.org = {-150, 100};
    text.height = 6;
    text.width = 3;
    text.angle = 0.25;
    text.position = 22;

    CPulloutLine& arrow = Add<CPulloutLine>(doc, 1, 1);
    arrow.leader = {{0, 0}, {20, 20}, {40, 20}};
    arrow.strings = QStringList{QStringLiteral("測点A")};
    arrow.textHeight = 4;
    arrow.textWidth = 2;

    CSizeLine& size = Add<CSizeLine>(doc, 0, 1);
    // The measured points lie 60 apart (-100 to -40), which at scale 1000 is the 60000 of the
    // text.
    size.p = {CadPoint{-100, 120}, CadPoint{-40, 120}, CadPoint{-100, 100}, CadPoint{-40, 100}};
    size.text.text = QStringLiteral("60000");
    size.text.org = {-70, 121};
    size.text.height = 2;
    size.text.width = 2;

    CHatch& hatch = Add<CHatch>(doc, 0, 0);
    hatch.outline = {{150, -140}, {190, -140}, {190, -100}};
    hatch.Create(QStringLiteral("_DIAMOND_CROSS"), 30.0, 2.0, 3.0);
}

inline std::string ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The explicit size keeps zero bytes in the result. A file that cannot be opened gives the
    // same empty string as an empty file.
    const QByteArray bytes = f.readAll();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// The pairs of a DXF text.
inline std::vector<std::pair<int, std::string>> Pairs(const std::string& text)
{
    std::vector<std::pair<int, std::string>> pairs;
    DxfPairReader r(text);
    while (r.Next())
        pairs.emplace_back(r.Code(), std::string(r.Value()));
    return pairs;
}

// A DXF text from pairs written as "code:value" lines ("0:LINE"), CR LF line ends.
inline std::string Dxf(std::initializer_list<const char*> pairs)
{
    std::string out;
    for (std::string_view p : pairs) {
        // Only the first colon splits, so "1:a:b" becomes code 1 with value "a:b". Each entry must
        // contain one: without it, npos + 1 wraps to 0 and the whole entry is written as both code
        // and value.
        const size_t colon = p.find(':');
        out.append(p.substr(0, colon)).append("\r\n").append(p.substr(colon + 1)).append("\r\n");
    }
    return out;
}

} // namespace DxfTestDrawing
