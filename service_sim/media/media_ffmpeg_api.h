/*
 * Turns plain FFmpeg calls into calls through a table of function pointers, so that the engine's
 * sources keep the usual names and need no link to the libraries. One list of names makes the
 * table's members here and drives the lookup in the loader; the defines at the end repeat those
 * names and send each to its member. The table is filled once, whichever thread comes first, and
 * is constant from then on. The loader's source defines HALVERN_FFMPEG_LOADER before it includes
 * this, because there the names must stay plain: table.av_dict_free would otherwise expand into a
 * second call.
 */
#pragma once
// FFmpeg's functions as the media engine calls them: its libraries are opened when the
// engine first needs them, not when the program starts (they and what they load are
// about half of the libraries a client would otherwise map before its first window).
// Include after FFmpeg's headers; every call below goes through the table.

#define HALVERN_FFMPEG_FUNCTIONS(X) \
    X(av_dict_free) \
    X(av_dict_set) \
    X(av_find_best_stream) \
    X(av_frame_alloc) \
    X(av_frame_free) \
    X(av_frame_get_buffer) \
    X(av_frame_make_writable) \
    X(av_frame_ref) \
    X(av_frame_unref) \
    X(av_gettime_relative) \
    X(av_image_fill_arrays) \
    X(av_image_get_buffer_size) \
    X(av_interleaved_write_frame) \
    X(av_log_set_level) \
    X(av_opt_set) \
    X(av_packet_alloc) \
    X(av_packet_clone) \
    X(av_packet_free) \
    X(av_packet_rescale_ts) \
    X(av_packet_unref) \
    X(av_read_frame) \
    X(av_rescale_q) \
    X(av_seek_frame) \
    X(av_strerror) \
    X(av_write_trailer) \
    X(avcodec_alloc_context3) \
    X(avcodec_find_decoder) \
    X(avcodec_find_encoder_by_name) \
    X(avcodec_flush_buffers) \
    X(avcodec_free_context) \
    X(avcodec_open2) \
    X(avcodec_parameters_alloc) \
    X(avcodec_parameters_copy) \
    X(avcodec_parameters_free) \
    X(avcodec_parameters_from_context) \
    X(avcodec_parameters_to_context) \
    X(avcodec_receive_frame) \
    X(avcodec_receive_packet) \
    X(avcodec_send_frame) \
    X(avcodec_send_packet) \
    X(avformat_alloc_context) \
    X(avformat_alloc_output_context2) \
    X(avformat_close_input) \
    X(avformat_find_stream_info) \
    X(avformat_free_context) \
    X(avformat_new_stream) \
    X(avformat_open_input) \
    X(avformat_write_header) \
    X(avio_closep) \
    X(avio_flush) \
    X(avio_open) \
    X(sws_freeContext) \
    X(sws_getCachedContext) \
    X(sws_getContext) \
    X(sws_scale)

// Members bear the functions' own names, so the struct has to stand before the defines below;
// after them the names in the list would expand and it would not compile.
struct MediaFfmpegApi {
// The type is taken from the declaration in FFmpeg's header, so a call through the table is
// checked like a direct one. decltype does not evaluate its operand and leaves no reference for
// the linker.
#define HALVERN_FFMPEG_MEMBER(name) decltype(&::name) name = nullptr;
    HALVERN_FFMPEG_FUNCTIONS(HALVERN_FFMPEG_MEMBER)
#undef HALVERN_FFMPEG_MEMBER
};

// The table, the libraries opened at the first call (from any thread). A library or
// function that cannot be found ends the program with its name, as a missing library
// would at start.
const MediaFfmpegApi& MediaFfmpeg();

