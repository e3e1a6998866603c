// The library page: paging over libraries of chosen sizes, the page box, the actions on a
// library in use, deleting and the member events that bring the new state, the attribute
// columns and the picture grid.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "face_import_dlg.h"
#include "face_lib_form.h"
#include "face_lib_member_view_ex.h"
#include "face_lib_memeber_model.h"
#include "face_pictures.h"
#include "face_show_pictrue_wdt.h"
#include "file_chooser.h"
#include "heavy_pictures.h"
#include "my_messag_box.h"
#include "next_dialog.h"
#include "notices.h"
#include "outside_picture.h"
#include "pic_table_widget.h"
#include "settle_pictures.h"
#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"

namespace tst_face_lib_form {

namespace {

// Seeded libraries: 1 blacklist of 15 members used by a task, 2 blacklist of 10 members
// used by none, 3 whitelist of 15.
const int kLibInUse = 1;
const int kLibFree = 2;
const int kLibOther = 3;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The message box is one shared object whose label keeps its text after closing, so a test can
// read what was asked once the action has returned.
QString BoxText()
{
    return MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
}

// Needed where the same text is expected several times in a row: without it, an action that shows
// no box would pass on the text left by the one before.
void ClearBoxText()
{
    MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel"))->clear();
}

// A new blacklist library with count members, each with a photo.
long long NewLib(int count)
{
    // Returns the new id, or -1 at the first refusal, which leaves the library with the members
    // added so far. The ID numbers contain the library's id, so two libraries made here never
    // share one.
    CFaceLibInfo lib;
    lib.nType = 0;
    lib.strName = "Paging " + std::to_string(count);
    if (Svc()->FaceAddLib(lib) != 0)
        return -1;
    const QByteArray photo = PngBytes(Filled(40, 50, Qt::darkCyan));
    for (int i = 0; i < count; ++i) {
        CFaceInfo m;
        m.strName = "Member " + std::to_string(i);
        m.strIdNo = "ID" + std::to_string(lib.lId) + "-" + std::to_string(i);
        m.baPic = photo;
        if (Svc()->FaceImport(lib.lId, m) != 0)
            return -1;
    }
    return lib.lId;
}

// Each entry reads "library,first row,count": page 3 at 16 per page of library 7 would be
// "7,32,16".
QStringList QueryArgs()
{
    QStringList args;
    for (const SimControl::Call& call : SimControl::CallsOf("FaceQueryLib"))
        args << QString::fromStdString(call.args);
    return args;
}

// The attribute list ("id:enabled" each) written straight into the store: the stand-in
// keeps exactly five.
bool SetAttributes(const QStringList& attrs)
{
    bool ok = true;
    {
        // The inner block matters: the database and query objects must be gone before
        // removeDatabase(), because Qt warns about a connection still in use and breaks its
        // queries.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("props"));
        db.setDatabaseName(SimControl::StorePath());
        ok = db.open();
        QSqlQuery q(db);
        // The old rows go first, so the table ends up with exactly the given attributes. After a
        // failed step, ok skips the remaining statements.
        ok = ok && q.exec(QStringLiteral("DELETE FROM face_props"));
        for (const QString& attr : attrs) {
            // "3:1" becomes id 3, enabled 1, with the name "Attr 3".
            const QStringList parts = attr.split(':');
            q.prepare(QStringLiteral("INSERT INTO face_props (id, enable, name) VALUES (?, ?, ?)"));
            q.addBindValue(parts[0].toInt());
            q.addBindValue(parts[1].toInt());
            q.addBindValue(QStringLiteral("Attr %1").arg(parts[0]));
            ok = ok && q.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("props"));
    return ok;
}

// Members stored without a name, as an older store or another program may hold them
// (the import refuses an empty name): the names written empty straight into the store.
bool ClearNames(const QString& prefix)
{
    bool ok = true;
    {
        // Scoped for the same reason as in SetAttributes(): no object may still use the connection
        // when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("names"));
        db.setDatabaseName(SimControl::StorePath());
        ok = db.open();
        QSqlQuery q(db);
        // The prefix is bound twice, first its length and then its text. For "Nameless " the first
        // nine characters of each name are compared, exactly and without wildcards.
        q.prepare(QStringLiteral("UPDATE face_members SET name = '' WHERE substr(name, 1, ?) = ?"));
        q.addBindValue(prefix.size());
        q.addBindValue(prefix);
        // An update that touches no row counts as a failure, so a wrong prefix cannot pass
        // unnoticed.
        ok = ok && q.exec() && q.numRowsAffected() > 0;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("names"));
    return ok;
}

// Gives null when no child has this name and type, and callers use the result unchecked. Two kind
// buttons share one object name, so the tests fetch those with findChildren() instead.
template <typename T>
T* Child(QWidget* form, const char* name)
{
    return form->findChild<T*>(QLatin1String(name));
}

// "label home prev next last", buttons as 1 enabled / 0 disabled.
QString PagingState(FaceLibForm& form)
{
    QString state = Child<QLabel>(&form, "totalNumberLable")->text();
    for (const char* name : {"FirstPage", "PrevPage", "NextPage", "LastPage"})
        state += Child<QPushButton>(&form, name)->isEnabled() ? QStringLiteral(" 1") : QStringLiteral(" 0");
    return state;
}

// Read from the model, so the titles of columns hidden in the view are included.
QStringList Headers(FaceLibForm& form)
{
    QStringList headers;
    for (int c = 0; c < FaceLibMemeberModel::ColCount; ++c)
        headers << form.Model()->headerData(c, Qt::Horizontal).toString();
    return headers;
}

} // namespace

class TstFaceLibForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void initialState();
    void kindTitleAndHeader();
    void paging_data();
    void paging();
    void pageBox();
    void perPageWithoutLibrary();
    void libraryInUse();
    void nothingChecked();
    void deleteWaitsForMemberEvent();
    void deleteOneRow();
    void reloadKeepsTicks_data();
    void reloadKeepsTicks();
    void replacementArrivesUnticked_data();
    void replacementArrivesUnticked();
    void memberEventsDuringImport();
    void importDialogWired();
    void attributeColumns();
    void pictureGrid();
    void pictureGridNextPage();
    void pageOfLargePhotos();

private:
    TestSite* m_site = nullptr;
};

void TstFaceLibForm::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    // The tests judge the form largely by the service calls it makes, so call logging is on before
    // each of them.
    SimControl::SetCallLogging(true);
}

