#pragma once
// What the formats ask of a record: a static Fields() (JSON) or XmlFields() (XML), as Fields.h
// writes them. Apart from Fields.h so that code using JSON without any record does not depend on
// the field lists.

namespace engine {

template <class T>
concept HasFields = requires {
    T::Fields();
};

template <class T>
concept HasXmlFields = requires {
    T::XmlFields();
};

}  // namespace engine
