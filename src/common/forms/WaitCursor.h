#pragma once

// The hourglass over the program while work runs, restored on every way out.
// Without a graphical application (command-line tools, some tests) it does nothing.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool set_;
};