void TstFaceLibForm::cleanup()
{
    // Queued answers, the save hook and forced results live outside the form; one left unused
    // would reach the next test.
    MyMessagBox::ClearTestAnswers();
    FileChooser::SetSaveHook(nullptr);
    SimControl::ClearForced();
    QVERIFY(DisarmNextDialogs());
    delete m_site;
}

void TstFaceLibForm::initialState()
{
    FaceLibForm form;
    // -1 means that no library is shown. The page count is then still 1, not 0, with all four
    // paging buttons off.
    QCOMPARE(form.LibId(), -1);
    QCOMPARE(form.LibType(), 0);
    QCOMPARE(PagingState(form), QStringLiteral("/1 0 0 0 0"));
    QCOMPARE(Child<QLineEdit>(&form, "pageEdit")->text(), QStringLiteral("1"));
    QVERIFY(Child<QPushButton>(&form, "CustomAttributes")->isChecked());
    QVERIFY(Child<QPushButton>(&form, "btnTable")->isChecked());
    QVERIFY(Child<QWidget>(&form, "tableWidget")->isHidden());
    QVERIFY(Child<QWidget>(&form, "AllChk")->isHidden());
    QCOMPARE(Child<QComboBox>(&form, "perPageNumberCombo")->currentText(), QStringLiteral("16"));
    // Tab order as the form sets it.
    const QList<QPushButton*> kinds = form.findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2"));
    // Both kind buttons have the same object name; kinds[0] is type 0 and kinds[1] is type 1. In
    // the tab order below they stand far apart, the second one at the very end.
    QCOMPARE(kinds.size(), 2);
    const QList<QWidget*> expected = {Child<QWidget>(&form, "btnPic"), Child<QWidget>(&form, "btnDel"),
        Child<QWidget>(&form, "btnIcon"), Child<QWidget>(&form, "btnDownload"), kinds[0],
        Child<QWidget>(&form, "CustomAttributes"), Child<QWidget>(&form, "tableWidget"),
        Child<QWidget>(&form, "tableView"), Child<QWidget>(&form, "perPageNumberCombo"),
        Child<QWidget>(&form, "FirstPage"), Child<QWidget>(&form, "PrevPage"), Child<QWidget>(&form, "NextPage"),
        Child<QWidget>(&form, "LastPage"), Child<QWidget>(&form, "pageEdit"), Child<QWidget>(&form, "AllChk"),
        kinds[1]};
    QList<QWidget*> order;
    QWidget* w = expected.first();
    // The focus chain is a ring that also holds widgets not listed here. The walk skips those and
    // stops when all expected ones are found, or after 1000 steps if one is missing.
    for (int i = 0; i < 1000 && order.size() < expected.size(); ++i, w = w->nextInFocusChain())
        if (expected.contains(w) && !order.contains(w))
            order << w;
    QCOMPARE(order, expected);
    QVERIFY(!Child<QPushButton>(&form, "btnDel")->isDefault());
}

void TstFaceLibForm::kindTitleAndHeader()
{
    FaceLibForm form;
    form.OnQueryLib(kLibFree);
    auto* combo = Child<QComboBox>(&form, "perPageNumberCombo");
    // Changing the index in code does not emit activated(), so nothing is fetched here; it only
    // gives the later check of index 0 something to reset.
    combo->setCurrentIndex(1);
    // The header of column 0 checks every shown member, then unchecks them; others do nothing.
    auto* header = Child<FaceLibMemberViewEx>(&form, "tableView")->horizontalHeader();
    // Column 1 is not the tick column, so pressing its header must leave the ticks empty.
    emit header->sectionPressed(1);
    QVERIFY(form.Model()->Ticks().Ids().isEmpty());
    emit header->sectionPressed(0);
    QCOMPARE(form.Model()->Ticks().Ids().size(), 10);
    emit header->sectionPressed(0);
    QVERIFY(form.Model()->Ticks().Ids().isEmpty());

    // The attribute panel follows its title button.
    auto* title = Child<QPushButton>(&form, "CustomAttributes");
    title->click();
    QVERIFY(Child<QWidget>(&form, "oProperty")->isHidden());
    title->click();
    QVERIFY(!Child<QWidget>(&form, "oProperty")->isHidden());

    // Switching the kind leaves no library shown; the shown kind again does nothing.
    const QList<QPushButton*> kinds = form.findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2"));
    SimControl::ClearCalls();
    // A change of kind drops the library, its members, the page state and the per-page choice
    // together, and asks for the new kind's libraries once. Clicking the same button again adds no
    // second request.
    kinds[1]->click();
    QCOMPARE(form.LibType(), 1);
    QCOMPARE(form.LibId(), -1);
    QVERIFY(form.Members().isEmpty());
    QCOMPARE(form.Model()->rowCount(), 0);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(PagingState(form), QStringLiteral("/1 0 0 0 0"));
    QCOMPARE(SimControl::CallsOf("FaceGetLib").size(), size_t(1));
    kinds[1]->click();
    QCOMPARE(SimControl::CallsOf("FaceGetLib").size(), size_t(1));
    form.OnQueryLib(kLibOther);
    // Started from kind 1 with a library open, so both have to be put back.
    form.ResetForm();
    QCOMPARE(form.LibType(), 0);
    QVERIFY(kinds[0]->isChecked());
    QCOMPARE(form.LibId(), -1);
}

void TstFaceLibForm::paging_data()
{
    // The per-page index 0, 1 or 2 stands for 16, 24 or 32 rows. Pages are rounded up with a
    // minimum of one: 17 members at 16 give two pages, the second with one row, and 0 members give
    // one empty page.
    QTest::addColumn<int>("members");
    QTest::addColumn<int>("perPageIndex");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("lastPageRows");
    QTest::newRow("empty") << 0 << 0 << 1 << 0;
    QTest::newRow("16 at 16") << 16 << 0 << 1 << 16;
    QTest::newRow("17 at 16") << 17 << 0 << 2 << 1;
    QTest::newRow("48 at 24") << 48 << 1 << 2 << 24;
    QTest::newRow("33 at 32") << 33 << 2 << 2 << 1;
}

