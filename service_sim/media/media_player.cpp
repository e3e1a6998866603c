/*
 * Plays one source on a thread of its own. Run reads packets, hands them to the recorders and to
 * Decode; OnFrame keeps the latest picture, follows the recorded spans and waits until the picture
 * is due, and Deliver scales it into the MediaFrameBox, from which Exchange takes it. Other
 * threads leave their commands under m_cmdMutex and wake the thread, which takes them up at the
 * top of its loop. The kept picture, the recorders, the statistics and the box each have a mutex
 * of their own. The listener is called on the player's thread, so it must not call Stop, which
 * joins that thread.
 */
#include "media_player.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <cmath>
#include <optional>

#include "media_source.h"
#include "media_work_gate.h"
#include "store/sim_files.h"
#include "store/sim_log.h"

extern "C" {
#include <libavutil/time.h>
}

namespace {

// Wall clock, used for the time of live pictures and for the one-second windows of the statistics;
// pacing uses FFmpeg's monotonic clock instead.
qint64 WallMs() { return QDateTime::currentMSecsSinceEpoch(); }

// Players run at the GUI thread's priority, as batch threads: what keeps the GUI thread
// first is the work gate, which lets no more players decode or scale at once than there
// are cores, and a batch thread woken never preempts it. A player at a low priority that
// lost its core while holding a lock the GUI thread wanted (the heap's, the memory map's)
// kept it for hundreds of milliseconds beside other busy work. HALVERN_PLAYER_NICE (0 to
// 19) sets a nice value all the same.
int PlayerNice()
{
    // Read once per process. Text that is no number, or a value out of range, gives 0 and is not
    // clamped: 25 yields 0, not 19.
    static const int nice = [] {
        bool ok = false;
        const int value = qEnvironmentVariableIntValue("HALVERN_PLAYER_NICE", &ok);
        return ok && value >= 0 && value <= 19 ? value : 0;
    }();
    return nice;
}

// Gives -1 for a codec outside the three encode types; such a stream still plays if FFmpeg has a
// decoder for it.
int EncodeOf(AVCodecID id)
{
    switch (id) {
    case AV_CODEC_ID_MJPEG: return kEncodeMjpeg;
    case AV_CODEC_ID_H264: return kEncodeH264;
    case AV_CODEC_ID_HEVC: return kEncodeH265;
    default: return -1;
    }
}

}  // namespace

// Swaps the newest picture into shown and hands the old buffer back for reuse. It returns false,
// with shown untouched, when there is nothing new or when the player holds the lock at that
// moment; the caller is never made to wait.
bool MediaFrameBox::Exchange(QImage& shown, qint64& timeMs)
{
    std::unique_lock<std::mutex> lock(mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return false;
    ready = false;
    if (pending.isNull())
        return false;
    // The player empties both slots before each picture it scales, and a picture
    // is taken only after one was scaled: one of them is free.
    if (spare.isNull())
        std::swap(spare, shown);
    else
        std::swap(returned, shown);
    // shown is null by now, so pending is left empty. Swapping instead of assigning adds no
    // reference to the pixels, which lets Deliver find the buffer detached and use it again.
    std::swap(shown, pending);
    timeMs = pendingTimeMs;
    return true;
}

// As with Exchange, a busy lock gives false at once and leaves shownZoom as it was.
bool MediaFrameBox::TryZoom(QRectF& shownZoom)
{
    std::unique_lock<std::mutex> lock(mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return false;
    shownZoom = zoom;
    return true;
}

MediaPlayer::MediaPlayer(const MediaPlayConfig& config, std::shared_ptr<MediaFrameBox> box,
                         Listener listener)
    : m_config(config), m_box(std::move(box)), m_listener(std::move(listener))
{
    MediaQuietLog();
    // A start time is queued like a seek, and Run applies it once the source is open. 0 is a valid
    // time; a negative value means that no seek is pending.
    if (m_config.startMs >= 0)
        m_seekMs = m_config.startMs;
    m_seekExact = m_config.startMs >= 0;
}

MediaPlayer::~MediaPlayer()
{
    // The thread has to be joined before any member it uses goes away.
    Stop();
    avcodec_parameters_free(&m_params);
}

void MediaPlayer::Start()
{
    // A second call does nothing while the thread object is unjoined, even if Run has already
    // returned. Stop leaves m_stop set, so a player serves for one run.
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Run(); });
}

