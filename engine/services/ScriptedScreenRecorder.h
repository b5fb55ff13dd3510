#pragma once
// A recorder for tests: keeps the state and on Stop writes the given bytes as the video file, so
// readers find the file where the real recorder puts it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/ScreenRecorder.h"

namespace engine {

class ScriptedScreenRecorder : public ScreenRecorder {
public:
    void Start(const std::string& fileName, bool microphone = false) override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    void Dispose() override;
    bool isRecording() const override { return recording_; }
    std::string OutputPath() const override;

    void SetVideoBytes(std::vector<uint8_t> bytes) { bytes_ = std::move(bytes); writes_ = true; }
    bool paused() const { return paused_; }
    int starts() const { return starts_; }
    bool microphone() const { return microphone_; }
    bool disposed() const { return disposed_; }

protected:
    virtual void Note(const std::string& what) {}

private:
    std::string fileName_;
    std::vector<uint8_t> bytes_;
    bool writes_ = false, recording_ = false, paused_ = false, microphone_ = false, disposed_ = false;
    int starts_ = 0;
};

}  // namespace engine
