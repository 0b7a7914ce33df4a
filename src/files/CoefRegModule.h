#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class BinaryReader;

// The program-wide registry of named correction coefficients, one list per
// instrument family, kept by the user. It lives in memory while the program
// runs: read from "CoefReg.ini" of the data folder at start-up and written
// back once at the end. Instruments keep copies of what they take from it.
namespace CoefRegModule {

// The numbers of the lists (CoefListNo), in file and tab order.
enum CoefListNo : int16_t {
    CoefListInclino = 1, // borehole inclinometers
    CoefListDist = 2,    // pipe strain gauges
    CoefListTilt = 3,    // ground tiltmeters
    CoefListOther = 4,   // other time series
};
inline constexpr int CoefListCount = 4;
// A list's count is stored in 16 bits.
inline constexpr int MaxCoefEntries = 32767;
// The version header the file is written with.
inline constexpr QStringView CoefRegVersion = u"7.03.000";

struct CoefRegEntry {
    double Coef = 0.0;
    QString Maker;     // メーカー名
    QString InstrType; // 計器タイプ

    bool operator==(const CoefRegEntry&) const = default;
};

// The entries in the order the user gave them.
struct CoefRegList {
    std::vector<CoefRegEntry> Entries;

    int32_t Count() const { return int32_t(Entries.size()); }
    bool operator==(const CoefRegList&) const = default;
};

inline CoefRegList InclinoCoefList;
inline CoefRegList DistCoefList;
inline CoefRegList TiltCoefList;
inline CoefRegList OtherCoefList;

// The list of that CoefListNo; nullptr for any other number.
CoefRegList* CoefList(int listNo);
// The family name shown for a list ("孔内傾斜計"...); empty for any other number.
QString CoefListName(int listNo);
// Empties the four lists.
void ClearCoefLists();

// ---- The file's bytes ----

// The four lists in CoefListNo order, as the file holds them.
using CoefRegLists = std::array<CoefRegList, CoefListCount>;

// Consumes the version header ("7.03.000" and its like: a count of 8 and
// eight characters in three parts at ".") and answers true with its text; a
// file of the older form has none, and the position goes back to the first
// byte (false).
bool ReadCoefRegVersion(BinaryReader& file, QString& version);

// Reads the lists from the file's bytes. A damaged file (a negative count, an
// entry cut short, bytes after the last list) answers false with the reason
// in `errorText`; `lists` then holds every whole entry read before the damage.
bool ReadCoefRegistryBytes(const QByteArray& bytes, CoefRegLists& lists, QString* errorText = nullptr);
// The version header, then the four lists. Nothing, with the reason, when a
// list or a text is too long for its 16-bit count.
std::optional<QByteArray> CoefRegistryBytes(const CoefRegLists& lists, QString* errorText = nullptr);

// ---- Start-up and end ----

QString CoefRegistryPath();

enum class LoadCoefResult {
    NoFile,           // four empty lists
    Loaded,
    LoadedWithErrors, // told to the user; the lists hold what could be read
};
// Start-up: empties the lists and fills them from the file. A file that
// cannot be read whole is told to the user and kept beside it as a backup;
// the end then writes what was read. Only when no backup could be made is the
// file left as it is.
LoadCoefResult LoadCoefRegistry();

enum class SaveCoefResult {
    Saved,
    Failed,  // told to the user; the old file stays
    Refused, // the file read at start-up was damaged, could not be kept aside and stays as it is
};
// The end: writes the whole file, the old one staying until the new one is
// complete. A refusal is told to the user only when the lists were changed
// in this run.
SaveCoefResult SaveCoefRegistry();

} // namespace CoefRegModule
