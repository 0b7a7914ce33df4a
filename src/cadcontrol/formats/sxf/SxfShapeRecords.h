#pragma once

#include "cadcontrol/formats/sxf/StepSyntax.h"
#include "cadcontrol/objects/CStroke.h"

#include <functional>
#include <memory>
#include <optional>

namespace Brindle {

// The records of single shapes in SXF and STEP files. Every shape record starts
// with the same four parameters: the layer (a reference to a LAYER record, or
// unset for a shape whose layer has no entry), the line-type index, the scale
// and the group. Then, by record name:
//   POLYLINE  closed 0/1, (x1,y1,x2,y2,...)
//   ARC       centre x, y, radius, start and end angle (radians), arc flag
//   ELLIPSE   open flag, centre x, y, axis angle, start and end angle, radii a, b
//   SPLINE    closed 0/1, (x1,y1,...)
//   TEXT      the text fields below
//   ARROW     several-mark flag 0/1, (leader x1,y1,...), ('text',...), text width,
//             height and blank, mark length, text position angle, arrow count
//   DIMENSION (P1..P4 as 8 reals), unit, digit, extension, blank, dimension
//             extension, text mode, arrow position, placement, first mark
//             visible and length, second mark visible and length, measured
//             text, then the text fields of its text
//   HATCH     pattern, (three values), fill colour 0x00BBGGRR or -1, and a
//             reference to the COMPOSITE_CURVE of its outline
// The text fields: 'text', x, y, width, height, blank, angle, position code, a
// reference to a TEXT_FONT record (unset: the default font), character set.
// Coordinates are written moved by (dx, dy); lengths, angles and sizes as they are.

struct SxfShapeWriteContext {
    std::function<StepValue(int32_t layerIndex)> layerRef;
    std::function<StepValue(const QString& fontName)> fontRef;
    double dx = 0.0;
    double dy = 0.0;
};

struct SxfShapeReadContext {
    // The layer index of a LAYER reference (0 for unset); nullopt when the
    // reference names no LAYER record.
    std::function<std::optional<int32_t>(int32_t ref)> layerIndex;
    // The font name of a TEXT_FONT reference; nullopt when it names none.
    std::function<std::optional<QString>(int32_t ref)> fontName;
};

// The record of a shape of kind 1 to 7 (not a hatch). False for other kinds.
bool SxfShapeRecord(const CStroke& shape, const SxfShapeWriteContext& context, StepRecord& record);

// The HATCH record of a hatch whose outline is the curve `curveRef`.
StepRecord SxfHatchRecord(const CHatch& hatch, const SxfShapeWriteContext& context, int32_t curveRef);

// The shape of a record named by SxfShapeRecord; nullptr when the record is
// not one of these or does not hold valid values.
std::unique_ptr<CStroke> SxfShapeFromRecord(const StepRecord& record, const SxfShapeReadContext& context);

// A hatch without its outline and the outline curve's reference; nullptr when
// the record is not a valid HATCH.
std::unique_ptr<CHatch> SxfHatchFromRecord(const StepRecord& record, const SxfShapeReadContext& context,
                                           int32_t& curveRef);

bool IsSxfShapeRecordName(const QByteArray& name);

// A measure of what copying a shape costs: one for the shape, one per point,
// one per sixteen characters of text.
int64_t SxfShapeWeight(const CStroke& shape);

} // namespace Brindle
