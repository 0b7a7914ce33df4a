#pragma once

// The program's option object: one program-wide instance, made on first use.
class CTervixOptions {
public:
    static CTervixOptions& Instance();

    // True: cancelling an edit command in a sheet window redraws the sheet
    // through its off-screen picture; false: the window is simply refreshed.
    // True from creation; no command of the program clears it.
    bool IsBufferingMode() const { return isBufferingMode_; }
    void SetIsBufferingMode(bool on) { isBufferingMode_ = on; }

private:
    CTervixOptions() = default;

    bool isBufferingMode_ = true;
};
