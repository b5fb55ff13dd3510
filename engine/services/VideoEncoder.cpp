/*
 * Encodes RGBA pictures into an MP4 file with FFmpeg. Open picks an encoder and writes the header,
 * Add converts a picture into one reused YUV frame and sends it under consecutive timestamps,
 * Drain moves finished packets to the file, and Finish flushes and writes the trailer. A null ctx_
 * means not open, and Add and Finish then fail. A failing Open or Finish releases everything,
 * whereas a failing Add leaves the encoder open until Finish or Abort.
 */
#include "engine/services/VideoEncoder.h"

#include <algorithm>
#include <cmath>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace engine {

namespace {

std::string AvError(const char* what, int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return std::string(what) + ": " + buf;
}

// The libraries' own chatter (x264's statistics) stays out of the game's output; errors come back
// through our own messages.
void QuietLibraries() {
    // The log level is global to the process, so it is set once and not again at every Open.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

// RGBA to limited-range BT.601 yuv420p at the same size, chroma from the mean of each 2x2 block.
// The common case (the frame already has the video's size); plain loops the compiler vectorises,
// a few times quicker than swscale's generic path.
void RgbaToYuv420(const uint8_t* rgba, int width, int height, AVFrame* f) {
    // Source rows are packed without padding, whereas the frame's rows step by linesize, which can
    // be wider than the picture.
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        const uint8_t* s = rgba + stride * y;
        uint8_t* d = f->data[0] + static_cast<size_t>(f->linesize[0]) * y;
        // The weights sum to 220, so white gives ((220 * 255 + 128) >> 8) + 16 = 235 and black
        // gives 16, the ends of the limited range.
        for (int x = 0; x < width; ++x)
            d[x] = static_cast<uint8_t>(((66 * s[4 * x] + 129 * s[4 * x + 1] + 25 * s[4 * x + 2] + 128) >> 8) + 16);
    }
    for (int y = 0; y + 1 < height; y += 2) {
        const uint8_t* a = rgba + stride * y;
        const uint8_t* b = a + stride;
        uint8_t* u = f->data[1] + static_cast<size_t>(f->linesize[1]) * (y / 2);
        uint8_t* v = f->data[2] + static_cast<size_t>(f->linesize[2]) * (y / 2);
        for (int x = 0; x < width / 2; ++x) {
            const int r = a[8 * x] + a[8 * x + 4] + b[8 * x] + b[8 * x + 4];
            const int g = a[8 * x + 1] + a[8 * x + 5] + b[8 * x + 1] + b[8 * x + 5];
            const int bl = a[8 * x + 2] + a[8 * x + 6] + b[8 * x + 2] + b[8 * x + 6];
            // Sums of four pixels: the shift by 10 divides by 4 * 256.
            u[x] = static_cast<uint8_t>(((-38 * r - 74 * g + 112 * bl + 512) >> 10) + 128);
            // The weights sum to zero, so any grey gives 128. Pure red has r = 1020 and gives
            // ((114240 + 512) >> 10) + 128 = 240.
            v[x] = static_cast<uint8_t>(((112 * r - 94 * g - 18 * bl + 512) >> 10) + 128);
        }
    }
}

}  // namespace

VideoEncoder::~VideoEncoder() { Abort(); }

// Shrinks to maxSide but never enlarges; a maxSide of 0 or less turns scaling off. With 1280, a
// 2560x1442 source scales by 0.5 to 1280x721, and clearing the low bit makes it 1280x720. Sides
// must be even because yuv420p shares one chroma sample among 2x2 pixels.
void VideoEncoder::OutputSize(int srcWidth, int srcHeight, int maxSide, int& width, int& height) {
    const int longest = std::max(srcWidth, srcHeight);
    const double scale = (maxSide > 0 && longest > maxSide) ? static_cast<double>(maxSide) / longest : 1.0;
    width = std::max(2, static_cast<int>(std::floor(srcWidth * scale)) & ~1);
    height = std::max(2, static_cast<int>(std::floor(srcHeight * scale)) & ~1);
}

