// Stream encoding of video channels: what each channel can encode and how it encodes,
// kept in the store as the records' bytes (reserved areas included). A channel without
// a stored row reads its demo records: cameras three streams with U-Code, recorders two.
#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <vector>

#include "service_private.h"
#include "sim_control.h"
#include "svc_manager.h"
#include "svc_result_codes.h"

namespace {

// Both ends are accepted by CheckEncodeWrite: 128 and 16384 pass, 127 and 16385 do not.
const unsigned int kEncodeBitRateMin = 128;
const unsigned int kEncodeBitRateMax = 16384;
const unsigned int kEncodeMjpeg = 0;
const unsigned int kEncodeH264 = 1;
const unsigned int kEncodeH265 = 2;
// The demo recorder whose second channel stores a resolution its capability does not
// offer and whose third channel offers no GOP structure.
const long long kEncodeOddRecorder = 1;
const int kEncodeOddResolutionChannel = 2;
const int kEncodeNoGopChannel = 3;

// One stream's capability in the demo tables. The tables fill it by position, so the order of the
// fields is part of their meaning.
struct EncodeCapSpec {
    unsigned int type;
    unsigned int maxFrameRate;
    // With 0 here CheckEncodeWrite applies no frame rate limit to MJPEG on this stream.
    unsigned int maxMjpegFrameRate;
    // Width and height pairs. DemoEncoding copies them without a bound, so a table may list at
    // most kMaxStreamResolutions.
    std::vector<std::pair<unsigned int, unsigned int>> resolutions;
    unsigned int uCodeSupport;
};

// One stream's settings in the demo tables, filled by position like EncodeCapSpec: a row starting
// {0, kEncodeH264, 1920, 1080, 4096, ...} is stream type 0 in H.264 at 1920x1080 with bit rate
// 4096.
struct EncodeStreamSpec {
    unsigned int type;
    unsigned int format;
    unsigned int width;
    unsigned int height;
    unsigned int bitRate;
    unsigned int bitRateType;
    unsigned int frameRate;
    unsigned int gopType;
    unsigned int iFrameInterval;
    unsigned int imageQuality;
    unsigned int smoothing;
    unsigned int uCodeMode;
};

// Picks the demo profile in DemoEncoding. Every other type takes the camera profile, including the
// 0 that ReadEncoding gets when the device has no row.
bool IsRecorderType(int type)
{
    return type == 1 || type == 36869;
}

// The library's own bytes: some values in every reserved area, so that a write that
// loses them shows.
void FillReserved(tagVideoCapabilityInfo& cap, tagVideoStreamInfoList& list)
{
    // The index sits in the low bits, so each record carries its own value and a mix-up of records
    // shows as well: stream 2 holds 0xCA000002 in reserved1.
    for (int i = 0; i < 3; ++i)
        cap.reserved[i] = 0xC0DE0000u + unsigned(i);
    for (int i = 0; i < kMaxVideoStreams; ++i) {
        tagStreamCapability& c = cap.streamCaps[i];
        c.reserved1 = 0xCA000000u + unsigned(i);
        c.reserved2[0] = 0xCB000000u + unsigned(i);
        c.reserved3[6] = 0xCC000000u + unsigned(i);
        list.streams[i].reserved1 = 0x5E000000u + unsigned(i);
    }
}

// The demo data of one channel. The vector lengths become the counts in the records, so a table
// entry can be added without touching a count, as long as it fits the record's array.
struct EncodeProfile {
    std::vector<unsigned int> formats;
    std::vector<unsigned int> gops;
    std::vector<EncodeCapSpec> caps;
    std::vector<EncodeStreamSpec> streams;
};

// Two streams for each recorder channel, with two exceptions on one demo recorder that give
// clients unusual data to handle.
EncodeProfile RecorderProfile(CHN_ID chn)
{
    // Odd channel numbers support U-Code and even ones do not: channel 3 gives 1, channel 4 gives
    // 0.
    const unsigned int ucode = unsigned(ChnNumber(chn) % 2);
    EncodeProfile p{{kEncodeH264, kEncodeH265}, {0, 1},
        {{0, 25, 0, {{1920, 1080}, {1280, 960}, {1280, 720}, {720, 576}}, ucode},
         {1, 15, 0, {{720, 576}, {352, 288}}, ucode}},
        {{0, kEncodeH264, 1920, 1080, 4096, 1, 25, 0, 50, 3, 5, 0},
         {1, kEncodeH264, 352, 288, 512, 0, 10, 0, 25, 5, 5, 0}}};
    // 1024x768 is missing from the main stream's list on purpose. Such a size can be written back
    // only through the "kept" rule of CheckEncodeWrite.
    if (ChnToDevId(chn) == kEncodeOddRecorder && ChnNumber(chn) == kEncodeOddResolutionChannel) {
        p.streams[0].width = 1024;
        p.streams[0].height = 768;
        p.streams[0].bitRate = 2048;
    } else if (ChnToDevId(chn) == kEncodeOddRecorder && ChnNumber(chn) == kEncodeNoGopChannel) {
        // An empty list makes gopCount 0, while the streams still carry their gopType.
        p.gops.clear();
    }
    return p;
}

// The same three streams for every camera. The first two have a lower limit for MJPEG than for the
// other formats, for example 10 against 30 on stream 0.
EncodeProfile CameraProfile()
{
    return EncodeProfile{{kEncodeH264, kEncodeH265, kEncodeMjpeg}, {0, 1, 3},
        {{0, 30, 10, {{3840, 2160}, {2592, 2048}, {2048, 1560}, {1920, 1080}, {1280, 720}}, 2},
         {1, 25, 8, {{1280, 720}, {720, 576}, {704, 288}, {352, 288}}, 2},
         {2, 15, 0, {{720, 576}, {352, 288}}, 2}},
        {{0, kEncodeH264, 1920, 1080, 4096, 1, 25, 0, 50, 3, 5, 0},
         {1, kEncodeH264, 720, 576, 1024, 1, 15, 0, 30, 5, 5, 1},
         {2, kEncodeH265, 352, 288, 256, 1, 10, 1, 20, 5, 3, 0}}};
}

// Builds both records from the profile of the device type. The order matters: clear, then the
// reserved values, then the fields, since a later memset would wipe what was set before.
void DemoEncoding(int deviceType, CHN_ID chn, tagVideoCapabilityInfo& cap, tagVideoStreamInfoList& list)
{
    // The records are stored and compared in size as raw bytes, so they are cleared whole, unused
    // entries and padding included.
    std::memset(&cap, 0, sizeof(cap));
    std::memset(&list, 0, sizeof(list));
    FillReserved(cap, list);
    // Must stay a named object: the four references below point into it.
    const EncodeProfile profile = IsRecorderType(deviceType) ? RecorderProfile(chn) : CameraProfile();
    const std::vector<unsigned int>& formats = profile.formats;
    const std::vector<unsigned int>& gops = profile.gops;
    const std::vector<EncodeCapSpec>& caps = profile.caps;
    const std::vector<EncodeStreamSpec>& streams = profile.streams;
    cap.formatCount = unsigned(formats.size());
    // This loop and the ones below have no bound of their own; they rely on the demo tables being
    // no longer than the record's arrays.
    for (size_t i = 0; i < formats.size(); ++i)
        cap.formats[i] = formats[i];
    cap.gopCount = unsigned(gops.size());
    for (size_t i = 0; i < gops.size(); ++i)
        cap.gopTypes[i] = gops[i];
    cap.streamCapCount = unsigned(caps.size());
    for (size_t i = 0; i < caps.size(); ++i) {
        tagStreamCapability& c = cap.streamCaps[i];
        c.streamType = caps[i].type;
        c.maxFrameRate = caps[i].maxFrameRate;
        c.maxMjpegFrameRate = caps[i].maxMjpegFrameRate;
        c.uCodeSupport = caps[i].uCodeSupport;
        c.resolutionCount = unsigned(caps[i].resolutions.size());
        for (size_t r = 0; r < caps[i].resolutions.size(); ++r) {
            c.resolutions[r].width = caps[i].resolutions[r].first;
            c.resolutions[r].height = caps[i].resolutions[r].second;
        }
    }
    // Entries past this count stay zero except for the reserved value FillReserved gave them.
    list.streamCount = unsigned(streams.size());
    for (size_t i = 0; i < streams.size(); ++i) {
        const EncodeStreamSpec& s = streams[i];
        tagVideoStreamInfo& r = list.streams[i];
        r.enabled = 1;
        r.streamType = s.type;
        // SimStreamEncoding accepts only variant 0, so the demo streams have to carry it to be
        // found.
        r.streamVariant = 0;
        r.encodeFormat = s.format;
        r.width = s.width;
        r.height = s.height;
        r.bitRate = s.bitRate;
        r.bitRateType = s.bitRateType;
        r.frameRate = s.frameRate;
        r.gopType = s.gopType;
        r.iFrameInterval = s.iFrameInterval;
        r.imageQuality = s.imageQuality;
        r.smoothing = s.smoothing;
        r.uCodeMode = s.uCodeMode;
    }
}

// The channel's stored records, or its demo records.
bool ReadEncoding(SimStore& store, CHN_ID chn, tagVideoCapabilityInfo& cap, tagVideoStreamInfoList& list)
{
    // Kept apart from the result of Read: a missing row is no failure but the sign to use the demo
    // records.
    bool stored = false;
    const bool ok = store.Read(QStringLiteral("SELECT caps, streams FROM chn_encode WHERE chn = ?"), {chn},
        [&](QSqlQuery& q) {
            if (!q.next())
                return;
            const QByteArray caps = q.value(0).toByteArray();
            const QByteArray streams = q.value(1).toByteArray();
            // Both blobs must have exactly the size of their record before either is copied. A row
            // of another size counts as no row, so a capability and a stream list from different
            // sources are not mixed.
            if (caps.size() != int(sizeof(cap)) || streams.size() != int(sizeof(list)))
                return;
            std::memcpy(&cap, caps.constData(), sizeof(cap));
            std::memcpy(&list, streams.constData(), sizeof(list));
            stored = true;
        });
    if (!ok)
        return false;
    if (!stored) {
        // The device id is part of the channel id. A device without a row gives type 0, and with
        // it the camera profile.
        const int type = store.Value(QStringLiteral("SELECT type FROM devices WHERE id = ?"), {ChnToDevId(chn)}).toInt();
        DemoEncoding(type, chn, cap, list);
    }
    return true;
}

// Writes both records as their plain bytes in one row. REPLACE drops the old row, so a caller that
// changes one record must first read the other and pass it back. A change in the size of either
// structure makes ReadEncoding ignore rows written earlier.
bool StoreEncoding(SimStore& store, CHN_ID chn, const tagVideoCapabilityInfo& cap, const tagVideoStreamInfoList& list)
{
    return store.Exec(QStringLiteral("REPLACE INTO chn_encode (chn, caps, streams) VALUES (?, ?, ?)"),
        {chn, QByteArray(reinterpret_cast<const char*>(&cap), int(sizeof(cap))),
         QByteArray(reinterpret_cast<const char*>(&list), int(sizeof(list)))});
}

// Returns the first capability of the stream type, or null when the channel has none. The pointer
// leads into cap and is valid only as long as that record.
const tagStreamCapability* CapOfType(const tagVideoCapabilityInfo& cap, unsigned int type)
{
    // The count comes from stored bytes or from SetChannelConfig and may exceed the array, hence
    // the limit.
    const unsigned int count = std::min<unsigned int>(cap.streamCapCount, kMaxVideoStreams);
    for (unsigned int i = 0; i < count; ++i) {
        if (cap.streamCaps[i].streamType == type)
            return &cap.streamCaps[i];
    }
    return nullptr;
}

// A stream without a capability offers no size, so null gives false.
bool Offers(const tagStreamCapability* c, unsigned int width, unsigned int height)
{
    if (!c)
        return false;
    const unsigned int count = std::min<unsigned int>(c->resolutionCount, kMaxStreamResolutions);
    for (unsigned int i = 0; i < count; ++i) {
        const tagResolutionCap& r = c->resolutions[i];
        // A portrait entry is offered in either orientation (the client names it by its
        // landscape size).
        if ((r.width == width && r.height == height) || (r.width == height && r.height == width))
            return true;
    }
    return false;
}

// 0 when the list may be written over the stored one, else 2.
int CheckEncodeWrite(const tagVideoCapabilityInfo& cap, const tagVideoStreamInfoList& stored,
    const tagVideoStreamInfoList& list)
{
    // Has to come first: the loop below and the copy in DevSetEncodeInfo both index or size by
    // this count and rely on it fitting the array.
    if (list.streamCount == 0 || list.streamCount > unsigned(kMaxVideoStreams))
        return SVC_ERR_INVALID_PARAM;
    for (unsigned int i = 0; i < list.streamCount; ++i) {
        const tagVideoStreamInfo& r = list.streams[i];
        // Streams other than main, sub and third are the device's own; they go back as read.
        if (r.streamType > 2)
            continue;
        const tagStreamCapability* c = CapOfType(cap, r.streamType);
        if (r.frameRate < 1)
            return SVC_ERR_INVALID_PARAM;
        // A limit of 0 means none is known, either because the stream has no capability or because
        // the field is 0. On the demo camera's main stream, 12 frames fail for MJPEG (limit 10)
        // but pass for H.264 (limit 30).
        const unsigned int limit = c ? (r.encodeFormat == kEncodeMjpeg ? c->maxMjpegFrameRate : c->maxFrameRate) : 0;
        if (limit != 0 && r.frameRate > limit)
            return SVC_ERR_INVALID_PARAM;
        const tagVideoStreamInfo& before = stored.streams[i];
        // A size that is already stored at the same position for the same stream type may stay
        // even when it is not offered. The demo channel at 1024x768 can thus have its bit rate
        // changed, while a change to 800x600 is refused. The index test comes first, so entries
        // past the stored count are not compared.
        const bool kept = i < stored.streamCount && before.streamType == r.streamType && before.width == r.width
            && before.height == r.height;
        if (!kept && !Offers(c, r.width, r.height))
            return SVC_ERR_INVALID_PARAM;
        if (r.bitRate < kEncodeBitRateMin || r.bitRate > kEncodeBitRateMax)
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

// Runs before CheckEncodeWrite has seen the list, so the loop limits the count itself; n= still
// shows the count as the caller sent it.
std::string EncodeArgs(CHN_ID chn, const tagVideoStreamInfoList& list)
{
    std::string out = "chn=" + std::to_string(chn) + " n=" + std::to_string(list.streamCount);
    const unsigned int count = std::min<unsigned int>(list.streamCount, kMaxVideoStreams);
    for (unsigned int i = 0; i < count; ++i) {
        const tagVideoStreamInfo& r = list.streams[i];
        out += " [" + Args({r.streamType, r.enabled, r.encodeFormat, r.width, r.height, r.bitRate, r.bitRateType,
                               r.frameRate, r.gopType, r.iFrameInterval, r.imageQuality, r.smoothing, r.uCodeMode})
            + "]";
    }
    return out;
}

}  // namespace

// Gives the encoding a stream should be produced with, taken from the same records
// DevGetEncodeInfo returns. The first record of the type with variant 0 is used, and out is
// written only when the result is true.
bool SimStreamEncoding(SimStore& store, CHN_ID chn, int stream, SimStreamFormat& out)
{
    tagVideoCapabilityInfo cap;
    tagVideoStreamInfoList list;
    if (!ReadEncoding(store, chn, cap, list))
        return false;
    const unsigned int count = std::min<unsigned int>(list.streamCount, kMaxVideoStreams);
    const tagVideoStreamInfo* found = nullptr;
    for (unsigned int i = 0; i < count && !found; ++i) {
        const tagVideoStreamInfo& r = list.streams[i];
        if (int(r.streamType) == stream && r.streamVariant == 0)
            found = &r;
    }
    // Sizes under 16 and a frame rate of 0 are treated like a missing stream, so a caller does not
    // get a format it cannot encode.
    if (!found || found->width < 16 || found->height < 16 || found->frameRate < 1)
        return false;
    // Any format other than MJPEG and H.265 falls back to 1, the H.264 value.
    out.encode = found->encodeFormat == kEncodeMjpeg ? 0 : found->encodeFormat == kEncodeH265 ? 2 : 1;
    // Encoders take even sizes only.
    out.width = int(std::min(found->width, 7680u)) & ~1;
    // The limit is applied before the cast, so a huge unsigned value cannot turn negative.
    // Clearing the lowest bit rounds down: 1081 becomes 1080.
    out.height = int(std::min(found->height, 4320u)) & ~1;
    out.fps = int(std::min(found->frameRate, 60u));
    return true;
}

// Ordered by device, then by channel number, so the order does not depend on when rows were added.
// The result of Read is not passed on: an empty list can also mean that the store failed.
std::vector<CHN_ID> SimVideoChannelIds(SimStore& store)
{
    std::vector<CHN_ID> ids;
    store.Read(QStringLiteral("SELECT id FROM channels WHERE kind = 0 ORDER BY dev, number"), {},
        [&](QSqlQuery& q) {
            while (q.next())
                ids.push_back(q.value(0).toLongLong());
        });
    return ids;
}

// Emptying the table is enough to seed it, because ReadEncoding builds the demo records for every
// channel without a row.
void SeedEncoding(SimStore& store)
{
    store.Exec(QStringLiteral("DELETE FROM chn_encode"));
}

// The capability comes out of ReadEncoding together with the stream list, which is not used here.
int CServiceManager::DecGetEncodeCapability(CHN_ID chn, tagVideoCapabilityInfo& info)
{
    SimCallScope call(d, "DecGetEncodeCapability", "chn=" + std::to_string(chn));
    if (call.Forced())
        return call.Result();
    // Cleared after the forced result and before the checks: a forced call leaves info alone,
    // while a failing check or store returns it zeroed.
    std::memset(&info, 0, sizeof(info));
    CChannelBean channel;
    const int rc = SimCheckVideoChannel(this, chn, channel);
    if (rc != SVC_OK)
        return call.Done(rc);
    tagVideoCapabilityInfo cap;
    tagVideoStreamInfoList list;
    if (!ReadEncoding(d->store, chn, cap, list))
        return call.Done(kStoreFailed);
    info = cap;
    return call.Done(SVC_OK);
}

// The counterpart of DecGetEncodeCapability for the stream list. The record is handed out whole,
// entries past streamCount included.
int CServiceManager::DevGetEncodeInfo(CHN_ID chn, tagVideoStreamInfoList& info)
{
    SimCallScope call(d, "DevGetEncodeInfo", "chn=" + std::to_string(chn));
    if (call.Forced())
        return call.Result();
    std::memset(&info, 0, sizeof(info));
    CChannelBean channel;
    const int rc = SimCheckVideoChannel(this, chn, channel);
    if (rc != SVC_OK)
        return call.Done(rc);
    tagVideoCapabilityInfo cap;
    tagVideoStreamInfoList list;
    if (!ReadEncoding(d->store, chn, cap, list))
        return call.Done(kStoreFailed);
    info = list;
    return call.Done(SVC_OK);
}

// Reads the stored records, checks the new list against them, merges it in and writes the row
// back. A refused list changes nothing, since StoreEncoding is the last step.
int CServiceManager::DevSetEncodeInfo(CHN_ID chn, tagVideoStreamInfoList& info)
{
    SimCallScope call(d, "DevSetEncodeInfo", EncodeArgs(chn, info));
    call.Log().channel = chn;
    if (call.Forced())
        return call.Result();
    CChannelBean channel;
    const int rc = SimCheckChangedChannel(this, call, chn, channel);
    if (rc != SVC_OK)
        return call.Done(rc);
    if (!(channel.uRights & kSimRightDeviceConfig))
        return call.Done(kNoPermission);
    // Needed twice: as the limits for the check, and to be written back unchanged, because
    // StoreEncoding replaces the whole row.
    tagVideoCapabilityInfo cap;
    tagVideoStreamInfoList stored;
    if (!ReadEncoding(d->store, chn, cap, stored))
        return call.Done(kStoreFailed);
    const int check = CheckEncodeWrite(cap, stored, info);
    if (check != SVC_OK)
        return call.Done(check);
    // Records past the count are the library's: they stay as stored.
    tagVideoStreamInfoList next = stored;
    next.streamCount = info.streamCount;
    // Copies only the counted records; CheckEncodeWrite has made sure that they fit. When two
    // streams are sent over three stored ones, the count becomes 2 and the third record keeps its
    // bytes.
    std::memcpy(next.streams, info.streams, sizeof(tagVideoStreamInfo) * info.streamCount);
    return call.Done(StoreEncoding(d->store, chn, cap, next) ? SVC_OK : kStoreFailed);
}

// Replaces the capability and keeps the streams. On a channel without a row this also stores the
// demo streams, which from then on are read from the store. CheckEncodeWrite is not applied, so a
// test can set up any combination.
bool SimControl::SetChannelConfig(long long channel, const tagVideoCapabilityInfo& info)
{
    SimStore& store = SimPrivate()->store;
    tagVideoCapabilityInfo cap;
    tagVideoStreamInfoList list;
    return ReadEncoding(store, channel, cap, list) && StoreEncoding(store, channel, info, list);
}

// The mirror of the overload above: the streams are replaced and the capability is kept.
bool SimControl::SetChannelConfig(long long channel, const tagVideoStreamInfoList& info)
{
    SimStore& store = SimPrivate()->store;
    tagVideoCapabilityInfo cap;
    tagVideoStreamInfoList list;
    return ReadEncoding(store, channel, cap, list) && StoreEncoding(store, channel, cap, info);
}
