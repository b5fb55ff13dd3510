/*
 * Guards the device's recorder with one flag, so that start, stop, pause and resume calls in the
 * wrong state do nothing, and hands the finished file to the gallery. The recorder gets a bare
 * name taken from the share video's path, and SaveVideoToDevice later looks for the file at that
 * same path, so the two have to agree. Saving is a routine that ends in a success or failure
 * event.
 */
#include "game/coloring/Recorder.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/services/Services.h"
#include "game/configs/AppDataConfig.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/dialogs/SystemSettingsDialog.h"
#include "game/utils/Pathes.h"

namespace game::coloring {

using engine::Log;

namespace {

std::string ShareVideoStem() {
    std::string name = engine::Files::FileName(utils::Pathes::GetPathToShareVideo());
    const auto dot = name.rfind('.');
    // "share_video.mp4" becomes "share_video"; a name without a dot is used whole.
    return dot == std::string::npos ? name : name.substr(0, dot);
}

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// The gallery album: the app's product name.
std::string Album() {
    if (auto* gm = core::GameManager::Instance.get()) return gm->config.appData.productName;
    return configs::AppDataConfig{}.productName;
}

}  // namespace

const std::string& Recorder::FileName() {
    // Worked out once and kept; a _fileName that was set beforehand wins over the path.
    if (_fileName.empty()) _fileName = ShareVideoStem();
    return _fileName;
}

void Recorder::Start() { FileName(); }

void Recorder::OnDestroy() {
    // Without a running recording the service is left alone. Otherwise the recording is disposed
    // of, not stopped as in StopRecording.
    if (!isRecording_) return;
    isRecording_ = false;
    engine::Services::Recorder().Dispose();
}

void Recorder::StartRecording() {
    if (isRecording_) return;
    isRecording_ = true;
    Log::Info(std::string(TAG) + "Start Recording");
    engine::Services::Recorder().Start(FileName(), false);
}

void Recorder::StopRecording() {
    if (!isRecording_) return;
    isRecording_ = false;
    Log::Info(std::string(TAG) + "Stop Recording");
    engine::Services::Recorder().Stop();
}

void Recorder::PauseRecording() {
    // Pausing leaves isRecording_ true, so a paused recording can still be stopped, and
    // StartRecording does nothing until it is.
    if (!isRecording_) return;
    Log::Info(std::string(TAG) + "Pause Recording");
    engine::Services::Recorder().Pause();
}

void Recorder::ResumeRecording() {
    if (!isRecording_) return;
    Log::Info(std::string(TAG) + "Resume Recording");
    engine::Services::Recorder().Resume();
}

std::string Recorder::VideoFileName() {
    const auto now = engine::Clock::Get().LocalNow();
    return std::to_string(now.hour) + "-" + std::to_string(now.minute) + "-" + std::to_string(now.second) + ".mp4";
}

engine::Routine Recorder::SaveVideoToDevice() {
    co_await engine::Wait::Seconds(kSaveDelaySeconds);
    auto& gallery = engine::Services::Photos();
    const bool permission = gallery.HasPermission(engine::GalleryMedia::Video);
    Log::Warning(std::string(TAG) + "Has permission to save Video on device? - " + TrueFalse(permission));
    const std::string path = utils::Pathes::GetPathToShareVideo();
    // Checked before the first-save flag is touched, so a missing video does not use up the first
    // save.
    if (!engine::Files::IsFile(path)) {
        Log::Warning(std::string(TAG) + "Video file not exists - " + path);
        OnVideoSavedFailed.Invoke();
        co_return;
    }
    // PreviewManager reads and clears this same flag: once an image save has cleared it, a video
    // save needs the permission, and the other way round.
    if (core::GameSessionData::isFirstSaveFileOnDevice || permission) {
        Log::Warning(std::string(TAG) + "Save Video To Device");
        // The answer may come after the scene is left; the result is then logged without raising
        // an event.
        engine::Ref<Recorder> self(this);
        gallery.SaveVideo(path, Album(), VideoFileName(), [self](bool ok, const std::string& saved) {
            Log::Info(std::string(TAG) + "Video save result: " + TrueFalse(ok) + " " + saved);
            if (auto* r = self.get()) (ok ? r->OnVideoSavedSuccess : r->OnVideoSavedFailed).Invoke();
        });
        // Cleared as soon as the video is handed over, without waiting for the gallery's answer.
        core::GameSessionData::isFirstSaveFileOnDevice = false;
        co_return;
    }
    // Reached when the video exists but the permission is missing and the first save is used up.
    if (auto* d = systemSettingsDialog.get()) d->ShowDialog();
    OnVideoSavedFailed.Invoke();
}

}  // namespace game::coloring
