#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The projection files beside the shapefiles: a table of EPSG codes and their
// WKT read from "wkt.txt", which ships with the program. Lines of the table:
//   "# ..."            a description for the entry lines that follow
//   "<6677>PROJCS[...]<>"  code and WKT, taken verbatim between ">" and "<"
// Every other line is passed over.

struct EpsgEntry {
    std::string wkt;         // bytes as read, not trimmed
    std::string description; // the whole description line before it, or empty
    int32_t code = 0;
};

class CEpsgManager {
public:
    virtual ~CEpsgManager() = default;

    // Empties the table and fills it from the file; a missing or unreadable
    // file leaves it empty. The first entry line of a code wins. The narrow
    // path is in the Japanese code page.
    void Load(const std::string& path);
    void Load(const QString& path);

    // Writes the code's WKT and CR LF as the whole file, or only CR LF for a
    // code the table lacks (which then stays in it, empty). False when the file
    // could not be written; an old file is then left as it was.
    bool WritePrj(const std::string& path, int32_t code);
    bool WritePrj(const QString& path, int32_t code);

    const std::map<int32_t, EpsgEntry>& Entries() const { return table; }

private:
    std::map<int32_t, EpsgEntry> table;
};

// The lines of a file split at each LF (a CR before it stays in the line; a
// last line without LF is a line); empty when the file cannot be read.
std::vector<std::string> ReadAllLines(const std::string& path);
std::vector<std::string> ReadAllLines(const QString& path);

// Where the program's table lies: "wkt.txt" in the read-only resources.
QString WktTablePath();
