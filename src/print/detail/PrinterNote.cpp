/*
 * Recolours and underlines labels by changing a copy of each label's palette or font and setting
 * it back.
 */
#include "print/detail/PrinterNote.h"

#include <QLabel>

namespace {

const QColor NoteColor(128, 0, 0);
const QColor LinkColor(0, 0, 255);

} // namespace

namespace PrinterNote {

QLabel* NoteLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, NoteColor);
    label->setPalette(colours);
    return label;
}

void SetLinkHighlighted(QLabel* link, bool on)
{
    // Underline and colour are switched in one call, so the link never keeps half of its
    // highlight.
    QFont font = link->font();
    font.setUnderline(on);
    link->setFont(font);
    QPalette colours = link->palette();
    colours.setColor(QPalette::WindowText, on ? LinkColor : NoteColor);
    link->setPalette(colours);
}

} // namespace PrinterNote
