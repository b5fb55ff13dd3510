/*
 * Splits recording between two threads: the game thread copies due frames into jobs, and the
 * worker encodes them into the temporary file. While both run, mutex_ guards the queue, the spare
 * buffers and the ending flags; ready_ wakes the worker and space_ wakes the game. Stop and
 * Dispose both go through EndWorker, which joins the thread, and only then do they read its
 * results or touch the file.
 */
#include "engine/services/DesktopScreenRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/render/Image.h"
#include "engine/services/Gallery.h"

namespace engine {

namespace {

// Flushed to disk before the rename, like every other write of the data folder.
bool SyncFile(const std::string& path) {
    // fsync acts on the file rather than on this descriptor's own writes, so opening it read-only
    // is enough.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

// A queue size below 1 becomes 1; with 0 the wait for space in CaptureFrame could never end.
DesktopScreenRecorder::DesktopScreenRecorder(const VideoSettings& video, int queueFrames, FrameSource source)
    : video_(video), queueFrames_(queueFrames > 0 ? static_cast<size_t>(queueFrames) : 1),
      source_(std::move(source)) {}

DesktopScreenRecorder::~DesktopScreenRecorder() {
    // Destroying a std::thread that is still joinable would terminate the program.
    if (recording_) Dispose();
}

void DesktopScreenRecorder::Start(const std::string& fileName, bool microphone) {
    if (recording_) {
        Log::Warning(std::string(TAG) + "Already recording; start ignored");
        return;
    }
    const std::string name = Gallery::SafeName(fileName);
    if (name.empty()) {
        Log::Error(std::string(TAG) + "Refused the file name " + Json::Dump(OrderedJson(fileName)));
        return;
    }
    output_ = Files::InData(name + ".mp4");
    // Placed in the target's folder so that the final move stays a rename within one file system.
    temp_ = Files::Join(Files::Parent(output_), "." + name + ".mp4.recording.velmotmp");
    Files::CreateFolder(Files::Parent(output_));
    if (microphone) Log::Info(std::string(TAG) + "No audio is recorded on the desktop");

    pacer_ = FramePacer(video_.frameRate);
    queue_.clear();
    // Reset before the thread starts, because the worker reads these flags from its first wait on.
    ending_ = abort_ = failed_ = false;
    error_.clear();
    workerFrames_ = 0;
    workerCodec_.clear();
    worker_ = std::thread([this] { Work(); });
    app_ = App::Current();
    if (app_) hook_ = app_->AddHook(FrameSlot::Final, [this] { CaptureFrame(Time::UnscaledNow()); });
    else Log::Warning(std::string(TAG) + "No running app; frames must be handed over by hand");
    recording_ = true;
    Log::Info(std::string(TAG) + "Recording to " + output_);
}

void DesktopScreenRecorder::CaptureFrame(double now) {
    if (!recording_) return;
    const int due = pacer_.Due(now);
    if (due <= 0) return;
    const Image* frame = source_ ? source_() : nullptr;
    if (!frame || frame->empty()) return;
    Job job;
    job.width = frame->width();
    job.height = frame->height();
    // A slow game makes one picture stand for several video frames: with due 3 it is queued once
    // and encoded with repeat 3.
    job.repeat = due;
    // Four bytes per pixel: 1920x1080 takes 8,294,400. The cast comes first so the product is not
    // computed in int.
    const size_t bytes = static_cast<size_t>(job.width) * job.height * 4;
    std::unique_lock lock(mutex_);
    // Takes back a buffer the worker has finished with, which saves allocating one for every
    // frame.
    if (!spare_.empty()) {
        job.pixels = std::move(spare_.back());
        spare_.pop_back();
    }
    // Full queue: the game waits for the encoder, so no frame is lost.
    space_.wait(lock, [this] { return queue_.size() < queueFrames_; });
    // Unlocked during the large copy so the worker can go on. The free slot stays free as long as
    // a single thread calls CaptureFrame, since the worker only removes jobs.
    lock.unlock();
    // A little spare at the end: the colour converter may read past an unaligned last row.
    job.pixels.resize(bytes + 64);
    std::memcpy(job.pixels.data(), frame->data(), bytes);
    lock.lock();
    queue_.push_back(std::move(job));
    lock.unlock();
    ready_.notify_one();
}

void DesktopScreenRecorder::Work() {
    VideoEncoder encoder;
    bool failed = false;
    std::string error;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return !queue_.empty() || ending_; });
            // After a normal stop the loop goes on until the queue is empty, so waiting frames are
            // still encoded; an abort leaves them behind.
            if (queue_.empty() || abort_) break;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        space_.notify_one();
        // The encoder opens with the first job, whose size it takes. After a failure jobs are
        // still taken and their buffers returned, so the game does not get stuck on a full queue.
        if (!failed && !encoder.open() && !encoder.Open(temp_, job.width, job.height, video_, error)) failed = true;
        if (!failed && !encoder.Add(job.pixels.data(), job.width, job.height, job.repeat, error)) failed = true;
        std::lock_guard lock(mutex_);
        spare_.push_back(std::move(job.pixels));
    }
    bool abort;
    {
        std::lock_guard lock(mutex_);
        abort = abort_;
        queue_.clear();
    }
    space_.notify_all();
    const int64_t frames = encoder.frames();
    const std::string codec = encoder.codecName();
    if (abort || failed) {
        encoder.Abort();
    } else if (!encoder.open()) {
        // Stopping before any frame arrived counts as a failure, so the earlier video is not
        // replaced.
        failed = true;
        error = "no frame was recorded";
    } else if (!encoder.Finish(error)) {
        failed = true;
    }
    std::lock_guard lock(mutex_);
    failed_ = failed;
    error_ = error;
    workerFrames_ = frames;
    workerCodec_ = codec;
}

