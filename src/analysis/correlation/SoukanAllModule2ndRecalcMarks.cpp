#include "analysis/correlation/SoukanAllModule2ndRecalcMarks.h"

#include "analysis/matrix/CFigScatterMatrix.h"
#include "analysis/scatter/CFigScatter.h"
#include "analysis/scatter/CFigScatterSpan.h"
#include "common/Values.h"
#include "document/CDrawInfo.h"
#include "document/CFigure.h"
#include "document/ColDrawInfo.h"

#include <algorithm>
#include <array>
#include <typeinfo>

namespace SoukanAllModule2nd {

namespace {

constexpr int16_t CollapseType = 24;

// The kinds of a borehole instrument, which -2 stands for.
constexpr std::array<int32_t, 4> BoreholeKinds{0, 1, 2, 3};

// The traits of a final scatter class: comparing the exact type is the cast's
// test, at a fraction of the cost over thousands of figures.
template <class Figure>
const RecalcFigureTraits ScatterTraitsOf{
    [](CFigure& figure) -> int16_t* {
        return typeid(figure) == typeid(Figure) ? &static_cast<Figure&>(figure).bRecalcNeed : nullptr;
    },
    [](const CFigure& figure, std::span<const int32_t> kinds, const QString& name) {
        return static_cast<const Figure&>(figure).IsExistKeikiName(kinds, name);
    },
};

// The matrix asks each kind over its 32 series, in use or not.
const RecalcFigureTraits ScatterMatrixTraits{
    [](CFigure& figure) -> int16_t* {
        return typeid(figure) == typeid(CFigScatterMatrix) ? &static_cast<CFigScatterMatrix&>(figure).bRecalcNeed
                                                           : nullptr;
    },
    [](const CFigure& figure, std::span<const int32_t> kinds, const QString& name) {
        const auto& matrix = static_cast<const CFigScatterMatrix&>(figure);
        return std::any_of(kinds.begin(), kinds.end(),
                           [&](int32_t kind) { return matrix.IsExistKeikiNameEx(kind, name); });
    },
};

// Every figure of the sheets' figure lists of a type, and every shared
// partner of that type, in list order; `visit` gets the figure and its flag.
template <class Visit>
void ForEachFigureOfType(const ColDrawInfo& sheets, int16_t type, const RecalcFigureTraits& traits, Visit visit)
{
    const auto offer = [&](CFigure& figure) {
        if (figure.FigType() != type)
            return;
        if (int16_t* flag = traits.RecalcNeed(figure))
            visit(figure, *flag);
    };
    for (const auto& sheet : sheets) {
        if (!sheet)
            continue;
        for (const auto& figure : sheet->LstFigure) {
            if (!figure)
                continue;
            offer(*figure);
            if (CFigure* partner = figure->FigShare())
                offer(*partner);
        }
    }
}

// The three scatter searches: a figure is marked for -1, or when it plots
// the name under one of the kinds tested; one already marked is not tested.
void MarkScatterKindOfType(const ColDrawInfo& sheets, int16_t type, int32_t kind, const QString& name)
{
    const RecalcFigureTraits* traits = RecalcTraitsOf(type);
    if (!traits)
        return;
    // Testing the kinds one after the other until one answers marks the same
    // figures as testing them together, which is one pass over its series.
    const std::span<const int32_t> kinds =
        kind == RecalcBoreholeInstrument ? std::span<const int32_t>(BoreholeKinds) : std::span<const int32_t>(&kind, 1);
    ForEachFigureOfType(sheets, type, *traits, [&](CFigure& figure, int16_t& flag) {
        if (kind == RecalcEveryFigure)
            flag = FileTrue;
        else if (flag == FileFalse && traits->UsesInstrument(figure, kinds, name))
            flag = FileTrue;
    });
}

} // namespace

const RecalcFigureTraits* RecalcTraitsOf(int16_t figureType)
{
    switch (figureType) {
    case CFigScatter::TypeCode:
        return &ScatterTraitsOf<CFigScatter>;
    case CFigScatterSpan::TypeCode:
        return &ScatterTraitsOf<CFigScatterSpan>;
    case CFigScatterMatrix::TypeCode:
        return &ScatterMatrixTraits;
    default:
        // The failure-prediction figure has no class in this program yet.
        return nullptr;
    }
}

void MarkScatterFigures(const ColDrawInfo& sheets, int32_t kind, const QString& name)
{
    MarkScatterKindOfType(sheets, CFigScatter::TypeCode, kind, name);
}

void MarkSplitScatterFigures(const ColDrawInfo& sheets, int32_t kind, const QString& name)
{
    MarkScatterKindOfType(sheets, CFigScatterSpan::TypeCode, kind, name);
}

void MarkScatterMatrixFigures(const ColDrawInfo& sheets, int32_t kind, const QString& name)
{
    MarkScatterKindOfType(sheets, CFigScatterMatrix::TypeCode, kind, name);
}

void MarkCollapseFigures(const ColDrawInfo& sheets, int32_t kind, const QString& name)
{
    const RecalcFigureTraits* traits = RecalcTraitsOf(CollapseType);
    if (!traits)
        return;
    const int32_t tested = kind == RecalcBoreholeInstrument ? RecalcEveryFigure : kind;
    ForEachFigureOfType(sheets, CollapseType, *traits, [&](CFigure& figure, int16_t& flag) {
        if (tested == RecalcEveryFigure ||
            (flag == FileFalse && traits->UsesInstrument(figure, std::span<const int32_t>(&tested, 1), name)))
            flag = FileTrue;
    });
}

void SetRecalcNeedByKeiki(const ColDrawInfo& sheets, int32_t kind, const QString& name)
{
    MarkScatterFigures(sheets, kind, name);
    MarkSplitScatterFigures(sheets, kind, name);
    MarkScatterMatrixFigures(sheets, kind, name);
    MarkCollapseFigures(sheets, kind, name);
}

} // namespace SoukanAllModule2nd
