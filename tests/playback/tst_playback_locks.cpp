// The locked-recording list and the lock dialog over the stand-in's locks.
#include <QAbstractItemModelTester>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include "lists_fixture.h"
#include "playback_lock_detail.h"
#include "playback_lock_file.h"
#include "test_main.h"
#include "tree_view_ex.h"
#include "video_types.h"
#include "test_site.h"

namespace tst_playback_locks {

using namespace lists;

namespace {
const CHN_ID kNvr = MakeChnId(1, 1);
} // namespace

// Site and list are rebuilt around each test function and data row, so a test may remove or clear
// locks without affecting the next one. Most tests fetch the locks with SiteLocks, put them in the
// list with SetLocks and then compare rows, signals or the lock map with the fetched copy.
class TstPlaybackLocks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dialogLengths_data();
    void dialogLengths();
    void dialogStoredRange();
    void nodesAndUnknownChannel();
    void clicks();
    void unlock();
    void details();
    void removeLock();
    void selectLock();
    void modelTester();

private:
    RECORDLOCK_LIST SiteLocks();
    TestSite* m_site = nullptr;
    PlaybackLockFile* m_list = nullptr;
};

void TstPlaybackLocks::initTestCase()
{
    FixZone();
    // Both pointer types are signal arguments. QSignalSpy keeps arguments as QVariant, and unlock
    // reads a CPlaybackLockInfo pointer back out of one.
    qRegisterMetaType<CRecordBean*>();
    qRegisterMetaType<CPlaybackLockInfo*>();
}

void TstPlaybackLocks::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    // With the clock at noon of the next day, the locks searched up to the end of kDay lie in the
    // past.
    SimControl::SetNow(At(kDay.addDays(1), 12));
    m_list = new PlaybackLockFile;
    m_list->resize(228, 378);
}

void TstPlaybackLocks::cleanup()
{
    // The list goes before the site, the reverse of the order in init.
    delete m_list;
    m_list = nullptr;
    delete m_site;
    m_site = nullptr;
}

// Covers midnight of the day before kDay up to the last second of kDay. The search's return code
// is not looked at: a failure would show up as a short list. Tests that use front() and back() as
// different locks count on two results, which dialogStoredRange checks.
RECORDLOCK_LIST TstPlaybackLocks::SiteLocks()
{
    RECORDLOCK_LIST locks;
    CServiceManager::GetInstance()->AvSearchLockedRecord(kNvr, At(kDay.addDays(-1), 0), At(kDay, 23, 59, 59), 1, locks);
    return locks;
}

void TstPlaybackLocks::dialogLengths_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("notice"); // empty: accepted
    const QString order = "The start time should be earlier than the end time.";
    // The rows sit on both sides of each limit. 10 s and 86400 s (24 x 3600) are still accepted, 9
    // s and 86401 s are not.
    QTest::newRow("10 s") << 10 << QString();
    QTest::newRow("9 s") << 9 << "The minimum recording length is 10 seconds.";
    QTest::newRow("86400 s") << 86400 << QString();
    QTest::newRow("86401 s") << 86401 << "A maximum of 24 hours is allowed.";
    // A length of 0 or -60 is also below 10 seconds, yet the order notice is expected, so the
    // order of the times has to be tested before the minimum length.
    QTest::newRow("equal times") << 0 << order;
    QTest::newRow("reversed") << -60 << order;
}

