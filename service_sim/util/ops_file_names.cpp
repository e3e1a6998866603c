// File naming helpers of CCommonUtil.
#include <QFileInfo>

#include "svc_common_util.h"

QString CCommonUtil::GenSameFileName(const QString& base, const QString& ext)
{
    // exists() is false for a dangling link, which would still be written through.
    auto taken = [](const QString& path) {
        const QFileInfo info(path);
        return info.exists() || info.isSymLink();
    };
    if (!taken(base + ext))
        return base;
    for (int n = 1;; ++n) {
        const QString candidate = QString("%1(%2)").arg(base, QString::number(n));
        if (!taken(candidate + ext))
            return candidate;
    }
}
