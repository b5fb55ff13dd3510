#pragma once
// The physical keyboard as the on-screen one: while open, typed text goes in, Enter ends the edit
// as Done and the back key as Canceled. Create it with std::make_shared.
#include <memory>

#include "engine/services/ScriptedKeyboard.h"

namespace engine {

class DesktopKeyboard : public ScriptedKeyboard, public std::enable_shared_from_this<DesktopKeyboard> {
public:
    void Open(const std::string& text, bool multiline = false) override;

private:
    void Tick();
    bool ticking_ = false;
};

}  // namespace engine
