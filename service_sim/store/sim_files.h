#pragma once
// Files of the stand-in's data folder: folders only the user can enter, files only
// the user can read, whatever the umask; and a plain (stored) zip for the exported
// configuration.

#include <QByteArray>
#include <QString>
#include <map>
#include <sys/stat.h>

namespace SimFiles {

// Creates the folder and its missing parents with mode 0700. True when it exists. The
// folder kept (the data folder, once made) is never made again: once it is gone, a
// folder in it is not made.
bool MakePrivateDir(const QString& path);
// The folder MakePrivateDir never makes again; empty for none.
void KeepFolder(const QString& folder);
// Takes the group and other bits off an existing folder of the user. Returns the mode
// it had when it was open to others, else 0.
int CloseToOthers(const QString& folder);
// Whether a folder made by someone else may be used for files the program trusts:
// a folder (not a link) owned by the user that no one else may write to.
bool IsTrustedDir(const QString& folder);
// Creates the file with mode 0600 when missing (never through a link); an existing
// file of ours loses its group and other bits (by its path: no descriptor of an existing
// file is opened, so no lock on it is dropped). False when that cannot be done.
bool EnsurePrivateFile(const QString& path);
// Whether an existing file may hold a secret of this user: a regular file (not a
// link) owned by the user, with no group or other bits.
bool IsPrivateFile(const QString& path, QString* why = nullptr);
// Why a file the stand-in opens by name is refused: not a regular file, of more than one
// name (a hard link), or another user's; empty when it is none of these.
QString Refusal(const struct stat& info);
// Writes bytes to a new file with mode 0600: a temporary file in the same folder,
// synced, then put in place. With replace false an existing file is kept (and false
// returned). A partly written temporary file is removed.
bool WritePrivateFile(const QString& path, const QByteArray& bytes, bool replace);

// A zip archive of stored (uncompressed) entries, name -> content.
QByteArray ZipStore(const std::map<QString, QByteArray>& entries);
// Reads an archive written by ZipStore (stored entries only, CRC checked).
bool ZipRead(const QByteArray& archive, std::map<QString, QByteArray>& entries);

}  // namespace SimFiles
