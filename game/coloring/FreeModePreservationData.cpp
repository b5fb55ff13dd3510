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

bool InRange(int i, size_t n) { return i >= 0 && static_cast<size_t>(i) < n; }

// ---- writing: keys in the order the stored files have always had ----

OrderedJson WriteColor32(engine::Color32 c) {
    OrderedJson j = OrderedJson::object();
    j["r"] = c.r;
    j["g"] = c.g;
    j["b"] = c.b;
    j["a"] = c.a;
    return j;
}

// The two texture references mean nothing outside memory; they are written in the shape older
// files have, and never read.
OrderedJson NullReference() {
    OrderedJson j = OrderedJson::object();
    j["instanceID"] = 0;
    return j;
}

OrderedJson WriteColor(const GradientColor& c) {
    OrderedJson j = OrderedJson::object();
    j["firstColor"] = WriteColor32(c.firstColor);
    j["secondColor"] = WriteColor32(c.secondColor);
    j["textureName"] = c.textureName;
    j["texture"] = NullReference();
    j["texturePreview"] = NullReference();
    return j;
}

OrderedJson WriteTap(const FreeModeTap& t) {
    OrderedJson j = OrderedJson::object();
    j["layerId"] = t.layerId;
    j["color"] = WriteColor(t.color);
    OrderedJson pos = OrderedJson::object();
    JsonValue<float>::Write(t.tapPos.x, pos["x"]);
    JsonValue<float>::Write(t.tapPos.y, pos["y"]);
    j["tapPos"] = std::move(pos);
    j["isPaint"] = t.isPaint;
    j["textureName"] = t.textureName;
    return j;
}

// ---- reading: missing keys keep their defaults, wrong kinds fail with the key's path ----

bool Prefix(JsonError& e, const std::string& part) {
    e.path = part + e.path;
    return false;
}

// obj[key] into v when present (null counts as missing).
template <class T, class ReadFn>
bool Member(const OrderedJson& obj, const char* key, T& v, JsonError& e, ReadFn read) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return true;
    if (!read(*it, v, e)) return Prefix(e, std::string(".") + key);
    return true;
}

template <class T>
bool Plain(const OrderedJson& j, T& v, JsonError& e) {
    return JsonValue<T>::Read(j, v, e);
}

bool Object(const OrderedJson& j, JsonError& e) {
    if (j.is_object()) return true;
    e.message = "expected an object";
    return false;
}

bool ReadColor32(const OrderedJson& j, engine::Color32& c, JsonError& e) {
    return Object(j, e) && Member(j, "r", c.r, e, Plain<uint8_t>) && Member(j, "g", c.g, e, Plain<uint8_t>) &&
           Member(j, "b", c.b, e, Plain<uint8_t>) && Member(j, "a", c.a, e, Plain<uint8_t>);
}

bool ReadColor(const OrderedJson& j, GradientColor& c, JsonError& e) {
    return Object(j, e) && Member(j, "firstColor", c.firstColor, e, ReadColor32) &&
           Member(j, "secondColor", c.secondColor, e, ReadColor32) &&
           Member(j, "textureName", c.textureName, e, Plain<std::string>);
}

bool ReadVec2(const OrderedJson& j, engine::Vec2& v, JsonError& e) {
    if (!(Object(j, e) && Member(j, "x", v.x, e, Plain<float>) && Member(j, "y", v.y, e, Plain<float>)))
        return false;
    if (std::isfinite(v.x) && std::isfinite(v.y)) return true;
    e.message = "expected a finite position";
    return false;
}

bool ReadTap(const OrderedJson& j, FreeModeTap& t, JsonError& e) {
    return Object(j, e) && Member(j, "layerId", t.layerId, e, Plain<int>) && Member(j, "color", t.color, e, ReadColor) &&
           Member(j, "tapPos", t.tapPos, e, ReadVec2) && Member(j, "isPaint", t.isPaint, e, Plain<bool>) &&
           Member(j, "textureName", t.textureName, e, Plain<std::string>);
}

bool ReadAction(const OrderedJson& j, UserAction& a, JsonError& e) {
    return Object(j, e) && Member(j, "tap", a.tap, e, ReadTap) && Member(j, "isReverse", a.isReverse, e, Plain<bool>);
}

template <class T, class ReadFn>
auto ListOf(ReadFn read) {
    return [read](const OrderedJson& j, std::vector<T>& out, JsonError& e) {
        if (!j.is_array()) {
            e.message = "expected an array";
            return false;
        }
        out.clear();
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            T item{};
            if (!j[i].is_null() && !read(j[i], item, e)) return Prefix(e, "[" + std::to_string(i) + "]");
            out.push_back(std::move(item));
        }
        return true;
    };
}

}  // namespace

FreeModePreservationData::FreeModePreservationData(int layersCount)
    : colors(static_cast<size_t>(std::max(layersCount, 0)), GradientColor::White()),
      textures(static_cast<size_t>(std::max(layersCount, 0))) {}

FreeModeTap FreeModePreservationData::WhiteFill(int layerId) { return FreeModeTap(layerId, GradientColor::White(), {}); }

void FreeModePreservationData::RemoveTapsAfterCurrent() {
    const size_t keep = static_cast<size_t>(std::clamp(currentTapId + 1, 0, static_cast<int>(taps.size())));
    taps.resize(keep);
}

void FreeModePreservationData::AddUserAction(const FreeModeTap& tap, bool isReverse) {
    userActions.push_back(UserAction{tap, isReverse});
}

