#pragma once

#include "common/DataFileHeader.h"

#include <QString>

// The texts with which the site load drops an item, per kind.
namespace SiteLoadMessages {

// "現場ファイルから解放します。" follows each first line, joined by a lone CR or,
// for the read failure and the later kinds, by CR LF.
QString NotFound(int kind, const QString& nameOrPath);
QString OtherKind(int kind, const QString& name);
QString UnknownVersion(int kind, const QString& name);
QString ReadFailed(int kind, const QString& name);
// The drop message of a refused header (another kind, a version the program
// does not know); empty for a header that is accepted.
QString HeaderRefused(int kind, FileModule::HeaderCheckResult check, const QString& name);
// A depth instrument whose borehole water level is not in the site.
QString NoWaterLevel(const QString& name);

} // namespace SiteLoadMessages
