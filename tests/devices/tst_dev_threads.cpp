// The device task threads against the stand-in: the remaining rule, new-device ids,
// one delete call, and the results they keep.
#include <QtTest>

#include "dev_add_thread.h"
#include "dev_delete_thread.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_dev_threads {

namespace {

CServiceManager* Lib()
{
    return CServiceManager::GetInstance();
}

QList<CDeviceBean> Records(int count, int emptyAddressAt)
{
    QList<CDeviceBean> list;
    // Records are numbered from 1, so an emptyAddressAt of 0 means that none lacks its address.
    // Record 2 of a normal list is "T2" at 10.9.0.2.
    for (int i = 1; i <= count; ++i) {
        CDeviceBean dev;
        dev.lId = 5; // the caller's id; the thread adds new devices
        dev.strName = "T" + std::to_string(i);
        dev.strAddress = i == emptyAddressAt ? std::string() : "10.9.0." + std::to_string(i);
        dev.nPort = 80;
        dev.strUser = "admin";
        dev.nType = -1;
        list.append(dev);
    }
    return list;
}

QStringList NamesTried()
{
    QStringList names;
    // Takes the first two fields of each add call, so arguments starting "-1,T1," become "-1:T1".
    // value() gives an empty text for a missing field instead of failing.
    for (const SimControl::Call& call : SimControl::CallsOf("DevAddElement")) {
        const QStringList parts = QString::fromStdString(call.args).split(QLatin1Char(','));
        names << parts.value(0) + QLatin1Char(':') + parts.value(1);
    }
    return names;
}

void Run(TaskThread& thread)
{
    // wait() blocks without running the event loop, so the results are complete as soon as this
    // returns.
    thread.start();
    QVERIFY(thread.wait(kServiceWaitMs));
}

} // namespace

class TstDevThreads : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addKeepsToRemaining_data();
    void addKeepsToRemaining();
    void deleteCallsOnce_data();
    void deleteCallsOnce();

private:
    TestSite* m_site = nullptr;
};

void TstDevThreads::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // Cleared after the login, so that only the calls of the thread under test are counted.
    SimControl::ClearCalls();
}

void TstDevThreads::cleanup()
{
    delete m_site;
}

// A failingAt of 0 means no failure. "codes" has one entry for each record tried, not for each
// record given.
void TstDevThreads::addKeepsToRemaining_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("failingAt");
    QTest::addColumn<QStringList>("tried");
    QTest::addColumn<QList<int>>("codes");

    QTest::newRow("remaining 0: no call") << 5 << 0 << 0 << QStringList() << QList<int>();
    QTest::newRow("stops after remaining successes")
        << 5 << 3 << 0 << QStringList{"-1:T1", "-1:T2", "-1:T3"} << QList<int>{0, 0, 0};
    // With three places, T1 succeeds, T2 fails with code 2 for its empty address, and T3 and T4
    // take the other two places. T5 is not tried.
    QTest::newRow("a failure uses no place")
        << 5 << 3 << 2 << QStringList{"-1:T1", "-1:T2", "-1:T3", "-1:T4"} << QList<int>{0, 2, 0, 0};
    QTest::newRow("fewer records than places") << 2 << 64 << 0 << QStringList{"-1:T1", "-1:T2"} << QList<int>{0, 0};
    QTest::newRow("empty list") << 0 << 64 << 0 << QStringList() << QList<int>();
}

void TstDevThreads::addKeepsToRemaining()
{
    QFETCH(int, count);
    QFETCH(int, remaining);
    QFETCH(int, failingAt);
    QFETCH(QStringList, tried);
    QFETCH(QList<int>, codes);

    std::list<long long> before;
    // The devices are counted before and after, so the site's own ones do not matter.
    QCOMPARE(Lib()->DevGetDeviceList(0, before), 0);
    QList<CDeviceBean> records = Records(count, failingAt);
    DevAddThread thread(records, 3, remaining);
    Run(thread);
    // The thread's own result stays 0 even when a record fails. The failures are found in the list
    // of results.
    QCOMPARE(thread.GetResult(), 0);
    QCOMPARE(NamesTried(), tried);
    QCOMPARE(int(thread.GetResults().size()), codes.size());
    int added = 0;
    auto result = thread.GetResults().cbegin();
    for (int code : codes) {
        QCOMPARE(result->nResult, code);
        // An added record carries the new id the library gave it, which is above the caller's 5. A
        // failed one must not show such an id.
        QCOMPARE(result->lId > 5, code == 0);
        added += code == 0 ? 1 : 0;
        ++result;
    }
    std::list<long long> after;
    QCOMPARE(Lib()->DevGetDeviceList(0, after), 0);
    QCOMPARE(int(after.size()), int(before.size()) + added);
    CGroupBean group;
    QCOMPARE(Lib()->GroupGetElement(3, group), 0);
    // Group 3 starts empty, so its size shows that each added device joined the target group and
    // that failed ones did not.
    QCOMPARE(int(group.lstCamera.size()), added);
    for (const CDeviceBean& record : records)
        QCOMPARE(record.lId, 5LL); // the caller's list is a copy
}

void TstDevThreads::deleteCallsOnce_data()
{
    QTest::addColumn<QList<long long>>("ids");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("args");

    // An empty list is still passed on as one call with empty arguments; the thread does not skip
    // it.
    QTest::newRow("empty list") << QList<long long>() << 0 << "";
    QTest::newRow("two devices") << QList<long long>{3, 5} << 0 << "3,5";
    QTest::newRow("an unknown id") << QList<long long>{3, 777} << 8 << "3,777";
}

void TstDevThreads::deleteCallsOnce()
{
    QFETCH(QList<long long>, ids);
    QFETCH(int, result);
    QFETCH(QString, args);

    DevDeleteThread thread(ids);
    Run(thread);
    // Two results are kept apart: GetResult() is the thread's own and stays 0, while
    // GetCallResult() holds the library's code, 8 for the list with the unknown id.
    QCOMPARE(thread.GetResult(), 0);
    QCOMPARE(thread.GetCallResult(), result);
    const auto calls = SimControl::CallsOf("DevDelElements");
    // The ids go out together in one call. This check also guards front() below, because QCOMPARE
    // leaves the function when it fails.
    QCOMPARE(int(calls.size()), 1);
    QCOMPARE(QString::fromStdString(calls.front().args), args);
}

HALVERN_TEST_MAIN(TstDevThreads)
#include "tst_dev_threads.moc"
} // namespace tst_dev_threads
