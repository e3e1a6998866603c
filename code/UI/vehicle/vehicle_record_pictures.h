#pragma once
// Texts and pictures of the vehicle record views: UTF-8 texts, decoding the library's bytes
// and the scaled, framed display copies (drawn as the live detail dialogs draw theirs).
//   QPixmap full = DecodeRecordPicture(record.baScenePic);   // null when undecodable
//   ui->labelPic->setPixmap(FramedCopy(full, 260));

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <string>

// The picture the bytes hold (format detected from the data); null when they hold none
// or a picture without width.
QPixmap DecodeRecordPicture(const QByteArray& bytes);
// Scaled to width pixels wide and height * width / picture width high (integer division,
// no smoothing); null for a picture without width or a result without height.
QPixmap ScaledToWidth(const QPixmap& picture, int width);
// ScaledToWidth with the outline of its rectangle drawn 2 pixels wide in rgb(210,210,210);
// null where ScaledToWidth is.
QPixmap FramedCopy(const QPixmap& picture, int width);
// A UTF-8 text of a record.
inline QString RecordText(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}
