// The names under which hosts create the control: a small table of factories in
// place of the system's class registration.

#include "cadcontrol/Brindle2.h"
#include "cadcontrol/module/CBrindleCtrl.h"

#include <algorithm>
#include <iterator>

namespace Brindle {

namespace {

using ControlFactory = std::unique_ptr<_DBrindle2> (*)(QWidget* parent);

std::unique_ptr<_DBrindle2> MakeBrindleCtrl(QWidget* parent)
{
    return std::make_unique<CBrindleCtrl>(parent);
}

struct RegisteredClass {
    const char* name;
    bool isClassId; // then also answered without its braces
    ControlFactory create;
};

// Matched in any case, as the system's class registration matches names.
const RegisteredClass RegisteredClasses[] = {
    {ProgId, false, &MakeBrindleCtrl},
    {LaterBuildClassName, false, &MakeBrindleCtrl},
    {LaterBuildClassId, true, &MakeBrindleCtrl},
    {ClassId, true, &MakeBrindleCtrl},
};

QString WithoutBraces(const QString& name)
{
    if (name.size() >= 2 && name.front() == QLatin1Char('{') && name.back() == QLatin1Char('}'))
        return name.mid(1, name.size() - 2);
    return name;
}

} // namespace

std::unique_ptr<_DBrindle2> CreateBrindleControl(const QString& classNameOrId, QWidget* parent)
{
    const auto* entry = std::find_if(
        std::begin(RegisteredClasses), std::end(RegisteredClasses), [&classNameOrId](const RegisteredClass& c) {
            const QString name = QString::fromLatin1(c.name);
            if (c.isClassId)
                return WithoutBraces(name).compare(WithoutBraces(classNameOrId), Qt::CaseInsensitive) == 0;
            return name.compare(classNameOrId, Qt::CaseInsensitive) == 0;
        });
    return entry != std::end(RegisteredClasses) ? entry->create(parent) : nullptr;
}

} // namespace Brindle
