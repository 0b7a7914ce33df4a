#pragma once

#include "cadcontrol/formats/sxf/Stepwright.h"
#include "cadcontrol/objects/CLayerActivation.h"
#include "cadcontrol/objects/CLineType2.h"
#include "cadcontrol/objects/CObjManage.h"
#include "cadcontrol/objects/PaperRecord.h"

#include <QString>

namespace Brindle {

// The parts of a drawing document that SXF and STEP files write and read.
struct SxfStepDocument {
    CObjManage& shapes;
    CLayerActivation& layers;
    CLTypeArray& lineTypes;
    PaperRecord& paper;
    QString sheetName; // header string 3
    QString header4;
    QString header5;
};

// The error text of a file that could not be read.
QString SxfStepReadError();

// Writes the drawing through `stepwright`; false when the file could not be
// opened or written (nothing is left behind then).
bool WriteSxfStepDocument(SxfStepDocument& doc, const QString& path, Stepwright& stepwright);

// Reads a file into a drawing emptied beforehand; false, with `error` set to
// SxfStepReadError(), when it cannot be opened or is not a valid file.
bool ReadSxfStepDocument(SxfStepDocument& doc, const QString& path, Stepwright& stepwright, QString* error);

} // namespace Brindle
