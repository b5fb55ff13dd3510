/*
 * Exercises the device-facing services: links, gallery, sharing, app shell, screen recorder and
 * keyboard. Desktop versions act on real files in the headless game's data folder and log requests
 * to a records file, while scripted versions remember calls for the test to inspect. Gallery and
 * share results arrive by callback on a later frame. Several services reach each other through the
 * global Services registry, so tests that change it reset it at the end.
 */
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
#include "engine/services/Launcher.h"
#include "engine/services/ScriptedUrlOpener.h"
#include "engine/services/UrlOpener.h"

#include <chrono>
#include <thread>

using namespace engine;

// The scheme is matched without regard to case, so HTTP passes. An accepted scheme is not enough:
// an address with nothing after it, or with a space or newline inside, is refused.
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
    // Only the last path component survives, so a name cannot climb out of the album folder. A
    // name that is nothing but a parent reference becomes empty.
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
    // The earlier save left ok true, so finding it false afterwards also proves that this callback
    // ran.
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
    // The byte 0xF6 followed by a plain letter is not valid UTF-8, so the path cannot go into a
    // JSON record as it stands. The image must be saved and the request recorded all the same.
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

TEST(ShareSheet, DesktopCopiesSharedFilesOutAndOpensTheirFolder) {
    testsupport::HeadlessGame game;
    auto urls = std::make_shared<ScriptedUrlOpener>();
    // The share sheet opens folders through the registry, so installing the scripted opener lets
    // the test see the request without opening a file manager.
    Services::SetUrls(urls);
    ServicesSettings s;
    s.galleryFolder = Files::InData("pictures");
    s.installedApps = {"com.example.video"};
    DesktopShareSheet sheet(s);
    Files::WriteText(Files::InData("share_image.png"), "png");
    ShareResult result;
    sheet.Share({{Files::InData("share_image.png")}, "VelmoDorsel", "VelmoDorsel\nlink", "link", ""},
                [&](const ShareResult& r) { result = r; });
    // Still empty straight after the call: the result is delivered by the next frame, not from
    // inside Share.
    EXPECT_TRUE(result.result.empty());
    game.RunFrames(1);
    EXPECT_EQ(result.result, "Shared");
    EXPECT_TRUE(Files::IsFile(Files::InData("pictures/Shared/share_image.png")));
    EXPECT_EQ(urls->folders(), std::vector<std::string>{Files::InData("pictures/Shared")});
    EXPECT_TRUE(sheet.HasTarget("com.example.video"));
    EXPECT_FALSE(sheet.HasTarget("com.example.other"));

    // A file that is not there: nothing shared, no folder opened, the request still recorded.
    sheet.Share({{Files::InData("share_video.mp4")}, "VelmoDorsel", "", "", ""},
                [&](const ShareResult& r) { result = r; });
    game.RunFrames(1);
    // The result still held Shared from the first request, so this value must come from the second
    // callback.
    EXPECT_EQ(result.result, "NotShared");
    EXPECT_EQ(urls->folders().size(), 1u);
    auto records = Files::ReadText(Files::InData(DeviceRecords::file()));
    ASSERT_TRUE(records);
    EXPECT_NE(records->find("share_video.mp4"), std::string::npos);
    Services::Reset();
}

TEST(UrlOpener, FoldersMustExistAndProgramsGetOneArgumentWithoutAShell) {
    testsupport::HeadlessGame game;
    ScriptedUrlOpener urls;
    EXPECT_FALSE(urls.OpenFolder(Files::InData("missing")));
    EXPECT_FALSE(urls.OpenFolder(""));
    EXPECT_TRUE(urls.OpenFolder(Files::DataFolder() + "/./"));
    // The trailing dot segment is normalised away before the folder is recorded. A single entry
    // also shows that the missing and empty paths were not recorded.
    EXPECT_EQ(urls.folders(), std::vector<std::string>{Files::DataFolder() + "/"});

    // Shell characters in an argument stay characters: one file with that name, nothing else run.
    const std::string odd = Files::InData("a; touch injected $(touch injected2) 'q'");
    std::string error;
    ASSERT_TRUE(Launcher::Spawn({"touch", odd}, error)) << error;
    // Spawn does not wait for the program to finish, so the file is polled for up to 200 times 10
    // ms, about two seconds.
    for (int i = 0; i < 200 && !Files::Exists(odd); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(Files::Exists(odd));
    EXPECT_FALSE(Files::Exists(Files::InData("injected")));
    EXPECT_FALSE(Files::Exists("injected2"));
    EXPECT_FALSE(Launcher::Spawn({"velmo-no-such-program"}, error));
    // A program that cannot be started is reported to the caller, with its name in the error text.
    EXPECT_NE(error.find("velmo-no-such-program"), std::string::npos);
}

TEST(DeviceServices, RegistryHandsOutScriptedServicesAndShellRecordsQuit) {
    testsupport::HeadlessGame game;
    auto scripted = Services::UseScripted();
    // Compares addresses: the registry must hand out the same object the test holds, or scripting
    // it would have no effect on callers.
    EXPECT_EQ(&Services::Ads(), scripted.ads.get());
    // Lets the scripted Quit go through to the app, which the quitRequested and paused checks
    // below depend on.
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
    // After a reset the default ad service is itself a scripted network, and it can also be
    // reached through DesktopAds.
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
    // Stopping while paused still finishes the recording and writes the file.
    r.Stop();
    EXPECT_FALSE(r.isRecording());
    EXPECT_EQ(r.OutputPath(), Files::InData("share_video.mp4"));
    EXPECT_EQ(Files::Size(r.OutputPath()), 4u);
}

TEST(Keyboard, TypingEndsInDoneOrCanceled) {
    ScriptedKeyboard k;
    std::vector<KeyboardStatus> seen;
    k.onStatusChanged.Add([&](KeyboardStatus s) { seen.push_back(s); });
    // The keyboard is not open yet, so this text is dropped. Text typed after Finish is dropped
    // too.
    k.Type("lost");
    k.Open("Ann");
    k.Type("é");
    // The accented letter takes two bytes in UTF-8, and Backspace must remove both. The text goes
    // from Ann to Anné, back to Ann, then to Anna.
    k.Backspace();
    k.Type("a");
    k.Finish(KeyboardStatus::Done);
    k.Type("late");
    EXPECT_EQ(k.text(), "Anna");
    EXPECT_EQ(seen, (std::vector<KeyboardStatus>{KeyboardStatus::Visible, KeyboardStatus::Done}));
}
