#include "common/forms/ShpFrame.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

namespace MainModule {

std::vector<QColor> ShpFrameFills(size_t count)
{
    const QColor orange(0xFF, 0xD0, 0xB0);
    const QColor green(0xC8, 0xFF, 0xC8);
    const QColor yellow(0xFF, 0xFF, 0xB0);
    const QColor cyan(0xD0, 0xFF, 0xFF);
    const QColor pink(0xFF, 0xDF, 0xFF);
    if (count == 4)
        return {orange, green, yellow, pink};
    if (count == 5)
        return {orange, green, yellow, cyan, pink};
    return {};
}

void InitShpFrame(const std::vector<QFrame*>& shapes)
{
    const std::vector<QColor> fills = ShpFrameFills(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        QFrame* shape = shapes[i];
        if (!shape)
            continue;
        QPalette palette = shape->palette();
        if (i < fills.size()) {
            palette.setColor(QPalette::Window, fills[i]);
            shape->setAutoFillBackground(true);
        }
        // A plain box frame draws its line in the window-text colour.
        palette.setColor(QPalette::WindowText, ShpFrameBorder);
        shape->setPalette(palette);
        shape->setFrameShape(QFrame::Box);
        shape->setFrameShadow(QFrame::Plain);
        shape->setLineWidth(1);
    }
}

void KeepCaptionColours(const std::vector<QFrame*>& shapes, const QColor& text)
{
    for (QFrame* shape : shapes) {
        if (!shape)
            continue;
        for (QLabel* label : shape->findChildren<QLabel*>()) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, text);
            label->setPalette(palette);
        }
    }
}

} // namespace MainModule
