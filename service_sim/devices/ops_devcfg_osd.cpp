// On-screen display of video channels: capability, areas with their lines and display
// style, kept in the store per channel as the records were written (reserved fields
// included). A channel without stored records reads the defaults below.
#include <QByteArray>
#include <cstring>

#include "service_private.h"
#include "sim_text.h"
#include "sim_control.h"
#include "svc_manager.h"
#include "svc_result_codes.h"

namespace {

// These numbers are stored in the kind column of chn_osd; a changed value would no longer find the
// rows written under the old one.
enum OsdRecordKind { kOsdCapsKind = 0, kOsdContentKind = 1, kOsdStyleKind = 2 };

// The codes offered by default. OsdDefaultCaps takes count and bytes from the array itself, so a
// longer list only has to fit the array in tagOsdCapabilities.
const unsigned int kOsdDefaultDates[] = {0, 1, 100, 101, 102, 103, 104, 105, 106, 107, 108};
const unsigned int kOsdDefaultTimes[] = {0, 1, 2, 3, 5, 6};
// The default capability lists the content types 1 to 24, which includes the two used by the
// default areas below.
const int kOsdDefaultKinds = 24;
const int kOsdDefaultAreas = 8;
const int kOsdNameKind = 12;
const int kOsdDateTimeKind = 2;

// A line text ends in a zero within its bytes and is UTF-8 before it.
bool OsdValidText(const char (&text)[kOsdTextBytes])
{
    // The search ends at the array's last byte, so a text without a terminator is refused and not
    // read past its end.
    const void* end = std::memchr(text, 0, kOsdTextBytes);
    if (!end)
        return false;
    // Only the bytes before the zero are checked; what follows it in the buffer does not count.
    return SimValidUtf8(text, int(static_cast<const char*>(end) - text));
}

// The longest start of a UTF-8 text that fits in max bytes without splitting a character.
QByteArray OsdWholeChars(const QByteArray& utf8, int max)
{
    if (utf8.size() <= max)
        return utf8;
    int cut = max;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to where that
    // character starts. With max 3 and two letters followed by a two-byte character, byte 3 is a
    // continuation, the cut moves to 2 and only the letters remain.
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    return utf8.left(cut);
}

// Fields not set here are zero through the braces, and so are the array entries past each count.
tagOsdCapabilities OsdDefaultCaps()
{
    tagOsdCapabilities caps{};
    caps.osdSupport = 1;
    caps.fontSizeSupport = 1;
    caps.reserved = 0x11;
    caps.areaCount = kOsdDefaultAreas;
    caps.lineCount = kOsdAreaLineMax;
    caps.lineTableSupport = 1;
    caps.contentTypeCount = kOsdDefaultKinds;
    for (int i = 0; i < kOsdDefaultKinds; ++i)
        caps.contentTypes[i] = unsigned(i + 1);
    caps.dateFormatCount = sizeof(kOsdDefaultDates) / sizeof(kOsdDefaultDates[0]);
    // Copied as bytes, which needs the record's entries to have the same type as the table.
    std::memcpy(caps.dateFormats, kOsdDefaultDates, sizeof(kOsdDefaultDates));
    caps.timeFormatCount = sizeof(kOsdDefaultTimes) / sizeof(kOsdDefaultTimes[0]);
    std::memcpy(caps.timeFormats, kOsdDefaultTimes, sizeof(kOsdDefaultTimes));
    return caps;
}

// The channel's name top left, date and time top right; six more areas of two slots.
tagOsdContent OsdDefaultContent(const CChannelBean& channel)
{
    // The zeroing also supplies the end of the name text copied in below.
    tagOsdContent content{};
    content.areaCount = kOsdDefaultAreas;
    for (int k = 0; k < kOsdDefaultAreas; ++k) {
        tagOsdArea& area = content.areas[k];
        area.reserved = 0xA0u + unsigned(k);
        // The first two areas hold one line each and sit at the same height, y 300, with x 300 and
        // 6000. The others are placed below each other by index: area 2 at y 2400, area 7 at y
        // 8400.
        area.lineCount = k < 2 ? 1 : 2;
        area.x = k == 1 ? 6000 : 300;
        area.y = k < 2 ? 300 : unsigned(1200 * k);
    }
    content.areas[0].enabled = 1;
    content.areas[0].lines[0].type = kOsdNameKind;
    // One byte less than the buffer, so that the last byte stays zero and the text passes
    // OsdValidText when a client writes the record back.
    const QByteArray name = OsdWholeChars(QByteArray::fromStdString(channel.strName), kOsdTextBytes - 1);
    std::memcpy(content.areas[0].lines[0].text, name.constData(), size_t(name.size()));
    content.areas[1].enabled = 1;
    content.areas[1].lines[0].type = kOsdDateTimeKind;
    return content;
}

// The fields left out, such as the date and time formats and the area alignment, are 0.
tagOsdContentStyle OsdDefaultStyle()
{
    tagOsdContentStyle style{};
    style.reserved0 = 0x5A;
    style.fontSize = 2;
    style.reserved1 = 0x5B;
    style.reserved2 = 0x5C;
    return style;
}

// Stores a record as its plain bytes, reserved fields included, so T must be a plain structure
// without pointers of its own. The row does not name the type: kind and T have to be paired the
// same way here and in OsdRead.
template <class T> bool OsdStore(SimStore& store, long long chn, OsdRecordKind kind, const T& record)
{
    return store.Exec(QStringLiteral("REPLACE INTO chn_osd (chn, kind, data) VALUES (?, ?, ?)"),
        {chn, int(kind), QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(T)))});
}

