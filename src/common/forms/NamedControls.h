#pragma once

#include <QButtonGroup>
#include <QRadioButton>
#include <QString>

#include <array>
#include <cstddef>

class QBoxLayout;
class QGroupBox;
class QLabel;

// Controls named like the form's controls, so that a form's code and its
// tests find them by name.
namespace FormModule {

QGroupBox* NamedFrame(const QString& caption, const char* name);
QLabel* NamedLabel(const char* name, const QString& text = QString());
// Adds one exclusive option per caption to the layout, named prefix + index
// and numbered by index in their group, which `owner` keeps.
QButtonGroup* AddNamedOptions(QRadioButton** options, size_t count, const char* prefix, const char16_t* const* captions,
                              QBoxLayout* layout, QObject* owner);

template <size_t N>
QButtonGroup* AddNamedOptions(std::array<QRadioButton*, N>& options, const char* prefix,
                              const std::array<const char16_t*, N>& captions, QBoxLayout* layout, QObject* owner)
{
    return AddNamedOptions(options.data(), N, prefix, captions.data(), layout, owner);
}

} // namespace FormModule
