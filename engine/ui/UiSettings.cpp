/*
 * Keeps one UiSettings in a function-local static and fills it from the configuration on the first
 * Get. Reload reads into a fresh UiConfig and copies the result over; Reset restores the defaults
 * and clears the flag that Get checks. Get returns a reference to that one object, so both also
 * change what earlier callers hold.
 */
#include "engine/ui/UiSettings.h"

#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"
#include "engine/platform/Json.h"

namespace engine::ui {

namespace {
struct UiConfig {
    // Has to stay above the other members: they initialise in declaration order and take their
    // defaults from it.
    UiSettings s;
    static auto Fields() {
        return std::tuple{Field("defaultFont", &UiConfig::defaultFont),
                          Field("boldFont", &UiConfig::boldFont),
                          Field("dragThreshold", &UiConfig::dragThreshold),
                          Field("normalTint", &UiConfig::normalTint),
                          Field("pressedTint", &UiConfig::pressedTint),
                          Field("disabledTint", &UiConfig::disabledTint),
                          Field("scrollWheelStep", &UiConfig::scrollWheelStep)};
    }
    std::string defaultFont = s.defaultFont, boldFont = s.boldFont;
    float dragThreshold = s.dragThreshold;
    Vec4 normalTint = s.normalTint, pressedTint = s.pressedTint, disabledTint = s.disabledTint;
    float scrollWheelStep = s.scrollWheelStep;
};

UiSettings& Current() {
    static UiSettings s;
    return s;
}
bool& Loaded() {
    static bool loaded = false;
    return loaded;
}
}  // namespace

void UiSettings::Reload() {
    // Starts from the defaults, not from Current(), so values of an earlier read don't linger.
    UiConfig c;
    if (Config::Has("UiConfig")) Config::Read("UiConfig", c);
    UiSettings& s = Current();
    s.defaultFont = c.defaultFont;
    s.boldFont = c.boldFont;
    s.dragThreshold = c.dragThreshold;
    s.normalTint = c.normalTint;
    s.pressedTint = c.pressedTint;
    s.disabledTint = c.disabledTint;
    s.scrollWheelStep = c.scrollWheelStep;
    Loaded() = true;
}

void UiSettings::Reset() {
    Current() = UiSettings{};
    Loaded() = false;
}

const UiSettings& UiSettings::Get() {
    if (!Loaded()) Reload();
    return Current();
}

}  // namespace engine::ui
