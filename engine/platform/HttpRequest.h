#pragma once
// One HTTP exchange started by Http. All state changes and callbacks happen inside Http::Poll on
// the main thread, so a request can be read freely between frames.
//
//   auto req = engine::Http::Get(url, {.timeoutSeconds = 7});
//   co_await req->Wait();                       // inside a routine
//   if (req->IsNotModified()) ... else if (req->IsSuccess()) Use(req->Body());
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/platform/HttpHeaders.h"
#include "engine/render/Texture.h"

namespace engine {

struct HttpCurl;

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    using Callback = std::function<void(HttpRequest&)>;

    enum class State { Running, Done, Aborted };

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& Url() const { return url_; }
    const std::string& Method() const { return method_; }
    State GetState() const { return state_; }
    bool IsDone() const { return state_ != State::Running; }

    // No transport error and a status below 400 (304 included; see IsNotModified).
    bool IsSuccess() const {
        return state_ == State::Done && !transportError_ && !decodeError_ && code_ > 0 && code_ < 400;
    }
    bool IsNotModified() const { return IsSuccess() && code_ == 304; }
    // Connection, time-out, protocol or size-cap failure (no usable HTTP answer).
    bool IsTransportError() const { return transportError_; }
    long Code() const { return code_; }
    const std::string& Body() const { return body_; }
    const HttpHeaders& Headers() const { return headers_; }
    std::string Header(std::string_view name) const { return headers_.Get(name); }
    // Empty on success; otherwise a readable reason ("Timeout was reached ...", "HTTP/1.1 500 ...").
    const std::string& Error() const { return error_; }
    // Set for successful texture downloads; a body that is not a PNG fails the request.
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    uint64_t DownloadedBytes() const { return downloaded_; }
    // From Content-Length; 0 while unknown.
    uint64_t TotalBytes() const { return total_; }

    // Called once when the request ends (success or failure, not after Abort). Added after the
    // end, it runs at the next Poll.
    void OnDone(Callback cb);
    // Called from Poll whenever more body bytes arrived.
    void OnProgress(Callback cb) { onProgress_ = std::move(cb); }

    // Stops the transfer; no callbacks follow.
    void Abort();

    // For routines: co_await request->Wait();
    WaitAwaiter Wait();

private:
    friend class Http;
    friend struct HttpCurl;
    HttpRequest() = default;

    std::string url_;
    std::string method_;
    State state_ = State::Running;
    bool transportError_ = false;
    long code_ = 0;
    std::string statusLine_;
    std::string body_;
    HttpHeaders headers_;
    std::string error_;
    uint64_t downloaded_ = 0;
    uint64_t reported_ = 0;
    uint64_t total_ = 0;
    uint64_t maxBody_ = 0;
    bool overCap_ = false;
    bool decodeError_ = false;
    bool wantTexture_ = false;
    uint64_t maxImagePixels_ = 0;
    bool doneCalled_ = false;
    std::shared_ptr<Texture> texture_;
    std::vector<Callback> onDone_;
    Callback onProgress_;

    // libcurl handles, owned while the request runs.
    void* easy_ = nullptr;
    void* headerList_ = nullptr;
    void* mime_ = nullptr;
    std::vector<char> errorBuffer_;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

}  // namespace engine
