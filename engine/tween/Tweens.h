#pragma once
// Entry point of the tween module: creates tweens and sequences on the current App's manager and
// kills them by target or id.
//
//   Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5)
//       .SetEase(Ease::OutBack, 1.5f).SetDelay(0.5).SetTarget(node).OnComplete(done);
//
// The manager steps in the App's tween slot with the frame's scaled or unscaled delta; a tween
// created before that slot moves in the same frame. It installs itself on the current App on first
// use; a new App gets a fresh manager.
#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class App;
class Camera;
class Component;
class Material;
class Node;
class TweenManager;

class Tweens {
public:
    // Puts a manager on app (replacing none that is there) with these settings.
    static void Install(App& app, const TweenSettings& settings = {});
    // Changes the settings of the current manager; capacities take effect at once.
    static void Init(const TweenSettings& settings);
    static void SetCapacity(size_t tweens, size_t sequences);
    static const TweenSettings& Settings();
    // Steps the current manager by hand (the App's slot does this every frame).
    static void Update(double scaled, double unscaled);

    // A tween of any value through a getter and a setter. Values: float (any number), Vec2, Vec3, Color.
    template <class Getter, class Setter, class T>
    static engine::Tween To(Getter&& getter, Setter&& setter, const T& end, double duration) {
        using V = TweenValueOfT<T>;
        static_assert(TweenableValue<V>, "tweens drive float, Vec2, Vec3 or Color");
        TweenChannel<V> ch;
        ch.getter = std::function<V()>(std::forward<Getter>(getter));
        ch.setter = std::function<void(V)>(std::forward<Setter>(setter));
        ch.end = static_cast<V>(end);
        return Make(TweenValue(std::move(ch)), duration);
    }
    static engine::Sequence Sequence();
    // Runs fn after seconds; a tween with no value.
    static engine::Tween DelayedCall(double seconds, std::function<void()> fn);

    // Kills the tweens and sequences of a target (not those inside sequences); complete jumps them
    // to the end and runs their completions first. Returns how many.
    template <class T>
    static int Kill(const T* target, bool complete = false) {
        return KillKey(TweenTargetKey(target), complete);
    }
    template <class T>
    static int Complete(const T* target) {
        return KillKey(TweenTargetKey(target), true);
    }
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    template <class T>
    static bool IsTweening(const T* target) {
        return CountKey(TweenTargetKey(target)) > 0;
    }
    template <class T>
    static int Count(const T* target) {
        return CountKey(TweenTargetKey(target));
    }
    static int CountById(std::string_view id);
    static size_t ActiveCount();
    static size_t PooledCount();

    // Node transforms; a component's overload moves its node and makes the component the target.
    static engine::Tween LocalMove(Node* node, Vec3 to, double duration);
    static engine::Tween LocalMoveX(Node* node, float to, double duration);
    static engine::Tween LocalMoveY(Node* node, float to, double duration);
    static engine::Tween Move(Node* node, Vec3 to, double duration);
    static engine::Tween Scale(Node* node, Vec3 to, double duration);
    static engine::Tween Scale(Node* node, float to, double duration);
    static engine::Tween Rotate(Node* node, float degrees, double duration);
    static engine::Tween LocalMove(Component* c, Vec3 to, double duration);
    static engine::Tween LocalMoveX(Component* c, float to, double duration);
    static engine::Tween LocalMoveY(Component* c, float to, double duration);
    static engine::Tween Move(Component* c, Vec3 to, double duration);
    static engine::Tween Scale(Component* c, Vec3 to, double duration);
    static engine::Tween Scale(Component* c, float to, double duration);

    // Material properties. A material is no engine object: link the tween to its owner with
    // SetLink so it stops with it.
    static engine::Tween MaterialFloat(Material* m, std::string_view property, float to, double duration);
    static engine::Tween MaterialColor(Material* m, std::string_view property, engine::Color to,
                                       double duration);
    static engine::Tween MaterialColor(Material* m, engine::Color to, double duration);

