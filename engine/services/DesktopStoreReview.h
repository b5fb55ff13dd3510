#pragma once
// The desktop has no store card: both steps succeed and are recorded.
#include "engine/services/ScriptedStoreReview.h"

namespace engine {

class DesktopStoreReview : public ScriptedStoreReview {
protected:
    void Note(const std::string& what) override;
};

}  // namespace engine
