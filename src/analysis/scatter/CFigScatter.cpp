#include "analysis/scatter/CFigScatter.h"

#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/SoukanAllModule2ndPairing.h"
#include "analysis/correlation/SoukanAllModule3rd.h"
#include "analysis/scatter/ScatterCtlForm.h"
#include "analysis/scatter/ScatterScale.h"
#include "common/CommonTXModule.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"

#include <algorithm>
#include <stdexcept>

namespace {

template <class Array>
auto& Checked(Array& array, int16_t index, const char* what)
{
    if (index < 0 || size_t(index) >= array.size())
        throw std::out_of_range(what);
    return array[size_t(index)];
}

} // namespace

CFigScatter::CFigScatter()
{
    SetHeight(200.0);
    scatAxis_[0].TitleName = QStringLiteral("横軸");
    scatAxis_[1].TitleName = QStringLiteral("縦軸");
}

CFigScatter::~CFigScatter() = default;

// ---- indexed members ----

const CDataScatter& CFigScatter::ScatAxis(int16_t index) const
{
    return Checked(scatAxis_, index, "ScatAxis");
}

CDataScatter& CFigScatter::ScatAxis(int16_t index)
{
    return Checked(scatAxis_, index, "ScatAxis");
}

void CFigScatter::SetScatAxis(int16_t index, CDataScatter series)
{
    Checked(scatAxis_, index, "ScatAxis") = std::move(series);
}

int16_t CFigScatter::lColor(int16_t index) const
{
    return Checked(lColor_, index, "lColor");
}

void CFigScatter::SetlColor(int16_t index, int16_t value)
{
    Checked(lColor_, index, "lColor") = value;
}

int16_t CFigScatter::LThick(int16_t index) const
{
    return Checked(lThick_, index, "LThick");
}

void CFigScatter::SetLThick(int16_t index, int16_t value)
{
    Checked(lThick_, index, "LThick") = value;
}

int16_t CFigScatter::LStyle(int16_t index) const
{
    return Checked(lStyle_, index, "LStyle");
}

void CFigScatter::SetLStyle(int16_t index, int16_t value)
{
    Checked(lStyle_, index, "LStyle") = value;
}

bool CFigScatter::WriteWaku(int16_t index) const
{
    return Checked(writeWaku_, index, "WriteWaku") != 0;
}

void CFigScatter::SetWriteWaku(int16_t index, bool value)
{
    Checked(writeWaku_, index, "WriteWaku") = value ? FileTrue : FileFalse;
}

// ---- the instruments ----

bool CFigScatter::IsExistKeikiKind(int32_t kind) const
{
    return scatAxis_[0].FileKind == kind || scatAxis_[1].FileKind == kind;
}

bool CFigScatter::IsExistKeikiName(int32_t kind, const QString& name) const
{
    return IsExistKeikiName(std::span<const int32_t>(&kind, 1), name);
}

bool CFigScatter::IsExistKeikiName(std::span<const int32_t> kinds, const QString& name) const
{
    for (const CDataScatter& series : scatAxis_) {
        if (std::find(kinds.begin(), kinds.end(), int32_t(series.FileKind)) == kinds.end())
            continue;
        if (series.fileName == name)
            return true;
    }
    return false;
}

bool CFigScatter::HasValidAxes() const
{
    return scatAxis_[0].IsValidData() && scatAxis_[1].IsValidData();
}

double CFigScatter::LastPointDate() const
{
    return samplingArray.empty() ? NoDate : samplingArray.back().PlotDate;
}

// ---- recalculation and automatic scales ----

void CFigScatter::CalcMemori()
{
    if (samplingArray.empty())
        return;
    for (int16_t j = 0; j < 2; ++j) {
        double lo = 0.0;
        double hi = 0.0;
        if (ScatterScale::ValueBounds(samplingArray, j == 1, lo, hi))
            ScatterScale::ProposeAutoScale(scatAxis_[size_t(j)], lo, hi, Height());
    }
}

