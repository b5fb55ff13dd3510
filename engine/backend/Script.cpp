/*
 * Reads a text script into a list of steps and plays them as input to a running App. Parse checks
 * the arguments of each line up front, so Tick can use a step's fields without checking them
 * again. Tick keeps its place between calls in the step index, the time and the frame count of the
 * current step, and it acts on these to press, move and lift. A step that is not done is taken up
 * again at the next call; certain finished steps let the next one start within the same call.
 */
#include "engine/backend/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {
// Finite numbers only: a NaN or infinite wait would never end.
bool Num(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // For an empty string strtod also stops at a terminator, so emptiness needs its own test.
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

// Runs of blanks count as one separator, and a blank line gives an empty list, which Parse uses to
// skip it.
std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Distance in pixels between the two fingers when a pinch begins; Tick puts half of it on either
// side of the centre.
constexpr float kPinchStartGap = 100.0f;

// %g drops needless zeros, so 10.0 reads "10" and 0.5 reads "0.5" in the timeout message.
std::string FormatSeconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}
}  // namespace

// The first bad line ends the parse and no partial script is returned. Line numbers count blank
// and comment lines too, so they match what an editor shows.
std::optional<Script> Script::Parse(const std::string& text, std::string& error) {
    Script s;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        // getline leaves the carriage return of a CRLF file on the line. It must go because type
        // and until-log take their text from the raw line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto w = Split(line);
        if (w.empty() || w[0][0] == '#') continue;
        ScriptStep st;
        st.line = n;
        // Returns nullopt itself, so a branch can set the message and leave Parse in one
        // statement.
        auto bad = [&](const std::string& why) {
            error = "script line " + std::to_string(n) + ": " + why + ": '" + Log::Clean(line, 80) + "'";
            return std::nullopt;
        };
        std::vector<double> v;
        // Reads exactly count numbers starting at word from, refusing missing and surplus words
        // alike. For drag, nums(1, 5) needs six words in all and fills v[0] to v[4].
        auto nums = [&](size_t from, size_t count) {
            v.clear();
            if (w.size() != from + count) return false;
            for (size_t i = from; i < w.size(); ++i) {
                double d;
                if (!Num(w[i], d)) return false;
                v.push_back(d);
            }
            return true;
        };
        const std::string& cmd = w[0];
        if (cmd == "wait") {
            if (!nums(1, 1) || v[0] < 0) return bad("wait wants SECONDS");
            st.kind = ScriptStep::Kind::Wait;
            st.seconds = v[0];
        } else if (cmd == "frames") {
            // Beyond 1e12 frames (about 500 years at 60 fps) the count would not fit a frame counter.
            if (!nums(1, 1) || v[0] < 0 || v[0] > 1e12) return bad("frames wants N");
            st.kind = ScriptStep::Kind::Frames;
            // A fraction is dropped, so "frames 2.9" waits for 2 frames.
            st.frames = static_cast<int64_t>(v[0]);
        } else if (cmd == "tap") {
            if (!nums(1, 2)) return bad("tap wants X Y");
            st.kind = ScriptStep::Kind::Tap;
            st.a = {float(v[0]), float(v[1])};
        } else if (cmd == "drag") {
            if (!nums(1, 5) || v[4] < 0) return bad("drag wants X1 Y1 X2 Y2 SECONDS");
            st.kind = ScriptStep::Kind::Drag;
            st.a = {float(v[0]), float(v[1])};
            st.b = {float(v[2]), float(v[3])};
            st.seconds = v[4];
        } else if (cmd == "pinch") {
            // The factor must be above zero, or the fingers would meet or swap sides in Tick.
            if (!nums(1, 4) || v[2] <= 0 || v[3] < 0) return bad("pinch wants X Y FACTOR SECONDS");
            st.kind = ScriptStep::Kind::Pinch;
            st.a = {float(v[0]), float(v[1])};
            st.factor = float(v[2]);
            st.seconds = v[3];
        } else if (cmd == "wheel") {
            // Zero notches would have no direction. The upper bound keeps the count within the
            // range where a float holds whole numbers exactly, which Tick relies on when it
            // subtracts the frames played.
            if (!nums(1, 3) || v[2] == 0 || std::abs(v[2]) > 1e6) return bad("wheel wants X Y NOTCHES");
            st.kind = ScriptStep::Kind::Wheel;
            st.a = {float(v[0]), float(v[1])};
            st.factor = float(v[2]);
        } else if (cmd == "press") {
            if (!nums(1, 2)) return bad("press wants X Y");
            st.kind = ScriptStep::Kind::Press;
            st.a = {float(v[0]), float(v[1])};
        } else if (cmd == "release") {
            if (w.size() != 1) return bad("release takes no arguments");
            st.kind = ScriptStep::Kind::Release;
        } else if (cmd == "key") {
            Key k;
            if (w.size() < 2 || w.size() > 3 || !Input::KeyFromName(w[1], k)) return bad("key wants NAME [SECONDS]");
            // Without the third word st.seconds stays 0, and Tick then holds the key for a single
            // frame.
            if (w.size() == 3 && (!Num(w[2], st.seconds) || st.seconds < 0)) return bad("key wants NAME [SECONDS]");
            st.kind = ScriptStep::Kind::Key;
            st.key = static_cast<int>(k);
        } else if (cmd == "type") {
            // Taken from the raw line instead of the split words, so blanks inside and after the
            // text survive. Only blanks can precede the command, so the first match is the command
            // itself.
            const size_t at = line.find("type") + 4;
            const size_t b = line.find_first_not_of(" \t", at);
            if (b == std::string::npos) return bad("type wants TEXT");
            st.kind = ScriptStep::Kind::Type;
            st.text = line.substr(b);
        } else if (cmd == "pause" || cmd == "resume" || cmd == "quit") {
            if (w.size() != 1) return bad(cmd + " takes no arguments");
            st.kind = cmd == "pause" ? ScriptStep::Kind::Pause
                      : cmd == "resume" ? ScriptStep::Kind::Resume : ScriptStep::Kind::Quit;
        } else if (cmd == "until-log") {
            std::string rest = line.substr(line.find("until-log") + 9);
            size_t b = rest.find_first_not_of(" \t");
            rest = b == std::string::npos ? "" : rest.substr(b);
            st.kind = ScriptStep::Kind::UntilLog;
            st.seconds = 10;
            if (!rest.empty() && rest[0] == '"') {
                // The next quote ends the text; there is no escape for a quote inside it. For
                // example, until-log "Level 3" 5 looks for Level 3 with a timeout of 5 seconds.
                size_t q = rest.find('"', 1);
                if (q == std::string::npos) return bad("unterminated quote");
                st.text = rest.substr(1, q - 1);
                auto tail = Split(rest.substr(q + 1));
                if (tail.size() > 1) return bad("until-log wants TEXT [TIMEOUT]");
                if (tail.size() == 1 && (!Num(tail[0], st.seconds) || st.seconds < 0)) return bad("bad timeout");
            } else {
                auto words = Split(rest);
                double t;
                // Without quotes a last word that is a number is the timeout: until-log Level 3
                // looks for Level for 3 seconds. A lone number is kept as the text, since a
                // timeout needs at least two words.
                if (words.size() > 1 && Num(words.back(), t)) {
                    st.seconds = t;
                    rest = rest.substr(0, rest.rfind(words.back()));
                    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
                }
                st.text = rest;
            }
            // Also catches an empty pair of quotes, which would otherwise get through with nothing
            // to look for.
            if (st.text.empty()) return bad("until-log wants TEXT");
        } else if (cmd == "screenshot") {
            if (w.size() != 2) return bad("screenshot wants FILE");
            st.kind = ScriptStep::Kind::Screenshot;
            st.text = w[1];
        } else {
            return bad("unknown step");
        }
        s.steps_.push_back(std::move(st));
    }
    return s;
}

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
    auto text = Files::ReadText(path);
    if (!text) {
        error = "cannot read script file '" + path + "'";
        return std::nullopt;
    }
    return Parse(*text, error);
}

