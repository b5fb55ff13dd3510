// community-client [--config FILE] [--user ID] publish PICTURE_ID PNG_FILE
// community-client [--config FILE] list [PICTURE_ID]
// community-client [--config FILE] like PICTURE_ID PUBLISHER_ID
// The game's own community client, run from the command line against a data host (for example
// the standalone fake-data-host): publishes a PNG as the picture PICTURE_ID ("12_1_color"), lists
// the top pictures or one picture's versions, or likes one publication. The host, scheme and keys
// come from the game's configuration and the --config override file, as for the game.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "game/community/CommunityImagesLoader.h"
#include "game/community/ImageLiker.h"
#include "game/community/ImageUploader.h"
#include "game/core/GameManagerData.h"
#include "game/model/PublishedImagesData.h"

namespace {

// Returns the exit code for main to pass on: 2 for a wrong command line, apart from the 1 that
// failed work gives.
int Usage() {
    std::fprintf(stderr,
                 "usage: community-client [--config FILE] [--user ID] publish PICTURE_ID PNG_FILE\n"
                 "       community-client [--config FILE] list [PICTURE_ID]\n"
                 "       community-client [--config FILE] like PICTURE_ID PUBLISHER_ID\n");
    return 2;
}

// Frames and HTTP until done() or 20 s.
bool RunUntil(testsupport::HeadlessGame& game, const std::function<bool()>& done) {
    // The limit is game time, 1200 frames of 1/60 s; time spent in Poll is not counted.
    for (int i = 0; i < 20 * 60 && !done(); ++i) {
        game.RunFrames(1);
        engine::Http::Poll(15);
    }
    // Asked once more, since the last frame or poll may have brought the result.
    return done();
}

void Print(const game::community::UploadedData& listing) {
    for (const auto& f : listing.files)
        std::printf("%s  likes %s\n", f.url.c_str(), f.likes.empty() ? "0" : f.likes.c_str());
    std::printf("%zu pictures\n", listing.files.size());
}

}  // namespace

// Sets up the game, then runs one command: each starts a request with callbacks that write to
// local variables, and RunUntil steps the game until they have changed.
int main(int argc, char** argv) {
    std::string configFile, user;
    std::vector<std::string> args;
    // Options may stand anywhere, as all other words are gathered in order: "list --config f
    // 12_1_color" leaves "list" and "12_1_color" in args.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--config" && i + 1 < argc)
            configFile = argv[++i];
        else if (a == "--user" && i + 1 < argc)
            user = argv[++i];
        else
            args.push_back(a);
    }
    if (args.empty()) return Usage();

    // Has to come before the override file and the user are applied: its constructor resets the
    // process state and loads the configuration and preferences, and both are laid on top of that.
    testsupport::HeadlessGame game;
    if (!configFile.empty()) {
        std::string error;
        if (!engine::Config::MergeFile(configFile, &error)) {
            std::fprintf(stderr, "community-client: %s\n", error.c_str());
            return 1;
        }
    }
    // The preferences were loaded from this run's temporary data folder, so the ID is meant for
    // this run only.
    if (!user.empty()) engine::Preferences::SetString("UserID", user);
    game::core::GameManagerData records;
    auto* loader = engine::Node::Create("GameManager")->AddComponent<game::community::CommunityImagesLoader>();
    // Set before the first frame runs, so the component has its records from then on. The publish
    // command reads its result back from the same object.
    loader->records = &records;
    game.RunFrames(1);

    const std::string& command = args[0];
    if (command == "publish" && args.size() == 3) {
        const std::string& id = args[1];
        // Only the first underscore splits the id: "12_1_color" becomes the number 12 and the rest
        // "1_color".
        auto underscore = id.find('_');
        auto bytes = engine::Files::ReadBytes(args[2]);
        if (underscore == std::string::npos || !bytes) {
            std::fprintf(stderr, "community-client: need a picture id like 12_1_color and a readable PNG file\n");
            return 1;
        }
        int outcome = 0;  // 1 published, -1 failed
        auto* uploader = game::community::ImageUploader::Initialize();
        uploader->loader = loader;
        uploader->SetPictureId(std::atoi(id.substr(0, underscore).c_str()), id.substr(underscore + 1))
            ->SetBytes(std::move(*bytes))
            ->SetFieldName("myimage")
            ->OnComplete([&] { outcome = 1; })
            ->OnError([&] { outcome = -1; });
        // Called last, when the loader, the bytes, the field name and both callbacks are in place.
        uploader->Upload();
        // RunUntil is false when time ran out with outcome still 0; a reported error ends the wait
        // early with -1, which the second test catches.
        if (!RunUntil(game, [&] { return outcome != 0; }) || outcome < 0) {
            std::fprintf(stderr, "community-client: the upload failed (run with VELMO_TEST_LOG=1 for the log)\n");
            return 1;
        }
        // The address comes from the records the loader was given, whose last entry is taken to be
        // this upload.
        std::printf("published %s\n", records.publishedImagesData.files.back().url.c_str());
        return 0;
    }
    if (command == "list" && args.size() <= 2) {
        // done is kept apart from listing, because a request can end without one: the wait then
        // stops at once and the null listing counts as failure.
        bool done = false;
        std::shared_ptr<game::community::UploadedData> listing;
        auto sink = [&](std::shared_ptr<game::community::UploadedData> l) {
            listing = std::move(l);
            done = true;
        };
        // With an id the versions of that picture are asked for, otherwise the top list, whose
        // error callback sets done but leaves listing null.
        if (args.size() == 2)
            loader->DownloadRandomImagesByPictureId(args[1], sink);
        else
            loader->DownloadTopListImages(sink, [&] { done = true; });
        if (!RunUntil(game, [&] { return done; }) || !listing) {
            std::fprintf(stderr, "community-client: the listing failed (run with VELMO_TEST_LOG=1 for the log)\n");
            return 1;
        }
        Print(*listing);
        return 0;
    }
    if (command == "like" && args.size() == 3) {
        // Same values as for publish: 0 while waiting, 1 on success, -1 on error.
        int outcome = 0;
        auto* liker = game::community::ImageLiker::Initialize();
        liker->loader = loader;
        // The publisher's ID from the command line is what the liker takes as the file name.
        liker->SetPictureId(args[1])
            ->SetFileName(args[2])
            ->OnSuccess([&](const std::string&) { outcome = 1; })
            ->OnError([&](const std::string&) { outcome = -1; });
        liker->Rate(true);
        if (!RunUntil(game, [&] { return outcome != 0; }) || outcome < 0) {
            std::fprintf(stderr, "community-client: the like failed (run with VELMO_TEST_LOG=1 for the log)\n");
            return 1;
        }
        std::printf("liked %s of %s\n", args[1].c_str(), args[2].c_str());
        return 0;
    }
    // Reached by an unknown command and by a known one with the wrong number of arguments.
    return Usage();
}