void CFigScatter::Recalculate()
{
    if (bRecalcNeed == 0)
        return;
    const double end = isDateNoLimit != 0 ? OpenPeriodEnd : DateFigureEnd;
    const auto stepOf = [](const CDataScatter& series) {
        return series.FileKind < 0 ? -1 : GenbaModule::GetInpType(series.FileKind, series.fileName);
    };
    CalcStep = int16_t(std::min(stepOf(scatAxis_[0]), stepOf(scatAxis_[1])));
    if (CalcStep < 0)
        return;
    ColElementScatter x;
    ColElementScatter y;
    {
        // Both axes of one recalculation read the readings as they are now: an
        // effective-rain table checked for the first is trusted for the second.
        EffectiveRainCache::Batch batch;
        SoukanAllModule3rd::SampleSeriesByKind(CalcStep, PickupType, scatAxis_[0], DateFigureStart, end, x);
        SoukanAllModule3rd::SampleSeriesByKind(CalcStep, PickupType, scatAxis_[1], DateFigureStart, end, y);
    }
    ColElementScatter paired;
    SoukanAllModule2nd::PairSeriesByDate(paired, x, y);
    samplingArray = std::move(paired);
    CalcMemori();
    bRecalcNeed = FileFalse;
}

void CFigScatter::RenewAutoScalesAfterSettings()
{
    if (IsExistKeikiKind(KindInclino))
        bRecalcNeed = FileTrue;
    else if (bRecalcNeed == 0)
        CalcMemori();
}

// ---- copy and the CFigure members ----

void CFigScatter::CopySettingsInto(CFigScatter& to) const
{
    to.writeWaku_ = writeWaku_;
    to.scatAxis_ = {scatAxis_[0].Copy(), scatAxis_[1].Copy()};
    to.HeadTitle = HeadTitle;
    to.HeadFont = HeadFont.Copy();
    to.MeFont = MeFont.Copy();
    to.DateFigureStart = DateFigureStart;
    to.DateFigureEnd = DateFigureEnd;
    to.isDateNoLimit = isDateNoLimit;
    to.PickupType = PickupType;
    to.lColor_ = lColor_;
    to.lStyle_ = lStyle_;
    to.lThick_ = lThick_;
    to.LMark = LMark;
    to.LSize = LSize;
    to.isSubLine = isSubLine;
    to.CalcStep = CalcStep;
    to.isSquareDraw = isSquareDraw;
}

std::unique_ptr<CFigure> CFigScatter::Copy() const
{
    auto copy = std::make_unique<CFigScatter>();
    copy->CopyBaseRecordFrom(*this);
    CopySettingsInto(*copy);
    copy->samplingArray = samplingArray;
    return copy;
}

bool CFigScatter::ShowProperty()
{
    return CommonTXModule::RunSettingsDialog(
        [this](QWidget* owner) { return ScatterCtlForm::ShowInDirect(*this, owner) == -1; });
}

void CFigScatter::GetDataTerm(double& StartDate, double& EndDate) const
{
    StartDate = NoDate;
    EndDate = NoDate;
}

// ---- the record's version rules ----

void CFigScatter::ExchangeAxisTitles(CDataScatter& x, CDataScatter& y)
{
    std::swap(x.TitleName, y.TitleName);
    std::swap(x.TiFont, y.TiFont);
}

CDataScatter CFigScatter::SeriesForVersion(const CDataScatter& series, const QString& saveVersion)
{
    CDataScatter written = series.Copy();
    if (!(saveVersion < QLatin1String(NewSeriesVersion)))
        return written;
    constexpr int32_t ElevationItem = 2;
    if (written.FileKind == KindWater && written.DataKind == ElevationItem) {
        written.DataKind = -1;
        written.fileName.clear();
    }
    if (written.FileKind == KindAnchorLdm || written.FileKind == KindFlowMeter) {
        written.FileKind = -1;
        written.DataKind = -1;
        written.fileName.clear();
    }
    return written;
}
