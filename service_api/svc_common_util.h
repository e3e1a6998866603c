#pragma once
// Static helpers of the service library.

#include <QDate>
#include <QString>
#include <QStringList>
#include <string>

class QImage;
class QSize;

class CCommonUtil
{
public:
    // Program folder followed by "/" (UTF-8).
    static std::string GetModulePath();
    // The client's data folder, ending with "/"; "config.ini" is appended directly.
    static std::string GetDefaultDataPath();
    // Dotted IPv4 text to a number whose first part is the most significant byte.
    // Each part is read as a decimal number ("010" is ten). Malformed text gives 0.
    static unsigned long ToULongIp(const char* dotted);
    // Local "yyyy-MM-dd hh:mm:ss" to the form the library stores times in.
    static std::string AscLocalTime2SysTime(const char* localTime);
    // Shows the file in the desktop file manager; the result is not used.
    static int SelectAssignedFile(const QString& path);
    // Seconds since 1970 as local "yyyy-MM-dd hh:mm:ss", and back.
    static std::string GetLocalTimeString(int secs);
    static int TimeStringToSecCount(const std::string& text);
    // A caller's text made harmless for a log or a table: line breaks and tabs as \r \n \t,
    // other control characters as \x1b, invisible and format characters (category Cf, the
    // tags, the line and paragraph separators, the Hangul fillers) and lone surrogates as
    // \u200b (one past U+FFFF as its two halves); the backslash as \\ when asked, so that
    // a typed backslash and "n" cannot pass for a line break. Cut after maxChars characters
    // (a pair of halves counts one), marked "…"; -1 keeps it whole.
    static QString VisibleText(const QString& text, bool escapeBackslash, int maxChars = -1);
    // A length as "hh:mm:ss" (86400 gives "24:00:00"; hours go past 24).
    static void SecCountToString2(int secs, std::string& out);
    // "hh:mm:ss" (minutes and seconds below 60) as seconds: "24:00:00" gives 86400;
    // any other text gives 0.
    static int TimeStringToSecCount2(const std::string& text);
    // First (00:00:00) and last (23:59:59) second of a local date.
    static void GetDayBeginEndTime(const QDate& date, int& begin, int& end);
    // Panes a layout shows (VIDEO_LAYOUT_E); 1 for 5, 21 and unknown layouts.
    static int GetWndCountByViewLayout(int layout);
    // Now, following the library's clock.
    static void GetCurTime(int& secs);
    // Reversible cipher for secrets the client keeps in its own files. The output is
    // ini-safe text; text that does not decrypt gives "".
    static void ClearTextEncrypt(const std::string& in, std::string& out);
    static void ClearTextDecrypt(const std::string& in, std::string& out);
    // The stored form of a user password (salted slow hash).
    static void Encrypt(const std::string& plainUtf8, std::string& stored);
    // Non-zero when a right code is stored as a menu right (a number in the menu list).
    static int IsMenuPermissionType(int code);
    // The stored right number of a code's part (variant 0, or 1 for a device part); -1 none.
    static int ConvertPermToNormal(int code, int variant);
    // A base path whose file does not exist yet: base when base + ext is free, else
    // base + "(n)" with the smallest n from 1 for which base + "(n)" + ext is free.
    static QString GenSameFileName(const QString& base, const QString& ext);
    // 1 for a forward playback speed code (1 to 7, 202 to 204), 0 for a backward one.
    static int IsPlayForward(int speed);
    // How many times normal speed a playback speed code plays (negative: backward), 0 for
    // an unknown code.
    static double GetPlaybackSpeedMagnification(int speed);
    // Picture folder and thumbnail folder under the data folder, each ending with "/".
    static std::string GetPicTempDir();
    static std::string GetLitPicTempDir();
    // Appends the picture file names in folder (.jpg .jpeg .png .bmp, any case), without folder.
    static void FindPicFilesInDir(const QString& folder, QStringList& names);

    // The local zone's standard offset from UTC in whole hours (east positive).
    static int GetTimeZone();
    // 1 while daylight-saving time applies in the local zone, else 0.
    static int GetDST();
    // Short local times of seconds since 1970: "HH:mm" for ruler labels, "HH:mm:ss" for
    // the time under the pointer.
    static std::string GetLocalTimeString2(int secs);
    static std::string GetLocalTimeString4(int secs);

