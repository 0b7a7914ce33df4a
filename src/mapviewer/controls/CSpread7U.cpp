#include "mapviewer/controls/CSpread7U.h"

QString CSpread7U::GetValue() const
{
    // A check box that was never clicked holds no text yet.
    if (CellType().kind == SpreadCellType::CheckBox)
        return Text() == u"1" ? QStringLiteral("1") : QStringLiteral("0");
    return Text();
}

QString CSpread7U::GetPrimaryId(int32_t row)
{
    SetRow(row);
    SetCol(PrimaryIdColumn);
    return Text();
}
