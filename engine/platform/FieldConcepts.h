#pragma once
// What the formats ask of a record: a static Fields() (JSON) or XmlFields() (XML). A record header
// only declares them (`static inline auto Fields();`); the definitions sit in the .cpp or the
// field-list header that reads and writes the record (see Fields.h).
//
// A record is recognised by the declaration, not by a call: a call to a declared `auto` function
// whose definition the translation unit has not seen does not compile, and inside a requires-
// expression that failure would quietly make the record look like a plain type (the JSON of a
// nested record silently missing, say). Looking the name up instead keeps a forgotten field-list
// include a compile error ("use of ... before deduction of 'auto'").
#include <type_traits>

namespace engine {

namespace field_detail {
struct Probe {
    static void Fields();
    static void XmlFields();
};
// Naming a member of both bases is ambiguous exactly when T declares (or inherits) one too.
template <class T>
struct Probed : T, Probe {};
template <class T>
concept Probeable = std::is_class_v<T> && !std::is_final_v<T>;
}  // namespace field_detail

// A final class cannot be probed; it counts as a record once its list is defined.
template <class T>
concept HasFields =
    (field_detail::Probeable<T> && !requires { &field_detail::Probed<T>::Fields; }) || requires {
    T::Fields();
};

template <class T>
concept HasXmlFields =
    (field_detail::Probeable<T> && !requires { &field_detail::Probed<T>::XmlFields; }) || requires {
    T::XmlFields();
};

}  // namespace engine
