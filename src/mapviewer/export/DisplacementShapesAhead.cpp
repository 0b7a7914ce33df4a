#include "mapviewer/export/DisplacementShapesAhead.h"

#include <array>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>

namespace DisplacementShapesAhead {
namespace {

// Shapes kept between the two threads: enough that neither waits for the
// other's slower instruments, few enough that their vertices stay in cache.
constexpr std::size_t Slots = 4;

// A ring of shapes that the walk fills and `take` empties. A slot's vectors
// keep their room from one shape to the next, so a long walk allocates once.
class ShapeRing {
public:
    // On the walk's thread: false once the taker has stopped.
    bool Put(const DisplacementShape& shape)
    {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [this] { return stopped_ || filled_ < Slots; });
        if (stopped_)
            return false;
        slots_[(first_ + filled_) % Slots] = shape;
        ++filled_;
        lock.unlock();
        put_.notify_one();
        return true;
    }

    void Finish(std::exception_ptr failure)
    {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
            failure_ = failure;
        }
        put_.notify_one();
    }

    // On the taker's thread: the next shape, or null when the walk has ended.
    const DisplacementShape* Next()
    {
        std::unique_lock lock(mutex_);
        put_.wait(lock, [this] { return filled_ > 0 || finished_; });
        return filled_ > 0 ? &slots_[first_] : nullptr;
    }

    // Gives the shape from Next back to the walk.
    void Done()
    {
        {
            const std::lock_guard lock(mutex_);
            first_ = (first_ + 1) % Slots;
            --filled_;
        }
        freed_.notify_one();
    }

    void Stop()
    {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        freed_.notify_one();
    }

    std::exception_ptr Failure()
    {
        const std::lock_guard lock(mutex_);
        return failure_;
    }

private:
    std::mutex mutex_;
    std::condition_variable put_;
    std::condition_variable freed_;
    std::array<DisplacementShape, Slots> slots_;
    std::size_t first_ = 0;
    std::size_t filled_ = 0;
    bool stopped_ = false;
    bool finished_ = false;
    std::exception_ptr failure_;
};

} // namespace

bool ForEachShape(const DisplacementShapeSource& source, const std::function<bool(const DisplacementShape&)>& take)
{
    ShapeRing ring;
    bool whole = true;
    std::thread walk([&] {
        std::exception_ptr failure;
        try {
            DisplacementShapefiles::ForEachShape(source, [&ring](const DisplacementShape& shape) {
                return ring.Put(shape);
            });
        } catch (...) {
            failure = std::current_exception();
        }
        ring.Finish(failure);
    });
    try {
        while (const DisplacementShape* shape = ring.Next()) {
            const bool taken = take(*shape);
            ring.Done();
            if (!taken) {
                whole = false;
                break;
            }
        }
    } catch (...) {
        ring.Stop();
        walk.join();
        throw;
    }
    ring.Stop();
    walk.join();
    if (const std::exception_ptr failure = ring.Failure())
        std::rethrow_exception(failure);
    return whole;
}

} // namespace DisplacementShapesAhead
