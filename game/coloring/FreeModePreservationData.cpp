/*
 * Holds a picture's free-colouring progress: the list of taps with a cursor, the log of user
 * actions, and the present colour and stroke texture of each layer. A new fill or stroke cuts the
 * taps after the cursor, appends itself to both histories and updates its layer; an undo removes
 * the tap at the cursor and logs the state it returns to as a reverse action. The whole is written
 * as JSON text directly and read back by a streaming reader that fills the records in place. A
 * file that fails to parse yields no data, not a partial record.
 */
#include "game/coloring/FreeModePreservationData.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/model/CorruptFile.h"

namespace game::coloring {

namespace {

constexpr const char* kTag = "[Free Mode] ";
// The stroke clean-up logs under the paint files' tag.
constexpr const char* kPaintTag = "[Paint] ";

using engine::JsonError;
using engine::JsonValue;
using engine::OrderedJson;

// Guards both layer ids and the tap cursor: -1, which stands for no tap, is out of range, and so
// is every index into an empty list.
bool InRange(int i, size_t n) {
    return i >= 0 && static_cast<size_t>(i) < n;
}

// ---- writing: straight into the text (a document tree of a long history costs far more), keys in
// the order the stored files have always had ----

void Str(std::string& out, const std::string& v) {
    // Text without control characters, quotes, backslashes or bytes above ASCII needs no escaping
    // and is copied as it is. The rest goes through the library, whose replace handler substitutes
    // invalid UTF-8 where the default one would throw.
    const bool plain = std::all_of(v.begin(), v.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    });
    if (plain) {
        out += '"';
        out += v;
        out += '"';
    } else {
        out += OrderedJson(v).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    }
}

// Numbers as the JSON library writes them, so files read back and written again stay the same.
void Num(std::string& out, float v) {
    OrderedJson j;
    JsonValue<float>::Write(v, j);
    out += j.dump();
}

void Color32Text(std::string& out, engine::Color32 c) {
    out += "{\"r\":" + std::to_string(c.r) + ",\"g\":" + std::to_string(c.g) +
           ",\"b\":" + std::to_string(c.b) + ",\"a\":" + std::to_string(c.a) + "}";
}

// The two texture references mean nothing outside memory; they are written in the shape older
// files have, and never read.
void ColorText(std::string& out, const GradientColor& c) {
    out += "{\"firstColor\":";
    Color32Text(out, c.firstColor);
    out += ",\"secondColor\":";
    Color32Text(out, c.secondColor);
    out += ",\"textureName\":";
    Str(out, c.textureName);
    out += ",\"texture\":{\"instanceID\":0},\"texturePreview\":{\"instanceID\":0}}";
}

// Fills and strokes share one shape, told apart by isPaint. The texture name appears twice, once
// inside the colour and once for the tap itself, and the two are separate values.
void TapText(std::string& out, const FreeModeTap& t) {
    out += "{\"layerId\":" + std::to_string(t.layerId) + ",\"color\":";
    ColorText(out, t.color);
    out += ",\"tapPos\":{\"x\":";
    Num(out, t.tapPos.x);
    out += ",\"y\":";
    Num(out, t.tapPos.y);
    // Each literal begins with the brace that closes tapPos.
    out += t.isPaint ? "},\"isPaint\":true,\"textureName\":" : "},\"isPaint\":false,\"textureName\":";
    Str(out, t.textureName);
    out += '}';
}

// The writer is called with the output text and one element. The comma goes before every element
// but the first, so an empty list gives "[]".
template <class T, class F>
void ListText(std::string& out, const std::vector<T>& items, F write) {
    out += '[';
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        write(out, items[i]);
    }
    out += ']';
}

// ---- reading: as the parser meets the values (a document tree of a long history costs far more).
// Missing keys keep their defaults, null counts as missing, unknown keys are skipped, a value of
// the wrong kind fails with the place it was found ("taps[2].color.firstColor.r: ...") ----

// Scalar checks are the JSON records' own: a value is handed over as a one-value document.
template <class T>
bool Scalar(const OrderedJson& j, T& v, JsonError& e) {
    return JsonValue<T>::Read(j, v, e);
}

