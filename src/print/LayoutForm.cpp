/*
 * Keeps a band's controls of three kinds in one list, in drawing order, and finds them again by
 * kind and name.
 */
#include "print/LayoutForm.h"

#include <stdexcept>

LayoutLine& LayoutForm::AddLine(LayoutLine line)
{
    return std::get<LayoutLine>(controls_.emplace_back(std::move(line)));
}

LayoutLabel& LayoutForm::AddLabel(LayoutLabel label)
{
    return std::get<LayoutLabel>(controls_.emplace_back(std::move(label)));
}

LayoutShape& LayoutForm::AddShape(LayoutShape shape)
{
    return std::get<LayoutShape>(controls_.emplace_back(std::move(shape)));
}

// Scans from the front, so the earliest of two equal names wins; a line and a label may share a
// name, because get_if answers null for the other kinds.
template <class T>
T& LayoutForm::Find(const QString& name)
{
    for (Control& control : controls_) {
        if (T* found = std::get_if<T>(&control); found && found->Name == name)
            return *found;
    }
    throw std::out_of_range("layout form " + name_.toStdString() + " has no control " + name.toStdString());
}

LayoutLine& LayoutForm::Line(const QString& name)
{
    return Find<LayoutLine>(name);
}

LayoutLabel& LayoutForm::Label(const QString& name)
{
    return Find<LayoutLabel>(name);
}

LayoutShape& LayoutForm::Shape(const QString& name)
{
    return Find<LayoutShape>(name);
}