    // The file-name part (after the last "/" or "\\") and the folder part (up to it,
    // without it) of a path.
    static std::string GetFileName(const std::string& path);
    static std::string GetFilePath(const std::string& path);
    // The path of a local recording as written: folder, "/" and name (the name alone
    // without a folder); value is the number the recording event carries.
    static std::string GetRecordFileRealName(const std::string& folder, const std::string& name, int value);
    // A folder or file path in the library's form (cleaned; a trailing "/" stays).
    static void ConvertFolderPath(const QString& in, QString& out);
    // The file name a re-download is given: without the characters file names may not
    // hold (\ / : * ? " < > |).
    static std::string GetRecordFileChnName(const std::string& fileName);
    // 1 when the file (UTF-8 path) exists, else 0.
    static int FindFileExists(const char* utf8Path);
    // Real pixels of an output format (tagVideoFmt); non-zero on success, 0 for a code
    // outside 0 to 26 (width and height then untouched).
    static int GetRealPixel(int format, int& width, int& height);
    // The grid of screens nearest to a square that holds the outputs; 2 x 2 for none.
    static void GetDefaultWallLayout(int outputs, int& rows, int& cols);
    // Resolves the automatic stream 255 by layout: main (0) for up to 4 panes, else sub (1).
    static void SwitchStreamId(int layout, int& stream);
    static void SwitchWallStreamId(int layout, int& stream);

    // Files read on an operator's word: only a regular file (a link to one is followed) of
    // at most maxBytes bytes is opened, and it is read whole. A pipe, a device or a folder
    // gives FileNotRegular without being opened; a larger file FileTooLarge; a missing or
    // unreadable one FileUnreadable, as the site's store and its journal files (never opened).
    enum FileCheck { FileOk = 0, FileNotRegular = 1, FileTooLarge = 2, FileUnreadable = 3 };
    static int ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes);
    // Pictures the program did not draw itself (files, imports, records), judged by what
    // the bytes hold, never by a file's name: JPEG (8-bit baseline or progressive), PNG and
    // BMP (rows from the bottom or the top, plain or run-length coded), known by their
    // first bytes; anything else (an icon file, SVG, a picture inside another container)
    // is refused as unreadable, and so is a picture that does not run whole to its end (a
    // cut-off JPEG or PNG) or whose decoder finds data missing or corrupt. What follows a
    // JPEG's end marker is not read. A side above kMaxPictureSide pixels is refused as too
    // large. Every refusal but the decoder's comes before any pixel is decoded; image is
    // left null then, and size gets the size the header gives.
    //
    // What a picture costs is bounded by its use. A JPEG is decoded at the largest of its
    // size, 1/2, 1/4 or 1/8 that the use's side and bytes hold; any other at its own size,
    // shrunk to the use's side afterwards. A picture whose decode would take more than the
    // use's bytes even so is refused as too large: its pixels, and for a JPEG decoded in
    // several scans (a progressive one) every coefficient of the whole picture (128 bytes
    // a block). A PNG's text and other ancillary chunks are never read (the transparency
    // aside), and image data far larger than its pixels need is refused as unreadable.
    // A JPEG of more than kMaxJpegScans scans (each walks its components' blocks again) is
    // refused as PictureTooManyScans before it is decoded.
    enum PictureCheck { PictureOk = 0, PictureUnreadable = 1, PictureTooLarge = 2, PictureTooManyScans = 3 };
    static const int kMaxJpegScans = 20;
    enum PictureUse {
        PictureAny = 0,   // a record's picture, shown in its panel
        PictureFace = 1,  // a face library member's photo
        PicturePhoto = 2, // a vehicle's or a person's photo
        PictureMap = 3,   // a map: shown at screen size, its spots placed on its own pixels
    };
    static const int kMaxPictureSide = 8000;
    // The longest side a use decodes to, and the most bytes its decoded pixels may take.
    static int PictureSideFor(int use);
    static qint64 PictureBytesFor(int use);
    static int DecodePicture(const QByteArray& bytes, QImage& image, QSize* size = nullptr, int use = PictureAny);
    // DecodePicture's answer without decoding; cost gets the bytes its decode would take
    // (memory, or for a JPEG decoded smaller the work of reading its coefficients).
    static int MeasurePicture(const QByteArray& bytes, int use, QSize* size = nullptr, qint64* cost = nullptr);
    // The format from the first bytes alone (up to a JPEG's frame, a PNG's or BMP's
    // header), PictureNoFormat for one the rule does not take; size gets its size.
    enum PictureFormat { PictureNoFormat = 0, PictureJpeg = 1, PicturePng = 2, PictureBmp = 3 };
    static int PictureFormatOf(const QByteArray& head, QSize* size = nullptr);
    // The most pixels a picture of this kind (format, depth, scans) may hold for the use
    // (at most kMaxPictureSide squared): what a refusal names.
    static qint64 PictureMostPixels(const QByteArray& bytes, int use);
    // How many decodes DecodePicture has begun in this process (pictures the rule passed).
    static int PicturesDecoded();
};
