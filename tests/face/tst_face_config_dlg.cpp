// The monitoring task editor over the demo site: defaults per kind, the ordered checks,
// the camera tree's devices and marks, the records sent when adding and modifying, a
// task that cannot be read, and the range of the validity edits.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTextEdit>
#include <QtTest>

#include "custom_edit.h"
#include "face_config_chn_panel.h"
#include "face_config_dlg.h"
#include "next_dialog.h"
#include "notices.h"
#include "panel_fixture.h"
#include "test_main.h"
#include "test_site.h"
#include "tree_item_bean.h"
#include "txt_err_code.h"

namespace tst_face_config_dlg {

using namespace PanelFixture;

namespace {

const char* const kMonitorMark = ":/pic/status/monitor_sign.png";
const CHN_ID kFace1 = MakeChnId(11, 1);
const CHN_ID kFace2 = MakeChnId(11, 2);

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Searches the whole widget tree below w by object name and type, and gives null when nothing
// matches.
template <class T> T* Child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QLatin1String(name));
}

// Returns a copy of the first task of this kind whose enable state matches, so the caller can edit
// it without touching the service.
CFaceTaskInfo TaskOf(int type, bool enabled)
{
    std::list<CFaceTaskInfo> tasks;
    Svc()->FaceGetTaskList(type, tasks);
    for (const CFaceTaskInfo& task : tasks)
        if ((task.nEnable == 1) == enabled)
            return task;
    // With no match the caller gets a default record; modifyKeepsEnableFlag checks the id to catch
    // that.
    return CFaceTaskInfo();
}

// Keeps the service's order, so comparing it with the combo box checks the order as well as the
// names.
QStringList LibNames(int type)
{
    std::list<CFaceLibInfo> libs;
    Svc()->FaceGetLib(type, libs);
    QStringList names;
    for (const CFaceLibInfo& lib : libs)
        names << QString::fromUtf8(lib.strName.c_str());
    return names;
}

QStringList ComboTexts(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Checks the channels in the dialog's camera tree.
void Check(FaceConfigDlg& dlg, QList<qlonglong> ids)
{
    // Adds to what is already checked: two calls with one channel each leave both channels
    // checked.
    Child<FaceConfigChnPanel>(&dlg, "olistPanel")->SetCheckItems(ids, TREE_NODE_CHN_VIDEO, true);
}

// Counts the show events of the object it filters.
class ShowCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++count;
        // False lets the event go on to the dialog, so counting does not change how it behaves.
        return false;
    }
};

} // namespace

class TstFaceConfigDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaults_data();
    void defaults();
    void checksInOrderThenAdd();
    void treeListsFaceDevicesWithMarks();
    void modifyKeepsEnableFlag();
    void failedReadOpensNoDialog();
    void serviceRefusalKeepsDialog();
    void validityRange();

private:
    TestSite* m_site = nullptr;
};

void TstFaceConfigDlg::init()
{
    // Each test function and each data row gets a site of its own, so tasks added or changed by
    // one are not seen by the next.
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstFaceConfigDlg::cleanup()
{
    QVERIFY(DisarmNextDialogs());
    delete m_site;
}

void TstFaceConfigDlg::defaults_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("tip");
    QTest::newRow("blacklist") << 0 << "Alarm reports when similarity exceeds the threshold";
    QTest::newRow("whitelist") << 1 << "Alarm reports when similarity is below the threshold";
    // Kind 5 is neither a blacklist nor a whitelist, so the dialog has to cope with an empty tip
    // and no libraries.
    QTest::newRow("other kind") << 5 << "";
}