bool VideoEncoder::Open(const std::string& path, int srcWidth, int srcHeight, const VideoSettings& s,
                        std::string& error) {
    Abort();
    QuietLibraries();
    if (srcWidth <= 0 || srcHeight <= 0 || s.frameRate <= 0) {
        error = "no frame to record (" + std::to_string(srcWidth) + "x" + std::to_string(srcHeight) + ")";
        return false;
    }
    const AVCodec* codec = nullptr;
    // The first name present wins. If that encoder then fails to open, Open fails without trying
    // the next name.
    for (auto& name : s.codecs)
        if ((codec = avcodec_find_encoder_by_name(name.c_str()))) break;
    if (!codec) {
        error = "none of the video encoders is present";
        return false;
    }
    codec_ = codec->name;
    OutputSize(srcWidth, srcHeight, s.maxSide, width_, height_);

    int rc = avformat_alloc_output_context2(&fmt_, nullptr, "mp4", path.c_str());
    if (rc < 0 || !fmt_) {
        error = AvError("output", rc);
        Free();
        return false;
    }
    stream_ = avformat_new_stream(fmt_, nullptr);
    ctx_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    pkt_ = av_packet_alloc();
    if (!stream_ || !ctx_ || !frame_ || !pkt_) {
        error = "out of memory";
        Free();
        return false;
    }
    ctx_->width = width_;
    ctx_->height = height_;
    ctx_->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so a timestamp is simply the frame's index: at 30 frames a second, 45
    // means 1.5 seconds.
    ctx_->time_base = AVRational{1, s.frameRate};
    ctx_->framerate = AVRational{s.frameRate, 1};
    ctx_->gop_size = 2 * s.frameRate;
    ctx_->thread_count = std::max(0, s.threads);
    // swscale writes limited-range BT.601.
    ctx_->color_range = AVCOL_RANGE_MPEG;
    ctx_->colorspace = AVCOL_SPC_SMPTE170M;
    if (codec_ == "libx264") {
        av_opt_set(ctx_->priv_data, "preset", s.preset.c_str(), 0);
        av_opt_set(ctx_->priv_data, "crf", std::to_string(s.crf).c_str(), 0);
    } else {
        // About 0.15 bits a pixel, plenty for drawn pictures.
        ctx_->bit_rate = static_cast<int64_t>(width_) * height_ * s.frameRate * 15 / 100;
        ctx_->max_b_frames = 0;
    }
    // MP4 keeps the codec headers in the file header instead of the packets, and the encoder must
    // know this before it is opened.
    if (fmt_->oformat->flags & AVFMT_GLOBALHEADER) ctx_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((rc = avcodec_open2(ctx_, codec, nullptr)) < 0) {
        error = AvError(("encoder " + codec_).c_str(), rc);
        Free();
        return false;
    }
    stream_->time_base = ctx_->time_base;
    stream_->avg_frame_rate = ctx_->framerate;
    // Copied after avcodec_open2, since opening the encoder produces those codec headers.
    if ((rc = avcodec_parameters_from_context(stream_->codecpar, ctx_)) < 0 ||
        (rc = avio_open(&fmt_->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0) {
        error = AvError("open file", rc);
        Free();
        return false;
    }
    AVDictionary* opts = nullptr;
    // Makes the trailer step move the index to the front, so playback can start before the whole
    // file is read.
    av_dict_set(&opts, "movflags", "+faststart", 0);
    rc = avformat_write_header(fmt_, &opts);
    av_dict_free(&opts);
    if (rc < 0) {
        error = AvError("header", rc);
        Free();
        return false;
    }
    frame_->format = ctx_->pix_fmt;
    frame_->width = width_;
    frame_->height = height_;
    if ((rc = av_frame_get_buffer(frame_, 0)) < 0) {
        error = AvError("frame", rc);
        Free();
        return false;
    }
    next_ = 0;
    return true;
}

bool VideoEncoder::Add(const uint8_t* rgba, int srcWidth, int srcHeight, int repeat, std::string& error) {
    if (!ctx_) {
        error = "not open";
        return false;
    }
    if (repeat <= 0) return true;
    if (!rgba || srcWidth <= 0 || srcHeight <= 0) {
        error = "empty frame";
        return false;
    }
    // The encoder may still hold the buffer of the last picture sent. This gives the frame a new
    // one in that case, so the conversion does not overwrite a picture still waiting.
    int rc = av_frame_make_writable(frame_);
    if (rc < 0) {
        error = AvError("frame", rc);
        return false;
    }
    if (srcWidth == width_ && srcHeight == height_) {
        RgbaToYuv420(rgba, srcWidth, srcHeight, frame_);
    } else {
        sws_ = sws_getCachedContext(sws_, srcWidth, srcHeight, AV_PIX_FMT_RGBA, width_, height_,
                                    AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!sws_) {
            error = "no colour converter for " + std::to_string(srcWidth) + "x" + std::to_string(srcHeight);
            return false;
        }
        const uint8_t* src[1] = {rgba};
        const int stride[1] = {srcWidth * 4};
        sws_scale(sws_, src, stride, 0, srcHeight, frame_->data, frame_->linesize);
    }
    // A repeated frame is sent again with the next timestamps; the encoder keeps its own reference.
    for (int i = 0; i < repeat; ++i) {
        // With next_ at 10 and repeat 3, the picture is sent as 10, 11 and 12, and next_ ends at
        // 13.
        frame_->pts = next_++;
        if ((rc = avcodec_send_frame(ctx_, frame_)) < 0) {
            error = AvError("encode", rc);
            return false;
        }
        if (!Drain(error)) return false;
    }
    return true;
}

// Writes every packet that is ready. EAGAIN means the encoder wants more input, the usual end
// after Add; EOF means it is fully flushed, the end after Finish. Both count as success.
bool VideoEncoder::Drain(std::string& error) {
    for (;;) {
        int rc = avcodec_receive_packet(ctx_, pkt_);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
        if (rc < 0) {
            error = AvError("encode", rc);
            return false;
        }
        // Writing the header may change the stream's time base. From 1/30 to 1/15360, for example,
        // timestamp 2 becomes 1024.
        av_packet_rescale_ts(pkt_, ctx_->time_base, stream_->time_base);
        pkt_->stream_index = stream_->index;
        // Takes over the packet's data and leaves pkt_ blank for the next round.
        if ((rc = av_interleaved_write_frame(fmt_, pkt_)) < 0) {
            error = AvError("write", rc);
            return false;
        }
    }
}

bool VideoEncoder::Finish(std::string& error) {
    if (!ctx_) {
        error = "not open";
        return false;
    }
    // A null frame tells the encoder that no more input follows, so it releases the frames it held
    // back.
    int rc = avcodec_send_frame(ctx_, nullptr);
    bool ok = rc >= 0 || rc == AVERROR_EOF;
    if (!ok) error = AvError("flush", rc);
    ok = ok && Drain(error);
    if (ok && (rc = av_write_trailer(fmt_)) < 0) {
        error = AvError("index", rc);
        ok = false;
    }
    // The file is closed even after a failure, but a close error is reported only if nothing
    // failed earlier, which keeps the first message.
    if (fmt_ && fmt_->pb && (rc = avio_closep(&fmt_->pb)) < 0 && ok) {
        error = AvError("close file", rc);
        ok = false;
    }
    Free();
    return ok;
}

// Closes the file without a trailer and does not delete it, so an incomplete file stays on disk.
void VideoEncoder::Abort() { Free(); }

// Works on a half-built encoder and when called twice, because freed pointers become null. The
// file is closed before fmt_ goes, since fmt_ holds its handle; stream_ belongs to fmt_ and is
// only cleared.
void VideoEncoder::Free() {
    if (fmt_ && fmt_->pb) avio_closep(&fmt_->pb);
    if (fmt_) avformat_free_context(fmt_);
    fmt_ = nullptr;
    stream_ = nullptr;
    avcodec_free_context(&ctx_);
    av_frame_free(&frame_);
    av_packet_free(&pkt_);
    sws_freeContext(sws_);
    sws_ = nullptr;
}

}  // namespace engine