void TstPlaybackLocks::dialogLengths()
{
    QFETCH(int, length);
    QFETCH(QString, notice);
    // Set up before the dialog, so it is in place when the click on the button raises a notice.
    Notices notices;
    CPlaybackLockInfo lock;
    lock.lChnId = kNvr;
    lock.nBegin = At(kDay, 8);
    // Begin is 08:00:00, so -60 ends at 07:59:00 and 86400 at 08:00:00 on the next day. A range
    // across midnight is therefore valid.
    lock.nEnd = lock.nBegin + length;
    PlaybackLockDetail dialog;
    dialog.SetLockInfo(&lock);
    QCOMPARE(dialog.findChild<QLineEdit*>("lineEditChannel")->text().isEmpty(), false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton* ok = dialog.findChild<QPushButton*>("btnOk");
    QVERIFY(ok && ok->isVisible());
    // 29 characters are typed, nine more than the dialog keeps.
    QTest::keyClicks(dialog.findChild<QTextEdit*>("oTextDescribe"), "Evidence kept for the insurer");
    QTest::mouseClick(ok, Qt::LeftButton);
    notices.Settle();
    if (notice.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(notices.texts.isEmpty());
        // The accepted range must come back with its length unchanged, neither rounded nor
        // clipped.
        QCOMPARE(dialog.m_lock.nEnd - dialog.m_lock.nBegin, length);
        // Remarks stop at 20 characters.
        QCOMPARE(dialog.m_lock.strRemarks, std::string("Evidence kept for th"));
    } else {
        // A refused range leaves the dialog open for correction and raises exactly one notice.
        QVERIFY(dialog.isVisible());
        QCOMPARE(notices.texts, QStringList{notice});
        QCOMPARE(notices.types, QList<int>{1});
    }
}

void TstPlaybackLocks::dialogStoredRange()
{
    RECORDLOCK_LIST locks = SiteLocks();
    QCOMPARE(int(locks.size()), 2);
    // A copy, so the remark set next does not touch the fetched list. A known remark gives the
    // read-only text field something to be compared with.
    CPlaybackLockInfo stored = locks.front();
    stored.strRemarks = "Kept";
    PlaybackLockDetail dialog;
    QCOMPARE(dialog.windowTitle(), QString("Details"));
    dialog.SetLockInfo(&stored);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.findChild<QDateTimeEdit*>("oBeginDateTime")->isReadOnly());
    QVERIFY(dialog.findChild<QDateTimeEdit*>("oEndDateTime")->isReadOnly());
    QVERIFY(dialog.findChild<QTextEdit*>("oTextDescribe")->isReadOnly());
    QCOMPARE(dialog.findChild<QTextEdit*>("oTextDescribe")->toPlainText(), QString("Kept"));
    // isVisible is false for every child of a hidden window, so this check means something only
    // because the dialog has been exposed first.
    QVERIFY(!dialog.findChild<QPushButton*>("btnOk")->isVisible());
    QPushButton* close = dialog.findChild<QPushButton*>("btnCancel");
    QCOMPARE(close->text(), QString("Close"));
    // The cast is there because QCOMPARE needs both sides to have the same type.
    QCOMPARE(dialog.findChild<QDateTimeEdit*>("oBeginDateTime")->dateTime().toSecsSinceEpoch(), qint64(stored.nBegin));
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TstPlaybackLocks::nodesAndUnknownChannel()
{
    RECORDLOCK_LIST locks = SiteLocks();
    m_list->SetLocks(kNvr, locks);
    TreeModel* model = m_list->Model();
    QCOMPARE(model->rowCount(), 1);
    const QModelIndex chn = model->index(0, 0);
    QCOMPARE(Node(chn)->bean.nodeType, 8);
    QCOMPARE(model->rowCount(chn), 2);
    TreeItem* first = Node(model->index(0, 0, chn));
    // The row label is built from both times joined by a tilde, and the rows keep the order of the
    // fetched list.
    QCOMPARE(first->bean.name, Text(locks.front().nBegin) + "~" + Text(locks.front().nEnd));
    QCOMPARE(first->icon, QString(":/pic/button/center_lock.png"));
    QCOMPARE(first->buttons.at(0), TreeItemButton(0, ":/pic/button/play_normal.png"));
    QCOMPARE(first->buttonHoverIcons, QStringList{":/pic/button/play_active.png"});

    const CHN_ID unknown = MakeChnId(1, 99);
    // A channel that cannot be resolved gets no row, but its locks are still stored, as the map
    // shows.
    m_list->SetLocks(unknown, locks);
    QCOMPARE(model->rowCount(), 0);
    ChannelLockMap kept;
    m_list->GetLockMap(kept);
    // operator[] would add an empty list for a missing channel, so the count of two proves the
    // locks are really there.
    QCOMPARE(int(kept[unknown].size()), 2);
    m_list->ClearLocks();
    // The map still holds the earlier entry when it is passed in again, so GetLockMap has to
    // replace its contents, not add to them.
    m_list->GetLockMap(kept);
    QVERIFY(kept.empty());
}

void TstPlaybackLocks::clicks()
{
    RECORDLOCK_LIST locks = SiteLocks();
    m_list->SetLocks(kNvr, locks);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list));
    TreeViewEx* view = m_list->View();
    // Rows under a collapsed channel have an empty visualRect, and the clicks below would miss
    // them.
    view->expandAll();
    // Grabbing paints the rows at once, before the item's rect is read to place the clicks.
    view->viewport()->grab();
    QStringList events;
    CRecordBean played;
    connect(m_list, &PlaybackLockFile::playRecord, this, [&](CRecordBean* r) {
        events << "play";
        // The record is copied inside the slot, so the checks after the click do not depend on how
        // long the pointer stays valid.
        played = *r;
    });
    connect(m_list, &PlaybackLockFile::show_lock, this, [&](CPlaybackLockInfo* l) {
        events << QString("show %1").arg(l->nBegin);
    });
    TreeModel* model = m_list->Model();
    const QModelIndex range = model->index(1, 0, model->index(0, 0));
    const int y = view->visualRect(range).center().y();
    const int right = Node(range)->rect.right();
    const QString show = QString("show %1").arg(locks.back().nBegin);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(60, y));
    QCOMPARE(events, QStringList{show});
    events.clear();
    // Twelve pixels in from the right edge lies on the play button. The press there plays the
    // range first and then still shows the lock, so both signals arrive in that order.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(right - 12, y));
    QCOMPARE(events, QStringList({"play", show}));
    QCOMPARE(played.lChnId, kNvr);
    QCOMPARE(played.nBegin, locks.back().nBegin);
    QCOMPARE(played.nEnd, locks.back().nEnd);
    QCOMPARE(played.nSource, int(locks.back().uSource));
    events.clear();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(60, y));
    // A simulated double click also sends ordinary presses, which may emit signals of their own.
    // Only the last two events are compared, and this check makes sure that many exist.
    QVERIFY(events.size() >= 2);
    QCOMPARE(events.mid(events.size() - 2), QStringList({"play", show}));
    events.clear();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model->index(0, 0)).center());
    QVERIFY(events.isEmpty());
}

