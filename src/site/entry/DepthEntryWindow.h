#pragma once

#include "site/entry/DepthEntrySheet.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

class QFrame;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// What the entry windows of the borehole instruments that show one survey at
// a time share beside their grid: the making of their buttons and boxes, the
// text-file and print commands and the step that closing after a change takes.
namespace DepthEntryWindow {

// A numeric or text box `chars` digits wide, with the entry-box conventions.
QLineEdit* MakeBox(QWidget* parent, const char* name, int chars);
// A read-only box shows the button face.
void ShowReadOnly(QLineEdit* box, bool readOnly);
// The buttons, each at least `width` wide, in a frame shape added to `column`.
QFrame* AddButtonGroup(QWidget& window, QVBoxLayout& column, int width, std::initializer_list<QPushButton*> buttons);

// The depth column's limits: typed from -9.99 m to the drilled depth (none
// without one), pasted up to 250 m, 2 decimals.
DepthColumnLimits DepthLimits(double drillDepth);

// テキスト操作...: the text-file dialog with the auto-save clock held still;
// true when a file was read into the instrument.
bool ShowTextFile(QWidget* owner, const QString& name, int16_t kind, int32_t row, bool referenced);
// 印刷...: the kind's print dialog with the auto-save clock held still.
void ShowPrint(QWidget* owner, const QString& name, int16_t kind);
// Closing after a change: the change counter goes up so that the figures
// draw the item afresh. True when the item had changed.
bool RaiseRevision(bool& changed, int32_t& revision);

} // namespace DepthEntryWindow
