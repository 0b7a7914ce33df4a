#pragma once

#include <QImage>
#include <QString>

// The folder of the soil and rock patterns: bitmaps "<pattern>.bmp" for the
// screen and printers, CAD hatch files "TOLVA5/<pattern>.hat" for CAD output.
// A pattern name may name a file in a sub-folder with "\" ("岩\砂岩"), as the
// symbol catalogue does. Pattern names come from stored records, so a name is
// only ever looked up inside this folder.
namespace PatternFolder {

// The folder in use: the one set last, else "柱状図" in the program's resources
// (share/tervix beside the executable's folder).
QString Path();
// Sets the folder; an empty text goes back to the default.
void SetPath(const QString& folder);

// True for a name that stays inside the folder: not empty, parts separated by
// single "\" each not empty, no "/", no "..", no drive or absolute form, no
// control characters.
bool IsSafePatternName(const QString& name);

// The bitmap of a pattern; empty when the name is refused.
QString PictureFile(const QString& name);
// The CAD hatch file of a pattern; empty when the name is refused.
QString CadHatchFile(const QString& name);

// The bitmap of a pattern as an opaque picture; a null image when the name is
// refused or the file is missing or unreadable. Pictures are kept between calls
// and read again when their file's time or size has changed.
QImage Picture(const QString& name);
struct PassPicture {
    QImage image;
    // Every pixel is pure black or pure white (seen once when the file is read):
    // ANDing it onto anything is then the same as drawing its black pixels.
    bool blackAndWhite = false;
};
// The same for the fills of a drawing pass: the file is looked at on its first
// use in each pass (see DrawingPasses), so a change made between two passes is
// drawn by the second.
PassPicture PictureInPass(const QString& name);

} // namespace PatternFolder
