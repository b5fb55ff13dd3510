/*
 * Runs the HTTP client against a local server whose files, routes and faults each test sets up. A
 * request makes progress only while Http::Poll is called, so the tests pump it until a condition
 * holds or a deadline passes. They tell apart three outcomes: a transfer that worked, a reply that
 * counts as a failure, and a transport error without a usable reply. Callbacks are pumped for
 * separately, since a request can be done before its callback has run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "tests/support/FakeDataHost.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/platform/Http.h"
#include "engine/render/Png.h"

using namespace engine;
using support::FakeDataHost;
using Clock = std::chrono::steady_clock;

namespace {

// Pumps the client until done() or the deadline; no fixed sleeps.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
    // The condition is tested before the clock, so one that already holds succeeds without a poll,
    // even with a deadline of zero.
    auto end = Clock::now() + deadline;
    while (!done()) {
        if (Clock::now() > end) return false;
        Http::Poll(10);
    }
    return true;
}

// True means that the request has ended, whether well or badly; callers still have to check how.
bool Finish(const HttpRequestPtr& r) { return PumpUntil([&] { return r->IsDone(); }); }

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion in SetUp makes the framework skip the test body, so no test runs
        // without its server.
        ASSERT_TRUE(host.Start());
        host.SetFile("/hello.txt", "hello world", "text/plain", "Wed, 21 Oct 2015 07:28:00 GMT");
    }
    void TearDown() override {
        // Requests a test left open are dropped before the server stops; their callbacks may refer
        // to locals of a test that has returned.
        Http::AbortAll();
        host.Stop();
    }
    FakeDataHost host;
};

TEST_F(HttpTest, GetReturnsCodeBodyAndHeadersAndSendsOurs) {
    int calls = 0;
    auto r = Http::Get(host.UrlOf("/hello.txt?a=1&b=x%20y"),
                       {.timeoutSeconds = 5, .headers = {{"X-Probe", "yes"}, {"If-Modified-Since", ""}}},
                       [&](HttpRequest& req) {
                           ++calls;
                           EXPECT_TRUE(req.IsDone());
                       });
    EXPECT_FALSE(r->IsDone());  // nothing happens before Poll
    ASSERT_TRUE(Finish(r));
    // IsDone may turn true before the callback has been made, so polling goes on until it has.
    PumpUntil([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(r->IsSuccess());
    EXPECT_FALSE(r->IsNotModified());
    EXPECT_EQ(r->Code(), 200);
    EXPECT_EQ(r->Body(), "hello world");
    EXPECT_TRUE(r->Error().empty());
    // The names are asked for in another case than the usual one, because header names do not
    // depend on case.
    EXPECT_EQ(r->Header("LAST-MODIFIED"), "Wed, 21 Oct 2015 07:28:00 GMT");
    EXPECT_EQ(r->Header("content-type"), "text/plain");
    EXPECT_EQ(r->DownloadedBytes(), 11u);

    auto seen = host.RequestsTo("/hello.txt");
    ASSERT_EQ(seen.size(), 1u);
    // The target arrives exactly as written: the %20 is neither decoded nor escaped a second time.
    EXPECT_EQ(seen[0].target, "/hello.txt?a=1&b=x%20y");
    EXPECT_EQ(seen[0].Header("x-probe"), "yes");
    EXPECT_FALSE(seen[0].HasHeader("If-Modified-Since"));  // an empty value sends no header
}

TEST_F(HttpTest, NotModifiedIsReportedAsSuch) {
    auto r = Http::Get(host.UrlOf("/hello.txt"), {.headers = {{"If-Modified-Since", "Wed, 21 Oct 2015 07:28:00 GMT"}}});
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->Code(), 304);
    // A 304 counts as success although it brings no body, so callers have to ask IsNotModified
    // before using the body.
    EXPECT_TRUE(r->IsSuccess());
    EXPECT_TRUE(r->IsNotModified());
    EXPECT_TRUE(r->Body().empty());

    // One day earlier than the file's own time, so the server has something newer and sends it in
    // full.
    auto older = Http::Get(host.UrlOf("/hello.txt"), {.headers = {{"If-Modified-Since", "Tue, 20 Oct 2015 07:28:00 GMT"}}});
    ASSERT_TRUE(Finish(older));
    EXPECT_EQ(older->Code(), 200);
    EXPECT_FALSE(older->IsNotModified());
}

TEST_F(HttpTest, ReplySlowerThanTimeOutFailsInTime) {
    host.SetFault("/hello.txt", FakeDataHost::Fault::Slow, 4000);
    auto start = Clock::now();
    auto r = Http::Get(host.UrlOf("/hello.txt"), {.timeoutSeconds = 1});
    ASSERT_TRUE(Finish(r));
    auto took = Clock::now() - start;
    EXPECT_FALSE(r->IsSuccess());
    EXPECT_TRUE(r->IsTransportError());
    EXPECT_FALSE(r->Error().empty());
    // The lower bound shows that the request really waited for its time-out of 1 s; the upper one
    // lies well below the server's delay, so it did not wait for the reply either.
    EXPECT_GE(took, std::chrono::milliseconds(900));
    EXPECT_LT(took, std::chrono::milliseconds(2500));
}

TEST_F(HttpTest, FailuresAreReportedNotThrown) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string url;
        bool success;
        bool transport;
        long code;
        std::string errorPart;
    };
    // Started only to obtain a port and then stopped, which leaves a URL where nobody is
    // listening.
    FakeDataHost stopped;
    ASSERT_TRUE(stopped.Start());
    std::string refusedUrl = stopped.UrlOf("/");
    stopped.Stop();

    std::vector<Case> cases = {
        {"server error", [&] { host.SetFault("/hello.txt", FakeDataHost::Fault::Status500); }, "/hello.txt",
         false, false, 500, "500"},
        {"not found", [] {}, "/missing", false, false, 404, "404"},
        // The client does not judge bodies: garbage with 200 is a successful transfer.
        {"garbage", [&] { host.SetFault("/hello.txt", FakeDataHost::Fault::Garbage); }, "/hello.txt", true, false,
         200, ""},
        {"refused", [] {}, refusedUrl, false, true, 0, ""},
        {"file scheme", [] {}, "file:///etc/passwd", false, true, 0, "scheme"},
        {"ftp scheme", [] {}, "ftp://127.0.0.1/x", false, true, 0, "scheme"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several rows use the same path, so a fault from one row would otherwise decide the next.
        host.ClearFaults();
        c.arrange();
        // A URL that starts with a slash is a path on the test server; the others are complete and
        // go to the client unchanged.
        std::string url = c.url.rfind("/", 0) == 0 ? host.UrlOf(c.url) : c.url;
        bool called = false;
        auto r = Http::Get(url, {.timeoutSeconds = 5}, [&](HttpRequest&) { called = true; });
        ASSERT_TRUE(Finish(r));
        PumpUntil([&] { return called; });
        EXPECT_TRUE(called);
        EXPECT_EQ(r->IsSuccess(), c.success);
        EXPECT_EQ(r->IsTransportError(), c.transport);
        EXPECT_EQ(r->Code(), c.code);
        // The error text is empty exactly when the request succeeded, so a failure always comes
        // with a reason.
        EXPECT_EQ(r->Error().empty(), c.success);
        if (!c.errorPart.empty()) {
            EXPECT_NE(r->Error().find(c.errorPart), std::string::npos) << r->Error();
        }
    }
}

TEST_F(HttpTest, MultipartKeepsPartOrderAndZeroByteFiles) {
    // The length is given because the data contains zero bytes, at which a plain string literal
    // would end: 8 bytes of signature, 2 zeros and 6 letters make 16.
    std::string png("\x89PNG\r\n\x1a\n\0\0binary", 16);
    HttpForm form;
    // A file without content still has to arrive as a part with its file name, since here the name
    // carries the information.
    form.AddFile("likeimage", "3f2504e0-uid", "", "text/txt")
        .AddField("secret_key", "5ef4ef748521d622f8538564c7222bed")
        .AddFile("myimage", "me.png", png, "image/png")
        .AddField("picture_id", "12_1_color");
    auto r = Http::Post(host.UrlOf("/folder/uploader/liker.php"), form, {.timeoutSeconds = 5});
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->Code(), 404);  // no route: only the request matters here

    auto seen = host.RequestsTo("/folder/uploader/liker.php");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    const auto& parts = seen[0].parts;
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].name, "likeimage");
    EXPECT_TRUE(parts[0].hasFileName);
    EXPECT_EQ(parts[0].fileName, "3f2504e0-uid");
    EXPECT_EQ(parts[0].contentType, "text/txt");
    EXPECT_EQ(parts[0].data.size(), 0u);
    EXPECT_EQ(parts[1].name, "secret_key");
    // A plain field must not carry a file name, as that is what tells a server a field from a
    // file.
    EXPECT_FALSE(parts[1].hasFileName);
    EXPECT_EQ(parts[1].data, "5ef4ef748521d622f8538564c7222bed");
    EXPECT_EQ(parts[2].name, "myimage");
    EXPECT_EQ(parts[2].data, png);
    EXPECT_EQ(parts[3].name, "picture_id");
    EXPECT_EQ(parts[3].data, "12_1_color");
}

TEST_F(HttpTest, RedirectsAreFollowedOnlyToHttp) {
    host.Route("GET", "/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello.txt"); });
    host.Route("GET", "/to-file", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/passwd");
    });
    auto moved = Http::Get(host.UrlOf("/moved"));
    auto toFile = Http::Get(host.UrlOf("/to-file"));
    ASSERT_TRUE(Finish(moved));
    ASSERT_TRUE(Finish(toFile));
    EXPECT_TRUE(moved->IsSuccess());
    EXPECT_EQ(moved->Body(), "hello world");
    EXPECT_EQ(moved->Header("Last-Modified"), "Wed, 21 Oct 2015 07:28:00 GMT");  // headers of the final answer
    // The target's scheme is checked on a redirect too, so a server cannot steer the client to a
    // local file.
    EXPECT_FALSE(toFile->IsSuccess());
    EXPECT_TRUE(toFile->IsTransportError());
}

TEST_F(HttpTest, BodyCapStopsLargeReplies) {
    host.SetFile("/big.bin", std::string(100000, 'x'));
    auto capped = Http::Get(host.UrlOf("/big.bin"), {.maxBodyBytes = 1000});
    // The cap equals the size of the file, so the limit itself is still allowed.
    auto fits = Http::Get(host.UrlOf("/big.bin"), {.maxBodyBytes = 100000});
    ASSERT_TRUE(Finish(capped));
    ASSERT_TRUE(Finish(fits));
    EXPECT_FALSE(capped->IsSuccess());
    EXPECT_NE(capped->Error().find("size limit"), std::string::npos) << capped->Error();
    // Whatever was kept before the transfer was stopped must not exceed the cap.
    EXPECT_LE(capped->Body().size(), 1000u);
    EXPECT_TRUE(fits->IsSuccess());
    EXPECT_EQ(fits->Body().size(), 100000u);
}

TEST_F(HttpTest, ProgressAbortAndLateCallbacks) {
    host.SetFile("/big.bin", std::string(300000, 'x'));
    uint64_t lastSeen = 0;
    auto r = Http::Get(host.UrlOf("/big.bin"));
    // Added after Get without missing anything, because the transfer does not start before the
    // first Poll.
    r->OnProgress([&](HttpRequest& req) {
        EXPECT_GE(req.DownloadedBytes(), lastSeen);
        lastSeen = req.DownloadedBytes();
    });
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(lastSeen, 300000u);
    EXPECT_EQ(r->TotalBytes(), 300000u);

    // A callback added after the end runs at the next Poll, not inside OnDone.
    bool late = false;
    r->OnDone([&](HttpRequest&) { late = true; });
    EXPECT_FALSE(late);
    Http::Poll();
    EXPECT_TRUE(late);

    host.SetFault("/hello.txt", FakeDataHost::Fault::Slow, 3000);
    bool called = false;
    auto aborted = Http::Get(host.UrlOf("/hello.txt"), {}, [&](HttpRequest&) { called = true; });
    // Gives the request a chance to get under way, so that Abort hits a running transfer and not
    // just a queued one.
    Http::Poll(10);
    aborted->Abort();
    EXPECT_EQ(aborted->GetState(), HttpRequest::State::Aborted);
    // Abort takes effect at once, without another Poll, and the callback stays silent afterwards.
    EXPECT_EQ(Http::ActiveCount(), 0u);
    Http::Poll();
    EXPECT_FALSE(called);
}

TEST_F(HttpTest, TextureDownloadDecodesPngOrFails) {
    // Two RGBA pixels: opaque red, then blue with alpha 128, which shows that transparency
    // survives the decoding.
    std::vector<uint8_t> px = {255, 0, 0, 255, 0, 0, 255, 128};
    auto png = Png::Encode(2, 1, 4, px);
    host.SetFile("/p.png", std::string(png.begin(), png.end()), "image/png");
    // The type claims a picture but the content is a web page, so only decoding can reveal it.
    host.SetFile("/not.png", "<html>captive portal</html>", "image/png");
    auto good = Http::GetTexture(host.UrlOf("/p.png"));
    auto bad = Http::GetTexture(host.UrlOf("/not.png"));
    ASSERT_TRUE(Finish(good));
    ASSERT_TRUE(Finish(bad));
    ASSERT_TRUE(good->IsSuccess()) << good->Error();
    ASSERT_NE(good->GetTexture(), nullptr);
    EXPECT_EQ(good->GetTexture()->width(), 2);
    EXPECT_EQ(good->GetTexture()->height(), 1);
    EXPECT_EQ(good->GetTexture()->image().At(1, 0).b, 255);
    EXPECT_EQ(good->GetTexture()->image().At(1, 0).a, 128);
    EXPECT_FALSE(bad->IsSuccess());
    // The transfer itself worked, which is why the code stays 200; only the picture is missing,
    // and the error text says so.
    EXPECT_FALSE(bad->IsTransportError());
    EXPECT_EQ(bad->Code(), 200);
    EXPECT_EQ(bad->GetTexture(), nullptr);
    EXPECT_FALSE(bad->Error().empty());
}

TEST_F(HttpTest, PerRequestLimitsRefusePlainHttpStallsAndOversizedPictures) {
    auto plain = Http::Get(host.UrlOf("/hello.txt"), {.httpsOnly = true});
    host.SetFault("/slow", FakeDataHost::Fault::Slow, 4000);
    auto start = Clock::now();
    // Sets only the limit on stalling, so this request ends because no data arrives and not
    // through a short overall time-out.
    auto stalled = Http::Get(host.UrlOf("/slow"), {.lowSpeedSeconds = 1});
    std::vector<uint8_t> px(4 * 4 * 4, 255);
    auto png = Png::Encode(4, 4, 4, px);
    host.SetFile("/p.png", std::string(png.begin(), png.end()), "image/png");
    // The picture has 4 * 4 = 16 pixels: a limit of 15 refuses it and a limit of 16 lets it
    // through.
    auto tooBig = Http::GetTexture(host.UrlOf("/p.png"), {.maxImagePixels = 15});
    auto fits = Http::GetTexture(host.UrlOf("/p.png"), {.maxImagePixels = 16});
    for (auto* r : {&plain, &stalled, &tooBig, &fits}) ASSERT_TRUE(Finish(*r));

    EXPECT_FALSE(plain->IsSuccess());
    EXPECT_NE(plain->Error().find("only https"), std::string::npos) << plain->Error();
    // The refusal comes before anything is sent, so the server has not seen the request.
    EXPECT_TRUE(host.RequestsTo("/hello.txt").empty());
    EXPECT_TRUE(stalled->IsTransportError());
    // Less than the server's delay of 4 s, so the stalled request did not end because its answer
    // came.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(3500));
    EXPECT_FALSE(tooBig->IsSuccess());
    EXPECT_EQ(tooBig->GetTexture(), nullptr);
    EXPECT_TRUE(fits->IsSuccess()) << fits->Error();
}

TEST_F(HttpTest, RoutineAwaitsRequest) {
    RoutineScheduler scheduler;
    HttpRequestPtr seen;
    bool finished = false;
    // The captures live in this named lambda, which therefore has to stay in scope until the
    // routine has finished.
    auto routine = [&]() -> Routine {
        auto r = Http::Get(host.UrlOf("/hello.txt"));
        co_await r->Wait();
        seen = r;
        finished = true;
    };
    // Started without an owner, so no component's life limits it.
    scheduler.Start(routine(), nullptr);
    int64_t frame = 0;
    // The condition does work of its own: each check runs one scheduler frame, and the Poll in
    // between moves the request on.
    ASSERT_TRUE(PumpUntil([&] {
        ++frame;
        scheduler.RunFrame(frame, frame / 60.0, frame / 60.0);
        return finished;
    }));
    EXPECT_TRUE(seen->IsSuccess());
    EXPECT_EQ(seen->Body(), "hello world");
}

TEST_F(HttpTest, FailureLogDropsQuery) {
    // Limits both searches to lines logged from here on.
    auto from = Log::Memory().NextSeq();
    auto r = Http::Get(host.UrlOf("/missing?secret_key=abcdef"));
    ASSERT_TRUE(Finish(r));
    EXPECT_TRUE(Log::Memory().Contains("[Http] GET " + host.UrlOf("/missing") + " failed", from));
    // The query may hold secrets, so the log names the path without it; its value must not turn up
    // in any other line either.
    EXPECT_FALSE(Log::Memory().Contains("abcdef", from));
}

}  // namespace
