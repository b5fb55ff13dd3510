#pragma once
// Local notifications kept in memory: channels, the schedule, and a scripted permission that is
// pending for some frames and then allowed or denied. With a mirror file set, the channels and
// the schedule are written as JSON to the data folder after every change.
#include <map>
#include <string>
#include <vector>

#include "engine/services/LocalNotifications.h"

namespace engine {

class ScriptedNotifications : public LocalNotifications {
public:
    struct Scheduled {
        int id;
        std::string channelId;
        LocalNotification notification;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;
    NotificationStatus StatusOf(int id) const override;
    bool ChannelEnabled(const std::string& channelId) const override;
    std::optional<int> LastIntent() const override { return lastIntent_; }
    std::shared_ptr<PermissionRequest> RequestPermission() override;

    // Script: the answer of the next permission requests, after pendingFrames frames.
    void SetPermission(PermissionStatus answer, int pendingFrames = 1) {
        permission_ = answer;
        pendingFrames_ = pendingFrames;
    }
    void SetChannelDisabled(const std::string& channelId, bool disabled);
    void SetLastIntent(std::optional<int> id) { lastIntent_ = id; }
    // Relative to the data folder; empty = no mirror.
    void SetMirrorFile(std::string relativeName) { mirror_ = std::move(relativeName); }

    const std::map<std::string, NotificationChannel>& channels() const { return channels_; }
    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    size_t cancels() const { return cancels_; }
    size_t permissionRequests() const { return requests_; }
    std::string mirrorPath() const;

protected:
    virtual void Note(const std::string& what) {}

private:
    void WriteMirror() const;

    std::map<std::string, NotificationChannel> channels_;
    std::map<std::string, bool> disabled_;
    std::vector<Scheduled> scheduled_;
    std::vector<int> known_;  // every id ever handed out
    int nextId_ = 1;
    size_t cancels_ = 0, requests_ = 0;
    PermissionStatus permission_ = PermissionStatus::Allowed;
    int pendingFrames_ = 1;
    std::optional<int> lastIntent_;
    std::string mirror_;
};

}  // namespace engine
