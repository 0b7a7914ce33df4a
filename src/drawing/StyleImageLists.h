#pragma once

#include <QImage>
#include <QSize>

#include <vector>

// The picture lists of the style pickers: one small picture per code of the
// colour, line-style, mark and hatch tables, in code order. The main window
// rebuilds the colour list whenever the open site's palette changes (on load and
// after the palette dialog); the other lists never change.
namespace StyleImageLists {

struct ImageList {
    QSize ImageSize;
    // Images[i] shows code i.
    std::vector<QImage> Images;
};

// Plain swatches of the current palette (ZColor_), built on first use.
const ImageList& ColorList();
// Redraws the swatches from the current palette when its colours differ from
// those they show. Pickers filled before keep their old pictures until they
// are filled again.
void RebuildColorList();

const ImageList& LineStyleList(); // 15 pictures, by line-style code
const ImageList& MarkStyleList(); // 11 pictures, by mark kind
const ImageList& FillStyleList(); // 7 pictures, by hatch kind

} // namespace StyleImageLists
