// The sequence editor: what OK sends (add or modify), its refusals, the input limits,
// the item limit of the channel tree, Add, Cancel, and which channels the tree offers.
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "custom_check.h"
#include "custom_edit.h"
#include "patrol_chn_panel.h"
#include "patrol_dlg.h"
#include "patrol_fixture.h"
#include "patrol_list.h"
#include "test_main.h"
#include "txt_err_code.h"

namespace tst_patrol_dlg {

using namespace PatrolFixture;

namespace {

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// As these accessors search by type and object name, a widget whose class or name changes is no
// longer found and the pointer is null.
CustomEdit* NameEdit(PatrolDlg& dlg) { return dlg.findChild<CustomEdit*>("oNameEdit"); }
CustomEdit* Interval(PatrolDlg& dlg) { return dlg.findChild<CustomEdit*>("oInterval"); }
MulitLineEdit* Remarks(PatrolDlg& dlg) { return dlg.findChild<MulitLineEdit*>("oDescEdit"); }
PatrolList* Items(PatrolDlg& dlg) { return dlg.findChild<PatrolList*>("oList"); }
PatrolChnPanel* Tree(PatrolDlg& dlg) { return dlg.findChild<PatrolChnPanel*>("oChn"); }
int Rows(PatrolDlg& dlg) { return Items(dlg)->GetRowCount(); }

// click() runs the connected slots before it returns, so the result of the dialog can be read
// right after it. A disabled button ignores the call.
void Click(PatrolDlg& dlg, const char* name) { dlg.findChild<QPushButton*>(name)->click(); }

// Checks a node of the tree as the operator does.
void Check(PatrolDlg& dlg, qlonglong id, int nodeType)
{
    QModelIndex index = PanelFixture::IndexOf(Tree(dlg), id, nodeType);
    // A failed QVERIFY returns from this helper only. The test is marked as failed, but the caller
    // goes on with its next step.
    QVERIFY(index.isValid());
    PanelFixture::Model(Tree(dlg))->setData(index, Qt::Checked, Qt::CheckStateRole);
}

QList<CHN_ID> TreeChecks(PatrolDlg& dlg)
{
    QList<CHN_ID> ids;
    Tree(dlg)->GetSelectChannels(ids, false);
    return ids;
}

// Counts attempts since the last ClearCalls, including those the library refused: an empty
// interval gives one call and one notice.
int Sent()
{
    return int(SimControl::CallsOf("PatrolAddElement").size() + SimControl::CallsOf("PatrolModifyElement").size());
}

// Puts a whole record in one string, so that one comparison covers every field and the order of
// the items. The form is name|remarks|interval|enable|items, each item being
// channel/stream/preset, as in "Night|gates|45|0|" followed by the items joined with commas.
QString Describe(const CPatrolBean& p)
{
    QStringList items;
    for (const CPatrolRes& r : p.vecRes)
        items << QString("%1/%2/%3").arg(r.lChnId).arg(r.nStream).arg(r.nPreset);
    return QString("%1|%2|%3|%4|%5")
        .arg(QString::fromStdString(p.strName), QString::fromStdString(p.strRemarks))
        .arg(p.nInterval)
        .arg(p.nEnable)
        .arg(items.join(','));
}

// The tests take back() of this list as the sequence added last. The list must not be empty then,
// so back() is used only after an add that should have succeeded.
std::list<CPatrolBean> Stored()
{
    std::list<CPatrolBean> all;
    Svc()->PatrolQueryElement(all, 1);
    return all;
}

CPatrolBean StoredSequence(const std::vector<CPatrolRes>& items)
{
    CPatrolBean patrol;
    patrol.strName = "Round";
    patrol.strRemarks = "east side";
    patrol.nInterval = 20;
    patrol.nEnable = 1;
    patrol.vecRes = items;
    return patrol;
}

}  // namespace

class TstPatrolDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sendsTheRecord_data();
    void sendsTheRecord();
    void refusals_data();
    void refusals();
    void resendAfterRefusal();
    void intervalClamps_data();
    void intervalClamps();
    void textLimits();
    void itemLimitOfTheTree();
    void addChannels();
    void cancelSendsNothing();
    void treeOffersVideoOfEncoders();

private:
    // Created in init and deleted in cleanup, once for each test or data row.
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstPatrolDlg::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    // The directory is removed when init returns, so LoadSite has to be done with its files by
    // then.
    QTemporaryDir dir;
    QVERIFY(LoadSite(dir));
    m_notices = new Notices;
}

