/*
 * Walks through a recorder's states without capturing anything: Start sets the flags, Pause and
 * Resume act only while recording, and Stop writes the preset bytes to a path derived from the
 * file name.
 */
#include "engine/services/ScriptedScreenRecorder.h"

#include "engine/platform/Files.h"
#include "engine/services/Gallery.h"

namespace engine {

std::string ScriptedScreenRecorder::OutputPath() const {
    const std::string name = Gallery::SafeName(fileName_);
    return name.empty() ? "" : Files::InData(name + ".mp4");
}

void ScriptedScreenRecorder::Start(const std::string& fileName, bool microphone) {
    if (recording_) return;
    fileName_ = fileName;
    microphone_ = microphone;
    recording_ = true;
    paused_ = false;
    disposed_ = false;
    ++starts_;
    Note("start " + fileName);
}

void ScriptedScreenRecorder::Stop() {
    if (!recording_) return;
    recording_ = false;
    paused_ = false;
    const std::string path = OutputPath();
    // Without SetVideoBytes, or with a name that yields no path, nothing is written, yet the stop
    // is still noted.
    if (writes_ && !path.empty()) Files::WriteBytes(path, bytes_);
    Note("stop " + path);
}

void ScriptedScreenRecorder::Pause() {
    if (recording_) paused_ = true;
}

void ScriptedScreenRecorder::Resume() {
    if (recording_) paused_ = false;
}

// Ends a recording without writing a file; a later Start clears the disposed flag.
void ScriptedScreenRecorder::Dispose() {
    recording_ = false;
    disposed_ = true;
}

}  // namespace engine
