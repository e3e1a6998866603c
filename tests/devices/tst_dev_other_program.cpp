// The encoding-device page while a second program on the same data folder changes the
// devices: the list follows without a reload by hand and keeps the ticks of the devices
// still listed, a deleted device takes its tick with it, the one added after it (a new
// id) arrives unticked; the edit dialog open on a device the other program deleted tells
// so on OK; a delete says how many devices it takes and how many of them the search hides.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "decode_manager_view_ex.h"
#include "dev_encode.h"
#include "dev_encode_manage_edit_dlg.h"
#include "dev_fixture.h"
#include "dev_page_case.h"
#include "device_gone.h"
#include "encode_dev_model_ex.h"
#include "my_messag_box.h"
#include "notices.h"
#include "other_program.h"
#include "test_main.h"

namespace tst_dev_other_program {

using namespace DevFixture;

namespace {

const long long kNvrA = 1;
const long long kNvrB = 2;
const long long kIpcGate = 3;

QObject* g_pollers = nullptr;

// "camera <name>", "delete <device>" or "replace <device> <name>" (deleted, then a
// camera of that name added).
OtherProgram::Commands Commands()
{
    return {
        {"camera", 1, [](const OtherProgram::Words& words) { return OtherProgram::AddCamera(words.Text(0)); }},
        {"delete", 1, [](const OtherProgram::Words& words) {
             std::list<long long> gone{words.Id(0)};
             return OtherProgram::Answer(Svc()->DevDelElements(gone));
         }},
        {"replace", 2, [](const OtherProgram::Words& words) {
             std::list<long long> gone{words.Id(0)};
             const int deleted = Svc()->DevDelElements(gone);
             return deleted != 0 ? OtherProgram::Answer(deleted) : OtherProgram::AddCamera(words.Text(1));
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

QString NameOf(DevEncode& page, long long device)
{
    const int row = RowOf(page, device);
    return row < 0 ? QString() : QString::fromStdString(page.Devices()[row].strName);
}

QString BoxText()
{
    return MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
}

// A shown page whose rows have painted their operation cells.
void Show(DevEncode& page)
{
    page.resize(1200, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.findChild<DecodeManagerViewEx*>("oEncTableView")->viewport()->repaint();
}

// A press on the pencil of the device's row.
void PressPencil(DevEncode& page, long long device)
{
    DecodeManagerViewEx* view = page.findChild<DecodeManagerViewEx*>("oEncTableView");
    const QRect cell = view->visualRect(page.Model()->index(RowOf(page, device), 7));
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 10, cell.center().y()));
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
    void deleteSaysWhatTheSearchHides();
    void replacementArrivesUnticked();
    void pencilAfterTickedRowDeletedElsewhere();
    void deleteAnsweredAfterAReplacement();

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

void TstDevOtherProgram::deleteSaysWhatTheSearchHides()
{
    DevEncode page;
    Show(page);
    // The pencil ticks its row; its dialog cancelled, the tick stays.
    bool came = false;
    ExpectModal<DevEncodeManageEditDlg>(
        g_pollers, came, [](DevEncodeManageEditDlg* dlg) { Button(dlg, "Cancel")->click(); });
    PressPencil(page, kNvrB);
    QVERIFY(came);
    page.onFilter(QStringLiteral("IPC-Gate"));
    Tick(page, {kIpcGate});
    page.onFilter(QStringLiteral("NVR-A"));
    Tick(page, {kNvrA});
    OtherProgram other(m_site->Path());
    QVERIFY(other.Ready());
    QCOMPARE(other.Make("delete " + QByteArray::number(kIpcGate)), 0LL);
    QTRY_VERIFY_WITH_TIMEOUT(!Listed(page, kIpcGate), kServiceWaitMs);
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(0);
    page.on_oDelBtn_clicked();
    QCOMPARE(BoxText(),
        QStringLiteral("Deleting 2 device(s) may affect existing services; the search hides 1 of them. Continue?"));
    QVERIFY(SimControl::CallsOf("DevDelElements").empty());
    // Nothing hidden: the number alone.
    page.onFilter(QString());
    MyMessagBox::QueueTestAnswer(1);
    page.on_oDelBtn_clicked();
    QCOMPARE(BoxText(), QStringLiteral("Deleting 2 device(s) may affect existing services. Continue?"));
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsTaskRunning(), kServiceWaitMs);
    QCOMPARE(CallArgs("DevDelElements"), QStringList{QStringLiteral("%1,%2").arg(kNvrB).arg(kNvrA)});
}

void TstDevOtherProgram::replacementArrivesUnticked()
{
    DevEncode page;
    OtherProgram other(m_site->Path());
    QVERIFY(other.Ready());
    const long long porch = other.Make("camera IPC-Porch");
    QVERIFY(porch > 0);
    QTRY_VERIFY_WITH_TIMEOUT(Listed(page, porch), kServiceWaitMs);
    Tick(page, {kNvrB, porch});
    // Deleted and another added: a new id, the deleted one's never given again.
    const long long again = other.Make("replace " + QByteArray::number(porch) + " IPC-Again");
    QVERIFY(again > porch);
    QTRY_COMPARE_WITH_TIMEOUT(NameOf(page, again), QStringLiteral("IPC-Again"), kServiceWaitMs);
    QVERIFY(!Listed(page, porch));
    QCOMPARE(page.Model()->Ticks().Ids(), QList<long long>{kNvrB});
    QCOMPARE(page.Model()->index(RowOf(page, again), 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void TstDevOtherProgram::pencilAfterTickedRowDeletedElsewhere()
{
    DevEncode page;
    Show(page);
    Tick(page, {kNvrB});
    OtherProgram other(m_site->Path());
    QVERIFY(other.Ready());
    QCOMPARE(other.Make("delete " + QByteArray::number(kNvrB)), 0LL);
    QTRY_VERIFY_WITH_TIMEOUT(!Listed(page, kNvrB), kServiceWaitMs);
    page.findChild<DecodeManagerViewEx*>("oEncTableView")->viewport()->repaint();
    QString shown;
    bool came = false;
    ExpectModal<DevEncodeManageEditDlg>(g_pollers, came, [&shown](DevEncodeManageEditDlg* dlg) {
        QLineEdit* name = dlg->findChild<QLineEdit*>(QStringLiteral("devNameEdit"));
        shown = name->isHidden() ? QStringLiteral("(batch)") : name->text();
        Button(dlg, "Cancel")->click();
    });
    PressPencil(page, kIpcGate);
    QVERIFY(came);
    QCOMPARE(shown, QStringLiteral("IPC-Gate"));
}

// While the delete's question waits, the other program deletes a ticked device and adds
// another: Yes deletes the rest, not the new device.
void TstDevOtherProgram::deleteAnsweredAfterAReplacement()
{
    DevEncode page;
    OtherProgram other(m_site->Path());
    QVERIFY(other.Ready());
    const long long porch = other.Make("camera IPC-Porch");
    QVERIFY(porch > 0);
    QTRY_VERIFY_WITH_TIMEOUT(Listed(page, porch), kServiceWaitMs);
    Tick(page, {kNvrB, porch});
    bool came = false;
    long long again = -1;
    ExpectModal<MyMessagBox>(g_pollers, came, [&](MyMessagBox* box) {
        again = other.Make("replace " + QByteArray::number(porch) + " IPC-Again");
        QVERIFY(again > porch);
        QTRY_COMPARE_WITH_TIMEOUT(NameOf(page, again), QStringLiteral("IPC-Again"), kServiceWaitMs);
        box->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    SimControl::ClearCalls();
    page.on_oDelBtn_clicked();
    QVERIFY(came);
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsTaskRunning(), kServiceWaitMs);
    QCOMPARE(CallArgs("DevDelElements"), QStringList{QString::number(kNvrB)});
    CDeviceBean added;
    QCOMPARE(Svc()->DevGetElement(again, added), 0);
    QCOMPARE(added.strName, std::string("IPC-Again"));
}

static int RunDevOtherProgram(int argc, char** argv)
{
    return OtherProgram::Main<TstDevOtherProgram>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunDevOtherProgram)

#include "tst_dev_other_program.moc"
} // namespace tst_dev_other_program
