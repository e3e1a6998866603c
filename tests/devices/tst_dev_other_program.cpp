// The encoding-device page while a second program on the same data folder changes the
// devices: the list follows without a reload by hand and keeps the ticks of the devices
// still listed; the edit dialog open on a device the other program deleted tells so on OK.
#include <QtTest>

#include "dev_encode.h"
#include "dev_encode_manage_edit_dlg.h"
#include "dev_fixture.h"
#include "dev_page_case.h"
#include "device_gone.h"
#include "encode_dev_model_ex.h"
#include "notices.h"
#include "other_program.h"
#include "test_main.h"

namespace tst_dev_other_program {

using namespace DevFixture;

namespace {

const long long kNvrB = 2;
const long long kIpcGate = 3;

QObject* g_pollers = nullptr;

// "camera <name>" or "delete <device>".
OtherProgram::Commands Commands()
{
    return {
        {"camera", 1, [](const OtherProgram::Words& words) { return OtherProgram::AddCamera(words.Text(0)); }},
        {"delete", 1, [](const OtherProgram::Words& words) {
             std::list<long long> gone{words.Id(0)};
             return OtherProgram::Answer(Svc()->DevDelElements(gone));
         }},
    };
}

bool Listed(DevEncode& page, long long device)
{
    for (const CDeviceBean& dev : page.Devices())
        if (dev.lId == device)
            return true;
    return false;
}

} // namespace

class TstDevOtherProgram : public QObject
{
    Q_OBJECT
private slots:
    void init() { BeginPageCase(m_site, m_notices, g_pollers); }
    void cleanup() { EndPageCase(m_site, m_notices, g_pollers); }
    void listFollowsTheOtherProgram();
    void editOfDeviceTheOtherProgramDeleted();

private:
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstDevOtherProgram::listFollowsTheOtherProgram()
{
    DevEncode page;
    Tick(page, {kNvrB, kIpcGate});
    OtherProgram other(m_site->Path());
    QVERIFY(other.Ready());
    const long long porch = other.Make("camera IPC-Porch");
    QVERIFY(porch > 0);
    QTRY_VERIFY_WITH_TIMEOUT(Listed(page, porch), kServiceWaitMs);
    QCOMPARE(other.Make("delete " + QByteArray::number(kIpcGate)), 0LL);
    QTRY_VERIFY_WITH_TIMEOUT(!Listed(page, kIpcGate), kServiceWaitMs);
    QCOMPARE(page.Model()->index(RowOf(page, kNvrB), 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

void TstDevOtherProgram::editOfDeviceTheOtherProgramDeleted()
{
    DevEncode page;
    Tick(page, {kNvrB});
    OtherProgram other(m_site->Path());
    QVERIFY(other.Ready());
    bool came = false;
    ExpectModal<DevEncodeManageEditDlg>(g_pollers, came, [&other](DevEncodeManageEditDlg* dlg) {
        Type(dlg, "devNameEdit", "NVR-B renamed");
        QCOMPARE(other.Make("delete " + QByteArray::number(kNvrB)), 0LL);
        Button(dlg, "OK")->click();
    });
    SimControl::ClearCalls();
    page.on_oModifyEncDevBtn_clicked();
    QVERIFY(came);
    QVERIFY(SimControl::CallsOf("DevModifyElement").empty());
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{DeviceGone::Text()});
    CDeviceBean stored;
    QCOMPARE(Svc()->DevGetElement(kNvrB, stored), int(SVC_ERR_NOT_FOUND));
}

static int RunDevOtherProgram(int argc, char** argv)
{
    return OtherProgram::Main<TstDevOtherProgram>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunDevOtherProgram)

#include "tst_dev_other_program.moc"
} // namespace tst_dev_other_program
