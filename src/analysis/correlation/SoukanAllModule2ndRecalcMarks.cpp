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
#include <utility>
#include <vector>

namespace SoukanAllModule2nd {

namespace {

// The kinds of a borehole instrument, which -2 stands for.
constexpr std::array<int32_t, 4> BoreholeKinds{0, 1, 2, 3};

// The traits of a final scatter class: comparing the exact type is the cast's
// test, at a fraction of the cost over thousands of figures.
template <class Figure>
const RecalcFigureTraits ScatterTraitsOf{
    [](const CFigure& figure) { return typeid(figure) == typeid(Figure); },
    [](const CFigure& figure) { return static_cast<const Figure&>(figure).bRecalcNeed != FileFalse; },
    [](CFigure& figure) { static_cast<Figure&>(figure).bRecalcNeed = FileTrue; },
    [](const CFigure& figure, std::span<const int32_t> kinds, const QString& name) {
        return static_cast<const Figure&>(figure).IsExistKeikiName(kinds, name);
    },
};

// The matrix asks each kind over its 32 series, in use or not.
const RecalcFigureTraits ScatterMatrixTraits{
    [](const CFigure& figure) { return typeid(figure) == typeid(CFigScatterMatrix); },
    [](const CFigure& figure) { return static_cast<const CFigScatterMatrix&>(figure).bRecalcNeed != FileFalse; },
    [](CFigure& figure) { static_cast<CFigScatterMatrix&>(figure).bRecalcNeed = FileTrue; },
    [](const CFigure& figure, std::span<const int32_t> kinds, const QString& name) {
        const auto& matrix = static_cast<const CFigScatterMatrix&>(figure);
        return std::any_of(kinds.begin(), kinds.end(),
                           [&](int32_t kind) { return matrix.IsExistKeikiNameEx(kind, name); });
    },
};

// The types registered from above; a handful at most, so a short list
// searched in order costs the walk less than a map.
std::vector<std::pair<int16_t, RecalcFigureTraits>>& RegisteredTraits()
{
    static std::vector<std::pair<int16_t, RecalcFigureTraits>> table;
    return table;
}

const RecalcFigureTraits* FindRegistered(int16_t figureType)
{
    for (const auto& [type, traits] : RegisteredTraits())
        if (type == figureType)
            return &traits;
    return nullptr;
}

// Every figure of the sheets' figure lists and every shared partner, in list
// order.
template <class Visit>
void ForEachFigure(const ColDrawInfo& sheets, Visit visit)
{
    for (const auto& sheet : sheets) {
        if (!sheet)
            continue;
        for (const auto& figure : sheet->LstFigure) {
            if (!figure)
                continue;
            visit(*figure);
            if (CFigure* partner = figure->FigShare())
                visit(*partner);
        }
    }
}

// Marks one figure of a correlation type for the search: every figure for
// -1, else one that plots the name under one of the kinds tested (the four
// borehole kinds for -2, except for a type whose instrument never is one, for
// which -2 marks all). One already marked is not tested.
inline void MarkIfUsed(CFigure& figure, const RecalcFigureTraits& traits, int32_t kind, const QString& name)
{
    if (!traits.IsOfClass(figure))
        return;
    int32_t tested = kind;
    if (traits.BoreholeMarksEvery && kind == RecalcBoreholeInstrument)
        tested = RecalcEveryFigure;
    if (tested == RecalcEveryFigure) {
        traits.Mark(figure);
        return;
    }
    if (traits.IsMarked(figure))
        return;
    // Testing the kinds one after the other until one answers marks the same
    // figures as testing them together, which is one pass over its series.
    const std::span<const int32_t> kinds = tested == RecalcBoreholeInstrument
                                               ? std::span<const int32_t>(BoreholeKinds)
                                               : std::span<const int32_t>(&tested, 1);
    if (traits.UsesInstrument(figure, kinds, name))
        traits.Mark(figure);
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
        return FindRegistered(figureType);
    }
}

bool RegisterRecalcTraits(int16_t figureType, const RecalcFigureTraits& traits)
{
    const bool known = figureType == CFigScatter::TypeCode || figureType == CFigScatterSpan::TypeCode
                    || figureType == CFigScatterMatrix::TypeCode;
    if (known || !traits.IsOfClass || !traits.IsMarked || !traits.Mark || !traits.UsesInstrument)
        return false;
    UnregisterRecalcTraits(figureType);
    RegisteredTraits().emplace_back(figureType, traits);
    return true;
}

void UnregisterRecalcTraits(int16_t figureType)
{
    auto& table = RegisteredTraits();
    table.erase(std::remove_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == figureType; }),
                table.end());
}

void SetRecalcNeedByKeiki(const ColDrawInfo& sheets, int32_t kind, const QString& name)
{
    // The four searches in one walk: each figure answers only to its own
    // type's search, so visiting the figures once marks what four walks would,
    // at the cost of one over sites with thousands of figures.
    ForEachFigure(sheets, [&](CFigure& figure) {
        const int16_t type = figure.FigType();
        switch (type) {
        case CFigScatter::TypeCode:
            MarkIfUsed(figure, ScatterTraitsOf<CFigScatter>, kind, name);
            break;
        case CFigScatterSpan::TypeCode:
            MarkIfUsed(figure, ScatterTraitsOf<CFigScatterSpan>, kind, name);
            break;
        case CFigScatterMatrix::TypeCode:
            MarkIfUsed(figure, ScatterMatrixTraits, kind, name);
            break;
        default:
            if (const RecalcFigureTraits* traits = FindRegistered(type))
                MarkIfUsed(figure, *traits, kind, name);
            break;
        }
    });
}

} // namespace SoukanAllModule2nd