void MediaPlayer::Stop()
{
    {
        // Set under the mutex so that a thread which has just tested its wait condition cannot go
        // to sleep and miss the wake-up. The source and the clip encoder were given a pointer to
        // the same flag.
        std::lock_guard<std::mutex> lock(m_cmdMutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void MediaPlayer::SetPaused(bool paused)
{
    {
        std::lock_guard<std::mutex> lock(m_cmdMutex);
        m_paused = paused;
        // The next picture starts a new clock. Otherwise a pause of half a second would count as
        // lateness and the pictures after it would be dropped.
        m_clockSet = false;
    }
    m_wake.notify_all();
}

void MediaPlayer::SetSpeed(double speed)
{
    // Written as a negated range so that NaN is refused too. Zero never gets in, which the
    // divisions by the speed in OnFrame and StepBackward rely on; a negative speed plays backward.
    if (!(std::fabs(speed) >= 1.0 / 16 && std::fabs(speed) <= 16))
        return;
    {
        std::lock_guard<std::mutex> lock(m_cmdMutex);
        m_speed = speed;
    }
    m_wake.notify_all();
}

double MediaPlayer::Speed() const
{
    std::lock_guard<std::mutex> lock(m_cmdMutex);
    return m_speed;
}

qint64 MediaPlayer::PlayTimeMs() const
{
    {
        // A seek not yet taken up is reported as the position, so a caller that has just sought
        // does not read the old time.
        std::lock_guard<std::mutex> lock(m_cmdMutex);
        if (m_seekMs >= 0)
            return m_seekMs;
    }
    return m_playMs;
}

void MediaPlayer::SeekTime(qint64 playMs)
{
    {
        std::lock_guard<std::mutex> lock(m_cmdMutex);
        // The last of several quick seeks wins. Clearing m_finished lets a player that has reached
        // its end go on from the new time.
        m_seekMs = playMs;
        m_seekExact = true;
        m_finished = false;
        // Paused, the picture of the new time is shown all the same.
        if (m_paused && m_steps == 0)
            m_steps = 1;
    }
    m_wake.notify_all();
}

void MediaPlayer::Step(int direction)
{
    {
        std::lock_guard<std::mutex> lock(m_cmdMutex);
        m_paused = true;
        // Steps back are a flag, so several asked for before the thread looks become one; steps
        // forward are counted and each shows a picture.
        if (direction < 0)
            m_stepBack = true;
        else
            ++m_steps;
    }
    m_wake.notify_all();
}

bool MediaPlayer::WaitMs(int ms)
{
    std::unique_lock<std::mutex> lock(m_cmdMutex);
    // Of the commands only Stop ends this wait early. A negative time counts as 0, which
    // StepBackward relies on when its work took longer than the gap. The result is false once
    // stopped.
    m_wake.wait_for(lock, std::chrono::milliseconds(qMax(0, ms)), [this] { return m_stop.load(); });
    return !m_stop;
}

void MediaPlayer::Notify(Note note, int code, const QString& text)
{
    if (m_listener)
        m_listener(note, code, text);
}

// Makes the source and its decoder ready and resets the state that belongs to one opening. Run
// calls it for the first opening and for each reconnection; on false, nothing is left open.
bool MediaPlayer::OpenSource()
{
    QString url = m_config.url;
    QString error;
    MediaSource::Options options;
    options.connectTimeoutMs = m_config.connectTimeoutMs;
    options.readTimeoutMs = m_config.readTimeoutMs;
    // Without an address a synthetic clip is played in a loop, encoded first if needed. Ensure is
    // given m_stop so that Stop need not wait for a whole encode.
    if (url.isEmpty()) {
        url = MediaClip::Ensure(m_config.clipFolder, m_config.clip, &error, &m_stop);
        options.loop = true;
        if (url.isEmpty()) {
            SimLog::Internal(2, QStringLiteral("media: synthetic clip: %1").arg(error));
            return false;
        }
    }
    if (!m_source)
        m_source.reset(new MediaSource(&m_stop));
    if (m_source->Open(url, options, &error) < 0) {
        SimLog::Internal(2, QStringLiteral("media: cannot open %1: %2").arg(url, error));
        return false;
    }
    AVStream* st = m_source->Stream();
    const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
    m_decoder.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
    // The comma sets thread_count before avcodec_open2, which is when it takes effect. With a
    // single thread, a turn at the work gate stands for one core's work.
    if (!m_decoder || avcodec_parameters_to_context(m_decoder.get(), st->codecpar) < 0 ||
        (m_decoder->thread_count = 1, avcodec_open2(m_decoder.get(), codec, nullptr) < 0)) {
        SimLog::Internal(2, QStringLiteral("media: no decoder for %1").arg(url));
        m_decoder.reset();
        m_source->Close();
        return false;
    }
    // 25 frames a second give 0.04 s. A stream that states no rate keeps the earlier value.
    if (st->avg_frame_rate.num > 0)
        m_frameSeconds = av_q2d(av_inv_q(st->avg_frame_rate));
    {
        // StartRecord runs on other threads and needs the parameters, so it gets a copy of its own
        // that outlives the stream.
        std::lock_guard<std::mutex> lock(m_recMutex);
        avcodec_parameters_free(&m_params);
        m_params = avcodec_parameters_alloc();
        avcodec_parameters_copy(m_params, st->codecpar);
        m_timeBase = st->time_base;
    }
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        m_encode = EncodeOf(st->codecpar->codec_id);
    }
    // A looped clip has no end, which -1 stands for.
    m_length = options.loop ? -1.0 : m_source->Duration();
    // Decoding begins at a key frame, kFirstFrame is told again after a reconnection, and the
    // first picture is not dropped for being late.
    m_waitKey = true;
    m_firstAfterOpen = true;
    m_delivered = false;
    m_clockSet = false;
    return true;
}

void MediaPlayer::CloseSource()
{
    // The source object stays, closed, and that is what makes Run open it again on its next round.
    m_decoder.reset();
    if (m_source)
        m_source->Close();
}

void MediaPlayer::Run()
{
    // Both calls act on the calling thread, so they belong here and not in Start.
    MediaLowerThreadPriority(PlayerNice());
    MediaBatchThread();
    m_pkt.reset(av_packet_alloc());
    m_frame.reset(av_frame_alloc());
    int retryMs = 250;
    bool failing = false;
    while (!m_stop) {
        if (!m_source || !m_source->IsOpen()) {
            if (!OpenSource()) {
                if (m_stop)
                    break;
                // One note for each outage: further failed attempts stay silent, as do those after
                // a kLost, which sets failing as well.
                if (!failing)
                    Notify(kFailed, kOffline);
                failing = true;
                if (!m_config.reopen)
                    break;
                WaitMs(retryMs);
                // The waits grow 250, 500, 1000 ms and so on up to retryMaxMs, and start at 250
                // again after a successful opening.
                retryMs = qMin(retryMs * 2, m_config.retryMaxMs);
                continue;
            }
            failing = false;
            retryMs = 250;
        }

        qint64 seekMs;
        bool exact, stepBack, paused;
        double speed;
        int steps;
        {
            // All commands are copied under one lock so that they fit together. The seek and the
            // step back are used up here; m_steps is counted down in OnFrame, when a picture has
            // really come.
            std::lock_guard<std::mutex> lock(m_cmdMutex);
            seekMs = m_seekMs;
            exact = m_seekExact;
            m_seekMs = -1;
            stepBack = m_stepBack;
            m_stepBack = false;
            paused = m_paused;
            speed = m_speed;
            steps = m_steps;
        }
        // A step back is an exact seek one frame earlier plus one step: at 10000 ms with 0.04 s
        // frames it seeks to 9960. Before any picture has come there is nothing to step back from.
        if (stepBack) {
            const qint64 cur = m_playMs;
            if (cur >= 0) {
                std::lock_guard<std::mutex> lock(m_cmdMutex);
                m_steps = steps = 1;
                seekMs = cur - qint64(m_frameSeconds * 1000 + 0.5);
                exact = true;
            }
        }
        if (seekMs >= 0) {
            m_playMs = seekMs;
            ApplySeek(seekMs, exact);
        }
        // Nothing is read while paused or finished. A command ends the wait early, and going round
        // the loop takes it up.
        if ((paused && steps == 0) || m_finished) {
            std::unique_lock<std::mutex> lock(m_cmdMutex);
            m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] {
                return m_stop || m_seekMs >= 0 || m_steps > 0 || m_stepBack || (!m_paused && !m_finished);
            });
            continue;
        }
        // StepBackward does its own reading and pacing. A pending step takes the forward path
        // below even when the speed is negative.
        if (speed < 0 && steps == 0) {
            if (!StepBackward())
                continue;
            continue;
        }

        const int rc = m_source->Read(m_pkt.get());
        if (m_stop)
            break;
        if (rc == AVERROR_EOF && !m_config.reopen) {
            // A null packet drains the pictures the decoder still holds, so they are shown before
            // kFinished is told. With reopen set, an end of file counts as a lost stream instead.
            Decode(nullptr);
            m_finished = true;
            Notify(kFinished, 0);
            continue;
        }
        if (rc < 0) {
            SimLog::Internal(2, QStringLiteral("media: stream lost: %1").arg(AvErrorText(rc)));
            Notify(kLost, kStreamLost, AvErrorText(rc));
            CloseSource();
            if (!m_config.reopen) {
                m_finished = true;
                continue;
            }
            failing = true;
            WaitMs(retryMs);
            continue;
        }
        CountPacket(m_pkt->size);
        // Recorders get each packet before the skipping below, so a recording is complete whatever
        // the play speed.
        WriteRecorders(m_pkt.get());
        const bool key = m_pkt->flags & AV_PKT_FLAG_KEY;
        // Above 4x only key frames are decoded.
        if (key)
            m_waitKey = false;
        if (m_waitKey || (speed > 4 && !key && steps == 0)) {
            av_packet_unref(m_pkt.get());
            continue;
        }
        // After a decoding error the following pictures may lack their references, so decoding
        // waits for the next key frame.
        if (Decode(m_pkt.get()) < 0)
            m_waitKey = true;
        av_packet_unref(m_pkt.get());
    }
    {
        std::lock_guard<std::mutex> lock(m_recMutex);
        for (auto& r : m_recorders)
            r.Close();
    }
    CloseSource();
    m_source.reset();
    m_scaler.reset();
    m_pkt.reset();
    m_frame.reset();
    // A stopped window keeps no pictures: the decoder's frame pool goes with the last
    // frame, and the window's buffers with the box's pictures.
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        m_last.reset();
    }
    // Declared before the lock so that they are destroyed after it is released: the large buffers
    // are freed without holding up the window.
    QImage pending, spare, returned;
    std::lock_guard<std::mutex> lock(m_box->mutex);
    std::swap(pending, m_box->pending);
    std::swap(spare, m_box->spare);
    std::swap(returned, m_box->returned);
    m_box->ready = false;
}

