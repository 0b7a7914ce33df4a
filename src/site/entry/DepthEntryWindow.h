#pragma once

#include "site/entry/DepthEntrySheet.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>

class QCloseEvent;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What the entry windows of the borehole instruments that show one survey at
// a time share beside their grid: the making of their buttons and boxes, the
// text-file and print commands and the step that closing after a change takes.
namespace DepthEntryWindow {

// A numeric or text box `chars` digits wide, with the entry-box conventions.
QLineEdit* MakeBox(QWidget* parent, const char* name, int chars);
// A read-only box shows the button face.
void ShowReadOnly(QLineEdit* box, bool readOnly);

// The framed header above the grid, first in `column`; its layout takes the rows.
QGridLayout* AddHeader(QWidget& window, QVBoxLayout& column);
// A list of the survey dates (year, month-day or time), `chars` characters wide.
QComboBox* MakeDateList(QWidget& window, const char* name, int chars);

// The header rows the kinds share, narrow enough that each window opens
// within the main window's document area on a screen 1280 pixels wide.

// "<" and ">", as narrow as their text.
void MakeStepButtons(QWidget& window, QPushButton*& back, QPushButton*& forward);
// 観測日: and the date controls in order, on the first row across `span` columns.
void AddDateRow(QWidget& window, QGridLayout& grid, std::initializer_list<QWidget*> controls, int span);
// The remark box, 30 characters wide at the least and wider with the window.
QLineEdit* MakeRemarkBox(QWidget& window);
// 孔内水位 : [level] m  パイプ高 : [pipe height] m, in columns 0 to 5 of `row`.
struct WaterRow {
    QLabel* label = nullptr;
    QLineEdit* level = nullptr;
    QLabel* unit = nullptr;
    QLineEdit* pipeHeight = nullptr;
};
WaterRow AddWaterRow(QWidget& window, QGridLayout& grid, int row);
// The controls of the header of a kind with a coefficient, made by AddCoefHeader.
struct CoefHeader {
    QComboBox*& years;
    QComboBox*& days;
    QComboBox*& times;
    QPushButton*& back;
    QPushButton*& forward;
    QLineEdit*& coef;
    QLineEdit*& remark;
    QLabel*& waterLabel;
    QLineEdit*& level;
    QLabel*& waterUnit;
    QLineEdit*& pipeHeight;
};
// The header, first in `column`, of the inclinometer and the pipe strain
// gauge: the dates (the steps around the lists or after them), the
// coefficient and remark row and the water row; column 6 stays free.
QGridLayout* AddCoefHeader(QWidget& window, QVBoxLayout& column, bool stepsAround, const CoefHeader& controls);
// The buttons, each at least `width` wide, in a frame shape added to `column`.
QFrame* AddButtonGroup(QWidget& window, QVBoxLayout& column, int width, std::initializer_list<QPushButton*> buttons);

// The depth column's limits: typed from -9.99 m to the drilled depth (none
// without one), pasted up to 250 m, 2 decimals.
DepthColumnLimits DepthLimits(double drillDepth);

// テキスト操作...: the text-file dialog with the auto-save clock held still;
// true when a file was read into the instrument.
bool ShowTextFile(QWidget* owner, const QString& name, int16_t kind, int32_t row, bool referenced);
// 印刷...: the kind's print dialog with the auto-save clock held still, once
// what is being typed in the window was taken.
void ShowPrint(QWidget* owner, const QString& name, int16_t kind);
// Closing after a change: the change counter goes up so that the figures
// draw the item afresh. True when the item had changed.
bool RaiseRevision(bool& changed, int32_t& revision);

// An item the window edits: its flag of a change since opening and its change counter.
struct Edited {
    bool* changed = nullptr;
    int32_t* revision = nullptr;
};
// The item's fields, or nothing for an item that is gone.
template <class Item>
Edited EditedOf(Item* item, bool Item::*changed, int32_t Item::*revision)
{
    return item ? Edited{&(item->*changed), &(item->*revision)} : Edited{};
}
// The window's close event, by 閉じる or its close box alike, run once
// (`closed`): what is being typed is taken, every edited item is drawn afresh
// (RaiseRevision, then the sheets redrawn once), its slot "Tag" in the kind's
// window pool is freed and the document frame around it closes. A refused
// typed value ignores the event: the window stays open for the user to correct it.
void Closing(QWidget& window, QCloseEvent& event, bool& closed, std::initializer_list<Edited> edited,
             const std::function<void(int32_t slot)>& freeSlot);

} // namespace DepthEntryWindow
