/*
 * Keeps headers in a plain list that lookups scan from the front, so repeated names survive and
 * Get and GetAll agree on the order.
 */
#include "engine/platform/HttpHeaders.h"

#include <cctype>

namespace engine {

bool HttpHeaders::NameEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, so a char that may be
        // signed goes through unsigned char first.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

void HttpHeaders::Add(std::string name, std::string value) {
    items_.emplace_back(std::move(name), std::move(value));
}

bool HttpHeaders::Has(std::string_view name) const {
    for (const auto& [n, v] : items_)
        if (NameEquals(n, name)) return true;
    return false;
}

std::string HttpHeaders::Get(std::string_view name) const {
    for (const auto& [n, v] : items_)
        if (NameEquals(n, name)) return v;
    return {};
}

std::vector<std::string> HttpHeaders::GetAll(std::string_view name) const {
    std::vector<std::string> out;
    for (const auto& [n, v] : items_)
        if (NameEquals(n, name)) out.push_back(v);
    return out;
}

}  // namespace engine