// Feeds one packet, or null to drain, and passes each picture that comes out to OnFrame. It
// returns 0 when the decoder wants more input or is empty, and a negative code on an error.
int MediaPlayer::Decode(const AVPacket* pkt)
{
    if (!m_decoder)
        return AVERROR(EINVAL);
    MediaWorkGate& gate = MediaWorkGate::Players();
    // The packet and its first picture take one turn, each further picture one more.
    std::optional<MediaWorkGate::Turn> turn(std::in_place, gate);
    int rc = avcodec_send_packet(m_decoder.get(), pkt);
    if (rc < 0 && rc != AVERROR_EOF) {
        turn.reset();
        SimLog::Internal(2, QStringLiteral("media: decoder: %1").arg(AvErrorText(rc)));
        return rc;
    }
    for (;;) {
        if (!turn)
            turn.emplace(gate);
        rc = avcodec_receive_frame(m_decoder.get(), m_frame.get());
        // Given back before OnFrame, which may sleep until the picture is due and whose Deliver
        // takes a turn itself; holding on would keep other players from decoding.
        turn.reset();
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return 0;
        if (rc < 0) {
            SimLog::Internal(2, QStringLiteral("media: decoder: %1").arg(AvErrorText(rc)));
            return rc;
        }
        OnFrame(m_frame.get());
        av_frame_unref(m_frame.get());
        if (m_stop)
            return 0;
    }
}

