// The multi-channel search thread and the "Recording Download" window against the
// stand-in: the channel limit, the search checks and results, both download pages, the
// speed, the favourites and login signals, and the window destroyed while it searches.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include "channel_collect_dialog.h"
#include "client_codes.h"
#include "collect_panel.h"
#include "custom_edit.h"
#include "custom_table_wdt.h"
#include "device_panel.h"
#include "download_fixture.h"
#include "multi_download_chn_panel.h"
#include "multi_download_window.h"
#include "search_record_thread.h"
#include "test_main.h"
#include "tree_item.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "txt_err_code.h"

namespace tst_multi_download {

using namespace download_test;

namespace {

// Compared word for word with the notices, so a change of the text in the window has to be made
// here too.
const QString kLimit = QStringLiteral("Up to 16 video channels are allowed at a time.");
const QString kNoRecording = QStringLiteral("No recording.");
const DEV_ID kNvrA = 1; // 16 video channels
const DEV_ID kNvrB = 2; // 4 video channels

CHN_ID A(int n)
{
    return MakeChnId(kNvrA, n);
}

CHN_ID B(int n)
{
    return MakeChnId(kNvrB, n);
}

// The day's device recordings of a channel, replaced by these (begin, end, type).
void Recordings(CHN_ID chn, const std::vector<SimControl::Segment>& segments, int source = 2)
{
    // A failed QVERIFY ends this helper only; the calling test goes on.
    QVERIFY(SimControl::SetRecordings(chn, source, At(0), At(23, 59, 59), segments));
}

CRecordBean Request(CHN_ID chn, int source, int type = 18)
{
    return Rec(chn, At(0), At(23, 59, 59), source, type);
}

// Channels searched, in call order.
QList<CHN_ID> SearchedChannels()
{
    QList<CHN_ID> out;
    for (const SimControl::Call& c : SimControl::CallsOf("AvSearchRecord")) {
        // Drops the leading "chn=" and reads up to the first space: "chn=7 source=2" gives 7.
        const std::string args = c.args.substr(4);
        out << std::stoll(args.substr(0, args.find(' ')));
    }
    return out;
}

TreeModel* ModelOf(QWidget* panel)
{
    // The cast gives null when the tree's view has another kind of model, and the callers use the
    // result unchecked.
    return qobject_cast<TreeModel*>(panel->findChild<TreeViewEx*>()->model());
}

TreeItem* NodeOf(QWidget* panel, qlonglong id, int type)
{
    // An id that is not in the tree gives an invalid index and so a null node. A node found before
    // ReloadTree should not be used after it; look it up again.
    return static_cast<TreeItem*>(ModelOf(panel)->FindIndex(QVariant(id), type).internalPointer());
}

void Tick(QWidget* panel, qlonglong id, int type = TREE_NODE_CHN_VIDEO)
{
    const QModelIndex index = ModelOf(panel)->FindIndex(QVariant(id), type);
    QVERIFY2(index.isValid(), qPrintable(QString::number(id)));
    // Ticks through the model, as a view does for a check box, so the panel's own rules such as
    // the channel limit still apply.
    QVERIFY(ModelOf(panel)->setData(index, Qt::Checked, Qt::CheckStateRole));
}

QList<CHN_ID> Ticked(DevicePanel* panel)
{
    QList<CHN_ID> ids;
    panel->GetSelectChannels(ids, false);
    // Sorted, so that comparisons do not depend on the order in which the panel lists its
    // channels.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A stand-in of the login dialog's two signals.
class FakeLogin : public QObject
{
    Q_OBJECT
signals:
    // ConnectLoginDialog knows this object only as a QObject, so it can find the signals by name
    // and signature alone: renaming one breaks the connection.
    void hide_collect(bool show);
    void hide_chn_col_btn(bool show);
};

// Sees the deferred deletion of a search thread (delivered in the GUI thread).
class ThreadDeletionSpy : public QObject
{
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The event arrives while the thread object is still whole, so the cast works; in a
        // destroyed() handler it would fail.
        if (event->type() == QEvent::DeferredDelete && qobject_cast<SearchRecordThread*>(watched))
            seen = true;
        // Returning true would swallow the event and the thread would never be deleted.
        return false;
    }
};

} // namespace

} // namespace tst_multi_download
// Qt wants this declaration outside any namespace, which is why the test namespace is closed and
// opened again around it. It has to come before the data column of type QList<CRecordBean>.
Q_DECLARE_METATYPE(CRecordBean)
namespace tst_multi_download {

// Each test runs on its own site and notices from init, sets up recordings, then calls Open. The
// lookups and helpers below work on m_window, so none of them may be called before Open.
class TstMultiDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchThread_data();
    void searchThread();

    void channelLimitInTree();
    void firstClickOnTickBoxTicks();
    void searchChecks_data();
    void searchChecks();
    void searchTakesFirstFavourites();
    void searchFillsPagesAndKeepsTicks();
    void overlayCoversSlowSearch();

