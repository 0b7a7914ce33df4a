#pragma once

#include <QStringList>

#include <cstdint>

// The standard paper sizes a graph sheet can be laid on, and the device factors
// that turn tenths of a millimetre of output into device units of the current
// drawing target: screen pixels (y down) or 0.1 mm (y up) on every other target.
namespace PaperModule {

// Pixels per millimetre of the sheet window's drawing area; the window keeps it
// current as it lays out its area.
inline double ScreenPixelsPerMm = 0.0;
// Device units per 0.1 mm of output, across and down (the sign of DeviceFactorY
// turns y upwards into the device's direction). Set at the start of each pass;
// 0 before the first one.
inline double DeviceFactorX = 0.0;
inline double DeviceFactorY = 0.0;

// Paper size indexes 1 to 13; 0 is the user's own size.
inline constexpr int16_t PaperSizeCount = 14;

// Width and height in millimetres of a standard paper size: portrait for
// orientation 1, landscape for any other. For index 0 and every index outside
// 1 to 13 both outputs keep their values.
void PaperSizeOf(int16_t index, int16_t orientation, double& width, double& height);

// The 14 names of the paper-size list, by index.
QStringList GetPaperNames();

// Sets the device factors for a drawing pass on a target of the view kind:
// screen kinds 0 to 2 get ScreenPixelsPerMm / 10 (negated for y), every other
// kind 1 and 1.
void SetDeviceFactors(int16_t viewKind);

// Tenths of a millimetre to device units. Callers pass whole tenths, which a
// float holds exactly far beyond any paper size.
inline double ToDeviceX(float v) { return double(v) * DeviceFactorX; }
inline double ToDeviceY(float v) { return double(v) * DeviceFactorY; }

// Device units back to tenths of a millimetre; 0 while the factor is 0 (no pass
// yet, or a drawing area of zero size).
double FromDeviceX(double v);
double FromDeviceY(double v);

} // namespace PaperModule