// False when the store fails; found stays false without a stored record of the size.
template <class T> bool OsdRead(SimStore& store, long long chn, OsdRecordKind kind, T& record, bool& found)
{
    found = false;
    return store.Read(QStringLiteral("SELECT data FROM chn_osd WHERE chn = ? AND kind = ?"), {chn, int(kind)},
        [&](QSqlQuery& q) {
            if (!q.next())
                return;
            const QByteArray data = q.value(0).toByteArray();
            // A record of another size is treated as absent, and record keeps what the caller put
            // in it.
            if (data.size() != int(sizeof(T)))
                return;
            std::memcpy(&record, data.constData(), sizeof(T));
            found = true;
        });
}

// Logs each area as index=enabled@x,y:line types, so the default date area begins with
// 1=1@6000,300:2. The line texts are not part of it.
std::string OsdContentArgs(CHN_ID chn, const tagOsdContent& content)
{
    std::string out = "chn=" + std::to_string(chn) + " count=" + std::to_string(content.areaCount);
    // The content has not been checked at this point, so the count is limited to the array while
    // count= shows the value as sent.
    const unsigned int areas = std::min<unsigned int>(content.areaCount, kOsdContentAreaMax);
    for (unsigned int k = 0; k < areas; ++k) {
        const tagOsdArea& a = content.areas[k];
        out += " " + std::to_string(k) + "=" + std::to_string(a.enabled) + "@" + std::to_string(a.x) + ","
            + std::to_string(a.y) + ":";
        for (int j = 0; j < kOsdAreaLineMax; ++j)
            out += (j ? "," : "") + std::to_string(a.lines[j].type);
    }
    return out;
}

// The reserved bytes are logged too, so the log shows whether a client sent them back as it had
// read them.
std::string OsdStyleArgs(CHN_ID chn, const tagOsdContentStyle& s)
{
    std::string align;
    for (int k = 0; k < kOsdAreaCount; ++k)
        align += (k ? "," : "") + std::to_string(s.areaAlign[k]);
    return "chn=" + std::to_string(chn) + " font=" + std::to_string(s.fontSize) + " date="
        + std::to_string(s.dateFormat) + " time=" + std::to_string(s.timeFormat) + " align=" + align
        + " reserved=" + Args({s.reserved0, s.reserved1, s.reserved2});
}

}  // namespace

// Clearing the table brings the defaults back, since each getter falls back to them without a row.
// The site data is not needed for that.
void SeedOsd(SimStore& store, const QJsonObject&)
{
    store.Exec(QStringLiteral("DELETE FROM chn_osd"));
}

// The capability has no setter among the service calls here; a stored one comes from
// SimControl::SetChannelConfig.
int CServiceManager::DecGetOsdCapability(CHN_ID chn, tagOsdCapabilities& caps)
{
    SimCallScope call(d, "DecGetOsdCapability", "chn=" + std::to_string(chn));
    if (call.Forced())
        return call.Result();
    CChannelBean channel;
    const int rc = SimCheckVideoChannel(this, chn, channel);
    if (rc != SVC_OK)
        return call.Done(rc);
    tagOsdCapabilities found = OsdDefaultCaps();
    bool stored = false;
    if (!OsdRead(d->store, chn, kOsdCapsKind, found, stored))
        return call.Done(kStoreFailed);
    // The default is used only when no record was found, and caps is not touched before the store
    // has answered.
    caps = stored ? found : OsdDefaultCaps();
    return call.Done(SVC_OK);
}