void TstFaceLibForm::paging()
{
    QFETCH(int, members);
    QFETCH(int, perPageIndex);
    QFETCH(int, pages);
    QFETCH(int, lastPageRows);
    const long long lib = NewLib(members);
    QVERIFY(lib > 0);
    QVERIFY(SimControl::FlushEvents());
    FaceLibForm form;
    auto* combo = Child<QComboBox>(&form, "perPageNumberCombo");
    // Set before the library is opened, so the first fetch already uses this count.
    combo->setCurrentIndex(perPageIndex);
    const int perPage = combo->currentText().toInt();
    form.OnQueryLib(int(lib));
    QCOMPARE(form.Total(), members);
    QCOMPARE(form.PageCount(), pages);
    QCOMPARE(form.Members().size(), qMin(members, perPage));
    QCOMPARE(form.Model()->rowCount(), qMin(members, perPage));
    // The form starts on page 1, so the first two buttons are off, and the other two are on only
    // when there is a second page.
    const QString more = pages > 1 ? QStringLiteral(" 1 1") : QStringLiteral(" 0 0");
    QCOMPARE(PagingState(form), QStringLiteral("/%1 0 0").arg(pages) + more);

    SimControl::ClearCalls();
    form.on_lastBtn_clicked();
    // The first row is perPage * (pages - 1): for 33 members at 32 that is row 32, and one member
    // comes back. With a single page the slot still fetches once, from row 0.
    QCOMPARE(QueryArgs(), QStringList(QStringLiteral("%1,%2,%3").arg(lib).arg(perPage * (pages - 1)).arg(perPage)));
    QCOMPARE(form.CurrentPage(), pages);
    QCOMPARE(form.Members().size(), lastPageRows);
    // On the last page the picture is reversed: first and previous are on when there are several
    // pages, next and last are off.
    const QString back = pages > 1 ? QStringLiteral(" 1 1") : QStringLiteral(" 0 0");
    QCOMPARE(PagingState(form), QStringLiteral("/%1").arg(pages) + back + QStringLiteral(" 0 0"));
}

void TstFaceLibForm::pageBox()
{
    const long long lib = NewLib(33);  // three pages of 16
    QVERIFY(lib > 0);
    QVERIFY(SimControl::FlushEvents());
    FaceLibForm form;
    form.OnQueryLib(int(lib));
    QCOMPARE(form.PageCount(), 3);
    auto* box = Child<QLineEdit>(&form, "pageEdit");
    // Acts as the user typing and leaving the box; setText() alone does not emit
    // editingFinished(). The result is the box's text, a blank and the queries made, so "1 " means
    // page 1 and no query.
    auto type = [&](const QString& text) {
        SimControl::ClearCalls();
        box->setText(text);
        emit box->editingFinished();
        return box->text() + QLatin1Char(' ') + QueryArgs().join(QLatin1Char(';'));
    };
    const QString l = QString::number(lib);
    QCOMPARE(type(QStringLiteral("0")), QStringLiteral("1 "));
    QCOMPARE(type(QStringLiteral("-4")), QStringLiteral("1 "));
    QCOMPARE(type(QStringLiteral("x")), QStringLiteral("1 "));
    // A number past the end is cut to the last page: 99 becomes 3, and rows from 32 on are
    // fetched. Typing 99 again lands on the page already shown and fetches nothing.
    QCOMPARE(type(QStringLiteral("99")), QStringLiteral("3 %1,32,16").arg(l));
    QCOMPARE(form.Members().size(), 1);
    QCOMPARE(type(QStringLiteral("99")), QStringLiteral("3 "));  // already shown
    QCOMPARE(type(QStringLiteral("2")), QStringLiteral("2 %1,16,16").arg(l));
    QCOMPARE(PagingState(form), QStringLiteral("/3 1 1 1 1"));

    // Previous and next stop at the ends.
    SimControl::ClearCalls();
    Child<QPushButton>(&form, "PrevPage")->click();
    QCOMPARE(QueryArgs(), QStringList(QStringLiteral("%1,0,16").arg(l)));
    SimControl::ClearCalls();
    // The slot is called directly, as on page 1 the button is off and a click would not reach it.
    // The slot itself must stop at the end.
    form.on_prevBtn_clicked();
    QCOMPARE(QueryArgs(), QStringList());
    form.on_lastBtn_clicked();
    SimControl::ClearCalls();
    form.on_nextBtn_clicked();
    QCOMPARE(QueryArgs(), QStringList());
    QCOMPARE(box->text(), QStringLiteral("3"));

    // A per-page change goes back to page 1 with the new count.
    SimControl::ClearCalls();
    auto* combo = Child<QComboBox>(&form, "perPageNumberCombo");
    combo->setCurrentIndex(1);
    // The form acts on activated(), which Qt sends for a user's choice and not for
    // setCurrentIndex(), so it is emitted by hand. 33 members at 24 make two pages.
    emit combo->activated(1);
    QCOMPARE(QueryArgs(), QStringList(QStringLiteral("%1,0,24").arg(l)));
    QCOMPARE(box->text(), QStringLiteral("1"));
    QCOMPARE(PagingState(form), QStringLiteral("/2 0 0 1 1"));

    // A failed fetch leaves the members and the page state as they were.
    Notices notices;
    SimControl::ForceResult("FaceQueryLib", 6, 1);
    form.on_nextBtn_clicked();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList(TxtErrCode::GetInstance()->GetErrorText(6)));
    QCOMPARE(form.Members().size(), 24);
    // Next was pressed, but the page number moves only after a successful fetch; otherwise the box
    // and the rows shown would disagree.
    QCOMPARE(form.CurrentPage(), 1);
}

