/*
 * Owns the figures of a sheet, stores them as one record, stacks the graphs and draws the figures
 * that lie in view. List order carries meaning: it sets the stacking height and what is painted on
 * top, and lookups walk backwards from a position. Drawing a depth figure therefore depends on the
 * chart and date scale listed before it, whose values reach it through the shared CGraphInfo.
 * Loading fills a separate list that replaces the old one at the end, while saving leaves the
 * undoing of a partial record to the writer.
 */
#include "document/ColFigure.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/Values.h"
#include "document/CFigure.h"
#include "document/CGraphInfo.h"
#include "document/CNullFigure.h"
#include "document/CacheModule.h"
#include "document/DrawDCAxes.h"
#include "document/FigureFactory.h"
#include "document/FigureFormats.h"
#include "document/IDepthChartFigure.h"
#include "document/ISingleInstrumentFigure.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDefine.h"

#include <algorithm>

namespace {

constexpr int16_t BlankFigureType = 18;
constexpr int16_t SurveyDateScaleType = 16;

// The variation-by-depth chart that goes with a depth figure; 0 for other types.
int16_t DepthChartTypeOf(int16_t type)
{
    // The 0 also tells Draw that a figure needs no depth preparation.
    switch (type) {
    case 1: return 2;   // inclinometer
    case 4: return 5;   // pipe strain gauge
    case 19: return 20; // multi-layer movement gauge
    default: return 0;
    }
}

// Figures that an older format cannot hold are saved as blank elements.
// What the file holds in a figure's place: the figure itself, or the figure a
// placeholder holds the place of while it is lent out for a drag. A bare
// placeholder holds nothing, and its type code would make the list unreadable.
const CFigure* StoredFigure(const CFigure& figure)
{
    // The held figure may be null, so the result has to be tested before use.
    if (const auto* placeholder = dynamic_cast<const CNullFigure*>(&figure))
        return placeholder->Holds;
    return &figure;
}

QString FigureTypeText(int16_t type)
{
    const QString name = DrawDefine::FigureTypeName(type);
    return name.isEmpty() ? QString::number(type) : QStringLiteral("%1「%2」").arg(type).arg(name);
}

} // namespace

ColFigure::ColFigure() = default;
ColFigure::~ColFigure() = default;
ColFigure::ColFigure(ColFigure&&) noexcept = default;
ColFigure& ColFigure::operator=(ColFigure&&) noexcept = default;

CFigure* ColFigure::Item(int32_t index) const
{
    if (index < 1 || index > count())
        return nullptr;
    return figures_[size_t(index - 1)].get();
}

CFigure* ColFigure::Add(std::unique_ptr<CFigure> objNewMember, int32_t index)
{
    CFigure* added = objNewMember.get();
    if (!added)
        return nullptr;
    if (index >= 1 && index <= count())
        figures_.insert(figures_.begin() + (index - 1), std::move(objNewMember));
    else
        figures_.push_back(std::move(objNewMember));
    return added;
}

std::unique_ptr<CFigure> ColFigure::Remove(int32_t index)
{
    if (index < 1 || index > count())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the figure.
    auto taken = std::move(figures_[size_t(index - 1)]);
    figures_.erase(figures_.begin() + (index - 1));
    return taken;
}

std::unique_ptr<CFigure> ColFigure::Swap(std::unique_ptr<CFigure> obj, int32_t index)
{
    if (!obj || index < 1 || index > count())
        return nullptr;
    // After the exchange obj holds the displaced figure, and its ownership passes to the caller.
    std::swap(figures_[size_t(index - 1)], obj);
    return obj;
}

ColFigure ColFigure::Copy() const
{
    ColFigure copy;
    for (const auto& figure : figures_) {
        if (auto c = figure->Copy())
            copy.figures_.push_back(std::move(c));
    }
    return copy;
}

