#pragma once
// What the download dialog tests share: a logged-in fresh site on a fixed day (the test
// zone is UTC+8), quick download steps, the notices, and the requests the stand-in saw.
#include <QDateTime>
#include <QtTest>
#include <stdlib.h>
#include <string>
#include <time.h>
#include <vector>

#include "notices.h"
#include "svc_settings.h"
#include "test_site.h"

namespace download_test {

inline const QDate kToday(2026, 3, 20);

inline int At(int hour, int minute = 0, int second = 0)
{
    return int(QDateTime(kToday, QTime(hour, minute, second)).toSecsSinceEpoch());
}

inline CRecordBean Rec(CHN_ID chn, int begin, int end, int source, int type)
{
    CRecordBean r;
    r.lChnId = chn;
    r.nBegin = begin;
    r.nEnd = end;
    r.nSource = source;
    r.nType = type;
    return r;
}

// The argument text AvRecordStartDownload logs.
inline std::string Args(CHN_ID chn, int source, int type, int begin, int end, int speed)
{
    return "chn=" + std::to_string(chn) + " source=" + std::to_string(source) + " type=" + std::to_string(type) + " "
        + std::to_string(begin) + "-" + std::to_string(end) + " speed=" + std::to_string(speed);
}

inline std::vector<std::string> Requests()
{
    std::vector<std::string> out;
    for (const SimControl::Call& c : SimControl::CallsOf("AvRecordStartDownload"))
        out.push_back(c.args);
    return out;
}

inline CRecordParam Stored()
{
    CRecordParam p;
    CServiceManager::GetInstance()->GetSysConfig(3, &p);
    return p;
}

inline void StoreSpeed(int speed)
{
    CRecordParam p = Stored();
    p.nDownloadSpeed = speed;
    CServiceManager::GetInstance()->SetSysConfig(3, &p);
}

inline void UseTestZone()
{
    qputenv("TZ", "Asia/Shanghai");
    tzset();
}

// A fresh site at noon of the test day, logged in as admin.
inline void OpenSite(TestSite*& site)
{
    site = new TestSite;
    QVERIFY(site->IsValid());
    SimControl::SetNow(At(12));
    QCOMPARE(site->Login(), 0);
}

// One case's site and notices.
class DownloadCase
{
public:
    void Start()
    {
        OpenSite(m_site);
        if (QTest::currentTestFailed())
            return;
        SimControl::SetDownloadStep(10, 50);
        m_notices = new Notices;
    }
    void Stop()
    {
        delete m_notices;
        m_notices = nullptr;
        SimControl::EndDownloads();
        SimControl::FlushEvents(kServiceWaitMs);
        delete m_site;
        m_site = nullptr;
    }
    Notices* notices() const { return m_notices; }

private:
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

} // namespace download_test