void TstPlaybackLocks::unlock()
{
    RECORDLOCK_LIST locks = SiteLocks();
    m_list->SetLocks(kNvr, locks);
    QSignalSpy unlocked(m_list, &PlaybackLockFile::unlock_record);
    QPushButton* button = m_list->findChild<QPushButton*>("btnUnlock");
    QVERIFY(button);
    QCOMPARE(m_list->findChild<QPushButton*>("btnLockDetail")->toolTip(), QString("Details"));
    // First with no row chosen, then with the channel row current: neither may ask for an unlock.
    button->click();
    m_list->View()->setCurrentIndex(m_list->Model()->index(0, 0));
    button->click();
    QCOMPARE(unlocked.count(), 0);
    m_list->View()->setCurrentIndex(m_list->Model()->index(0, 0, m_list->Model()->index(0, 0)));
    button->click();
    QCOMPARE(unlocked.count(), 1);
    // The spy kept just the pointer, so the lock behind it must outlive the signal. Pointing it at
    // a temporary inside the list would break this read.
    CPlaybackLockInfo* lock = unlocked.at(0).at(0).value<CPlaybackLockInfo*>();
    ChannelLockMap kept;
    m_list->GetLockMap(kept);
    QCOMPARE(lock->strId, kept[kNvr].front().strId);
}

void TstPlaybackLocks::details()
{
    RECORDLOCK_LIST locks = SiteLocks();
    m_list->SetLocks(kNvr, locks);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list));
    QPushButton* button = m_list->findChild<QPushButton*>("btnLockDetail");
    // A channel row current: no dialog (a modal one would block this click).
    m_list->View()->setCurrentIndex(m_list->Model()->index(0, 0));
    bool openedForChannel = false;
    // If the click opened a modal dialog, its own event loop would run this timer, which notes the
    // dialog and closes it so that click() can return.
    QTimer::singleShot(0, this, [&openedForChannel] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            openedForChannel = true;
            modal->close();
        }
    });
    button->click();
    // Without a dialog the timer is still pending after the click, so it gets its turn here,
    // before the flag is read.
    RunTimersDueWithin(0);
    QVERIFY(!openedForChannel);
    // A stored range: the dialog opens read-only with only "Close".
    m_list->View()->setCurrentIndex(m_list->Model()->index(1, 0, m_list->Model()->index(0, 0)));
    QString closeText;
    // Both start with the failing value, so a timer that never reaches the dialog cannot pass the
    // checks at the end.
    bool okShown = true;
    // Queued before the click because click() does not return while the modal dialog is open.
    // Everything about the dialog has to be read from inside its event loop.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<PlaybackLockDetail*>(QApplication::activeModalWidget()), kServiceWaitMs);
        auto* dialog = qobject_cast<PlaybackLockDetail*>(QApplication::activeModalWidget());
        closeText = dialog->findChild<QPushButton*>("btnCancel")->text();
        okShown = dialog->findChild<QPushButton*>("btnOk")->isVisible();
        QCOMPARE(dialog->m_lock.strId, locks.back().strId);
        // Closing the dialog ends that loop and lets the blocked click() below return.
        dialog->findChild<QPushButton*>("btnCancel")->click();
    });
    button->click();
    QCOMPARE(closeText, QString("Close"));
    QVERIFY(!okShown);
}

