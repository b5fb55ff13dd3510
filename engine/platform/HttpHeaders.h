#pragma once
// Response (or request) headers in arrival order; names compare case-insensitively as HTTP wants.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpHeaders {
public:
    void Add(std::string name, std::string value);
    void Clear() { items_.clear(); }
    bool Has(std::string_view name) const;
    // The first value under name, or "" when absent.
    std::string Get(std::string_view name) const;
    std::vector<std::string> GetAll(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>>& Items() const { return items_; }
    size_t Size() const { return items_.size(); }

    static bool NameEquals(std::string_view a, std::string_view b);

private:
    std::vector<std::pair<std::string, std::string>> items_;
};

}  // namespace engine