void TstFaceLibForm::perPageWithoutLibrary()
{
    FaceLibForm form;
    auto* box = Child<QLineEdit>(&form, "pageEdit");
    SimControl::ClearCalls();
    // Without a library there is one page, so any entry goes back to 1, and neither the box nor
    // the per-page list may ask the service for members.
    box->setText(QStringLiteral("5"));
    emit box->editingFinished();
    QCOMPARE(box->text(), QStringLiteral("1"));
    box->setText(QStringLiteral("7"));
    auto* combo = Child<QComboBox>(&form, "perPageNumberCombo");
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    QCOMPARE(box->text(), QStringLiteral("1"));
    QCOMPARE(SimControl::CallsOf("FaceQueryLib").size(), size_t(0));
    QCOMPARE(form.LibId(), -1);

    // The list reporting the shown library gone empties the page.
    form.OnQueryLib(kLibFree);
    QCOMPARE(form.Members().size(), 10);
    // The id -1 takes the form back to the state it had before a library was opened.
    form.OnQueryLib(-1);
    QCOMPARE(form.Members().size(), 0);
    QCOMPARE(form.Model()->rowCount(), 0);
    QCOMPARE(PagingState(form), QStringLiteral("/1 0 0 0 0"));
}

void TstFaceLibForm::libraryInUse()
{
    Notices notices;
    FaceLibForm form;
    // No library: Import asks for one.
    form.on_btnImport_clicked();
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>({1}));
    QCOMPARE(notices.texts, QStringList(QStringLiteral("Please select a library.")));

    form.OnQueryLib(kLibInUse);
    QCOMPARE(form.Members().size(), 15);
    // With every row ticked, Delete cannot end at the "select at least one image" notice and has
    // to get as far as the check for use.
    form.Model()->CheckAll();
    SimControl::ClearCalls();
    const QString inUse = QStringLiteral("This face library is in use and cannot be edited.");
    // The four ways to change a library, each of which must ask the service by itself whether the
    // library is in use.
    const QList<std::function<void()>> actions = {[&] { form.on_btnImport_clicked(); },
        [&] { form.on_btnDel_clicked(); }, [&] { form.OnEditMember(0); }, [&] { form.OnDelMember(3); }};
    for (const auto& action : actions) {
        ClearBoxText();
        // The queued 1 is the answer that confirms a deletion elsewhere in these tests. Even so,
        // no FaceDelete call may follow.
        MyMessagBox::QueueTestAnswer(1);
        action();
        QCOMPARE(BoxText(), inUse);
    }
    QCOMPARE(SimControl::CallsOf("FaceDelete").size(), size_t(0));
    QCOMPARE(SimControl::CallsOf("isFaceLibMonitor").size(), size_t(4));
    // Rows past the list do nothing at all.
    SimControl::ClearCalls();
    // Fifteen members have rows 0 to 14. A row outside that range returns before the service is
    // asked anything.
    form.OnEditMember(15);
    form.OnDelMember(15);
    form.OnDelMember(-1);
    QCOMPARE(SimControl::CallsOf("isFaceLibMonitor").size(), size_t(0));
}

void TstFaceLibForm::nothingChecked()
{
    Notices notices;
    FaceLibForm form;
    form.OnQueryLib(kLibFree);
    // Delete is tried in the table first and, after the switch, in the picture view; each view has
    // its own ticks, and both give the same notice.
    form.on_btnDel_clicked();
    form.on_btnPic_clicked();
    form.on_btnDel_clicked();
    notices.Settle(2);
    QCOMPARE(notices.texts, QStringList({QStringLiteral("Please select at least one image."),
                                QStringLiteral("Please select at least one image.")}));
    QCOMPARE(notices.types, QList<int>({0, 0}));
    QCOMPARE(SimControl::CallsOf("FaceDelete").size(), size_t(0));
}

void TstFaceLibForm::deleteWaitsForMemberEvent()
{
    Notices notices;
    FaceLibForm form;
    form.OnQueryLib(kLibFree);
    QCOMPARE(form.Members().size(), 10);
    // The first member is made to fail with 6, so the delete succeeds only in part: nine members
    // go and this one stays.
    const long long failing = form.Members().at(0)->lId;
    form.Model()->CheckAll();
    QCOMPARE(form.Model()->Ticks().Ids().size(), 10);
    SimControl::FailItems("FaceDelete", {failing}, 6);
    SimControl::ClearCalls();
    // No: nothing deleted.
    MyMessagBox::QueueTestAnswer(0);
    form.on_btnDel_clicked();
    QCOMPARE(BoxText(), QStringLiteral("Do you want to delete it?"));
    QCOMPARE(SimControl::CallsOf("FaceDelete").size(), size_t(0));

    MyMessagBox::QueueTestAnswer(1);
    form.on_btnDel_clicked();
    // All ten ids go out in one call, not in one call per member.
    QCOMPARE(SimControl::CallsOf("FaceDelete").size(), size_t(1));
    // The page waits for the service's event.
    QCOMPARE(SimControl::CallsOf("FaceQueryLib").size(), size_t(0));
    // The rows stay until the service reports the change; taking them out earlier would hide the
    // member that could not be deleted.
    QCOMPARE(form.Members().size(), 10);
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(form.Members().size(), 1, kServiceWaitMs);
    // One delete causes one reload, from row 0, however many members went.
    QCOMPARE(QueryArgs(), QStringList(QStringLiteral("%1,0,16").arg(kLibFree)));
    QCOMPARE(form.Members().at(0)->lId, failing);
    notices.Settle(1);
    // Nine successes and one failure, as in this delete; the notice must be the text that
    // TxtErrCode builds for such a list.
    std::list<CBatchTaskResult> outcome(9, CBatchTaskResult(0, 0));
    outcome.emplace_back(failing, 6);
    QCOMPARE(notices.texts, QStringList(TxtErrCode::GetInstance()->GetBatchResultText(outcome)));
    QCOMPARE(notices.types, QList<int>({0}));

    // A member event of another library changes nothing.
    SimControl::ClearCalls();
    // Libraries 1 and 2 are seeded with 25 members together, so 26 belongs to the third. The
    // result check below proves that it was really deleted and that an event had a cause.
    std::list<CBatchTaskResult> other{CBatchTaskResult(26, 0)};
    QCOMPARE(Svc()->FaceDelete(kLibOther, other), 0);
    QCOMPARE(other.front().nResult, 0);
    QVERIFY(SimControl::FlushEvents());
    // Gives a delayed reload the chance to run, so that a count of 0 means none was planned and
    // not that it was merely late.
    RunTimersDueWithin(50);
    QCOMPARE(SimControl::CallsOf("FaceQueryLib").size(), size_t(0));
}

