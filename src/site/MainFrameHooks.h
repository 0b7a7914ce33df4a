#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// What the site windows ask of the main window, which is built above them.
// The program's composition fills these; tests put recorders in their place.
namespace MainFrameHooks {

// Shows the main window for OpenGenba, or for a new site while
// MainModule::NewGenbaFlg is set. The main window reads (or creates) the site
// while it loads; the answer is its flgLoad (for a new site: whether
// NewGenbaFlg is still set afterwards).
inline std::function<bool()> ShowMainFrame;

// Opening or creating failed: the main window closes with its BackFlg set,
// which closes the site and shows the site selection window again.
inline std::function<void()> CloseMainFrameBack;

// Start-up recovery: opens the site named `genbaName`, whose work folder the
// last run left behind, from that work folder in the main window.
inline std::function<void(const QString& genbaName)> DataReadingReady;

// Ends the program: saves the program's settings and closes every window.
inline std::function<void()> EndProgram;

// The main window's caption and site tree follow OpenGenba.
inline std::function<void()> SetFrameCaption;
inline std::function<void()> SetGenbaTree;

// An item left the site: its leaf goes from the site tree (the node at
// `nodeIndex`, or the selected node for 0, when that is the item's leaf; else
// the item's leaf found by name) and the kind's folder shows the new count, or
// goes with the last item.
inline std::function<void(int16_t kind, const QString& name, int32_t nodeIndex)> ItemLeafDeleted;

} // namespace MainFrameHooks
