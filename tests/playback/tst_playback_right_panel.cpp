// The playback right panel: sections by search type, the tag play settings, the tag
// actions and the lists' signals, over the stand-in's tags.
#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "custom_edit.h"
#include "lists_fixture.h"
#include "playback_custom_tag.h"
#include "playback_file_view.h"
#include "playback_lock_file.h"
#include "playback_picture_view.h"
#include "playback_right_panel.h"
#include "playback_tag_view.h"
#include "test_main.h"
#include "tree_view_ex.h"
#include "test_site.h"

namespace tst_playback_right_panel {

using namespace lists;

namespace {
// The one channel behind the tags and recordings used here; deleteTag checks that it comes back
// inside the emitted tag.
const CHN_ID kNvr = MakeChnId(1, 1);

// One modify_del_tag emission. The signal hands the tag over by reference, so the tag is copied
// here and can be compared after the emitting call has returned.
struct TagCall {
    CPlaybackTagInfo tag;
    // True for a delete request, false for a rename.
    bool del = false;
};
} // namespace

class TstPlaybackRightPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void construction();
    void searchType_data();
    void searchType();
    void startBeforeClamps_data();
    void startBeforeClamps();
    void playTagTime();
    void deleteTag();
    void renameTag_data();
    void renameTag();
    void noTagSelected();
    void headerButtons();
    void listSignalsPassedOn();
    void playSourceReachesFileView();

private:
    // Takes a section key, not an object name: "file", "tag" or "lock"; any other string gives the
    // pictures section.
    QFrame* Frame(const char* name) const;
    // Finds a section header by its caption, or returns null when no header shows that text.
    QPushButton* Header(const QString& text) const;
    // Row counts from 0 in the tag settings form: row 0 is Start Before, row 2 is Stop After.
    CustomEdit* SecondsEdit(int row) const;
    SearchLineEdit* Keywords() const;
    // Row counts from 0 among the tags below the first channel row.
    void LoadAndSelectTag(int row);
    TestSite* m_site = nullptr;
    PlaybackRightPanel* m_panel = nullptr;
    // Filled by the lambda connected in init(). The signal runs it directly, so tests can read the
    // list right after a click.
    QList<TagCall> m_tagCalls;
};

void TstPlaybackRightPanel::initTestCase()
{
    FixZone();
    // Registered by name so that QSignalSpy and queued connections can copy signal arguments of
    // this type.
    qRegisterMetaType<N_TIME_T>("N_TIME_T");
}

void TstPlaybackRightPanel::init()
{
    m_site = new TestSite;
    // A failure here ends init() before the panel exists. cleanup() sets both pointers back to
    // null, so deleting the panel is then a harmless delete of null.
    QVERIFY(m_site->IsValid());
    // Noon on the day after kDay, which puts the whole of kDay in the past.
    SimControl::SetNow(At(kDay.addDays(1), 12));
    m_panel = new PlaybackRightPanel;
    m_panel->resize(326, 700);
    m_tagCalls.clear();
    connect(m_panel, &PlaybackRightPanel::modify_del_tag, this,
        [this](CPlaybackTagInfo& tag, bool del) { m_tagCalls.append({tag, del}); });
}

void TstPlaybackRightPanel::cleanup()
{
    // The keyword box's clear button fades in and out on text changes; its animation
    // has no parent and frees itself only when it ends.
    QTest::qWait(300);
    delete m_panel;
    m_panel = nullptr;
    delete m_site;
    m_site = nullptr;
}

QFrame* TstPlaybackRightPanel::Frame(const char* name) const
{
    // The section frames all carry one style name; they are found by their content.
    QWidget* content = nullptr;
    if (qstrcmp(name, "file") == 0)
        content = m_panel->FileView();
    else if (qstrcmp(name, "tag") == 0)
        content = m_panel->TagView();
    else if (qstrcmp(name, "lock") == 0)
        content = m_panel->LockFile();
    else
        content = m_panel->PictureView();
    // Relies on each list being a direct child of its section frame. A layout change that puts
    // another widget between them would make this return the wrong frame or null.
    return qobject_cast<QFrame*>(content->parentWidget());
}

