// The favourites dialogs: the channel picker of "Select Channels", its limits, and the
// folder choice of "Select Favorites".
#include <QPushButton>
#include <QtTest>

#include "add_channel_dialog.h"
#include "channel_collect_dialog.h"
#include "coll_chn_panel.h"
#include "favourites_fixture.h"
#include "test_main.h"

namespace tst_favourites_dialogs {

using namespace PanelFixture;
using namespace FavouritesFixture;

namespace {

// Runs check on the modal dialog of type T as soon as it shows.
template <class T>
void OnModal(const std::function<void(T*)>& check)
{
    // Call this before opening the dialog: exec() blocks the test, and the zero timer fires inside
    // the dialog's own event loop. The check is captured by copy because the reference passed to
    // OnModal() may be gone by then. It has to close the dialog, or exec() never returns.
    QTimer::singleShot(0, [check] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<T*>(QApplication::activeModalWidget()), kServiceWaitMs);
        check(qobject_cast<T*>(QApplication::activeModalWidget()));
    });
}

// Looks the button up by object name and gives null if there is none, so pickerLists() verifies
// both names that other tests click unchecked.
QPushButton* Button(QWidget* dialog, const char* name) { return dialog->findChild<QPushButton*>(name); }

// A device of 1030 live video channels for the limit.
QByteArray BigSite()
{
    // 1030 channels leave room to check both 1024, the limit, and 1025, one above it.
    return QByteArray(R"({"orgs": [{"id": 100, "name": "Site"}],
        "devices": [{"id": 1, "org": 100, "name": "Hub", "type": 1, "channels": [{"kind": 0, "count": 1030, "cap": 1}]}],
        "favouritesRoot": 200, "favourites": []})");
}

}  // namespace

class TstFavouritesDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pickerLists_data();
    void pickerLists();
    void pickerListFailures();
    void addRefusals_data();
    void addRefusals();
    void addThroughPanel();
    void addCancelled();
    void collectDialog_data();
    void collectDialog();

private:
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
    Notices* m_notices = nullptr;
};

void TstFavouritesDialogs::init()
{
    m_site = new TestSite;
    m_dir = new QTemporaryDir;
    QVERIFY(m_site->IsValid());
    QVERIFY(LoadSite(*m_dir, Site()));
    m_notices = new Notices;
    RegisterIdTypes();
}

void TstFavouritesDialogs::cleanup()
{
    // Forced results are cleared here rather than in the test, because a failed check returns
    // early and would leave the failure active for the next test.
    SimControl::ClearForced();
    // Torn down in the reverse order of init(), with the site last.
    delete m_notices;
    delete m_dir;
    delete m_site;
}

void TstFavouritesDialogs::pickerLists_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("tree");

    // Lobby (class 1) and Till (class 7) never show; Gate's alarm input neither.
    QTest::newRow("live mask") << 1
                               << QStringList{"Site(6/6)",    "  Gate(4/4)", "    Gate-CH01", "    Gate-CH02",
                                              "    Gate-CH03", "    Gate-CH04", "  Van(2/2)", "    Van-CH01",
                                              "    Van-CH02"};
    // Gate shows just under mask 1 and Yard just under mask 2, while Van shows under both. The
    // counts add up through the parents: Yard 2 plus Van 2 gives Site(4/4).
    QTest::newRow("playback mask") << 2
                                   << QStringList{"Site(4/4)", "  Yard(2/2)", "    Yard-CH01", "    Yard-CH02",
                                                  "  Van(2/2)", "    Van-CH01", "    Van-CH02"};
}

void TstFavouritesDialogs::pickerLists()
{
    QFETCH(int, mask);
    QFETCH(QStringList, tree);

    AddChannelDialog dialog(201, mask, nullptr);
    CollChnPanel* picker = dialog.findChild<CollChnPanel*>(QStringLiteral("oChannel"));
    QVERIFY(picker);
    QCOMPARE(picker->ChannelMask(), mask);
    QVERIFY(Model(picker)->IsCheckable());
    // Compared right after construction with no wait, so the constructor itself must fill the
    // tree.
    QCOMPARE(Dump(picker), tree);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Channels"));
    QVERIFY(Button(&dialog, "btnOk"));
    QVERIFY(Button(&dialog, "btnCancel"));
}

