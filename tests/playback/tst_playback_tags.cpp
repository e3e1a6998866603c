// The recording-tag list, its painter and the tag-name dialog over the stand-in's tags.
#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "lists_fixture.h"
#include "playback_custom_tag.h"
#include "playback_tag_view.h"
#include "record_tag_delegate.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "tree_view_ex.h"

namespace tst_playback_tags {

using namespace lists;

namespace {
// This id exceeds 2147483647, as siteTagsAndNodeIds checks, so channel ids must be carried as
// 64-bit values and not pass through an int.
const CHN_ID kNvr = MakeChnId(1, 1);
const CHN_ID kPtz = MakeChnId(1, 2);

// Sets just the four fields that the tests read back from a tree node; the other members keep
// their defaults.
CPlaybackTagInfo Tag(CHN_ID chn, const std::string& key, int time, const std::string& name)
{
    CPlaybackTagInfo t;
    t.lChnId = chn;
    t.strKey = key;
    t.nTime = time;
    t.strName = name;
    return t;
}
} // namespace

// Qt Test runs init and cleanup around every test function and data row, so tests share no tags or
// selection. Most take the site's tags for kDay from SiteTags, hand them to SetTags, then check
// the tree model, the kept tags or the signals; dialog works on PlaybackCustomTag instead. A
// function finds its data table through the _data suffix, so the two names must change together.
// Because the class sits in a .cpp file, its moc output has to be included after it.
class TstPlaybackTags : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dayFilter_data();
    void dayFilter();
    void siteTagsAndNodeIds();
    void activation_data();
    void activation();
    void emptyListClears();
    void selectAddedTag();
    void selectedTagNotice();
    void painter();
    void dialog();
    void modelTester();

private:
    RECORDTAG_LIST SiteTags(CHN_ID chn);
    TestSite* m_site = nullptr;
    PlaybackTagView* m_view = nullptr;
};

void TstPlaybackTags::initTestCase()
{
    FixZone();
}

void TstPlaybackTags::init()
{
    // The site has to stand before the view, whose tests look up channels and tags through the
    // library; cleanup deletes them in the opposite order.
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    // Noon on the day after kDay, so the whole tested day already lies in the past.
    SimControl::SetNow(At(kDay.addDays(1), 12));
    m_view = new PlaybackTagView;
    // A fixed size keeps the pixel positions used by the click and paint tests stable.
    m_view->resize(262, 437);
}

void TstPlaybackTags::cleanup()
{
    delete m_view;
    m_view = nullptr;
    delete m_site;
    m_site = nullptr;
}

// Searches the channel from 00:00:00 to 23:59:59 of kDay. The return code is dropped, so a failed
// search would surface in the callers, such as the count of three in dayFilter.
RECORDTAG_LIST TstPlaybackTags::SiteTags(CHN_ID chn)
{
    RECORDTAG_LIST tags;
    CServiceManager::GetInstance()->AvSearchRecordTags(chn, 1, At(kDay, 0), At(kDay, 23, 59, 59), "", tags);
    return tags;
}

void TstPlaybackTags::dayFilter_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<bool>("listed");
    QTest::newRow("first second") << At(kDay, 0) << true;
    QTest::newRow("just after it") << At(kDay, 0, 0, 1) << true;
    QTest::newRow("just before the last") << At(kDay, 23, 59, 58) << true;
    QTest::newRow("last second") << At(kDay, 23, 59, 59) << true;
    // One second before 00:00:00 is 23:59:59 of the previous day. Together with the next row,
    // which lands on the following midnight, this pins both ends of the day as inclusive.
    QTest::newRow("the day before") << At(kDay, 0) - 1 << false;
    QTest::newRow("the day after") << At(kDay, 23, 59, 59) + 1 << false;
}

void TstPlaybackTags::dayFilter()
{
    QFETCH(int, time);
    QFETCH(bool, listed);
    RECORDTAG_LIST tags = SiteTags(kNvr);
    // The expected 4 and 3 below rest on the site supplying three tags of its own; the fourth is
    // the edge tag added next.
    QCOMPARE(int(tags.size()), 3);
    tags.push_back(Tag(kNvr, "X1", time, "Edge"));
    m_view->SetTags(kNvr, kDay, tags, 1);
    QCOMPARE(m_view->Model()->rowCount(m_view->Model()->index(0, 0)), listed ? 4 : 3);
    // The day filter drops a tag from the kept map too, not just from the tree, so both counts
    // must agree.
    ChannelTagMap kept;
    m_view->GetTags(kept);
    QCOMPARE(int(kept[kNvr].size()), listed ? 4 : 3);
}