// The step index stays where it is, so the runner remains on the step that failed.
ScriptRunner::Status ScriptRunner::Fail(const std::string& message) {
    error_ = message;
    return Status::Failed;
}

// Loops so that steps needing no frame, such as pause or screenshot, run in the same call as the
// one after them. Any step that is still going ends the call.
ScriptRunner::Status ScriptRunner::Tick(App& app, double dt) {
    for (;;) {
        if (index_ >= script_.steps().size()) return Status::Done;
        const ScriptStep& st = script_.steps()[index_];
        if (!started_) {
            // A step's first call counts as frame 0 with no time passed; dt is added from the
            // second call on.
            started_ = true;
            elapsed_ = 0;
            framesInStep_ = 0;
        } else {
            elapsed_ += dt;
            ++framesInStep_;
        }
        bool done = false;
        switch (st.kind) {
            // "wait 1" with frames of 0.25 s ends on its fifth call, when 0, 0.25, 0.5 and 0.75
            // have gone by and the sum reaches 1. The tolerance absorbs rounding in that sum.
            case ScriptStep::Kind::Wait: done = elapsed_ + 1e-9 >= st.seconds; break;
            case ScriptStep::Kind::Frames: done = framesInStep_ >= st.frames; break;
            case ScriptStep::Kind::Tap:
                // Down and up fall in separate calls, so the App runs a frame with the finger
                // held.
                if (framesInStep_ == 0) Input::FingerDown(0, st.a);
                if (framesInStep_ == 1) {
                    Input::FingerUp(0, st.a);
                    done = true;
                }
                break;
            case ScriptStep::Kind::Drag: {
                // Progress from 0 to 1. With zero seconds it is 1 from the start, yet the drag
                // takes two calls: one puts the finger down at the start, the next moves it to the
                // end and lifts it.
                double t = st.seconds > 0 ? std::min(1.0, elapsed_ / st.seconds) : 1.0;
                Vec2 p = Vec2::Lerp(st.a, st.b, float(t));
                if (framesInStep_ == 0) {
                    Input::FingerDown(0, st.a);
                } else {
                    Input::FingerMove(0, p);
                    if (t >= 1.0) {
                        Input::FingerUp(0, st.b);
                        done = true;
                    }
                }
                break;
            }
            case ScriptStep::Kind::Pinch: {
                double t = st.seconds > 0 ? std::min(1.0, elapsed_ / st.seconds) : 1.0;
                // Half the distance between the fingers, scaled evenly over time. With a factor of
                // 2 it goes from 50 through 75 at half time to 100, so the fingers end 200 pixels
                // apart instead of 100.
                float gap = kPinchStartGap * (1.0f + (st.factor - 1.0f) * float(t)) * 0.5f;
                Vec2 l = st.a - Vec2{gap, 0}, r = st.a + Vec2{gap, 0};
                if (framesInStep_ == 0) {
                    Input::FingerDown(0, l);
                    Input::FingerDown(1, r);
                } else {
                    Input::FingerMove(0, l);
                    Input::FingerMove(1, r);
                    // t is exactly 1 on the last call thanks to the min, so the fingers reach the
                    // full factor before they lift.
                    if (t >= 1.0) {
                        Input::FingerUp(0, l);
                        Input::FingerUp(1, r);
                        done = true;
                    }
                }
                break;
            }
            case ScriptStep::Kind::Wheel: {
                if (framesInStep_ == 0) Input::MouseMove(st.a);
                // Notches still to turn, at most one of them per call: 2.5 notches go out as 1, 1
                // and 0.5. The sign is put back when the wheel is sent.
                float left = std::abs(st.factor) - float(framesInStep_);
                float notch = std::min(1.0f, left);
                Input::MouseWheel(st.factor < 0 ? -notch : notch);
                done = left <= 1.0f;
                break;
            }
            case ScriptStep::Kind::Press:
                Input::FingerDown(0, st.a);
                // Remembered because the release step has no coordinates of its own and lifts the
                // finger where it was pressed.
                pressed_ = st.a;
                pressing_ = true;
                done = true;
                break;
            case ScriptStep::Kind::Release:
                // A release with no press before it sends nothing but still counts as done.
                if (pressing_) Input::FingerUp(0, pressed_);
                pressing_ = false;
                done = true;
                break;
            case ScriptStep::Kind::Key: {
                const Key k = static_cast<Key>(st.key);
                if (framesInStep_ == 0) Input::KeyDown(k);
                // The frame test keeps a key with no hold time down for one frame before it is
                // lifted.
                if (framesInStep_ >= 1 && elapsed_ + 1e-9 >= st.seconds) {
                    Input::KeyUp(k);
                    done = true;
                }
                break;
            }
            case ScriptStep::Kind::Type:
                Input::Text(st.text);
                done = true;
                break;
            case ScriptStep::Kind::Pause:
                app.SetPaused(true);
                done = true;
                break;
            case ScriptStep::Kind::Resume:
                app.SetPaused(false);
                done = true;
                break;
            case ScriptStep::Kind::UntilLog:
                // No starting point is given, so text logged before this step began and still held
                // in memory matches at once. Looking before the timeout test lets text that turns
                // up on the last call still pass.
                if (Log::Memory().Contains(st.text)) {
                    done = true;
                } else if (elapsed_ > st.seconds) {
                    return Fail("script line " + std::to_string(st.line) + ": '" + st.text +
                                "' was not logged within " + FormatSeconds(st.seconds) + " s");
                }
                break;
            case ScriptStep::Kind::Screenshot: {
                // This message stands when no screenshot handler has been set; a handler that
                // fails can put its own reason in its place.
                std::string err = "rendering is not available";
                if (!screenshot_ || !screenshot_(st.text, err))
                    return Fail("script line " + std::to_string(st.line) + ": screenshot failed: " + err);
                Log::Info("[Script] screenshot " + st.text);
                done = true;
                break;
            }
            case ScriptStep::Kind::Quit:
                app.Quit();
                // Moves past the quit step itself and reports Done at once, leaving the shared
                // ending below unused.
                ++index_;
                return Status::Done;
        }
        // started_ stays true here, so the next call adds its time to the same step.
        if (!done) return Status::Running;
        // st still refers to the finished step, so the test below judges that one and not its
        // successor.
        ++index_;
        started_ = false;
        // Steps that take no frame of their own run on; those with input wait for the next frame.
        if (st.kind == ScriptStep::Kind::Tap || st.kind == ScriptStep::Kind::Drag ||
            st.kind == ScriptStep::Kind::Pinch || st.kind == ScriptStep::Kind::Wheel ||
            st.kind == ScriptStep::Kind::Press || st.kind == ScriptStep::Kind::Release ||
            st.kind == ScriptStep::Kind::Key || st.kind == ScriptStep::Kind::Type ||
            st.kind == ScriptStep::Kind::Wait || st.kind == ScriptStep::Kind::Frames)
            return Status::Running;
    }
}

}  // namespace engine
