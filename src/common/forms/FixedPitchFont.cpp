#include "common/forms/FixedPitchFont.h"

namespace FormModule {

QFont FixedPitchFont()
{
    QFont font;
    // The second family stands in where the first is not installed.
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")});
    font.setPointSize(9);
    return font;
}

} // namespace FormModule
