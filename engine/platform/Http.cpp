/*
 * Runs HTTP transfers without blocking, on one libcurl multi handle that Poll drives. Start
 * configures a request and puts it in the active list; libcurl then feeds its body, headers and
 * sizes into the request through the HttpCurl callbacks. Poll collects the finished transfers,
 * frees their libcurl side and only then calls progress and done callbacks, so user code does not
 * run inside libcurl. Without regular Poll calls nothing advances and no done callback fires, not
 * even for a request that failed in Start. The shared client has no lock, so these calls belong on
 * one thread.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Png.h"

namespace engine {

namespace {

const char* kTag = "[Http] ";

// The active list owns a reference to each running request, because libcurl holds only raw
// pointers to it.
struct Client {
    CURLM* multi = nullptr;
    std::vector<HttpRequestPtr> active;
    // Requests whose callbacks are due at the next Poll (ended before a transfer started, or a
    // callback added after the end).
    std::vector<HttpRequestPtr> due;
    Http::Settings settings;

    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Client() {
        // Each transfer has to leave the multi handle before that handle is cleaned up. Release
        // also nulls the pointers, so a request that outlives the client does not call back into
        // it from its destructor.
        for (auto& r : active) Release(*r);
        active.clear();
        due.clear();
        curl_multi_cleanup(multi);
    }

    void Release(HttpRequest& r);
};

Client& C() {
    static Client c;
    return c;
}

bool StartsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace

// Callbacks libcurl calls from inside curl_multi_perform; they only record.
struct HttpCurl {
    // The limit is checked before appending, so body_ does not grow past it. With a limit of 10
    // and 8 bytes stored, a piece of 2 fits, while a piece of 3 is refused whole and ends the
    // transfer. overCap_ lets TransportErrorText name the real reason.
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<HttpRequest*>(user);
        size_t n = size * count;
        if (r->downloaded_ + n > r->maxBody_) {
            r->overCap_ = true;
            return 0;  // aborts the transfer with CURLE_WRITE_ERROR
        }
        r->body_.append(data, n);
        r->downloaded_ += n;
        return n;
    }

    // libcurl passes one header line per call. Clearing at each status line means headers_ and
    // statusLine_ describe the last response, not the redirects before it.
    static size_t Header(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<HttpRequest*>(user);
        size_t n = size * count;
        std::string_view line(data, n);
        if (line.substr(0, 5) == "HTTP/") {
            // A new response (after a redirect or a 100 Continue) starts a new header block.
            r->headers_.Clear();
            r->statusLine_ = Trim(line);
            return n;
        }
        auto colon = line.find(':');
        // The blank line that ends a header block has no colon and is skipped here.
        if (colon != std::string_view::npos && colon > 0)
            r->headers_.Add(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        // Returning anything but the full count would make libcurl abort the transfer.
        return n;
    }

    static int Progress(void* user, curl_off_t dltotal, curl_off_t, curl_off_t, curl_off_t) {
        auto* r = static_cast<HttpRequest*>(user);
        // libcurl reports 0 while the size is unknown; total_ then keeps its value.
        if (dltotal > 0) r->total_ = static_cast<uint64_t>(dltotal);
        return 0;
    }

    static void Release(void* multi, HttpRequest& r);
};

// Defined here because HttpCurl is not yet declared where Client is.
void Client::Release(HttpRequest& r) { HttpCurl::Release(multi, r); }

// Frees the libcurl side of a request (the request object itself may live on).
void HttpCurl::Release(void* multi, HttpRequest& r) {
    // The easy handle goes first, since it still refers to the header list and the form. Each
    // pointer is nulled once freed, so a second Release does nothing.
    if (r.easy_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi), static_cast<CURL*>(r.easy_));
        curl_easy_cleanup(static_cast<CURL*>(r.easy_));
        r.easy_ = nullptr;
    }
    if (r.headerList_) {
        curl_slist_free_all(static_cast<curl_slist*>(r.headerList_));
        r.headerList_ = nullptr;
    }
    if (r.mime_) {
        curl_mime_free(static_cast<curl_mime*>(r.mime_));
        r.mime_ = nullptr;
    }
}

// ---- HttpRequest ----

HttpRequest::~HttpRequest() {
    // Covers a request that still has libcurl resources when its last reference goes; after
    // Release the three pointers are null and the client is left alone.
    if (easy_ || headerList_ || mime_) C().Release(*this);
}

// A callback added before the done callbacks have run just joins them. One added later is queued
// for the next Poll and is not called from here. After an abort it is dropped.
void HttpRequest::OnDone(Callback cb) {
    if (!cb || state_ == State::Aborted) return;
    onDone_.push_back(std::move(cb));
    if (state_ == State::Done && doneCalled_) Http::QueueCallbacks(shared_from_this());
}

// Only a running request can be aborted. One that has already ended keeps its result, and its done
// callbacks still run.
void HttpRequest::Abort() {
    if (state_ != State::Running) return;
    state_ = State::Aborted;
    error_ = "Aborted";
    transportError_ = true;
    onDone_.clear();
    onProgress_ = nullptr;
    // Comes last: Detach removes the client's reference, which may be the final one and destroy
    // this object.
    Http::Detach(*this);
}

WaitAwaiter HttpRequest::Wait() {
    // The condition holds its own reference, so the request stays alive for as long as something
    // waits on it.
    auto self = shared_from_this();
    return Wait::UntilFn([self] { return self->IsDone(); });
}

// ---- Http ----

std::string Http::RedactedUrl(const std::string& url) {
    auto end = url.find_first_of("?#");
    return end == std::string::npos ? url : url.substr(0, end);
}

// Start reads the settings for each new request, so a change does not reach transfers already
// running.
void Http::SetSettings(const Settings& settings) { C().settings = settings; }
const Http::Settings& Http::GetSettings() { return C().settings; }

size_t Http::ActiveCount() { return C().active.size(); }

HttpRequestPtr Http::Get(const std::string& url, const HttpOptions& options, HttpRequest::Callback done) {
    HttpRequestPtr r(new HttpRequest());
    r->url_ = url;
    r->method_ = "GET";
    return Start(std::move(r), options, nullptr, std::move(done));
}

HttpRequestPtr Http::GetTexture(const std::string& url, const HttpOptions& options, HttpRequest::Callback done) {
    HttpRequestPtr r(new HttpRequest());
    r->url_ = url;
    r->method_ = "GET";
    r->wantTexture_ = true;
    return Start(std::move(r), options, nullptr, std::move(done));
}

HttpRequestPtr Http::Post(const std::string& url, const HttpForm& form, const HttpOptions& options,
                          HttpRequest::Callback done) {
    HttpRequestPtr r(new HttpRequest());
    r->url_ = url;
    r->method_ = "POST";
    return Start(std::move(r), options, &form, std::move(done));
}

// Returns a request in either case; a failure shows in its state, not as a null pointer. The done
// callback is stored before the checks, so it also hears of failures found here.
HttpRequestPtr Http::Start(HttpRequestPtr r, const HttpOptions& options, const HttpForm* form,
                           HttpRequest::Callback done) {
    Client& c = C();
    if (done) r->onDone_.push_back(std::move(done));
    // 0 in the options means the limit from the settings.
    r->maxBody_ = options.maxBodyBytes ? options.maxBodyBytes : c.settings.maxBodyBytes;

    // Ends the request but leaves its callbacks to the next Poll, so the caller already holds the
    // returned request when they run.
    auto failNow = [&](std::string error) {
        r->state_ = HttpRequest::State::Done;
        r->transportError_ = true;
        r->error_ = std::move(error);
        Log::Warning(std::string(kTag) + r->method_ + " " + RedactedUrl(r->url_) + " failed: " + r->error_);
        c.due.push_back(r);
        return r;
    };

    if (!StartsWithNoCase(r->url_, "http://") && !StartsWithNoCase(r->url_, "https://"))
        return failNow("Unsupported URL scheme (only http and https)");
    if (options.httpsOnly && !StartsWithNoCase(r->url_, "https://"))
        return failNow("Unsupported URL scheme (only https)");
    r->maxImagePixels_ = options.maxImagePixels;

    CURL* easy = curl_easy_init();
    if (!easy) return failNow("Could not create a transfer");
    r->easy_ = easy;
    // libcurl writes its message into this buffer through the raw pointer, so the string must keep
    // its size until Release.
    r->errorBuffer_.assign(CURL_ERROR_SIZE, '\0');

    curl_easy_setopt(easy, CURLOPT_URL, r->url_.c_str());
    // Poll reads this pointer back to find the request a finished transfer belongs to.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, r.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r->errorBuffer_.data());
    // Keeps libcurl from using signals for its timeouts.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The same list applies to redirects, so an https-only request cannot be sent on to plain
    // http.
    const char* protocols = options.httpsOnly ? "https" : "http,https";
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, c.settings.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!c.settings.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, c.settings.caFile.c_str());
    if (options.timeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(options.timeoutSeconds));
    if (options.connectTimeoutSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.connectTimeoutSeconds));
    // Gives up when the speed stays below the limit for this many seconds, which catches a stalled
    // transfer without capping a slow but steady one. The limit is raised to at least 1 because 0
    // would switch the check off.
    if (options.lowSpeedSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.lowSpeedSeconds));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, std::max(1L, options.lowSpeedBytes));
    }
    // Stops early when the server announces a body that is too large. HttpCurl::Write enforces the
    // same limit when no size is announced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r->maxBody_));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpCurl::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, r.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpCurl::Header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, r.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpCurl::Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, r.get());
    // libcurl calls the progress function only when this is switched off.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    curl_slist* list = nullptr;
    for (const auto& [name, value] : options.headers) {
        // A CR or LF would let a value start a header of its own.
        if (name.find_first_of("\r\n:") != std::string::npos || value.find_first_of("\r\n") != std::string::npos)
            return c.Release(*r), failNow("Invalid request header: " + name);
        // libcurl takes "Name:" with nothing after it as an order to drop that header; "Name;"
        // sends it with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        list = curl_slist_append(list, line.c_str());
        // Stored at each turn, so that the early return above also frees the lines added so far.
        r->headerList_ = list;
    }
    if (list) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);

    if (form) {
        curl_mime* mime = curl_mime_init(easy);
        // libcurl does not take ownership of the form, so Release has to free it.
        r->mime_ = mime;
        for (const auto& p : form->Parts()) {
            curl_mimepart* part = curl_mime_addpart(mime);
            curl_mime_name(part, p.name.c_str());
            // Explicit size: binary data and zero-byte files are sent as they are.
            curl_mime_data(part, p.data.data(), p.data.size());
            if (p.isFile) {
                curl_mime_filename(part, p.fileName.c_str());
                curl_mime_type(part, p.contentType.empty() ? "application/octet-stream" : p.contentType.c_str());
            } else if (!p.contentType.empty()) {
                curl_mime_type(part, p.contentType.c_str());
            }
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
    }

    if (curl_multi_add_handle(c.multi, easy) != CURLM_OK) {
        c.Release(*r);
        return failNow("Could not start the transfer");
    }
    // From here the client keeps the request alive, even if the caller drops the returned pointer.
    c.active.push_back(r);
    return r;
}

// Stops a transfer at once, without a message for Poll to collect.
void Http::Detach(HttpRequest& request) {
    Client& c = C();
    c.Release(request);
    auto it = std::find_if(c.active.begin(), c.active.end(), [&](const HttpRequestPtr& p) { return p.get() == &request; });
    if (it != c.active.end()) c.active.erase(it);
}

void Http::QueueCallbacks(HttpRequestPtr request) { C().due.push_back(std::move(request)); }

namespace {

// The size limit comes first, because a refused write would otherwise show as a general write
// error. libcurl's detailed message is next, then its generic text for the code.
std::string TransportErrorText(CURLcode result, bool overCap, const char* errorBuffer) {
    if (overCap || result == CURLE_FILESIZE_EXCEEDED) return "Response body exceeds the size limit";
    if (errorBuffer && errorBuffer[0]) return errorBuffer;
    return curl_easy_strerror(result);
}

// A pixel limit of 0 means the decoder's default. On failure the result is null and error says
// why.
std::shared_ptr<Texture> DecodeTexture(const std::string& body, uint64_t maxPixels, std::string& error) {
    PngImage png = Png::Decode(std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()),
                               maxPixels ? maxPixels : Png::kDefaultMaxPixels);
    Image image;
    if (!png.Ok() || !image.LoadRGBA8(png.width, png.height, png.pixels.data(), png.pixels.size())) {
        error = "Not a PNG picture: " + (png.Ok() ? std::string("bad size") : png.error);
        return nullptr;
    }
    return std::make_shared<Texture>(std::move(image));
}

}  // namespace

// The wait applies only while transfers are active and ends early when one has something to do;
// with none, due callbacks run at once.
void Http::Poll(int waitMs) {
    Client& c = C();
    if (!c.active.empty()) {
        if (waitMs > 0) curl_multi_poll(c.multi, nullptr, 0, waitMs, nullptr);
        int running = 0;
        curl_multi_perform(c.multi, &running);
    }

    std::vector<HttpRequestPtr> ended;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(c.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        HttpRequest* raw = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
        auto it = std::find_if(c.active.begin(), c.active.end(), [&](const HttpRequestPtr& p) { return p.get() == raw; });
        if (it == c.active.end()) continue;
        // Takes its own reference before the erase, which could otherwise destroy the request. The
        // result is read from msg before Release, since removing the handle invalidates the
        // message.
        HttpRequestPtr r = *it;
        c.active.erase(it);

        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        r->code_ = code;
        if (msg->data.result != CURLE_OK) {
            r->transportError_ = true;
            r->error_ = TransportErrorText(msg->data.result, r->overCap_, r->errorBuffer_.data());
        }
        c.Release(*r);
        // An HTTP error is a completed transfer, so transportError_ stays false. Without a status
        // line, code 404 gives "HTTP error 404".
        if (!r->transportError_ && code >= 400)
            r->error_ = r->statusLine_.empty() ? "HTTP error " + std::to_string(code) : r->statusLine_;
        r->state_ = HttpRequest::State::Done;
        // A 304 answer carries no body, so there is no picture to decode.
        if (r->wantTexture_ && r->IsSuccess() && code != 304) {
            r->texture_ = DecodeTexture(r->body_, r->maxImagePixels_, r->error_);
            r->decodeError_ = !r->texture_;
        }
        if (!r->IsSuccess())
            Log::Warning(std::string(kTag) + r->method_ + " " + RedactedUrl(r->url_) + " failed: " + r->error_);
        ended.push_back(std::move(r));
    }

    // Progress first, so a listener sees the last bytes before the end.
    std::vector<HttpRequestPtr> moving = c.active;
    moving.insert(moving.end(), ended.begin(), ended.end());
    for (auto& r : moving) {
        // Calls a listener only if bytes arrived since its last call, however often Poll runs.
        if (r->downloaded_ != r->reported_ && r->onProgress_ && r->state_ != HttpRequest::State::Aborted) {
            r->reported_ = r->downloaded_;
            // Called through a copy, as an Abort from inside the listener clears onProgress_ while
            // it runs.
            auto cb = r->onProgress_;
            cb(*r);
        }
    }

    std::vector<HttpRequestPtr> callNow;
    // The swap leaves the due list empty, so whatever the callbacks queue waits for the next Poll
    // instead of extending this loop.
    callNow.swap(c.due);
    callNow.insert(callNow.end(), ended.begin(), ended.end());
    for (auto& r : callNow) {
        if (r->state_ == HttpRequest::State::Aborted) continue;
        // Set before the calls, so that OnDone used inside a callback queues the request again.
        r->doneCalled_ = true;
        // Moved out so that each callback runs once and an OnDone from inside one does not alter
        // the list being walked.
        auto callbacks = std::move(r->onDone_);
        r->onDone_.clear();
        for (auto& cb : callbacks) cb(*r);
    }
}

void Http::AbortAll() {
    // A copy, since each Abort erases its request from the active list.
    auto all = C().active;
    for (auto& r : all) r->Abort();
    // Requests that had already ended but were still waiting for Poll lose their pending callbacks
    // too.
    C().due.clear();
}

}  // namespace engine
