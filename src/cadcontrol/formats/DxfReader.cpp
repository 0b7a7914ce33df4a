#include "cadcontrol/document/CFerruleWinDoc.h"
#include "cadcontrol/formats/CadFileIO.h"
#include "cadcontrol/formats/CadFormats.h"
#include "cadcontrol/formats/DxfEntities.h"
#include "cadcontrol/formats/DxfFile.h"
#include "cadcontrol/formats/DxfLibraryState.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Brindle {

namespace {

// The drawing scales a header's extents are matched against.
constexpr double DxfScaleTable[] = {1,    2,    5,     10,    20,    25,     40,     50,     100,    200,    250,
                                    400,  500,  1000,  2500,  5000,  10000,  25000,  50000,  100000, 250000, 500000};

// The most layers a file's LAYER table may name.
constexpr int DxfLayerLimit = 256;

// A shape whose geometry or sizes left the range of finite numbers (huge
// coordinates, scales or offsets) is dropped rather than stored. `box`
// receives the shape's extents.
bool DxfShapeIsFinite(const CStroke& s, CadBox& box)
{
    s.ExtendBox(box);
    if (!box.IsEmpty()
        && !(std::isfinite(box.minX) && std::isfinite(box.minY) && std::isfinite(box.maxX) && std::isfinite(box.maxY)))
        return false;
    if (const auto* arc = dynamic_cast<const CArc*>(&s))
        return std::isfinite(arc->radius) && std::isfinite(arc->startAngle) && std::isfinite(arc->endAngle);
    if (const auto* e = dynamic_cast<const CEllipse*>(&s))
        return std::isfinite(e->radiusA) && std::isfinite(e->radiusB) && std::isfinite(e->angleO);
    if (const auto* t = dynamic_cast<const CText*>(&s))
        return std::isfinite(t->height) && std::isfinite(t->width) && std::isfinite(t->angle);
    if (const auto* a = dynamic_cast<const CPulloutLine*>(&s))
        return std::isfinite(a->textHeight) && std::isfinite(a->textWidth);
    if (const auto* d = dynamic_cast<const CSizeLine*>(&s))
        return std::isfinite(d->text.height) && std::isfinite(d->text.width) && std::isfinite(d->text.angle);
    return true;
}

class DxfFileReader {
public:
    DxfFileReader(CFerruleWinDoc& doc, std::string_view text)
        : doc_(doc), r_(text), ctx_{doc.layers, doc.lineTypes, &blocks_}, inserts_(blocks_),
          highestGroup_(doc.shapes.HighestGroup())
    {
    }

    // False when the file's INSERTs would place more than a drawing holds; the
    // reading then stops where it is and places nothing.
    bool Run()
    {
        while (!inserts_.Refused() && r_.Next()) {
            if (r_.Code() != 2)
                continue;
            const std::string_view name = DxfPairReader::Trim(r_.Value());
            if (name == "HEADER")
                Header();
            else if (name == "TABLES")
                Tables();
            else if (name == "BLOCKS")
                Blocks();
            else if (name == "ENTITIES")
                Entities();
            // CLASSES and OBJECTS hold nothing the drawing takes.
        }
        blocks_.Clear();
        if (inserts_.Refused())
            return false;
        Place();
        return true;
    }

private:
    void Header();
    void Tables();
    void Blocks();
    void Entities();
    void Place();
    void Add(std::unique_ptr<CStroke> shape);

