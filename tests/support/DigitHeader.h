#pragma once

// A sheet's header whose names and remark are digits that a spreadsheet
// program would take for numbers, for the checks that a workbook holds them
// as the texts they are.

#include "print/PrintHeader.h"

#include <QStringList>

// Names the gauge `gauge`, the site 001, the line -12, the block 2023 and
// gives the remark 1.50; answers them in that order.
inline QStringList SetDigitHeader(PrintHeader& header, const QString& gauge = QStringLiteral("0012"))
{
    header.KeikiName = gauge;
    header.GenbaName = QStringLiteral("001");
    header.Sokusen = QStringLiteral("-12");
    header.BlockName = QStringLiteral("2023");
    header.Bikou = QStringLiteral("1.50");
    return {header.KeikiName, header.GenbaName, header.Sokusen, header.BlockName, header.Bikou};
}
