/*
 * Converts a record's face rectangle to pixels and cuts the face out of the scene when there is no
 * separate face picture.
 */
#include "face_rect.h"

#include <algorithm>

namespace {

// Multiplies in 64 bits before dividing, so neither overflow nor early rounding spoils the result:
// 5000 of 1920 gives 960. A value of 12000 counts as 10000, a negative size as 0.
int Scaled(int value, int size)
{
    const long long v = std::clamp(value, 0, 10000);
    return int(v * std::max(size, 0) / 10000);
}

}  // namespace

QRect FaceRect::InPixels(int left, int top, int right, int bottom, int w, int h)
{
    return QRect(QPoint(Scaled(left, w), Scaled(top, h)), QPoint(Scaled(right, w), Scaled(bottom, h)));
}

QImage FaceRect::CutOut(const QImage& image, const QRect& rect)
{
    // A rectangle with swapped corners is refused, not straightened.
    const QRect inside = rect.normalized() == rect ? rect & image.rect() : QRect();
    if (inside.isEmpty())
        return QImage();
    return image.copy(inside);
}

QImage FaceRect::FaceOr(const QImage& face, const QImage& scene, const QRect& raw)
{
    if (!face.isNull() || scene.isNull())
        return face;
    return CutOut(scene, InPixels(raw.left(), raw.top(), raw.right(), raw.bottom(), scene.width(), scene.height()));
}