void TstPatrolDlg::cleanup()
{
    // Deleted in the reverse order of creation, so the notices go while the site still exists.
    delete m_notices;
    delete m_site;
}

void TstPatrolDlg::sendsTheRecord_data()
{
    QTest::addColumn<bool>("edit");
    QTest::newRow("new sequence") << false;
    QTest::newRow("stored sequence") << true;
}

void TstPatrolDlg::sendsTheRecord()
{
    QFETCH(bool, edit);
    CPatrolBean stored = StoredSequence({Item(Chn(kIpc, 1), 2, 1), Item(Chn(kNvr, 1), 0)});
    // The test relies on this call to put the new id in stored.lId: the dialog is opened on this
    // record, and the id is used below to read the result back.
    if (edit)
        QCOMPARE(Svc()->PatrolAddElement(stored), 0);
    // Without this the add made by the setup would count, and the edit case expects no call of
    // PatrolAddElement.
    SimControl::ClearCalls();
    // Taken after the setup, so an edit must leave the count as it is and a new sequence must
    // raise it by one.
    const int before = int(Stored().size());

    PatrolDlg dlg(edit ? &stored : nullptr);
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QString("Sequence Resource Info"));
    if (edit) {
        QCOMPARE(NameEdit(dlg)->text(), QString("Round"));
        QCOMPARE(Interval(dlg)->text(), QString("20"));
        QCOMPARE(Remarks(dlg)->toPlainText(), QString("east side"));
        QVERIFY(dlg.findChild<CustomCheck*>("oEnable")->IsChecked());
        QCOMPARE(Rows(dlg), 2);
    } else {
        // The expected interval comes from a default record, so the test follows the default of
        // the class instead of repeating its value.
        const CPatrolBean defaults;
        QCOMPARE(Interval(dlg)->text(), QString::number(defaults.nInterval));
        QCOMPARE(Rows(dlg), 0);
    }
    // Each new value differs from the stored one (Round, 20, east side, enabled), so a field the
    // dialog failed to send would show in the final comparison.
    NameEdit(dlg)->setText("Night");
    Interval(dlg)->setText("45");
    Remarks(dlg)->setPlainText("gates");
    dlg.findChild<CustomCheck*>("oEnable")->SetChecked(false);
    // Checking a node only marks it; btnStep1 is what turns the marked channels into rows of the
    // table.
    Check(dlg, Chn(kNvr, 2), TREE_NODE_CHN_VIDEO);
    Click(dlg, "btnStep1");
    Click(dlg, "btnOk");

    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(int(SimControl::CallsOf("PatrolAddElement").size()), edit ? 0 : 1);
    QCOMPARE(int(SimControl::CallsOf("PatrolModifyElement").size()), edit ? 1 : 0);
    QCOMPARE(int(Stored().size()), edit ? before : before + 1);
    CPatrolBean read;
    const long long id = edit ? stored.lId : Stored().back().lId;
    QCOMPARE(Svc()->PatrolGetElement(id, read), 0);
    // The new item's automatic stream is offered as "Sub" on a channel with two streams.
    const QString added = QString("%1/1/0").arg(Chn(kNvr, 2));
    // Ends with a comma because Describe joins the items with commas, so the added item can follow
    // directly. The two stored items must keep their streams and preset, 2/1 and 0/0, and stay in
    // front of the new one.
    const QString kept = QString("%1/2/1,%2/0/0,").arg(Chn(kIpc, 1)).arg(Chn(kNvr, 1));
    QCOMPARE(Describe(read), QString("Night|gates|45|0|") + (edit ? kept : QString()) + added);
}

