#pragma once
// The menu scene's life cycle: on a return from a picture a fresh catalogue check; on the first
// frame menu music, then (once the catalogue is loaded) the remote data updater's passes; leaving
// the menu deletes the community image cache.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game::menu {

class MenuManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Menu] ";

    engine::Ref<engine::Component> tabsManager;  // unused

    static void ClearCachedSharedImages();
    static void SetInitValues();

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine StartMenu();
};

}  // namespace game::menu
