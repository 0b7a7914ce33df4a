#pragma once

#include <QImage>

// The marks of the correction dialog: a survey verified within its allowance,
// a value or survey over the allowance, and a step that cannot be done.
// Drawn here so they look the same under every style and platform.
namespace HoseiMarks {

QImage Ok(int size = 16);
QImage Exclamation(int size = 16);
QImage Impossible(int size = 16);

} // namespace HoseiMarks