// Keeps one frame for each open object or list, holding a pointer to the record being filled. For
// "taps[2].color.firstColor.r" the stack is the root, the taps at index 2, a tap, a colour and a
// Color32. Each callback returns false to stop the parser. Records are filled as values arrive, so
// after a failure the output is half read and has to be thrown away.
class ProgressReader : public nlohmann::json_sax<OrderedJson> {
public:
    explicit ProgressReader(FreeModePreservationData& out) : out_(out) {}

    // An empty message means success, so every path that fails has to leave some text in it.
    bool Finish(JsonError& e) {
        if (error_.message.empty() && !rootSeen_) error_.message = "not JSON";
        e = error_;
        return error_.message.empty();
    }

    bool null() override { return Value(OrderedJson()); }
    bool boolean(bool v) override { return Value(OrderedJson(v)); }
    bool number_integer(number_integer_t v) override { return Value(OrderedJson(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Value(OrderedJson(v)); }
    bool number_float(number_float_t v, const string_t&) override { return Value(OrderedJson(v)); }
    bool string(string_t& v) override { return Value(OrderedJson(std::move(v))); }
    bool binary(binary_t&) override { return Fail("unexpected binary value"); }
    // A key arrives only inside an object, and opening that object has left a frame on the stack.
    // Within a skipped value the key is overwritten without effect.
    bool key(string_t& k) override {
        stack_.back().key = k;
        return true;
    }
    bool start_object(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    // A syntax error is reported without a place, since the path describes members and not
    // positions in the text.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        stack_.clear();
        error_.path.clear();
        error_.message = "not JSON";
        return false;
    }

private:
    // The kind decides which C++ type the frame's target is cast to, so the two must be set
    // together. Skip stands for a member this reader does not know and has a null target.
    enum class Kind { Root, Tap, Color, Color32, Vec2, Action, Taps, Actions, Colors, Textures, Skip };
    struct Frame {
        Kind kind;
        void* target;
        std::string key;   // objects: the member being read
        size_t index = 0;  // lists: the element being read
        int depth = 0;     // Skip: nesting inside the skipped value
    };

    static bool IsList(Kind k) {
        return k == Kind::Taps || k == Kind::Actions || k == Kind::Colors || k == Kind::Textures;
    }

    // Builds the place from the whole stack, such as ".taps[2].color.firstColor.r", so it must run
    // before the frames are popped. It returns false so that callers can pass the result straight
    // to the parser.
    bool Fail(std::string message) {
        error_.path.clear();
        for (const Frame& f : stack_)
            error_.path += IsList(f.kind) ? "[" + std::to_string(f.index) + "]" : "." + f.key;
        error_.message = std::move(message);
        return false;
    }
    // Only the message is taken over: the scalar check saw a single value and cannot know where in
    // the file it stood.
    bool Failed(const JsonError& e) { return Fail(e.message); }

    // A value that is not an object or array, for the member or element being read.
    bool Value(const OrderedJson& j) {
        // Reached when the whole text is one bare value, such as a number.
        if (stack_.empty()) return Fail("expected an object");
        Frame& f = stack_.back();
        JsonError e;
        bool ok = true;
        switch (f.kind) {
            case Kind::Skip:
                return true;
            case Kind::Taps:
            case Kind::Actions:
            case Kind::Colors:
                // A null in a list of records still adds a default element. Dropping it would
                // shift the ones after it, and in the colours the position is the layer id.
                if (!j.is_null()) return Fail("expected an object");
                Append(f);
                ++f.index;
                return true;
            case Kind::Textures: {
                auto& list = *static_cast<std::vector<std::string>*>(f.target);
                // The element is added first and read in place; the index moves on only after
                // success, so an error names the element that failed.
                list.emplace_back();
                if (!Scalar(j, list.back(), e)) return Failed(e);
                ++f.index;
                return true;
            }
            default:
                ok = Member(f, j, e);
        }
        return ok || Failed(e);
    }

    // A scalar for a member of an object; null always keeps the default.
    bool Member(Frame& f, const OrderedJson& j, JsonError& e) {
        if (j.is_null()) return true;
        const std::string& k = f.key;
        switch (f.kind) {
            case Kind::Root: {
                auto& r = *static_cast<FreeModePreservationData*>(f.target);
                if (k == "currentTapId") return Scalar(j, r.currentTapId, e);
                // A known list given as a bare value is an error, while an unknown key falls
                // through and is ignored.
                if (k == "taps" || k == "userActions" || k == "colors" || k == "textures")
                    return Expect(e, "an array");
                return true;
            }
            case Kind::Tap: {
                auto& t = *static_cast<FreeModeTap*>(f.target);
                if (k == "layerId") return Scalar(j, t.layerId, e);
                if (k == "isPaint") return Scalar(j, t.isPaint, e);
                if (k == "textureName") return Scalar(j, t.textureName, e);
                if (k == "color" || k == "tapPos") return Expect(e, "an object");
                return true;
            }
            case Kind::Color: {
                auto& c = *static_cast<GradientColor*>(f.target);
                if (k == "textureName") return Scalar(j, c.textureName, e);
                if (k == "firstColor" || k == "secondColor") return Expect(e, "an object");
                return true;
            }
            case Kind::Color32: {
                auto& c = *static_cast<engine::Color32*>(f.target);
                if (k == "r") return Scalar(j, c.r, e);
                if (k == "g") return Scalar(j, c.g, e);
                if (k == "b") return Scalar(j, c.b, e);
                if (k == "a") return Scalar(j, c.a, e);
                return true;
            }
            case Kind::Vec2: {
                auto& v = *static_cast<engine::Vec2*>(f.target);
                if (k == "x") return Scalar(j, v.x, e);
                if (k == "y") return Scalar(j, v.y, e);
                return true;
            }
            case Kind::Action: {
                auto& a = *static_cast<UserAction*>(f.target);
                if (k == "isReverse") return Scalar(j, a.isReverse, e);
                if (k == "tap") return Expect(e, "an object");
                return true;
            }
            default:
                return true;
        }
    }

    // Sets the message only; the place is added when the caller passes it on to Fail.
    static bool Expect(JsonError& e, const char* what) {
        e.message = std::string("expected ") + what;
        return false;
    }

    // A new element of a list of records, read into in place.
    void* Append(Frame& f) {
        // The pointer is good until the same list grows again. That cannot happen while the
        // element is being read, because its own frame is on top of the list's until it closes.
        switch (f.kind) {
            case Kind::Taps:
                return &static_cast<std::vector<FreeModeTap>*>(f.target)->emplace_back();
            case Kind::Actions:
                return &static_cast<std::vector<UserAction>*>(f.target)->emplace_back();
            case Kind::Colors:
                return &static_cast<std::vector<GradientColor>*>(f.target)->emplace_back();
            default:
                return nullptr;
        }
    }

    // Handles the start of an object or a list, with four cases: the root, something inside a
    // skipped value, an element of a list, and a member of a record.
    bool Open(bool object) {
        if (stack_.empty()) {
            if (rootSeen_ || !object) return Fail("expected an object");
            rootSeen_ = true;
            stack_.push_back({Kind::Root, &out_});
            return true;
        }
        Frame& f = stack_.back();
        if (f.kind == Kind::Skip) {
            // Only the depth is counted in a skipped value. For an unknown member {"a":[1]} the
            // outer brace pushes the Skip frame at depth 0, the bracket raises it to 1 and lowers
            // it again, and the closing brace then pops the frame.
            ++f.depth;
            return true;
        }
        if (IsList(f.kind)) {
            if (!object || f.kind == Kind::Textures)
                return Fail(f.kind == Kind::Textures ? "expected a string" : "expected an object");
            const Kind element = f.kind == Kind::Taps      ? Kind::Tap
                                 : f.kind == Kind::Actions ? Kind::Action
                                                           : Kind::Color;
            // Appending comes before the push, since growing the stack may move the frames and
            // leave f dangling. The list's index stays on this element until Close, so errors
            // inside it carry the right number.
            void* target = Append(f);
            stack_.push_back({element, target});
            return true;
        }
        const std::string& k = f.key;
        // What the member holds, when it is one of ours; anything else is skipped whole.
        Kind kind = Kind::Skip;
        void* target = nullptr;
        // Set for a known member that should hold a single value. Having met an object or list
        // instead, it must fail and not be skipped like an unknown key.
        bool scalar = false;
        switch (f.kind) {
            case Kind::Root: {
                auto& r = *static_cast<FreeModePreservationData*>(f.target);
                // A list given twice is read from scratch the second time.
                if (k == "taps") {
                    r.taps.clear();
                    kind = Kind::Taps, target = &r.taps;
                } else if (k == "userActions") {
                    r.userActions.clear();
                    kind = Kind::Actions, target = &r.userActions;
                } else if (k == "colors") {
                    r.colors.clear();
                    kind = Kind::Colors, target = &r.colors;
                } else if (k == "textures") {
                    r.textures.clear();
                    kind = Kind::Textures, target = &r.textures;
                } else {
                    scalar = k == "currentTapId";
                }
                // The mirror of the check for records further down: these four members must be
                // lists.
                if (kind != Kind::Skip && object) return Fail("expected an array");
                break;
            }
            case Kind::Tap: {
                auto& t = *static_cast<FreeModeTap*>(f.target);
                if (k == "color") {
                    kind = Kind::Color, target = &t.color;
                } else if (k == "tapPos") {
                    kind = Kind::Vec2, target = &t.tapPos;
                } else {
                    scalar = k == "layerId" || k == "isPaint" || k == "textureName";
                }
                break;
            }
            case Kind::Color: {
                auto& c = *static_cast<GradientColor*>(f.target);
                if (k == "firstColor") {
                    kind = Kind::Color32, target = &c.firstColor;
                } else if (k == "secondColor") {
                    kind = Kind::Color32, target = &c.secondColor;
                } else {
                    scalar = k == "textureName";
                }
                break;
            }
            case Kind::Action: {
                auto& a = *static_cast<UserAction*>(f.target);
                if (k == "tap") {
                    kind = Kind::Tap, target = &a.tap;
                } else {
                    scalar = k == "isReverse";
                }
                break;
            }
            case Kind::Color32:
                scalar = k == "r" || k == "g" || k == "b" || k == "a";
                break;
            case Kind::Vec2:
                scalar = k == "x" || k == "y";
                break;
            default:
                break;
        }
        if (scalar) {
            // The member's own check names what it wanted.
            JsonError e;
            Frame probe = f;
            // An empty object or list stands in for the one just opened, as its contents have not
            // been read yet. The reading fails even if the check accepts it.
            Member(probe, object ? OrderedJson::object() : OrderedJson::array(), e);
            return Fail(e.message.empty() ? "unexpected value" : e.message);
        }
        // Catches a list given where a record is wanted, such as a colour written as an array.
        if (kind != Kind::Skip && !object && !IsList(kind)) return Fail("expected an object");
        // The push may reallocate the stack, so neither f nor k may be used after it.
        stack_.push_back({kind, target});
        return true;
    }

    // Runs for objects and lists alike, because the frame on top already says which of them is
    // ending.
    bool Close() {
        Frame& f = stack_.back();
        if (f.kind == Kind::Skip && f.depth > 0) {
            --f.depth;
            return true;
        }
        // Checked at the end of the object, when both coordinates are in; one that is missing has
        // kept its default.
        if (f.kind == Kind::Vec2) {
            const auto& v = *static_cast<engine::Vec2*>(f.target);
            if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
                stack_.pop_back();  // the place is the member that holds the position
                return Fail("expected a finite position");
            }
        }
        stack_.pop_back();
        // Moves a list on once its element is complete. When a list itself closes, the frame below
        // is the root, so nothing is counted.
        if (!stack_.empty() && IsList(stack_.back().kind)) ++stack_.back().index;
        return true;
    }

    FreeModePreservationData& out_;
    std::vector<Frame> stack_;
    JsonError error_;
    bool rootSeen_ = false;
};

}  // namespace