void TstPatrolDlg::refusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("interval");
    // channels and streams are read by the same index, so both lists need the same length.
    QTest::addColumn<QList<qlonglong>>("channels");  // items of the stored sequence opened
    QTest::addColumn<QList<int>>("streams");
    QTest::addColumn<QString>("notice");            // "" accepted
    QTest::addColumn<int>("sent");

    // The site has no channel 99 on this recorder; a sequence may still refer to it.
    const qlonglong two = Chn(kNvr, 2), unknown = Chn(kNvr, 99), one = Chn(kNvr, 1);
    QTest::newRow("empty name") << "" << "10" << QList<qlonglong>{two} << QList<int>{0}
                                << "Please enter sequence resource name." << 0;
    // Only an empty name is refused. Three spaces are sent as they are, and the stored name is
    // compared with them.
    QTest::newRow("blank name passes") << "   " << "10" << QList<qlonglong>{two} << QList<int>{0} << "" << 1;
    QTest::newRow("no rows") << "Night" << "10" << QList<qlonglong>{} << QList<int>{}
                             << "Please add at least one video channel." << 0;
    // The table has two rows here, but neither is a channel the site knows, so the refusal is the
    // same as for an empty table.
    QTest::newRow("only unknown channels") << "Night" << "10" << QList<qlonglong>{unknown, unknown}
                                           << QList<int>{0, 1} << "Please add at least one video channel." << 0;
    // The unknown row is dropped without a notice and the other is sent, leaving one item in the
    // stored sequence.
    QTest::newRow("unknown channel left out") << "Night" << "10" << QList<qlonglong>{unknown, two}
                                              << QList<int>{0, 1} << "" << 1;
    // Stream 2 is kept on the kIpc channel in sendsTheRecord, but on this channel it leaves the
    // row with no stream chosen. One such row holds back the whole sequence, although the first
    // row is complete.
    QTest::newRow("row without stream") << "Night" << "10" << QList<qlonglong>{two, one} << QList<int>{0, 2}
                                        << "Please select a stream type." << 0;
    // The dialog does not check for an empty interval itself. The record goes out, hence one call,
    // and the text shown is the library's.
    QTest::newRow("empty interval refused by the library") << "Night" << "" << QList<qlonglong>{two}
                                                           << QList<int>{0} << "Invalid parameter." << 1;
}

void TstPatrolDlg::refusals()
{
    QFETCH(QString, name);
    QFETCH(QString, interval);
    QFETCH(QList<qlonglong>, channels);
    QFETCH(QList<int>, streams);
    QFETCH(QString, notice);
    QFETCH(int, sent);

    std::vector<CPatrolRes> items;
    for (int i = 0; i < channels.size(); ++i)
        items.push_back(Item(channels[i], streams[i]));
    PatrolDlg dlg(nullptr);
    // The rows are loaded straight into the table because an unknown channel has no node in the
    // tree to check. The dialog was opened without a record, so OK adds a sequence.
    Items(dlg)->LoadItems(items);
    dlg.show();
    NameEdit(dlg)->setText(name);
    Interval(dlg)->setText(interval);
    Remarks(dlg)->setPlainText("kept");
    SimControl::ClearCalls();
    Click(dlg, "btnOk");
    m_notices->Settle();

    QCOMPARE(Sent(), sent);
    // Both accepted rows of the table must end in a single item for channel 2 of kNvr. A new
    // accepted row has to keep to that or the checks below need to change.
    if (notice.isEmpty()) {
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(m_notices->texts.isEmpty());
        CPatrolBean read;
        QCOMPARE(Svc()->PatrolGetElement(Stored().back().lId, read), 0);
        QCOMPARE(QString::fromStdString(read.strName), name);
        QCOMPARE(int(read.vecRes.size()), 1);
        QCOMPARE(read.vecRes.front().lChnId, Chn(kNvr, 2));
        return;
    }
    QVERIFY(dlg.isVisible());
    QCOMPARE(m_notices->texts, QStringList{notice});
    QCOMPARE(m_notices->types, QList<int>{0});
    // Nothing the operator entered is lost.
    QCOMPARE(NameEdit(dlg)->text(), name);
    QCOMPARE(Interval(dlg)->text(), interval);
    QCOMPARE(Remarks(dlg)->toPlainText(), QString("kept"));
    // Unknown channels still count here: they are left out of what is sent, not taken out of the
    // table.
    QCOMPARE(Rows(dlg), channels.size());
}

