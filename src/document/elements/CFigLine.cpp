/*
 * Keeps a line as two end points and derives its box from them, so the ends may be given in any
 * order. Loading and saving share one version test, which keeps the two in step. Drawing clips the
 * segment and skips lines that have nothing to show.
 */
#include "document/elements/CFigLine.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/MathModule.h"
#include "document/CGraphInfo.h"
#include "document/elements/detail/ElementPen.h"

#include <algorithm>
#include <cmath>

CFigLine::CFigLine()
{
    SetHeight(0.0);
}

// With StartY 30 and EndY 10, Bottom is 10, Top 30 and Height 20.
double CFigLine::Bottom() const { return std::min(StartY, EndY); }
double CFigLine::Left() const { return std::min(StartX, EndX); }
double CFigLine::Width() const { return std::abs(StartX - EndX); }
double CFigLine::Height() const { return std::abs(StartY - EndY); }
double CFigLine::Top() const { return std::max(StartY, EndY); }
double CFigLine::Right() const { return std::max(StartX, EndX); }

// The comparison goes character by character, so it orders versions correctly as long as their
// parts have equal numbers of digits.
bool CFigLine::HoldsRecord(const QString& version)
{
    return version == QLatin1String("1.12.000") || version >= QLatin1String("2.00.000");
}

// For a version without the record no byte is read, matching FileSave, so the reader stays at the
// next item.
void CFigLine::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    if (!HoldsRecord(LoadVersion))
        return;
    CFigure box;
    box.FileLoad(fn, Mode, FVersion, LoadVersion);
    double startX = 0;
    double startY = 0;
    double endX = 0;
    double endY = 0;
    fn.ReadDoubles(startX, startY, endX, endY);
    CopyBaseRecordFrom(box);
    StartX = startX;
    StartY = startY;
    EndX = endX;
    EndY = endY;
}

void CFigLine::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    if (!HoldsRecord(SaveVersion))
        return;
    CFigure::FileSave(fn, Mode, SaveVersion);
    fn.WriteDouble(StartX);
    fn.WriteDouble(StartY);
    fn.WriteDouble(EndX);
    fn.WriteDouble(EndY);
}

std::unique_ptr<CFigure> CFigLine::Copy() const
{
    auto copy = std::make_unique<CFigLine>();
    copy->CopyBaseRecordFrom(*this);
    copy->StartX = StartX;
    copy->StartY = StartY;
    copy->EndX = EndX;
    copy->EndY = EndY;
    return copy;
}

void CFigLine::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    // A line with all four coordinates unset has both ends at the same point and stops here too.
    if (MathModule::PointDistance(StartX, StartY, EndX, EndY) == 0.0)
        return;
    if (Color() < 0)
        return;
    // Changes the stored box only, not the segment; the new width is what a later save writes.
    SetWidth(ginfo.WidthTotal());
    const ElementPen pen(vinfo, Thick(), Color());
    DrawDC::DrawClippedLine(vinfo, ElementPen::LinePattern(Style()), rate, StartX, StartY, EndX, EndY);
}

void CFigLine::Move(double dx, double dy)
{
    StartX += dx;
    EndX += dx;
    StartY += dy;
    EndY += dy;
}
