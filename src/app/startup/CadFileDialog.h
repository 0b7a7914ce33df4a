#pragma once

#include <QString>

class QWidget;

namespace CadFileDialog {

// Asks where a sheet is written as a CAD file, starting at the sheet's caption;
// the format follows the name's extension (.tlv when none is typed). The
// overwrite question comes before an existing file is chosen, and a file that
// cannot be written is refused there. Empty for cancel.
QString Ask(QWidget* owner, const QString& caption);

} // namespace CadFileDialog
