#include "document/geometry/AABBLib_.h"

const AABBLib_& AABBLib_::Instance()
{
    static const AABBLib_ instance;
    return instance;
}
