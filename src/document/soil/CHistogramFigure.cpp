/*
 * Holds the soil column's slots and moves them between memory, the data file and the drawing.
 * InitData and CopyData reset or duplicate layers 0 to 99. FileLoad and FileSave share one entry
 * layout, so a change in one needs the same change in the other. The single-slot accessors go
 * through At, which throws on a bad index, while the drawing methods simply return on one.
 * DrawLayerBox takes a layer's picture from the catalogue and falls back to the lines that
 * SoilZoneLines computes.
 */
#include "document/soil/CHistogramFigure.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/Values.h"
#include "drawing/DrawDC.h"
#include "drawing/SaveDXFModule.h"

#include <cmath>
#include <stdexcept>

namespace {

// Two depths, the soil id and the count of an empty name: the least a layer
// entry of the record takes.
constexpr qsizetype SmallestLayerEntryBytes = 8 + 8 + 4 + 2;

} // namespace

CHistogramFigure::CHistogramFigure()
{
    InitData();
}

void CHistogramFigure::InitData()
{
    for (int16_t i = 0; i < LayerCount; ++i)
        slots_[size_t(i)] = Slot{MissingValue, MissingValue, 0, QString()};
    TextFont = CFontParam();
}

void CHistogramFigure::CopyData(const CHistogramFigure& basedata)
{
    // InitData below empties this column first, so copying a column onto itself would lose its
    // layers.
    if (&basedata == this)
        return;
    InitData();
    for (int16_t i = 0; i < LayerCount; ++i)
        slots_[size_t(i)] = basedata.slots_[size_t(i)];
    TextFont = basedata.TextFont.Copy();
}

void CHistogramFigure::FileLoad(BinaryReader& fn, int16_t Mode, int16_t /*FVersion*/, const QString& /*LoadVersion*/)
{
    const int16_t last = fn.ReadInt16();
    // -1 is a record without layers. The upper limit is the slot count, not the 100 layers
    // FileSave writes, so an index of 150 is accepted and fills slots 0 to 150.
    if (last < -1 || last >= SlotCount)
        throw DataFileError(QStringLiteral("柱状図の層の数が正しくありません。(%1)").arg(int(last) + 1));
    // The count is checked against the smallest entry size before the vector is sized: last 99
    // means 100 entries of at least 22 bytes, 2200 in all.
    fn.CheckCount(int64_t(last) + 1, SmallestLayerEntryBytes);
    // Entries and font go into locals first; slots_ and TextFont change after the last read, so a
    // throw on the way leaves the column untouched.
    std::vector<Slot> read(size_t(last + 1));
    for (Slot& layer : read) {
        layer.upper = fn.ReadDouble();
        layer.lower = fn.ReadDouble();
        layer.soil = fn.ReadInt32();
        if (layer.soil < 0 || layer.soil > LastSoilId)
            throw DataFileError(QStringLiteral("柱状図の土質記号が正しくありません。(%1)").arg(layer.soil));
        layer.name = fn.ReadLengthString();
    }
    CFontParam font;
    font.FileLoad(fn, Mode);
    for (size_t i = 0; i < read.size(); ++i)
        slots_[i] = std::move(read[i]);
    TextFont = std::move(font);
}

void CHistogramFigure::FileSave(BinaryWriter& fn, int16_t Mode, const QString& /*SaveVersion*/) const
{
    // A template keeps the column's font but never its layers.
    const bool layersEmpty = Mode == 1;
    // The index written must agree with the loop below: 99 announces exactly the 100 entries that
    // follow, in template mode too.
    fn.WriteInt16(SavedLastIndex);
    for (int16_t i = 0; i < LayerCount; ++i) {
        const Slot& layer = slots_[size_t(i)];
        if (layersEmpty) {
            fn.WriteDoubles(MissingValue, MissingValue);
            fn.WriteInt32(0);
            fn.WriteLengthString(QString());
        } else {
            fn.WriteDoubles(layer.upper, layer.lower);
            fn.WriteInt32(layer.soil);
            fn.WriteLengthString(layer.name);
        }
    }
    TextFont.FileSave(fn, Mode);
}

const CHistogramFigure::Slot& CHistogramFigure::At(int16_t idx) const
{
    if (idx < 0 || idx >= SlotCount)
        throw std::out_of_range("soil column slot out of range");
    return slots_[size_t(idx)];
}

