#pragma once

#include <QDate>
#include <QString>

// Small helpers shared by the viewer's panes and dialogs.

// Rounded to four decimals, a half towards plus infinity (1.23455 to 1.2346,
// -1.23455 to -1.2345), absorbing the representation error of a value just off
// a half.
double RoundTo4Decimals(double x);

// "2024年 3月 5日": year, month and day without leading zeros; empty for an
// invalid date.
QString FormatJapaneseDate(const QDate& date);

// The folder of the running program, ending in a separator.
QString GetModuleFolder();

// Deletes everything inside `folder`, which itself stays; an empty path does
// nothing. A link is removed, never followed. Single failures are passed over.
void DeleteFolderContents(const QString& folder);
