/*
 * Looks up landscape paper sizes by type, so type 3 gives 420 by 297; a type outside the table
 * leaves both outputs untouched.
 */
#include "cadcontrol/objects/PaperRecord.h"

namespace Brindle {

bool StandardPaperSize(int32_t type, double& width, double& height)
{
    static constexpr double sizes[14][2] = {
        {1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}, {1030, 728}, {728, 515},
        {515, 364},  {364, 257}, {1000, 707}, {707, 500}, {500, 353}, {353, 250}, {800, 600},
    };
    if (type < 0 || type > 13)
        return false;
    width = sizes[type][0];
    height = sizes[type][1];
    return true;
}

} // namespace Brindle