QPushButton* TstPlaybackRightPanel::Header(const QString& text) const
{
    // The four headers share one object name, so the caption has to tell them apart.
    for (QPushButton* button : m_panel->findChildren<QPushButton*>("RecordFile")) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

CustomEdit* TstPlaybackRightPanel::SecondsEdit(int row) const
{
    auto* form = m_panel->findChild<QFormLayout*>("formLayout");
    // A missing form gives null, but the row itself must exist and hold a field, because the
    // layout item is used without a check.
    return form ? qobject_cast<CustomEdit*>(form->itemAt(row, QFormLayout::FieldRole)->widget()) : nullptr;
}

SearchLineEdit* TstPlaybackRightPanel::Keywords() const
{
    // Several line edits carry this object name; the SearchLineEdit type is what singles out the
    // keyword box.
    return m_panel->findChild<SearchLineEdit*>("BlackEidt");
}

void TstPlaybackRightPanel::LoadAndSelectTag(int row)
{
    RECORDTAG_LIST tags;
    CServiceManager::GetInstance()->AvSearchRecordTags(kNvr, 1, At(kDay, 0), At(kDay, 23, 59, 59), "", tags);
    // Callers select row 0 or 1, so at least two tags are needed. A failed check returns from this
    // helper alone; the calling test still runs on.
    QVERIFY(tags.size() >= 2);
    m_panel->TagView()->SetTags(kNvr, kDay, tags, 1);
    TreeModel* model = m_panel->TagView()->Model();
    // The model is a tree: index(0, 0) is the channel row and the tags are its children, so the
    // tag index needs that row as its parent.
    m_panel->TagView()->View()->setCurrentIndex(model->index(row, 0, model->index(0, 0)));
}

void TstPlaybackRightPanel::construction()
{
    // The file list sits two levels below the panel frame, with its section frame in between.
    QCOMPARE(m_panel->findChild<QFrame*>("RightPanel"), m_panel->FileView()->parentWidget()->parentWidget());
    QCOMPARE(m_panel->findChildren<QFrame*>("frameFileView").size(), 4);
    QCOMPARE(Frame("file")->frameShape(), QFrame::NoFrame);
    QCOMPARE(Frame("picture")->frameShape(), QFrame::NoFrame);
    QCOMPARE(Frame("tag")->frameShape(), QFrame::StyledPanel);
    QCOMPARE(m_panel->findChildren<QPushButton*>("RecordFile").size(), 4);
    for (const char* text : {"Recordings", "Tags", "Locked Recordings", "Pictures"}) {
        QPushButton* header = Header(text);
        QVERIFY2(header, qPrintable(text));
        QVERIFY(header->isCheckable());
        QCOMPARE(header->height(), 36);
    }
    QVERIFY(Header("Recordings")->isChecked());
    QVERIFY(m_panel->findChild<QFrame*>("PanelBackgroud10"));
    QVERIFY(m_panel->findChild<QFrame*>("PanelBackgroud9"));
    QVERIFY(m_panel->findChild<QPushButton*>("btnEditBlack"));
    QVERIFY(m_panel->findChild<QPushButton*>("ScenebtnDel"));
    QCOMPARE(m_panel->findChildren<QLabel*>("CommonLabelColor1").size(), 2);
    QCOMPARE(m_panel->findChildren<QLineEdit*>("BlackEidt").size(), 3);
    QCOMPARE(SecondsEdit(0)->text(), QString("30"));
    QCOMPARE(SecondsEdit(2)->text(), QString("30"));
    // The prompt is the box's real text, not a Qt placeholder, so text() returns it while nothing
    // has been typed.
    QCOMPARE(Keywords()->text(), QString("Enter Keywords"));
    QVERIFY(Keywords()->isClearButtonEnabled());
    QCOMPARE(Keywords()->focusPolicy(), Qt::StrongFocus);
}

// Where a type must switch sections, "before" starts from the other section: type 1000 starts at
// 2001, so recordings can't be showing merely because nothing happened.
void TstPlaybackRightPanel::searchType_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("recordings"); // else the pictures section
    QTest::newRow("0") << 2001 << 0 << true;
    QTest::newRow("1000") << 2001 << 1000 << true;
    QTest::newRow("2000") << 2001 << 2000 << true;
    QTest::newRow("3000") << 2001 << 3000 << true;
    QTest::newRow("2001") << 0 << 2001 << false;
    // Type 300 is tried from both sections, which shows that it leaves the current one alone
    // instead of choosing one.
    QTest::newRow("300 keeps recordings") << 0 << 300 << true;
    QTest::newRow("300 keeps pictures") << 2001 << 300 << false;
    QTest::newRow("1001 keeps pictures") << 2001 << 1001 << false;
    QTest::newRow("-1 keeps recordings") << 1000 << -1 << true;
}