void TstFavouritesDialogs::pickerListFailures()
{
    // Must be set before the dialog is built, since the constructor already fetches the channel
    // list.
    SimControl::ForceResult("DevGetChannelList", 2035);
    AddChannelDialog dialog(201, 1, nullptr);
    m_notices->Settle();
    // The loop below would pass on an empty list, so at least one notice is required first. More
    // than one is accepted as long as the text is the same.
    QVERIFY(!m_notices->texts.isEmpty());
    for (const QString& text : m_notices->texts)
        QCOMPARE(text, QStringLiteral("Failed to connect to server."));
    QVERIFY(Dump(dialog.findChild<CollChnPanel*>()).isEmpty());
}

void TstFavouritesDialogs::addRefusals_data()
{
    // An empty notice marks the row where the dialog must accept.
    QTest::addColumn<int>("checked");
    QTest::addColumn<QString>("notice");

    QTest::newRow("none") << 0 << "Please select at least one item.";
    QTest::newRow("at the limit") << 1024 << "";
    QTest::newRow("one above") << 1025 << "Up to 1024 channels are allowed.";
}

void TstFavouritesDialogs::addRefusals()
{
    QFETCH(int, checked);
    QFETCH(QString, notice);
    // Replaces the site loaded by init(). It has to happen before the dialog is built, which reads
    // its channels on construction.
    QVERIFY(LoadSite(*m_dir, BigSite()));

    AddChannelDialog dialog(200, 1, nullptr);
    QSignalSpy added(&dialog, &AddChannelDialog::add_channels);
    QList<qlonglong> ids;
    for (int n = 1; n <= checked; ++n)
        ids << Chn(1, n);
    CollChnPanel* picker = dialog.findChild<CollChnPanel*>();
    picker->SetCheckItems(ids, TREE_NODE_CHN_VIDEO, true);
    // Shown without exec(), so the test keeps control, and isVisible() can later prove that a
    // refusal left the dialog open.
    dialog.show();
    Button(&dialog, "btnOk")->click();

    m_notices->Settle();
    if (notice.isEmpty()) {
        QCOMPARE(added.size(), 1);
        // The second signal argument is the channel list; all 1024 must arrive, with nothing cut
        // off at the limit.
        QCOMPARE(added.at(0).at(1).value<QList<CHN_ID>>().size(), checked);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(m_notices->texts.isEmpty());
    } else {
        // A refusal sends no signal and keeps the dialog open, so the selection can be corrected,
        // with exactly one notice.
        QCOMPARE(added.size(), 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_notices->texts, QStringList{notice});
        QCOMPARE(m_notices->types, QList<int>{0});
    }
}

void TstFavouritesDialogs::addThroughPanel()
{
    CollectPanel panel;
    Prepare(panel, false, 1);
    // The current folder is the target: 203 comes back as the first argument of the recorded call.
    View(&panel)->setCurrentIndex(IndexOf(&panel, 203, TREE_NODE_FOLDER));
    // Drops the calls made while preparing the panel, so the list checked below holds just those
    // from the dialog.
    SimControl::ClearCalls();
    // Checked Van-CH02, then Gate-CH01: the list goes in tree order.
    OnModal<AddChannelDialog>([](AddChannelDialog* dialog) {
        CollChnPanel* picker = dialog->findChild<CollChnPanel*>();
        // The mask given to Prepare() must reach the picker.
        QCOMPARE(picker->ChannelMask(), 1);
        TreeModel* model = Model(picker);
        model->setData(IndexOf(picker, Chn(5, 2), TREE_NODE_CHN_VIDEO), Qt::Checked, Qt::CheckStateRole);
        model->setData(IndexOf(picker, Chn(1, 1), TREE_NODE_CHN_VIDEO), Qt::Checked, Qt::CheckStateRole);
        Button(dialog, "btnOk")->click();
    });
    // Blocks until the check above has closed the dialog, so the recorded calls can be read
    // straight after it.
    panel.findChild<QPushButton*>(QStringLiteral("AddChannel"))->click();

    QCOMPARE(ArgsOf("AvAddChnsByOrg"), QStringList{QStringLiteral("203,[%1,%2]").arg(Chn(1, 1)).arg(Chn(5, 2))});
    // The new channel isn't expected in the tree at once: events are flushed first, then the tree
    // is polled until Van-CH02 appears.
    SimControl::FlushEvents();
    QTRY_VERIFY_WITH_TIMEOUT(Dump(&panel).contains("      Van-CH02"), kServiceWaitMs);
    CChannelBean info;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(Chn(5, 2), info), 0);
    QCOMPARE(info.nFavorite, 1);
}

