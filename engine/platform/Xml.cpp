/*
 * Holds the non-template half of the XML layer: parsing text into a pugixml document, starting a
 * new one and printing it. The record templates in the header do the field work between these
 * steps.
 */
#include "engine/platform/Xml.h"

#include <sstream>

namespace engine {

std::string_view xml_detail::Trim(std::string_view s) {
    constexpr std::string_view ws = " \t\r\n";
    auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Matching is case-sensitive: " true " is accepted after trimming, "True" is not, and a refused
// text leaves v untouched.
bool XmlValue<bool>::Parse(std::string_view s, bool& v) {
    s = xml_detail::Trim(s);
    if (s == "true" || s == "1") {
        v = true;
        return true;
    }
    if (s == "false" || s == "0") {
        v = false;
        return true;
    }
    return false;
}

bool Xml::Parse(std::string_view text, pugi::xml_document& doc, std::string* error) {
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size());
    if (!r) {
        if (error) *error = std::string(r.description()) + " at offset " + std::to_string(r.offset);
        return false;
    }
    // Read hands this element straight to the record reader, so a document without one must fail
    // here.
    if (!doc.document_element()) {
        if (error) *error = "no root element";
        return false;
    }
    return true;
}

std::string Xml::Save(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

pugi::xml_node Xml::Prepare(pugi::xml_document& doc, const std::string& rootName) {
    // The declaration is appended first because XML allows nothing before it.
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    return doc.append_child(rootName.c_str());
}

}  // namespace engine
