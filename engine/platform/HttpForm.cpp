/*
 * Moves the by-value arguments into a new part and returns the form for chaining; a repeated name
 * adds another part and replaces nothing.
 */
#include "engine/platform/HttpForm.h"

namespace engine {

HttpForm& HttpForm::AddField(std::string name, std::string value) {
    parts_.push_back(Part{std::move(name), std::move(value), {}, {}, false});
    return *this;
}

HttpForm& HttpForm::AddFile(std::string name, std::string fileName, std::string bytes, std::string contentType) {
    parts_.push_back(Part{std::move(name), std::move(bytes), std::move(fileName), std::move(contentType), true});
    return *this;
}

}  // namespace engine
