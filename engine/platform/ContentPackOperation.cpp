/*
 * Settles an operation once: Finish fixes the status before it runs the stored callbacks, and
 * OnDone answers latecomers on the spot.
 */
#include "engine/platform/ContentPackOperation.h"

namespace engine {

void ContentPackOperation::OnDone(Callback cb) {
    if (!cb) return;
    if (IsDone()) {
        cb(*this);
        return;
    }
    onDone_.push_back(std::move(cb));
}

WaitAwaiter ContentPackOperation::Wait() {
    // The captured handle keeps the operation alive while the wait condition exists.
    auto self = shared_from_this();
    return Wait::UntilFn([self] { return self->IsDone(); });
}

void ContentPackOperation::Finish(bool ok, std::string error) {
    if (IsDone()) return;
    status_ = ok ? Status::Succeeded : Status::Failed;
    error_ = std::move(error);
    if (ok) progress_.downloadedBytes = progress_.totalBytes;
    // Moved out first, so a callback that changes onDone_ cannot disturb the loop below.
    auto callbacks = std::move(onDone_);
    onDone_.clear();
    onProgress_ = nullptr;
    auto keep = shared_from_this();  // a callback may drop the caller's last handle
    for (auto& cb : callbacks) cb(*this);
}

void ContentPackOperation::Progress(uint64_t downloaded, uint64_t total) {
    progress_.downloadedBytes = downloaded;
    progress_.totalBytes = total;
    if (onProgress_) {
        // The copy stays valid if the callback replaces or clears onProgress_ while it runs.
        auto cb = onProgress_;
        cb(*this);
    }
}

}  // namespace engine