    void downloadByTime();
    void downloadRefusals();
    void typeBoxAndFilters();
    void sameNamesShowTogether();
    void downloadSkipsHiddenRowsAndKeepsState();
    void storedTopSpeedKept();
    void refusedRequestKeepsWindow();

    void favouritesAndLoginSignals();
    void destroyedWhileSearching();

private:
    MultiDownloadWindow* Open();
    DevicePanel* Tree() const { return m_window->findChild<DevicePanel*>(QStringLiteral("oGroupPanel")); }
    CollectPanel* Favourites() const { return m_window->findChild<CollectPanel*>(QStringLiteral("oCollect")); }
    CustomTableWdt* Table() const { return m_window->findChild<CustomTableWdt*>(QStringLiteral("FileTableWdt")); }
    QComboBox* Box(const char* name) const { return m_window->findChild<QComboBox*>(QLatin1String(name)); }
    QPushButton* Button(const char* name) const { return m_window->findChild<QPushButton*>(QLatin1String(name)); }
    void SetSpan(int begin, int end);
    // Presses "Search" and waits for the search to finish.
    void Search();
    void ShowPage(int tab);
    void Choose(const char* box, int index);
    // Texts from top to bottom; rows hidden by a filter are left out unless visibleOnly is false.
    QStringList ColumnTexts(int column, bool visibleOnly = true) const;

    DownloadCase m_case;
    // Owned here; null before Open and again after a test has deleted the window itself.
    MultiDownloadWindow* m_window = nullptr;
};

void TstMultiDownload::initTestCase()
{
    // The zone is set before the first At(), which turns local times into seconds.
    UseTestZone();
    UseSmallMediaClips();
    MultiDownloadChnPanel::InstallDownloadTree();
}

void TstMultiDownload::init()
{
    m_case.Start();
    // Start has logged in by now; clearing the record leaves only the calls the test itself
    // causes.
    SimControl::ClearCalls();
}

void TstMultiDownload::cleanup()
{
    // The window goes first: Stop then deletes the notices, ends the downloads and flushes their
    // events, and finally deletes the site the window worked on.
    delete m_window;
    m_window = nullptr;
    m_case.Stop();
}

MultiDownloadWindow* TstMultiDownload::Open()
{
    m_window = new MultiDownloadWindow(nullptr);
    m_window->show();
    return m_window;
}

void TstMultiDownload::SetSpan(int begin, int end)
{
    // The edits are told apart by their order in the window: the first found is the start, the
    // second the end.
    m_window->findChildren<CustomDateTimeEdit*>().at(0)->setDateTime(QDateTime::fromSecsSinceEpoch(begin));
    m_window->findChildren<CustomDateTimeEdit*>().at(1)->setDateTime(QDateTime::fromSecsSinceEpoch(end));
}

void TstMultiDownload::Search()
{
    QTest::mouseClick(Button("btnPublic"), Qt::LeftButton);
    // A refused search starts no task, so the wait ends at once and the tests of refusals can use
    // this helper too.
    QVERIFY(QTest::qWaitFor([this] { return !m_window->IsTaskRunning(); }, kServiceWaitMs));
}

void TstMultiDownload::ShowPage(int tab)
{
    // Page 0 downloads the searched span of each channel found, page 1 the ticked rows of the
    // table.
    m_window->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
}

void TstMultiDownload::Choose(const char* box, int index)
{
    QComboBox* b = Box(box);
    b->setCurrentIndex(index);
    // Qt sends activated only when a user picks an entry, not for setCurrentIndex, so it is sent
    // by hand to make the window apply its filter.
    emit b->activated(index);
}

QStringList TstMultiDownload::ColumnTexts(int column, bool visibleOnly) const
{
    QStringList out;
    for (int row = 0; row < Table()->rowCount(); ++row)
        if (!visibleOnly || !Table()->isRowHidden(row))
            out << Table()->item(row, column)->text();
    return out;
}

// ---- the search thread ---------------------------------------------------------------

void TstMultiDownload::searchThread_data()
{
    QTest::addColumn<QList<CRecordBean>>("requests");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QList<CHN_ID>>("channels"); // channels of the result
    QTest::addColumn<QList<int>>("begins"); // the first record's begin per channel
    QTest::addColumn<int>("calls");

    // A(1) and A(3) have device recordings; A(2) has some on the backup, whose searches fail.
    QTest::newRow("middle fails") << QList<CRecordBean>{Request(A(1), 2), Request(A(2), 4), Request(A(3), 2)} << true
                                  << QList<CHN_ID>{A(1), A(3)} << QList<int>{At(8), At(10)} << 3;
    // Empty answers are not failures: both channels are asked, and neither gets an entry in the
    // result.
    QTest::newRow("all empty") << QList<CRecordBean>{Request(A(4), 2), Request(A(5), 2)} << false << QList<CHN_ID>{}
                               << QList<int>{} << 2;
    // A(1): the backup fails, then device and centre recordings: the device's stay.
    QTest::newRow("same channel twice") << QList<CRecordBean>{Request(A(1), 4), Request(A(1), 2), Request(A(2), 2),
        Request(A(1), 1)} << true << QList<CHN_ID>{A(1)}
                                        << QList<int>{At(8)} << 4;
    QTest::newRow("no requests") << QList<CRecordBean>{} << false << QList<CHN_ID>{} << QList<int>{} << 0;
    // The request names type 1, yet the recording of type 10 is found: the thread asks for type 18
    // whatever the request says.
    QTest::newRow("type asked is 18") << QList<CRecordBean>{Request(A(3), 2, 1)} << true << QList<CHN_ID>{A(3)}
                                      << QList<int>{At(10)} << 1;
}