void DesktopScreenRecorder::EndWorker(bool abort) {
    // The hook goes first so that no new frames come in while the worker finishes.
    RemoveHook();
    {
        std::lock_guard lock(mutex_);
        // Set under the lock; otherwise the worker could miss the wake-up between testing its
        // condition and going to sleep, and the join would hang.
        ending_ = true;
        abort_ = abort;
    }
    ready_.notify_all();
    space_.notify_all();
    if (worker_.joinable()) worker_.join();
    spare_.clear();
}

void DesktopScreenRecorder::RemoveHook() {
    // The stored pointer is compared with the current App before it is used, as that App may have
    // gone since Start.
    if (app_ && hook_ && App::Current() == app_) app_->RemoveHook(hook_);
    app_ = nullptr;
    hook_ = 0;
}

void DesktopScreenRecorder::Stop() {
    if (!recording_) return;
    recording_ = false;
    EndWorker(false);
    if (failed_) {
        Files::Delete(temp_);
        Log::Error(std::string(TAG) + "Video not recorded (" + error_ + "); the previous video is kept");
        return;
    }
    if (!SyncFile(temp_) || !Files::Move(temp_, output_)) {
        Files::Delete(temp_);
        Log::Error(std::string(TAG) + "Could not put the video in place at " + output_);
        return;
    }
    // Updated only on success, so a failed or dropped recording leaves the earlier figures.
    written_ = workerFrames_;
    codec_ = workerCodec_;
    Log::Info(std::string(TAG) + "Video written: " + output_ + " (" + std::to_string(written_) + " frames, " +
              codec_ + ")");
}

// Uses the same unscaled clock as the capture hook, as the pacer compares the two times. Frames
// already queued are still encoded during a pause.
void DesktopScreenRecorder::Pause() {
    if (recording_) pacer_.Pause(Time::UnscaledNow());
}

void DesktopScreenRecorder::Resume() {
    if (recording_) pacer_.Resume(Time::UnscaledNow());
}

void DesktopScreenRecorder::Dispose() {
    if (!recording_) return;
    recording_ = false;
    EndWorker(true);
    Files::Delete(temp_);
    Log::Info(std::string(TAG) + "Recording dropped; no video written");
}

}  // namespace engine
