#pragma once

#include <QIcon>

// The main window's picture list: 47 pictures of 16 by 16 pixels shared by the
// site tree and the toolbars, addressed by 1-based index. They are painted
// here rather than shipped as files.
namespace MainImage {

inline constexpr int PictureCount = 47;

// A null icon for an index outside 1 to PictureCount or a picture not drawn yet.
QIcon Picture(int index);

} // namespace MainImage