void ColFigure::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    const int32_t n = fn.ReadInt32();
    fn.CheckCount(n, 2); // at least a type code per figure
    std::vector<std::unique_ptr<CFigure>> read;
    for (int32_t i = 0; i < n; ++i) {
        const int16_t type = fn.ReadInt16();
        // A figure's record carries no length, so an unknown type cannot be
        // skipped: the rest of the sheet cannot be read either.
        auto figure = DrawDefine::NewFigureOfType(type);
        if (!figure)
            throw DataFileError(
                QStringLiteral("読み込めない図形が含まれています。(図形の種類 %1)").arg(FigureTypeText(type)));
        figure->FileLoad(fn, Mode, FVersion, LoadVersion);
        read.push_back(std::move(figure));
    }
    figures_ = std::move(read);
}

void ColFigure::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    // Collected first because the count is written ahead of the figures and must leave out bare
    // placeholders: three entries, one of them a bare placeholder, give a count of 2.
    std::vector<const CFigure*> stored;
    for (const auto& figure : figures_) {
        if (const CFigure* s = StoredFigure(*figure))
            stored.push_back(s);
    }
    // Written straight into the file's writer, which takes the list back when
    // a figure cannot be written: a list of large figures is never copied.
    fn.WriteWholeOrNothing([&] {
        fn.WriteInt32(int32_t(stored.size()));
        for (const CFigure* figure : stored) {
            const int16_t type = figure->FigType();
            // The blank takes the figure's place so that the number of records still matches the
            // count. Its own type code has to be written with it, since FileLoad picks the class
            // to read from that code.
            if (FigureFormats::FormatLacksFigure(type, SaveVersion)) {
                const auto blank = DrawDefine::NewFigureOfType(BlankFigureType);
                if (!blank)
                    throw DataFileError(QStringLiteral("この形式で保存できない図形が含まれています。(図形の種類 %1)")
                                            .arg(FigureTypeText(type)));
                fn.WriteInt16(BlankFigureType);
                blank->FileSave(fn, Mode, SaveVersion);
            } else {
                fn.WriteInt16(type);
                figure->FileSave(fn, Mode, SaveVersion);
            }
        }
    });
}

void ColFigure::SetGraphWidth(double width)
{
    for (const auto& figure : figures_) {
        if (figure->FigType() < 100)
            figure->SetWidth(width);
    }
}

double ColFigure::SetGraphsHeight()
{
    double total = 0.0;
    for (const auto& figure : figures_) {
        // Each graph starts where the one before it ends: heights 40, 30 and 20 give bottoms 0, 40
        // and 70 and a total of 90. Figures of type 100 and above neither move nor add height.
        if (figure->FigType() < 100) {
            figure->SetBottom(total);
            total += figure->Height();
        }
    }
    return total;
}

CFigure* ColFigure::SearchAsType(int16_t FType, int32_t StartIdx) const
{
    int32_t found = -1;
    return FCLsSearchAsTypeAndFigIndex(FType, StartIdx, found);
}

CFigure* ColFigure::FCLsSearchAsTypeAndFigIndex(int16_t prmvintFigType, int32_t prmvintStartIdx,
                                                int32_t& prmvlngFigIndex) const
{
    prmvlngFigIndex = -1;
    // A start beyond the end is cut to the last position. A start of 0 finds nothing, which is
    // what a figure at position 1 gets when it searches from position - 1.
    for (int32_t i = std::min(prmvintStartIdx, count()); i >= 1; --i) {
        CFigure* figure = figures_[size_t(i - 1)].get();
        CFigure* match = nullptr;
        // The figure's own type is tested before its partner's, so an owner wins over the partner
        // it carries.
        if (figure->FigType() == prmvintFigType)
            match = figure;
        else if (CFigure* partner = figure->FigShare(); partner && partner->FigType() == prmvintFigType)
            match = partner;
        if (match) {
            prmvlngFigIndex = i;
            return match;
        }
    }
    return nullptr;
}

