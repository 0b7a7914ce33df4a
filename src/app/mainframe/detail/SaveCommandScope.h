#pragma once

#include "app/mainframe/MainFrame.h"

// Marks a save command of the main window as running for as long as it lives,
// so that no tick of the clock starts a save inside it or its dialogs.
class SaveCommandScope {
public:
    explicit SaveCommandScope(MainFrame& frame) : frame_(frame) { frame_.saveCommandRunning_ = true; }
    ~SaveCommandScope() { frame_.saveCommandRunning_ = false; }
    SaveCommandScope(const SaveCommandScope&) = delete;
    SaveCommandScope& operator=(const SaveCommandScope&) = delete;

private:
    MainFrame& frame_;
};
