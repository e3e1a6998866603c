#pragma once
// The face rectangle of a face record in pixels. Devices give the four values in
// 1/10000 of the picture's width (left, right) and height (top, bottom); each is clamped
// to 0..10000 first, so a bad record never reaches far beyond the picture.

#include <QImage>
#include <QRect>

// Shown in place of a face picture that is missing or does not load.
inline const char* const kFaceLoadFailPic = ":/pic/status/load_pic_fail_2.png";

class FaceRect
{
public:
    // From corner (left*w/10000, top*h/10000) to corner (right*w/10000, bottom*h/10000),
    // both inclusive.
    static QRect InPixels(int left, int top, int right, int bottom, int w, int h);
    // The part of the rectangle inside the image; a null image when nothing is.
    static QImage CutOut(const QImage& image, const QRect& rect);
    // The face picture, or else the face cut out of the scene at the record's rectangle
    // (`raw`: the four values as the device gave them); null when neither gives one.
    static QImage FaceOr(const QImage& face, const QImage& scene, const QRect& raw);
};
