#pragma once
// Records <-> XML on pugixml, by element and attribute names. A record lists where each field lives:
//
//   struct Tag {
//       std::string name;
//       std::optional<int> order;                  // missing attribute -> nullopt
//       static auto XmlFields() {
//           return std::tuple{engine::XmlAttr("name", &Tag::name), engine::XmlAttr("order", &Tag::order)};
//       }
//   };
//   struct Picture {
//       std::string name;
//       ItemType type = ItemType::Free;            // by name when VELMO_ENUM_NAMES is declared, else number
//       bool offline = false;                      // "true"/"false"/"1"/"0"
//       std::vector<Tag> tags;
//       static auto XmlFields() {
//           return std::tuple{engine::XmlAttr("name", &Picture::name), engine::XmlAttr("type",
//           &Picture::type),
//                             engine::XmlAttr("offline", &Picture::offline),
//                             engine::XmlList("tags", "tag", &Picture::tags)};   // <tags><tag .../></tags>
//       }
//   };
//   struct Data {
//       std::vector<Picture> pictures;
//       static auto XmlFields() { return std::tuple{engine::XmlList("", "picture", &Data::pictures)}; }
//   };
//   engine::Xml::Read(text, data, &error);   engine::Xml::Write(data, "data");
//
// The lists are written in the struct here, as for a record that lives in one .cpp; a record header
// only declares them and the files that read it see the definitions (Fields.h).
//
// Other kinds: XmlText(&R::title) is the element's own text, XmlElement("name", &R::x) a child element
// holding a record or a value as its text. Missing attributes, elements and texts keep their defaults;
// unknown ones are ignored. Malformed XML or a value that does not parse (an int "abc") makes Read
// return false with a message naming where. A scalar type of one's own gets an engine::XmlValue<T>
// specialisation with Parse(std::string_view, T&) -> bool and Format(const T&) -> std::string.
#include <charconv>
#include <limits>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/platform/EnumNames.h"
#include "engine/platform/FieldConcepts.h"
#include "engine/platform/Fields.h"

namespace engine {

namespace xml_detail {
std::string_view Trim(std::string_view s);
}

template <class T>
struct XmlValue;

template <>
struct XmlValue<std::string> {
    static bool Parse(std::string_view s, std::string& v) {
        v.assign(s);
        return true;
    }
    static std::string Format(const std::string& v) { return v; }
};

template <>
struct XmlValue<bool> {
    static bool Parse(std::string_view s, bool& v);
    static std::string Format(const bool& v) { return v ? "true" : "false"; }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct XmlValue<T> {
    static bool Parse(std::string_view s, T& v) {
        s = xml_detail::Trim(s);
        T out{};
        auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
        v = out;
        return true;
    }
    static std::string Format(const T& v) { return std::to_string(v); }
};

template <class T>
requires std::is_floating_point_v<T>
struct XmlValue<T> {
    static bool Parse(std::string_view s, T& v) {
        s = xml_detail::Trim(s);
        T out{};
        auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
        v = out;
        return true;
    }
    static std::string Format(const T& v) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, r.ptr);
    }
};

template <class T>
requires std::is_enum_v<T>
struct XmlValue<T> {
    using U = std::underlying_type_t<T>;
    static bool Parse(std::string_view s, T& v) {
        s = xml_detail::Trim(s);
        if (auto named = EnumFromName<T>(s)) {
            v = *named;
            return true;
        }
        U u{};
        if (!XmlValue<U>::Parse(s, u)) return false;
        v = static_cast<T>(u);
        return true;
    }
    static std::string Format(const T& v) {
        if (const char* name = EnumName(v)) return name;
        return std::to_string(static_cast<U>(v));
    }
};

template <class T>
concept XmlScalar = requires(std::string_view s, T& v) {
    XmlValue<T>::Parse(s, v);
};

struct XmlError {
    std::string path;
    std::string message;
    std::string Text() const { return path.empty() ? message : path + ": " + message; }
};

namespace xml_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
bool ReadRecord(pugi::xml_node node, T& v, XmlError& e);
template <class T>
void WriteRecord(pugi::xml_node node, const T& v);

inline bool BadValue(XmlError& e, std::string_view text) {
    e.message = "cannot read the value \"" + std::string(text) + "\"";
    return false;
}

// A value read from text: a scalar or an optional scalar.
template <class M>
bool ReadText(std::string_view text, M& v, XmlError& e) {
    if constexpr (IsOptional<M>::value) {
        typename M::value_type x{};
        if (!ReadText(text, x, e)) return false;
        v = std::move(x);
        return true;
    } else {
        static_assert(XmlScalar<M>, "this member kind needs an XmlValue<T> specialisation");
        return XmlValue<M>::Parse(text, v) || BadValue(e, text);
    }
}

template <class M>
bool WriteText(const M& v, std::string& out) {
    if constexpr (IsOptional<M>::value) {
        if (!v) return false;
        return WriteText(*v, out);
    } else {
        out = XmlValue<M>::Format(v);
        return true;
    }
}

// One element as a value: a record, a shared record, or a scalar in its text.
template <class M>
bool ReadElement(pugi::xml_node node, M& v, XmlError& e) {
    if constexpr (HasXmlFields<M>) {
        return ReadRecord(node, v, e);
    } else if constexpr (IsSharedPtr<M>::value) {
        auto fresh = std::make_shared<typename M::element_type>();
        if (!ReadElement(node, *fresh, e)) return false;
        v = std::move(fresh);
        return true;
    } else if constexpr (IsOptional<M>::value && HasXmlFields<typename M::value_type>) {
        typename M::value_type x{};
        if (!ReadRecord(node, x, e)) return false;
        v = std::move(x);
        return true;
    } else {
        if (node.text().empty()) return true;
        return ReadText(node.text().get(), v, e);
    }
}

