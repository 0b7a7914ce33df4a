#pragma once

#include <QPointF>
#include <QString>

#include <cstdint>
#include <span>

class CViewInfo;

namespace Brindle {
class _DBrindle2;
}

// The CAD control of the CAD write in progress; nullptr at other times.
inline Brindle::_DBrindle2* CadControl = nullptr;
// Joining of consecutive line segments of a data series into one CAD polyline.
inline bool CadJoinSegments = false;
// Joins a series' segments for as long as it lives, and puts the joining back
// as it was however the drawing ends.
class CadJoinScope {
public:
    CadJoinScope() : before_(CadJoinSegments) { CadJoinSegments = true; }
    ~CadJoinScope() { CadJoinSegments = before_; }
    CadJoinScope(const CadJoinScope&) = delete;
    CadJoinScope& operator=(const CadJoinScope&) = delete;

private:
    bool before_;
};
// Segments in the pending joined polyline.
inline int32_t CadJoinCount = 0;
// End point of the pending joined polyline; -1E+308 when none.
inline double CadJoinLastPointX = -1E+308;
inline double CadJoinLastPointY = -1E+308;
// Pattern name of the soil or rock symbol about to be filled, looked up inside the
// pattern folder (PatternFolder); a name that would leave the folder fills nothing.
inline QString SoilPatternPath;

// Turns the drawing primitives into calls on the CAD control on the CAD target
// (view kind 50). Points arrive in graph millimetres and leave as paper
// millimetres from the paper's lower-left corner: ((x + OrgX) / rate, (y + OrgY) / rate).
namespace SaveDXFModule {

void SetCadOrigin(double orgX, double orgY);
int16_t CadLineWidth(int16_t thickness);

void CadLine(int16_t pattern, double rate, double x1, double y1, double x2, double y2);
void CadRect(int16_t pattern, double rate, double x1, double y1, double x2, double y2);
void CadPolyline(int16_t pattern, double rate, std::span<const QPointF> points, bool closed);
void CadHatchPolygon(CViewInfo& view, int16_t pattern, double rate, int16_t hatchKind, double spacing, double angle,
                     std::span<const QPointF> points, bool outline);
void CadPatternHatch(double rate, double x1, double y1, double x2, double y2);
void CadBarOutline(CViewInfo& view, int16_t pattern, double rate, double& x1, double& x2, double y1, double y2,
                   double leftLimit, double rightLimit, bool drawBase);
void CadCircle(int16_t pattern, double rate, double x, double y, double radius);
void CadFullWidthText(CViewInfo& view, double rate, double x, double y, double pitch, double size, int16_t direction,
                      const QString& text);
void CadHalfWidthText(CViewInfo& view, double rate, double x, double y, double pitch, double size, int16_t direction,
                      const QString& text);
void CadRotatedText(CViewInfo& view, double rate, double x, double y, double pitch, double size, const QString& text,
                    double angle, int16_t horizontalAlign, int16_t verticalAlign);

void BeginCadPolyline(int16_t pattern);
void AddCadPoint(double rate, double x, double y);
void EndCadShape();
void FlushCadShape(CViewInfo& view);

} // namespace SaveDXFModule
