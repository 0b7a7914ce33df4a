/*
 * Keeps the options in a function-local static, constructed by the first Instance call.
 */
#include "common/CTervixOptions.h"

CTervixOptions& CTervixOptions::Instance()
{
    static CTervixOptions options;
    return options;
}