void TstFavouritesDialogs::addCancelled()
{
    CollectPanel panel;
    Prepare(panel, false, 1);
    View(&panel)->setCurrentIndex(IndexOf(&panel, 200, TREE_NODE_FOLDER));
    SimControl::ClearCalls();
    OnModal<AddChannelDialog>([](AddChannelDialog* dialog) {
        CollChnPanel* picker = dialog->findChild<CollChnPanel*>();
        // A channel is checked first, so that it is the cancel, and not an empty selection, that
        // prevents the add.
        Model(picker)->setData(IndexOf(picker, Chn(1, 1), TREE_NODE_CHN_VIDEO), Qt::Checked, Qt::CheckStateRole);
        Button(dialog, "btnCancel")->click();
    });
    panel.OnOpenAddChnDialog();
    QCOMPARE(CallCount("AvAddChnsByOrg"), 0);
}

void TstFavouritesDialogs::collectDialog_data()
{
    QTest::addColumn<qlonglong>("current");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("added");

    const qlonglong van = Chn(5, 1);
    QTest::newRow("into the current folder") << qlonglong(203) << int(TREE_NODE_FOLDER) << "btnOk" << 1
                                             << QStringLiteral("203,[%1]").arg(van);
    // With a channel as the current node the add goes to the folder holding it: channel (2,1)
    // leads to 202.
    QTest::newRow("into the folder of a channel") << qlonglong(Chn(2, 1)) << int(TREE_NODE_CHN_VIDEO) << "btnOk" << 1
                                                  << QStringLiteral("202,[%1]").arg(van);
    QTest::newRow("into the root") << qlonglong(200) << int(TREE_NODE_FOLDER) << "btnOk" << 1
                                   << QStringLiteral("200,[%1]").arg(van);
    // OK without a target still returns 1, so callers can't take that result as proof that a
    // channel was added.
    QTest::newRow("nothing current still closes with 1") << qlonglong(-1) << 0 << "btnOk" << 1 << "";
    QTest::newRow("cancel") << qlonglong(201) << int(TREE_NODE_FOLDER) << "btnCancel" << 0 << "";
}

void TstFavouritesDialogs::collectDialog()
{
    QFETCH(qlonglong, current);
    QFETCH(int, nodeType);
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(QString, added);

    // Channel (5,1) is the one being filed: it is the id in the expected calls, whichever node is
    // current. The 6 must reach the inner panel as its mask.
    ChannelCollectDialog dialog(Chn(5, 1), 6, nullptr);
    CollectPanel* panel = dialog.findChild<CollectPanel*>(QStringLiteral("oCollect"));
    QVERIFY(panel);
    QCOMPARE(panel->ChannelMask(), 6);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Favorites"));
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("PanelBackgroud")));
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("ScenePanelFrame"))->isHidden());
    // Forgets calls made while the dialog was built, so an empty list below really means that no
    // add was sent.
    SimControl::ClearCalls();
    OnModal<ChannelCollectDialog>([=](ChannelCollectDialog* shown) {
        CollectPanel* tree = shown->findChild<CollectPanel*>();
        // The target is chosen once the dialog is running, just before the click, and a negative
        // id clears the current node.
        View(tree)->setCurrentIndex(current < 0 ? QModelIndex() : IndexOf(tree, current, nodeType));
        Button(shown, qPrintable(button))->click();
    });
    QCOMPARE(dialog.exec(), result);
    // An empty expectation means no call at all, not a call with empty arguments.
    QCOMPARE(ArgsOf("AvAddChnsByOrg"), added.isEmpty() ? QStringList() : QStringList{added});
}

HALVERN_TEST_MAIN(TstFavouritesDialogs)
#include "tst_favourites_dialogs.moc"
} // namespace tst_favourites_dialogs
