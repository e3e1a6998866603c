/*
 * Maps a frame size to a label and value, and a value to a proposed bit rate, by linear search of
 * two fixed tables. The value string links the two: BaseBitRate compares it character for
 * character, so both tables must spell a size alike. ProposeBitRate starts from that base, scales
 * it by frame rate and then by the two codes, and rounds up to 128 along the way.
 */
#include "encode_rules.h"

#include <climits>

namespace EncodeRules {

namespace {

struct NamedSize {
    unsigned long long pixels;
    const char* label;
    const char* value;
};

const NamedSize kNamedSizes[] = {
    {101376, "CIF", "352*288"},
    {202752, "2CIF", "704*288"},
    {414720, "D1", "720*576"},
    {921600, "720P", "1280*720"},
    {1228800, "960P", "1280*960"},
    {1310720, "SXGA", "1280*1024"},
    {1920000, "UXGA", "1600*1200"},
    {2073600, "1080P", "1920*1080"},
    {3194880, "3MP", "2048*1560"},
    {5308416, "5MP", "2592*2048"},
    {8294400, "8MP", "3840*2160"},
};

struct BaseRate {
    const char* value;
    int base;
};

const BaseRate kBaseRates[] = {
    {"3840*2160", 8192},
    {"2592*2048", 6144},
    {"2048*1536", 5120},
    {"1920*1080", 4096},
    {"1600*1200", 4096},
    {"1280*1024", 2048},
    {"1280*960", 2048},
    {"1280*720", 2048},
    {"720*576", 1024},
    {"704*288", 1024},
    {"352*288", 128},
};

const int kLowRateEnd = 19;    // 0 to 19 fps: half
const int kHighRateStart = 31; // 31 to 60 fps: one and a half
const int kHighRateEnd = 60;
const int kUcodeBasic = 1;
const int kUcodeAdvanced = 2;
const int kFormatH265 = 2;

// Works in 64 bits so that rounding up near INT_MAX cannot overflow; callers clamp the result. 129
// gives 256, 256 stays 256.
long long Up128(long long b)
{
    const long long rest = b % 128;
    return rest == 0 ? b : b + (128 - rest);
}

} // namespace

Resolution LabelResolution(unsigned int width, unsigned int height)
{
    // Widened before multiplying, so a huge size cannot wrap at 32 bits and match a table entry.
    const unsigned long long pixels = static_cast<unsigned long long>(width) * height;
    for (const NamedSize& s : kNamedSizes) {
        if (s.pixels == pixels)
            return {QLatin1String(s.label), QLatin1String(s.value)};
    }
    const QString text = QStringLiteral("%1*%2").arg(width).arg(height);
    return {text, text};
}

const QList<int>& AllFrameRates()
{
    static const QList<int> rates = {1, 3, 5, 6, 8, 10, 12, 15, 20, 25, 30, 50, 60};
    return rates;
}

QList<int> FrameRates(int limit)
{
    QList<int> out;
    for (int rate : AllFrameRates()) {
        if (rate <= limit)
            out << rate;
    }
    return out;
}

int BaseBitRate(const QString& resolution)
{
    for (const BaseRate& r : kBaseRates) {
        if (resolution == QLatin1String(r.value))
            return r.base;
    }
    return -1;
}

int RoundUp128(int b)
{
    return int(qMin<long long>(Up128(b), INT_MAX));
}

// Example: "720*576" at 10 fps with uCode 1 and format 2 goes 1024, 512, 384, 192 and is rounded
// up to 256. Rates from 20 to 30 leave the base as it is.
int ProposeBitRate(const QString& resolution, int current, int frameRate, int uCode, int format)
{
    const int base = BaseBitRate(resolution);
    long long b = base >= 0 ? base : current;
    if (frameRate >= 0 && frameRate <= kLowRateEnd)
        b = b / 2;
    else if (frameRate >= kHighRateStart && frameRate <= kHighRateEnd)
        b = b * 3 / 2;
    b = Up128(b);
    if (uCode == kUcodeAdvanced)
        b = b / 2;
    else if (uCode == kUcodeBasic && resolution != QLatin1String("3840*2160") && resolution != QLatin1String("4000*3000"))
        b = b * 3 / 4;
    b = Up128(b);
    if (format == kFormatH265)
        b = b / 2;
    return int(qMin<long long>(Up128(b), INT_MAX));
}

} // namespace EncodeRules
