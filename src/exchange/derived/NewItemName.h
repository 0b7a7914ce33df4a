#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// The checks every name typed for a new data set or copy goes through before
// it can become a data file's name, and the "新規登録" box that asks for one.
namespace NewItemName {

// The most bytes a name takes in the ANSI code page.
inline constexpr int32_t MaxBytes = 60;

// The name without half-width blanks at either end and without line breaks.
QString Tidy(const QString& typed);

// Refuses, with its warning, a name holding a character that no file name may
// hold (\ / : , ; * ? " < > | and control characters) or longer than 60 bytes;
// both warnings show when both rules are broken. The empty name passes.
bool CheckTyped(QWidget* owner, const QString& name);

// Asks for a new name, the proposed one in the box: kind 11 asks for a graph
// name, 13 and 14 for a plan-view and a cross-section name, any other value
// for an instrument name. A refused name asks again with the proposed name.
// The tidied answer; empty when the user cancels or leaves the box empty.
QString Ask(QWidget* owner, int kind, const QString& proposed);

// Whether no graph sheet of the site has the name, in any letter case;
// shows that the name is taken when it is not free.
bool IsGraphNameFree(QWidget* owner, const QString& name);

} // namespace NewItemName
