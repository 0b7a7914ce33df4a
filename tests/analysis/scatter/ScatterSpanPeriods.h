#pragma once

// A period of a period-split scatter figure for the tests: fitted unless told.

#include "analysis/correlation/CScatterSpan.h"

inline CScatterSpan FittedSpan(const QString& name, double start, double end, int32_t divType, bool fitted = true)
{
    CScatterSpan span;
    span.SpanName = name;
    span.StaDate = start;
    span.EndDate = end;
    span.DivType = divType;
    span.KinjiFlg = fitted ? FileTrue : FileFalse;
    return span;
}
