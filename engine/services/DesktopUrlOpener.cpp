#include "engine/services/DesktopUrlOpener.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/services/DeviceRecords.h"

namespace engine {

bool DesktopUrlOpener::OpenUrl(const std::string& url) {
    if (!Allowed(url)) {
        Log::Warning("[Device Services] Refused to open the address " + Json::Dump(OrderedJson(url)));
        return false;
    }
    DeviceRecords::Write("url", "open", {{"url", url}});
    if (launch_ && url.rfind("market:", 0) != 0 && SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(std::string("[Device Services] Could not open the address: ") + SDL_GetError());
    return true;
}

}  // namespace engine
