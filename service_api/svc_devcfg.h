#pragma once
// Records of a device's per-channel configuration: image settings, stream encoding,
// and the on-screen display areas a preview window shares with the library.

#include <QString>
#include <cstdint>

#include "svc_types.h"

// Image settings of a video channel; every read and write carries all seven fields.
class CImageBean
{
public:
    int brightness = 0;       // 0 to 255
    int saturation = 0;
    int contrast = 0;
    int sharpness = 0;
    int noiseReduction2D = 0;
    int noiseReduction3D = 0;
    int rotation = 0;         // 0 normal, 1 flip vertical, 2 flip horizontal, 3 180°, 4 90° cw, 5 90° ccw

    bool operator==(const CImageBean& o) const
    {
        return brightness == o.brightness && saturation == o.saturation && contrast == o.contrast
            && sharpness == o.sharpness && noiseReduction2D == o.noiseReduction2D
            && noiseReduction3D == o.noiseReduction3D && rotation == o.rotation;
    }
};

// One on-screen display area of a preview window, in the window's pixels. The window
// hands the library an array of eight (AvSetOSDAreaRect) and edits it in place; the
// library draws the enabled areas with text and sets their right and bottom edges.
class COSDArea
{
public:
    int left = 0;
    int top = 0;
    int right = -1;           // inclusive
    int bottom = -1;          // inclusive
    QString text;
    int enabled = 0;
    long long textLen = 0;    // byte length of the text in the local 8-bit encoding
};

// Areas of one preview window.
inline constexpr int kOsdAreaCount = 8;

// Stream encoding of a video channel. All fields are 32-bit unsigned; the records are
// exchanged whole and the reserved areas belong to the library (passed back unchanged).
struct tagVideoStreamInfo {
    uint32_t enabled;         // 1 on, 0 off
    uint32_t streamType;      // 0 main, 1 sub, 2 third
    uint32_t streamVariant;   // 0 for the main record the client shows
    uint32_t reserved1;
    uint32_t encodeFormat;    // 0 MJPEG, 1 H.264, 2 H.265
    uint32_t width;
    uint32_t height;
    uint32_t bitRate;         // Kbps
    uint32_t bitRateType;     // 0 CBR, 1 VBR
    uint32_t frameRate;       // frames per second
    uint32_t gopType;         // 0 IP, 1 IBP, 2 IBBP, 3 I
    uint32_t iFrameInterval;
    uint32_t imageQuality;    // 1 to 9
    uint32_t smoothing;       // 1 to 9
    uint32_t uCodeMode;       // 0 off, 1 basic, 2 advanced
};

inline constexpr int kMaxVideoStreams = 16;

struct tagVideoStreamInfoList {
    uint32_t streamCount;
    tagVideoStreamInfo streams[kMaxVideoStreams];
};

struct tagResolutionCap {
    uint32_t width;
    uint32_t height;
    uint32_t reserved[3];
};

inline constexpr int kMaxStreamResolutions = 32;

// What one stream can encode.
struct tagStreamCapability {
    uint32_t streamType;          // 0 main, 1 sub, 2 third
    uint32_t resolutionCount;
    uint32_t reserved1;
    uint32_t maxFrameRate;        // H.264 and H.265; 0: not given
    uint32_t maxMjpegFrameRate;   // 0: not given
    uint32_t reserved2[16];
    tagResolutionCap resolutions[kMaxStreamResolutions];
    uint32_t uCodeSupport;        // 0 none, 1 off only, 2 or more off, basic and advanced
    uint32_t reserved3[7];
};

inline constexpr int kMaxEncodeFormats = 5;
inline constexpr int kMaxGopTypes = 53;

// What a channel can encode; capability entries are listed in the order of the channel's
// stream records.
struct tagVideoCapabilityInfo {
    uint32_t reserved[3];
    uint32_t formatCount;
    uint32_t formats[kMaxEncodeFormats];   // values as encodeFormat, in display order
    uint32_t gopCount;
    uint32_t gopTypes[kMaxGopTypes];       // values as gopType, in display order
    uint32_t streamCapCount;
    tagStreamCapability streamCaps[kMaxVideoStreams];
};

static_assert(sizeof(tagVideoStreamInfo) == 60, "stream record layout");
static_assert(sizeof(tagVideoStreamInfoList) == 964, "stream list layout");
static_assert(sizeof(tagStreamCapability) == 756, "stream capability layout");
static_assert(sizeof(tagVideoCapabilityInfo) == 12352, "capability layout");

// On-screen display of a video channel: what the channel offers, its areas with their
// lines, and the display style. Integers are unsigned 32-bit; reserved fields go back
// to the library as read. Positions are in device units, 0 to 9999 on both axes.
inline constexpr int kOsdDateFormatMax = 15;
inline constexpr int kOsdTimeFormatMax = 7;
inline constexpr int kOsdContentTypeMax = 26;
inline constexpr int kOsdContentAreaMax = 32;
inline constexpr int kOsdAreaLineMax = 8;
inline constexpr int kOsdTextBytes = 68;   // UTF-8, at most 67 bytes and a terminating zero

struct tagOsdCapabilities {
    unsigned int osdSupport;          // 1: the channel has OSD
    unsigned int fontSizeSupport;     // non-zero: the font size can be chosen
    unsigned int reserved;
    unsigned int areaCount;
    unsigned int lineCount;           // OSD lines offered
    unsigned int lineTableSupport;    // non-zero: lines can be edited
    unsigned int contentTypeCount;
    unsigned int timeFormatCount;
    unsigned int dateFormatCount;
    unsigned int dateFormats[kOsdDateFormatMax];
    unsigned int timeFormats[kOsdTimeFormatMax];
    unsigned int contentTypes[kOsdContentTypeMax];
};

struct tagOsdLine {
    unsigned int type;                // content kind 1-24, 0 an empty slot
    char text[kOsdTextBytes];         // the custom text of kind 1
};

struct tagOsdArea {
    unsigned int enabled;
    unsigned int reserved;
    unsigned int lineCount;           // line slots of the area
    unsigned int x;
    unsigned int y;
    tagOsdLine lines[kOsdAreaLineMax];
};

struct tagOsdContent {
    unsigned int areaCount;
    tagOsdArea areas[kOsdContentAreaMax];
};

struct tagOsdContentStyle {
    unsigned int reserved0;
    unsigned int fontSize;            // 0 X-large, 1 large, 2 medium, 3 small
    unsigned int reserved1;
    unsigned int dateFormat;
    unsigned int timeFormat;
    unsigned int areaAlign[kOsdAreaCount];  // 0 left, 1 right
    unsigned int reserved2;
};

static_assert(sizeof(tagOsdCapabilities) == 228, "OSD capability layout");
static_assert(sizeof(tagOsdContent) == 19076, "OSD content layout");
static_assert(sizeof(tagOsdContentStyle) == 56, "OSD style layout");