void TstMultiDownload::searchThread()
{
    // The same recordings serve every row; the requests decide which of them are asked for.
    QFETCH(QList<CRecordBean>, requests);
    Recordings(A(1), {{At(8), At(8, 30), 0}, {At(9), At(9, 5), 1}});
    // Begins earlier than the device's 8:00, so the "begins" column shows if centre recordings
    // replaced or joined those of the device.
    Recordings(A(1), {{At(5), At(5, 30), 0}}, 1);
    Recordings(A(1), {{At(6), At(6, 30), 0}}, 4);
    Recordings(A(2), {});
    Recordings(A(2), {{At(7), At(7, 30), 0}}, 4);
    Recordings(A(3), {{At(10), At(10, 30), 10}});
    Recordings(A(4), {});
    Recordings(A(5), {});
    // The suffix limits the failure to source 4, so the recordings set for the backup above are
    // never returned.
    SimControl::ForceResult("AvSearchRecord@4", 5000);
    SimControl::ClearCalls();

    SearchRecordThread thread(requests);
    thread.start();
    // The results are read only once the thread has ended, so nothing here competes with it for
    // them.
    QVERIFY(thread.wait(kServiceWaitMs));

    // The result is 0 in all rows, even where one search failed or nothing was found; IsFound
    // tells the last two apart.
    QCOMPARE(thread.GetResult(), 0);
    QTEST(thread.IsFound(), "found");
    QList<CHN_ID> channels;
    QList<int> begins;
    for (const auto& entry : thread.GetRecords()) {
        channels << entry.first;
        // front() needs a record, so this also relies on channels without recordings having no
        // entry.
        begins << int(entry.second.front().nBegin);
    }
    QTEST(channels, "channels");
    QTEST(begins, "begins");
    const auto calls = SimControl::CallsOf("AvSearchRecord");
    QTEST(int(calls.size()), "calls");
    for (const SimControl::Call& c : calls)
        QVERIFY2(c.args.find(" type=18 ") != std::string::npos, c.args.c_str());
}

// ---- channels and search -------------------------------------------------------------

// A click on the tick box of a channel ticks it at once, also when the row was not
// selected; a second click unticks it.
void TstMultiDownload::firstClickOnTickBoxTicks()
{
    Open();
    auto* view = Tree()->findChild<TreeViewEx*>();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The first round clicks with no earlier click in the tree, the second on a row other than the
    // one just clicked.
    for (int n : {1, 2}) {
        const QModelIndex index = ModelOf(Tree())->FindIndex(QVariant(A(n)), TREE_NODE_CHN_VIDEO);
        view->scrollTo(index);
        const QRect row = view->visualRect(index);
        QVERIFY(row.isValid());
        // The box is drawn 3 pixels into the row, 13 pixels square.
        const QPoint at(row.left() + 9, row.center().y());
        // The click lands in the middle of the box: 3 pixels of margin and half of 13 make 9.
        QTest::mouseMove(view->viewport(), at);
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Lets the events caused by the press run before the release, as with a real click;
        // mouseClick would send both back to back.
        QTest::qWait(50);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY_WITH_TIMEOUT(Ticked(Tree()).contains(A(n)), kServiceWaitMs);
    }
    QCOMPARE(Ticked(Tree()), (QList<CHN_ID>{A(1), A(2)}));
    // Asked for again, since scrolling to the second channel may have moved the first one's row.
    const QRect first = view->visualRect(ModelOf(Tree())->FindIndex(QVariant(A(1)), TREE_NODE_CHN_VIDEO));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(first.left() + 9, first.center().y()));
    QCOMPARE(Ticked(Tree()), QList<CHN_ID>{A(2)});
}

