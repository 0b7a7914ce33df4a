#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace GenbaModule {

// The start folder handed to the site-list folder chooser; after it closes,
// the chosen folder, or "" when the user did not confirm one.
inline QString FolderSetPath;

} // namespace GenbaModule

// The modal windows that the site selection, site management and main windows
// open, and the removal services of items kept by parts built above the site
// code. The program's composition fills them with the real dialogs; tests put
// recorders in their place so that no modal loop blocks them. Unset, a command
// that needs one does nothing.
namespace SiteDialogs {

// The site-list folder chooser: starts from GenbaModule::FolderSetPath and
// leaves the chosen folder there ("" on cancel). An empty caption or location
// label keeps the chooser's own.
inline std::function<void(QWidget* owner, const QString& caption, const QString& locationLabel)> ShowFolderSetForm;

// The recently used site-list folders: true, with the chosen folder, after OK
// or a double-click on an entry; false when nothing was chosen.
inline std::function<bool(QWidget* owner, QString& folder)> ShowRecentFolders;

// The site management dialog.
inline std::function<void(QWidget* owner)> ShowGenbaManageForm;

// The loading-on-demand setting dialog.
inline std::function<void(QWidget* owner)> ShowGenbaOptionForm;

// What an item property dialog is given and what it answers. On OK the dialog
// itself stores the item and marks it and the site changed; the caller only
// updates the site tree.
struct ItemPropertyCall {
    // -1 registers a new item, 0 edits the item `Kind`, `InfoName`.
    int16_t flg = 0;
    // New weather item: the kind to preselect.
    int16_t KindNew = -1;
    int16_t Kind = 0;
    QString InfoName;
    // -1 after OK; then `Kind` and `InfoName` give the stored item.
    int16_t UnloadFlg = 0;
};

// The property dialogs of a weather series, a plan view and a cross section
// (the latter two leave `Kind` alone).
inline std::function<void(QWidget* owner, ItemPropertyCall& call)> ShowWetPropertyForm;
inline std::function<void(QWidget* owner, ItemPropertyCall& call)> ShowPlanePropertyForm;
inline std::function<void(QWidget* owner, ItemPropertyCall& call)> ShowCrossPropertyForm;

// Ask, then remove the plan view (cross section) of that name: its tree leaf
// and, with the last one, its folder go, and its files are noted for deletion
// at the next save. True when it was removed.
inline std::function<bool(const QString& name)> DeletePlane;
inline std::function<bool(const QString& name)> DeleteCross;

// The list of the site's water-level readings, printed or written to a workbook.
inline std::function<void(QWidget* owner)> ShowWaterLPrForm;

} // namespace SiteDialogs
