#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>

class CItemCol;

// The exchange with an outside program that works on one item's companion
// document (the map viewer's plan, the cross-section program's drawing): the
// requests and the document go into the program's exchange folder, the
// program runs there and is waited for, and the document comes back into the
// site's work folder.
namespace OutsideProgramBridge {

// Where the map viewer is installed (beside this program's executable) and
// where the cross-section program is looked for; tests point it elsewhere. An
// empty text restores the default. Without a trailing "/".
QString InstallFolder();
void SetInstallFolder(const QString& folder);

// The program's per-user exchange folder, a folder of its name in the writable
// data folder, made when missing and kept owner-only; with a trailing "/".
// Empty, with the reason in `errorText` when given, when it cannot be made.
QString ExchangeFolder(const QString& programName, QString* errorText = nullptr);

struct RequestSection {
    int16_t kind;
    const char* header;
};
// "Request.txt" in the code page, every line ended by CR LF, written whole:
// the item's and the open site's names, then each section's header followed
// by the data-file path of every listed item of its kind, in the list's order.
bool WriteRequestText(const QString& path, const QString& itemName, std::initializer_list<RequestSection> sections,
                      const CItemCol& items, QString* errorText = nullptr);

struct Exchange {
    QString programName;   // names the exchange folder and the messages
    QString programPath;   // the executable
    QString companionExt;  // ".hei", ".dan"
    QString itemName;      // the plan view's or cross section's name
    // Writes the requests into the exchange folder; false ends the exchange.
    std::function<bool(const QString& folder)> writeRequests;
};

// Runs the whole exchange. False when it could not begin: another exchange is
// running, the item's name cannot be a file name, the folder or a request
// cannot be written, or the document cannot be copied to the program (a
// program that then ran would hand back the wrong one). A program that cannot
// start, or a copy or delete that fails afterwards, is reported in a message
// naming the program and the folder, and the exchange goes on.
bool Run(const Exchange& exchange);

} // namespace OutsideProgramBridge