void TstMultiDownload::channelLimitInTree()
{
    Open();
    DevicePanel* tree = Tree();
    QList<CHN_ID> first16;
    for (int n = 1; n <= 16; ++n) {
        Tick(tree, A(n));
        first16 << A(n);
    }
    QCOMPARE(Ticked(tree), first16);
    // Sixteen ticks are exactly the limit, so no notice may come; the wait gives a wrong one time
    // to show up.
    m_case.notices()->Settle();
    QCOMPARE(m_case.notices()->texts, QStringList());

    // One tick past the limit: the 16 before stay.
    Tick(tree, B(1));
    m_case.notices()->Settle(1);
    QCOMPARE(m_case.notices()->texts, QStringList{kLimit});
    // The limit notice has type 1, the refusals of the download button have type 0.
    QCOMPARE(m_case.notices()->types, QList<int>{1});
    QCOMPARE(Ticked(tree), first16);

    // A device of 16 ticked on top of three channels: the three stay among the 16.
    tree->ClearCheck();
    QCOMPARE(Ticked(tree), QList<CHN_ID>());
    for (int n = 1; n <= 3; ++n)
        Tick(tree, B(n));
    // Ticking the device asks for its 16 channels at once: 3 + 16 = 19, so three of them have to
    // stay out.
    Tick(tree, kNvrA, TREE_NODE_DEVICE);
    m_case.notices()->Settle(2);
    QCOMPARE(m_case.notices()->texts.last(), kLimit);
    // The three and the device's first 13 in the panel's order.
    QList<CHN_ID> expected = first16.mid(0, 13) + QList<CHN_ID>{B(1), B(2), B(3)};
    // Ticked returns its list sorted, so the expected one is sorted as well.
    std::sort(expected.begin(), expected.end());
    QCOMPARE(Ticked(tree), expected);
}

void TstMultiDownload::searchChecks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("notice"); // empty: the search runs

    // In seconds, so it can be taken from At() directly. The limit is inclusive: a span of exactly
    // this length searches, one second more is refused.
    const int week = MultiDownloadWindow::kMaxSpan;
    // The span is valid here, so the missing channel is the only possible reason for the refusal.
    QTest::newRow("no channel") << 0 << At(0) << At(23) << QStringLiteral("Please select video channels.");
    QTest::newRow("start equals end") << 1 << At(8) << At(8)
                                      << QStringLiteral("The start time should be earlier than the end time.");
    QTest::newRow("start after end") << 1 << At(9) << At(8)
                                     << QStringLiteral("The start time should be earlier than the end time.");
    QTest::newRow("a second past a week")
        << 1 << At(0) - week << At(0) + 1 << QStringLiteral("The search time should not exceed one week.");
    QTest::newRow("exactly a week") << 1 << At(0) - week << At(0) << QString();
}

// Each refusal keeps the previous results; a passing check searches.
void TstMultiDownload::searchChecks()
{
    QFETCH(int, ticks);
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(QString, notice);
    Recordings(A(1), {{At(8), At(8, 30), 0}});
    Open();
    Tick(Tree(), A(1));
    SetSpan(At(0), At(23, 59, 59));
    // Fills the table with one row, which a refused search below has to leave alone.
    Search();
    QCOMPARE(Table()->rowCount(), 1);
    SimControl::ClearCalls();
    m_case.notices()->Settle();
    // Notices so far are counted and skipped, so only those of the second search are compared.
    const int before = m_case.notices()->texts.size();
    Tree()->ClearCheck(); // the search keeps its ticks

    for (int i = 0; i < ticks; ++i)
        Tick(Tree(), A(i + 1));
    SetSpan(begin, end);
    Search();
    if (notice.isEmpty()) {
        // The span ends at midnight, before the 8:00 recording, so this branch checks the request
        // sent and not the table.
        QCOMPARE(SearchedChannels(), QList<CHN_ID>{A(1)});
        const std::string args = SimControl::CallsOf("AvSearchRecord").front().args;
        QVERIFY2(args.find(" source=2 ") != std::string::npos, args.c_str());
        return;
    }
    m_case.notices()->Settle(before + 1);
    QCOMPARE(m_case.notices()->texts.mid(before), QStringList{notice});
    QCOMPARE(m_case.notices()->types.last(), 1);
    QCOMPARE(SimControl::CallsOf("AvSearchRecord").size(), size_t(0));
    QCOMPARE(Table()->rowCount(), 1);
    // The line is hidden after a search without results, so seeing it means the By Time page still
    // holds the first search.
    QVERIFY(m_window->findChild<QLineEdit*>(QStringLiteral("lineEdit_start"))->isVisible());
}