// Goes from tag to tree node and back: SetTags builds the nodes, and ReadNodeId must recover the
// same tag from a node's id and name.
void TstPlaybackTags::siteTagsAndNodeIds()
{
    RECORDTAG_LIST tags = SiteTags(kNvr);
    m_view->SetTags(kNvr, kDay, tags, 1);
    TreeModel* model = m_view->Model();
    QCOMPARE(model->rowCount(), 1);
    const QModelIndex chn = model->index(0, 0);
    QCOMPARE(Node(chn)->bean.nodeType, 4);
    QCOMPARE(Node(chn)->bean.IdValue(), qlonglong(kNvr));
    QVERIFY(kNvr > 2147483647LL);
    int row = 0;
    for (const CPlaybackTagInfo& tag : tags) {
        // Stepping the row along with the list also checks that the tree keeps the order of the
        // tags.
        TreeItem* node = Node(model->index(row++, 0, chn));
        QCOMPARE(node->bean.nodeType, 8);
        // A tag's node id is channel, key and local time joined by "$". A key "T9" on this channel
        // gives the channel number, then "$T9$", then the time as text.
        const QString id = QString::number(kNvr) + "$" + QString::fromStdString(tag.strKey) + "$"
            + QString::fromStdString(CCommonUtil::GetLocalTimeString(tag.nTime));
        QCOMPARE(node->bean.id.toString(), id);
        QCOMPARE(node->bean.name, QString::fromStdString(tag.strName));
        QCOMPARE(node->buttons.size(), 1);
        QCOMPARE(node->buttons.at(0), TreeItemButton(0, ":/pic/button/play_normal.png"));
        QCOMPARE(node->buttonHoverIcons, QStringList{":/pic/button/play_active.png"});
        // The name is not part of the id and has to be passed in separately. The time travels as
        // local text, so getting the same seconds back depends on writing and reading it in one
        // zone.
        const CPlaybackTagInfo back = PlaybackTagView::ReadNodeId(node->bean.id.toString(), node->bean.name);
        QCOMPARE(back.lChnId, kNvr);
        QCOMPARE(back.strKey, tag.strKey);
        QCOMPARE(back.nTime, tag.nTime);
        QCOMPARE(back.strName, tag.strName);
    }
    // A channel the library does not know is not shown, though its tags are kept.
    RECORDTAG_LIST lost{Tag(MakeChnId(1, 99), "T9", At(kDay, 8), "Lost")};
    // Row count 0 also shows that the previous channel's row was removed by this call.
    m_view->SetTags(MakeChnId(1, 99), kDay, lost, 1);
    QCOMPARE(model->rowCount(), 0);
    ChannelTagMap kept;
    m_view->GetTags(kept);
    QCOMPARE(int(kept[MakeChnId(1, 99)].size()), 1);
}

void TstPlaybackTags::activation_data()
{
    QTest::addColumn<int>("searchType");
    QTest::addColumn<bool>("plays");
    QTest::newRow("normal") << 0 << true;
    QTest::newRow("event") << 1000 << false;
    QTest::newRow("local") << 2000 << false;
}

void TstPlaybackTags::activation()
{
    QFETCH(int, searchType);
    QFETCH(bool, plays);
    RECORDTAG_LIST tags = SiteTags(kNvr);
    m_view->SetTags(kNvr, kDay, tags, 1);
    // Set after the tags are loaded: the search type decides whether a request goes out, and of
    // the three tested values 0 alone lets it through.
    m_view->SetSearchType(searchType);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    TreeViewEx* view = m_view->View();
    view->expandAll();
    // Paints the rows once before the node's own rect is read below to find the button.
    view->viewport()->grab();
    QList<int> spy;
    connect(m_view, &PlaybackTagView::playRecTag, this, [&spy](N_TIME_T t) { spy << t; });
    TreeModel* model = m_view->Model();
    const QModelIndex tag = model->index(1, 0, model->index(0, 0));
    const int y = view->visualRect(tag).center().y();
    const int right = Node(tag)->rect.right();
    // A single click on the text, away from the button, must not start playback.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(60, y));
    QCOMPARE(spy.count(), 0);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model->index(0, 0)).center());
    QCOMPARE(spy.count(), 0);
    // A double click on a parent row folds it by Qt's default, so the tree is opened again before
    // the tag row is clicked.
    view->expandAll();
    // Two ways to play the same tag: one click on the button near the right edge, or a double
    // click on the text. Together they make the two requests expected below.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(right - 12, y));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(60, y));
    const int time = std::next(tags.begin())->nTime;
    if (plays) {
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy, QList<int>({time, time}));
    } else {
        QCOMPARE(spy.count(), 0);
    }
}

