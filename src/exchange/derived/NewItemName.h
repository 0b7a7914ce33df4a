#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// The checks every name given to a new data set or copy goes through before
// it can become a data file's name, and the "新規登録" box that asks for one.
namespace NewItemName {

// The most bytes a name takes in the ANSI code page.
inline constexpr int32_t MaxBytes = 60;

// What a name loses at either end: the half-width blanks only, or any white
// space (the full-width blank too).
enum class Trim { Blanks, AnySpace };

// The name without line breaks and without the blanks at either end.
QString Tidy(const QString& typed, Trim trim = Trim::Blanks);

// The first rule of the name's form that the name breaks, as its warning: a
// character that no file name may hold (\ / : , ; * ? " < > | and control
// characters), or more than 60 bytes. Empty for an acceptable form; the empty
// name passes, callers decide what it means.
QString FormRefusal(const QString& name);

// Refuses, with its warning, a name that breaks a rule of the form; both
// warnings show when both rules are broken. The empty name passes.
bool CheckTyped(QWidget* owner, const QString& name);

// True for a name of an acceptable form that no instrument, weather gauge,
// plan view or cross section of the site has (in any letter case); a refused
// name has been told to the user (only the first rule it breaks).
bool IsFreeValidName(QWidget* owner, const QString& name);

// Asks for a new name, the proposed one in the box: kind 11 asks for a graph
// name, 13 and 14 for a plan-view and a cross-section name, any other value
// for an instrument name. A refused name asks again with the proposed name.
// The tidied answer; empty when the user cancels or leaves the box empty.
QString Ask(QWidget* owner, int kind, const QString& proposed, Trim trim = Trim::Blanks);

// Whether no graph sheet of the site's graph-name list has the name, in any
// letter case; shows that the name is taken when it is not free.
bool IsGraphNameFree(QWidget* owner, const QString& name);

} // namespace NewItemName