void TstMultiDownload::searchTakesFirstFavourites()
{
    ORG_ID root = 0;
    QCOMPARE(Svc()->GetCollectRoot(root), 0);
    COrgBean folder;
    folder.strName = "Twenty";
    folder.lParentId = root;
    folder.nKind = 3;
    // The calls below use folder.lId, so AddOrgInfo has to fill it in.
    QCOMPARE(Svc()->AddOrgInfo(folder), 0);
    std::list<CHN_ID> chns;
    QList<CHN_ID> order;
    // Four channels of one device, then 16 of the other counted down: 20 in all, in an order that
    // differs from that of the ids.
    for (int n = 1; n <= 4; ++n)
        order << B(n);
    for (int n = 16; n >= 1; --n)
        order << A(n);
    for (CHN_ID c : order)
        chns.push_back(c);
    QCOMPARE(Svc()->AvAddChnsByOrg(folder.lId, chns), 0);

    Open();
    CollectPanel* favourites = Favourites();
    // The panel gets its folders some time after the window opens, so the node is looked up again
    // until it is there.
    QVERIFY(QTest::qWaitFor(
        [&] { return ModelOf(favourites)->FindIndex(QVariant(folder.lId), 0x10000000).isValid(); }, kServiceWaitMs));
    TreeItem* node
        = static_cast<TreeItem*>(ModelOf(favourites)->FindIndex(QVariant(folder.lId), 0x10000000).internalPointer());
    QVERIFY(node);
    QCOMPARE(node->children.size(), 20);
    // Ticked in the panel's order.
    order.clear();
    // Read back from the tree, because the panel's order, and not the order of adding, decides
    // which 16 are searched.
    for (TreeItem* child : node->children)
        order << child->bean.IdValue();
    for (TreeItem* child : node->children)
        QVERIFY(
            ModelOf(favourites)->setData(ModelOf(favourites)->FindIndexOfItem(child), Qt::Checked, Qt::CheckStateRole));
    // No channel is ticked in the device tree, so the channels searched can only come from the
    // favourites page now in front.
    m_window->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->setCurrentWidget(favourites);
    Recordings(A(16), {{At(8), At(8, 30), 0}});
    SetSpan(At(0), At(23, 59, 59));
    Search();

    m_case.notices()->Settle(1);
    QCOMPARE(m_case.notices()->texts.first(), kLimit);
    // One call per channel for the first 16; the last four are dropped from the search but not
    // unticked.
    QCOMPARE(SearchedChannels(), order.mid(0, 16));
    // The favourites keep their ticks too.
    QList<CHN_ID> left;
    favourites->GetSelectChannels(left, false);
    QCOMPARE(left.size(), 20);
}

void TstMultiDownload::searchFillsPagesAndKeepsTicks()
{
    // Empties the channels explicitly, so the first search does not depend on what a fresh site
    // holds.
    for (int n = 1; n <= 3; ++n)
        Recordings(A(n), {});
    Open();
    Tick(Tree(), A(1));
    Tick(Tree(), A(2));
    SetSpan(At(0), At(23, 59, 59));
    Search();
    m_case.notices()->Settle(1);
    QCOMPARE(m_case.notices()->texts, QStringList{kNoRecording});
    QCOMPARE(m_case.notices()->types, QList<int>{1});
    QCOMPARE(Table()->rowCount(), 0);
    QCOMPARE(Box("cbxChnName")->count(), 0);
    // isHidden asks about the line itself; isVisible, used further down, also needs its page to be
    // in front.
    QVERIFY(m_window->findChild<QLineEdit*>(QStringLiteral("lineEdit_start"))->isHidden());
    // The searched channels stay ticked.
    QCOMPARE(Ticked(Tree()), (QList<CHN_ID>{A(1), A(2)}));
    Tree()->ClearCheck();

    // Found: the By Time page shows the span as the edits stood.
    Recordings(A(3), {{At(8), At(8, 30), 0}});
    Tick(Tree(), A(3));
    // Hour, minute and second all differ, so a swapped or dropped part shows in the text.
    SetSpan(At(1, 2, 3), At(22));
    Search();
    auto* start = m_window->findChild<QLineEdit*>(QStringLiteral("lineEdit_start"));
    auto* end = m_window->findChild<QLineEdit*>(QStringLiteral("lineEdit_end"));
    QVERIFY(start->isVisible());
    QCOMPARE(start->text(), QStringLiteral("2026/03/20 01:02:03"));
    QCOMPARE(end->text(), QStringLiteral("2026/03/20 22:00:00"));
    QCOMPARE(start->focusPolicy(), Qt::NoFocus);
    // Both show their whole text, the four-digit year first.
    for (QLineEdit* edit : {start, end}) {
        // A line edit scrolls to its cursor; with the cursor at the end a narrow edit would cut
        // off the year.
        QCOMPARE(edit->cursorPosition(), 0);
        // The 8 pixels allow for the margins the edit keeps around its text.
        QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) + 8 <= edit->contentsRect().width(),
            qPrintable(QString::number(edit->width())));
    }
    QCOMPARE(Table()->rowCount(), 1);
    QCOMPARE(Ticked(Tree()), QList<CHN_ID>{A(3)});
}

