#pragma once

#include "files/XmlHeaderSettings.h"

#include <QString>

#include <array>
#include <cstdint>

class BinaryReader;
class BinaryWriter;

// The pipe strain gauge's own part of the data-sheet settings, kept after the
// common header block (files/XmlHeaderSettings.h) in the gauge's record and
// data file, so that the next sheet of the same gauge starts from what the
// user typed last time. A new block is all zeros and empty texts, as a new
// gauge writes it.
namespace DistXml {

struct XmlDistSettings {
    // The gauge's position in its table; set by the dialog, never stored.
    int32_t Index = 0;
    double BaseDate = 0;
    double InstallDate = 0;
    double GroundHeight = 0;
    QString InstallPlace;
    std::array<QString, 2> Direction; // X side, Y side
    QString GaugeSpec;
    QString ToolSpec;
    std::array<int32_t, 3> Sketch{}; // slot 0 not used but stored
    QString PointNo;
    double MeasureStart = 0;
    QString Comment;

    bool operator==(const XmlDistSettings&) const = default;
};

// Each reads or writes the block at the current position in the layout of
// `version`, after the header block and only for files that hold the
// settings; the reader throws DataFileError on a file that ends early.
void ReadXmlDistSettings(BinaryReader& file, const QString& version, XmlDistSettings& block);
void WriteXmlDistSettings(BinaryWriter& file, const QString& version, const XmlDistSettings& block);

} // namespace DistXml

namespace XMLStandardModule {

// The pipe strain part's working copy beside CurXmlHeader, for the one save
// dialog open at a time.
inline DistXml::XmlDistSettings CurXmlDist;

} // namespace XMLStandardModule
