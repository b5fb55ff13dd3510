#pragma once
// Values passed between the game and the ad network.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };
const char* AdFormatName(AdFormat format);

struct AdError {
    int code = 0;
    std::string message;
    std::string ToString() const { return "Code: " + std::to_string(code) + " Message: " + message; }
};

struct AdRequestConfiguration {
    std::vector<std::string> testDeviceIds;
    std::string maxAdContentRating;  // "G", "PG", "T", "MA" or empty
    std::optional<bool> tagForChildDirectedTreatment;
    std::optional<bool> tagForUnderAgeOfConsent;
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

struct AdReward {
    std::string type = "reward";
    double amount = 1;
};

// What the scripted network does with the next load of a format.
struct AdLoadScript {
    bool fill = true;
    AdError error{3, "No fill."};
    double latency = 0;  // real seconds; delivery is always on a later frame
    static AdLoadScript Fill(double latency = 0) { return {true, {}, latency}; }
    static AdLoadScript NoFill(AdError error = {3, "No fill."}, double latency = 0) { return {false, std::move(error), latency}; }
};

// What the scripted network does with the next show of a format. Times count from the show call.
struct AdShowScript {
    enum class Kind {
        Close,            // closed at `close`, no reward
        FailToOpen,       // failed-to-open with `error`, nothing shown
        RewardThenClose,  // reward at `reward`, closed at `close`
        CloseThenReward,  // closed at `close`, the reward arrives late at `reward`
        Manual,           // stays up until UserCloses / GrantReward
    };
    Kind kind = Kind::Close;
    double close = 0;
    double reward = 0;
    AdError error{0, "Internal error."};

    static AdShowScript Close(double t = 0) { return {Kind::Close, t, 0, {}}; }
    static AdShowScript FailToOpen(AdError e = {0, "Internal error."}) { return {Kind::FailToOpen, 0, 0, std::move(e)}; }
    static AdShowScript RewardThenClose(double tReward, double tClose) { return {Kind::RewardThenClose, tClose, tReward, {}}; }
    static AdShowScript CloseThenReward(double tClose, double tReward) { return {Kind::CloseThenReward, tClose, tReward, {}}; }
    static AdShowScript Manual() { return {Kind::Manual, 0, 0, {}}; }
};

}  // namespace engine
