#include "engine/services/DesktopScreenRecorder.h"

#include "engine/core/Log.h"

namespace engine {

void DesktopScreenRecorder::Note(const std::string& what) {
    Log::Info("[Screen Recorder] " + what);
    if (what.rfind("stop", 0) == 0) Log::Warning("[Screen Recorder] No video encoder yet; no file written");
}

}  // namespace engine
