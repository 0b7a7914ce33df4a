#pragma once

#include "common/ColDate.h"
#include "document/ISingleInstrumentFigure.h"

#include <QString>

#include <utility>

// The sheet's view of a single-instrument figure, for a figure that keeps its
// instrument name and undrawn dates in plain members of the same names.
class SingleInstrumentMembers : public ISingleInstrumentFigure {
public:
    QString fileName() const final { return DataName(); }
    const ColDate& LstDateUndraw() const final { return UndrawnDates(); }
    void SetLstDateUndraw(ColDate dates) final { SetUndrawnDates(std::move(dates)); }

protected:
    virtual QString DataName() const = 0;
    virtual const ColDate& UndrawnDates() const = 0;
    virtual void SetUndrawnDates(ColDate dates) = 0;
};
