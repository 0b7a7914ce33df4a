#include "mapviewer/export/ShapelibFileHooks.h"

#include "mapviewer/export/SerialWorker.h"

#include <stdio.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace ShapelibFileHooks {
namespace {

thread_local SetWatch* CurrentSet = nullptr;

// Past this many bytes written since, a file's flush to the disk is started
// again.
constexpr SAOffset FlushStep = SAOffset(1) << 20;

// One file as shapelib sees it: a stream that knows its position and how much
// of it has been written since its last flush was started.
struct HookedFile {
    enum class Direction { None, Reading, Writing };
    std::FILE* stream = nullptr;
    SAOffset position = 0;
    SAOffset unflushedBytes = 0;
    Direction direction = Direction::None;
    // Set while an early flush of the file waits to start: it will take the
    // bytes written until then too, so no second one is asked for.
    std::shared_ptr<std::atomic<bool>> flushWaiting = std::make_shared<std::atomic<bool>>(false);

    // A stream turns between reading and writing only through a seek.
    void Turn(Direction next)
    {
        if (direction != Direction::None && direction != next)
            ::fseeko(stream, off_t(position), SEEK_SET);
        direction = next;
    }
};

HookedFile* Hooked(SAFile file) { return reinterpret_cast<HookedFile*>(file); }

void Failed()
{
    if (CurrentSet)
        CurrentSet->MarkWriteFailed();
}

SAFile Open(const char* name, const char* access)
{
    std::FILE* stream = std::fopen(name, access);
    if (!stream)
        return nullptr;
    return reinterpret_cast<SAFile>(new HookedFile{stream});
}

SAOffset Read(void* p, SAOffset size, SAOffset count, SAFile file)
{
    HookedFile* hooked = Hooked(file);
    hooked->Turn(HookedFile::Direction::Reading);
    const SAOffset read = SAOffset(std::fread(p, size_t(size), size_t(count), hooked->stream));
    hooked->position = SAOffset(::ftello(hooked->stream));
    return read;
}

SAOffset Write(void* p, SAOffset size, SAOffset count, SAFile file)
{
    HookedFile* hooked = Hooked(file);
    hooked->Turn(HookedFile::Direction::Writing);
    const SAOffset written = SAOffset(std::fwrite(p, size_t(size), size_t(count), hooked->stream));
    if (written != count) {
        Failed();
        hooked->position = SAOffset(::ftello(hooked->stream));
        return written;
    }
    hooked->position += size * count;
    hooked->unflushedBytes += size * count;
    if (hooked->unflushedBytes >= FlushStep && CurrentSet) {
        hooked->unflushedBytes = 0;
        if (std::fflush(hooked->stream) != 0)
            Failed();
        else if (!hooked->flushWaiting->exchange(true))
            CurrentSet->FlushEarly(::fileno(hooked->stream), hooked->flushWaiting);
    }
    return written;
}

SAOffset Seek(SAFile file, SAOffset offset, int whence)
{
    HookedFile* hooked = Hooked(file);
    if (whence == SEEK_SET && offset == hooked->position)
        return 0;
    const int result = ::fseeko(hooked->stream, off_t(offset), whence);
    hooked->position = SAOffset(::ftello(hooked->stream));
    hooked->direction = HookedFile::Direction::None;
    return result;
}

SAOffset Tell(SAFile file) { return Hooked(file)->position; }

int Flush(SAFile file)
{
    const int result = std::fflush(Hooked(file)->stream);
    if (result != 0)
        Failed();
    return result;
}

int Close(SAFile file)
{
    HookedFile* hooked = Hooked(file);
    const int result = std::fclose(hooked->stream);
    delete hooked;
    if (result != 0)
        Failed();
    return result;
}

void Error(const char*) { Failed(); }

} // namespace

SAHooks* Hooks()
{
    static SAHooks hooks = [] {
        SAHooks checked;
        SASetupDefaultHooks(&checked);
        checked.FOpen = Open;
        checked.FRead = Read;
        checked.FWrite = Write;
        checked.FSeek = Seek;
        checked.FTell = Tell;
        checked.FFlush = Flush;
        checked.FClose = Close;
        checked.Error = Error;
        return checked;
    }();
    return &hooks;
}

SetWatch::SetWatch(SerialWorker& flusher) : flusher_(flusher), outer_(CurrentSet) { CurrentSet = this; }

SetWatch::~SetWatch()
{
    flusher_.Wait();
    CurrentSet = outer_;
}

bool SetWatch::Succeeded()
{
    flusher_.Wait();
    return !writeFailed_ && !flushFailed_;
}

void SetWatch::FlushEarly(int fd, std::shared_ptr<std::atomic<bool>> waiting)
{
    // The flusher gets a descriptor of its own, as shapelib may close the
    // file first; a failure it meets is the set's failure, as the flush
    // before the set is put in place might no longer see it.
    const int copy = ::dup(fd);
    if (copy < 0) {
        *waiting = false;
        return;
    }
    flusher_.Post([this, copy, waiting = std::move(waiting)] {
        *waiting = false;
        if (::fdatasync(copy) != 0)
            flushFailed_ = true;
        ::close(copy);
    });
}

} // namespace ShapelibFileHooks