    // Alpha of a canvas group (GetAlpha/SetAlpha) or of a graphic's colour (color/SetColor).
    template <class G>
    static engine::Tween Fade(G* g, float to, double duration) {
        if constexpr (requires(G & x) {
                          x.SetAlpha(float{});
                          static_cast<float>(x.GetAlpha());
                      }) {
            return To([g] { return static_cast<float>(g->GetAlpha()); }, [g](float a) { g->SetAlpha(a); }, to,
                      duration)
                .SetTarget(g);
        } else {
            static_assert(
                requires(G & x) {
                    x.SetColor(engine::Color{});
                    engine::Color(x.color());
                },
                "Fade needs GetAlpha/SetAlpha or color/SetColor");
            return To([g] { return engine::Color(g->color()).a; },
                      [g](float a) { g->SetColor(engine::Color(g->color()).WithAlpha(a)); }, to, duration)
                .SetTarget(g);
        }
    }
    // Fades g in, keeps it for hold seconds and fades it out again: the life of a toast.
    template <class G>
    static engine::Sequence FadeInHoldOut(G* g, double fade, double hold) {
        auto seq = Sequence();
        seq.Append(Fade(g, 1, fade)).AppendInterval(hold).Append(Fade(g, 0, fade)).SetTarget(g);
        return seq;
    }
    template <class G>
    requires requires(G& x) {
        x.SetColor(engine::Color{});
        engine::Color(x.color());
    }
    static engine::Tween ColorTo(G* g, engine::Color to, double duration) {
        return To([g] { return engine::Color(g->color()); }, [g](engine::Color c) { g->SetColor(c); }, to,
                  duration)
            .SetTarget(g);
    }
    // Rect transforms (anchoredPosition/SetAnchoredPosition, sizeDelta/SetSizeDelta).
    template <class R>
    requires requires(R& x) {
        x.SetAnchoredPosition(Vec2{});
        Vec2(x.anchoredPosition());
    }
    static engine::Tween AnchorPos(R* r, Vec2 to, double duration) {
        return To([r] { return Vec2(r->anchoredPosition()); }, [r](Vec2 p) { r->SetAnchoredPosition(p); }, to,
                  duration)
            .SetTarget(r);
    }
    template <class R>
    requires requires(R& x) {
        x.SetAnchoredPosition(Vec2{});
        Vec2(x.anchoredPosition());
    }
    static engine::Tween AnchorPosX(R* r, float to, double duration) {
        return To([r] { return Vec2(r->anchoredPosition()).x; },
                  [r](float v) {
                      r->SetAnchoredPosition({v, Vec2(r->anchoredPosition()).y});
                  },
                  to, duration)
            .SetTarget(r);
    }
    template <class R>
    requires requires(R& x) {
        x.SetAnchoredPosition(Vec2{});
        Vec2(x.anchoredPosition());
    }
    static engine::Tween AnchorPosY(R* r, float to, double duration) {
        return To([r] { return Vec2(r->anchoredPosition()).y; },
                  [r](float v) {
                      r->SetAnchoredPosition({Vec2(r->anchoredPosition()).x, v});
                  },
                  to, duration)
            .SetTarget(r);
    }
    template <class R>
    requires requires(R& x) {
        x.SetSizeDelta(Vec2{});
        Vec2(x.sizeDelta());
    }
    static engine::Tween SizeDelta(R* r, Vec2 to, double duration) {
        return To([r] { return Vec2(r->sizeDelta()); }, [r](Vec2 s) { r->SetSizeDelta(s); }, to, duration)
            .SetTarget(r);
    }
    // Cameras: the orthographic size; the position moves the camera's node (Move with the camera).
    static engine::Tween OrthoSize(Camera* camera, float to, double duration);

private:
    static engine::Tween LocalMoveAxis(Node* node, float Vec3::*axis, float to, double duration);
    static TweenManager& Manager();
    static engine::Tween Make(TweenValue value, double duration);
    static int KillKey(const void* key, bool complete);
    static int CountKey(const void* key);
};

}  // namespace engine
