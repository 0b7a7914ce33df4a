#pragma once

#include <QStringList>

class ColDrawInfo;

namespace basCommon {

// Always replaces `captions`: the captions of the site's graph sheets in list
// order (none for no sheet list) and true; an empty list and false when
// collecting fails.
bool GetSheetCaptions(const ColDrawInfo* sheets, QStringList& captions);

} // namespace basCommon
