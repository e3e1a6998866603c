#pragma once
// Files the client writes into its data folder are the user's alone: folders 0700,
// files 0600, whatever the umask. Call Prepare before each write: a writer that
// replaces the file (QSettings, QSaveFile, QImage::save) keeps the mode it finds.

#include <QString>

namespace PrivateFiles {

// Creates the folder and its missing parents with mode 0700. True when it exists.
bool MakeDir(const QString& path);
// Makes the file's folder and the file (empty, 0600) when missing, never through a
// link; an existing file of the user loses its group and other bits.
bool Prepare(const QString& file);

} // namespace PrivateFiles
