#pragma once
// The pictures of the vehicle detail dialogs: decoded from a record's bytes, scaled to a
// width (height h * width / w, truncated) and bordered in grey along their own edge.
//   label->setPixmap(VehicleDetailPicture::Framed(rec.baScenePic, 400, kLoadFailPic));

#include <QByteArray>
#include <QImage>
#include <QPixmap>

namespace VehicleDetailPicture {

// Substitutes: a scene or photo that did not load (174 x 120), a plate not read (260 x 90).
inline const char* const kLoadFailPic = ":/pic/status/load_pic_fail_2.png";
inline const char* const kUnidentifiedPic = ":/pic/status/vehicle_unidentified_details.png";
const int kSceneWidth = 400;
const int kPlateWidth = 200;
const int kPhotoWidth = 200;

// The decoded bytes (format taken from the data); null when empty or undecodable.
QImage Decode(const QByteArray& bytes);
// Scaled to exactly width by the truncated proportional height, fast transformation.
QImage ScaledToWidth(const QImage& image, int width);
// A 2-pixel grey (210, 210, 210) rectangle along the picture's edge.
void DrawBorder(QImage& image);
// The picture scaled to width and bordered.
QPixmap Framed(const QImage& image, int width);
// The bytes' picture, or the substitute file when they do not decode, scaled to width
// and bordered.
QPixmap Framed(const QByteArray& bytes, int width, const char* substitute);

} // namespace VehicleDetailPicture
