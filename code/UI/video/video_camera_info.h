#pragma once
// Texts of a pane's stream figures, as the toolbar and the camera-information panel
// show them. Each returns the library's result and leaves the text as it was when
// the read fails. GUI thread only (the encode-type text is one shared string).

#include <QString>

#include "svc_types.h"

class VideoCameraInfo
{
public:
    // "MJPEG", "H.264", "H.265" for the tagVideoEnc values 0 to 2, else empty.
    static const QString& GetEncodeTypeText(int type);
    // "<width>x<height>" of the window's picture.
    static int GetResolutionText(N_HWND wnd, QString& text);
    // The window's bit rate: up to 1000999 bit/s as whole kbps, above as Mbps with
    // two decimals.
    static int GetBitRateText(N_HWND wnd, QString& text);
    static QString BitRateText(int bitsPerSecond);
};
