#include "analysis/scatter/ScatterFigureBase.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Gives access to the series and settings that scatter figures share, and copies, saves and loads
// them. Access to a series by index goes through one range check, whose exception carries the
// accessor's name. SaveCoreRecord and LoadCoreRecord handle a run of fields without tags, so both
// must keep the same order and the same widths; a field added to one alone would shift everything
// read after it.
template <class Array>
auto& Checked(Array& array, int16_t index, const char* what)
{
    if (index < 0 || size_t(index) >= array.size())
        throw std::out_of_range(what);
    return array[size_t(index)];
}

} // namespace

ScatterFigureBase::ScatterFigureBase(const QString& xTitle, const QString& yTitle)
{
    SetHeight(200.0);
    scatAxis_[0].TitleName = xTitle;
    scatAxis_[1].TitleName = yTitle;
}

ScatterFigureBase::~ScatterFigureBase() = default;

// ---- indexed members ----

const CDataScatter& ScatterFigureBase::ScatAxis(int16_t index) const
{
    return Checked(scatAxis_, index, "ScatAxis");
}

CDataScatter& ScatterFigureBase::ScatAxis(int16_t index)
{
    return Checked(scatAxis_, index, "ScatAxis");
}

void ScatterFigureBase::SetScatAxis(int16_t index, CDataScatter series)
{
    Checked(scatAxis_, index, "ScatAxis") = std::move(series);
}

bool ScatterFigureBase::WriteWaku(int16_t index) const
{
    return FrameSide(index);
}

void ScatterFigureBase::SetWriteWaku(int16_t index, bool value)
{
    SetFrameSide(index, value);
}

void ScatterFigureBase::SetPlotArea(const ScatterLayout::PlotArea& area)
{
    PlotLeft = area.Left;
    PlotBottom = area.Bottom;
    PlotWidth = area.Width;
    PlotHeight = area.Height;
}

// ---- the instruments ----

bool ScatterFigureBase::IsExistKeikiKind(int32_t kind) const
{
    return scatAxis_[0].FileKind == kind || scatAxis_[1].FileKind == kind;
}

bool ScatterFigureBase::IsExistKeikiName(int32_t kind, const QString& name) const
{
    // The single kind is viewed as a list of one. The span points at the parameter, which lives
    // until the call returns.
    return IsExistKeikiName(std::span<const int32_t>(&kind, 1), name);
}

// Kind and name have to match on the same series: with kind 3 named A on one axis and kind 5 named
// B on the other, asking for kind 3 and B gives false. An empty list of kinds matches nothing.
bool ScatterFigureBase::IsExistKeikiName(std::span<const int32_t> kinds, const QString& name) const
{
    for (const CDataScatter& series : scatAxis_) {
        if (std::find(kinds.begin(), kinds.end(), int32_t(series.FileKind)) == kinds.end())
            continue;
        if (series.fileName == name)
            return true;
    }
    return false;
}

bool ScatterFigureBase::HasValidAxes() const
{
    return scatAxis_[0].IsValidData() && scatAxis_[1].IsValidData();
}

void ScatterFigureBase::GetDataTerm(double& StartDate, double& EndDate) const
{
    NoDataTerm(StartDate, EndDate);
}

// ---- copy ----

void ScatterFigureBase::CopyCoreSettingsInto(ScatterFigureBase& to) const
{
    // The casts assign one base part at a time, so the CFigure part of the target is left alone.
    // Assigning the whole object would also carry over the recalculation mark and the plot area.
    static_cast<ScatterLineSlots&>(to) = *this;
    static_cast<ScatterSettings&>(to) = *this;
    to.scatAxis_ = {scatAxis_[0].Copy(), scatAxis_[1].Copy()};
}

// ---- the record ----

void ScatterFigureBase::ExchangeAxisTitles(CDataScatter& x, CDataScatter& y)
{
    // The exchange is its own inverse: a second call restores the first state, so the same
    // function serves both directions.
    std::swap(x.TitleName, y.TitleName);
    std::swap(x.TiFont, y.TiFont);
}

void ScatterFigureBase::SaveCoreRecord(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion,
                                       const CDataScatter& x, const CDataScatter& y) const
{
    const bool asTemplate = Mode == TemplateMode;
    SaveSides(fn);
    // The series come from the parameters, while everything else written here comes from the
    // figure itself.
    x.DataFileSave(fn, Mode, SaveVersion);
    y.DataFileSave(fn, Mode, SaveVersion);
    HeadFont.FileSave(fn, Mode);
    MeFont.FileSave(fn, Mode);
    fn.WriteLengthString(HeadTitle);
    // A template still writes these three fields, with neutral values, so its record has the same
    // layout and LoadCoreRecord can read it without a separate branch.
    fn.WriteDouble(asTemplate ? NoDate : DateFigureStart);
    fn.WriteDouble(asTemplate ? NoDate : DateFigureEnd);
    fn.WriteInt16(asTemplate ? FileFalse : isDateNoLimit);
    fn.WriteInt16(PickupType);
    SaveLines(fn);
    fn.WriteInt16(LMark);
    fn.WriteDouble(LSize);
    fn.WriteInt16(isSubLine);
    fn.WriteInt16(CalcStep);
    fn.WriteInt16(isSquareDraw);
}

void ScatterFigureBase::LoadCoreRecord(BinaryReader& fn, int16_t Mode, const QString& LoadVersion)
{
    LoadSides(fn);
    scatAxis_[0].DataFileLoad(fn, Mode, LoadVersion);
    scatAxis_[1].DataFileLoad(fn, Mode, LoadVersion);
    HeadFont.FileLoad(fn, Mode);
    MeFont.FileLoad(fn, Mode);
    HeadTitle = fn.ReadLengthString();
    // Start comes before end, as written. Loading a template therefore sets both dates to NoDate
    // and the open-end flag to FileFalse, whatever the figure held before.
    fn.ReadDoubles(DateFigureStart, DateFigureEnd);
    isDateNoLimit = fn.ReadInt16();
    PickupType = fn.ReadInt16();
    LoadLines(fn);
    LMark = fn.ReadInt16();
    LSize = fn.ReadDouble();
    isSubLine = fn.ReadInt16();
    CalcStep = fn.ReadInt16();
    isSquareDraw = fn.ReadInt16();
}