void TstMultiDownload::overlayCoversSlowSearch()
{
    Recordings(A(1), {{At(8), At(8, 30), 0}});
    Open();
    Tick(Tree(), A(1));
    SetSpan(At(0), At(23, 59, 59));
    // Slows the search down so that the overlay can be seen while the task runs.
    SimControl::SetLatency("AvSearchRecord", 300);
    QTest::mouseClick(Button("btnPublic"), Qt::LeftButton);
    QVERIFY(m_window->IsTaskRunning());
    QWidget* overlay = m_window->findChild<WaitWidget*>();
    QVERIFY(overlay && overlay->isVisible());
    // Positions are relative to the parent, so equal rectangles mean the overlay covers the window
    // from corner to corner.
    QCOMPARE(overlay->geometry(), m_window->rect());
    QVERIFY(QTest::qWaitFor([this] { return !m_window->IsTaskRunning(); }, kServiceWaitMs));
    // No further wait: the overlay has to be gone by the time the window reports the task as
    // ended.
    QVERIFY(!overlay->isVisible());
    QCOMPARE(Table()->rowCount(), 1);
}

// ---- downloads -----------------------------------------------------------------------

void TstMultiDownload::downloadByTime()
{
    // Clears all five first; then only channels 2 and 4 get recordings, so 1, 3 and 5 must not be
    // requested.
    for (int n = 1; n <= 5; ++n)
        Recordings(A(n), {});
    Recordings(A(4), {{At(8), At(8, 30), 0}});
    Recordings(A(2), {{At(9), At(9, 30), 1}, {At(10), At(10, 30), 0}});
    // Stored before Open, because the window reads the speed only once.
    StoreSpeed(1);
    Open();
    for (int n = 1; n <= 5; ++n)
        Tick(Tree(), A(n));
    SetSpan(At(0), At(23, 59, 59));
    Search();
    ShowPage(0);
    QTest::mouseClick(Button("btnOk"), Qt::LeftButton);
    // One request per channel found, over the whole span searched: the two recordings of A(2)
    // still give a single request.
    const std::vector<std::string> expected{
        Args(A(2), 2, 18, At(0), At(23, 59, 59), 1), Args(A(4), 2, 18, At(0), At(23, 59, 59), 1)};
    QCOMPARE(Requests(), expected);
    QVERIFY(m_window->isHidden());
}

void TstMultiDownload::downloadRefusals()
{
    Recordings(A(1), {});
    Open();
    ShowPage(0);
    QTest::mouseClick(Button("btnOk"), Qt::LeftButton);
    m_case.notices()->Settle(1);
    QCOMPARE(m_case.notices()->texts, QStringList{QStringLiteral("Please search first.")});
    QCOMPARE(m_case.notices()->types, QList<int>{0});

    // A search that found nothing leaves both pages refusing.
    Tick(Tree(), A(1));
    SetSpan(At(0), At(23, 59, 59));
    Search();
    QTest::mouseClick(Button("btnOk"), Qt::LeftButton);
    ShowPage(1);
    QTest::mouseClick(Button("btnOk"), Qt::LeftButton);
    // The count covers the whole test: the first refusal, the empty search and one refusal from
    // each page.
    m_case.notices()->Settle(4);
    QCOMPARE(m_case.notices()->texts.mid(1),
        (QStringList{
            kNoRecording, QStringLiteral("Please search first."), QStringLiteral("Please select at least one item.")}));
    QCOMPARE(m_case.notices()->types.last(), 0);
    // None of the three presses reached the service, and the window stayed open.
    QVERIFY(Requests().empty());
    QVERIFY(m_window->isVisible());
}

void TstMultiDownload::typeBoxAndFilters()
{
    Recordings(A(1), {{At(1), At(2), 1}, {At(3), At(4), 10}, {At(5), At(6), 0}});
    Open();
    Tick(Tree(), A(1));
    SetSpan(At(0), At(23, 59, 59));
    Search();
    QComboBox* types = Box("cbxVideoType");
    QStringList entries;
    for (int i = 0; i < types->count(); ++i)
        entries << types->itemText(i) + QLatin1Char('=') + types->itemData(i).toString();
    // The number after "=" is the entry's data. Type 10 has a row in the table, "VCA", but no
    // entry of its own here, so only "All" shows it.
    QCOMPARE(entries, (QStringList{"All=18", "Event=1", "Normal=0"}));
    QCOMPARE(ColumnTexts(5), (QStringList{"Event", "VCA", "Normal"}));
    QCOMPARE(Table()->item(1, 4)->text().isEmpty(), false);

    Choose("cbxVideoType", 1);
    QCOMPARE(ColumnTexts(5), QStringList{"Event"});
    Choose("cbxVideoType", 2);
    QCOMPARE(ColumnTexts(5), QStringList{"Normal"});
    Choose("cbxVideoType", 0);
    QCOMPARE(ColumnTexts(5), (QStringList{"Event", "VCA", "Normal"}));
}

