/*
 * Gives the interface's destructor its one out-of-line definition, the defaulted one.
 */
#include "cadcontrol/Brindle2.h"

namespace Brindle {

_DBrindle2::~_DBrindle2() = default;

} // namespace Brindle