    CFerruleWinDoc& doc_;
    DxfPairReader r_;
    DxfBlockList blocks_;
    DxfReadContext ctx_;
    DxfInsertExpander inserts_;
    // Kept as shapes are added: asking the drawing at every INSERT would cost
    // time in proportion to the drawing each time.
    int highestGroup_ = 0;
};

void DxfFileReader::Header()
{
    DxfHeaderExtents& ext = DxfLastHeaderExtents();
    ext = DxfHeaderExtents{};
    DxfDefaults& def = DxfLibraryDefaults();
    double estimate = 1.0;
    double rx = 0.0, ry = 0.0;
    const double w = doc_.paper.width;
    const double h = doc_.paper.height;

    while (r_.Next()) {
        if (r_.Code() == 0)
            return;
        if (r_.Code() != 9)
            continue;
        const std::string_view name = r_.Value();
        if (!r_.Next())
            return;
        const double v = r_.Real();
        const double u = DxfUnitFactor();
        if (name == "$DIMASZ") {
            const double c = std::cos(def.markAngleArrow);
            def.markLengthArrow = c != 0.0 ? v / c : v;
        } else if (name == "$DIMEXO") {
            def.subBlk = u * v / estimate;
        } else if (name == "$DIMEXE") {
            def.subExt = u * v / estimate;
        } else if (name == "$DIMTXT") {
            def.textYSize = v;
            def.textXSize = v;
        } else if (name == "$DIMDEC") {
            def.textLDigit = r_.Int();
        } else if (name == "$AUPREC") {
            def.textADigit = r_.Int();
        } else if (name == "$DIMAUNIT") {
            def.textAUnit = r_.Int() == 3 ? 1 : 0;
        } else if (name == "$EXTMIN" || name == "$EXTMAX") {
            CadPoint& p = name == "$EXTMIN" ? ext.min : ext.max;
            p.x = v;
            if (!r_.Next())
                return;
            p.y = r_.Real();
        }
        // The scale the extents suggest for the paper, from every variable on.
        // A paper without size suggests nothing.
        if (ext.min.x != ext.max.x && w > 0.0)
            rx = u * (ext.max.x - ext.min.x) / w;
        if (ext.min.y != ext.max.y && h > 0.0)
            ry = u * (ext.max.y - ext.min.y) / h;
        if (rx != 0.0 && ry != 0.0) {
            const double larger = std::max(rx, ry);
            if (std::isfinite(larger)) {
                const double* step = std::find_if(std::begin(DxfScaleTable), std::end(DxfScaleTable),
                                                  [larger](double s) { return s >= larger; });
                estimate = step != std::end(DxfScaleTable) ? *step : larger;
            }
        }
    }
}

void DxfFileReader::Tables()
{
    while (r_.Next()) {
        if (r_.Is(0, "ENDSEC"))
            return;
        if (r_.Is(2, "LAYER")) {
            ReadDxfLayerTable(r_, doc_.layers, doc_.lineTypes, DxfLayerLimit);
            if (r_.Is(0, "ENDSEC"))
                return;
        }
    }
}

void DxfFileReader::Blocks()
{
    bool examine = false; // the pair a block left is looked at before reading on
    for (;;) {
        if (!examine && !r_.Next())
            return;
        examine = false;
        if (r_.Is(0, "ENDSEC"))
            return;
        if (!r_.Is(0, "BLOCK"))
            continue;
        auto block = std::make_unique<DxfBlock>();
        if (ReadDxfBlock(r_, ctx_, *block) < 0)
            continue;
        blocks_.Add(std::move(block));
        examine = !r_.AtEnd();
    }
}

void DxfFileReader::Add(std::unique_ptr<CStroke> shape)
{
    shape->addMark = 0;
    shape->deleteMark = 0;
    highestGroup_ = std::max(highestGroup_, shape->group);
    doc_.shapes.AddTail(std::move(shape), 0);
}

void DxfFileReader::Entities()
{
    SetDxfUnitFactor(1.0);
    bool examine = false; // an entity reader leaves the next entity's name
    for (;;) {
        if (!examine && !r_.Next())
            return;
        examine = false;
        const std::string_view value = r_.Value();
        if (value == "ENDSEC")
            return;
        if (IsDxfShapeName(value)) {
            int result = -1;
            std::unique_ptr<CStroke> shape = ReadDxfShape(r_, ctx_, result);
            if (shape && result == 2)
                shape = MakeDxfClosedSpline(static_cast<const CSpline&>(*shape));
            if (shape && result >= 0)
                Add(std::move(shape));
            examine = !r_.AtEnd();
        } else if (value == "INSERT") {
            const DxfInsert insert = ReadDxfInsert(r_);
            auto placed = inserts_.Expand(insert);
            if (inserts_.Refused())
                return;
            if (!placed.empty()) {
                const int group = highestGroup_ < INT_MAX ? highestGroup_ + 1 : INT_MAX;
                for (auto& s : placed) {
                    s->group = group;
                    Add(std::move(s));
                }
            }
            examine = !r_.AtEnd();
        }
    }
}

void DxfFileReader::Place()
{
    auto& shapes = doc_.shapes.Shapes();
    // Drops the shapes that are not finite; the extents of the others.
    auto dropInfinite = [&shapes] {
        CadBox extents;
        size_t kept = 0;
        for (auto& s : shapes) {
            CadBox box;
            if (!DxfShapeIsFinite(*s, box))
                continue;
            // Side by side, as GetMinMax takes them: a shape whose points give
            // only some sides still widens those.
            extents.minX = std::min(extents.minX, box.minX);
            extents.minY = std::min(extents.minY, box.minY);
            extents.maxX = std::max(extents.maxX, box.maxX);
            extents.maxY = std::max(extents.maxY, box.maxY);
            shapes[kept++] = std::move(s);
        }
        shapes.resize(kept);
        return extents;
    };
    dropInfinite();
    // Halves first, so that extents near the limits of a double do not overflow.
    const DxfHeaderExtents& ext = DxfLastHeaderExtents();
    const CadPoint c{ext.min.x / 2.0 + ext.max.x / 2.0, ext.min.y / 2.0 + ext.max.y / 2.0};
    doc_.shapes.Offset(-c.x, -c.y);
    const CadBox box = dropInfinite();
    doc_.paperOriginPoint = {0.0, 0.0};
    doc_.fieldOriginPoint = c;
    doc_.realOrigin = c;
    doc_.paperOrigin = {0.0, 0.0};
    // A drawing without shapes has no extents: the paper stays as it was.
    if (!box.IsEmpty()) {
        doc_.paper.width = box.Width();
        doc_.paper.height = box.Height();
    }
}

} // namespace

bool ReadDxfText(CFerruleWinDoc& doc, std::string_view text)
{
    // What a refused file must not change: the drawing's shapes and layers, and
    // what the reading keeps for the whole process.
    const size_t shapesBefore = doc.shapes.Shapes().size();
    const CLayerActivation layersBefore = doc.layers;
    const double unitFactorBefore = DxfUnitFactor();
    const DxfDefaults defaultsBefore = DxfLibraryDefaults();
    const DxfHeaderExtents extentsBefore = DxfLastHeaderExtents();
    if (DxfFileReader(doc, text).Run())
        return true;
    doc.shapes.Shapes().resize(shapesBefore);
    doc.layers = layersBefore;
    SetDxfUnitFactor(unitFactorBefore);
    DxfLibraryDefaults() = defaultsBefore;
    DxfLastHeaderExtents() = extentsBefore;
    return false;
}

bool ReadDxf(CFerruleWinDoc& doc, const QString& path, QString* error)
{
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes)) {
        if (error)
            *error = QStringLiteral("DXFファイルを読み込めません: %1").arg(path);
        return false;
    }
    if (!ReadDxfText(doc, std::string_view(bytes.constData(), size_t(bytes.size())))) {
        if (error)
            *error = QStringLiteral("DXFファイルはブロックの挿入で作られる図形が多すぎるため、読み込めません: %1").arg(path);
        return false;
    }
    return true;
}

} // namespace Brindle
