// One reset returns the game's process-wide state to a fresh process's: each row changes one piece
// of state, checks it took, and checks the reset undid it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/coloring/ColoringUtils.h"
#include "game/common/GlobalEvents.h"
#include "game/common/NativeBackController.h"
#include "game/common/OpenPictureFlow.h"
#include "game/core/GameSessionData.h"
#include "game/dialogs/DialogHooks.h"
#include "game/dialogs/ExitDialog.h"
#include "game/menu/MenuSessionData.h"
#include "game/remote/ContentPackUtils.h"
#include "game/scenes/GameProcessState.h"
#include "game/utils/CommonUtils.h"

using namespace game;

// Runs a table of changes to static game state in two passes around one shared reset. The first
// pass applies the rows in order and leaves them all in place, so the reset meets every change at
// once; the second only asks each row whether its state is fresh again. The lambdas capture
// nothing because they reach the statics directly.
TEST(GameProcessState, ResetUndoesEveryModulesChanges) {
    struct Row {
        const char* name;
        std::function<void()> change;
        // Called three times per row: true before the change, false after it, true after the
        // reset.
        std::function<bool()> fresh;
    };
    using core::GameSessionData;
    const std::vector<Row> rows = {
        {"session flags",
         [] { GameSessionData::wasMenuLoaded = GameSessionData::wasDataDeserialised = true; },
         [] { return !GameSessionData::wasMenuLoaded && !GameSessionData::wasDataDeserialised; }},
        {"current picture",
         [] {
             GameSessionData::CollectionId = 7;
             GameSessionData::CollectionName = "seven";
         },
         [] { return GameSessionData::CollectionId == 0 && GameSessionData::CollectionName.empty(); }},
        {"menu session",
         [] {
             // The two fields start from opposite values, 0 and true, so clearing everything to
             // zero or false would fail this row.
             menu::MenuSessionData::mainScrollPosition = 0.5;
             menu::MenuSessionData::firstLaunch = false;
         },
         [] { return menu::MenuSessionData::mainScrollPosition == 0 && menu::MenuSessionData::firstLaunch; }},
        {"community events", [] { common::GlobalEvents::OnPublicationsAdded.Add([] {}); },
         [] { return common::GlobalEvents::OnPublicationsAdded.Empty(); }},
        {"opening flag", [] { common::OpenPictureFlow::isOpening = true; },
         [] { return !common::OpenPictureFlow::isOpening; }},
        {"long-tap day", [] { coloring::ColoringUtils::longTapLoggedToday = true; },
         [] { return !coloring::ColoringUtils::longTapLoggedToday; }},
        {"dialog hooks",
         [] {
             // Only whether a hook is set matters here; the stubs are never called by the rows.
             dialogs::DialogHooks::playClick = [] {};
             dialogs::ExitDialog::runSceneBackButton = [] { return true; };
         },
         [] { return !dialogs::DialogHooks::playClick && !dialogs::ExitDialog::runSceneBackButton; }},
        {"back-key table", [] { common::NativeBackController::isFinishReplayRunning = [] { return true; }; },
         [] { return !common::NativeBackController::isFinishReplayRunning; }},
        {"download hook",
         [] {
             remote::ContentPackUtils::downloadDialog = [](const std::string&, bool, std::function<void()>) {
             };
         },
         [] { return !remote::ContentPackUtils::downloadDialog; }},
        {"scene loader", [] { utils::CommonUtils::coloringSceneLoader = [](int, const std::string&) {}; },
         [] { return !utils::CommonUtils::coloringSceneLoader; }},
    };
    // Statics outlive a test, so anything an earlier one left in this process must go before the
    // rows are checked.
    scenes::GameProcessState::Reset();
    for (const auto& row : rows) {
        // Earlier rows are still changed at this point, so this also shows that no row disturbs a
        // later one.
        ASSERT_TRUE(row.fresh()) << row.name << ": not fresh before the change";
        row.change();
        // Without this check, a change that did nothing would pass the last loop unnoticed.
        EXPECT_FALSE(row.fresh()) << row.name << ": the change did not take";
    }
    scenes::GameProcessState::Reset();
    for (const auto& row : rows) EXPECT_TRUE(row.fresh()) << row.name;
}