// Moves the source to a play time, shifting it into a recorded span first. Spans include their
// start and exclude their end and must be in ascending order: with 0-1000 and 5000-9000, 2000
// becomes 5000, while 9000 finds no later span and finishes.
void MediaPlayer::ApplySeek(qint64 playMs, bool exact)
{
    if (!m_config.segments.empty()) {
        // A time outside every span plays the next span.
        bool inside = false;
        for (const auto& s : m_config.segments)
            inside = inside || (playMs >= s.first && playMs < s.second);
        if (!inside) {
            bool found = false;
            for (const auto& s : m_config.segments) {
                if (s.first > playMs) {
                    playMs = s.first;
                    found = true;
                    break;
                }
            }
            if (!found) {
                m_finished = true;
                Notify(kFinished, 0);
                return;
            }
        }
    }
    // baseMs is the play time of the source's second 0: with a base of 1000000, 1002500 is 2.5 s.
    const double t = double(playMs - m_config.baseMs) / 1000.0;
    if (m_source->Seek(t) < 0)
        SimLog::Internal(2, QStringLiteral("media: cannot seek to %1 s").arg(t));
    if (m_decoder)
        avcodec_flush_buffers(m_decoder.get());
    // For an exact seek, pictures from the key frame up to the time are decoded but not shown.
    // Half a frame of tolerance absorbs the rounding to milliseconds: 2.5 s at 0.04 s a frame
    // keeps pictures from 2.48 s on.
    m_discardBelow = exact ? t - m_frameSeconds / 2 : -1;
    m_waitKey = true;
    m_clockSet = false;
    m_finished = false;
}

