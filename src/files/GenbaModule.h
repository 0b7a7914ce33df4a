#pragma once

#include "files/GenbaRecord.h"
#include "files/InstHeader.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class TextLineReader;
class TextLineWriter;

// The site record and site file "<name>.gen", the item kinds and the lookups of
// the open site's items.
namespace GenbaModule {

// ---- The site record and the site file ----

// The values of a new, empty site (date format from the program's current one).
void ClearGenbaRecord(GenbaRecord& record);
// The destination becomes an independent copy of the source.
void CopyGenbaRecord(GenbaRecord& destination, const GenbaRecord& source);
// The open site has changes that are not saved.
void SetGenbaChanged();

// Reads the body of a site file (the reader positioned after its version line)
// in the layout of `version`. `Name` becomes `expectedName`. With `openSite`
// the time line and plan-view marks go into the program's; otherwise into
// objects of its own, so that a listing leaves the open site's alone. False
// on any read or conversion failure, the record holding what was read so far.
bool ReadGenbaRecord(TextLineReader& file, GenbaRecord& record, const QString& version,
                     const QString& expectedName, bool openSite);

// Reads a whole site file for the open site; the record keeps its Name. False
// when the file cannot be read, is no site file or its body cannot be read.
bool ReadGenbaFile(const QString& path, GenbaRecord& record);

// Reads the time line and plan-view marks of the open site's site file into the
// program's, from behind the tree-pane width (searched for from the first line
// when the lines before cannot be read). Mark lines that were passed over are
// told to the user, naming the open site. False when its version has no time
// line or the file is missing.
bool ReadTimeLineAndMarks(const QString& path);

// Reads the clinopole, anchor-load and flow-meter lists again (or empties them
// for a version without them): where the file's layout puts them, or, when the
// file cannot be read whole, from the first line headed by the kind. False when
// one of those sections is missing or unreadable; that list and the later ones
// are then left empty or unread.
bool ReadAddedKindSections(const QString& path, GenbaRecord& record);

// ReadTimeLineAndMarks and then ReadAddedKindSections, the file read from the
// disk once for both.
void ReadTimeLineMarksAndAddedKinds(const QString& path, GenbaRecord& record);

// Writes the body of OpenGenba's site file in the save version
// (SystemModule::SaveFormatVersionText of FileModule::SaveFormatCode), after the
// caller has written the signature and version lines; clears OpenGenba.Changed.
void WriteGenbaRecord(TextLineWriter& file);

// The width of the main window's site-tree pane in twips, which the site file
// keeps. The main window sets the hook; without it, OpenGenba.TreeWidth or 3350
// when that is unset.
inline std::function<int32_t()> TreePaneWidthHook;
int32_t CurrentTreePaneWidth();

// The number of site-tree folder flags a file of `version` holds.
int32_t NodeFlagCount(const QString& version);

// ---- Item kinds and site lookups ----

QString GetKindName(int kind);
// With its dot; "" for a code outside the kinds.
QString GetKindExt(int kind);
// ".wat" or "wat" -> 0; -1 for any other text (compared exactly).
int16_t GetKindFromExt(const QString& extension);
// A kind's name -> its code; 0 for any other text.
int16_t GetKindFromName(const QString& name);

// Counts from OpenGenba's name lists: instruments (no weather, sheets, plan
// views or cross sections) and weather items.
int32_t GetInstCount();
int32_t GetWeatherCount();

// The item's index in its kind's table (weather: the shared table; with
// `relative`, within the kind's block of it; graph sheets: the sheet's position).
// An item read on demand is read now. -1 when absent or unreadable.
int32_t FindItemIndex(int kind, const QString& name, bool relative);
// The item's InputInterval; -1 when absent.
int32_t GetInpType(int kind, const QString& name);
// Decimals of the item's values for water level, inclinometer and other series; 0 otherwise.
int32_t GetDecimalDigits(int kind, const QString& name);
// Whether an instrument, weather item, plan view or cross section already has
// the name, in any letter case; the kind's check shows its warning once.
bool ExistItemName(const QString& name);
// Whether OpenGenba's list of the kind holds exactly the name.
bool ExistGenbaItem(int kind, const QString& name);

// Whether a name listed in another site's site file is that site's own item,
// not its reference to a third site: false when a tail of the name cannot be a
// path (it holds < > " | ? * or a control character) or, taken as an absolute
// path, names an existing entry that is not hidden. Only absolute paths are
// looked up; the current directory belongs to no site and is never changed.
bool IsOwnItemName(const QString& name);

// What the lookups need of an item record that only its kind's module knows.
// Each instrument family fills its kind's entry when the program starts.
struct ItemFieldAccess {
    std::function<int32_t(int32_t slot)> InputInterval;
    std::function<int32_t(int32_t slot)> DecimalDigits; // from the instrument header
    // The position block of the record's header (weather records carry one too).
    std::function<InstPosition(int32_t slot)> Position;
    // The date of every reading or survey of the record, in stored order.
    std::function<std::vector<double>(int32_t slot)> ReadingDates;
};
void SetItemFieldAccess(int kind, ItemFieldAccess access);
// The kind's entry; nullptr for a code outside the kinds.
const ItemFieldAccess* FindItemFieldAccess(int kind);

// The signature and version texts of the open site's site file.
void SetGenbaVersion(const QString& version);
QString GetGenbaVersion();
void SetGenbaSignature(const QString& signature);
QString GetGenbaSignature();

// The help pictures on plane rectangular coordinates and on coordinate formats.
void ShowPlaneCoordHelp();
void ShowCoordFormatHelp();
// Shows a picture file modally under a title; set by the application. Without
// it the help pictures show nothing.
inline std::function<void(const QString& pictureFile, const QString& title)> ShowPictureHook;
// The folder of the help pictures ("Manual" in the program's resources).
QString ManualFolder();
void SetManualFolder(const QString& folder);

} // namespace GenbaModule
