#pragma once

#include "reports/water/detail/WorkbookNameFit.h"

#include <QFontMetricsF>
#include <QString>

// The type of a workbook's cells as a spreadsheet program on this machine
// sets it: a font's name is matched to an installed face as the system's font
// configuration matches it, and a character that face lacks is taken from the
// installed face of the same Japanese design (the IPA faces for the Windows
// Japanese ones), else from the system's fallback. Measured without hinting at
// a large size, so that no screen's pixels round the advances.
class WorkbookNameType {
public:
    // The type of cells set in `family`.
    explicit WorkbookNameType(const QString& family);

    // `text` with the advance of each of its characters in ems.
    WorkbookNameFit::SetName Set(const QString& text) const;

    // The widest digit of `family` at `points`, in points: the character of a
    // workbook's columns when `family` is its standard font.
    static double DigitPoints(const QString& family, double points);

private:
    QFontMetricsF face_, japanese_;
};
