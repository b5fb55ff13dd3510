/*
 * Keeps one shared instance per device service in a static registry and hands it out by reference.
 * An empty slot is filled with the desktop implementation on first access, unless a setter,
 * UseScripted or UseDesktop has filled it before. Settings are loaded once, when first asked for,
 * and cached until Reset. The registry takes no lock, so callers have to keep their access to one
 * thread at a time.
 */
#include "engine/services/Services.h"

#include "engine/services/DesktopAdNetwork.h"
#include "engine/services/DesktopAnalytics.h"
#include "engine/services/DesktopAppShell.h"
#include "engine/services/DesktopConsent.h"
#include "engine/services/DesktopCrashReports.h"
#include "engine/services/DesktopGallery.h"
#include "engine/services/DesktopKeyboard.h"
#include "engine/services/DesktopNotifications.h"
#include "engine/services/DesktopPushMessaging.h"
#include "engine/services/DesktopScreenRecorder.h"
#include "engine/services/DesktopShareSheet.h"
#include "engine/services/DesktopStoreReview.h"
#include "engine/services/DesktopUrlOpener.h"
#include "engine/services/DeviceRecords.h"
#include "engine/services/ScriptedAdNetwork.h"
#include "engine/services/ScriptedAnalytics.h"
#include "engine/services/ScriptedAppShell.h"
#include "engine/services/ScriptedConsent.h"
#include "engine/services/ScriptedCrashReports.h"
#include "engine/services/ScriptedGallery.h"
#include "engine/services/ScriptedKeyboard.h"
#include "engine/services/ScriptedNotifications.h"
#include "engine/services/ScriptedPushMessaging.h"
#include "engine/services/ScriptedScreenRecorder.h"
#include "engine/services/ScriptedShareSheet.h"
#include "engine/services/ScriptedStoreReview.h"
#include "engine/services/ScriptedUrlOpener.h"