template <class M>
void WriteElement(pugi::xml_node node, const M& v) {
    if constexpr (HasXmlFields<M>) {
        WriteRecord(node, v);
    } else if constexpr (IsSharedPtr<M>::value) {
        if (v) WriteElement(node, *v);
    } else if constexpr (IsOptional<M>::value && HasXmlFields<typename M::value_type>) {
        if (v) WriteRecord(node, *v);
    } else {
        std::string s;
        if (WriteText(v, s)) node.text().set(s.c_str());
    }
}

inline std::string ListPath(const char* item, size_t index) {
    return "/" + std::string(item) + "[" + std::to_string(index) + "]";
}

template <class T, class F>
bool ReadField(pugi::xml_node node, T& v, const F& f, XmlError& e) {
    auto& m = v.*(f.member);
    using M = std::remove_cvref_t<decltype(m)>;
    if constexpr (F::kind == XmlKind::Attribute) {
        pugi::xml_attribute a = node.attribute(f.name);
        if (!a || ReadText(a.value(), m, e)) return true;
        e.path = "/@" + std::string(f.name) + e.path;
        return false;
    } else if constexpr (F::kind == XmlKind::Text) {
        if (node.text().empty() || ReadText(node.text().get(), m, e)) return true;
        e.path = "/text()" + e.path;
        return false;
    } else if constexpr (F::kind == XmlKind::Element) {
        pugi::xml_node child = node.child(f.name);
        if (!child || ReadElement(child, m, e)) return true;
        e.path = "/" + std::string(f.name) + e.path;
        return false;
    } else {
        static_assert(IsVector<M>::value, "XmlList needs a std::vector member");
        pugi::xml_node box = *f.name ? node.child(f.name) : node;
        if (!box) return true;
        M out;
        size_t i = 0;
        for (pugi::xml_node child : box.children(f.item)) {
            typename M::value_type item{};
            if (!ReadElement(child, item, e)) {
                e.path = (*f.name ? "/" + std::string(f.name) : std::string()) + ListPath(f.item, i) + e.path;
                return false;
            }
            out.push_back(std::move(item));
            ++i;
        }
        m = std::move(out);
        return true;
    }
}

template <class T, class F>
void WriteField(pugi::xml_node node, const T& v, const F& f) {
    const auto& m = v.*(f.member);
    using M = std::remove_cvref_t<decltype(m)>;
    if constexpr (F::kind == XmlKind::Attribute) {
        std::string s;
        if (WriteText(m, s)) node.append_attribute(f.name).set_value(s.c_str());
    } else if constexpr (F::kind == XmlKind::Text) {
        std::string s;
        if (WriteText(m, s)) node.text().set(s.c_str());
    } else if constexpr (F::kind == XmlKind::Element) {
        if constexpr (IsOptional<M>::value || IsSharedPtr<M>::value) {
            if (!m) return;
        }
        WriteElement(node.append_child(f.name), m);
    } else {
        static_assert(IsVector<M>::value, "XmlList needs a std::vector member");
        pugi::xml_node box = *f.name ? node.append_child(f.name) : node;
        for (const auto& item : m) {
            if constexpr (IsSharedPtr<typename M::value_type>::value) {
                if (!item) continue;
            }
            WriteElement(box.append_child(f.item), item);
        }
    }
}

template <class T>
bool ReadRecord(pugi::xml_node node, T& v, XmlError& e) {
    bool ok = true;
    std::apply([&](const auto&... f) { ((ok = ok && ReadField(node, v, f, e)), ...); }, T::XmlFields());
    return ok;
}

template <class T>
void WriteRecord(pugi::xml_node node, const T& v) {
    std::apply([&](const auto&... f) { (WriteField(node, v, f), ...); }, T::XmlFields());
}

}  // namespace xml_detail

class Xml {
public:
    // Reads the document's root element into rec (whatever the root is called).
    template <class T>
    static bool Read(std::string_view text, T& rec, std::string* error = nullptr) {
        pugi::xml_document doc;
        if (!Parse(text, doc, error)) return false;
        return ReadNode(doc.document_element(), rec, error);
    }
    template <class T>
    static bool ReadNode(pugi::xml_node node, T& rec, std::string* error = nullptr) {
        XmlError e;
        if (xml_detail::ReadRecord(node, rec, e)) return true;
        e.path = "/" + std::string(node.name()) + e.path;
        if (error) *error = e.Text();
        return false;
    }
    // An indented document with an XML declaration and rec as its root element.
    template <class T>
    static std::string Write(const T& rec, const std::string& rootName) {
        pugi::xml_document doc;
        xml_detail::WriteRecord(Prepare(doc, rootName), rec);
        return Save(doc);
    }

    // Parses without throwing; false with pugixml's message and offset on malformed text.
    static bool Parse(std::string_view text, pugi::xml_document& doc, std::string* error = nullptr);
    static std::string Save(const pugi::xml_document& doc);

private:
    static pugi::xml_node Prepare(pugi::xml_document& doc, const std::string& rootName);
};

}  // namespace engine
