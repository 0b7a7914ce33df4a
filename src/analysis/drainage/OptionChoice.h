#pragma once

#include <QButtonGroup>
#include <QRadioButton>

#include <array>
#include <cstddef>

namespace WaterExclusionOptions {

// Selects option `index` of an exclusive group, or none for an index outside
// it (an exclusive group alone would keep one selected).
template <size_t N>
void SelectOption(const std::array<QRadioButton*, N>& options, int index)
{
    QButtonGroup* group = options[0]->group();
    const bool exclusive = group && group->exclusive();
    if (group)
        group->setExclusive(false);
    for (size_t i = 0; i < N; ++i)
        options[i]->setChecked(int(i) == index);
    if (group)
        group->setExclusive(exclusive);
}

} // namespace WaterExclusionOptions