void TstPlaybackLocks::removeLock()
{
    RECORDLOCK_LIST locks = SiteLocks();
    m_list->SetLocks(kNvr, locks);
    int rebuilds = 0;
    // Counts model resets, which tells a removal that rebuilt the tree from one that was turned
    // away.
    connect(m_list->Model(), &QAbstractItemModel::modelReset, this, [&rebuilds] { ++rebuilds; });
    CPlaybackLockInfo gone = locks.front();
    gone.nBegin = 0; // only the identifier counts
    m_list->RemoveLock(gone);
    QCOMPARE(rebuilds, 1);
    QCOMPARE(m_list->Model()->rowCount(m_list->Model()->index(0, 0)), 1);
    // Removing the same lock again finds nothing to take out, but the channel is known, so the
    // tree is rebuilt once more with its one remaining row.
    m_list->RemoveLock(gone);
    QCOMPARE(rebuilds, 2);
    QCOMPARE(m_list->Model()->rowCount(m_list->Model()->index(0, 0)), 1);
    // This channel was never given to SetLocks. The call must leave the model alone, so the count
    // stays at 2, and leave a log line instead.
    CPlaybackLockInfo elsewhere = locks.back();
    elsewhere.lChnId = MakeChnId(1, 3);
    m_list->RemoveLock(elsewhere);
    QCOMPARE(rebuilds, 2);
    QVERIFY(TestSite::Logged(3, QString("Del chn [%1] lock rec [%2] not exist")
                                    .arg(elsewhere.lChnId)
                                    .arg(QString::fromStdString(elsewhere.strId))));
    // The emptied channel keeps its row.
    CPlaybackLockInfo last = locks.back();
    m_list->RemoveLock(last);
    QCOMPARE(m_list->Model()->rowCount(), 1);
    QCOMPARE(m_list->Model()->rowCount(m_list->Model()->index(0, 0)), 0);
}

void TstPlaybackLocks::selectLock()
{
    RECORDLOCK_LIST locks = SiteLocks();
    m_list->SetLocks(kNvr, locks);
    CPlaybackLockInfo wanted = locks.back();
    wanted.strId.clear(); // equal by channel, source and range
    m_list->SelectLock(&wanted);
    TreeItem* current = m_list->Model()->GetCurrentItem();
    QVERIFY(current);
    QCOMPARE(current->bean.name, Text(wanted.nBegin) + "~" + Text(wanted.nEnd));
    // A null lock clears the current item and the selection, which are separate states in a Qt
    // view.
    m_list->SelectLock(nullptr);
    QVERIFY(!m_list->Model()->GetCurrentItem());
    QVERIFY(m_list->View()->selectionModel()->selectedIndexes().isEmpty());
    // One second more at the end is enough to match no row, so nothing becomes current.
    wanted.nEnd += 1;
    m_list->SelectLock(&wanted);
    QVERIFY(!m_list->Model()->GetCurrentItem());
}

void TstPlaybackLocks::modelTester()
{
    // Attached before the first change, so it watches filling, filtering, a removal and clearing.
    // In this mode a broken model rule counts as a test failure.
    QAbstractItemModelTester tester(m_list->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    RECORDLOCK_LIST locks = SiteLocks();
    m_list->SetLocks(kNvr, locks);
    m_list->OnFilter("2026");
    m_list->OnFilter("");
    m_list->RemoveLock(locks.front());
    m_list->ClearLocks();
}

HALVERN_TEST_MAIN(TstPlaybackLocks)
#include "tst_playback_locks.moc"
} // namespace tst_playback_locks