// Gives each layer a white colour and an empty texture name, both indexed by layer id. A negative
// count is taken as zero.
FreeModePreservationData::FreeModePreservationData(int layersCount)
    : colors(static_cast<size_t>(std::max(layersCount, 0)), GradientColor::White()),
      textures(static_cast<size_t>(std::max(layersCount, 0))) {}

// Stands for a layer nobody has coloured yet. It is not put into the taps, though an undo that
// returns to it records it among the user actions.
FreeModeTap FreeModePreservationData::WhiteFill(int layerId) {
    return FreeModeTap(layerId, GradientColor::White(), {});
}

// Keeps the taps up to and including the cursor: with five taps and a cursor of 2, three remain,
// and with -1 none do. The clamp also covers a cursor beyond the end, which a file may contain.
// The cursor itself is not changed, so callers set it after appending.
void FreeModePreservationData::RemoveTapsAfterCurrent() {
    const size_t keep = static_cast<size_t>(std::clamp(currentTapId + 1, 0, static_cast<int>(taps.size())));
    taps.resize(keep);
}

// This log only grows here, for undos too, and holds its own copy of the tap, so an entry outlives
// the removal of that tap from the history.
void FreeModePreservationData::AddUserAction(const FreeModeTap& tap, bool isReverse) {
    userActions.push_back(UserAction{tap, isReverse});
}