void TstPlaybackRightPanel::searchType()
{
    QFETCH(int, before);
    QFETCH(int, type);
    QFETCH(bool, recordings);
    // isVisible() is false while the window is hidden, so the section checks below need the panel
    // on screen.
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel));
    m_panel->SetSearchType(before);
    // What the operator typed is put back by every call.
    SecondsEdit(0)->setText("45");
    SecondsEdit(2)->setText("90");
    // The box must have focus before typing: the prompt has to be gone by then, or the text would
    // not be exactly "gate".
    Keywords()->setFocus();
    QTest::keyClicks(Keywords(), "gate");
    QCOMPARE(Keywords()->text(), QString("gate"));
    m_panel->SetSearchType(type);
    QCOMPARE(Frame("file")->isVisible(), recordings);
    QCOMPARE(Frame("picture")->isVisible(), !recordings);
    QVERIFY(!Frame("tag")->isVisible());
    QVERIFY(!Frame("lock")->isVisible());
    QCOMPARE(Header("Recordings")->isChecked(), recordings);
    QCOMPARE(Header("Pictures")->isChecked(), !recordings);
    QCOMPARE(SecondsEdit(0)->text(), QString("30"));
    QCOMPARE(SecondsEdit(2)->text(), QString("30"));
    QCOMPARE(Keywords()->text(), QString("Enter Keywords"));
    // The Stop After row is hidden from type 0 on (the constructor's call included).
    QVERIFY(SecondsEdit(2)->isHidden());
    QVERIFY(m_panel->findChild<QLabel*>("labelSpace")->isHidden());
    QVERIFY(m_panel->TagView()->isHidden());
    QVERIFY(m_panel->LockFile()->isHidden());
}

void TstPlaybackRightPanel::startBeforeClamps_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("before");
    QTest::newRow("below the range") << "2" << "5" << 5;
    QTest::newRow("the lowest") << "5" << "5" << 5;
    QTest::newRow("inside") << "45" << "45" << 45;
    QTest::newRow("the highest") << "600" << "600" << 600;
    QTest::newRow("above the range") << "900" << "600" << 600;
    // An emptied field is not raised to 5: it stays empty and plays with 0 seconds.
    QTest::newRow("emptied") << "" << "" << 0;
}

void TstPlaybackRightPanel::startBeforeClamps()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(int, before);
    m_panel->SetSearchType(1000); // the tag settings show with their section
    m_panel->SetTagChecked(true);
    CustomEdit* edit = SecondsEdit(0);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // At least four digits are typed in every row, even the emptied one, so the expected length
    // always works out as 3.
    QTest::keyClicks(edit, typed + "7777");
    QCOMPARE(edit->text().size(), qMin(typed.size() + 4, 3)); // three digits at most
    // Replaces the overlong input with the row's value. setText() does not end editing, so the
    // Return key below is needed before 2 becomes 5 or 900 becomes 600.
    edit->setText(typed);
    QTest::keyClick(edit, Qt::Key_Return); // editing ends
    QCOMPARE(edit->text(), kept);
    QSignalSpy played(m_panel, &PlaybackRightPanel::play_tagtime);
    const int time = At(kDay, 10, 15);
    // Emitting the list's signal directly needs no loaded tag. The panel has to add the Start
    // Before seconds as the second argument.
    emit m_panel->TagView()->playRecTag(time);
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).at(1).toInt(), before);
}

void TstPlaybackRightPanel::playTagTime()
{
    // A double click on a tag in type 0 plays its time with the Start Before seconds;
    // Stop After is never read.
    LoadAndSelectTag(1);
    // Differs from the default of 30 in Start Before, so reading the wrong field would show up as
    // 200 in the last check.
    SecondsEdit(2)->setText("200");
    QSignalSpy played(m_panel, &PlaybackRightPanel::play_tagtime);
    m_panel->SetTagChecked(true);
    Frame("tag")->show(); // no search type shows the section; the page would not either
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel));
    TreeViewEx* view = m_panel->TagView()->View();
    // The tag row has no rectangle to click until its channel row is expanded.
    view->expandAll();
    TreeModel* model = m_panel->TagView()->Model();
    const QModelIndex tag = model->index(1, 0, model->index(0, 0));
    // visualRect() is in viewport coordinates, so the double click goes to the viewport, not to
    // the view.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(tag).center());
    QCOMPARE(played.count(), 1);
    const CPlaybackTagInfo info = PlaybackTagView::ReadNodeId(Node(tag)->bean.id.toString(), Node(tag)->bean.name);
    QCOMPARE(played.at(0).at(0).toLongLong(), qlonglong(info.nTime));
    QCOMPARE(played.at(0).at(1).toInt(), 30);
}

