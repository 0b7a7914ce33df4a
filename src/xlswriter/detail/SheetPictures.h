#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace QvXls::detail {

class Worksheet;

// Places a PNG picture with its top-left corner at a cell (from 1), `cx` by
// `cy` EMU. A worksheet without a drawing gets one of its own; a drawing it
// kept from its template gets the picture added, made its own first when
// another worksheet of the workbook names the same part. The worksheet is
// changed only once every part is made; false, with the reason and nothing
// changed, when its kept drawing cannot be read.
bool AddSheetPicture(Worksheet& sheet, int32_t row, int32_t col, const QByteArray& png, int64_t cx, int64_t cy,
                     QString* why);

} // namespace QvXls::detail
