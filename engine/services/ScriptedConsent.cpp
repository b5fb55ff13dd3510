/*
 * Simulates a consent flow: Update stores the parameters and later marks the region as known,
 * Status derives its answer from the stored choice or the region, and a form opens only while that
 * answer is Required. Finish writes the player's choice to Preferences, where Status finds it.
 * Update and Finish answer through ServiceQueue with a weak reference, so their callbacks are not
 * called once the object is gone.
 */
#include "engine/services/ScriptedConsent.h"

#include "engine/platform/Preferences.h"
#include "engine/services/ServiceQueue.h"

namespace engine {

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "Unknown";
}

void ScriptedConsent::Note(const std::string& what) { calls_.push_back(what); }

// Compares whole entries: counting "form" does not include "form shown".
size_t ScriptedConsent::Count(const std::string& what) const {
    size_t n = 0;
    for (auto& c : calls_) n += c == what;
    return n;
}

std::string ScriptedConsent::Choice() const { return Preferences::GetString(kChoiceKey); }

// Clears only the stored choice and the update flag; the call record, parameters, mediation values
// and an open form stay.
void ScriptedConsent::Reset() {
    Note("reset");
    Preferences::DeleteKey(kChoiceKey);
    updated_ = false;
}

// What was stored last time answers before the update does, as on a phone.
ConsentStatus ScriptedConsent::Status() const {
    const std::string choice = Choice();
    if (choice == "consented" || choice == "refused") return ConsentStatus::Obtained;
    if (choice == "not_required") return ConsentStatus::NotRequired;
    if (!updated_) return ConsentStatus::Unknown;
    // The debug geography outranks the scripted region: EEA requires consent even with eea_ false,
    // NotEEA lifts it even with eea_ true, and any other value leaves it to eea_.
    const bool eea = parameters_.debugGeography == DebugGeography::EEA ||
                     (parameters_.debugGeography != DebugGeography::NotEEA && eea_);
    return eea ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

// A refusal counts as Obtained, so after "refused" this is true while ConsentGiven is false.
bool ScriptedConsent::CanRequestAds() const {
    const ConsentStatus s = Status();
    return s == ConsentStatus::Obtained || s == ConsentStatus::NotRequired;
}

bool ScriptedConsent::ConsentGiven() const {
    return Choice() == "consented" || Status() == ConsentStatus::NotRequired;
}

void ScriptedConsent::Update(const ConsentRequestParameters& parameters, Callback done) {
    Note("update");
    // Takes effect at once, even if the update later fails, because Status reads the debug
    // geography from here.
    parameters_ = parameters;
    std::optional<FormError> error = updateError_;
    ServiceQueue::Post(
        [weak = weak_from_this(), error, done = std::move(done)] {
            auto self = weak.lock();
            if (!self) return;
            // After an error updated_ keeps its value: a failed first update with no stored choice
            // leaves the status Unknown.
            if (!error) {
                self->updated_ = true;
                // A region without a consent duty is remembered like a choice.
                if (self->Status() == ConsentStatus::NotRequired && self->Choice().empty())
                    Preferences::SetString(kChoiceKey, "not_required");
            }
            if (done) done(error);
        },
        latency_);
}

void ScriptedConsent::LoadAndShowConsentFormIfRequired(Callback done) {
    Note("form");
    // Unknown ends here too, so without a completed update no form opens and the callback gets no
    // error. The callback is still queued, not called from inside this method.
    if (Status() != ConsentStatus::Required) {
        ServiceQueue::Post([done = std::move(done)] {
            if (done) done(std::nullopt);
        });
        return;
    }
    Note("form shown");
    // Manual parks the callback until Answer is called; formOpen is true meanwhile.
    if (answer_ == FormAnswer::Manual) {
        pendingForm_ = std::move(done);
        return;
    }
    Finish(answer_, std::move(done));
}

bool ScriptedConsent::Answer(FormAnswer answer) {
    // Manual means "wait", so it cannot itself be an answer.
    if (!pendingForm_ || answer == FormAnswer::Manual) return false;
    Callback done = std::move(pendingForm_);
    // A moved-from std::function may still hold something; clearing it makes formOpen false and a
    // second Answer fail.
    pendingForm_ = nullptr;
    Finish(answer, std::move(done));
    return true;
}

void ScriptedConsent::Finish(FormAnswer answer, Callback done) {
    ServiceQueue::Post(
        [weak = weak_from_this(), answer, done = std::move(done)] {
            auto self = weak.lock();
            if (!self) return;
            std::optional<FormError> error;
            // The choice is stored when the queue runs this, so the status stays Required until
            // the latency has passed.
            switch (answer) {
                case FormAnswer::Consent: Preferences::SetString(kChoiceKey, "consented"); break;
                case FormAnswer::Refuse: Preferences::SetString(kChoiceKey, "refused"); break;
                case FormAnswer::Error: error = FormError{5, "The consent form could not be shown."}; break;
                default: break;  // dismissed: nothing chosen, consent still required
            }
            // Noted after the choice is stored and before the callback, which therefore sees both.
            self->Note(answer == FormAnswer::Consent   ? "choice consent"
                 : answer == FormAnswer::Refuse  ? "choice refuse"
                 : answer == FormAnswer::Error   ? "form error"
                                                 : "form dismissed");
            if (done) done(error);
        },
        latency_);
}

void ScriptedConsent::SetMediationConsent(const std::string& key, bool value) {
    Note("mediation " + key);
    mediation_[key] = value;
}

}  // namespace engine