void TstFaceLibForm::deleteOneRow()
{
    const long long lib = NewLib(20);
    QVERIFY(lib > 0);
    QVERIFY(SimControl::FlushEvents());
    Notices notices;
    FaceLibForm form;
    form.OnQueryLib(int(lib));
    form.on_nextBtn_clicked();
    QCOMPARE(form.CurrentPage(), 2);
    // Rows count within the page: row 2 of page 2 is the 19th member of the library. The id in the
    // call below shows that the right one was meant.
    const long long id = form.Members().at(2)->lId;
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(1);
    form.OnDelMember(2);
    QCOMPARE(BoxText(), QStringLiteral("Do you want to delete it?"));
    QCOMPARE(SimControl::CallsOf("FaceDelete").front().args, QStringLiteral("%1,%2").arg(lib).arg(id).toStdString());
    // Event 81 of the shown library goes back to page 1.
    QVERIFY(SimControl::FlushEvents());
    // The page returns to 1 through the event, not through the delete itself, and the total falls
    // from 20 to 19.
    QTRY_COMPARE_WITH_TIMEOUT(form.CurrentPage(), 1, kServiceWaitMs);
    QCOMPARE(form.Total(), 19);
    QCOMPARE(Child<QLineEdit>(&form, "pageEdit")->text(), QStringLiteral("1"));

    // A member the service keeps is reported.
    SimControl::FailItems("FaceDelete", {form.Members().at(0)->lId}, 6);
    MyMessagBox::QueueTestAnswer(1);
    form.OnDelMember(0);
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>({0}));
}

// A reload for a change made elsewhere keeps the ticks of the members still listed, in
// either view; the page's own delete clears them.
void TstFaceLibForm::reloadKeepsTicks_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("keptRows");
    // Rows 1, 3 and 5 are ticked, and every change is tried in both views. "other" deletes ticked
    // row 3 and leaves 1 and 5, "gap" deletes nothing and keeps all three, "own" deletes unticked
    // row 7 through the form and keeps none.
    for (const bool pictures : {false, true}) {
        const char* view = pictures ? "pictures, " : "table, ";
        QTest::addRow("%sa ticked member deleted elsewhere", view) << pictures << "other" << QList<int>{1, 5};
        QTest::addRow("%slibraries changed meanwhile", view) << pictures << "gap" << QList<int>{1, 3, 5};
        QTest::addRow("%sanother member deleted here", view) << pictures << "own" << QList<int>{};
    }
}

void TstFaceLibForm::reloadKeepsTicks()
{
    QFETCH(bool, pictures);
    QFETCH(QString, change);
    QFETCH(QList<int>, keptRows);
    FaceLibForm form;
    form.OnQueryLib(kLibFree);
    auto* grid = Child<PicTableWidget>(&form, "tableWidget");
    if (pictures)
        form.on_btnPic_clicked();
    // Reads the ticks from the view under test: the grid and the table's model keep them
    // separately.
    const auto ticks = [&form, grid, pictures] {
        QList<int> ids;
        if (pictures)
            grid->GetCheckedIds(ids);
        else
            ids = form.Model()->Ticks().Ids();
        return ids;
    };
    // Ids are noted before the change because rows move when a member goes; the expected rows are
    // turned into ids through this list.
    QList<int> ids;
    for (const CFaceInfo* member : form.Members())
        ids << int(member->lId);
    for (const int row : {1, 3, 5}) {
        if (pictures)
            grid->PicAt(0, row)->GetCheckBox()->click();
        else
            QVERIFY(form.Model()->setData(form.Model()->index(row, FaceLibMemeberModel::ColCheck), Qt::Checked,
                Qt::CheckStateRole));
    }
    QCOMPARE(ticks(), (QList<int>{ids[1], ids[3], ids[5]}));

    SimControl::ClearCalls();
    if (change == QLatin1String("other")) {
        std::list<CBatchTaskResult> one{CBatchTaskResult(ids[3], 0)};
        QCOMPARE(Svc()->FaceDelete(kLibFree, one), 0);
    } else if (change == QLatin1String("gap")) {
        // No member is touched: only a kLibs event with w2 2 is raised, and the form must read the
        // members again because of it.
        SimControl::RaiseEvent(SvcEvent::FaceLibs::kGroup, SvcEvent::FaceLibs::kLibs, 0, 2);
    } else {
        MyMessagBox::QueueTestAnswer(1);
        form.OnDelMember(7);
    }
    QVERIFY(SimControl::FlushEvents());
    // The ticks are compared only after the reload; before it they would be unchanged in any case.
    QTRY_COMPARE_WITH_TIMEOUT(SimControl::CallsOf("FaceQueryLib").size(), size_t(1), kServiceWaitMs);
    QList<int> kept;
    for (const int row : qAsConst(keptRows))
        kept << ids[row];
    QCOMPARE(ticks(), kept);
}

// A ticked member deleted and a new member added before the page reads again: the new one
// (a new id) arrives unticked, and the deleted one's tick is gone, in either view.
void TstFaceLibForm::replacementArrivesUnticked_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::newRow("table") << false;
    QTest::newRow("pictures") << true;
}

void TstFaceLibForm::replacementArrivesUnticked()
{
    QFETCH(bool, pictures);
    const long long lib = NewLib(2);
    QVERIFY(lib > 0);
    QVERIFY(SimControl::FlushEvents());
    FaceLibForm form;
    form.OnQueryLib(int(lib));
    auto* grid = Child<PicTableWidget>(&form, "tableWidget");
    if (pictures)
        form.on_btnPic_clicked();
    const auto ticks = [&form, grid, pictures] {
        QList<int> ids;
        if (pictures)
            grid->GetCheckedIds(ids);
        else
            ids = form.Model()->Ticks().Ids();
        return ids;
    };
    QCOMPARE(form.Members().size(), 2);
    // Copied now, because the reload replaces what Members() returns.
    const int kept = int(form.Members().at(0)->lId);
    const long long last = form.Members().at(1)->lId;
    for (const int row : {0, 1}) {
        if (pictures)
            grid->PicAt(0, row)->GetCheckBox()->click();
        else
            QVERIFY(form.Model()->setData(
                form.Model()->index(row, FaceLibMemeberModel::ColCheck), Qt::Checked, Qt::CheckStateRole));
    }
    QCOMPARE(ticks().size(), 2);
    std::list<CBatchTaskResult> gone{CBatchTaskResult(last, 0)};
    // Delete and import go straight to the service with no turn of the event loop between them, so
    // the form can only read the library after both.
    QCOMPARE(Svc()->FaceDelete(lib, gone), 0);
    CFaceInfo again;
    again.strName = "Member again";
    again.strIdNo = "ID-again";
    again.baPic = PngBytes(Filled(40, 50, Qt::darkCyan));
    QCOMPARE(Svc()->FaceImport(lib, again), 0);
    // The new member must not take over the deleted one's id: ticks are kept by id, and a reused
    // one would arrive ticked.
    QVERIFY(again.lId > last);
    QVERIFY(SimControl::FlushEvents());
    // The size alone proves nothing, as it is 2 before and after the reload; the name shows that
    // the new list has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(
        form.Members().size() == 2 && form.Members().at(1)->strName == "Member again", kServiceWaitMs);
    // Delivers calls still queued for the widgets, so the ticks are read in their final state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCOMPARE(ticks(), QList<int>{kept});
}

