#pragma once
// Records of a device's per-channel configuration: image settings, and the on-screen
// display areas a preview window shares with the library.

#include <QString>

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
