#pragma once

#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

class QWidget;

// The program's help pages and the documents and web pages it opens with the
// desktop's own programs.
namespace HtmlHelpModule {

// Opens a document or address with the program the desktop associates with
// it; the composition fills it. Without it nothing opens (tests).
inline std::function<void(const QUrl& target)> OpenUrl;

// The help file: "help/Tervixhelp.html" in the resource folder.
QString HelpFilePath();

// Shows the help file at the topic in the help window (one for the program),
// beside `owner` when one is given. The window is not modal and stays usable
// while a modal dialog is open.
void ShowHelpContext(QWidget* owner, const QString& helpFile, int32_t topic);

// Closes the help window when one is open.
void CloseAllHelp();

// Opens a web address (http or https) in the desktop's browser; anything
// else is not opened. Nothing is reported.
int32_t OpenLink(QWidget* owner, const QString& target);

// Opens a document file; a file that is not there is reported by name.
void OpenDocument(const QString& path);

// Splits a path after its last "/", "\" or ":": the folder up to and with it,
// the file name after it; a path with none is all file name.
void SplitPath(const QString& path, QString& folder, QString& fileName);

} // namespace HtmlHelpModule
