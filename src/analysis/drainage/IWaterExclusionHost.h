#pragma once

#include <QString>

// What a judgement run needs of the window that starts it: a progress bar,
// a moment for pending window events (so that a stop button can set the
// cancel flag), and a warning to show. The calculation itself stays headless.
class IWaterExclusionHost {
public:
    virtual ~IWaterExclusionHost() = default;
    // A percentage from 0 to 100.
    virtual void SetProgress(float percent) = 0;
    virtual void Yield() = 0;
    virtual void Warn(const QString& text, const QString& title) = 0;
};
