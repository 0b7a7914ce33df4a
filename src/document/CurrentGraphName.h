#pragma once

#include <QString>

// The graph name last shown or typed in the graph settings wizard; the title
// dialog offers it as its first proposal.
inline QString CurrentGraphName;
