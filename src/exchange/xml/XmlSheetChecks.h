#pragma once

#include "files/XmlHeaderSettings.h"

#include <QString>

#include <cstdint>

namespace DistXml {
struct XmlDistSettings;
}

// The checks a data-sheet save dialog runs before it writes: each names the
// first item that is missing or wrong (empty when all is well), or lists the
// texts that hold characters the electronic delivery should not carry.
namespace XMLStandardModule {

// Mode 0: the title page, save targets and test period included; any other
// mode: the location page.
QString FindMissingHeaderItem(const XmlHeaderSettings& header, int mode);

// The full-width brackets and the half-width katakana ｦ to ﾟ.
QString ForbiddenCharacters();
// "<label> - 注意文字 : <chars>" CR LF for the text when it holds any; empty otherwise.
QString ForbiddenLine(const QString& label, const QString& text);
QString FindForbiddenHeaderChars(const XmlHeaderSettings& header);

// The pipe strain page of a one- or two-direction gauge.
QString FindMissingDistItem(const DistXml::XmlDistSettings& dist, bool twoDirections);
QString FindForbiddenDistChars(const DistXml::XmlDistSettings& dist);

// Whether a stored or typed folder and file name can take a sheet: the folder
// absolute, with no step upwards, the file a plain file name.
bool IsUsableTarget(const QString& folder, const QString& file);

} // namespace XMLStandardModule
