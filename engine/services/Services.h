#pragma once
// The current implementation of every device service. Until something else is set, each accessor
// makes the desktop implementation (settings from DeviceServicesConfig). Tests set scriptable ones
// (or call UseScripted, including the Scripted*.h headers they script through) and Reset afterwards.
#include <functional>
#include <memory>

#include "engine/services/AdNetwork.h"
#include "engine/services/Analytics.h"
#include "engine/services/AppShell.h"
#include "engine/services/Consent.h"
#include "engine/services/CrashReports.h"
#include "engine/services/Gallery.h"
#include "engine/services/InstalledApps.h"
#include "engine/services/Keyboard.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/PushMessaging.h"
#include "engine/services/ScreenRecorder.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/StoreReview.h"
#include "engine/services/UrlOpener.h"

namespace engine {

class App;
class Image;
class DesktopAdNetwork;
class ScriptedAdNetwork;
class ScriptedConsent;
class ScriptedAnalytics;
class ScriptedCrashReports;
class ScriptedNotifications;
class ScriptedPushMessaging;
class ScriptedAppShell;
class ScriptedStoreReview;
class ScriptedShareSheet;
class ScriptedGallery;
class ScriptedScreenRecorder;
class ScriptedUrlOpener;
class ScriptedKeyboard;
class ListedInstalledApps;

class Services {
public:
    static AdNetwork& Ads();
    static Consent& ConsentService();
    static Analytics& AnalyticsService();
    static CrashReports& Crashes();
    static LocalNotifications& Notifications();
    static PushMessaging& Push();
    static AppShell& Shell();
    static StoreReview& Review();
    static ShareSheet& Share();
    static Gallery& Photos();
    static ScreenRecorder& Recorder();
    static UrlOpener& Urls();
    static Keyboard& Keys();
    static InstalledApps& Apps();

    static void SetAds(std::shared_ptr<AdNetwork> s);
    static void SetConsent(std::shared_ptr<Consent> s);
    static void SetAnalytics(std::shared_ptr<Analytics> s);
    static void SetCrashReports(std::shared_ptr<CrashReports> s);
    static void SetNotifications(std::shared_ptr<LocalNotifications> s);
    static void SetPush(std::shared_ptr<PushMessaging> s);
    static void SetShell(std::shared_ptr<AppShell> s);
    static void SetReview(std::shared_ptr<StoreReview> s);
    static void SetShare(std::shared_ptr<ShareSheet> s);
    static void SetGallery(std::shared_ptr<Gallery> s);
    static void SetRecorder(std::shared_ptr<ScreenRecorder> s);
    static void SetUrls(std::shared_ptr<UrlOpener> s);
    // Where the screen recorder takes the composited frame from (the backend's frame buffer, set
    // when the engine's modules are installed). Kept across Reset.
    static void SetScreenFrame(std::function<const Image*()> frame);
    static void SetKeyboard(std::shared_ptr<Keyboard> s);
    static void SetApps(std::shared_ptr<InstalledApps> s);

    // The desktop implementations, made now. In a window the test ad waits for the player and URLs
    // open in the browser; headless, the test ad closes itself and nothing leaves the app. Both
    // draw the ad panel and banner into the frame (FrameBuffer::Compose).
    static void UseDesktop(bool headless);

    // Fresh scriptable implementations of every service, returned for scripting.
    struct Scripted {
        std::shared_ptr<ScriptedAdNetwork> ads;
        std::shared_ptr<ScriptedConsent> consent;
        std::shared_ptr<ScriptedAnalytics> analytics;
        std::shared_ptr<ScriptedCrashReports> crashes;
        std::shared_ptr<ScriptedNotifications> notifications;
        std::shared_ptr<ScriptedPushMessaging> push;
        std::shared_ptr<ScriptedAppShell> shell;
        std::shared_ptr<ScriptedStoreReview> review;
        std::shared_ptr<ScriptedShareSheet> share;
        std::shared_ptr<ScriptedGallery> gallery;
        std::shared_ptr<ScriptedScreenRecorder> recorder;
        std::shared_ptr<ScriptedUrlOpener> urls;
        std::shared_ptr<ScriptedKeyboard> keyboard;
        std::shared_ptr<ListedInstalledApps> apps;
    };
    static Scripted UseScripted();

    // The desktop ad network when it is the current one (for drawing its panel), else null.
    static DesktopAdNetwork* DesktopAds();

    // Forgets every implementation and the settings read; the next use makes desktop ones again.
    static void Reset();
};

}  // namespace engine