void TstMultiDownload::sameNamesShowTogether()
{
    // Gives two channels the same name, so a filter by name and a filter by id give different
    // rows.
    CDeviceBean camera;
    camera.strName = "Twin";
    QCOMPARE(Svc()->GroupSetCamera(A(1), camera), 0);
    QCOMPARE(Svc()->GroupSetCamera(A(2), camera), 0);
    Recordings(A(1), {{At(1), At(2), 0}});
    Recordings(A(2), {{At(3), At(4), 1}});
    Recordings(A(3), {{At(5), At(6), 0}});
    Open();
    for (int n = 1; n <= 3; ++n)
        Tick(Tree(), A(n));
    SetSpan(At(0), At(23, 59, 59));
    Search();
    QComboBox* names = Box("cbxChnName");
    QCOMPARE(names->count(), 4); // "All" and one entry per channel id
    QCOMPARE(names->itemText(1), QStringLiteral("Twin"));
    Choose("cbxChnName", 1);
    // The first "Twin" entry shows the rows of both channels: the filter compares the name shown,
    // not the id behind the entry.
    QCOMPARE(ColumnTexts(1), (QStringList{"Twin", "Twin"}));
    // Both filters at once.
    Choose("cbxVideoType", Box("cbxVideoType")->findData(1));
    // Row 1 belongs to A(2), whose recording is the only one of type 1; its begin text is read
    // from the item itself, past the filter.
    QCOMPARE(ColumnTexts(2), QStringList{Table()->item(1, 2)->text()});
}

void TstMultiDownload::downloadSkipsHiddenRowsAndKeepsState()
{
    Recordings(A(1), {{At(1), At(2), 0}, {At(3), At(4), 1}, {At(5), At(6), 0}});
    StoreSpeed(0);
    Open();
    Tick(Tree(), A(1));
    SetSpan(At(0), At(23, 59, 59));
    Search();
    ShowPage(1);
    // All three rows are ticked before the filter hides the middle one, so a hidden tick is there
    // to be ignored.
    for (int row = 0; row < 3; ++row)
        Table()->SetRowChecked(row, true);
    Choose("cbxVideoType", Box("cbxVideoType")->findData(0));
    QCOMPARE(ColumnTexts(2).size(), 2);
    QTest::mouseClick(Button("btnOk"), Qt::LeftButton);
    // Each request carries the times and type of its own row, unlike page 0, which sends the whole
    // span and type 18.
    const std::vector<std::string> expected{Args(A(1), 2, 0, At(1), At(2), 0), Args(A(1), 2, 0, At(5), At(6), 0)};
    QCOMPARE(Requests(), expected);
    QVERIFY(m_window->isHidden());
    QCOMPARE(Stored().nDownloadSpeed, 0);

    m_window->show();
    QCOMPARE(Table()->rowCount(), 3);
    // Row 1 is still hidden by the filter, yet its tick has to be gone as well.
    for (int row = 0; row < 3; ++row)
        QVERIFY(!Table()->IsRowChecked(row));
    QCOMPARE(Box("cbxVideoType")->currentData().toInt(), 0);
    QCOMPARE(ColumnTexts(5), (QStringList{"Normal", "Normal"}));
}

void TstMultiDownload::storedTopSpeedKept()
{
    Recordings(A(1), {{At(1), At(2), 0}});
    StoreSpeed(2);
    Open();
    for (const char* name : {"radio_instant", "radio_high", "radio_low"}) {
        auto* radio = m_window->findChild<QRadioButton*>(QLatin1String(name));
        // Passes when a radio is hidden or unchecked: none of them may appear as the choice for
        // stored speed 2.
        QCOMPARE(radio->isVisible() && radio->isChecked(), false);
    }
    // Loaded once: a later change of the stored speed does not reach the radios.
    StoreSpeed(0);
    Tick(Tree(), A(1));
    SetSpan(At(0), At(23, 59, 59));
    Search();
    ShowPage(0);
    QTest::mouseClick(Button("btnOk"), Qt::LeftButton);
    QCOMPARE(Requests(), std::vector<std::string>{Args(A(1), 2, 18, At(0), At(23, 59, 59), 2)});
    // The download writes back the 2 read at opening, over the 0 stored in between.
    QCOMPARE(Stored().nDownloadSpeed, 2);
}