void TstPlaybackTags::emptyListClears()
{
    RECORDTAG_LIST tags = SiteTags(kNvr);
    m_view->SetTags(kNvr, kDay, tags, 1);
    QSignalSpy cleared(m_view, &PlaybackTagView::clear_search);
    RECORDTAG_LIST none;
    // An empty list still names a channel, so its row remains while clear_search goes out.
    // ClearTags further down emits the same signal but removes the channel row and the kept tags
    // as well.
    m_view->SetTags(kNvr, kDay, none, 1);
    QCOMPARE(cleared.count(), 1);
    // The channel row stays, without tags.
    QCOMPARE(Rows(m_view->Model()).size(), 1);
    m_view->ClearTags();
    QCOMPARE(cleared.count(), 2);
    QCOMPARE(m_view->Model()->rowCount(), 0);
    ChannelTagMap kept;
    m_view->GetTags(kept);
    QVERIFY(kept.empty());
}

void TstPlaybackTags::selectAddedTag()
{
    RECORDTAG_LIST tags = SiteTags(kNvr);
    m_view->SetTags(kNvr, kDay, tags, 1);
    TreeModel* model = m_view->Model();
    // The page adds a tag through the library, then reloads the day.
    CPlaybackTagInfo added = Tag(kNvr, "", At(kDay, 15, 30), "Added");
    std::string key;
    // The library returns the new key through the last argument; it is copied into the tag so that
    // the row can be recognised after the reload.
    QCOMPARE(CServiceManager::GetInstance()->AvAddChnTag(added, 1, key), 0);
    QVERIFY(!key.empty());
    added.strKey = key;
    // Called before the reload, when the tree has no such row yet: the view remembers the tag, and
    // the next SetTags makes its row current.
    m_view->SelectAddedTag(added);
    tags = SiteTags(kNvr);
    m_view->SetTags(kNvr, kDay, tags, 1);
    TreeItem* current = model->GetCurrentItem();
    QVERIFY(current);
    QCOMPARE(current->bean.name, QString("Added"));
    // Forgotten: the next rebuild keeps the current row by its own id.
    m_view->View()->setCurrentIndex(model->index(0, 0, model->index(0, 0)));
    const QString first = model->GetCurrentItem()->bean.name;
    // Were the added tag still remembered, this rebuild would jump back to "Added" instead of
    // staying on the first row.
    m_view->SetTags(kNvr, kDay, tags, 1);
    QCOMPARE(model->GetCurrentItem()->bean.name, first);
    CPlaybackTagInfo selected;
    QVERIFY(m_view->GetSelectedTag(selected));
    QCOMPARE(selected.strName, first.toStdString());
    QCOMPARE(selected.lChnId, kNvr);
    QCOMPARE(selected.nTime, tags.front().nTime);
}

// Both refusals are covered: no current row at all, then a channel row, which is not a tag. Each
// leaves GetSelectedTag false and adds one notice.
void TstPlaybackTags::selectedTagNotice()
{
    Notices notices;
    RECORDTAG_LIST tags = SiteTags(kNvr);
    m_view->SetTags(kNvr, kDay, tags, 1);
    CPlaybackTagInfo out;
    QVERIFY(!m_view->GetSelectedTag(out));
    m_view->View()->setCurrentIndex(m_view->Model()->index(0, 0));
    QVERIFY(!m_view->GetSelectedTag(out));
    notices.Settle();
    QCOMPARE(notices.texts, QStringList({"Please select a tag.", "Please select a tag."}));
    QCOMPARE(notices.types, QList<int>({1, 1}));
}

