#pragma once
// A copy of the demo site as this process seeded it last. Tests start a fresh site for
// every case, and seeding one took most of a short case's work: a fresh, empty folder
// gets the copy instead while the seeded rows are still recent.

#include <QString>

class CServiceManagerPrivate;

namespace SimSiteTemplate {

// How old (seconds) the copied rows may be: a fresh site's alarms, logs and records
// are timed back from the moment it was seeded.
constexpr int kMaxAgeSecs = 30;

// Whether the folder holds nothing (or is missing): a site seeded there is the demo
// site as it stands.
bool IsEmptyFolder(const QString& path);
// Keeps the store and files of the site just seeded in d's empty folder.
void Take(CServiceManagerPrivate* d);
// Puts the kept site into the empty folder at path when the kept site is recent. True
// when it did.
bool CopyTo(const QString& path);
// Forgets the kept site: the next fresh site is seeded.
void Forget();

}  // namespace SimSiteTemplate
