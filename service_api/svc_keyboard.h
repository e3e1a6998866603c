#pragma once
// Network keyboard entries: the numbers typed on a hardware keyboard to call up a
// camera or a PZ video wall.

class CNetKBCameraInfo
{
public:
    int nKeyNo = -1;
    int nStreamType = 0;    // 0 main, 1 sub, 2 third
    long long lCameraId = -1;  // camera key: (group << 32) | device

    bool operator==(const CNetKBCameraInfo& o) const
    {
        return nKeyNo == o.nKeyNo && nStreamType == o.nStreamType && lCameraId == o.lCameraId;
    }
};

class CNetKBJQWallInfo
{
public:
    long long lWallId = -1;
    int nKeyNo = -1;

    bool operator==(const CNetKBJQWallInfo& o) const { return lWallId == o.lWallId && nKeyNo == o.nKeyNo; }
};
