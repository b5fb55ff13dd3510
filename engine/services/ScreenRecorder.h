#pragma once
// The screen recorder: records the composited frames (no microphone) into
// <data folder>/<fileName>.mp4, finished when Stop returns.
#include <string>

namespace engine {

class ScreenRecorder {
public:
    virtual ~ScreenRecorder() = default;
    virtual void Start(const std::string& fileName, bool microphone = false) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Dispose() = 0;
    virtual bool isRecording() const = 0;
    // Where the video of the last Start lands.
    virtual std::string OutputPath() const = 0;
};

}  // namespace engine
