/*
 * Runs passes over all shapes of a drawing to move, measure, count or list them. Shapes are used
 * without a null check, so the list must hold none.
 */
#include "cadcontrol/objects/CObjManage.h"

#include <algorithm>

namespace Brindle {

void CObjManage::Offset(double dx, double dy)
{
    for (auto& s : shapes_)
        s->Offset(dx, dy);
}

CadBox CObjManage::GetMinMax() const
{
    CadBox box;
    for (const auto& s : shapes_)
        s->ExtendBox(box);
    return box;
}

std::vector<int> CObjManage::CountStrokeEachLayer(int layerCount) const
{
    // A negative count is treated as 0, since the cast to size_t would otherwise ask for a huge
    // vector.
    std::vector<int> counts(static_cast<size_t>(std::max(layerCount, 0)), 0);
    for (const auto& s : shapes_) {
        const int layer = s->GetProperty(PropLayer);
        if (layer >= 0 && layer < layerCount)
            ++counts[static_cast<size_t>(layer)];
    }
    return counts;
}

QStringList CObjManage::ListupUsedFontName() const
{
    QStringList names;
    for (const auto& s : shapes_)
        if (const auto* t = dynamic_cast<const CText*>(s.get()); t && !names.contains(t->fontName))
            names.append(t->fontName);
    return names;
}

int CObjManage::HighestGroup() const
{
    // Starting at 0 makes 0 the result for an empty drawing.
    int g = 0;
    for (const auto& s : shapes_)
        g = std::max(g, s->group);
    return g;
}

} // namespace Brindle
