#pragma once

#include "document/CDateValueInfo.h"
#include "document/CDblValueInfo.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

// Date descriptors and warnings for the dialogs that use value descriptors.
namespace ValuInfoModule {

CDateValueInfo NewDateValueInfo(double aMin, double aMax, double aNullValue, int16_t aFormatType);

// The dialogs keep their descriptors in a collection keyed by the box's name;
// this takes a number descriptor back out. None when the entry holds anything
// else (a date descriptor, nothing).
std::optional<CDblValueInfo> ToDblValueInfo(const QVariant& object);

// A warning box with the program title and an OK button.
void ShowWarning(const QString& prompt);

} // namespace ValuInfoModule
