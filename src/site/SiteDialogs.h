#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace GenbaModule {

// The start folder handed to the site-list folder chooser; after it closes,
// the chosen folder, or "" when the user did not confirm one.
inline QString FolderSetPath;

} // namespace GenbaModule

// The modal windows that the site selection and site management windows open.
// The program's composition fills them with the real dialogs; tests put
// recorders in their place so that no modal loop blocks them.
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

} // namespace SiteDialogs
