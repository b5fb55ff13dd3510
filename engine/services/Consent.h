#pragma once
// The user-consent service of the ad network: stored consent, an update of what the region
// requires, and the consent form when one is required. Callbacks arrive on a later frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
const char* ConsentStatusName(ConsentStatus status);

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct FormError {
    int code = 0;
    std::string message;
};

class Consent {
public:
    using Callback = std::function<void(std::optional<FormError>)>;
    virtual ~Consent() = default;

    // Forgets the stored consent.
    virtual void Reset() = 0;
    virtual void Update(const ConsentRequestParameters& parameters, Callback done) = 0;
    // Consent obtained (whatever the choice) or not required: ads may be requested.
    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus Status() const = 0;
    // True only when the player agreed, or the region needs no consent.
    virtual bool ConsentGiven() const = 0;
    // Shows the form when the status is Required; done when it is dismissed (or at once when none
    // is needed).
    virtual void LoadAndShowConsentFormIfRequired(Callback done) = 0;
    // Consent metadata handed to a mediated network.
    virtual void SetMediationConsent(const std::string& key, bool value) = 0;
};

}  // namespace engine