void TstFaceLibForm::memberEventsDuringImport()
{
    FaceLibForm form;
    form.OnQueryLib(kLibFree);
    // Marks the start of an import: from here on, member events are held back and not answered
    // with a reload each.
    form.OnRefreshLater(true, true);
    QVERIFY(form.RefreshDeferred());
    SimControl::ClearCalls();
    for (int i = 0; i < 2; ++i) {
        // Both ids are taken from the form's list, which still holds all ten members because
        // nothing is reloaded between the two deletes.
        std::list<CBatchTaskResult> one{CBatchTaskResult(form.Members().at(i)->lId, 0)};
        QCOMPARE(Svc()->FaceDelete(kLibFree, one), 0);
    }
    QVERIFY(SimControl::FlushEvents());
    RunTimersDueWithin(50);
    QCOMPARE(SimControl::CallsOf("FaceQueryLib").size(), size_t(0));
    QCOMPARE(form.Members().size(), 10);
    // The end of the import reloads once.
    form.OnRefreshLater(false, true);
    QCOMPARE(QueryArgs(), QStringList(QStringLiteral("%1,0,16").arg(kLibFree)));
    QCOMPARE(form.Members().size(), 8);
    // The events held back during the import must not bring a second reload afterwards.
    RunTimersDueWithin(50);
    QCOMPARE(SimControl::CallsOf("FaceQueryLib").size(), size_t(1));
}

void TstFaceLibForm::importDialogWired()
{
    FaceLibForm form;
    form.OnQueryLib(kLibFree);
    QStringList seen;
    // Returns an empty path, which cancels the template download; the caption alone shows that the
    // request arrived.
    FileChooser::SetSaveHook([&](QWidget*, const QString& caption, const QString&, const QString&) {
        seen << caption;
        return QString();
    });
    // Set before the click, because the handler has to be waiting when the form opens the dialog.
    OnNextDialog([&](QDialog* dialog) {
        auto* dlg = qobject_cast<FaceImportDlg*>(dialog);
        // Any other dialog is closed at once, so the test fails on the missing entries in seen and
        // does not hang.
        if (!dlg) {
            dialog->reject();
            return;
        }
        seen << QString::number(dlg->parentWidget() == &form);
        emit dlg->RefreshLater(true, true);
        seen << QString::number(form.RefreshDeferred());
        SimControl::ClearCalls();
        emit dlg->RefreshLater(false, true);
        seen << QString::number(SimControl::CallsOf("FaceQueryLib").size());
        emit dlg->download_template();
        dlg->reject();
    });
    form.on_btnImport_clicked();
    // In order: the form is the dialog's parent, reloading was held back after the first signal,
    // the second signal caused one query, and the template request reached the save dialog.
    QCOMPARE(seen, QStringList({"1", "1", "1", "Download Template"}));
    QVERIFY(!form.RefreshDeferred());
}

void TstFaceLibForm::attributeColumns()
{
    FaceLibForm form;
    auto* view = Child<FaceLibMemberViewEx>(&form, "tableView");
    // Twelve columns, with the attributes in 6 to 10; attribute 3 is therefore column 8, the one
    // used below.
    QStringList expected = {QStringLiteral("√"), "Name", "Gender", "Date of Birth", "Native Place", "ID No.",
        "Attribute1", "Attribute2", "Attribute3", "Attribute4", "Attribute5", "Operation"};
    QCOMPARE(Headers(form), expected);
    for (int c = 0; c < FaceLibMemeberModel::ColCount; ++c)
        QVERIFY(!view->isColumnHidden(c));

    // Event 80 after a rename and a disable.
    CCustomProperty prop;
    QCOMPARE(Svc()->FaceGetPropertyInfo(3, prop), 0);
    prop.strName = "Department";
    // Renamed and disabled in one edit: the column is hidden, yet its title must still follow the
    // new name.
    prop.nEnable = 0;
    QCOMPARE(Svc()->FaceEditProperty(prop), 0);
    QVERIFY(SimControl::FlushEvents());
    expected[8] = QStringLiteral("Department");
    QTRY_COMPARE_WITH_TIMEOUT(Headers(form), expected, kServiceWaitMs);
    for (int c = 0; c < FaceLibMemeberModel::ColCount; ++c)
        QCOMPARE(view->isColumnHidden(c), c == 8);

    // Four or six attributes change nothing.
    for (const QStringList& attrs : {QStringList({"1:0", "2:0", "3:1", "4:0"}),
             QStringList({"1:0", "2:0", "3:1", "4:0", "5:0", "6:0"})}) {
        // Both lists enable attribute 3 alone, the opposite of what is shown now, so even a partly
        // applied list would change a column.
        QVERIFY(SetAttributes(attrs));
        SimControl::ClearCalls();
        SimControl::RaiseEvent(SvcEvent::FaceLibs::kGroup, SvcEvent::FaceLibs::kProperties);
        QVERIFY(SimControl::FlushEvents());
        RunTimersDueWithin(50);
        // Shows that the event did reach the form and the list was read; the columns stay because
        // of the wrong count.
        QVERIFY(!SimControl::CallsOf("GetAllCustomProperty").empty());
        QCOMPARE(Headers(form), expected);
        for (int c = 0; c < FaceLibMemeberModel::ColCount; ++c)
            QCOMPARE(view->isColumnHidden(c), c == 8);
    }
    // Five again: headers by position, visibility by id.
    QVERIFY(SetAttributes({"1:1", "2:0", "3:1", "4:1", "5:1"}));
    // Called directly, without an event. Only id 2 is disabled, so column 7 is now the hidden one
    // and column 8 returns.
    form.RefreshCustomColumns();
    for (int c = 0; c < FaceLibMemeberModel::ColCount; ++c)
        QCOMPARE(view->isColumnHidden(c), c == 7);
    QCOMPARE(Headers(form).mid(6, 5), QStringList({"Attr 1", "Attr 2", "Attr 3", "Attr 4", "Attr 5"}));
}

