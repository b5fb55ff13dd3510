/*
 * Both platform reminders are created on one node and given the loaded settings, and the Android
 * one becomes the target of later calls. The settings switch reaches it through a callback stored
 * in the game config, and a permission request reaches it through a routine run on the manager.
 * Each path checks the target when it runs, so a missing component means no update, or a false
 * answer to the request.
 */
#include "game/core/Notifications/NotificationsManager.h"

#include "engine/core/Node.h"
#include "game/configs/GameConfig.h"
#include "game/core/Notifications/NotificationAndroid.h"
#include "game/core/Notifications/NotificationIos.h"
#include "game/core/Notifications/NotificationsConfig.h"

namespace game::core {

NotificationsManager* NotificationsManager::Create(engine::Node* node, configs::GameConfig* config) {
    NotificationsConfig values;
    // The result is not checked: a field the read leaves alone keeps its in-struct default, such
    // as hour 17.
    values.LoadAssets();
    auto* ios = node->AddComponent<NotificationIos>();
    auto* android = node->AddComponent<NotificationAndroid>();
    // The casts give the braced list one element type; the two derived pointer types alone would
    // not compile here.
    for (Notification* n : {static_cast<Notification*>(ios), static_cast<Notification*>(android)}) {
        n->config = config;
        n->hourToShow = values.hourToShow;
    }
    android->colorIcon = values.colorIcon;
    android->testingDelayMinutes = values.testingDelayMinutes;
    auto* manager = node->AddComponent<NotificationsManager>();
    manager->notificationIos = ios;
    manager->notificationAndroid = android;
    manager->_currentNotification = android;
    if (config) {
        engine::Ref<NotificationsManager> self(manager);
        // The config may call this after the manager is gone, so the callback holds a checked
        // reference instead of the raw pointer.
        config->onNotificationsStateChanged = [self](bool on) {
            if (auto* m = self.get()) m->UpdateState(on);
        };
    }
    return manager;
}

void NotificationsManager::Awake() {
    // Only fills a gap: a target already chosen by Create is kept.
    if (!_currentNotification) _currentNotification = notificationAndroid.get();
}

void NotificationsManager::UpdateState(bool on) {
    if (auto* n = _currentNotification.get()) n->UpdateState(on);
}

void NotificationsManager::RequestAuthorization(std::function<void(bool)> setState) {
    StartRoutine(Forward(std::move(setState)));
}

// setState is taken by value so that it lives in the routine's frame across the waits.
engine::Routine NotificationsManager::Forward(std::function<void(bool)> setState) {
    if (auto* n = _currentNotification.get()) {
        co_await n->RequestAuthorization(std::move(setState));
    } else {
        co_await engine::Wait::Frame();
        if (setState) setState(false);
    }
}

}  // namespace game::core
