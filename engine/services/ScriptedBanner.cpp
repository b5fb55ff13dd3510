/*
 * Plays a banner's life from the network's scripts: Load fetches a scripted result and reports it
 * later through ServiceQueue, while Show, Hide and Destroy change flags at once and record the
 * call. The network is held weakly; once it is gone the flags still change, but Load does nothing.
 * Destroy is final, and later calls are ignored.
 */
#include "engine/services/ScriptedBanner.h"

#include "engine/services/ScriptedAdNetwork.h"
#include "engine/services/ServiceQueue.h"

namespace engine {

ScriptedBanner::ScriptedBanner(std::weak_ptr<ScriptedAdNetwork> network, std::string unitId, int height)
    : network_(std::move(network)), unitId_(std::move(unitId)), height_(height) {}

void ScriptedBanner::Load(const AdRequest& request) {
    auto net = network_.lock();
    if (!net || destroyed_) return;
    net->Record("banner load", AdFormat::Banner, unitId_, request.extras);
    AdLoadScript s = net->NextLoad(AdFormat::Banner);
    std::optional<AdValue> paid = net->paidValue();
    ServiceQueue::Post(
        [self = shared_from_this(), s, paid] {
            // Destroy may have come between the request and its answer; then no event is raised.
            if (self->destroyed_) return;
            if (!s.fill) {
                // loaded_ is left alone, so a banner that loaded earlier stays visible after a
                // failed reload.
                self->onLoadFailed.Invoke(s.error);
                return;
            }
            self->loaded_ = true;
            self->onLoaded.Invoke();
            if (paid) self->onPaid.Invoke(*paid);
        },
        s.latency);
}

void ScriptedBanner::Show() {
    if (destroyed_) return;
    hidden_ = false;
    if (auto net = network_.lock()) net->Record("banner show", AdFormat::Banner, unitId_);
}

void ScriptedBanner::Hide() {
    if (destroyed_) return;
    hidden_ = true;
    if (auto net = network_.lock()) net->Record("banner hide", AdFormat::Banner, unitId_);
}

void ScriptedBanner::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (auto net = network_.lock()) net->Record("banner destroy", AdFormat::Banner, unitId_);
}

}  // namespace engine
