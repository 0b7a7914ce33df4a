#pragma once

class QLabel;
class QString;
class QWidget;

// The dark-red note of the graph print dialogs and its link to the system's
// printer settings, which turns blue and underlined under the pointer.
namespace PrinterNote {

QLabel* NoteLabel(QWidget* parent, const QString& text);
void SetLinkHighlighted(QLabel* link, bool on);

} // namespace PrinterNote
