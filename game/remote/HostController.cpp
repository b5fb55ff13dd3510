/*
 * Two probes in sequence settle which host the process uses. CheckAccessToHosts resets the shared
 * GameSessionData fields to the default host, and CheckRoutine changes them only after the default
 * host has failed. isChecking stays set from the call until the choice is made.
 */
#include "game/remote/HostController.h"

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "game/core/GameSessionData.h"

namespace game::remote {

using core::GameSessionData;
using engine::Log;

void HostController::ApplyConfig(const configs::HostsConfig& hosts) {
    scheme = hosts.scheme;
    defaultHost = hosts.defaultHost;
    fallbackHost = hosts.fallbackHost;
    timeout = hosts.timeout;
}

void HostController::CheckAccessToHosts(std::function<void()> onComplete) {
    if (isChecking) return;
    Log::Info("Checking access to web servers...");
    isChecking = true;
    StopAllRoutines();
    GameSessionData::overrideHost = defaultHost;
    GameSessionData::needOverrideHost = false;
    StartRoutine(CheckRoutine(std::move(onComplete)));
}

engine::Routine HostController::CheckRoutine(std::function<void()> onComplete) {
    bool reachable = false;
    co_await Probe(scheme + defaultHost, &reachable);
    if (!reachable) {
        bool fallbackReachable = false;
        co_await Probe(scheme + fallbackHost, &fallbackReachable);
        // The fallback is taken whatever its answer: there is nowhere else to go.
        GameSessionData::overrideHost = fallbackHost;
        GameSessionData::needOverrideHost = true;
    }
    // Cleared before the callback, so a check started from onComplete is not ignored.
    isChecking = false;
    if (onComplete) onComplete();
}

// url is taken by value so that the coroutine owns it across the wait; reachable points into the
// awaiting CheckRoutine, which outlasts the probe.
engine::Routine HostController::Probe(std::string url, bool* reachable) {
    auto request = engine::Http::Get(url, {.timeoutSeconds = timeout});
    co_await request->Wait();
    *reachable = request->IsSuccess();
    if (*reachable)
        Log::Info("Access is available to server: " + url);
    else
        Log::Error("No access to server: " + url);
}

}  // namespace game::remote
