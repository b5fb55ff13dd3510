#pragma once
// The consent service driven by a script: the player's region, the update's outcome, the form's
// answer. The player's choice is stored in the preferences (so "consented before" survives a
// restart). Every call is recorded. Create it with std::make_shared.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Consent.h"

namespace engine {

class ScriptedConsent : public Consent, public std::enable_shared_from_this<ScriptedConsent> {
public:
    enum class FormAnswer { Consent, Refuse, Dismiss, Error, Manual };
    static constexpr const char* kChoiceKey = "DeviceConsentChoice";  // "consented", "refused", "not_required"

    void Reset() override;
    void Update(const ConsentRequestParameters& parameters, Callback done) override;
    bool CanRequestAds() const override;
    ConsentStatus Status() const override;
    bool ConsentGiven() const override;
    void LoadAndShowConsentFormIfRequired(Callback done) override;
    void SetMediationConsent(const std::string& key, bool value) override;

    // Script.
    void SetRegionEea(bool eea) { eea_ = eea; }
    void SetUpdateError(std::optional<FormError> error) { updateError_ = std::move(error); }
    void SetLatency(double seconds) { latency_ = seconds; }
    void SetFormAnswer(FormAnswer answer) { answer_ = answer; }
    // Answers a form left open by FormAnswer::Manual; false when no form is open.
    bool Answer(FormAnswer answer);
    bool formOpen() const { return static_cast<bool>(pendingForm_); }

    // Recorder.
    const std::vector<std::string>& calls() const { return calls_; }
    size_t Count(const std::string& what) const;
    const std::map<std::string, bool>& mediationConsent() const { return mediation_; }
    const ConsentRequestParameters& lastParameters() const { return parameters_; }

protected:
    virtual void Note(const std::string& what);

private:
    void Finish(FormAnswer answer, Callback done);
    std::string Choice() const;

    bool eea_ = false;
    std::optional<FormError> updateError_;
    double latency_ = 0;
    FormAnswer answer_ = FormAnswer::Consent;
    bool updated_ = false;
    ConsentRequestParameters parameters_;
    Callback pendingForm_;
    std::vector<std::string> calls_;
    std::map<std::string, bool> mediation_;
};

}  // namespace engine