void TstFaceConfigDlg::defaults()
{
    QFETCH(int, type);
    QFETCH(QString, tip);
    // With -1 as the task id the dialog starts a new task; the second argument is the kind.
    FaceConfigDlg dlg(-1, type, nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Monitoring Task"));
    auto* name = Child<CustomEdit>(&dlg, "oNameEdit");
    QCOMPARE(name->text(), QString());
    QCOMPARE(name->maxLength(), 20);
    QCOMPARE(name->toolTip(), QStringLiteral("1 to 20 characters"));
    auto* libs = Child<QComboBox>(&dlg, "oLibCombo");
    // Nothing is chosen beforehand, even when libraries exist, so the user has to pick one before
    // saving.
    QCOMPARE(libs->currentIndex(), -1);
    // Kinds above 1 get an empty combo box; for 0 and 1 it lists the service's libraries in their
    // order.
    QCOMPARE(ComboTexts(libs), type > 1 ? QStringList() : LibNames(type));
    const QDate today = QDate::currentDate();
    QCOMPARE(Child<QDateTimeEdit>(&dlg, "dateTimeEdit_start")->dateTime(), QDateTime(today, QTime(0, 0, 0)));
    QCOMPARE(Child<QDateTimeEdit>(&dlg, "dateTimeEdit_end")->dateTime(), QDateTime(today, QTime(23, 59, 59)));
    QCOMPARE(Child<QDateTimeEdit>(&dlg, "dateTimeEdit_start")->displayFormat(), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    QVERIFY(Child<QDateTimeEdit>(&dlg, "dateTimeEdit_end")->calendarPopup());
    auto* slider = Child<QSlider>(&dlg, "sliderPublic");
    auto* percent = Child<QLabel>(&dlg, "Percentage");
    QCOMPARE(slider->value(), 90);
    QCOMPARE(percent->text(), QStringLiteral("90%"));
    // The slider limits what it is given to its own range, and the label follows: 0 becomes 1% and
    // 500 becomes 100%.
    slider->setValue(0);
    QCOMPARE(percent->text(), QStringLiteral("1%"));
    slider->setValue(500);
    QCOMPARE(percent->text(), QStringLiteral("100%"));
    QCOMPARE(dlg.findChildren<QLabel*>(QStringLiteral("TipText")).first()->text(), tip);
    QCOMPARE(dlg.findChildren<QPushButton*>(QStringLiteral("Star")).size(), 3);
}

void TstFaceConfigDlg::checksInOrderThenAdd()
{
    Notices notices;
    FaceConfigDlg dlg(-1, 0, nullptr);
    auto* name = Child<CustomEdit>(&dlg, "oNameEdit");
    auto* libs = Child<QComboBox>(&dlg, "oLibCombo");
    auto* start = Child<QDateTimeEdit>(&dlg, "dateTimeEdit_start");
    auto* end = Child<QDateTimeEdit>(&dlg, "dateTimeEdit_end");
    auto* ok = Child<QPushButton>(&dlg, "btnOk");
    // Calls made while the dialog was being built are dropped, so the counts below come from the
    // OK button alone.
    SimControl::ClearCalls();

    // Each check stops the save; the later fields are all wrong at each step.
    end->setDateTime(start->dateTime());
    // Name, library, times and channels are all wrong here, yet only the name is reported, because
    // a save stops at its first failed check.
    ok->click();
    name->setText(QStringLiteral("  "));  // blanks are a name
    ok->click();
    // With name and library in order, the times are next. They are equal, which is refused too:
    // the start has to be strictly earlier.
    libs->setCurrentIndex(1);
    ok->click();
    // A valid period leaves the missing channels as the only thing to complain about.
    start->setDateTime(QDateTime(QDate(2030, 1, 1), QTime(8, 0, 0)));
    end->setDateTime(QDateTime(QDate(2030, 6, 1), QTime(18, 30, 0)));
    ok->click();
    notices.Settle(4);
    QCOMPARE(notices.texts, QStringList({"Please enter a task name.", "Please select a library.",
                                "The start time should be earlier than the end time.",
                                "Please select at least one channel."}));
    // The missing channel is reported with another notice type than the three checks before it.
    QCOMPARE(notices.types, QList<int>({0, 0, 0, 1}));
    QVERIFY(SimControl::CallsOf("FaceAddTaskInfo").empty());
    // Rejected is also the result of a dialog that was never closed, so this shows that none of
    // the four clicks accepted it.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));

    // Checked in reverse, sent in tree order.
    Check(dlg, {kFace2});
    Check(dlg, {kFace1});
    Child<QSlider>(&dlg, "sliderPublic")->setValue(77);
    Child<QTextEdit>(&dlg, "discript_textEdit")->setPlainText(QStringLiteral("Lobby, night shift"));
    // The id of a task that existed before the save. The new task must not reuse it.
    const int before = int(TaskOf(0, true).lId);
    ok->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(int(SimControl::CallsOf("FaceAddTaskInfo").size()), 1);
    std::list<CFaceTaskInfo> tasks;
    Svc()->FaceGetTaskList(0, tasks);
    // The new task is expected at the end of the list. The reference is valid as long as the local
    // list lives.
    const CFaceTaskInfo& added = tasks.back();
    QVERIFY(added.lId != before);
    QCOMPARE(QString::fromUtf8(added.strName.c_str()), QStringLiteral("  "));
    QCOMPARE(added.nEnable, 1);
    // The combo box keeps the library id as item data, so the id that was sent can be compared
    // with the chosen entry.
    QCOMPARE(added.lLibId, libs->itemData(1).toLongLong());
    QCOMPARE(added.nLibType, 0);
    QCOMPARE(added.nThreshold, 77);
    QCOMPARE(QString::fromUtf8(added.strRemark.c_str()), QStringLiteral("Lobby, night shift"));
    QCOMPARE(added.lstChnId, std::list<long long>({kFace1, kFace2}));
    // The edits hold local time and the record holds seconds since 1970, so the expected values go
    // through the same conversion.
    QCOMPARE(added.nStartTime, QDateTime(QDate(2030, 1, 1), QTime(8, 0, 0)).toTime_t());
    QCOMPARE(added.nEndTime, QDateTime(QDate(2030, 6, 1), QTime(18, 30, 0)).toTime_t());
}

void TstFaceConfigDlg::treeListsFaceDevicesWithMarks()
{
    FaceConfigDlg dlg(-1, 0, nullptr);
    auto* panel = Child<FaceConfigChnPanel>(&dlg, "olistPanel");
    QVERIFY(Node(panel, kFace1, TREE_NODE_CHN_VIDEO));
    QVERIFY(Node(panel, kFace2, TREE_NODE_CHN_VIDEO));
    QVERIFY(!IndexOf(panel, MakeChnId(12, 1), TREE_NODE_CHN_VIDEO).isValid());  // 0x08 only
    // Every listed channel's device carries bit 0x04, and a used channel the mark.
    int channels = 0;
    // A std::function, because the lambda calls itself for the children of each node and needs a
    // name it can capture.
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < Model(panel)->rowCount(parent); ++row) {
            const QModelIndex index = Model(panel)->index(row, 0, parent);
            auto* node = static_cast<TreeItem*>(index.internalPointer());
            if (node->bean.nodeType == TREE_NODE_CHN_VIDEO) {
                ++channels;
                CDeviceBean device;
                const CHN_ID chn = node->bean.IdValue();
                // A failed check inside the lambda returns from that call only. The failure is
                // recorded, but the walk goes on in the calls above it.
                QCOMPARE(Svc()->DevGetElement(ChnToDevId(chn), device), 0);
                // Tests one bit, so a device with further capabilities also passes.
                QVERIFY(device.nSmartCap & 0x04);
                // Compared in both directions: a used channel must carry the mark and an unused
                // one must not.
                QCOMPARE(node->marks.contains(QLatin1String(kMonitorMark)), Svc()->isFaceChnMonitor(chn) == 1);
                QVERIFY(Model(panel)->flags(index) & Qt::ItemIsUserCheckable);
            }
            walk(index);
        }
    };
    walk(QModelIndex());
    // Without this the test would pass on an empty tree, since the checks in the walk would never
    // run.
    QVERIFY(channels >= 2);
    QVERIFY(Node(panel, kFace1, TREE_NODE_CHN_VIDEO)->marks.contains(QLatin1String(kMonitorMark)));

    // A used channel can still be checked and sent; the service decides.
    Check(dlg, {kFace1});
    QList<CHN_ID> ids;
    QVERIFY(panel->GetSelectChannels(ids, false));
    QCOMPARE(ids, QList<CHN_ID>({kFace1}));
}

