#include "cadcontrol/document/CFerruleWinDoc.h"

// Every member of the document starts from its initialiser. This weak definition
// lets the format and window tests link without the document's operations and
// gives way to the document's own definition wherever that is linked.
__attribute__((weak)) Brindle::CFerruleWinDoc::CFerruleWinDoc() {}
