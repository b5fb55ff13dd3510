#pragma once
// One MP4 file of RGBA frames: H.264 (yuv420p) or the first other encoder of the list that is
// present, the index written at the front so players can start before the download ends. Frames
// are scaled down to fit the largest side and to even sizes (yuv420p needs them). Not thread-safe:
// one owner calls Open, Add..., then Finish or Abort. Failures come back as false and a message.
#include <cstdint>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVStream;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine {

struct VideoSettings {
    int frameRate = 30;
    // Longest side of the video in pixels; larger frames are scaled down.
    int maxSide = 1280;
    // Encoder names in order of preference ("libx264", "mpeg4").
    std::vector<std::string> codecs = {"libx264", "mpeg4"};
    // x264 speed preset and constant rate factor.
    std::string preset = "superfast";
    int crf = 23;
    // Encoder threads (0: the encoder decides).
    int threads = 1;
};

class VideoEncoder {
public:
    VideoEncoder() = default;
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // The video's size for source frames of this size: fitted into maxSide, even, at least 2x2.
    static void OutputSize(int srcWidth, int srcHeight, int maxSide, int& width, int& height);

    bool Open(const std::string& path, int srcWidth, int srcHeight, const VideoSettings& settings,
              std::string& error);
    // A top-down RGBA8 frame of any size (scaled to the video's), shown for `repeat` frame times.
    bool Add(const uint8_t* rgba, int srcWidth, int srcHeight, int repeat, std::string& error);
    // Flushes the encoder and writes the index; the file is complete when this returns true.
    bool Finish(std::string& error);
    // Closes without finishing the file (the caller deletes it).
    void Abort();

    bool open() const { return ctx_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    int64_t frames() const { return next_; }
    const std::string& codecName() const { return codec_; }

private:
    bool Drain(std::string& error);
    void Free();

    AVFormatContext* fmt_ = nullptr;
    AVCodecContext* ctx_ = nullptr;
    AVStream* stream_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* pkt_ = nullptr;
    SwsContext* sws_ = nullptr;
    int width_ = 0, height_ = 0;
    int64_t next_ = 0;
    std::string codec_;
};

}  // namespace engine