void TstFaceConfigDlg::modifyKeepsEnableFlag()
{
    // The blacklist task over both face channels, disabled.
    CFaceTaskInfo off = TaskOf(0, true);
    // A default record from TaskOf would have no valid id, and the rest of the test would then run
    // on no task at all.
    QVERIFY(off.lId > 0);
    // The task is disabled through the service before the dialog reads it, so the flag the dialog
    // has to keep differs from the 1 that a new task gets.
    off.nEnable = 0;
    QCOMPARE(Svc()->FaceModifyTaskInfo(off), 0);
    // The order counts here: the same list is compared below with the channels as the tree returns
    // them.
    QCOMPARE(off.lstChnId, std::list<long long>({kFace1, kFace2}));
    Notices notices;
    SimControl::ClearCalls();
    FaceConfigDlg dlg(int(off.lId), 0, nullptr);
    QVERIFY(dlg.IsReady());
    QCOMPARE(Child<CustomEdit>(&dlg, "oNameEdit")->text(), QString::fromUtf8(off.strName.c_str()));
    // Compares the library id behind the entry and not its text, so equal names could not hide a
    // wrong choice.
    QCOMPARE(Child<QComboBox>(&dlg, "oLibCombo")->currentData().toLongLong(), off.lLibId);
    QCOMPARE(Child<QDateTimeEdit>(&dlg, "dateTimeEdit_start")->dateTime().toTime_t(), off.nStartTime);
    QCOMPARE(Child<QDateTimeEdit>(&dlg, "dateTimeEdit_end")->dateTime().toTime_t(), off.nEndTime);
    QCOMPARE(Child<QSlider>(&dlg, "sliderPublic")->value(), off.nThreshold);
    QCOMPARE(Child<QLabel>(&dlg, "Percentage")->text(), QStringLiteral("%1%").arg(off.nThreshold));
    QCOMPARE(Child<QTextEdit>(&dlg, "discript_textEdit")->toPlainText(), QString::fromUtf8(off.strRemark.c_str()));
    QList<CHN_ID> checked;
    QVERIFY(Child<FaceConfigChnPanel>(&dlg, "olistPanel")->GetSelectChannels(checked, false));
    QCOMPARE(std::list<long long>(checked.begin(), checked.end()), off.lstChnId);

    // The threshold is the only field changed, so the other values that are saved must come from
    // what the dialog read.
    Child<QSlider>(&dlg, "sliderPublic")->setValue(42);
    Child<QPushButton>(&dlg, "btnOk")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(int(SimControl::CallsOf("FaceModifyTaskInfo").size()), 1);
    // Saving an existing task must not create a second one.
    QVERIFY(SimControl::CallsOf("FaceAddTaskInfo").empty());
    // Read back from the service, so the checks see what was stored and not what the dialog shows.
    CFaceTaskInfo stored;
    QCOMPARE(Svc()->FaceGetTaskInfo(off.lId, stored), 0);
    QCOMPARE(stored.nThreshold, 42);
    QCOMPARE(stored.nEnable, 0);  // still disabled
    QCOMPARE(stored.strName, off.strName);
}

