#pragma once

#include <QString>

#include <cstdint>

class MainFrame;

// New instruments from survey data sheets, the main window's "XMLファイルから
// 取込": the sheet is read into a fresh record, which stands unnamed in the
// site while the property dialog names and sets it up; a cancelled dialog
// takes it out again, leaving the site as it was.
namespace XmlSheetImport {

// Connects the import commands of the window's menus and tree pop-up.
void Connect(MainFrame& frame);
// Kind 0 water level, 2 pipe strain gauge (`oneDirection` or two), 4
// tiltmeter, 5 extensometer; true when a new instrument was made.
bool ImportSurveyXml(MainFrame& frame, int16_t kind, bool oneDirection);
// The folder of the last file chosen in the window's XML or data-file
// dialog, where the next of either opens.
QString& LastFolder();

} // namespace XmlSheetImport
