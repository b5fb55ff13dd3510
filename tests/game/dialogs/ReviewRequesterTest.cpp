/*
 * Runs ReviewRequester against a scripted store service in place of the real one. A request is
 * logged at once, and after a frame the review flow is requested and then launched; the callback
 * runs only if both steps succeed. An error at either step is logged with its code and ends the
 * attempt, and in the editor the store is not contacted.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FrameFixture.h"
#include "engine/services/ScriptedStoreReview.h"
#include "engine/services/Services.h"
#include "game/common/ReviewRequester.h"

using game::common::ReviewRequester;

namespace {

class ReviewTest : public FrameFixture {
protected:
    ReviewTest() {
        services = engine::Services::UseScripted();
        requester = engine::Node::Create("GameManager")->AddComponent<ReviewRequester>();
    }
    ~ReviewTest() override { engine::Services::Reset(); }
    engine::Services::Scripted services;
    ReviewRequester* requester = nullptr;
};

}  // namespace

TEST_F(ReviewTest, OutcomesTable) {
    struct Case {
        const char* name;
        std::optional<std::string> requestError, launchError;
        int launches, callbacks;
        const char* line;
    };
    const Case cases[] = {
        {"success", std::nullopt, std::nullopt, 1, 1, "[In-App-Review] Review was succesfully."},
        {"flow request fails", std::string("NETWORK_ERROR"), std::nullopt, 0, 0,
         "[In-App-Review] Review was failed. NETWORK_ERROR"},
        {"launch fails", std::nullopt, std::string("PLAY_STORE_NOT_FOUND"), 1, 0,
         "[In-App-Review] Review was failed. PLAY_STORE_NOT_FOUND"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new set of scripted services starts its counters at zero, so requests and launches are
        // counted for this row alone.
        services = engine::Services::UseScripted();
        services.review->SetRequestError(c.requestError);
        services.review->SetLaunchError(c.launchError);
        // Moves the start of the log search forward, or lines from an earlier row could satisfy
        // the checks below.
        logStart_ = engine::Log::Memory().NextSeq();
        int callbacks = 0;
        requester->Request([&] { ++callbacks; });
        EXPECT_TRUE(Logged("[In-App-Review] Try show request."));
        EXPECT_EQ(services.review->requests(), 0) << "it waits a frame first";
        Frames(20);
        EXPECT_EQ(services.review->requests(), 1);
        EXPECT_EQ(services.review->launches(), c.launches);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_TRUE(Logged(c.line));
    }
}

TEST_F(ReviewTest, AnEmptyCallbackIsFine) {
    requester->Request(nullptr);
    Frames(20);
    EXPECT_TRUE(Logged("[In-App-Review] Review was succesfully."));
}

TEST_F(ReviewTest, InTheEditorNothingIsRequested) {
    ReviewRequester::inEditor = true;
    bool called = false;
    requester->Request([&] { called = true; });
    // Waits as long as the other tests do, so a request that was merely delayed would still be
    // caught.
    Frames(20);
    EXPECT_TRUE(Logged("[In-App-Review] Review in Editor."));
    EXPECT_EQ(services.review->requests(), 0);
    EXPECT_FALSE(called);
}
