/*
 * Keeps every request in call order and answers with values set beforehand. Subclasses change the
 * answers by overriding Deliver and DeliverPost, while the recording and the deferred callback
 * stay the same.
 */
#pragma once
// Records shares and posts; the targets and the result are scripted.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/ShareSheet.h"

namespace engine {

class ScriptedShareSheet : public ShareSheet {
public:
    // True only for packages given to AddTarget; Share and PostToApp do not consult this set.
    bool HasTarget(const std::string& package) const override { return targets_.count(package) > 0; }
    void Share(const ShareRequest& request, std::function<void(const ShareResult&)> done) override;
    void PostToApp(const std::string& app, const std::string& file, std::function<void(bool)> done) override;

    void AddTarget(const std::string& package) { targets_.insert(package); }
    void SetResult(ShareResult result) { result_ = std::move(result); }
    const std::vector<ShareRequest>& shares() const { return shares_; }
    const std::vector<std::pair<std::string, std::string>>& posts() const { return posts_; }

protected:
    virtual ShareResult Deliver(const ShareRequest& request) { return result_; }
    virtual bool DeliverPost(const std::string& app, const std::string& file);

private:
    std::set<std::string> targets_;
    // The answer until SetResult replaces it, so an unscripted share counts as shared.
    ShareResult result_{"Shared", "scripted"};
    std::vector<ShareRequest> shares_;
    std::vector<std::pair<std::string, std::string>> posts_;
};

}  // namespace engine