// The photo a grid cell shows; null while it is being decoded.
QPixmap CellPhoto(FaceShowPictrueWdt* cell)
{
    // A missing cell, frame or label also gives a null pixmap, so callers that poll can pass in
    // whatever PicAt() returns.
    auto* frame = cell ? cell->findChild<QFrame*>(QStringLiteral("frame")) : nullptr;
    auto* label = frame ? frame->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return label ? label->pixmap(Qt::ReturnByValue) : QPixmap();
}

// The texts under a cell's photo.
QStringList CellTexts(FaceShowPictrueWdt* cell)
{
    QStringList texts;
    auto* frame = cell ? cell->findChild<QFrame*>(QStringLiteral("picFrame")) : nullptr;
    if (frame)
        for (QLabel* label : frame->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            texts << label->text();
    return texts;
}

void TstFaceLibForm::pictureGrid()
{
    Notices notices;
    FaceLibForm form;
    form.OnQueryLib(kLibFree);
    // Table checks do not carry over.
    form.Model()->CheckAll();
    form.on_btnPic_clicked();
    auto* grid = Child<PicTableWidget>(&form, "tableWidget");
    auto* all = Child<QCheckBox>(&form, "AllChk");
    QVERIFY(!grid->isHidden());
    QVERIFY(!all->isHidden());
    QVERIFY(Child<QWidget>(&form, "tableView")->isHidden());
    // Eight cells to a row: ten members fill row 0 and two cells of row 1. Member i sits at row i
    // / 8, column i % 8, so member 9 is at (1, 1).
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->columnCount(), 8);
    QList<int> ids;
    for (int i = 0; i < 10; ++i) {
        FaceShowPictrueWdt* cell = grid->PicAt(i / 8, i % 8);
        QVERIFY(cell);
        QCOMPARE(cell->GetId(), int(form.Members().at(i)->lId));
        QCOMPARE(cell->GetPicSize(), QSize(154, 186));
        QVERIFY(cell->GetCheckBox());
        QVERIFY(!cell->GetCheckBox()->isChecked());
        ids << cell->GetId();
    }
    QVERIFY(!grid->PicAt(1, 2));

    // "AllChk" checks every cell; it follows the cells.
    all->click();
    for (int i = 0; i < 10; ++i)
        QVERIFY(grid->PicAt(i / 8, i % 8)->GetCheckBox()->isChecked());
    FaceShowPictrueWdt* third = grid->PicAt(0, 2);
    // One cell turned off takes the tick from "AllChk", and turning it on again brings the tick
    // back, with no click on "AllChk" itself.
    third->GetCheckBox()->click();
    QVERIFY(!all->isChecked());
    third->GetCheckBox()->click();
    QVERIFY(all->isChecked());
    all->click();
    QVERIFY(!grid->PicAt(1, 1)->GetCheckBox()->isChecked());

    // Deleting the checked cells, row by row.
    grid->PicAt(1, 1)->GetCheckBox()->click();
    grid->PicAt(0, 4)->GetCheckBox()->click();
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(1);
    form.on_btnDel_clicked();
    QCOMPARE(SimControl::CallsOf("FaceDelete").front().args,
        QStringLiteral("%1,%2,%3").arg(kLibFree).arg(ids[4]).arg(ids[9]).toStdString());
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(form.Members().size(), 8, kServiceWaitMs);
    QCOMPARE(grid->rowCount(), 1);

    // Back to the table: its checks are gone.
    QCOMPARE(form.Model()->Ticks().Ids().size(), 10);
    form.on_btnTable_clicked();
    QVERIFY(form.Model()->Ticks().Ids().isEmpty());
    QVERIFY(all->isHidden());
    QVERIFY(grid->isHidden());
    notices.Settle();
    // A delete that succeeds for every member says nothing.
    QVERIFY(notices.texts.isEmpty());
}


