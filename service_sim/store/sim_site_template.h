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

// How the demo site in a folder came to be.
enum class Made { Seeded, Copied, Untouched };
// Notes that d's folder now holds the demo site: seeded now, copied from the kept one,
// or left untouched since noted last.
void NoteFresh(CServiceManagerPrivate* d, Made made);
// Whether d's folder still holds the demo site noted last, untouched (its store and
// seeded files) and recent: seeding it again would give the same site.
bool IsUntouched(CServiceManagerPrivate* d);

}  // namespace SimSiteTemplate