void TstPlaybackTags::painter()
{
    RECORDTAG_LIST tags = SiteTags(kNvr);
    m_view->SetTags(kNvr, kDay, tags, 1);
    TreeModel* model = m_view->Model();
    TreeViewEx* view = m_view->View();
    auto* delegate = qobject_cast<RecordTagDelegate*>(view->itemDelegate());
    QVERIFY(delegate);
    QVERIFY(!delegate->IsCheckable() && !delegate->IsHScroll());
    const QModelIndex chn = model->index(0, 0);
    const QModelIndex tag = model->index(0, 0, chn);
    const QImage tagRow = PaintRow(view, tag, QStyle::State_Selected);
    QCOMPARE(tagRow.height(), 48);
    // The mask drops the alpha byte, so just red, green and blue are compared.
    QCOMPARE(tagRow.pixel(100, 1) & 0xffffff, QColor("#81a2c9").rgb() & 0xffffff);
    QCOMPARE(tagRow.pixel(150, 26) & 0xffffff, QColor("#3597e8").rgb() & 0xffffff);
    // The sample lies at x 232, two pixels in from 230, where the button begins.
    QCOMPARE(tagRow.pixel(259 - 29 + 2, 24) & 0xffffff, QColor("#93a0b1").rgb() & 0xffffff); // button ring
    // Name above, time below, from x 16.
    QVERIFY(LeftmostOf(tagRow, 0xffffff, 10, 200, 4, 24) >= 16);
    // The search starts at x 10, left of the expected 16, so text drawn too far left would be
    // found and fail the check.
    QVERIFY(LeftmostOf(tagRow, 0xffffff, 10, 200, 28, 38) >= 16);
    const QImage plain = PaintRow(view, tag, QStyle::State_None);
    QCOMPARE(plain.pixel(150, 26) & 0xffffff, QColor("#0f1721").rgb() & 0xffffff);
    QVERIFY(LeftmostOf(plain, QColor("#999999").rgb(), 10, 200, 4, 38) >= 16);
    // Channel rows have their own height and selection colour: 34 against 48 for a tag row.
    const QImage chnRow = PaintRow(view, chn, QStyle::State_Selected);
    QCOMPARE(chnRow.height(), 34);
    QCOMPARE(chnRow.pixel(150, 17) & 0xffffff, QColor("#293a4c").rgb() & 0xffffff);
}

void TstPlaybackTags::dialog()
{
    Notices notices;
    PlaybackCustomTag dialog;
    QVERIFY(dialog.windowFlags() & Qt::X11BypassWindowManagerHint);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    const int time = At(kDay, 10, 20, 30);
    dialog.SetInfo("", time);
    auto* timeEdit = dialog.findChild<QLineEdit*>("lineEdit_tagTime");
    auto* nameEdit = dialog.findChild<QLineEdit*>("lineEdit_tagName");
    QVERIFY(timeEdit && nameEdit);
    QCOMPARE(timeEdit->text(), QString::fromStdString(CCommonUtil::GetLocalTimeString(time)));
    QVERIFY(!timeEdit->isEnabled());
    bool titled = false;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        titled = titled || label->text() == "Add Tag";
    QVERIFY(titled);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton* ok = dialog.findChild<QPushButton*>("btnOk");
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    // OK without a name keeps the dialog open and raises a notice, so the same dialog can be used
    // for the accepted case below.
    QVERIFY(dialog.isVisible());
    notices.Settle();
    QCOMPARE(notices.texts, QStringList{"Please enter the tag name."});
    QCOMPARE(notices.types, QList<int>{0});
    // Thirteen characters are typed and twelve remain: the final "r" is refused by the length
    // limit.
    QTest::keyClicks(nameEdit, "Thirteen-char");
    QCOMPARE(dialog.GetName(), QString("Thirteen-cha"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    // Cancel closes with 0.
    PlaybackCustomTag other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QTest::mouseClick(other.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    QVERIFY(!other.isVisible());
    // A dialog's result is 0 before it is closed too, so the visibility check above is what proves
    // that Cancel closed it.
    QCOMPARE(other.result(), 0);
}

void TstPlaybackTags::modelTester()
{
    // Attached while the model is still empty, so the tester watches the inserts, filtering,
    // channel change and clearing that follow and reports a broken model rule as a test failure.
    QAbstractItemModelTester tester(m_view->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    RECORDTAG_LIST tags = SiteTags(kNvr);
    m_view->SetTags(kNvr, kDay, tags, 1);
    m_view->OnFilter("a");
    m_view->OnFilter("");
    tags = SiteTags(kPtz);
    m_view->SetTags(kPtz, kDay, tags, 1);
    m_view->ClearTags();
}

HALVERN_TEST_MAIN(TstPlaybackTags)
#include "tst_playback_tags.moc"
} // namespace tst_playback_tags
