#pragma once

#include <QColor>

#include <vector>

class QFrame;

namespace MainModule {

// The border of every frame shape a data-entry window draws around its areas.
inline const QColor ShpFrameBorder{0xA5, 0xA5, 0xA5};

// Colours the frame shapes of a data-entry window: with 4 or 5 shapes each gets
// its area's fill colour in index order (other counts keep their own fills),
// and every shape the grey border.
void InitShpFrame(const std::vector<QFrame*>& shapes);

// The captions inside the shapes keep the window's text colour, not the
// border colour the shapes draw with.
void KeepCaptionColours(const std::vector<QFrame*>& shapes, const QColor& text);
// The fill colours for that many shapes; empty when the count keeps its own.
std::vector<QColor> ShpFrameFills(size_t count);

} // namespace MainModule