CHistogramFigure::Slot& CHistogramFigure::At(int16_t idx)
{
    // Reuses the const overload's range check; dropping const is allowed because this object is
    // not const here.
    return const_cast<Slot&>(std::as_const(*this).At(idx));
}

double CHistogramFigure::UpperDepth(int16_t idx) const
{
    return At(idx).upper;
}

void CHistogramFigure::SetUpperDepth(int16_t idx, double vNewValue)
{
    At(idx).upper = vNewValue;
}

double CHistogramFigure::LowerDepth(int16_t idx) const
{
    return At(idx).lower;
}

void CHistogramFigure::SetLowerDepth(int16_t idx, double vNewValue)
{
    At(idx).lower = vNewValue;
}

int32_t CHistogramFigure::soilId(int16_t idx) const
{
    return At(idx).soil;
}

void CHistogramFigure::SetSoilId(int16_t idx, int32_t vNewValue)
{
    At(idx).soil = vNewValue;
}

QString CHistogramFigure::SoilName(int16_t idx) const
{
    return At(idx).name;
}

void CHistogramFigure::SetSoilName(int16_t idx, const QString& vNewValue)
{
    At(idx).name = vNewValue;
}

int32_t CHistogramFigure::HistMaxIndex() const
{
    for (int16_t i = 0; i < LayerCount; ++i) {
        // Stops at the first gap: with layers 0 to 2 and 5 used it answers 2, and layer 5 is not
        // counted.
        if (slots_[size_t(i)].lower == MissingValue)
            return i - 1;
    }
    return LayerCount - 1;
}

std::vector<QLineF> CHistogramFigure::SoilZoneLines(int32_t soilId, double X1, double Y1, double x2, double Y2)
{
    // Five per cent of the box width doubles the diagonals.
    const double c = std::abs(x2 - X1) * 0.05;
    // With X1 10 and x2 30, c is 1: symbol 3 gets lines from 10 to 29 and from 11 to 30, then the
    // same pair mirrored.
    switch (soilId) {
    case 1:
        return {QLineF(X1, Y1, x2, Y2), QLineF(x2, Y1, X1, Y2)};
    case 2:
        return {QLineF(X1, Y1, x2, Y2), QLineF(x2 - c, Y1, X1, Y2), QLineF(x2, Y1, X1 + c, Y2)};
    case 3:
    case 84:
    case 85:
    case 86:
        return {QLineF(X1, Y1, x2 - c, Y2), QLineF(X1 + c, Y1, x2, Y2), QLineF(x2 - c, Y1, X1, Y2),
                QLineF(x2, Y1, X1 + c, Y2)};
    case 60:
    case 61:
        return {QLineF(x2 - c, Y1, X1, Y2), QLineF(x2, Y1, X1 + c, Y2)};
    case 62:
        return {QLineF(x2, Y1, X1, Y2)};
    default:
        return {};
    }
}

void CHistogramFigure::DrawLineSoilZone(int32_t LineID, CViewInfo& vinfo, int16_t Style, double rate, double X1,
                                        double Y1, double x2, double Y2) const
{
    if (LineID < 0 || LineID >= SlotCount)
        return;
    for (const QLineF& line : SoilZoneLines(slots_[size_t(LineID)].soil, X1, Y1, x2, Y2))
        DrawDC::DrawClippedLine(vinfo, Style, rate, line.x1(), line.y1(), line.x2(), line.y2());
}

void CHistogramFigure::DrawLayerBox(int32_t LineID, CViewInfo& vinfo, int16_t Style, double rate, double X1,
                                    double Y1, double x2, double Y2) const
{
    if (LineID < 0 || LineID >= SlotCount)
        return;
    const QString pattern = GetHistogramInfo(slots_[size_t(LineID)].soil, 1);
    if (pattern.isEmpty()) {
        DrawLineSoilZone(LineID, vinfo, Style, rate, X1, Y1, x2, Y2);
        return;
    }
    // A missing picture leaves the box empty; the drawing pass goes on.
    SoilPatternPath = pattern;
    // The call takes no pattern argument; the picture travels through SoilPatternPath, which
    // therefore has to be set before it.
    DrawDC::FillSoilPattern(vinfo, Style, rate, X1, Y1, x2, Y2);
}
