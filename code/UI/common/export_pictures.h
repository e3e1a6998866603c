#pragma once
// The pictures of an export, in the folder "Image" beside its CSV file. What one export
// wrote is taken back when the export fails, so a failed export leaves no picture:
//   ExportPictures pictures(csvPath);
//   pictures.MakeFolder();
//   QString path;
//   if (pictures.Write(file, bytes, path) != ExportPictures::Written) ...  // a failed record
//   ...
//   if (!csvWritten) pictures.Discard();

#include <QByteArray>
#include <QString>
#include <QStringList>

class ExportPictures
{
public:
    enum Result { Written, OpenFailed, WriteFailed };

    explicit ExportPictures(const QString& csvPath);

    // The folder's path, ending in "/".
    const QString& Folder() const { return m_folder; }
    // Makes the folder with its parents when missing; false when there is none after it
    // (a file of that name stands in its place, or no room).
    bool MakeFolder();
    // Writes bytes as file (a bare name: see SafeFileName) into the folder; path becomes
    // its full path when written, empty otherwise. A file only partly written is removed.
    Result Write(const QString& file, const QByteArray& bytes, QString& path);
    // Removes every file written, then the folder when MakeFolder made it and it is empty.
    void Discard();

private:
    QString m_folder;
    QStringList m_written;
    bool m_made = false;
};
