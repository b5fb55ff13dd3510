/*
 * Holds the term table of the current language and looks up and formats texts from it. Init takes
 * the settings from the config and loads the default language if none is set yet. SetLanguage
 * reads a table through LoadTable, SetTable takes one from the caller, and both end in Apply,
 * which swaps the state and tells the listeners. Lookups fall back to the term itself, so a gap in
 * a table shows up as its key.
 */
#include "engine/platform/Localization.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"
#include "engine/platform/Json.h"
#include "engine/platform/Resources.h"

namespace engine {

Localization::Settings Localization::settings_;

namespace {

struct LocalizationConfig {
    std::string defaultLanguage = "en";
    std::vector<std::string> rightToLeftLanguages;
    VELMO_FIELDS(LocalizationConfig, defaultLanguage, rightToLeftLanguages)
};

// Accepts 1 to 16 ASCII letters, digits, '-' or '_'. Without dots and slashes a code cannot lead
// out of the language folder.
bool ValidCode(const std::string& code) {
    if (code.empty() || code.size() > 16) return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

}  // namespace

void Localization::Init() {
    LocalizationConfig cfg;
    if (Config::Has("LocalizationConfig")) Config::Read("LocalizationConfig", cfg);
    settings_.defaultLanguage = cfg.defaultLanguage;
    settings_.rightToLeftLanguages = cfg.rightToLeftLanguages;
    // The settings must be filled in before this call, because loading uses them and Apply reads
    // the right-to-left list. A language chosen before Init stays.
    if (language_.empty() && !SetLanguage(settings_.defaultLanguage))
        Log::Error("[Localization] No table for the default language " + settings_.defaultLanguage);
}

bool Localization::LoadTable(const std::string& code, std::map<std::string, std::string, std::less<>>& out) {
    // The code ends up in a path: only plain language codes are accepted.
    if (!ValidCode(code)) {
        Log::Warning("[Localization] Rejected language code \"" + code + "\"");
        return false;
    }
    auto bytes = Resources::LoadBytes(settings_.folder + "/" + code + ".json");
    if (!bytes) return false;
    // The last argument turns exceptions off; malformed text then comes back as a discarded value,
    // tested below.
    OrderedJson j = OrderedJson::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("[Localization] " + code + ".json is not a JSON object");
        return false;
    }
    // Cleared only after the parse has succeeded, so a failed load leaves the caller's map alone.
    out.clear();
    // Values that are not strings are skipped, and looking them up later counts as a missing term.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.value().is_string()) out[it.key()] = it.value().get<std::string>();
    return true;
}

bool Localization::SetLanguage(const std::string& code) {
    // Choosing the current language again neither reloads the table nor notifies listeners.
    if (code == language_ && !terms_.empty()) return true;
    // Loaded into a local map so that a failure keeps the current language and its terms.
    std::map<std::string, std::string, std::less<>> terms;
    if (!LoadTable(code, terms)) {
        Log::Warning("[Localization] No table for language " + code);
        return false;
    }
    Apply(code, std::move(terms));
    return true;
}

void Localization::SetTable(const std::string& code, std::map<std::string, std::string, std::less<>> terms) {
    Apply(code, std::move(terms));
}

void Localization::Apply(const std::string& code, std::map<std::string, std::string, std::less<>> terms) {
    language_ = code;
    terms_ = std::move(terms);
    const auto& rtl = settings_.rightToLeftLanguages;
    // Codes must match exactly: "ar" in the list does not cover "ar-EG".
    rightToLeft_ = std::find(rtl.begin(), rtl.end(), code) != rtl.end();
    Log::Info("[Localization] Language " + code + " (" + std::to_string(terms_.size()) + " terms)");
    // Comes last so that listeners already see the new language, terms and direction.
    onLanguageChanged.Invoke();
}

std::vector<std::string> Localization::AvailableLanguages() {
    std::vector<std::string> out;
    std::error_code ec;
    std::filesystem::path dir = Resources::Path(settings_.folder);
    // With the error code a missing folder yields an empty list instead of an exception.
    for (auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Localization::DetectLanguage() {
    auto langs = AvailableLanguages();
    // The first variable whose language has a table wins; unset, empty and unmatched ones are
    // passed over.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s(v);
        // Cuts at the first separator: "de_AT.UTF-8" gives "de". Without one find_first_of returns
        // npos, and min takes the whole string.
        std::string code = s.substr(0, std::min(s.find_first_of("_.@:"), s.size()));
        if (std::find(langs.begin(), langs.end(), code) != langs.end()) return code;
    }
    return settings_.defaultLanguage;
}

bool Localization::HasTerm(std::string_view term) {
    return terms_.find(term) != terms_.end();
}

std::string Localization::Get(std::string_view term) {
    auto it = terms_.find(term);
    if (it != terms_.end()) return it->second;
    // The language is part of the key, so each missing term is logged once per language until
    // Reset.
    std::string key = language_ + "|" + std::string(term);
    if (loggedMisses_.insert(key).second)
        Log::Warning("[Localization] Missing term \"" + std::string(term) + "\" (" + language_ + ")");
    return std::string(term);
}

std::string Localization::Get(std::string_view term, const std::vector<std::string>& args) {
    return Format(Get(term), args);
}

// Replaces {0}, {1} and so on in one pass; inserted arguments are not scanned again. Placeholders
// without an argument stay as text: "{0} of {1}" with only "3" gives "3 of {1}".
std::string Localization::Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '{') {  // "{{" is a literal brace
                out += '{';
                ++i;
                continue;
            }
            size_t close = pattern.find('}', i);
            // Allows one to three digits between the braces, so "{}" stays literal and stoul gets
            // 999 at most.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
                std::string_view num = pattern.substr(i + 1, close - i - 1);
                if (std::all_of(num.begin(), num.end(), [](char d) { return d >= '0' && d <= '9'; })) {
                    size_t index = std::stoul(std::string(num));
                    if (index < args.size()) {
                        out += args[index];
                        i = close;
                        continue;
                    }
                }
            }
        } else if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

// Keeps the settings and notifies no one; with the language empty, a later Init loads the default
// again.
void Localization::Reset() {
    language_.clear();
    terms_.clear();
    rightToLeft_ = false;
    loggedMisses_.clear();
}

}  // namespace engine
