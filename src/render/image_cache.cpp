/*
 * Keeps painted images by drawing and rounded matrix, and evicts them by age. Within a frame,
 * get() hands out an image at once and queues an order for it if it is new; paintNew() then fills
 * what was queued, and endFrame() empties the queue and trims to the budget. Between frames,
 * paintAhead() posts small images to a single background thread. A later get() settles who paints
 * such an image: it waits if that thread has begun, and otherwise queues it like any new one.
 */
#include "render/image_cache.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace chinup {

/// An image that is painted on the thread that paints ahead.
struct ImageCache::Ahead {
    // Waiting leads to Painting and Done, or to Dropped; a job that has begun can no longer be
    // dropped.
    enum class State { Waiting, Painting, Done, Dropped };
    std::shared_ptr<const Drawing> drawing;  ///< Kept alive until it is painted.
    Matrix transform;
    Box limit;
    // The same object as the cache entry's. The painting thread writes it without the lock, so
    // nobody else may read it before finish() has returned.
    std::shared_ptr<Image> image;
    State state = State::Waiting;  ///< Under the painter's lock.
};

namespace {

using Ahead = ImageCache::Ahead;

/// One thread, so that it takes little from the frames: what it paints is wanted only later.
class PainterAhead {
public:
    PainterAhead() : thread_([this](std::stop_token stop) { work(stop); }) {}

    void post(std::shared_ptr<Ahead> ahead) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(ahead));
        posted_.notify_one();
    }

    /// Waits for the image if it is being painted. False if it was not begun: then it is the caller's.
    bool finish(Ahead& ahead) {
        // Ask once per job: one that was already dropped never becomes Done, and the wait would
        // not end.
        std::unique_lock lock(mutex_);
        if (ahead.state == Ahead::State::Waiting) {
            ahead.state = Ahead::State::Dropped;
            return false;
        }
        done_.wait(lock, [&] { return ahead.state == Ahead::State::Done; });
        return true;
    }

    /// Has the chore done on this thread, between two images.
    void between(std::function<void()> chore) {
        const std::lock_guard lock(mutex_);
        chore_ = std::move(chore);
        posted_.notify_one();
    }

    void drop(Ahead& ahead) {
        const std::lock_guard lock(mutex_);
        if (ahead.state == Ahead::State::Waiting) ahead.state = Ahead::State::Dropped;
    }

private:
    // Holds the lock except while it paints or does a chore. After a stop request the wait still
    // returns true while work remains, so the queue is emptied before the thread ends.
    void work(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (posted_.wait(lock, stop, [&] { return !waiting_.empty() || chore_; })) {
            if (chore_) {
                // Emptied under the lock, so that a chore set while this one runs is kept for the
                // next round.
                const auto chore = std::exchange(chore_, nullptr);
                lock.unlock();
                chore();
                lock.lock();
                continue;
            }
            const std::shared_ptr<Ahead> ahead = std::move(waiting_.front());
            waiting_.pop_front();
            // Dropped jobs stay in the queue until they are reached here.
            if (ahead->state != Ahead::State::Waiting) continue;
            ahead->state = Ahead::State::Painting;
            lock.unlock();
            static_cast<const SvgDrawing&>(*ahead->drawing)
                .paintAlone(ahead->transform, ahead->limit, *ahead->image);
            lock.lock();
            ahead->state = Ahead::State::Done;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<Ahead>> waiting_;
    std::function<void()> chore_;
    std::jthread thread_;  // Last, so that it stops before the rest goes.
};

PainterAhead& painterAhead() {
    static PainterAhead painter;
    return painter;
}

}  // namespace

ImageCache::Entry::~Entry() {
    // A job already being painted runs on; it shares ownership of its drawing and image.
    if (ahead) painterAhead().drop(*ahead);
}

ImageCache::Key ImageCache::keyOf(const std::shared_ptr<const Drawing>& drawing, const Matrix& linear) {
    // Steps of 1/4096 let matrices that differ by rounding errors share an image: 1.0001 gives
    // 4096 like 1, but 1.0002 gives 4097.
    const auto rounded = [](double factor) { return std::lround(factor * 4096); };
    return {drawing.get(), {rounded(linear.a), rounded(linear.b), rounded(linear.c), rounded(linear.d)}};
}

std::shared_ptr<const Image> ImageCache::get(const std::shared_ptr<const Drawing>& drawing,
                                             const Matrix& linear) {
    Entry& entry = entries_[keyOf(drawing, linear)];
    // The job keeps its drawing alive, so an entry with one cannot have expired.
    if (entry.ahead) {
        if (!painterAhead().finish(*entry.ahead))
            new_.push_back({static_cast<const SvgDrawing*>(drawing.get()), linear, entry.ahead->image.get()});
        entry.ahead.reset();
    } else if (entry.drawing.expired()) {  // New, or left by a drawing that once had this address.
        entry.drawing = drawing;
        const auto image = std::make_shared<Image>();
        new_.push_back({static_cast<const SvgDrawing*>(drawing.get()), linear, image.get()});
        entry.image = image;
    }
    entry.lastUsed = frame_;
    return entry.image;
}

void ImageCache::paintAhead(const std::shared_ptr<const Drawing>& drawing, const Matrix& linear,
                            const Box& limit) {
    const auto& svg = static_cast<const SvgDrawing&>(*drawing);
    const Key key = keyOf(drawing, linear);
    const auto kept = entries_.find(key);
    if ((kept != entries_.end() && !kept->second.drawing.expired()) || !svg.paintsAlone(linear, limit))
        return;
    Entry& entry = entries_[key];
    const auto image = std::make_shared<Image>();
    entry.drawing = drawing;
    entry.image = image;
    // After endFrame() this is already the coming frame's number, so dropUnused() in that frame
    // spares the image.
    entry.lastUsed = frame_;
    entry.ahead = std::make_shared<Ahead>(Ahead{drawing, linear, limit, image});
    painterAhead().post(entry.ahead);
}

void ImageCache::forgetFonts() {
    SvgDrawing::forgetFonts();
    painterAhead().between(SvgDrawing::forgetFontsOfThisThread);
}

void ImageCache::dropUnused() {
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.lastUsed != frame_; });
}

bool ImageCache::endFrame(size_t budgetInPixels) {
    const long shown = frame_++;
    const bool painted = !std::exchange(new_, {}).empty();
    if (painted) keepWithin(budgetInPixels, shown);
    SvgDrawing::letSparePixelsGo();
    return painted;
}

void ImageCache::keepWithin(size_t budgetInPixels, long shown) {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.drawing.expired(); });

    std::multimap<long, Key, std::greater<>> newestFirst;
    for (const auto& [key, entry] : entries_) newestFirst.emplace(entry.lastUsed, key);
    size_t pixels = 0;
    // Dropped images still count towards the sum. With a budget of 100 and sizes 60, 50 and 10,
    // newest first, the 50 goes at 110 and the 10 at 120, unless the frame just shown used them.
    for (const auto& [lastUsed, key] : newestFirst) {
        const Entry& entry = entries_.at(key);
        if (entry.ahead) continue;  // Not to be read until it is asked for.
        pixels += static_cast<size_t>(entry.image->width) * entry.image->height;
        if (pixels > budgetInPixels && lastUsed != shown) entries_.erase(key);
    }
}

}  // namespace chinup
