/*
 * Stores one axis of a correlation figure as a binary record and reports whether its scale and
 * instrument are usable and which direction and depth it has. Loading and saving go through the
 * same fields in the same order with nothing to mark them, so a change to one needs the same
 * change in the other. The bracketed text is joined from two helpers that return an empty string
 * when their part does not apply.
 */
#include "analysis/correlation/CDataScatter.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/TypeModule.h"
#include "document/DrawDCAxes.h"
#include "files/GenbaModule.h"

#include <cmath>

void CDataScatter::DataFileLoad(BinaryReader& reader, int16_t mode, const QString&)
{
    // Read into a copy so that a record cut short changes nothing.
    CDataScatter read = *this;
    read.TiFont.FileLoad(reader, mode);
    read.TitleName = reader.ReadLengthString();
    read.fileName = reader.ReadLengthString();
    read.FileKind = reader.ReadInt32();
    read.DataKind = reader.ReadInt32();
    read.DataSubKind = reader.ReadInt32();
    reader.ReadDoubles(read.DataDepth, read.DataJiAlpha);
    read.DataJiRDays = reader.ReadInt32();
    read.DataJiTodayNoadd = reader.ReadInt16();
    reader.ReadDoubles(read.DataMiddle, read.DataMax, read.DataMin, read.DataPitch, read.DataSubPitch);
    read.AutoDataMiddle = reader.ReadInt16();
    read.AutoDataMax = reader.ReadInt16();
    read.AutoDataMin = reader.ReadInt16();
    read.AutoDataPitch = reader.ReadInt16();
    read.AutoDataSubPitch = reader.ReadInt16();
    *this = std::move(read);
}

void CDataScatter::DataFileSave(BinaryWriter& writer, int16_t mode, const QString&) const
{
    // Template values replace fields one for one, so the load needs no branch on them. The
    // automatic flags, depth and rainfall values are still written as held.
    const bool asTemplate = mode == TemplateMode;
    TiFont.FileSave(writer, mode);
    writer.WriteLengthString(TitleName);
    writer.WriteLengthString(asTemplate ? QString() : fileName);
    writer.WriteInt32(asTemplate ? -1 : FileKind);
    writer.WriteInt32(asTemplate ? -1 : DataKind);
    writer.WriteInt32(asTemplate ? -1 : DataSubKind);
    writer.WriteDoubles(DataDepth, DataJiAlpha);
    writer.WriteInt32(DataJiRDays);
    writer.WriteInt16(DataJiTodayNoadd);
    if (asTemplate)
        writer.WriteDoubles(0.0, 0.0, 0.0, 0.0, 0.0);
    else
        writer.WriteDoubles(DataMiddle, DataMax, DataMin, DataPitch, DataSubPitch);
    writer.WriteInt16(AutoDataMiddle);
    writer.WriteInt16(AutoDataMax);
    writer.WriteInt16(AutoDataMin);
    writer.WriteInt16(AutoDataPitch);
    writer.WriteInt16(AutoDataSubPitch);
}

double CDataScatter::GetRange() const
{
    return std::fabs(DataMax - DataMin);
}

bool CDataScatter::IsMiddleInRange() const
{
    // The zero-range test is needed because, with all three values at 0, the tolerance alone would
    // let the middle pass. On a scale of 0 to 10, a middle of 10 passes and 10.001 fails; a
    // reversed scale such as 10 to 0 fails for every middle.
    return GetRange() != 0.0 && DataMin - 0.0001 < DataMiddle && DataMiddle < DataMax + 0.0001;
}

bool CDataScatter::IsValidData() const
{
    return GetRange() != 0.0 && GenbaModule::FindItemIndex(FileKind, fileName, false) >= 0;
}

namespace {

enum Kind : int32_t { Inclinometer = 1, PipeStrain = 2, MultiLayer = 3, GroundTilt = 4 };

QString DirectionText(int32_t kind, int32_t dataKind, int32_t subKind)
{
    // The sub-item picks the direction here and dataKind is ignored; for GroundTilt it is the
    // other way round.
    if (kind == Inclinometer || kind == PipeStrain) {
        switch (subKind) {
        case 0: return QStringLiteral("X方向");
        case 1: return QStringLiteral("Y方向");
        case 2: return QStringLiteral("X,Y変位");
        default: return {};
        }
    }
    if (kind == GroundTilt) {
        switch (dataKind) {
        case 0: return QStringLiteral("N-S方向");
        case 1: return QStringLiteral("E-W方向");
        case 2: return QStringLiteral("最大傾斜角");
        default: return {};
        }
    }
    return {};
}

QString DepthText(int32_t kind, double depth)
{
    if ((kind != Inclinometer && kind != PipeStrain && kind != MultiLayer) || depth == MissingValue)
        return {};
    const auto decimals = int16_t(DrawDC::DecimalPlaces(depth));
    return TypeModule::FormatNumberOrBlank(depth, MissingValue, 0, 0, decimals);
}

} // namespace

QString CDataScatter::GetKeikiInfoText() const
{
    if (FileKind == -1)
        return {};
    const QString direction = DirectionText(FileKind, DataKind, DataSubKind);
    const QString depth = DepthText(FileKind, DataDepth);
    // Direction stands alone when there is no depth. Kind 1 with sub-item 0 at 12.5 gives
    // "(X方向・12.5)", while kind 3 has no direction and gives "(12.5)".
    QString inner = direction;
    if (!direction.isEmpty() && !depth.isEmpty())
        inner += QStringLiteral("・") + depth;
    else if (direction.isEmpty())
        inner = depth;
    return inner.isEmpty() ? QString() : QStringLiteral("(") + inner + QStringLiteral(")");
}
