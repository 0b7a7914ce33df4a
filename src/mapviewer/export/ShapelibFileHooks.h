#pragma once

#include <shapefil.h>

#include <atomic>
#include <memory>

class SerialWorker;

// shapelib's file calls for the sets of an export. shapelib reports a failed
// write only where it happens to look, so these remember any failure of the
// set being written. As a file grows they have the flusher bring what is
// written so far to the disk, so that the flush before the set is put in
// place waits only for its tail; and a seek to where a file already stands
// (shapelib seeks before every record) keeps the buffered bytes together.
namespace ShapelibFileHooks {

SAHooks* Hooks();

// The set written on this thread while it lives: the hooks' files report
// their failures to it and hand their early flushes to `flusher`.
class SetWatch {
public:
    explicit SetWatch(SerialWorker& flusher);
    // Waits for the set's early flushes, which use what it holds.
    ~SetWatch();
    SetWatch(const SetWatch&) = delete;
    SetWatch& operator=(const SetWatch&) = delete;

    // A write, flush or close failed so far.
    bool WriteFailed() const { return writeFailed_; }
    // Waits for the early flushes; true when none of them, and no write,
    // flush or close of the set, failed.
    bool Succeeded();

    // For the hooks.
    void MarkWriteFailed() { writeFailed_ = true; }
    // Has the flusher bring the file of `fd` to the disk; `waiting` is
    // cleared as the flush starts.
    void FlushEarly(int fd, std::shared_ptr<std::atomic<bool>> waiting);

private:
    SerialWorker& flusher_;
    SetWatch* outer_;
    bool writeFailed_ = false;
    std::atomic<bool> flushFailed_{false};
};

} // namespace ShapelibFileHooks
