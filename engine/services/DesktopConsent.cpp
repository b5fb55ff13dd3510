/*
 * Feeds the settings into the scripted consent service and copies its notes to the log.
 */
#include "engine/services/DesktopConsent.h"

#include "engine/core/Log.h"

namespace engine {

DesktopConsent::DesktopConsent(const ServicesSettings& s) {
    SetRegionEea(s.consentRegion == "eea");
    SetLatency(s.consentSeconds);
    const std::string& a = s.consentFormAnswer;
    // Any other answer, an empty or misspelt one included, counts as consent.
    SetFormAnswer(a == "refuse"    ? FormAnswer::Refuse
                  : a == "dismiss" ? FormAnswer::Dismiss
                  : a == "error"   ? FormAnswer::Error
                                   : FormAnswer::Consent);
}

void DesktopConsent::Note(const std::string& what) {
    ScriptedConsent::Note(what);
    Log::Info("[Consent Service] " + what);
}

}  // namespace engine