void ColFigure::PrepareDepthFigure(const CFigure& figure, int32_t position, CGraphInfo& ginfo) const
{
    // The same ginfo serves one figure after another, so depths and date position left by an
    // earlier depth figure must go before this one is prepared.
    ginfo.LstDepth.Reset();
    ginfo.SurveyDateTop = MissingValue;

    // The search begins one place before the figure. When no chart is found, both casts of the
    // null pointer below give null and the depth list stays empty.
    const CFigure* chart = SearchAsType(DepthChartTypeOf(figure.FigType()), position - 1);
    const auto* depthInstrument = dynamic_cast<const ISingleInstrumentFigure*>(&figure);
    const auto* chartInstrument = dynamic_cast<const ISingleInstrumentFigure*>(chart);
    const auto* chartDepths = dynamic_cast<const IDepthChartFigure*>(chart);
    // Depths are taken only from a chart with the same fileName. Just the nearest chart is tried:
    // if its name differs, the search does not go on to an earlier one.
    if (depthInstrument && chartInstrument && chartDepths
        && chartInstrument->fileName() == depthInstrument->fileName()) {
        for (int16_t i = 0; i < IDepthChartFigure::DepthCount; ++i) {
            const double depth = chartDepths->Depth(i);
            // A depth at or below MissingValue counts as unset.
            if (depth > MissingValue)
                ginfo.LstDepth.Add(depth);
        }
    }

    // Without a date scale earlier in the list, SurveyDateTop keeps the MissingValue set above.
    if (const CFigure* scale = SearchAsType(SurveyDateScaleType, position - 1))
        ginfo.SurveyDateTop = scale->Top();
}

void ColFigure::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    // Sheet y grows upwards, so the bottom is found by subtracting: Top 200, Height 100 and rate
    // 1.5 give 50. A dirty part then narrows this rectangle, its offsets counted rightwards from
    // Left and downwards from Top.
    double left = vinfo.Left;
    double right = vinfo.Left + vinfo.Width * rate;
    double top = vinfo.Top;
    double bottom = vinfo.Top - vinfo.Height * rate;
    if (vinfo.HasDirtyPart) {
        left = std::max(left, vinfo.Left + vinfo.DirtyFromLeft);
        right = std::min(right, vinfo.Left + vinfo.DirtyToLeft);
        top = std::min(top, vinfo.Top - vinfo.DirtyFromTop);
        bottom = std::max(bottom, vinfo.Top - vinfo.DirtyToTop);
    }

    // Last to first, so that the first figure of the list ends up on top.
    for (int32_t i = count(); i >= 1; --i) {
        CFigure& figure = *figures_[size_t(i - 1)];
        if (!DrawDC::FigureOverlapsRect(left, bottom, right, top, figure))
            continue;
        // Has to come directly before this figure's Draw, because the next depth figure overwrites
        // the same fields.
        if (DepthChartTypeOf(figure.FigType()) != 0)
            PrepareDepthFigure(figure, i, ginfo);
        figure.Draw(vinfo, ginfo, rate);
    }
    // Emptied only after the last figure, so dates stay available during the whole pass and do not
    // carry over into the next one.
    ginfo.LstInpDate.Reset();
}

void ColFigure::CacheClear()
{
    for (const auto& figure : figures_)
        CacheModule::ClearFigureCache(figure.get());
}

void ColFigure::GetMinMax(double& MinX, double& MinY, double& MaxX, double& MaxY) const
{
    for (const auto& figure : figures_) {
        // The caller's starting values take part in the comparison, and an empty list leaves them
        // as they were. Starting from 0, a figure reaching from 10 to 50 would give 0 to 50.
        MinX = std::min(MinX, figure->Left());
        MinY = std::min(MinY, figure->Bottom());
        MaxX = std::max(MaxX, figure->Right());
        MaxY = std::max(MaxY, figure->Top());
    }
}
