#pragma once

// Pasted texts into single-value readings: the parser of one pasted row that
// the anchor-load and flow-meter windows share, and the cut of a remark to the
// bytes its field holds.

#include "common/ObservationPoint.h"
#include "site/entry/EntryKind.h"

#include <QString>

#include <cstdint>

namespace EntryPointText {

// The range a pasted load may take: -99999.999 to 99999.999, 3 decimals.
EntryValueLimits PastedLoadLimits();

// The longest start of `text` that fits in `bytes` bytes of CP932, never
// splitting a double-byte character.
QString CutToAnsiBytes(const QString& text, int32_t bytes);

// Cleans a pasted value text in place, as FSUbSetPointFromText does, and answers
// the result of TypeModule::NormalizeNumericText: line breaks and outer blanks
// go, blanks after a leading minus go, surplus decimals are cut, and a text that
// is no number or lies outside `limits` becomes empty.
int16_t CleanPastedValue(QString& text, const EntryValueLimits& limits);

// The date of a pasted date text (era years read); NoDate when it is none from
// 1900-01-01 to 2100-12-31.
double PastedDate(QString text);

// Reads one pasted row into `point`; never fails. The value text is cleaned
// (line breaks and blanks, surplus decimals cut, a text that is no number or
// out of `limits` emptied) and handed back cleaned; an empty one keeps the
// reading's value. A date text that is no date from 1900-01-01 to 2100-12-31
// keeps the reading's date. The comment replaces the remark, cut to
// `commentBytes` bytes.
void FSUbSetPointFromText(QString dateText, QString& valueText, const QString& comment, ObservationPoint& point,
                          const EntryValueLimits& limits = PastedLoadLimits(), int32_t commentBytes = 30);

} // namespace EntryPointText
