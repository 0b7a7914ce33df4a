#pragma once

#include <QString>

namespace Brindle {

// The version of a native drawing named by its first header string: the four
// characters from position 10 read as a number, times 100, plus 0.5, truncated
// ("TOLVA5 ver3.00 ..." gives 300); an empty string gives 100.
int NativeFileVersion(const QString& header);

} // namespace Brindle