void TstPatrolDlg::resendAfterRefusal()
{
    PatrolDlg dlg(nullptr);
    dlg.show();
    NameEdit(dlg)->setText("Night");
    Check(dlg, Chn(kIpc, 1), TREE_NODE_CHN_VIDEO);
    Click(dlg, "btnStep1");
    SimControl::ClearCalls();
    SimControl::ForceResult("PatrolAddElement", 2033, 1);
    Click(dlg, "btnOk");
    m_notices->Settle();
    QVERIFY(dlg.isVisible());
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2033)});
    Click(dlg, "btnOk");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The refused call and the accepted one are both recorded.
    QCOMPARE(int(SimControl::CallsOf("PatrolAddElement").size()), 2);
    QCOMPARE(QString::fromStdString(Stored().back().strName), QString("Night"));
}

void TstPatrolDlg::intervalClamps_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("below the range") << "3" << "5";
    QTest::newRow("above the range") << "999" << "300";
    QTest::newRow("inside") << "42" << "42";
    QTest::newRow("lowest") << "5" << "5";
    // The fourth digit is dropped, which leaves 300, the top of the range. In the next row only
    // the 1 gets in, and it is then raised to 5.
    QTest::newRow("four digits cannot be typed") << "3000" << "300";
    QTest::newRow("letters cannot be typed") << "a1b" << "5";
}

void TstPatrolDlg::intervalClamps()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    PatrolDlg dlg(nullptr);
    dlg.show();
    // Focus and key events need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    CustomEdit* edit = Interval(dlg);
    edit->setFocus();
    // The field opens with the default interval, and the typed digits would be added to it.
    edit->clear();
    QTest::keyClicks(edit, typed);
    // The range is applied when the editing ends, not at each key: the 4 of "42" is below 5 and
    // still has to stay until the 2 is typed.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), shown);
}

void TstPatrolDlg::textLimits()
{
    PatrolDlg dlg(nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    CustomEdit* name = NameEdit(dlg);
    name->setFocus();
    // One character more than fits; the extra one is dropped and no notice is needed for it.
    QTest::keyClicks(name, QString(65, 'n'));
    QCOMPARE(name->text(), QString(64, 'n'));
    MulitLineEdit* remarks = Remarks(dlg);
    remarks->setFocus();
    QTest::keyClicks(remarks, QString(130, 'r'));
    QCOMPARE(remarks->toPlainText(), QString(128, 'r'));
}

void TstPatrolDlg::itemLimitOfTheTree()
{
    // All 250 items are the same channel, so the limit of 256 counts rows and not different
    // channels.
    std::vector<CPatrolRes> items(250, Item(Chn(kNvr, 4), 0));
    CPatrolBean stored = StoredSequence(items);
    QCOMPARE(Svc()->PatrolAddElement(stored), 0);
    PatrolDlg dlg(&stored);
    dlg.show();
    QCOMPARE(Rows(dlg), 250);

    // 250 + 7 is one past the limit: the checks go back and the operator is told.
    Check(dlg, kSeven, TREE_NODE_DEVICE);
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList{"The number of selected video channels reached the upper limit."});
    // This notice has type 1, while the refusals of OK have type 0.
    QCOMPARE(m_notices->types, QList<int>{1});
    // The whole device is unchecked, not only the one channel too many: six of its seven would
    // have fitted.
    QVERIFY(TreeChecks(dlg).isEmpty());

    // 250 + 6 reaches the limit and is allowed; Add fills the table to it.
    Check(dlg, kSix, TREE_NODE_DEVICE);
    m_notices->Settle();
    // Still the one notice from before, so reaching 256 exactly is not reported.
    QCOMPARE(m_notices->texts.size(), 1);
    QCOMPARE(TreeChecks(dlg).size(), 6);
    Click(dlg, "btnStep1");
    QCOMPARE(Rows(dlg), 256);
    QVERIFY(TreeChecks(dlg).isEmpty());

    // Full: one more check is undone.
    Check(dlg, Chn(kNvr, 1), TREE_NODE_CHN_VIDEO);
    m_notices->Settle();
    // With 256 rows in the table a single channel makes 257, which brings a second notice.
    QCOMPARE(m_notices->texts.size(), 2);
    QVERIFY(TreeChecks(dlg).isEmpty());
}

