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
// borehole kinds for -2, except for the failure prediction, whose instrument
// never is one, so -2 marks all of them). One already marked is not tested.
inline void MarkIfUsed(CFigure& figure, const RecalcFigureTraits& traits, bool collapse, int32_t kind,
                       const QString& name)
{
    int16_t* flag = traits.RecalcNeed(figure);
    if (!flag)
        return;
    int32_t tested = kind;
    if (collapse && kind == RecalcBoreholeInstrument)
        tested = RecalcEveryFigure;
    if (tested == RecalcEveryFigure) {
        *flag = FileTrue;
        return;
    }
    if (*flag != FileFalse)
        return;
    // Testing the kinds one after the other until one answers marks the same
    // figures as testing them together, which is one pass over its series.
    const std::span<const int32_t> kinds = tested == RecalcBoreholeInstrument
                                               ? std::span<const int32_t>(BoreholeKinds)
                                               : std::span<const int32_t>(&tested, 1);
    if (traits.UsesInstrument(figure, kinds, name))
        *flag = FileTrue;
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

void SetRecalcNeedByKeiki(const ColDrawInfo& sheets, int32_t kind, const QString& name)
{
    // The four searches in one walk: each figure answers only to its own
    // type's search, so visiting the figures once marks what four walks would,
    // at the cost of one over sites with thousands of figures.
    ForEachFigure(sheets, [&](CFigure& figure) {
        switch (figure.FigType()) {
        case CFigScatter::TypeCode:
            MarkIfUsed(figure, ScatterTraitsOf<CFigScatter>, false, kind, name);
            break;
        case CFigScatterSpan::TypeCode:
            MarkIfUsed(figure, ScatterTraitsOf<CFigScatterSpan>, false, kind, name);
            break;
        case CFigScatterMatrix::TypeCode:
            MarkIfUsed(figure, ScatterMatrixTraits, false, kind, name);
            break;
        default:
            // The failure-prediction figure has no class in this program yet.
            break;
        }
    });
}

} // namespace SoukanAllModule2nd
