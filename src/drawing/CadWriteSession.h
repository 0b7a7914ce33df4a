#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class CViewInfo;

namespace Brindle {
class _DBrindle2;
}

// The paper of a CAD file: a standard size (PaperModule index 1 to 13) with its
// orientation (1 portrait, any other landscape), or the user's own size (index 0)
// whose width and height in millimetres are given.
struct CadPaper {
    int16_t sizeIndex = 4;
    int16_t orientation = 2;
    double width = 420.0;
    double height = 297.0;
};

enum class CadWriteResult {
    Saved,
    // The control could not write the file in its format; another format may work.
    SaveFailed,
    // No control could be made, or the write stopped on an error.
    Failed,
};

// One CAD write: makes the CAD control, declares the paper, the coordinates and
// the 240 line types, lets a drawing pass draw on a CAD view (kind 50, rate 1)
// with every primitive going to the control, and has the control write the file
// in the format of its extension. The old file is replaced only by a complete new
// one. `CadControl` is set for the pass and cleared afterwards, also on an error.
namespace CadWriteSession {

using ControlFactory = std::function<std::unique_ptr<Brindle::_DBrindle2>(const QString& className)>;
using DrawPass = std::function<void(CViewInfo& view)>;

// The CAD file type of a path's extension, either case: ".tlv" 0, ".dxf" 1,
// ".sfc" 2, ".p21" 3, any other -1.
int16_t CadFileType(const QString& path);

// Empties the control's line-type table and declares line type s * 16 + c for
// every line style s (0 to 14) and colour code c (0 to 15) in the palette's
// colours; a file type of -1 gets none.
void DeclareLineTypes(Brindle::_DBrindle2& control, int16_t fileType);

// Writes `path`. `orgX`, `orgY` are the graph origin on the paper (mm from its
// lower-left corner). The factory, when given, stands in for the control
// library's own (it gets the control's class name).
CadWriteResult Write(const QString& path, const CadPaper& paper, double orgX, double orgY, const DrawPass& draw,
                     const ControlFactory& factory = {});

} // namespace CadWriteSession
