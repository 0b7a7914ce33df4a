/*
 * Listens for the fetcher's answer before asking for the check, then passes that answer on, with a
 * warning first if it is negative.
 */
#include "mapviewer/view/TileServiceCheck.h"

#include "mapviewer/view/TileFetcher.h"
#include "platform/MessageBoxes.h"

#include <QPointer>
#include <QWidget>

#include <memory>

void CheckTileServiceInBackground(TileFetcher& fetcher, QWidget* owner, std::function<void(bool online)> setOnline)
{
    // One answer per check: the connection ends with the first one.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&fetcher, &TileFetcher::serviceChecked, owner,
                                   [connection, owner, setOnline = std::move(setOnline)](bool online) {
                                       // Comes before the message, so an answer that arrives while
                                       // it is shown does not run this again. The handle is shared
                                       // because connect returns it only after the lambda has
                                       // captured it.
                                       QObject::disconnect(*connection);
                                       if (!online)
                                           MessageBoxes::Show(owner, QStringLiteral("国土地理院 OffLine"),
                                                              MessageBoxes::Icon::Warning);
                                       if (setOnline)
                                           setOnline(online);
                                   });
    fetcher.CheckService();
}
