#pragma once

#include "common/ColDate.h"

#include <QString>

// What the sheet needs of a figure that shows the data of one instrument: the
// instrument's name and the survey dates the figure leaves undrawn. The
// single-instrument figure classes implement it beside CFigure.
class ISingleInstrumentFigure {
public:
    virtual ~ISingleInstrumentFigure() = default;

    virtual QString fileName() const = 0;
    virtual const ColDate& LstDateUndraw() const = 0;
    virtual void SetLstDateUndraw(ColDate dates) = 0;
};
