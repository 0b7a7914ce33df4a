#pragma once

#include <QString>

#include <cstdint>

namespace GenbaModule {

// The date cell of an entry row that the user changed.
enum EntryDateUnit : int16_t {
    EntryYear = 1,
    EntryMonth = 2,
    EntryDay = 3,
    EntryHour = 4,
    EntryMinute = 5,
    EntrySecond = 6,
};

// Turns the date cells of an entry row into one date-time after the user has
// changed the cell `editedUnit`. When the year cell is empty, the parts left out
// come from `referenceDate` (the previous reading; NoDate for none: the current
// year, January 1st, 00:00:00), and the next larger unit is moved on until the
// date lies after the reference date (the year never past 2099 by this). With a
// year in the row the cells are taken as typed; empty time cells count as "00".
// A grid passes "" for the cells it does not show.
//
// True with `resultDate` set: the completed date-time, or NoDate when the edited
// cell was emptied. False when the cells give no date from 1900 to 2100 or the
// edited hour, minute or second is no whole number in its range; `resultDate`
// is then NoDate, except for the range refusals, which leave it as it was.
bool CompleteEntryDate(double referenceDate, int16_t editedUnit, const QString& yearText, const QString& monthText,
                       const QString& dayText, const QString& hourText, const QString& minuteText,
                       const QString& secondText, double& resultDate);

} // namespace GenbaModule
