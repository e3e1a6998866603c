#pragma once
// The pictures of an export, in the folder "Image" beside its CSV file. A file already in
// the folder (of an earlier export, another kind of export, anything) is never written
// over: a name taken there or earlier in this export gets the next free "_2", "_3" ...
// What one export wrote is taken back when the export fails, so a failed export leaves
// no picture:
//   ExportPictures pictures(csvPath);
//   pictures.MakeFolder();
//   QString path;
//   if (pictures.Write(file, bytes, path) != ExportPictures::Written) ...  // a failed record
//   ...
//   if (!csvWritten) pictures.Discard();

#include <QByteArray>
#include <QSet>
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
    // Writes bytes as a new file named file (a bare name: see SafeFileName), numbered
    // where that name is taken, into the folder; path becomes its full path when
    // written, empty otherwise. A file only partly written is removed.
    Result Write(const QString& file, const QByteArray& bytes, QString& path);
    // Removes every file written, then the folder when MakeFolder made it and it is empty.
    void Discard();

private:
    QString m_folder;
    QStringList m_written;
    QSet<QString> m_taken;
    bool m_made = false;
};
