#include "platform/MessageBoxes.h"

namespace MessageBoxes {

namespace {

Handler& CurrentHandler()
{
    static Handler handler;
    return handler;
}

QString& Title()
{
    static QString title = QStringLiteral("Tervix");
    return title;
}

QMessageBox::Icon ToQtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QMessageBox::StandardButton Show(QWidget* parent, const QString& text, Icon icon, QMessageBox::StandardButtons buttons)
{
    if (CurrentHandler())
        return CurrentHandler()(parent, text, icon, buttons);
    QMessageBox box(ToQtIcon(icon), Title(), text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void SetHandler(Handler handler)
{
    CurrentHandler() = std::move(handler);
}

QString ProgramTitle()
{
    return Title();
}

void SetProgramTitle(const QString& title)
{
    Title() = title;
}

} // namespace MessageBoxes
