#include "mapviewer/export/RequestOnlyKinds.h"

#include "mapviewer/request/TextCodePage.h"

#include <QString>

namespace RequestOnlyKinds {

const std::string& KindName(int index)
{
    static const std::array<std::string, Count> names = [] {
        std::array<std::string, Count> narrow;
        for (size_t k = 0; k < narrow.size(); ++k)
            WideToMultiByte(QString::fromUtf16(DisplayNames[k]), narrow[k]);
        return narrow;
    }();
    static const std::string none;
    return index >= 0 && index < Count ? names[size_t(index)] : none;
}

} // namespace RequestOnlyKinds