void TstPlaybackRightPanel::deleteTag()
{
    LoadAndSelectTag(1);
    CPlaybackTagInfo selected;
    // Taken before the click, as the reference for what the signal must carry.
    QVERIFY(m_panel->TagView()->GetSelectedTag(selected));
    m_panel->findChild<QPushButton*>("ScenebtnDel")->click();
    QCOMPARE(m_tagCalls.size(), 1);
    QVERIFY(m_tagCalls.at(0).del);
    QCOMPARE(m_tagCalls.at(0).tag.strKey, selected.strKey);
    QCOMPARE(m_tagCalls.at(0).tag.nTime, selected.nTime);
    QCOMPARE(m_tagCalls.at(0).tag.strName, selected.strName);
    QCOMPARE(m_tagCalls.at(0).tag.lChnId, kNvr);
}

void TstPlaybackRightPanel::renameTag_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("renamed") << true;
    QTest::newRow("cancelled") << false;
}

void TstPlaybackRightPanel::renameTag()
{
    QFETCH(bool, accept);
    LoadAndSelectTag(0);
    CPlaybackTagInfo selected;
    QVERIFY(m_panel->TagView()->GetSelectedTag(selected));
    QString shownName;
    // Proves that the lambda reached its end: a failed check inside it returns from the lambda
    // alone, not from the test.
    bool answered = false;
    // The dialog is modal: answer it once it runs.
    QTimer::singleShot(0, this, [&]() {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<PlaybackCustomTag*>(QApplication::activeModalWidget()), kServiceWaitMs);
        auto* dialog = qobject_cast<PlaybackCustomTag*>(QApplication::activeModalWidget());
        auto* name = dialog->findChild<QLineEdit*>("lineEdit_tagName");
        shownName = name->text();
        name->setText(QString::fromUtf8("\u5927\u95e8 Gate"));
        dialog->findChild<QPushButton*>(accept ? "btnOk" : "btnCancel")->click();
        answered = true;
    });
    // Blocks until the dialog closes, so the locals captured by reference are still alive when the
    // timer fires inside the dialog's event loop.
    m_panel->findChild<QPushButton*>("btnEditBlack")->click();
    QVERIFY(answered);
    // The dialog must open with the tag's current name filled in.
    QCOMPARE(shownName, QString::fromUtf8(selected.strName.c_str()));
    if (!accept) {
        QVERIFY(m_tagCalls.isEmpty());
        return;
    }
    QCOMPARE(m_tagCalls.size(), 1);
    QVERIFY(!m_tagCalls.at(0).del);
    // The bytes are the UTF-8 form of the two characters U+5927 and U+95E8 typed above, so the
    // name must leave the panel as UTF-8.
    QCOMPARE(m_tagCalls.at(0).tag.strName, std::string("\xe5\xa4\xa7\xe9\x97\xa8 Gate"));
    // A rename changes the name alone; key and time still identify the same tag.
    QCOMPARE(m_tagCalls.at(0).tag.strKey, selected.strKey);
    QCOMPARE(m_tagCalls.at(0).tag.nTime, selected.nTime);
}

void TstPlaybackRightPanel::noTagSelected()
{
    // Created before the clicks so that it is there to collect both notices.
    Notices notices;
    LoadAndSelectTag(0);
    m_panel->TagView()->View()->setCurrentIndex(m_panel->TagView()->Model()->index(0, 0)); // the channel row
    m_panel->findChild<QPushButton*>("btnEditBlack")->click(); // no dialog: this would block
    m_panel->findChild<QPushButton*>("ScenebtnDel")->click();
    QVERIFY(m_tagCalls.isEmpty());
    notices.Settle();
    QCOMPARE(notices.texts, QStringList({"Please select a tag.", "Please select a tag."}));
}