void TstPatrolDlg::addChannels()
{
    PatrolDlg dlg(nullptr);
    dlg.show();
    Click(dlg, "btnStep1");
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList{"Please select at least one channel."});
    QCOMPARE(Rows(dlg), 0);

    // One channel added twice gives two items.
    Check(dlg, Chn(kNvr, 2), TREE_NODE_CHN_VIDEO);
    // Add clears the checks, so checking the same channel again below is a new selection and not a
    // repeat of one still set.
    Click(dlg, "btnStep1");
    Check(dlg, Chn(kNvr, 2), TREE_NODE_CHN_VIDEO);
    Click(dlg, "btnStep1");
    QCOMPARE(Rows(dlg), 2);
    NameEdit(dlg)->setText("Twice");
    Click(dlg, "btnOk");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const CPatrolBean stored = Stored().back();
    QCOMPARE(QString::fromStdString(stored.strName), QString("Twice"));
    QCOMPARE(int(stored.vecRes.size()), 2);
    QCOMPARE(stored.vecRes[0].lChnId, Chn(kNvr, 2));
    QCOMPARE(stored.vecRes[1].lChnId, Chn(kNvr, 2));
}

void TstPatrolDlg::cancelSendsNothing()
{
    CPatrolBean stored = StoredSequence({Item(Chn(kNvr, 2), 0)});
    QCOMPARE(Svc()->PatrolAddElement(stored), 0);
    // Drops the add from the setup, so Sent() counts only what the dialog does.
    SimControl::ClearCalls();
    PatrolDlg dlg(&stored);
    dlg.show();
    NameEdit(dlg)->setText("Changed");
    Click(dlg, "btnCancel");
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(Sent(), 0);
    CPatrolBean read;
    // Read into a second record from the service: the dialog was given a pointer to stored, so
    // stored alone would not show what the library holds.
    QCOMPARE(Svc()->PatrolGetElement(stored.lId, read), 0);
    QCOMPARE(QString::fromStdString(read.strName), QString("Round"));
}

void TstPatrolDlg::treeOffersVideoOfEncoders()
{
    PatrolDlg dlg(nullptr);
    dlg.show();
    // Video channels of classes 0, 4 and 5 only: no storage box, no decoder, and not the
    // recorder's audio channel. A device with one channel shows as that channel.
    const QStringList tree = PanelFixture::Dump(Tree(dlg)).mid(1);
    // The first line of the dump is cut off above, so the list starts with the devices. Two more
    // spaces mean one level down.
    QStringList expected = {"  NVR(4/4)", "    NVR-CH01", "    NVR-CH02", "    NVR-CH03", "    NVR-CH04",
                            "  IPC-CH01", "  Face-CH01", "  Vehicle-CH01", "  Seven(7/7)"};
    // The 0 in the name is fixed text, which is enough for channel numbers of one digit.
    for (int i = 1; i <= 7; ++i)
        expected << QString("    Seven-CH0%1").arg(i);
    expected << "  Six(6/6)";
    for (int i = 1; i <= 6; ++i)
        expected << QString("    Six-CH0%1").arg(i);
    QCOMPARE(tree, expected);

    // A failing channel list is reported with the library's text.
    SimControl::ForceResult("DevGetChannelList", 5023);
    // The tree was filled when the dialog opened, so it has to ask for the channels again to meet
    // the forced failure.
    Tree(dlg)->ReloadTree();
    m_notices->Settle();
    // Ends the forced result here so that it does not outlast the reload.
    SimControl::ClearForced();
    // Asks only that the text is among the notices, not how often it was shown.
    QVERIFY(m_notices->texts.contains(TxtErrCode::GetInstance()->GetErrorText(5023)));
}

HALVERN_TEST_MAIN(TstPatrolDlg)
#include "tst_patrol_dlg.moc"
} // namespace tst_patrol_dlg
