#pragma once
// The desktop's recorder, for now without an encoder: it keeps the recorder's state and logs
// that no video was written. MP4 encoding of the frame buffer with libavcodec comes later.
#include "engine/services/ScriptedScreenRecorder.h"

namespace engine {

class DesktopScreenRecorder : public ScriptedScreenRecorder {
protected:
    void Note(const std::string& what) override;
};

}  // namespace engine
