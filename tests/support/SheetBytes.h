#pragma once

// A sheet's body record as the current format writes it, to tell whether
// anything of the sheet changed; the sheet's changed mark is left as it was.

#include "common/BinaryWriter.h"
#include "document/CDrawInfo.h"

#include <QByteArray>

inline QByteArray SheetBytes(CDrawInfo& sheet)
{
    const bool changed = sheet.IsChanged;
    BinaryWriter out;
    sheet.FileSave(out, 0, QString::fromLatin1(CDrawInfo::CurrentVersion));
    sheet.IsChanged = changed;
    return out.TakeData();
}
