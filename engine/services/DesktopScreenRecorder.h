#pragma once
// The desktop's screen recorder: at the end of every frame, windowed or headless, it takes the
// composited frame and hands it to an MP4 encoder on a worker thread, paced to a fixed frame rate
// by the unscaled clock (FramePacer). The worker is fed through a small bounded queue; when the
// encoder falls behind the game waits rather than lose frames, so the video keeps real time.
//
// The video is written to a hidden temporary file beside the target and renamed onto
// <data>/<fileName>.mp4 when Stop finishes it, so readers see the previous video or the new one,
// never a partial file. Stop returns once the file is in place. Dispose during a recording, or an
// encoder failure (logged), leaves the previous video as it was. A second Start while recording
// and a Stop while idle are ignored. No audio is recorded.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/FramePacer.h"
#include "engine/services/ScreenRecorder.h"
#include "engine/services/VideoEncoder.h"

namespace engine {

class App;
class Image;

class DesktopScreenRecorder : public ScreenRecorder {
public:
    // The frame to record, read at the end of each frame (null or empty: nothing to record).
    using FrameSource = std::function<const Image*()>;

    DesktopScreenRecorder(const VideoSettings& video, int queueFrames, FrameSource source);
    ~DesktopScreenRecorder() override;

    void Start(const std::string& fileName, bool microphone = false) override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    void Dispose() override;
    bool isRecording() const override { return recording_; }
    std::string OutputPath() const override { return output_; }

    // The end of a game frame at unscaled time `now` (the App hook calls it while recording).
    void CaptureFrame(double now);

    // Of the last finished recording.
    int64_t framesWritten() const { return written_; }
    const std::string& codecName() const { return codec_; }

    static constexpr const char* TAG = "[Screen Recorder] ";

private:
    struct Job {
        std::vector<uint8_t> pixels;
        int width = 0, height = 0, repeat = 0;
    };
    void Work();
    // Ends the worker; abort drops the video.
    void EndWorker(bool abort);
    void RemoveHook();

    VideoSettings video_;
    size_t queueFrames_;
    FrameSource source_;
    FramePacer pacer_{30};

    std::string output_, temp_;
    bool recording_ = false;
    App* app_ = nullptr;
    uint64_t hook_ = 0;

    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable ready_, space_;
    std::deque<Job> queue_;
    std::vector<std::vector<uint8_t>> spare_;
    bool ending_ = false, abort_ = false;
    // Written by the worker, read after it has joined.
    bool failed_ = false;
    std::string error_;
    int64_t workerFrames_ = 0;
    std::string workerCodec_;

    int64_t written_ = 0;
    std::string codec_;
};

}  // namespace engine
