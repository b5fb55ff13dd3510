#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/platform/Files.h"
#include "engine/services/DesktopAppShell.h"
#include "engine/services/DesktopGallery.h"
#include "engine/services/DesktopShareSheet.h"
#include "engine/services/DeviceRecords.h"
#include "engine/services/ScriptedAdNetwork.h"
#include "engine/services/ScriptedAppShell.h"
#include "engine/services/ScriptedKeyboard.h"
#include "engine/services/ScriptedScreenRecorder.h"
#include "engine/services/Services.h"
#include "engine/services/UrlOpener.h"

using namespace engine;

TEST(UrlOpener, OnlyWebMailAndStoreAddressesLeaveTheApp) {
    const std::vector<std::pair<std::string, bool>> table = {
        {"https://example.org/privacy", true}, {"HTTP://example.org", true},  {"mailto:help@example.org", true},
        {"market://details?id=app", true},      {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},              {"https://", false},          {"https://a.b/\n--x", false},
        {"https://a b", false},                 {"", false},
    };
    for (auto& [url, ok] : table) EXPECT_EQ(UrlOpener::Allowed(url), ok) << url;
}

TEST(Gallery, DesktopSavesIntoTheAlbumFolderAndKeepsNamesInside) {
    testsupport::HeadlessGame game;
    ServicesSettings s;
    s.galleryFolder = Files::InData("pictures");
    DesktopGallery g(s);
    EXPECT_EQ(Gallery::SafeName("../../evil.png"), "evil.png");
    EXPECT_EQ(Gallery::SafeName(".."), "");
    std::string saved;
    bool ok = false;
    g.SaveImage({1, 2, 3}, "VelmoDorsel", "9-5-7.png", [&](bool o, const std::string& p) {
        ok = o;
        saved = p;
    });
    game.RunFrames(1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(saved, Files::InData("pictures/VelmoDorsel/9-5-7.png"));
    EXPECT_EQ(Files::Size(saved), 3u);
    g.SaveVideo(Files::InData("missing.mp4"), "VelmoDorsel", "v.mp4", [&](bool o, const std::string&) { ok = o; });
    game.RunFrames(1);
    EXPECT_FALSE(ok);
    auto records = Files::ReadText(Files::InData(DeviceRecords::file()));
    ASSERT_TRUE(records);
    EXPECT_NE(records->find("\"service\":\"gallery\",\"request\":\"save image\""), std::string::npos);
}

TEST(Gallery, AFolderNameThatIsNotUtf8IsRecordedInsteadOfThrowing) {
    testsupport::HeadlessGame game;
    ServicesSettings s;
    s.galleryFolder = Files::InData("Bilder-J\xf6rg");  // a Latin-1 home folder
    DesktopGallery g(s);
    bool ok = false;
    EXPECT_NO_THROW(g.SaveImage({1, 2, 3}, "VelmoDorsel", "a.png", [&](bool o, const std::string&) { ok = o; }));
    game.RunFrames(1);
    EXPECT_TRUE(ok);
    auto records = Files::ReadText(Files::InData(DeviceRecords::file()));
    ASSERT_TRUE(records);
    EXPECT_NE(records->find("\"request\":\"save image\""), std::string::npos);
}

TEST(ShareSheet, DesktopCopiesSharedFilesOut) {
    testsupport::HeadlessGame game;
    ServicesSettings s;
    s.galleryFolder = Files::InData("pictures");
    s.installedApps = {"com.example.video"};
    DesktopShareSheet sheet(s);
    Files::WriteText(Files::InData("share_image.png"), "png");
    ShareResult result;
    sheet.Share({{Files::InData("share_image.png")}, "VelmoDorsel", "VelmoDorsel\nlink", "link", ""},
                [&](const ShareResult& r) { result = r; });
    EXPECT_TRUE(result.result.empty());
    game.RunFrames(1);
    EXPECT_EQ(result.result, "Shared");
    EXPECT_TRUE(Files::IsFile(Files::InData("pictures/Shared/share_image.png")));
    EXPECT_TRUE(sheet.HasTarget("com.example.video"));
    EXPECT_FALSE(sheet.HasTarget("com.example.other"));
}

TEST(DeviceServices, RegistryHandsOutScriptedServicesAndShellRecordsQuit) {
    testsupport::HeadlessGame game;
    auto scripted = Services::UseScripted();
    EXPECT_EQ(&Services::Ads(), scripted.ads.get());
    scripted.shell->SetQuitsApp(true);
    Services::Shell().OpenAppSettings();
    Services::Shell().Quit();
    EXPECT_EQ(scripted.shell->settingsOpened(), 1);
    EXPECT_TRUE(game.app().quitRequested());
    EXPECT_TRUE(game.app().paused()) << "quitting pauses first";

    Services::Reset();
    DesktopAppShell shell;
    shell.OpenAppSettings();
    EXPECT_TRUE(game.Logged("[Device Services] shell: open app settings"));
    EXPECT_NE(dynamic_cast<ScriptedAdNetwork*>(&Services::Ads()), nullptr);
    EXPECT_NE(Services::DesktopAds(), nullptr);
    Services::Reset();
}

TEST(ScreenRecorder, ScriptedRecorderWritesTheVideoWhereReadersLook) {
    testsupport::HeadlessGame game;
    ScriptedScreenRecorder r;
    r.SetVideoBytes({0, 0, 0, 24});
    r.Stop();  // idle: ignored
    r.Start("share_video");
    r.Start("other");  // running: ignored
    EXPECT_TRUE(r.isRecording());
    EXPECT_EQ(r.starts(), 1);
    r.Pause();
    EXPECT_TRUE(r.paused());
    r.Stop();
    EXPECT_FALSE(r.isRecording());
    EXPECT_EQ(r.OutputPath(), Files::InData("share_video.mp4"));
    EXPECT_EQ(Files::Size(r.OutputPath()), 4u);
}

TEST(Keyboard, TypingEndsInDoneOrCanceled) {
    ScriptedKeyboard k;
    std::vector<KeyboardStatus> seen;
    k.onStatusChanged.Add([&](KeyboardStatus s) { seen.push_back(s); });
    k.Type("lost");
    k.Open("Ann");
    k.Type("é");
    k.Backspace();
    k.Type("a");
    k.Finish(KeyboardStatus::Done);
    k.Type("late");
    EXPECT_EQ(k.text(), "Anna");
    EXPECT_EQ(seen, (std::vector<KeyboardStatus>{KeyboardStatus::Visible, KeyboardStatus::Done}));
}
