/*
 * Puts the fake community service behind an HTTPS server on the loopback address and checks that
 * the loader accepts it only when its certificate is vouched for, and that it does not follow a
 * redirect to plain http. SetUp creates the certificate, starts the server on its own thread and
 * then points the loader at it. The HTTP settings are global, so the test switches the CA file
 * between requests and TearDown restores the defaults.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "CommunityFixture.h"

using namespace community_tests;

namespace {

// A certificate for 127.0.0.1 made for this run, and the community service behind it over TLS.
class TlsTest : public CommunityFixture {
protected:
    void SetUp() override {
        CommunityFixture::SetUp();
        cert = engine::Files::InData("tls-cert.pem");
        key = engine::Files::InData("tls-key.pem");
        // The certificate is self-signed, so it can later serve as its own CA file. The address is
        // listed as an IP subjectAltName because clients match a numeric host against that. The
        // openssl tool must be available to the shell.
        const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
                                    " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" + key +
                                    "' -out '" + cert + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << "openssl could not make a test certificate";
        server = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
        ASSERT_TRUE(server->is_valid());
        server->set_keep_alive_max_count(1);  // so stop() need not wait out a kept-alive connection
        // The lambda reads the port when it is called; at this point the port is still 0.
        tlsService = std::make_unique<support::FakeCommunityService>(":memory:", kGetKey, kPostKey,
                                                                     [this] { return "https://127.0.0.1:" + std::to_string(port); });
        // A folder that moved to plain http: the redirect must not be followed.
        server->Get("/moved/uploader/", [this](const httplib::Request& req, httplib::Response& res) {
            // Keeps the query, so the redirect points to a request the plain host could answer.
            res.set_redirect(host.Url() + "/" + kOwn + "/uploader/?" + req.target.substr(req.target.find('?') + 1));
        });
        tlsService->MountOn(*server);
        tlsService->AddPicture(kOwn, "12_1_color", kUser, Png());
        // Binding is separate from listening so that the port is known before the thread starts.
        port = server->bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        // listen_after_bind() blocks until stop(), hence the thread. The loop below holds back the
        // test until the server is running.
        thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();

        game::configs::HostsConfig hosts;
        hosts.scheme = "https://";
        hosts.defaultHost = "127.0.0.1:" + std::to_string(port);
        config.allowLoopbackHttp = false;
        loader->ApplyConfig(hosts, config);
    }
    // gtest also calls this when SetUp failed part way, so each member is checked first. The
    // server must stop before the join, or the join would wait forever.
    void TearDown() override {
        engine::Http::SetSettings({});
        if (tlsService) tlsService->Release();
        if (server) server->stop();
        if (thread.joinable()) thread.join();
        CommunityFixture::TearDown();
    }

    Result List() {
        Result r;
        loader->DownloadRandomImagesByPictureId("12_1_color", r.Sink());
        EXPECT_TRUE(Pump([&] { return r.called; }));
        return r;
    }

    std::string cert, key;
    std::unique_ptr<httplib::SSLServer> server;
    std::unique_ptr<support::FakeCommunityService> tlsService;
    std::thread thread;
    int port = 0;
};

}  // namespace

TEST_F(TlsTest, TheServiceIsTrustedOnlyThroughItsCertificateAuthority) {
    engine::Http::SetSettings({});
    EXPECT_FALSE(List().listing) << "a certificate nobody vouches for must be refused";

    engine::Http::Settings withCa;
    withCa.caFile = cert;
    engine::Http::SetSettings(withCa);
    Result r = List();
    ASSERT_TRUE(r.listing);
    ASSERT_EQ(r.listing->files.size(), 1u);
    // Listed https URLs pass the fetch rules even where plain http does not.
    EXPECT_EQ(r.listing->files[0].url.rfind("https://127.0.0.1:", 0), 0u);

    Result moved;
    loader->DownloadCrossHubRandomImagesByData("moved", moved.Sink());
    ASSERT_TRUE(Pump([&] { return moved.called; }));
    EXPECT_FALSE(moved.listing);
    // A failed listing alone would not show whether the redirect was followed; the plain host
    // having seen no request does.
    EXPECT_TRUE(host.Requests().empty());
}
