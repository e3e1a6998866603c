#pragma once
// The pictures of an export, in the folder "Image" beside its CSV file. Only a real folder
// is written into: an "Image" that is a symlink (to a folder or to nothing) or a file is
// refused, and every picture is written through the folder opened once, never through a
// name that could be swapped meanwhile. A file already in the folder (of an earlier
// export, another kind of export, anything) is never written over: a name taken there or
// earlier in this export gets the next free "_2", "_3" ..., found from one listing of
// the folder. What one export wrote is taken back when the export fails, so a failed
// export leaves no picture:
//   ExportPictures pictures(csvPath);
//   pictures.MakeFolder();
//   QString path;
//   if (pictures.Write(file, bytes, path) != ExportPictures::Written) ...  // a failed record
//   ...
//   if (!csvWritten) pictures.Discard();

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class ExportPictures
{
public:
    enum Result { Written, OpenFailed, WriteFailed };

    explicit ExportPictures(const QString& csvPath);
    ~ExportPictures();
    ExportPictures(const ExportPictures&) = delete;
    ExportPictures& operator=(const ExportPictures&) = delete;

    // The folder's path, ending in "/".
    const QString& Folder() const { return m_folder; }
    // Makes the folder with its parents when missing, or takes the folder there; false
    // when there is no real folder after it (a symlink or a file in its place, or no
    // room): then no picture is written.
    bool MakeFolder();
    // Writes bytes as a new file named file (a bare name: see SafeFileName), numbered
    // where that name is taken, into the folder; path becomes its full path when
    // written, empty otherwise. A file only partly written is removed.
    Result Write(const QString& file, const QByteArray& bytes, QString& path);
    // Removes every file written, then the folder when MakeFolder made it and it is empty.
    void Discard();

private:
    QString m_folder;
    int m_dir = -1;  // the folder, opened by MakeFolder
    QStringList m_written;
    QSet<QString> m_taken;
    QHash<QString, int> m_next;
    bool m_made = false;
};
