#pragma once
// Runs the tweens of one App: creation from the pool, the per-frame step, kills and recycling.
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/TweenSettings.h"
#include "engine/tween/TweenState.h"

namespace engine {

class App;

class TweenManager {
public:
    TweenManager(App* app, const TweenSettings& settings);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;

    App* app() const { return app_; }
    const TweenSettings& settings() const { return settings_; }
    void Apply(const TweenSettings& settings);

    std::shared_ptr<TweenState> Create(TweenState::Kind kind);
    // One step: scaled tweens move by scaled, unscaled ones by unscaled seconds.
    void Update(double scaled, double unscaled);

    int KillTarget(const void* key, bool complete);
    int KillId(std::string_view id, bool complete);
    int KillAll(bool complete);
    int CountTarget(const void* key) const;
    int CountId(std::string_view id) const;
    // Tweens and sequences not yet killed, nested ones excluded.
    size_t ActiveCount() const;
    size_t PooledCount() const { return pool_.size(); }

    // Writes a tween message when the level passes the settings' filter.
    void Write(LogLevel level, std::string_view message) const;

    // Runs f on the state; an exception drops that tween and is logged, never passed on.
    template <class F>
    void Guard(TweenState& s, F&& f) {
        // Callbacks may kill other tweens meanwhile; no slot is reset while a tween runs.
        ++busy_;
        struct Done {
            int& n;
            ~Done() { --n; }
        } done{busy_};
        try {
            f();
        } catch (const std::exception& e) {
            Failed(s, e.what());
        } catch (...) {
            Failed(s, "unknown exception");
        }
    }

private:
    template <class Pred>
    int KillWhere(Pred pred, bool complete);
    void Failed(TweenState& s, std::string_view what);
    void Compact();
    void Release(std::shared_ptr<TweenState> s);
    void Uncount(const TweenState& s);
    void Reserve();

    App* app_;
    TweenSettings settings_;
    std::vector<std::shared_ptr<TweenState>> active_;
    std::vector<std::shared_ptr<TweenState>> pool_;
    std::vector<std::shared_ptr<TweenState>> released_;
    size_t liveTweens_ = 0, liveSequences_ = 0;
    bool updating_ = false;
    int busy_ = 0;
};

}  // namespace engine