// The tap and its action are recorded even when the layer id is out of range; only the per-layer
// lists are then left alone.
void FreeModePreservationData::PreserveTapOnFloodFill(const GradientColor& color, int layerId,
                                                      engine::Vec2 position) {
    // Has to come before the append, or the new tap would be cut off with the old ones.
    RemoveTapsAfterCurrent();
    taps.emplace_back(layerId, color, position);
    AddUserAction(taps.back(), false);
    if (InRange(layerId, colors.size())) colors[layerId] = color;
    currentTapId = static_cast<int>(taps.size()) - 1;
    // A fill covers the layer's strokes.
    if (InRange(layerId, textures.size())) textures[layerId].clear();
}

// Replaces the layer's texture name and leaves its colour as it is, unlike a fill, which sets the
// colour and clears the name.
void FreeModePreservationData::PreserveTapOnPaint(int layerId, const std::string& textureName) {
    RemoveTapsAfterCurrent();
    taps.emplace_back(layerId, textureName);
    AddUserAction(taps.back(), false);
    if (InRange(layerId, textures.size())) textures[layerId] = textureName;
    currentTapId = static_cast<int>(taps.size()) - 1;
}

// Hands back the tap taken off and the one its layer returns to. With a red fill on layer 1, a
// blue fill on layer 2 and a stroke on layer 1, the cursor is 2: the stroke is removed, the search
// passes over layer 2 and stops at the red fill, which becomes previousTap.
void FreeModePreservationData::DoUndo(FreeModeTap& lastTap, FreeModeTap& previousTap) {
    if (!InRange(currentTapId, taps.size())) {
        engine::Log::Error(std::string(kTag) + "Undo without a tap to undo");
        // Both results are overwritten with a fill of layer -1, so the caller does not go on with
        // values from an earlier undo. No action is logged.
        lastTap = previousTap = WhiteFill(-1);
        return;
    }
    lastTap = taps[currentTapId];
    // The tap is erased and not merely stepped over, so the taps hold nothing to redo; lastTap is
    // the copy that survives.
    taps.erase(taps.begin() + currentTapId);
    --currentTapId;

    const int layer = lastTap.layerId;
    // The answer when the search below finds no earlier tap on this layer.
    previousTap = WhiteFill(layer);
    for (int i = currentTapId; i >= 0; --i) {
        if (taps[i].layerId == layer) {
            previousTap = taps[i];
            break;
        }
    }
    if (previousTap.isPaint) {
        if (InRange(layer, textures.size())) textures[layer] = previousTap.textureName;
    } else {
        // Needed only when a stroke is undone: a fill had already cleared the name when it was
        // made.
        if (lastTap.isPaint && InRange(layer, textures.size())) textures[layer].clear();
        if (InRange(layer, colors.size())) colors[layer] = previousTap.color;
    }
    AddUserAction(previousTap, true);
}

