/*
 * One function-local counter, starting at 1, is read by Current and raised by StartNew.
 */
#include "platform/DrawingPasses.h"

namespace DrawingPasses {

namespace {

uint64_t& PassNumber()
{
    static uint64_t number = 1;
    return number;
}

} // namespace

uint64_t Current()
{
    return PassNumber();
}

void StartNew()
{
    ++PassNumber();
}

} // namespace DrawingPasses
