#pragma once

#include "reports/water/detail/WorkbookNameFit.h"

#include <QString>

// The type of a workbook's cells as a spreadsheet program on this machine
// sets it: each character in the installed face that the system's font
// configuration gives the cell's font for it (the face of that name where it
// has the character, else the face substituted for it), at that face's own
// advance. Each character is matched on its own, so a name measures the same
// whatever was measured before it.
class WorkbookNameType {
public:
    // The type of cells set in `family`.
    explicit WorkbookNameType(QString family);

    // `text` with the advance of each of its characters in ems.
    WorkbookNameFit::SetName Set(const QString& text) const;

    // The widest digit of `family` at `points`, in points: the character of a
    // workbook's columns when `family` is its standard font.
    static double DigitPoints(const QString& family, double points);

private:
    QString family_;
};