// Looks back from the cursor past strokes and other layers, and answers with a white fill when
// there is none. The start is limited to the last tap, as a loaded cursor may lie beyond it.
FreeModeTap FreeModePreservationData::GetLastFillTapInLayer(int layerId) const {
    for (int i = std::min(currentTapId, static_cast<int>(taps.size()) - 1); i >= 0; --i)
        if (!taps[i].isPaint && taps[i].layerId == layerId) return taps[i];
    return WhiteFill(layerId);
}

// Drops the strokes whose texture is no longer the present one of any layer; fills stay. After
// strokes a, b and c on one layer its name is c, so the taps and actions of a and b go, and
// undoing c then leads to the tap before a.
void FreeModePreservationData::RemovePreviousPaintTaps() {
    // Counted for the log only.
    const auto named =
        std::count_if(textures.begin(), textures.end(), [](const auto& t) { return !t.empty(); });
    engine::Log::Info(std::string(kPaintTag) + "Textures count = " + std::to_string(named));

    const std::unordered_set<std::string> current(textures.begin(), textures.end());
    auto stale = [&](const FreeModeTap& t) { return t.isPaint && !current.count(t.textureName); };

    const auto tapsBefore = taps.size();
    std::erase_if(taps, stale);
    engine::Log::Info(std::string(kPaintTag) + "Remove Previous Paint Taps - " +
                      std::to_string(tapsBefore - taps.size()));

    const auto actionsBefore = userActions.size();
    std::erase_if(userActions, [&](const UserAction& a) { return stale(a.tap); });
    engine::Log::Info(std::string(kPaintTag) + "Remove Previous Paint User Actions - " +
                      std::to_string(actionsBefore - userActions.size()));

    // The removal has shifted the positions, so the old cursor would point at another tap. It now
    // stands on the last one left, or at -1 when the list is empty.
    currentTapId = static_cast<int>(taps.size()) - 1;
}

