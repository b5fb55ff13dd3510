/*
 * Demuxes a video file, decodes its first video stream and keeps one pixel a frame, with a
 * tolerant colour comparison to check those pixels against. Of reads the container and stream
 * facts first, then feeds packets to the decoder and collects frames after each one. An early
 * return leaves the fields not yet reached at their defaults.
 */
#pragma once
// Opens an MP4 with libavformat and decodes it: the streams, the size, the codec and the colour
// at the centre of every frame, for checking what a recorder wrote.
#include <string>
#include <vector>

#include "engine/render/Color32.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

struct VideoProbe {
    bool opened = false;
    int streams = 0, videoStreams = 0;
    int width = 0, height = 0;
    std::string codec;
    double frameRate = 0;
    int packets = 0;
    std::vector<engine::Color32> centres;  // one a decoded frame, in order

    static VideoProbe Of(const std::string& path) {
        VideoProbe p;
        AVFormatContext* fmt = nullptr;
        if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0) return p;
        if (avformat_find_stream_info(fmt, nullptr) < 0) {
            avformat_close_input(&fmt);
            return p;
        }
        // Set only once the stream information could be read too, so a file that merely opens
        // still counts as not opened.
        p.opened = true;
        p.streams = static_cast<int>(fmt->nb_streams);
        int index = -1;
        for (unsigned i = 0; i < fmt->nb_streams; ++i)
            if (fmt->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
                ++p.videoStreams;
                // The first video stream is the one decoded; later ones are only counted.
                if (index < 0) index = static_cast<int>(i);
            }
        // Without a video stream the result has opened and streams set, but a zero size and no
        // centres.
        if (index < 0) {
            avformat_close_input(&fmt);
            return p;
        }
        AVStream* st = fmt->streams[index];
        p.width = st->codecpar->width;
        p.height = st->codecpar->height;
        p.codec = avcodec_get_name(st->codecpar->codec_id);
        p.frameRate = av_q2d(st->avg_frame_rate);
        const AVCodec* dec = avcodec_find_decoder(st->codecpar->codec_id);
        AVCodecContext* ctx = avcodec_alloc_context3(dec);
        avcodec_parameters_to_context(ctx, st->codecpar);
        avcodec_open2(ctx, dec, nullptr);
        AVPacket* pkt = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        auto take = [&] {
            // One packet may yield no frame or several, so frames are taken until the decoder
            // reports that it needs more input or has ended.
            while (avcodec_receive_frame(ctx, frame) >= 0) {
                SwsContext* sws = sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                                 frame->width, frame->height, AV_PIX_FMT_RGBA, SWS_POINT, nullptr,
                                                 nullptr, nullptr);
                // swscale may write a little past the last pixel of an unaligned row.
                std::vector<uint8_t> rgba(static_cast<size_t>(frame->width) * frame->height * 4 + 256);
                uint8_t* dst[1] = {rgba.data()};
                int stride[1] = {frame->width * 4};
                sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, stride);
                sws_freeContext(sws);
                // Rows are packed without padding, so the offset follows from the width alone: a
                // 4x2 frame takes row 1, column 2, at byte (1 * 4 + 2) * 4 = 24.
                const size_t at = (static_cast<size_t>(frame->height / 2) * frame->width + frame->width / 2) * 4;
                p.centres.push_back({rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]});
            }
        };
        while (av_read_frame(fmt, pkt) >= 0) {
            if (pkt->stream_index == index) {
                ++p.packets;
                avcodec_send_packet(ctx, pkt);
                take();
            }
            av_packet_unref(pkt);
        }
        // A null packet puts the decoder into draining, which releases the frames it held back for
        // reordering; without it the last centres could be missing.
        avcodec_send_packet(ctx, nullptr);
        take();
        av_frame_free(&frame);
        av_packet_free(&pkt);
        avcodec_free_context(&ctx);
        avformat_close_input(&fmt);
        return p;
    }
};

// Compares each colour channel by itself and ignores alpha: with the default tolerance 200 matches
// 184 but not 183.
inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 16) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}