#ifndef HALVERN_FFMPEG_LOADER
// av_frame_unref(f) becomes MediaFfmpeg().av_frame_unref(f); the inner name is not expanded again,
// as a macro is not replaced within itself. A new function needs an entry in the list and a define
// here: without the entry there is no such member, without the define the call goes past the table
// to the linker.
#define av_dict_free MediaFfmpeg().av_dict_free
#define av_dict_set MediaFfmpeg().av_dict_set
#define av_find_best_stream MediaFfmpeg().av_find_best_stream
#define av_frame_alloc MediaFfmpeg().av_frame_alloc
#define av_frame_free MediaFfmpeg().av_frame_free
#define av_frame_get_buffer MediaFfmpeg().av_frame_get_buffer
#define av_frame_make_writable MediaFfmpeg().av_frame_make_writable
#define av_frame_ref MediaFfmpeg().av_frame_ref
#define av_frame_unref MediaFfmpeg().av_frame_unref
// An FFmpeg header first read after these defines would have its declarations rewritten. Including
// one again, as the player does with time.h, is harmless thanks to its include guard.
#define av_gettime_relative MediaFfmpeg().av_gettime_relative
#define av_image_fill_arrays MediaFfmpeg().av_image_fill_arrays
#define av_image_get_buffer_size MediaFfmpeg().av_image_get_buffer_size
#define av_interleaved_write_frame MediaFfmpeg().av_interleaved_write_frame
#define av_log_set_level MediaFfmpeg().av_log_set_level
#define av_opt_set MediaFfmpeg().av_opt_set
#define av_packet_alloc MediaFfmpeg().av_packet_alloc
#define av_packet_clone MediaFfmpeg().av_packet_clone
// The owners in media_ffmpeg.h are defined after this header is included, so their frees go
// through the table too.
#define av_packet_free MediaFfmpeg().av_packet_free
#define av_packet_rescale_ts MediaFfmpeg().av_packet_rescale_ts
#define av_packet_unref MediaFfmpeg().av_packet_unref
#define av_read_frame MediaFfmpeg().av_read_frame
#define av_rescale_q MediaFfmpeg().av_rescale_q
#define av_seek_frame MediaFfmpeg().av_seek_frame
#define av_strerror MediaFfmpeg().av_strerror
#define av_write_trailer MediaFfmpeg().av_write_trailer
#define avcodec_alloc_context3 MediaFfmpeg().avcodec_alloc_context3
#define avcodec_find_decoder MediaFfmpeg().avcodec_find_decoder
#define avcodec_find_encoder_by_name MediaFfmpeg().avcodec_find_encoder_by_name
#define avcodec_flush_buffers MediaFfmpeg().avcodec_flush_buffers
#define avcodec_free_context MediaFfmpeg().avcodec_free_context
#define avcodec_open2 MediaFfmpeg().avcodec_open2
#define avcodec_parameters_alloc MediaFfmpeg().avcodec_parameters_alloc
#define avcodec_parameters_copy MediaFfmpeg().avcodec_parameters_copy
#define avcodec_parameters_free MediaFfmpeg().avcodec_parameters_free
#define avcodec_parameters_from_context MediaFfmpeg().avcodec_parameters_from_context
#define avcodec_parameters_to_context MediaFfmpeg().avcodec_parameters_to_context
#define avcodec_receive_frame MediaFfmpeg().avcodec_receive_frame
#define avcodec_receive_packet MediaFfmpeg().avcodec_receive_packet
#define avcodec_send_frame MediaFfmpeg().avcodec_send_frame
#define avcodec_send_packet MediaFfmpeg().avcodec_send_packet
#define avformat_alloc_context MediaFfmpeg().avformat_alloc_context
#define avformat_alloc_output_context2 MediaFfmpeg().avformat_alloc_output_context2
#define avformat_close_input MediaFfmpeg().avformat_close_input
#define avformat_find_stream_info MediaFfmpeg().avformat_find_stream_info
#define avformat_free_context MediaFfmpeg().avformat_free_context
#define avformat_new_stream MediaFfmpeg().avformat_new_stream
#define avformat_open_input MediaFfmpeg().avformat_open_input
#define avformat_write_header MediaFfmpeg().avformat_write_header
#define avio_closep MediaFfmpeg().avio_closep
#define avio_flush MediaFfmpeg().avio_flush
#define avio_open MediaFfmpeg().avio_open
// The list does not say which library holds a name: the loader tries each one it opened in turn.
#define sws_freeContext MediaFfmpeg().sws_freeContext
#define sws_getCachedContext MediaFfmpeg().sws_getCachedContext
#define sws_getContext MediaFfmpeg().sws_getContext
#define sws_scale MediaFfmpeg().sws_scale
#endif
