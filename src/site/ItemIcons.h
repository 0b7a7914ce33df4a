#pragma once

#include <QIcon>

// The icons of the windows that list sites and items: 1 a site, 2 to 16 the
// item kinds as numbered by ItemModule::GetKindIconNo. Another number gives
// the null icon.
namespace ItemIcons {

QIcon Icon(int number);

} // namespace ItemIcons
