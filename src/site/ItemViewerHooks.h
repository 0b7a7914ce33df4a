#pragma once

#include <QString>

#include <functional>

// The viewers that show the open site's plan views and cross sections, built
// above the site code. Unset, opening such an item shows nothing.
namespace ItemViewerHooks {

// Shows the plan view of that name in the map viewer.
inline std::function<void(const QString& name)> ShowPlaneView;
// Hands the cross section of that name to the outside cross-section program.
inline std::function<void(const QString& name)> ShowCrossView;

} // namespace ItemViewerHooks
