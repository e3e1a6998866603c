#pragma once
// Windows of a wall as text for the binding grid and splice dialog tests:
// "number left,top,right,bottom channel", ordered by number.
#include <QString>
#include <QStringList>
#include <list>

#include "svc_manager.h"

inline QStringList DescribeWindows(std::list<CVideoWallSceneWndInfo> wnds)
{
    wnds.sort([](const CVideoWallSceneWndInfo& a, const CVideoWallSceneWndInfo& b) { return a.nWndNo < b.nWndNo; });
    QStringList out;
    for (const auto& w : wnds)
        out << QStringLiteral("%1 %2,%3,%4,%5 %6")
                   .arg(w.nWndNo)
                   .arg(w.nLeft)
                   .arg(w.nTop)
                   .arg(w.nRight)
                   .arg(w.nBottom)
                   .arg(w.lBindChn);
    return out;
}

// The windows the stand-in holds for the wall now.
inline QStringList StoredWindows(WALL_ID wall)
{
    std::list<CVideoWallSceneWndBean> wnds;
    CServiceManager::GetInstance()->VideoWallGetSceneWndList(wall, wnds);
    return DescribeWindows(std::list<CVideoWallSceneWndInfo>(wnds.begin(), wnds.end()));
}
