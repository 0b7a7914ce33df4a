#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// Lets the user pick a folder with the platform's folder dialog. A caller makes
// one instance per use, sets the description (and whether a new folder may be
// made), shows it over its window and reads SelectedPath back.
class FolderBrowserDialog {
public:
    // The platform's folder dialog over `owner`, titled `description`: the
    // chosen folder, or an empty address when the user cancelled.
    static inline std::function<QUrl(QWidget* owner, const QString& description, bool showNewFolderButton)>
        SystemDialog;

    // The folder of the last successful ShowDialog; empty at first. It is not
    // offered as the dialog's first selection.
    const QString& SelectedPath() const { return selectedPath_; }
    void SetSelectedPath(const QString& path) { selectedPath_ = path; }

    // The text shown above the folders.
    const QString& Description() const { return description_; }
    void SetDescription(const QString& text) { description_ = text; }

    // Whether the dialog offers to make a new folder; true on a new instance.
    bool ShowNewFolderButton() const { return showNewFolderButton_; }
    void SetShowNewFolderButton(bool show) { showNewFolderButton_ = show; }

    // True when the user chose an existing local folder, which becomes
    // SelectedPath: a drive root keeps its "/", a deeper folder has none at the
    // end. Cancel, no dialog, and a choice that is no local folder (an empty or
    // virtual location) answer false and leave SelectedPath as it was.
    bool ShowDialog(QWidget* owner);

private:
    QString selectedPath_;
    QString description_;
    bool showNewFolderButton_ = true;
};
