#pragma once

#include <cstdint>
#include <optional>

class QPrinter;

// The program's printer setting codes (the Windows printer codes kept in sheets
// and settings) read from and written to a Qt printer. A setter answers false,
// leaving the printer as it was, for a code the printer cannot take.
namespace PrinterSettingCodes {

constexpr int16_t UserDefinedPaper = 256;

// The paper code; UserDefinedPaper for a size without a code.
int16_t PaperSize(const QPrinter& printer);
// A coded paper; UserDefinedPaper asks for a width and a length in tenths of a
// millimetre. False when the code is unknown, a size is not positive, or the
// printer does not take the paper as asked.
bool SetPaperSize(QPrinter& printer, int16_t code, int16_t widthTenthMm = 0, int16_t lengthTenthMm = 0);
// The paper's width and length in tenths of a millimetre, portrait.
int16_t PaperWidthTenthMm(const QPrinter& printer);
int16_t PaperLengthTenthMm(const QPrinter& printer);

// 1 portrait, 2 landscape.
int16_t Orientation(const QPrinter& printer);
bool SetOrientation(QPrinter& printer, int16_t code);

// Paper bins 1 to 11, 14 cassette, 15 form source; none for a source without a code.
std::optional<int16_t> PaperBin(const QPrinter& printer);
bool SetPaperBin(QPrinter& printer, int16_t code);

// Dots per inch.
int16_t PrintQuality(const QPrinter& printer);
bool SetPrintQuality(QPrinter& printer, int16_t dotsPerInch);

// 1 monochrome, 2 colour.
int16_t ColorMode(const QPrinter& printer);
bool SetColorMode(QPrinter& printer, int16_t code);

// 1 simplex, 2 long edge, 3 short edge.
int16_t Duplex(const QPrinter& printer);
bool SetDuplex(QPrinter& printer, int16_t code);

} // namespace PrinterSettingCodes
