#pragma once
// A multipart/form-data body: text fields and file parts, sent in the order they were added.
#include <string>
#include <vector>

namespace engine {

class HttpForm {
public:
    struct Part {
        std::string name;
        std::string data;
        std::string fileName;     // empty for a text field
        std::string contentType;  // empty: none sent for fields, application/octet-stream for files
        bool isFile = false;
    };

    HttpForm& AddField(std::string name, std::string value);
    // A zero-byte file part is a real part: it still carries its name, file name and type.
    HttpForm& AddFile(std::string name, std::string fileName, std::string bytes, std::string contentType = {});

    const std::vector<Part>& Parts() const { return parts_; }
    bool Empty() const { return parts_.empty(); }

private:
    std::vector<Part> parts_;
};

}  // namespace engine