namespace engine {

namespace {

struct Registry {
    // Starts as true, so the ad network and URL opener made on demand before any UseDesktop(false)
    // are headless ones.
    bool headless = true;
    std::shared_ptr<AdNetwork> ads;
    std::shared_ptr<Consent> consent;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<CrashReports> crashes;
    std::shared_ptr<LocalNotifications> notifications;
    std::shared_ptr<PushMessaging> push;
    std::shared_ptr<AppShell> shell;
    std::shared_ptr<StoreReview> review;
    std::shared_ptr<ShareSheet> share;
    std::shared_ptr<Gallery> gallery;
    std::shared_ptr<ScreenRecorder> recorder;
    std::shared_ptr<UrlOpener> urls;
    std::shared_ptr<Keyboard> keyboard;
    std::shared_ptr<InstalledApps> apps;
};

// Held apart from Registry because Reset replaces the whole registry, and the frame source has to
// outlive that.
std::function<const Image*()>& ScreenFrame() {
    static std::function<const Image*()> frame;
    return frame;
}

// A function-local static is built at first use, so callers do not depend on the order in which
// static objects are initialised.
Registry& R() {
    static Registry r;
    return r;
}

// Read from the configuration at first use after a Reset.
struct SettingsState {
    ServicesSettings settings;
    bool loaded = false;
};
SettingsState& SettingsSlot() {
    static SettingsState s;
    return s;
}
const ServicesSettings& Settings() {
    SettingsState& s = SettingsSlot();
    if (!s.loaded) {
        s.settings = ServicesSettings::Load();
        // The records file is set together with the settings, so it takes effect when the first
        // service that needs settings is made. The shell, review and keyboard are built without
        // settings and do not trigger it.
        DeviceRecords::SetFile(s.settings.requestsFile);
        s.loaded = true;
    }
    return s.settings;
}

// Runs make only while the slot is empty, so setting a service to null brings the desktop one back
// at the next access. The reference is good only as long as something still owns the instance.
template <class T, class Make>
T& Get(std::shared_ptr<T>& slot, Make make) {
    if (!slot) slot = make();
    return *slot;
}

}  // namespace

AdNetwork& Services::Ads() {
    return Get(R().ads, [] { return std::make_shared<DesktopAdNetwork>(Settings(), R().headless); });
}
Consent& Services::ConsentService() {
    return Get(R().consent, [] { return std::make_shared<DesktopConsent>(Settings()); });
}
Analytics& Services::AnalyticsService() {
    return Get(R().analytics, [] { return std::make_shared<DesktopAnalytics>(Settings()); });
}
CrashReports& Services::Crashes() {
    return Get(R().crashes, [] { return std::make_shared<DesktopCrashReports>(Settings()); });
}
LocalNotifications& Services::Notifications() {
    return Get(R().notifications, [] { return std::make_shared<DesktopNotifications>(Settings()); });
}
PushMessaging& Services::Push() {
    // Start runs before the slot is filled, so it must not call Services::Push itself: that would
    // find the slot empty and build another instance. An object passed to SetPush is not started
    // here.
    return Get(R().push, [] {
        auto p = std::make_shared<DesktopPushMessaging>(Settings());
        p->Start();
        return p;
    });
}
AppShell& Services::Shell() {
    return Get(R().shell, [] { return std::make_shared<DesktopAppShell>(); });
}
StoreReview& Services::Review() {
    return Get(R().review, [] { return std::make_shared<DesktopStoreReview>(); });
}
ShareSheet& Services::Share() {
    return Get(R().share, [] { return std::make_shared<DesktopShareSheet>(Settings()); });
}
Gallery& Services::Photos() {
    return Get(R().gallery, [] { return std::make_shared<DesktopGallery>(Settings()); });
}
ScreenRecorder& Services::Recorder() {
    return Get(R().recorder, [] {
        // The frame as composited for the screen, ads and banner included, in a window and headless.
        return std::make_shared<DesktopScreenRecorder>(Settings().RecorderVideo(), Settings().recorderQueueFrames,
                                                       [] { return ScreenFrame() ? ScreenFrame()() : nullptr; });
    });
}
UrlOpener& Services::Urls() {
    return Get(R().urls, [] { return std::make_shared<DesktopUrlOpener>(!R().headless, Settings().openerProgram); });
}
Keyboard& Services::Keys() {
    return Get(R().keyboard, [] { return std::make_shared<DesktopKeyboard>(); });
}
InstalledApps& Services::Apps() {
    return Get(R().apps, [] { return std::make_shared<ListedInstalledApps>(Settings().installedApps); });
}

// Each setter swaps the slot and gives up the registry's share of the previous instance.
// References taken earlier do not follow the change, so fetch the service again after setting it.
void Services::SetAds(std::shared_ptr<AdNetwork> s) { R().ads = std::move(s); }
void Services::SetConsent(std::shared_ptr<Consent> s) { R().consent = std::move(s); }
void Services::SetAnalytics(std::shared_ptr<Analytics> s) { R().analytics = std::move(s); }
void Services::SetCrashReports(std::shared_ptr<CrashReports> s) { R().crashes = std::move(s); }
void Services::SetNotifications(std::shared_ptr<LocalNotifications> s) { R().notifications = std::move(s); }
void Services::SetPush(std::shared_ptr<PushMessaging> s) { R().push = std::move(s); }
void Services::SetShell(std::shared_ptr<AppShell> s) { R().shell = std::move(s); }
void Services::SetReview(std::shared_ptr<StoreReview> s) { R().review = std::move(s); }
void Services::SetShare(std::shared_ptr<ShareSheet> s) { R().share = std::move(s); }
void Services::SetGallery(std::shared_ptr<Gallery> s) { R().gallery = std::move(s); }
void Services::SetRecorder(std::shared_ptr<ScreenRecorder> s) { R().recorder = std::move(s); }
void Services::SetScreenFrame(std::function<const Image*()> frame) { ScreenFrame() = std::move(frame); }
void Services::SetUrls(std::shared_ptr<UrlOpener> s) { R().urls = std::move(s); }
void Services::SetKeyboard(std::shared_ptr<Keyboard> s) { R().keyboard = std::move(s); }
void Services::SetApps(std::shared_ptr<InstalledApps> s) { R().apps = std::move(s); }

// Reset comes first so that instances set earlier, scripted ones included, are replaced and the
// settings are read afresh. The flag has to be stored before Ads and Urls, which pass it to their
// constructors. The accessors are called here only to fill their slots.
void Services::UseDesktop(bool headless) {
    Reset();
    R().headless = headless;
    Ads();
    ConsentService();
    AnalyticsService();
    Crashes();
    Notifications();
    Push();
    Shell();
    Review();
    Share();
    Photos();
    Recorder();
    Urls();
    Keys();
    Apps();
}

// Puts the same instances into the result and the registry, so what a test scripts is what callers
// of the accessors reach. The headless flag and loaded settings are left alone, and the returned
// pointers keep the objects alive after a Reset.
Services::Scripted Services::UseScripted() {
    Scripted s;
    s.ads = std::make_shared<ScriptedAdNetwork>();
    s.consent = std::make_shared<ScriptedConsent>();
    s.analytics = std::make_shared<ScriptedAnalytics>();
    s.crashes = std::make_shared<ScriptedCrashReports>();
    s.notifications = std::make_shared<ScriptedNotifications>();
    s.push = std::make_shared<ScriptedPushMessaging>();
    s.shell = std::make_shared<ScriptedAppShell>();
    s.review = std::make_shared<ScriptedStoreReview>();
    s.share = std::make_shared<ScriptedShareSheet>();
    s.gallery = std::make_shared<ScriptedGallery>();
    s.recorder = std::make_shared<ScriptedScreenRecorder>();
    s.urls = std::make_shared<ScriptedUrlOpener>();
    s.keyboard = std::make_shared<ScriptedKeyboard>();
    // The same class as the desktop service, here built without the configured list of apps.
    s.apps = std::make_shared<ListedInstalledApps>();
    Registry& r = R();
    r.ads = s.ads;
    r.consent = s.consent;
    r.analytics = s.analytics;
    r.crashes = s.crashes;
    r.notifications = s.notifications;
    r.push = s.push;
    r.shell = s.shell;
    r.review = s.review;
    r.share = s.share;
    r.gallery = s.gallery;
    r.recorder = s.recorder;
    r.urls = s.urls;
    r.keyboard = s.keyboard;
    r.apps = s.apps;
    return s;
}

// Reads the slot directly instead of calling Ads(), so asking never creates a network.
DesktopAdNetwork* Services::DesktopAds() { return dynamic_cast<DesktopAdNetwork*>(R().ads.get()); }

void Services::Reset() {
    // Carried over because a fresh Registry says true: after UseDesktop(false), services made
    // following a Reset are still windowed ones.
    const bool headless = R().headless;
    R() = Registry{};
    R().headless = headless;
    // Only the flag is cleared. The old values stay until the next Settings() call loads over them
    // in the same object.
    SettingsSlot().loaded = false;
}

}  // namespace engine