std::string FreeModePreservationData::ToJson() const {
    std::string out;
    // A rough size to avoid repeated growth while writing; a longer text still fits, as the string
    // grows by itself.
    out.reserve(256 + (taps.size() + userActions.size()) * 300 + colors.size() * 180);
    out += "{\"currentTapId\":" + std::to_string(currentTapId) + ",\"taps\":";
    ListText(out, taps, TapText);
    out += ",\"userActions\":";
    ListText(out, userActions, [](std::string& o, const UserAction& a) {
        o += "{\"tap\":";
        TapText(o, a.tap);
        o += a.isReverse ? ",\"isReverse\":true}" : ",\"isReverse\":false}";
    });
    out += ",\"colors\":";
    ListText(out, colors, ColorText);
    out += ",\"textures\":";
    ListText(out, textures, Str);
    out += '}';
    return out;
}

// Reads into a local record and moves it out only on success, so a failure leaves out as it was.
// The error text is optional and is set only on failure.
bool FreeModePreservationData::FromJson(const std::string& text, FreeModePreservationData& out,
                                        std::string* error) {
    FreeModePreservationData r;
    ProgressReader reader(r);
    // The returned flag can be ignored because Finish gives the verdict, with the message and the
    // place.
    OrderedJson::sax_parse(text, &reader);
    JsonError e;
    if (!reader.Finish(e)) {
        if (error) *error = e.Text();
        return false;
    }
    out = std::move(r);
    return true;
}

// Gives nothing both for a missing file and for an unreadable one, but only the second is logged
// and moved aside.
std::optional<FreeModePreservationData> FreeModePreservationData::Load(const std::string& path) {
    if (!engine::Files::Exists(path)) return std::nullopt;
    auto text = engine::Files::ReadText(path);
    // Stays as the reason when the file cannot be read at all; a parse failure replaces it.
    std::string error = "could not be read";
    FreeModePreservationData r;
    if (text && FromJson(*text, r, &error)) return r;
    engine::Log::Error(std::string(kTag) + "Progress file " + path + " is unreadable (" + error +
                       "); the picture starts afresh");
    model::CorruptFile::MoveAside(path, kTag);
    return std::nullopt;
}

// Writes the full state each time. A failure is logged here and returned as false, and the
// progress in memory is unaffected.
bool FreeModePreservationData::Save(const std::string& path) const {
    if (engine::Files::WriteText(path, ToJson())) return true;
    engine::Log::Error(std::string(kTag) + "Could not write the progress file " + path);
    return false;
}

}  // namespace game::coloring
