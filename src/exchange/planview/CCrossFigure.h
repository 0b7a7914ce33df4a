#pragma once

#include <QString>

class CItemCol;

// The main program's side of the cross-section program Crossvane.
class CCrossFigure {
public:
    // Opens the cross section in Crossvane and waits for it: writes
    // "Request.txt" into its exchange folder, hands it the drawing "<name>.dan",
    // runs it there and takes the drawing back into the work folder; a
    // "Save.txt" it left marks the site changed. False when the exchange could
    // not begin (see OutsideProgramBridge::Run).
    bool ShowCross(const QString& danmenName, const CItemCol& items);

    // "Request.txt": the cross section's and the site's names, then the data
    // files of the water levels and inclinometers under their two headers;
    // written whole.
    static bool WriteRequestText(const QString& path, const QString& danmenName, const CItemCol& items,
                                 QString* errorText = nullptr);

    // The program's name (its exchange folder's) and where it is looked for:
    // its own folder in the install folder.
    static QString ProgramName();
    static QString ProgramPath();
};