bool MediaPlayer::StepBackward()
{
    // Backward play shows key frames only, one key frame back each time.
    const qint64 cur = m_playMs;
    // No picture yet to go back from: play turns forward at normal speed.
    if (cur < 0) {
        SetSpeed(1.0);
        return false;
    }
    // One millisecond earlier, so that the search starts before the picture now shown.
    qint64 target = cur - 1;
    if (!m_config.segments.empty() && !FollowSegments(target, false))
        return false;
    double t = double(target - m_config.baseMs) / 1000.0;
    if (t < 0) {
        m_finished = true;
        Notify(kFinished, 0);
        return false;
    }
    if (m_source->Seek(t) < 0)
        return false;
    avcodec_flush_buffers(m_decoder.get());
    // OnFrame raises this count when it accepts a picture, so a change tells that one has come
    // out. The loop gives up after 200 packets.
    const int before = int(m_box->decoded);
    const auto wallStart = av_gettime_relative();
    for (int i = 0; i < 200 && !m_stop && int(m_box->decoded) == before; ++i) {
        if (m_source->Read(m_pkt.get()) < 0)
            return false;
        if (m_pkt->flags & AV_PKT_FLAG_KEY || i > 0) {
            m_unpaced = true;
            Decode(m_pkt.get());
            m_unpaced = false;
        }
        av_packet_unref(m_pkt.get());
        if (i == 0 && int(m_box->decoded) == before) {
            // The decoder holds the key frame back until it is flushed.
            avcodec_send_packet(m_decoder.get(), nullptr);
            while (avcodec_receive_frame(m_decoder.get(), m_frame.get()) >= 0) {
                m_unpaced = true;
                OnFrame(m_frame.get());
                m_unpaced = false;
                av_frame_unref(m_frame.get());
            }
            avcodec_flush_buffers(m_decoder.get());
        }
    }
    m_clockSet = false;
    // The time gone back, played at the speed.
    const double gap = qBound(m_frameSeconds, double(cur - m_playMs) / 1000.0, 10.0);
    const qint64 spent = (av_gettime_relative() - wallStart) / 1000;
    WaitMs(int(gap * 1000 / std::fabs(Speed())) - int(spent));
    return true;
}

// Takes the latest end whatever the order of the spans, and -1 when there are none.
qint64 MediaPlayer::LastRecordedMs(const std::vector<std::pair<qint64, qint64>>& segments)
{
    qint64 last = -1;
    for (const auto& s : segments)
        last = qMax(last, s.second);
    return last;
}

// True means the time lies in a span and the caller goes on with it. False means that play was
// moved to the neighbouring span or finished, and the caller must drop what it has.
bool MediaPlayer::FollowSegments(qint64 playMs, bool forward)
{
    const auto& segs = m_config.segments;
    for (const auto& s : segs) {
        if (playMs >= s.first && playMs < s.second)
            return true;
    }
    if (forward) {
        for (const auto& s : segs) {
            if (s.first > playMs) {
                ApplySeek(s.first, true);
                return false;
            }
        }
    } else {
        for (auto it = segs.rbegin(); it != segs.rend(); ++it) {
            if (it->second <= playMs) {
                // The end is exclusive, so the last millisecond is end - 1. With spans 0-1000 and
                // 5000-9000, going back from 4999 lands on 999, and the next backward step starts
                // there.
                m_source->Seek(double(it->second - 1 - m_config.baseMs) / 1000.0);
                m_playMs = it->second - 1;
                return false;
            }
        }
    }
    m_finished = true;
    Notify(kFinished, 0);
    return false;
}

