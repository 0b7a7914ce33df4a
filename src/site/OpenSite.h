#pragma once

#include <QString>

#include <functional>

class ColDrawInfo;

// Emptying, watching and closing the open site.
namespace GenbaModule {

// What closing and emptying a site needs of the parts of the program built on
// top of the site code. Each is optional: without it, the step does nothing
// (or, for the save, fails).
struct OpenSiteHooks {
    // The program's sheet collection was replaced (the main window keeps a reference).
    std::function<void(ColDrawInfo& sheets)> SheetsReplaced;
    // Saves the whole open site; false after the save has reported its failure.
    std::function<bool()> SaveGenba;
};
inline OpenSiteHooks SiteHooks;

// Empties every kind's table, the site notes and OpenGenba, and gives the
// program new, empty sheets, time line, plan-view marks and pending deletions.
// A failure of one kind does not stop the others.
void InitGenba();

// Every entry-window table back to one free slot.
void InitEditFormSlots();

// Every open entry window shows its item again.
void RefreshEditForms();

// True when the open site may close: it is unchanged, the user chose not to
// save, or the save succeeded. False on Cancel or a failed save.
bool ConfirmSaveGenba();

// OpenGenba's graph-sheet list becomes the captions of the program's sheets.
void SetGraphNameList();

} // namespace GenbaModule
