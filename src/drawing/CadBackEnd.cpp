// Placeholder bodies until the CAD back end is written.
#include "drawing/SaveDXFModule.h"
#include "drawing/TolvaOCXModule.h"

namespace TolvaOCXModule {
void ResetCadPen() {}
// Hands the code back unchanged; NewCadPen ignores the result and keeps the colour in its own
// table.
int16_t SetCadColor(int16_t c) { return c; }
void SetCadThickness(int16_t) {}
void SetCadPattern(int16_t) {}
int16_t GetCadColor() { return 0; }
int16_t CurrentCadLineType() { return 0; }
QString CadLineTypeName(int16_t, int16_t, int16_t) { return {}; }
// Returns a reference to a function static, so a value assigned through it lasts until the process
// ends.
int16_t& DateScaleTextColor() { static int16_t v = 0; return v; }
int16_t& DateScaleLineColor() { static int16_t v = 0; return v; }
int16_t& DateScaleLineThickness() { static int16_t v = 0; return v; }
} // namespace TolvaOCXModule

namespace SaveDXFModule {
void SetCadOrigin(double, double) {}
// Thickness 0 and below become 1, while 5 stays 5, so DeclareLineTypes never declares a width
// under 1.
int16_t CadLineWidth(int16_t t) { return t < 1 ? 1 : t; }
void CadLine(int16_t, double, double, double, double, double) {}
void CadRect(int16_t, double, double, double, double, double) {}
void CadPolyline(int16_t, double, std::span<const QPointF>, bool) {}
void CadHatchPolygon(CViewInfo&, int16_t, double, int16_t, double, double, std::span<const QPointF>, bool) {}
void CadPatternHatch(double, double, double, double, double) {}
// Takes both x positions by reference; they come back as passed in, without the limits applied.
void CadBarOutline(CViewInfo&, int16_t, double, double&, double&, double, double, double, double, bool) {}
void CadCircle(int16_t, double, double, double, double) {}
void CadFullWidthText(CViewInfo&, double, double, double, double, double, int16_t, const QString&) {}
void CadHalfWidthText(CViewInfo&, double, double, double, double, double, int16_t, const QString&) {}
void CadRotatedText(CViewInfo&, double, double, double, double, double, const QString&, double, int16_t, int16_t) {}
// StartCadJoin calls this before adding two points; CadLineInRect then adds one point per joined
// segment and flushes before another join.
void BeginCadPolyline(int16_t) {}
void AddCadPoint(double, double, double) {}
void EndCadShape() {}
void FlushCadShape(CViewInfo&) {}
} // namespace SaveDXFModule
