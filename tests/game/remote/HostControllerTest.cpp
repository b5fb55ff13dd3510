/*
 * Checks how the game picks a server at start-up. The controller probes the default host and turns
 * to the fallback if that fails, then stores its choice in the shared session data and calls the
 * completion once. The catalogue loaders read that choice, so they have to be started from the
 * completion. Two fake hosts count their requests, which shows where the traffic really went.
 */
#include <gtest/gtest.h>

#include "RemoteFixture.h"
#include "game/remote/ContentPackManager.h"
#include "game/remote/HostController.h"
#include "game/remote/XmlLoader.h"

using game::core::GameSessionData;
using game::remote::ContentPackManager;
using game::remote::HostController;
using game::remote::XmlLoader;
using support::FakeDataHost;

namespace {

class HostControllerTest : public remote_tests::RemoteFixture {
protected:
    HostController* Controller(const game::configs::HostsConfig& hosts) {
        auto* c = node->AddComponent<HostController>();
        c->ApplyConfig(hosts);
        return c;
    }
    // A counter and not a flag, so that a completion called twice is noticed.
    int completed = 0;
};

TEST_F(HostControllerTest, ReachableDefaultHostKeepsUrlsAsBuilt) {
    // The fallback is running and could answer, so its request count of zero shows that it is not
    // probed while the default host is reachable.
    ASSERT_TRUE(fallback.Start());
    auto* c = Controller(Hosts());
    c->CheckAccessToHosts([this] { ++completed; });
    EXPECT_TRUE(Logged("Checking access to web servers..."));
    ASSERT_TRUE(Pump([&] { return completed > 0; }));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(c->isChecking);
    EXPECT_FALSE(GameSessionData::needOverrideHost);
    // The host name is filled in even when nothing is overridden. It is needOverrideHost that
    // tells the two cases apart.
    EXPECT_EQ(GameSessionData::overrideHost, host.HostName());
    EXPECT_TRUE(Logged("Access is available to server: " + host.Url()));
    EXPECT_EQ(host.RequestCount(FakeDataHost::kProbePath), 1u);
    EXPECT_EQ(fallback.Requests().size(), 0u);
}

TEST_F(HostControllerTest, FailedDefaultProbeSendsLaterRequestsToTheFallback) {
    ASSERT_TRUE(fallback.Start());
    const std::string xml = "<data><picture name=\"1_color\" category=\"1\"/></data>";
    host.SetCatalogue(xml);
    fallback.SetCatalogue(xml);
    // The probe alone fails. The default host would still serve its catalogues, so the zero counts
    // at the end come from the choice of host and not from a dead server.
    host.SetFault(FakeDataHost::kProbePath, FakeDataHost::Fault::Status500);
    const auto hosts = Hosts();

    auto* c = Controller(hosts);
    auto* loader = node->AddComponent<XmlLoader>();
    loader->ApplyConfig(hosts);
    auto* packs = node->AddComponent<ContentPackManager>();
    packs->ApplyConfig(hosts);
    // Started from the completion, when the override is already set. Started earlier, the loaders
    // could still build addresses on the default host.
    c->CheckAccessToHosts([&] {
        ++completed;
        packs->UpdateContentCatalogs();
        loader->LoadXmlData();
    });
    ASSERT_TRUE(Pump([&] {
        return completed > 0 && loader->isFirstLoadingComplete && GameSessionData::wasContentCatalogUpdated;
    }));

    EXPECT_TRUE(Logged("No access to server: " + host.Url()));
    EXPECT_TRUE(GameSessionData::needOverrideHost);
    EXPECT_EQ(GameSessionData::overrideHost, fallback.HostName());
    EXPECT_TRUE(
        Logged("[ContentPacks] Host " + host.HostName() + " was override to " + fallback.HostName() + "."));
    EXPECT_TRUE(Logged("[Xml Loader] Try Download xml Data from url - " +
                       fallback.UrlOf(FakeDataHost::kCataloguePath)));
    EXPECT_EQ(fallback.RequestCount(FakeDataHost::kCataloguePath), 1u);
    EXPECT_EQ(fallback.RequestCount(FakeDataHost::kPackCataloguePath), 1u);
    EXPECT_EQ(host.RequestCount(FakeDataHost::kCataloguePath), 0u);
    EXPECT_EQ(host.RequestCount(FakeDataHost::kPackCataloguePath), 0u);
}

TEST_F(HostControllerTest, WithoutAnyHostTheFallbackIsStillChosen) {
    auto hosts = Hosts();
    // The fallback is not started in this test either, so both probes fail and each logs a line.
    // The check must still end with a host chosen, or the start-up would wait for ever.
    hosts.defaultHost = ClosedHost();
    auto* c = Controller(hosts);
    c->CheckAccessToHosts([this] { ++completed; });
    ASSERT_TRUE(Pump([&] { return completed > 0; }));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(LoggedCount("No access to server: "), 2u);
    EXPECT_TRUE(GameSessionData::needOverrideHost);
    EXPECT_EQ(GameSessionData::overrideHost, hosts.fallbackHost);
}

TEST_F(HostControllerTest, ACallDuringACheckStartsNothing) {
    // The slow answer keeps the first check open while the second call arrives.
    host.SetFault(FakeDataHost::kProbePath, FakeDataHost::Fault::Slow, 200);
    auto* c = Controller(Hosts());
    int second = 0;
    c->CheckAccessToHosts([this] { ++completed; });
    c->CheckAccessToHosts([&] { ++second; });
    ASSERT_TRUE(Pump([&] { return completed > 0; }));
    // Extra frames let a late second completion show up.
    headless().RunFrames(5);
    EXPECT_EQ(completed, 1);
    // The second callback is dropped, not queued behind the first, so a caller must not count on
    // it during a running check.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(LoggedCount("Checking access to web servers..."), 1u);
    EXPECT_EQ(host.RequestCount(FakeDataHost::kProbePath), 1u);
}

}  // namespace