void MediaPlayer::OnFrame(AVFrame* frame)
{
    const int64_t ts = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
    const double pts = m_source->Seconds(ts);
    {
        // Kept before any of the returns below, so Picture and VideoData work for pictures that
        // are not shown and for windows without a target size. av_frame_ref shares the buffers and
        // copies no pixels.
        std::lock_guard<std::mutex> lock(m_frameMutex);
        if (!m_last)
            m_last.reset(av_frame_alloc());
        av_frame_unref(m_last.get());
        av_frame_ref(m_last.get(), frame);
    }
    if (m_discardBelow >= 0 && pts < m_discardBelow)
        return;
    m_discardBelow = -1;
    // The synthetic clip without a base time stands for live video, so its pictures carry the
    // current time and not their place in the loop.
    const qint64 playMs = m_config.url.isEmpty() && m_config.baseMs == 0
                              ? WallMs()
                              : m_config.baseMs + qint64(std::llround(pts * 1000));
    // In a gap between spans FollowSegments has already sought and flushed the decoder; this
    // picture belongs to no span and is left out.
    if (!m_config.segments.empty() && Speed() > 0 && !FollowSegments(playMs, true))
        return;
    ++m_box->decoded;
    m_playMs = playMs;
    {
        std::lock_guard<std::mutex> lock(m_statsMutex);
        m_frames.push_back(WallMs());
    }
    if (m_firstAfterOpen) {
        m_firstAfterOpen = false;
        Notify(kFirstFrame, 0);
    }

    int steps;
    double speed;
    {
        std::lock_guard<std::mutex> lock(m_cmdMutex);
        steps = m_steps;
        if (steps > 0)
            --m_steps;
        speed = m_speed;
    }
    // Stepped pictures and those of StepBackward are shown at once; the latter waits by itself
    // afterwards.
    if (m_config.paced && steps == 0 && !m_unpaced) {
        const int64_t now = av_gettime_relative();
        // A new clock starts from this picture when none is set, when time runs back, as it does
        // where a clip loops, or when the picture is over a second overdue.
        if (!m_clockSet || pts < m_lastPts || (pts - m_clockPts) / std::fabs(speed) * 1e6 + m_clockWallUs < now - 1000000) {
            m_clockSet = true;
            m_clockWallUs = now;
            m_clockPts = pts;
        }
        // With the clock started at 10.0 s and speed 2, the picture of 10.5 s is due 250 ms after
        // the start.
        int64_t due = m_clockWallUs + int64_t((pts - m_clockPts) / std::fabs(speed) * 1e6);
        // Behind by more than two pictures (the machine cannot keep up): the picture is
        // dropped unscaled, once one has been shown. A player that stays behind shows
        // every few pictures one and keeps time from it, so that a steady delay (its turn
        // to decode among many) does not drop every picture.
        if (m_delivered && av_gettime_relative() - due > int64_t(2 * m_frameSeconds * 1e6)) {
            if (++m_lateRun <= kMaxLateRun) {
                ++m_box->dropped;
                m_lastPts = pts;
                return;
            }
            m_clockWallUs = due = av_gettime_relative();
            m_clockPts = pts;
        }
        m_lateRun = 0;
        // Wait in short slices so that a command is taken up at once.
        while (!m_stop) {
            const int64_t left = due - av_gettime_relative();
            if (left <= 0)
                break;
            {
                std::unique_lock<std::mutex> lock(m_cmdMutex);
                // A command ends the wait and the picture is delivered early; Run then takes up
                // the command.
                if (m_seekMs >= 0 || m_paused || m_speed != speed || m_stepBack)
                    break;
                m_wake.wait_for(lock, std::chrono::microseconds(qMin<int64_t>(left, 20000)));
            }
        }
    }
    m_lastPts = pts;
    m_delivered = true;
    Deliver(frame, playMs);
}

