#include "game/remote/XmlLoader.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Xml.h"
#include "game/configs/GameConfig.h"
#include "game/model/Categories.h"
#include "game/model/Data.h"
#include "game/model/ModelFields.h"
#include "game/remote/HostOverride.h"
#include "game/utils/CommonStrings.h"

namespace game::remote {

using engine::Log;
using engine::Preferences;
using utils::CommonStrings;

namespace {

// A catalogue is an XML document whose root is "data" and whose pictures read without error.
bool ParseCatalogue(const std::string& body, std::string* error) {
    pugi::xml_document doc;
    if (!engine::Xml::Parse(body, doc, error)) return false;
    auto root = doc.document_element();
    if (std::string_view(root.name()) != "data") {
        *error = "root element is \"" + std::string(root.name()) + "\", not \"data\"";
        return false;
    }
    model::Data data;
    if (!engine::Xml::ReadNode(root, data, error)) return false;
    // A catalogue whose every picture is refused would empty the menu, now and at every offline
    // start after it: it counts as unreadable.
    if (std::none_of(data.pictures.begin(), data.pictures.end(), model::Categories::IsUsable)) {
        *error = "no usable picture among " + std::to_string(data.pictures.size());
        return false;
    }
    return true;
}

}  // namespace

void XmlLoader::ApplyConfig(const configs::HostsConfig& hosts) {
    timeout = hosts.dataTimeout;
    updateEveryMins = hosts.updateEveryMins;
    dataAndroid = hosts.ResolveUrl(hosts.dataAndroid);
    dataIos = hosts.ResolveUrl(hosts.dataIos);
    dataTest = hosts.ResolveUrl(hosts.dataTest);
    useTestingData = hosts.useTestingData;
    defaultHost = hosts.defaultHost;
}

void XmlLoader::Awake() {
    if (localDataPath.empty()) localDataPath = engine::Files::InData("my_data.xml");
}

void XmlLoader::Start() {
    _timer = updateEveryMins * 60.0;
}

std::string XmlLoader::CurrentUrl() const {
    return HostOverride::Apply(useTestingData ? dataTest : dataAndroid, defaultHost);
}

void XmlLoader::LoadXmlData() {
    if (config && config->useOfflineData) {
        isFirstLoadingComplete = true;
        if (itemsLoader) itemsLoader->LoadLocalItemsData();
        return;
    }
    StartRoutine(DownloadRoutine(useTestingData ? dataTest : dataAndroid));
}

void XmlLoader::ResetTimer() {
    _timer = updateEveryMins * 60.0;
    Log::Info(std::string(TAG) + "Reset Timer - " + std::to_string(updateEveryMins * 60) + " sec.");
}

void XmlLoader::GiveFirstOutcome() {
    isFirstLoadingComplete = true;
    if (itemsLoader) itemsLoader->LoadLocalItemsData();
}

bool XmlLoader::StoreCatalogue(const std::string& body, const std::string& lastModified) {
    if (!engine::Files::WriteText(localDataPath, body)) {
        Log::Error(std::string(TAG) + "Could not write " + localDataPath + "; the previous copy stays.");
        return false;
    }
    // Only after the file is in place: the key vouches for what is on disk.
    Preferences::SetString(CommonStrings::LastModifiedDataXmlKey, lastModified);
    Log::Info(std::string(TAG) + "XML Data file updated. newLastModified = " + lastModified);
    return true;
}

engine::Routine XmlLoader::DownloadRoutine(std::string url) {
    if (isDataXmlLoading) co_return;
    isDataXmlLoading = true;
    url = HostOverride::Apply(url, defaultHost);
    Log::Info(std::string(TAG) + "Try Download xml Data from url - " + url);

    engine::HttpOptions options{.timeoutSeconds = timeout};
    std::string lastModified = Preferences::GetString(CommonStrings::LastModifiedDataXmlKey, "");
    if (isFirstLoadingComplete && !lastModified.empty())
        options.headers.emplace_back("If-Modified-Since", lastModified);

    // The routine outlives a disable (which gives the download up and resets the request), so it
    // keeps its own handle and stops when the one it started is no longer the loader's.
    auto mine = engine::Http::Get(url, options);
    request = mine;
    co_await mine->Wait();
    if (request != mine) co_return;

    const bool firstOpen = !isFirstLoadingComplete;
    if (request->IsNotModified()) {
        Log::Info(std::string(TAG) + "XML Data file not modified.");
        if (firstOpen) GiveFirstOutcome();
    } else if (request->IsSuccess()) {
        const std::string& body = request->Body();
        std::string newLastModified = request->Header("Last-Modified");
        std::string error;
        if (!ParseCatalogue(body, &error)) {
            // A broken reply must not replace a good copy; it counts as a failed download.
            Log::Error(std::string(TAG) + "Downloaded catalogue does not parse, not stored: " + error);
            if (firstOpen) GiveFirstOutcome();
        } else {
            bool usable = true;
            if (firstOpen || !newLastModified.empty()) usable = StoreCatalogue(body, newLastModified);
            if (!firstOpen) {
                if (usable && itemsLoader) itemsLoader->UpdateItemsData();
            } else {
                GiveFirstOutcome();
            }
        }
    } else {
        Log::Error(std::string(TAG) + request->Error());
        if (firstOpen) GiveFirstOutcome();
    }
    request.reset();
    isDataXmlLoading = false;
}

void XmlLoader::Update() {
    if (!isFirstLoadingComplete) return;
    _timer -= engine::Time::Delta();
    if (_timer < 0) {
        ResetTimer();
        LoadXmlData();
    }
}

void XmlLoader::OnDisable() {
    // The routine stops with the component; a download left running would keep the flag set.
    if (request) request->Abort();
    request.reset();
    isDataXmlLoading = false;
}

void XmlLoader::OnApplicationPause(bool paused) {
    auto now = engine::Clock::Get().UtcNow();
    if (paused) {
        pauseStart = now.unixSeconds;
        Log::Info(std::string(TAG) + "Pause start - " + now.ToString());
        return;
    }
    if (!isFirstLoadingComplete) return;
    Log::Info(std::string(TAG) + "Pause end - " + now.ToString());
    if (now.unixSeconds - pauseStart >= static_cast<int64_t>(updateEveryMins) * 60) {
        Log::Info(std::string(TAG) + "Check Data xml after long pause.");
        ResetTimer();
        LoadXmlData();
    }
}

}  // namespace game::remote
