/*
 * Supplies the frame's built-in toolbars and looks up and checks toolbar names in an arrangement.
 * The built-in set serves both as the starting arrangement and as the list of reserved names that
 * NameProblem consults.
 */
#include "mapviewer/app/ToolbarLayout.h"

#include "mapviewer/app/FrameCommands.h"

#include <array>

namespace {

// Built on the first call and kept until the program ends, so the pointers DefaultOf returns stay
// valid; Defaults hands out copies that can be edited freely.
const std::array<ToolbarSetup, 2>& FrameBars()
{
    static const std::array<ToolbarSetup, 2> bars{{
        {QString::fromUtf8(ToolbarLayout::StandardName), false, true, Qt::ToolButtonTextOnly,
         {int(FrameCommand::Apply), ToolbarSetup::Separator, int(FrameCommand::ZoomIn), int(FrameCommand::ZoomOut),
          int(FrameCommand::FitWhole), ToolbarSetup::Separator, int(FrameCommand::About)}},
        {QString::fromUtf8(ToolbarLayout::DisplayName), false, true, Qt::ToolButtonTextOnly,
         {int(FrameCommand::NorthArrow), int(FrameCommand::ScaleBar), int(FrameCommand::Legend),
          int(FrameCommand::UnitLength)}},
    }};
    return bars;
}

} // namespace

ToolbarLayout ToolbarLayout::Defaults()
{
    return ToolbarLayout{{FrameBars().begin(), FrameBars().end()}};
}

const ToolbarSetup* ToolbarLayout::DefaultOf(const QString& name)
{
    for (const ToolbarSetup& bar : FrameBars())
        if (bar.name == name)
            return &bar;
    return nullptr;
}

ToolbarSetup* ToolbarLayout::Find(const QString& name)
{
    for (ToolbarSetup& bar : bars)
        if (bar.name == name)
            return &bar;
    return nullptr;
}

const ToolbarSetup* ToolbarLayout::Find(const QString& name) const
{
    return const_cast<ToolbarLayout*>(this)->Find(name);
}

// Returns the first problem found. `renamed` is compared by address, so it must point into this
// layout's own `bars`, not at a copy.
QString ToolbarLayout::NameProblem(const QString& name, const ToolbarSetup* renamed) const
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("ツール バーの名前を入力してください。");
    if (name.size() > MaxNameLength)
        return QStringLiteral("ツール バーの名前は %1 文字以内で入力してください。").arg(MaxNameLength);
    if (name != name.trimmed())
        return QStringLiteral("ツール バーの名前の前後に空白は使えません。");
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("ツール バーの名前に制御文字は使えません。");
    const ToolbarSetup* same = Find(name);
    // A bar being renamed may keep its own name. A built-in name is refused even while no bar here
    // carries it.
    if ((same && same != renamed) || (!same && DefaultOf(name)))
        return QStringLiteral("「%1」という名前のツール バーは既にあります。").arg(name);
    return {};
}