// Scales the picture to the window's size and puts it in the box as pending, replacing one not yet
// taken. Without a target size nothing is scaled.
void MediaPlayer::Deliver(const AVFrame* frame, qint64 playMs)
{
    int w = m_box->targetWidth;
    int h = m_box->targetHeight;
    if (w <= 0 || h <= 0)
        return;
    if (m_box->keepAspect && frame->width > 0 && frame->height > 0) {
        // The picture's shape, pixel aspect included, fitted inside the target.
        double aspect = double(frame->width) / frame->height;
        if (frame->sample_aspect_ratio.num > 0 && frame->sample_aspect_ratio.den > 0)
            aspect *= av_q2d(frame->sample_aspect_ratio);
        // The side that would leave bars is shortened and kept even, at least 2: 1920x1080 in an
        // 800x600 target gives 800x450.
        if (double(w) / h > aspect)
            w = qMax(2, int(h * aspect + 0.5) & ~1);
        else
            h = qMax(2, int(w / aspect + 0.5) & ~1);
    } else {
        w = MediaFrameBox::PictureSide(w);
        h = MediaFrameBox::PictureSide(h);
    }
    // Scaler, buffer and scaling in one turn.
    const MediaWorkGate::Turn turn(MediaWorkGate::Players());
    // To half the height or less, a 4:2:0 picture is read every other line: its fast
    // bilinear filter takes two lines an output line anyway, and each line read is first
    // scaled across, the larger part of the work.
    const bool planar420 = frame->format == AV_PIX_FMT_YUV420P || frame->format == AV_PIX_FMT_YUVJ420P;
    // 1080 lines scaled to 540 or fewer are read as 540 lines with doubled strides, which skips
    // every other line in each plane.
    const int lineStep = planar420 && h * 2 <= frame->height ? 2 : 1;
    const int srcHeight = frame->height / lineStep;
    int srcStride[AV_NUM_DATA_POINTERS];
    for (int i = 0; i < AV_NUM_DATA_POINTERS; ++i)
        srcStride[i] = frame->linesize[i] * lineStep;
    // The call reuses the old context or frees it, so ownership is released to it first; a null
    // result leaves m_scaler empty.
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame->width, srcHeight,
                                        AVPixelFormat(frame->format), w, h, AV_PIX_FMT_RGB32,
                                        SWS_FAST_BILINEAR, nullptr, nullptr, nullptr));
    if (!m_scaler)
        return;
    // Pictures are large: buffers go round between the player and the surface.
    QImage image, returned;
    {
        // Both slots are emptied under a short lock and the scaling runs without it, so the window
        // can still take the pending picture meanwhile.
        std::lock_guard<std::mutex> lock(m_box->mutex);
        std::swap(image, m_box->spare);
        std::swap(returned, m_box->returned);
    }
    if (image.isNull())
        std::swap(image, returned);
    // A buffer still shared would be copied by bits() only to be overwritten, so a new one is
    // made, as after a change of size.
    if (image.size() != QSize(w, h) || !image.isDetached())
        image = QImage(w, h, QImage::Format_RGB32);
    uint8_t* dst[1] = {image.bits()};
    const int dstStride[1] = {int(image.bytesPerLine())};
    sws_scale(m_scaler.get(), frame->data, srcStride, 0, srcHeight, dst, dstStride);
    // Buffers that go are freed after the box is let go.
    QImage old;
    {
        std::lock_guard<std::mutex> lock(m_box->mutex);
        // The window has not taken the last picture: it counts as dropped and its buffer becomes
        // the spare.
        if (!m_box->pending.isNull()) {
            ++m_box->dropped;
            std::swap(old, m_box->spare);
            std::swap(m_box->spare, m_box->pending);
        }
        std::swap(m_box->pending, image);
        m_box->pendingTimeMs = playMs;
        m_box->ready = true;
    }
}

void MediaPlayer::CountPacket(int bytes)
{
    const qint64 now = WallMs();
    std::lock_guard<std::mutex> lock(m_statsMutex);
    m_bytes.emplace_back(now, bytes);
    // Entries older than a second go, the frame times included, which OnFrame only appends.
    while (!m_bytes.empty() && m_bytes.front().first < now - 1000)
        m_bytes.pop_front();
    while (!m_frames.empty() && m_frames.front() < now - 1000)
        m_frames.pop_front();
}

void MediaPlayer::WriteRecorders(const AVPacket* pkt)
{
    std::lock_guard<std::mutex> lock(m_recMutex);
    for (auto& r : m_recorders) {
        if (!r.IsOpen())
            continue;
        const int rc = r.Write(pkt);
        if (rc < 0) {
            // The path is read before the recorder closes. The listener runs with m_recMutex held
            // here, so it must not call StartRecord, StopRecord or Recording.
            const QString path = r.Path();
            r.Close();
            SimLog::Internal(2, QStringLiteral("media: recording %1 stopped: %2").arg(path, AvErrorText(rc)));
            Notify(kRecordFailed, 6, path);
        }
    }
}

