#pragma once

#include "common/Values.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The correction coefficient of a survey (inclinometers, pipe strain gauges)
// or of a whole instrument (ground tiltmeters, other time series), with the
// maker name and instrument type of the registry entry it was taken from.
struct InstrumentCoef {
    double SurveyDate = NoDate; // surveys only
    double Coef = MissingValue;
    QString Maker;
    QString InstrType;

    bool operator==(const InstrumentCoef&) const = default;
};

// What the coefficient dialogs see of one instrument: its input interval and
// its coefficients, one per survey in survey order, or exactly one for an
// instrument with a single coefficient.
struct InstrumentCoefs {
    int16_t InputInterval = 0;
    std::vector<InstrumentCoef> Coefs;
};

// How the coefficient dialogs reach the instruments of a kind, whose stores
// are built above the site windows. The application fills the entries of the
// kinds that carry coefficients.
struct InstrumentCoefAccessor {
    // The instrument of exactly that name, read first when it is kept for
    // loading on demand; nothing when there is none or it cannot be read.
    std::function<std::optional<InstrumentCoefs>(const QString& name)> Read;
    // Stores coefficient, maker and type position for position (the dates are
    // not stored) into the instrument of that name, read first when needed,
    // and with `markModified` marks it modified once. False when there is no
    // such instrument.
    std::function<bool(const QString& name, const std::vector<InstrumentCoef>& coefs, bool markModified)> Store;
};

namespace InstrumentCoefAccess {

// The entry of a kind, or nullptr when the kind has none.
const InstrumentCoefAccessor* Find(int kind);
// Fills (or replaces) the entry of a kind; an empty accessor removes it.
void Register(int kind, InstrumentCoefAccessor accessor);

} // namespace InstrumentCoefAccess