void FreeModePreservationData::PreserveTapOnFloodFill(const GradientColor& color, int layerId, engine::Vec2 position) {
    RemoveTapsAfterCurrent();
    taps.emplace_back(layerId, color, position);
    AddUserAction(taps.back(), false);
    if (InRange(layerId, colors.size())) colors[layerId] = color;
    currentTapId = static_cast<int>(taps.size()) - 1;
    // A fill covers the layer's strokes.
    if (InRange(layerId, textures.size())) textures[layerId].clear();
}

void FreeModePreservationData::PreserveTapOnPaint(int layerId, const std::string& textureName) {
    RemoveTapsAfterCurrent();
    taps.emplace_back(layerId, textureName);
    AddUserAction(taps.back(), false);
    if (InRange(layerId, textures.size())) textures[layerId] = textureName;
    currentTapId = static_cast<int>(taps.size()) - 1;
}

void FreeModePreservationData::DoUndo(FreeModeTap& lastTap, FreeModeTap& previousTap) {
    if (!InRange(currentTapId, taps.size())) {
        engine::Log::Error(std::string(kTag) + "Undo without a tap to undo");
        lastTap = previousTap = WhiteFill(-1);
        return;
    }
    lastTap = taps[currentTapId];
    taps.erase(taps.begin() + currentTapId);
    --currentTapId;

    const int layer = lastTap.layerId;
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
        if (lastTap.isPaint && InRange(layer, textures.size())) textures[layer].clear();
        if (InRange(layer, colors.size())) colors[layer] = previousTap.color;
    }
    AddUserAction(previousTap, true);
}

FreeModeTap FreeModePreservationData::GetLastFillTapInLayer(int layerId) const {
    for (int i = std::min(currentTapId, static_cast<int>(taps.size()) - 1); i >= 0; --i)
        if (!taps[i].isPaint && taps[i].layerId == layerId) return taps[i];
    return WhiteFill(layerId);
}

void FreeModePreservationData::RemovePreviousPaintTaps() {
    const auto named = std::count_if(textures.begin(), textures.end(), [](const auto& t) { return !t.empty(); });
    engine::Log::Info(std::string(kPaintTag) + "Textures count = " + std::to_string(named));

    const std::unordered_set<std::string> current(textures.begin(), textures.end());
    auto stale = [&](const FreeModeTap& t) { return t.isPaint && !current.count(t.textureName); };

    const auto tapsBefore = taps.size();
    std::erase_if(taps, stale);
    engine::Log::Info(std::string(kPaintTag) + "Remove Previous Paint Taps - " + std::to_string(tapsBefore - taps.size()));

    const auto actionsBefore = userActions.size();
    std::erase_if(userActions, [&](const UserAction& a) { return stale(a.tap); });
    engine::Log::Info(std::string(kPaintTag) + "Remove Previous Paint User Actions - " +
                      std::to_string(actionsBefore - userActions.size()));

    currentTapId = static_cast<int>(taps.size()) - 1;
}

std::string FreeModePreservationData::ToJson() const {
    OrderedJson j = OrderedJson::object();
    j["currentTapId"] = currentTapId;
    OrderedJson& jt = j["taps"] = OrderedJson::array();
    for (const auto& t : taps) jt.push_back(WriteTap(t));
    OrderedJson& ja = j["userActions"] = OrderedJson::array();
    for (const auto& a : userActions) {
        OrderedJson x = OrderedJson::object();
        x["tap"] = WriteTap(a.tap);
        x["isReverse"] = a.isReverse;
        ja.push_back(std::move(x));
    }
    OrderedJson& jc = j["colors"] = OrderedJson::array();
    for (const auto& c : colors) jc.push_back(WriteColor(c));
    j["textures"] = textures;
    return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

bool FreeModePreservationData::FromJson(const std::string& text, FreeModePreservationData& out, std::string* error) {
    OrderedJson j = OrderedJson::parse(text, nullptr, false);
    JsonError e;
    FreeModePreservationData r;
    bool ok = false;
    if (j.is_discarded()) {
        e.message = "not JSON";
    } else {
        ok = Object(j, e) && Member(j, "currentTapId", r.currentTapId, e, Plain<int>) &&
             Member(j, "taps", r.taps, e, ListOf<FreeModeTap>(ReadTap)) &&
             Member(j, "userActions", r.userActions, e, ListOf<UserAction>(ReadAction)) &&
             Member(j, "colors", r.colors, e, ListOf<GradientColor>(ReadColor)) &&
             Member(j, "textures", r.textures, e, ListOf<std::string>(Plain<std::string>));
    }
    if (!ok) {
        if (error) *error = e.Text();
        return false;
    }
    out = std::move(r);
    return true;
}

std::optional<FreeModePreservationData> FreeModePreservationData::Load(const std::string& path) {
    if (!engine::Files::Exists(path)) return std::nullopt;
    auto text = engine::Files::ReadText(path);
    std::string error = "could not be read";
    FreeModePreservationData r;
    if (text && FromJson(*text, r, &error)) return r;
    engine::Log::Error(std::string(kTag) + "Progress file " + path + " is unreadable (" + error +
                       "); the picture starts afresh");
    model::CorruptFile::MoveAside(path, kTag);
    return std::nullopt;
}

bool FreeModePreservationData::Save(const std::string& path) const {
    if (engine::Files::WriteText(path, ToJson())) return true;
    engine::Log::Error(std::string(kTag) + "Could not write the progress file " + path);
    return false;
}

}  // namespace game::coloring