// Returns 0 when recording, 2 for an unknown kind, 1 while no stream has been opened yet and 6
// when the file cannot be opened. A recording of the same kind that is still running is closed
// first; the other kind goes on.
int MediaPlayer::StartRecord(int kind, const QString& path)
{
    if (kind < 0 || kind > 1)
        return 2;
    std::lock_guard<std::mutex> lock(m_recMutex);
    if (!m_params)
        return 1;
    m_recorders[kind].Close();
    QString error;
    if (m_recorders[kind].Open(path, m_params, m_timeBase, &error) < 0) {
        SimLog::Internal(2, QStringLiteral("media: cannot record to %1: %2").arg(path, error));
        return 6;
    }
    return 0;
}

int MediaPlayer::StopRecord(int kind, QString* path)
{
    if (kind < 0 || kind > 1)
        return 2;
    std::lock_guard<std::mutex> lock(m_recMutex);
    // Filled in before the check, so the caller gets the recorder's path with result 8, not
    // recording, as well.
    if (path)
        *path = m_recorders[kind].Path();
    if (!m_recorders[kind].IsOpen())
        return 8;
    return m_recorders[kind].Close() < 0 ? 6 : 0;
}

bool MediaPlayer::Recording(int kind) const
{
    std::lock_guard<std::mutex> lock(m_recMutex);
    return kind >= 0 && kind <= 1 && m_recorders[kind].IsOpen();
}

// Converts the latest decoded picture at its own size, not the window's. It is false before the
// first picture and after the player has ended. The lock is held throughout, so OnFrame waits for
// it.
bool MediaPlayer::Picture(QImage& image) const
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    if (!m_last || !m_last->width)
        return false;
    const AVFrame* f = m_last.get();
    SwsPtr sws(sws_getContext(f->width, f->height, AVPixelFormat(f->format), f->width, f->height,
                              AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!sws)
        return false;
    image = QImage(f->width, f->height, QImage::Format_RGB32);
    uint8_t* dst[1] = {image.bits()};
    const int stride[1] = {int(image.bytesPerLine())};
    sws_scale(sws.get(), f->data, f->linesize, 0, f->height, dst, stride);
    return true;
}

int MediaPlayer::Snapshot(const QString& path, const char* format) const
{
    QImage image;
    if (!Picture(image))
        return 1;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Encoded in memory first, so a failed encode writes no file. Result 1 means no picture, 6 a
    // failed encode or write.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format, 90)
        || !SimFiles::WritePrivateFile(path, bytes, true))
        return 6;
    return 0;
}

bool MediaPlayer::VideoData(QByteArray& yuv, int& width, int& height) const
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    if (!m_last || !m_last->width)
        return false;
    const AVFrame* f = m_last.get();
    width = f->width;
    height = f->height;
    // Alignment 1 packs the planes without padding: 704x576 takes 608256 bytes, luma followed by
    // the two quarter-size chroma planes.
    const int size = av_image_get_buffer_size(AV_PIX_FMT_YUV420P, width, height, 1);
    yuv.resize(size);
    AvFramePtr out(av_frame_alloc());
    uint8_t* data[4];
    int lines[4];
    av_image_fill_arrays(data, lines, reinterpret_cast<uint8_t*>(yuv.data()), AV_PIX_FMT_YUV420P, width, height, 1);
    SwsPtr sws(sws_getContext(width, height, AVPixelFormat(f->format), width, height, AV_PIX_FMT_YUV420P,
                              SWS_POINT, nullptr, nullptr, nullptr));
    if (!sws)
        return false;
    sws_scale(sws.get(), f->data, f->linesize, 0, height, data, lines);
    return true;
}

MediaPlayer::Stats MediaPlayer::Statistics() const
{
    Stats s;
    const qint64 now = WallMs();
    {
        std::lock_guard<std::mutex> lock(m_statsMutex);
        qint64 bytes = 0;
        // The age is tested again because old entries are removed only when a packet arrives; on a
        // stalled stream the rates must still fall to 0. 250000 bytes in the last second give
        // 2000000 bits a second.
        for (const auto& b : m_bytes)
            bytes += b.first >= now - 1000 ? b.second : 0;
        s.bitRate = int(qMin<qint64>(bytes * 8, INT_MAX));
        for (qint64 t : m_frames)
            s.frameRate += t >= now - 1000 ? 1 : 0;
    }
    // The loss is the configured figure, not a measured one.
    s.loss = m_config.lossHundredths;
    std::lock_guard<std::mutex> lock(m_frameMutex);
    if (m_last) {
        s.width = m_last->width;
        s.height = m_last->height;
    }
    s.encode = m_encode;
    return s;
}
