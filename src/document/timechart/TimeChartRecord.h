#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class BinaryReader;
class BinaryWriter;
class CFigure;
class CTimeChartFigure;

// The parts of a chart's figure record that every chart kind writes alike.
namespace TimeChartRecord {

// Whether the record holds the fields first written at "1.12.000" and from
// "2.00.000" on (marks, mark size, month lines): on saving by the version; on
// reading also whenever the QZ drawing signature is in force.
bool HoldsMarksOnSave(const QString& saveVersion);
bool HoldsMarksOnLoad(const QString& loadVersion);

// The partner block: a flag, then the partner's type and own record. A partner
// the save version has no record for is left out.
void WritePartner(BinaryWriter& fn, const CFigure* partner, int16_t Mode, const QString& SaveVersion);
// None after a flag other than -1. A partner whose type this program cannot
// create, or partners nested deeper than any sheet holds, throw DataFileError:
// the record has no length, so what follows could not be found.
std::unique_ptr<CFigure> ReadPartner(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion);

// How deep partners may nest inside one another in a file.
inline constexpr int MaxPartnerDepth = 4;

// The value scale as every chart kind records it: the four automatic flags,
// maximum, minimum, tick and sub-tick style and pitch, label position and font.
// Every kind reads it right after the box of its base record; a box height
// outside 0.1 to 999.9 mm or a width outside 0 to 3000 mm throws DataFileError.
void WriteScale(BinaryWriter& fn, const CTimeChartFigure& chart, int16_t Mode);
void ReadScale(BinaryReader& fn, CTimeChartFigure& chart, int16_t Mode);

} // namespace TimeChartRecord
