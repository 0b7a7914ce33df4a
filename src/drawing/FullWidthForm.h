#pragma once

#include <QString>

// The full-width form of a text, in which labels and titles are drawn: every
// half-width letter, digit, sign and blank becomes its full-width counterpart,
// half-width katakana become full-width katakana (a following voiced or
// semi-voiced sound mark joins its letter), everything else is kept.
QString FullWidthForm(const QString& text);
