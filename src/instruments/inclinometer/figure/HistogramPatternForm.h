#pragma once

// The pattern dialog is shared by every depth-profile figure's settings; the
// inclinometer's callers keep reaching it here.
#include "document/depthprofile/HistogramPatternForm.h"
