#include "analysis/collapse/CollapseRecalcMarks.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/correlation/SoukanAllModule2ndRecalcMarks.h"

#include <typeinfo>

namespace CollapseRecalcMarks {

namespace {

const SoukanAllModule2nd::RecalcFigureTraits CollapseTraits{
    [](const CFigure& figure) { return typeid(figure) == typeid(CFigCollapse); },
    [](const CFigure& figure) { return static_cast<const CFigCollapse&>(figure).bRecalcNeed; },
    [](CFigure& figure) { static_cast<CFigCollapse&>(figure).bRecalcNeed = true; },
    // Asked with one kind: the figure's instrument must be in the site, of
    // that kind and that name.
    [](const CFigure& figure, std::span<const int32_t> kinds, const QString& name) {
        const auto& collapse = static_cast<const CFigCollapse&>(figure);
        for (const int32_t kind : kinds)
            if (kind >= INT16_MIN && kind <= INT16_MAX && collapse.IsExistKeikiName(int16_t(kind), name))
                return true;
        return false;
    },
    // An extensometer or other series is never a borehole instrument.
    true,
};

} // namespace

void Register()
{
    SoukanAllModule2nd::RegisterRecalcTraits(CFigCollapse::TypeCode, CollapseTraits);
}

} // namespace CollapseRecalcMarks