// Without a stored record the content is built anew on each call from the channel just read, so a
// new channel name shows up at once. After the first write the stored text stays as it is.
int CServiceManager::DevGetOsdContentInfo(CHN_ID chn, tagOsdContent& content)
{
    SimCallScope call(d, "DevGetOsdContentInfo", "chn=" + std::to_string(chn));
    if (call.Forced())
        return call.Result();
    CChannelBean channel;
    const int rc = SimCheckVideoChannel(this, chn, channel);
    if (rc != SVC_OK)
        return call.Done(rc);
    tagOsdContent found{};
    bool stored = false;
    if (!OsdRead(d->store, chn, kOsdContentKind, found, stored))
        return call.Done(kStoreFailed);
    content = stored ? found : OsdDefaultContent(channel);
    return call.Done(SVC_OK);
}

// The record is stored whole, or not at all when one text is invalid.
int CServiceManager::DevSetOsdContentInfo(CHN_ID chn, tagOsdContent& content)
{
    SimCallScope call(d, "DevSetOsdContentInfo", OsdContentArgs(chn, content));
    call.Log().channel = chn;
    if (call.Forced())
        return call.Result();
    CChannelBean channel;
    const int rc = SimCheckChangedChannel(this, call, chn, channel);
    if (rc != SVC_OK)
        return call.Done(rc);
    if (!(channel.uRights & kSimRightDeviceConfig))
        return call.Done(kNoPermission);
    // All lines of all areas are checked, whatever areaCount or enabled say, because the complete
    // record goes into the store and is handed out again.
    for (const tagOsdArea& area : content.areas) {
        for (const tagOsdLine& line : area.lines) {
            if (!OsdValidText(line.text))
                return call.Done(SVC_ERR_INVALID_PARAM);
        }
    }
    return call.Done(OsdStore(d->store, chn, kOsdContentKind, content) ? SVC_OK : kStoreFailed);
}

// Follows the same steps as DevGetOsdContentInfo, but its defaults do not depend on the channel.
int CServiceManager::DevGetOsdContentStyleInfo(CHN_ID chn, tagOsdContentStyle& style)
{
    SimCallScope call(d, "DevGetOsdContentStyleInfo", "chn=" + std::to_string(chn));
    if (call.Forced())
        return call.Result();
    CChannelBean channel;
    const int rc = SimCheckVideoChannel(this, chn, channel);
    if (rc != SVC_OK)
        return call.Done(rc);
    tagOsdContentStyle found{};
    bool stored = false;
    if (!OsdRead(d->store, chn, kOsdStyleKind, found, stored))
        return call.Done(kStoreFailed);
    style = stored ? found : OsdDefaultStyle();
    return call.Done(SVC_OK);
}

// Checks the channel and the right, then stores the style as sent; its values are not compared
// with the capability.
int CServiceManager::DevSetOsdContentStyleInfo(CHN_ID chn, tagOsdContentStyle& style)
{
    SimCallScope call(d, "DevSetOsdContentStyleInfo", OsdStyleArgs(chn, style));
    call.Log().channel = chn;
    if (call.Forced())
        return call.Result();
    CChannelBean channel;
    const int rc = SimCheckChangedChannel(this, call, chn, channel);
    if (rc != SVC_OK)
        return call.Done(rc);
    if (!(channel.uRights & kSimRightDeviceConfig))
        return call.Done(kNoPermission);
    return call.Done(OsdStore(d->store, chn, kOsdStyleKind, style) ? SVC_OK : kStoreFailed);
}

// This overload and the two below pick the record kind by parameter type and write directly,
// without the channel, rights and text checks of the service calls.
bool SimControl::SetChannelConfig(long long channel, const tagOsdCapabilities& caps)
{
    return OsdStore(SimPrivate()->store, channel, kOsdCapsKind, caps);
}

bool SimControl::SetChannelConfig(long long channel, const tagOsdContent& content)
{
    return OsdStore(SimPrivate()->store, channel, kOsdContentKind, content);
}

bool SimControl::SetChannelConfig(long long channel, const tagOsdContentStyle& style)
{
    return OsdStore(SimPrivate()->store, channel, kOsdStyleKind, style);
}