// Paging in the picture view: each page's cells carry its members (id, text, photo, an
// unchecked box, none highlighted); a shorter page leaves no cell of the page before.
void TstFaceLibForm::pictureGridNextPage()
{
    CFaceLibInfo lib;
    lib.nType = 0;
    lib.strName = "Two pages";
    QCOMPARE(Svc()->FaceAddLib(lib), 0);
    const QByteArray photo = heavy_pictures::HeavyPng(200, 200, 8, false);
    for (int i = 0; i < 20; ++i) {
        CFaceInfo m;
        // Every third without a name: its ID number shows.
        m.strName = i % 3 == 0 ? "Nameless " + std::to_string(i) : "Member " + std::to_string(i);
        m.strIdNo = "P" + std::to_string(i);
        m.baPic = photo;
        QCOMPARE(Svc()->FaceImport(lib.lId, m), 0);
    }
    // Done after the import, which refuses empty names, and before the form reads the library. It
    // affects every third member, seven of the twenty.
    QVERIFY(ClearNames(QStringLiteral("Nameless ")));
    QVERIFY(SimControl::FlushEvents());
    FaceLibForm form;
    form.OnQueryLib(int(lib.lId));
    form.on_btnPic_clicked();
    auto* grid = Child<PicTableWidget>(&form, "tableWidget");
    // A failed check inside this lambda returns only from the lambda, so each call is followed by
    // a look at currentTestFailed().
    const auto matches = [&](int count) {
        QCOMPARE(form.Members().size(), count);
        // Rounded up to whole rows: 16 members need 2 rows, 4 members need 1.
        QCOMPARE(grid->rowCount(), (count + 7) / 8);
        for (int i = 0; i < count; ++i) {
            FaceShowPictrueWdt* cell = grid->PicAt(i / 8, i % 8);
            QVERIFY(cell);
            const CFaceInfo* member = form.Members().at(i);
            QCOMPARE(cell->GetId(), int(member->lId));
            // The name, or the ID number when the name is empty, must be the only text under the
            // photo.
            const std::string text = member->strName.empty() ? member->strIdNo : member->strName;
            QCOMPARE(CellTexts(cell), QStringList(QString::fromStdString(text)));
            QVERIFY(!cell->GetCheckBox()->isChecked());
            // No photo of the page before while its own decodes (results apply only
            // between turns of the event loop).
            QVERIFY(CellPhoto(cell).isNull());
            // Not highlighted: the frame's grey, not the current cell's orange.
            QVERIFY2(!cell->styleSheet().contains(QStringLiteral("255, 153, 51")), qPrintable(cell->styleSheet()));
        }
        // Covers the rest of the last row: with 4 members, cells 4 to 7 must hold nothing.
        for (int i = count; i < grid->rowCount() * 8; ++i)
            QVERIFY2(!grid->PicAt(i / 8, i % 8), qPrintable(QString::number(i)));
        QCOMPARE(grid->currentRow(), -1);
        // Photos arrive later from the decoder; each must end at exactly the cell's 154 x 186.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (int i = 0; i < count; ++i)
                    if (CellPhoto(grid->PicAt(i / 8, i % 8)).size() != QSize(154, 186))
                        return false;
                return true;
            }(),
            kServiceWaitMs);
    };
    matches(16);
    if (QTest::currentTestFailed())
        return;
    const QList<int> firstIds = [&] {
        QList<int> ids;
        for (const CFaceInfo* member : form.Members())
            ids << int(member->lId);
        return ids;
    }();
    // Leaves a tick on cell 1 and the highlight on cell 2, so the next page would show it if
    // either were carried over by position.
    grid->PicAt(0, 1)->GetCheckBox()->click();
    grid->SetCurrentPic(firstIds.at(2));
    QCOMPARE(grid->currentColumn(), 2);
    QVERIFY(grid->PicAt(0, 2)->styleSheet().contains(QStringLiteral("255, 153, 51")));

    form.on_nextBtn_clicked();
    // 20 members less the 16 of the first page.
    matches(4);
    if (QTest::currentTestFailed())
        return;
    QList<int> ids;
    grid->GetCheckedIds(ids);
    QVERIFY(ids.isEmpty());
    QVERIFY(!firstIds.contains(grid->PicAt(0, 0)->GetId()));

    form.on_homeBtn_clicked();
    matches(16);
    if (QTest::currentTestFailed())
        return;
    // Going back must show the same members in the same cells as at the start.
    QCOMPARE(grid->PicAt(0, 3)->GetId(), firstIds.at(3));
    QVERIFY(SettlePictures());
}

// A page of 32 photos each about the costliest a face photo decodes: the cells show at
// once, each photo once a worker has decoded it, none decoded on the GUI thread.
void TstFaceLibForm::pageOfLargePhotos()
{
    CFaceLibInfo lib;
    lib.nType = 0;
    lib.strName = "Large photos";
    QCOMPARE(Svc()->FaceAddLib(lib), 0);
    const QByteArray photo = heavy_pictures::HeavyPng(1448, 1448, 8, false);
    for (int i = 0; i < 32; ++i) {
        CFaceInfo m;
        m.strName = "Large " + std::to_string(i);
        m.strIdNo = "L" + std::to_string(i);
        m.baPic = photo;
        QCOMPARE(Svc()->FaceImport(lib.lId, m), 0);
    }
    QVERIFY(SimControl::FlushEvents());
    FaceLibForm form;
    // Index 2 is 32 per page; it is set before the query so that all the photos are on one page.
    Child<QComboBox>(&form, "perPageNumberCombo")->setCurrentIndex(2);
    form.OnQueryLib(int(lib.lId));
    QCOMPARE(form.Members().size(), 32);
    QCOMPARE(form.Members().first()->baPic.size(), photo.size());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Where each photo decodes: never on the GUI thread (how long the GUI thread waits
    // meanwhile is measured by bench_face_lib_page).
    QMutex mutex;
    // The counters are changed from whichever thread decodes, so the watch takes the mutex. It
    // compares the bytes, and decodes of any other picture are not counted.
    int onGui = 0;
    int elsewhere = 0;
    QThread* const gui = QThread::currentThread();
    OutsidePicture::SetDecodeWatchForTest([&](const QByteArray& bytes) {
        if (bytes != photo)
            return;
        QMutexLocker lock(&mutex);
        ++(QThread::currentThread() == gui ? onGui : elsewhere);
    });
    // The first grid's cells are gone before their photos are ready.
    form.on_btnPic_clicked();
    form.on_btnPic_clicked();
    {
        QMutexLocker lock(&mutex);
        // Neither press may have decoded a photo within the click itself.
        QCOMPARE(onGui, 0);
    }
    auto* grid = Child<PicTableWidget>(&form, "tableWidget");
    QCOMPARE(grid->rowCount(), 4);
    const auto shown = [grid] {
        for (int i = 0; i < 32; ++i)
            if (CellPhoto(grid->PicAt(i / 8, i % 8)).size() != QSize(154, 186))
                return false;
        return true;
    };
    // The grid is complete already while photos are still outstanding, which shows that the cells
    // did not wait for them.
    QVERIFY(!shown());
    QTRY_VERIFY_WITH_TIMEOUT(shown(), kServiceWaitMs);
    // Work must have settled before the watch is removed, since the watch refers to local
    // variables, and before the counters are read without the lock.
    QVERIFY(SettlePictures());
    OutsidePicture::SetDecodeWatchForTest(nullptr);
    QCOMPARE(onGui, 0);
    // At least 32 and not exactly 32: photos of the first, discarded grid may have been decoded as
    // well.
    QVERIFY2(elsewhere >= 32, qPrintable(QString::number(elsewhere)));
}

HALVERN_TEST_MAIN(TstFaceLibForm)
#include "tst_face_lib_form.moc"
} // namespace tst_face_lib_form
