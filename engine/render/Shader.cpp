/*
 * Keeps process-wide tables behind one mutex: property names numbered in order of first use, and
 * shaders by name. A Shader itself holds just its name, two function pointers and flags; Bind
 * fills the parameter block that the fragment function then reads.
 */
#include "engine/render/Shader.h"

#include <map>
#include <mutex>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Shaders.h"

namespace engine {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;
    std::map<std::string, const Shader*, std::less<>> shaders;
};

Registry& Reg() {
    static Registry r;
    return r;
}

Color WhiteFragment(const FragmentIn&, const ShaderParams& p) {
    return p.color;
}

}  // namespace

// A null fragment falls back to WhiteFragment, so fragment() can be called without a test.
Shader::Shader(std::string name, BindFn bind, FragmentFn fragment, uint32_t flags)
    : name_(std::move(name)), bind_(bind), fragment_(fragment ? fragment : WhiteFragment), flags_(flags) {}

void Shader::Bind(const Material& material, ShaderParams& out) const {
    // Reset first, so slots the bind function leaves alone hold their defaults and not an earlier
    // draw's values.
    out = ShaderParams{};
    if (bind_) bind_(material, out);
}

int Shader::PropertyToId(std::string_view name) {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    auto it = r.ids.find(name);
    if (it != r.ids.end()) return it->second;
    // The id is the index the name is about to take in names, which is what lets PropertyName look
    // it up directly.
    int id = static_cast<int>(r.names.size());
    r.names.emplace_back(name);
    r.ids.emplace(std::string(name), id);
    return id;
}

std::string Shader::PropertyName(int id) {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    return id >= 0 && id < static_cast<int>(r.names.size()) ? r.names[id] : std::string();
}

void Shader::Register(const Shader* shader) {
    if (!shader) return;
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    r.shaders[shader->name()] = shader;
}

const Shader* Shader::Find(std::string_view name) {
    // Must come before the lock: it can call Register, which takes the same non-recursive mutex.
    Shaders::RegisterBuiltins();
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    auto it = r.shaders.find(name);
    return it == r.shaders.end() ? nullptr : it->second;
}

}  // namespace engine
