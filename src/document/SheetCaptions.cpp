#include "document/SheetCaptions.h"

#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"

#include <exception>

namespace basCommon {

bool GetSheetCaptions(const ColDrawInfo* sheets, QStringList& captions)
{
    captions = QStringList();
    if (sheets == nullptr)
        return true;
    try {
        QStringList collected;
        for (int32_t i = 1; i <= sheets->count(); ++i) {
            const CDrawInfo* sheet = sheets->Item(i);
            if (sheet == nullptr)
                return false;
            collected << sheet->Caption;
        }
        captions = collected;
        return true;
    } catch (const std::exception&) {
        captions = QStringList();
        return false;
    }
}

} // namespace basCommon
