#pragma once

#include <QString>

class QWidget;

// The checks every name given to a new data set passes before it can become
// a data file's name: the text is tidied, then refused when it holds a
// character no file name may hold, takes more than 60 bytes in the Japanese
// code page, or is the name of an instrument, weather gauge, plan view or
// cross section of the site (in any letter case).
namespace NewItemNameCheck {

inline constexpr int MaxNameBytes = 60;

// Without line breaks and without the blanks at either end.
QString Tidy(const QString& text);

// The refusal of the name's form (characters, length), after its warning;
// empty for a name of an acceptable form. The empty name passes: callers
// decide what it means.
QString FormRefusal(const QString& name);

// True for a name of an acceptable form that no item of the site has; a
// refused name has been told to the user with the program title.
bool IsFreeValidName(QWidget* owner, const QString& name);

} // namespace NewItemNameCheck
