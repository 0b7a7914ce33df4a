/*
 * Fills in a missing title, then passes the box to the installed handler or, without one, runs a
 * modal QMessageBox.
 */
#include "platform/MessageBoxes.h"

namespace MessageBoxes {

namespace {

// Returned by reference so that SetHandler can assign through it; it starts empty, which Show
// takes as no handler.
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
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return QMessageBox::NoIcon;
}

} // namespace

QMessageBox::StandardButton Show(QWidget* parent, Box box)
{
    if (box.title.isEmpty())
        box.title = Title();
    if (CurrentHandler())
        return CurrentHandler()(parent, box);
    QMessageBox shown(ToQtIcon(box.icon), box.title, box.text, box.buttons, parent);
    if (box.defaultButton != QMessageBox::NoButton)
        shown.setDefaultButton(box.defaultButton);
    // exec() blocks in its own event loop and returns the chosen standard button as an int, hence
    // the cast.
    return static_cast<QMessageBox::StandardButton>(shown.exec());
}

QMessageBox::StandardButton Show(QWidget* parent, const QString& text, Icon icon, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton)
{
    // The empty title makes the other overload fill in the program title.
    return Show(parent, Box{text, QString(), icon, buttons, defaultButton});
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