// A request the library refuses starts nothing: its text shows, the window and the ticks
// stay, and the speed is not written.
void TstMultiDownload::refusedRequestKeepsWindow()
{
    Recordings(A(1), {{At(1), At(2), 0}});
    StoreSpeed(1);
    Open();
    Tick(Tree(), A(1));
    SetSpan(At(0), At(23, 59, 59));
    Search();
    ShowPage(1);
    Table()->SetRowChecked(0, true);
    // A choice other than the one loaded, so a speed written by mistake would change the stored 1.
    m_window->findChild<QRadioButton*>(QStringLiteral("radio_low"))->setChecked(true);
    // The last argument limits the failure to one call, so the second press below succeeds.
    SimControl::ForceResult("AvRecordStartDownload", 2033, 1);
    // StoreSpeed has itself called SetSysConfig; without clearing, the check for no such call
    // would fail.
    SimControl::ClearCalls();
    QTest::mouseClick(Button("btnOk"), Qt::LeftButton);
    m_case.notices()->Settle(1);
    QCOMPARE(m_case.notices()->texts.last(), TxtErrCode::GetInstance()->GetErrorText(2033));
    QCOMPARE(m_case.notices()->types.last(), 0);
    QVERIFY(m_window->isVisible());
    QVERIFY(Table()->IsRowChecked(0));
    QVERIFY(SimControl::CallsOf("SetSysConfig").empty());
    // Stored() reads through GetSysConfig too, so it has to run before the failure below is forced
    // or it would use that up.
    QCOMPARE(Stored().nDownloadSpeed, 1);

    // A failed read of the settings writes nothing; the started download still closes the window.
    SimControl::ForceResult("GetSysConfig", 5000, 1);
    // The row is still ticked from before, so the same request goes out again without a new
    // choice.
    QTest::mouseClick(Button("btnOk"), Qt::LeftButton);
    QVERIFY(m_window->isHidden());
    QVERIFY(SimControl::CallsOf("SetSysConfig").empty());
    m_case.notices()->Settle(2);
    QCOMPARE(m_case.notices()->texts.last(), TxtErrCode::GetInstance()->GetErrorText(5000));
}

// ---- favourites and login signals ----------------------------------------------------

void TstMultiDownload::favouritesAndLoginSignals()
{
    Open();
    FakeLogin login;
    m_window->ConnectLoginDialog(&login);
    QPushButton* collect = m_window->findChild<QPushButton*>(QStringLiteral("btnCollect"));
    QVERIFY(collect->isHidden());
    emit login.hide_collect(true);
    QVERIFY(collect->isVisible());
    emit login.hide_collect(false);
    QVERIFY(collect->isHidden());

    // The buttons of a channel row are its stars; they are there until the login signal turns them
    // off.
    QVERIFY(!NodeOf(Tree(), A(1), TREE_NODE_CHN_VIDEO)->buttons.isEmpty());
    emit login.hide_chn_col_btn(false);
    // The signal takes effect when the nodes are built anew, so the tree is reloaded and the node
    // looked up again after each change.
    Tree()->ReloadTree();
    QVERIFY(NodeOf(Tree(), A(1), TREE_NODE_CHN_VIDEO)->buttons.isEmpty());
    emit login.hide_chn_col_btn(true);
    Tree()->ReloadTree();
    QVERIFY(!NodeOf(Tree(), A(1), TREE_NODE_CHN_VIDEO)->buttons.isEmpty());

    // The white star: "Select Favorites" for the channel, modal over the window.
    QString title;
    // The dialog runs its own event loop inside the emit below, which would not return by itself.
    // The timer fires in that loop, notes the title and closes the dialog; if none opens, the
    // title stays empty.
    QTimer::singleShot(0, this, [&title] {
        if (auto* dialog = qobject_cast<ChannelCollectDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            dialog->reject();
        }
    });
    // Sends the panel's signal directly, so this covers the window's answer to it and not the
    // click on the star.
    emit Tree()->open_collect_dialog(A(2));
    QCOMPARE(title, QStringLiteral("Select Favorites"));

    // The orange star: the channel leaves the favourites.
    SimControl::ClearCalls();
    emit Tree()->del_collect_chn(A(1));
    QCOMPARE(SimControl::CallsOf("AvDelOneChn").size(), size_t(1));
    QCOMPARE(SimControl::CallsOf("AvDelOneChn").front().args, std::to_string(A(1)));
}

// ---- lifetime ------------------------------------------------------------------------

void TstMultiDownload::destroyedWhileSearching()
{
    Recordings(A(1), {{At(1), At(2), 0}});
    Open();
    Tick(Tree(), A(1));
    Tick(Tree(), A(2));
    SetSpan(At(0), At(23, 59, 59));
    // Two channels at 200 ms each leave ample time to delete the window in the middle of the
    // search.
    SimControl::SetLatency("AvSearchRecord", 200);
    ThreadDeletionSpy spy;
    // Installed before the search starts, so the deletion cannot slip past it.
    qApp->installEventFilter(&spy);
    QTest::mouseClick(Button("btnPublic"), Qt::LeftButton);
    // Had the search already ended, deleting the window would prove nothing.
    QVERIFY(m_window->IsTaskRunning());
    delete m_window;
    // Keeps cleanup from deleting the window a second time.
    m_window = nullptr;
    // The detached thread ends on its own and is deleted then; no result is delivered.
    QVERIFY(QTest::qWaitFor([&spy] { return spy.seen; }, kServiceWaitMs));
    // Both channels were asked: the thread works through its requests although the window is gone.
    QCOMPARE(SimControl::CallsOf("AvSearchRecord").size(), size_t(2));
    qApp->removeEventFilter(&spy);
}

HALVERN_TEST_MAIN(TstMultiDownload)
#include "tst_multi_download.moc"
} // namespace tst_multi_download