void TstFaceConfigDlg::failedReadOpensNoDialog()
{
    const CFaceTaskInfo on = TaskOf(0, true);
    Notices notices;
    // Has to be set before the dialog is made, because its constructor reads the task. The last
    // argument limits the forced result to one call, so the read at the end succeeds again.
    SimControl::ForceResult("FaceGetTaskInfo", 8, 1);
    SimControl::ClearCalls();
    {
        FaceConfigDlg dlg(int(on.lId), 0, nullptr);
        QVERIFY(!dlg.IsReady());
        ShowCounter shows;
        // Installed before exec() so that no show event can be missed.
        dlg.installEventFilter(&shows);
        // Queued before exec() and run by its event loop, so a dialog that does open is closed
        // again and the test cannot hang.
        QTimer::singleShot(0, &dlg, [&dlg] { dlg.reject(); });  // should it open after all
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QCOMPARE(shows.count, 0);
        // OK on what the failed read left would overwrite the task; it is never offered.
    }
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>({0}));
    QCOMPARE(notices.texts, QStringList({TxtErrCode::GetInstance()->GetErrorText(8)}));
    // The failed read must not lead to a write. The stored name is then checked as well.
    QVERIFY(SimControl::CallsOf("FaceModifyTaskInfo").empty());
    CFaceTaskInfo stored;
    QCOMPARE(Svc()->FaceGetTaskInfo(on.lId, stored), 0);
    QCOMPARE(stored.strName, on.strName);
}

