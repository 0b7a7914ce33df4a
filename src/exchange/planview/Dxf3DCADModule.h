#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class CFigure;

// The files handed to the outside 3D CAD drawer: a clinopole's position,
// installation direction and readings as comma-separated text (also written by
// the instrument text export in its short form).
namespace Dxf3DCADModule {

// What the caller shows when a request file could not be written.
QString WriteFailedMessage();

// The clinopole at `gaugeIndex` written whole to `path` in the code page, lines
// ended by CR LF: name; zone, X, Y, Z; installation direction; then in the
// extended form the scale kind and magnification and the reading count and
// reference index, in the short form the reading count alone; then date, X, Y
// and temperature of every reading. The site's zone is always written; a
// position placed by latitude and longitude that cannot be converted (a part
// not given, a zone outside 1 to 19) is written as 0, 0 after one warning. A
// missing value is written as a single blank. False, with the reason in
// `errorText` when given and any file already at `path` left as it was, when
// the clinopole is missing or cannot be read, or the file cannot be written.
bool WriteClinoPoleCsv(const QString& path, int32_t gaugeIndex, int16_t scaleKind, double magnification,
                       bool extended, QString* errorText = nullptr);

// The drawer's request for a depth row (kind 2 pipe strain gauge, 3
// inclinometer, 4 multi-layer gauge) from the values `figure` draws for the
// gauge at `gaugeIndex`, written whole to `path`. False, with the reason in
// `errorText` when given and no file, for any other kind, values that cannot
// be produced or a file that cannot be written.
bool WriteDepthGaugeRequest(int32_t kind, const QString& path, int32_t gaugeIndex, const CFigure& figure,
                            QString* errorText = nullptr);

// The request's scale line of a depth figure: the drawn depth, the paper height
// below the title per metre, the value scale, the base scale and the two depth
// pitches, each "#####0.0###", joined by ",". Nothing, with the reason in
// `errorText` when given, for a figure that is no depth profile, a drawn depth
// or scale of 0, or a value that is not finite.
std::optional<QString> FigureScaleLine(const CFigure& figure, QString* errorText = nullptr);

// The request's layout code of a pipe strain gauge from its gauge layout: "1"
// for one direction (two gauges, layout 0), "2" otherwise (four gauges).
QString PipeStrainLayoutCode(int16_t gaugeLayout);

} // namespace Dxf3DCADModule
