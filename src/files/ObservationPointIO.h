#pragma once

#include "common/ObservationPoint.h"

#include <QString>

class BinaryReader;
class BinaryWriter;

// One reading inside a binary data file: its date, its value, then its remark.
// From "5.90.000" on a reading is written as one record, whose remark carries
// a byte count; before that the three fields stand one after the other and the
// remark carries a character count. For single-byte remarks both are the same bytes.
namespace ObservationPointIO {

inline constexpr char FirstRecordVersion[] = "5.90.000";

enum class Form { FieldByField, Record };

// The form of the readings in files of `version`; a body of many readings
// works it out once.
Form FormOf(const QString& version);

// Reads one reading in the form of `version`; DataFileError on a file that ends early.
void Read(BinaryReader& file, ObservationPoint& reading, const QString& version);
void Read(BinaryReader& file, ObservationPoint& reading, Form form);

// Writes one reading in the form of `version`.
void Write(BinaryWriter& file, const ObservationPoint& reading, const QString& version);
void Write(BinaryWriter& file, const ObservationPoint& reading, Form form);

} // namespace ObservationPointIO
