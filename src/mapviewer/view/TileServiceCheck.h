#pragma once

#include <functional>

class QWidget;
class TileFetcher;

// Whether the tile service answers, asked on the fetcher's worker so that
// neither the start nor the proxy dialog waits for it: the standard-map test
// tile into a private temporary file. `setOnline` is called on the caller's
// thread with the answer; a failure first shows the warning
// "国土地理院 OffLine" over `owner`. The answer is dropped when `owner` is gone.
void CheckTileServiceInBackground(TileFetcher& fetcher, QWidget* owner, std::function<void(bool online)> setOnline);
