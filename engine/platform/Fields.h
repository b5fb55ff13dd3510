#pragma once
// The field lists of records, and nothing of the formats that read and write them. A record header
// includes none of this: it declares its lists, and only the code that reads or writes the record
// sees them.
//
//   // Tag.h, which anything may include
//   struct Tag {
//       std::string name;
//       int order = 0;
//       static inline auto Fields();              // JSON
//       static inline auto XmlFields();           // XML
//   };
//
//   // in the one .cpp that reads and writes Tag, or in a field-list header (ModelFields.h, say)
//   // that the serialising .cpp files of an area include when records nest or several files
//   // serialise them; a field-list header includes this file and no format
//   VELMO_FIELDS_OF(Tag, name, order)             // JSON keys are the member names
//   inline auto Tag::XmlFields() {                // where each field lives in XML
//       return std::tuple{engine::XmlAttr("name", &Tag::name), engine::XmlText(&Tag::order)};
//   }
//
// The declaration says inline because the definition is (a field-list header puts it in several
// files), so every file that declares the function agrees on that. A format used where the list is
// declared but not defined does not compile (FieldConcepts.h): a missing field-list include cannot
// go unnoticed. A record that lives inside one .cpp (or a test)
// may keep its list in the struct with VELMO_FIELDS. Json.h describes the long form of Fields()
// and the member types JSON takes; Xml.h the kinds of XML fields.
#include <tuple>

namespace engine {

template <class C, class M>
struct FieldRef {
    const char* name;
    M C::*member;
};

template <class C, class M>
constexpr FieldRef<C, M> Field(const char* name, M C::*member) {
    return {name, member};
}

enum class XmlKind { Attribute, Text, Element, List };

template <XmlKind K, class C, class M>
struct XmlFieldRef {
    static constexpr XmlKind kind = K;
    const char* name;
    const char* item;
    M C::*member;
};

template <class C, class M>
constexpr XmlFieldRef<XmlKind::Attribute, C, M> XmlAttr(const char* name, M C::*member) {
    return {name, nullptr, member};
}
template <class C, class M>
constexpr XmlFieldRef<XmlKind::Text, C, M> XmlText(M C::*member) {
    return {"", nullptr, member};
}
template <class C, class M>
constexpr XmlFieldRef<XmlKind::Element, C, M> XmlElement(const char* name, M C::*member) {
    return {name, nullptr, member};
}
// A vector of <item> elements inside <container>; an empty container name means directly inside.
template <class C, class M>
constexpr XmlFieldRef<XmlKind::List, C, M> XmlList(const char* container, const char* item, M C::*member) {
    return {container, item, member};
}

}  // namespace engine

// Defines the Fields() a record header declares, listing the named members under their own names.
#define VELMO_FIELDS_OF(Type, ...)                                               \
    inline auto Type::Fields() {                                                 \
        return std::tuple{VELMO_FOR_EACH_(VELMO_FIELD_ONE_, Type, __VA_ARGS__)}; \
    }
// The same inside the struct, for a record that lives in one .cpp.
#define VELMO_FIELDS(Type, ...)                                                  \
    static auto Fields() {                                                       \
        return std::tuple{VELMO_FOR_EACH_(VELMO_FIELD_ONE_, Type, __VA_ARGS__)}; \
    }
#define VELMO_FIELD_ONE_(Type, name) ::engine::Field(#name, &Type::name)

#define VELMO_PARENS_ ()
#define VELMO_EXPAND_(...) VELMO_EXPAND3_(VELMO_EXPAND3_(VELMO_EXPAND3_(VELMO_EXPAND3_(__VA_ARGS__))))
#define VELMO_EXPAND3_(...) VELMO_EXPAND2_(VELMO_EXPAND2_(VELMO_EXPAND2_(VELMO_EXPAND2_(__VA_ARGS__))))
#define VELMO_EXPAND2_(...) VELMO_EXPAND1_(VELMO_EXPAND1_(VELMO_EXPAND1_(VELMO_EXPAND1_(__VA_ARGS__))))
#define VELMO_EXPAND1_(...) __VA_ARGS__
#define VELMO_FOR_EACH_(macro, T, ...) \
    __VA_OPT__(VELMO_EXPAND_(VELMO_FOR_EACH_HELPER_(macro, T, __VA_ARGS__)))
#define VELMO_FOR_EACH_HELPER_(macro, T, a, ...) \
    macro(T, a) __VA_OPT__(, VELMO_FOR_EACH_AGAIN_ VELMO_PARENS_(macro, T, __VA_ARGS__))
#define VELMO_FOR_EACH_AGAIN_() VELMO_FOR_EACH_HELPER_