void TstPlaybackRightPanel::headerButtons()
{
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel));
    // In type 0 the lock list switches on inside its hidden section.
    m_panel->SetLockChecked(true);
    QVERIFY(Header("Locked Recordings")->isChecked());
    QVERIFY(!Header("Recordings")->isChecked());
    QVERIFY(m_panel->FileView()->isHidden());
    QVERIFY(!m_panel->LockFile()->isHidden());
    // The list's own flag is on, yet it stays out of sight because its section frame is hidden in
    // type 0.
    QVERIFY(!m_panel->LockFile()->isVisible());
    QVERIFY(!Frame("lock")->isVisible());
    // Tags next: the tag bar, settings and list together; the lock list goes.
    m_panel->SetTagChecked(true);
    QVERIFY(!Header("Locked Recordings")->isChecked());
    QVERIFY(m_panel->LockFile()->isHidden());
    QVERIFY(!m_panel->TagView()->isHidden());
    QVERIFY(!m_panel->findChild<QFrame*>("PanelBackgroud10")->isHidden());
    QVERIFY(!m_panel->findChild<QFrame*>("PanelBackgroud9")->isHidden());
    QVERIFY(!Frame("tag")->isVisible());
    // The Pictures header only unchecks the others.
    QTest::mouseClick(Header("Pictures"), Qt::LeftButton);
    QVERIFY(Header("Pictures")->isChecked());
    QVERIFY(m_panel->TagView()->isHidden());
    QVERIFY(m_panel->findChild<QFrame*>("PanelBackgroud10")->isHidden());
    // The operator's click on Recordings brings the file list back.
    QTest::mouseClick(Header("Recordings"), Qt::LeftButton);
    QVERIFY(m_panel->FileView()->isVisible());
    QTest::mouseClick(Header("Recordings"), Qt::LeftButton); // exclusive: stays checked
    QVERIFY(Header("Recordings")->isChecked());
    QVERIFY(m_panel->FileView()->isVisible());
}

void TstPlaybackRightPanel::listSignalsPassedOn()
{
    // Holds bare addresses, so recordings and locks fit in one list, and the final comparison
    // checks both the order and that the very same objects were passed on.
    QList<void*> seen;
    connect(m_panel, &PlaybackRightPanel::playRecord, this, [&seen](CRecordBean* r) { seen << r; });
    connect(m_panel, &PlaybackRightPanel::show_lock, this, [&seen](CPlaybackLockInfo* l) { seen << l; });
    connect(m_panel, &PlaybackRightPanel::unlock_record, this, [&seen](CPlaybackLockInfo* l) { seen << l; });
    CRecordBean fromFiles;
    CRecordBean fromLocks;
    CPlaybackLockInfo shown;
    CPlaybackLockInfo unlocked;
    emit m_panel->FileView()->playRecord(&fromFiles);
    emit m_panel->LockFile()->playRecord(&fromLocks);
    emit m_panel->LockFile()->show_lock(&shown);
    emit m_panel->LockFile()->unlock_record(&unlocked);
    QCOMPARE(seen, QList<void*>({&fromFiles, &fromLocks, &shown, &unlocked}));
    // The keyword box filters the tag list; the tag list's clearing resets it.
    LoadAndSelectTag(0);
    TreeModel* model = m_panel->TagView()->Model();
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel));
    Keywords()->setFocus();
    QTest::keyClicks(Keywords(), "zzz-none");
    // The filter follows the typing without Return being pressed.
    QCOMPARE(model->FilterText(), QString("zzz-none"));
    emit m_panel->TagView()->clear_search();
    QCOMPARE(Keywords()->text(), QString("Enter Keywords"));
    // Putting the prompt back must leave the filter empty; otherwise the list would be searched
    // for the prompt's own words.
    QCOMPARE(model->FilterText(), QString());
}

void TstPlaybackRightPanel::playSourceReachesFileView()
{
    CRecordBean rec;
    rec.lChnId = kNvr;
    rec.nBegin = At(kDay, 9);
    rec.nEnd = At(kDay, 10);
    rec.nSource = RECORD_SRC_DEVICE;
    ChannelRecordMap map;
    // Records are keyed by channel, then by source.
    map[kNvr][RECORD_SRC_DEVICE] = RECORD_LIST{rec};
    PlaybackFileView* files = m_panel->FileView();
    files->SetRecordMap(map);
    // 9:30 lies inside the 9:00 to 10:00 recording, so the source is the one thing still missing
    // for a mark.
    files->SetPlayTime(At(kDay, 9, 30));
    TreeModel* model = files->Model();
    // Looks the first recording under the first channel row up again on each call, so no index is
    // kept while the model changes.
    auto marked = [model]() { return !Node(model->index(0, 0, model->index(0, 0)))->marks.isEmpty(); };
    QVERIFY(!marked());
    m_panel->SetPlaySource(RECORD_SRC_DEVICE);
    QVERIFY(marked());
    // Source 0 matches no recording here, so the mark must go although the play time is unchanged.
    m_panel->SetPlaySource(0);
    QVERIFY(!marked());
}

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file,
// not a header.
HALVERN_TEST_MAIN(TstPlaybackRightPanel)
#include "tst_playback_right_panel.moc"
} // namespace tst_playback_right_panel
