#pragma once

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

#include <QString>

#include <array>
#include <cstdint>

// Every binary data file, graph sheet, template and the site notes begin with a
// 53-byte header: a 45-character signature naming the kind of file, then the
// 8-character format version its body was written in.
namespace DataFileSignature {

inline constexpr int Length = 45;

inline constexpr char Genba[] = "Korva_Development_Corp.__Tervix__Genba_______";
inline constexpr char Water[] = "Korva_Development_Corp.__Tervix__Water_______";
inline constexpr char Inclino[] = "Korva_Development_Corp.__Tervix__Inclino_____";
inline constexpr char Dist[] = "Korva_Development_Corp.__Tervix__Dist________";
inline constexpr char Stratum[] = "Korva_Development_Corp.__Tervix__Stratum_____";
// The capital I is how the files have always spelt it.
inline constexpr char Tilt[] = "Korva_Development_Corp.__Tervix__TIlt________";
inline constexpr char Expand[] = "Korva_Development_Corp.__Tervix__Expand______";
inline constexpr char Gps[] = "Korva_Development_Corp.__Tervix__Gps_________";
inline constexpr char Other[] = "Korva_Development_Corp.__Tervix__Other_______";
inline constexpr char Rain[] = "Korva_Development_Corp.__Tervix__Rain________";
inline constexpr char Snow[] = "Korva_Development_Corp.__Tervix__Snow________";
inline constexpr char MeltSnow[] = "Korva_Development_Corp.__Tervix__MeltSnow____";
inline constexpr char Temperat[] = "Korva_Development_Corp.__Tervix__Temperat____";
inline constexpr char Rireki[] = "Korva_Development_Corp.__Tervix__Rireki______";
inline constexpr char Draw[] = "Korva_Development_Corp.__Tervix__Draw________";
inline constexpr char Plane[] = "Korva_Development_Corp.__Tervix__Plane_______";
inline constexpr char Cross[] = "Korva_Development_Corp.__Tervix__Cross_______";
inline constexpr char Template[] = "Korva_Development_Corp.__Tervix__Template____";
inline constexpr char ClinoPole[] = "Korva_Development_Corp.__Tervix__ClinoPole___";
inline constexpr char AnchorLdm[] = "Korva_Development_Corp.__Tervix__AnchorLdm___";
inline constexpr char FlowMeter[] = "Korva_Development_Corp.__Tervix__FlowMeter___";
// The QZ family is only ever read, never written.
inline constexpr char GenbaQZ[] = "Korva_Development_Corp.__Tervix__Genba_____QZ";
inline constexpr char DrawQZ[] = "Korva_Development_Corp.__Tervix__Draw______QZ";

// Every signature, in the order the program holds the kinds.
inline constexpr std::array<const char*, 23> All = {
    Genba, Water, Inclino, Dist, Stratum, Tilt, Expand, Gps, Other, Rain, Snow, MeltSnow,
    Temperat, Rireki, Draw, Plane, Cross, Template, ClinoPole, AnchorLdm, FlowMeter, GenbaQZ, DrawQZ};

} // namespace DataFileSignature

namespace FileModule {

inline constexpr int VersionLength = 8;
inline constexpr int HeaderLength = DataFileSignature::Length + VersionLength;

// How a header read compares with the kind the caller expects. The readers act
// on exactly these four values.
enum class HeaderCheckResult : int16_t {
    CurrentVersion = 0, // expected kind, current format version
    OlderVersion = 1,   // expected kind, an older version of the table
    OtherKind = 2,      // another kind, or not a data file of this system
    UnknownVersion = 3, // expected kind, a version the table does not hold
};

// The format versions this build reads, newest first; entry 0 is the current one.
// Versions are compared as text, never as numbers.
inline constexpr std::array<const char*, 70> VersionTable = {
    "7.03.000", "1.00.000", "1.07.000", "01.04.27", "1.10.000", "1.12.000", "2.00.000",
    "2.01.000", "2.02.901", "2.02.902", "2.30.000", "2.30.001", "2.30.002", "3.00.000",
    "3.01.000", "3.02.901", "3.02.902", "3.02.903", "3.03.000", "4.00.000", "4.00.001",
    "4.00.002", "4.00.003", "4.00.004", "4.00.005", "4.00.006", "4.00.007", "4.01.000",
    "4.90.000", "5.00.000", "5.00.001", "5.02.000", "5.90.000", "5.91.000", "5.92.000",
    "5.93.000", "5.94.000", "5.95.000", "5.96.000", "5.97.000", "5.98.000", "6.00.000",
    "6.00.001", "6.90.000", "6.90.001", "6.90.002", "6.90.003", "6.90.004", "6.90.005",
    "6.90.006", "6.90.007", "6.90.008", "6.90.009", "6.90.010", "6.90.011", "6.90.012",
    "6.90.013", "6.90.014", "6.90.015", "6.90.016", "6.90.017", "6.90.018", "6.90.019",
    "6.90.020", "6.90.021", "7.00.001", "7.00.002", "7.00.003", "7.00.004", "7.01.000"};

// Writes the 45 signature bytes, then the 8 version bytes (single-byte ASCII, a
// shorter text padded with blanks, a longer one cut), and nothing else.
void WriteFileHeader(BinaryWriter& fn, const QString& version, const QString& signature);

// Reads the header at the reader's position and classifies it against
// `expectedSignature`; `versionOut` receives the version text read, also for a
// file of another kind. A normal Draw expectation accepts the QZ Draw family and
// makes the signature read the current drawing signature. Never throws: a file
// that ends inside the header is another kind, `versionOut` holding the part of
// the version that was there, and the reader is left at its end.
HeaderCheckResult ReadFileHeader(BinaryReader& fn, const QString& expectedSignature, QString& versionOut);

// CurrentVersion, OlderVersion or UnknownVersion for a version text (never OtherKind).
HeaderCheckResult VersionIndex(const QString& version);

// The Draw family of the last graph-sheet header read; the figure readers ask it
// which fields an old sheet holds. Program-wide, QZ Draw at start.
QString GetDrawSignature();
void SetDrawSignature(const QString& signature);
void ResetDrawSignature();

} // namespace FileModule