void TstFaceConfigDlg::serviceRefusalKeepsDialog()
{
    Notices notices;
    FaceConfigDlg dlg(-1, 0, nullptr);
    Child<CustomEdit>(&dlg, "oNameEdit")->setText(QStringLiteral("Gate"));
    Child<QComboBox>(&dlg, "oLibCombo")->setCurrentIndex(0);
    Check(dlg, {kFace2});
    // Refuses one call only, so the second click on OK reaches the service normally.
    SimControl::ForceResult("FaceAddTaskInfo", 2106, 1);
    Child<QPushButton>(&dlg, "btnOk")->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList({TxtErrCode::GetInstance()->GetErrorText(2106)}));
    // After the refusal the dialog has not been accepted and the typed name is still there, so the
    // user can try again without filling in the form anew.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(Child<CustomEdit>(&dlg, "oNameEdit")->text(), QStringLiteral("Gate"));
    // The same input is sent again with nothing changed, and this time it is accepted.
    Child<QPushButton>(&dlg, "btnOk")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void TstFaceConfigDlg::validityRange()
{
    FaceConfigDlg dlg(-1, 0, nullptr);
    const QDateTime first = QDateTime::fromSecsSinceEpoch(0).toLocalTime();
    // The later of local midnight and the epoch in local time. At UTC+8 the epoch is 08:00 on 1
    // January, so that is the limit; at UTC-5 it falls on 31 December 1969, so midnight is. Either
    // way the seconds cannot be negative.
    const QDateTime low = qMax(QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0)), first);
    const QDateTime high(QDate(2037, 12, 31), QTime(23, 59, 59));
    for (const char* name : {"dateTimeEdit_start", "dateTimeEdit_end"}) {
        auto* edit = Child<QDateTimeEdit>(&dlg, name);
        QCOMPARE(edit->minimumDateTime(), low);
        QCOMPARE(edit->maximumDateTime(), high);
        // An hour before 1970 by the local clock lies below the limit in every zone, so the edit
        // moves it up to the limit.
        edit->setDateTime(QDateTime(QDate(1969, 12, 31), QTime(23, 0, 0)));
        QCOMPARE(edit->dateTime(), low);
        QVERIFY(edit->dateTime().toSecsSinceEpoch() >= 0);
        // Above the upper limit, so it falls back to the end of 2037.
        edit->setDateTime(QDateTime(QDate(2038, 1, 19), QTime(4, 0, 0)));
        QCOMPARE(edit->dateTime(), high);
        // 0x7fffffff is the largest number of seconds a signed 32-bit value can hold.
        QVERIFY(edit->dateTime().toSecsSinceEpoch() <= 0x7fffffffLL);
    }
}

HALVERN_TEST_MAIN(TstFaceConfigDlg)
#include "tst_face_config_dlg.moc"
} // namespace tst_face_config_dlg
