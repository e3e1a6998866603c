// The saved-view page over the demo site: which views it lists, its checks, edit and
// delete with their messages, when it re-reads, and its table model.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "my_messag_box.h"
#include "notices.h"
#include "panel_fixture.h"
#include "search_edit.h"
#include "svc_events.h"
#include "table_view_ex.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "view_config_dlg.h"
#include "view_config_form.h"
#include "view_config_model.h"

namespace tst_view_config_form {

namespace {

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// The re-read test raises this number itself but takes its two neighbours from
// SvcEvent::Views::kChanged. If that constant moved to 60, a page following it would ignore 59 and
// the wait for the second query would time out.
const int kViewChanged = 59;
// These ids must match the demo site's views: the delete test checks "Whole Site" and "Front Door"
// by name and expects the call to carry [7,6].
const qint64 kFrontDoor = 6;
const qint64 kWholeSite = 7;
// The literal is split after \x9c because a hex escape takes in as many hex digits as follow it;
// joined up, the b and e of the next word would become part of the escape.
const QString kUtf8Name = QString::fromUtf8("\xc3\x9c" "berblick \xce\xa9");
const QString kUtf8Remarks = QString::fromUtf8("Hof \xe2\x80\x94 Nord");

// The demo site with a view of type 2, a type-0 view beyond the defaults and a view
// whose name and remarks are not ASCII.
bool LoadViewSite(const QTemporaryDir& dir)
{
    // Reads the demo site from the Qt resources, extends its list of views in memory and hands the
    // result to PanelFixture. Of the three added views only id 10, with type 1, is expected on the
    // page; ids 8 and 9 are there to be left out.
    QFile demo(QStringLiteral(":/svcsim/demo_site.json"));
    if (!demo.open(QIODevice::ReadOnly))
        return false;
    QJsonObject site = QJsonDocument::fromJson(demo.readAll()).object();
    QJsonArray views = site["views"].toArray();
    views.append(QJsonObject{{"id", 8}, {"name", "Guest"}, {"layout", 3}, {"type", 2}});
    views.append(QJsonObject{{"id", 9}, {"name", "Odd default"}, {"layout", 3}, {"type", 0}});
    views.append(QJsonObject{{"id", 10}, {"name", kUtf8Name}, {"layout", 3}, {"type", 1}, {"remarks", kUtf8Remarks}});
    // toArray() gave a separate value, so the appended views reach the site only through this
    // assignment.
    site["views"] = views;
    return PanelFixture::LoadSite(dir, QJsonDocument(site).toJson());
}

TableViewEx* Table(ViewConfigForm& page) { return page.findChild<TableViewEx*>("oTableView"); }
ViewConfigModel* Model(ViewConfigForm& page) { return page.Model(); }
int Rows(ViewConfigForm& page) { return Model(page)->rowCount(); }

// Returns the names in row order, so comparing against a list also checks the order of the rows.
QStringList Names(ViewConfigForm& page)
{
    QStringList names;
    for (int row = 0; row < Rows(page); ++row)
        names << Model(page)->index(row, 1).data().toString();
    return names;
}

// Follows row order, not the order of checking: after checking "Whole Site" and then "Front Door"
// it returns "Front Door" first. Expected lists must be written that way.
QStringList Checked(ViewConfigForm& page)
{
    QStringList names;
    for (int row = 0; row < Rows(page); ++row) {
        if (Model(page)->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            names << Model(page)->index(row, 1).data().toString();
    }
    return names;
}

// Sets the check through the model, without the mouse. The name must be among the model's current
// rows. A failing QVERIFY here marks the test as failed but leaves only this helper, so the caller
// runs on.
void Check(ViewConfigForm& page, const QString& name)
{
    const int row = Names(page).indexOf(name);
    QVERIFY2(row >= 0, qPrintable(name));
    QVERIFY(Model(page)->setData(Model(page)->index(row, 0), Qt::Checked, Qt::CheckStateRole));
}

void Click(ViewConfigForm& page, const char* name) { page.findChild<QPushButton*>(name)->click(); }

// Emits the header's signal directly, so the test needs neither a shown table nor mouse
// coordinates.
void PressHeader(ViewConfigForm& page, int column) { emit Table(page)->horizontalHeader()->sectionPressed(column); }

// The cast to int lets QCOMPARE take the count next to a plain literal, since it wants both sides
// of one type.
int Calls(const char* operation) { return int(SimControl::CallsOf(operation).size()); }

// Closes every view editor that opens while it lives; opened tells whether one did.
struct EditorCloser {
    EditorCloser()
    {
        timer.setInterval(1);
        // A modal dialog that runs its own event loop holds up the click that opened it. The timer
        // still fires in that loop and can reject the editor from there, so the closer has to
        // exist before the click. Other modal widgets fail the cast and are left open.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* dlg = qobject_cast<ViewConfigDlg*>(QApplication::activeModalWidget())) {
                opened = true;
                dlg->reject();
            }
        });
        timer.start();
    }
    // The lambda holds this. As a member the timer ends together with the object, so no tick can
    // reach a closer that is gone.
    QTimer timer;
    bool opened = false;
};

// Returns the id found in the bean after the call, or -1 if the service refuses, so callers test
// for a value above 0.
qint64 AddView(const std::string& name)
{
    CViewBean view;
    view.strName = name;
    return Svc()->ViewAddElement(view) == 0 ? view.lId : -1;
}

}  // namespace

// Runs the saved-view page against a simulated service. init() builds a new site, login and notice
// recorder before each test function and each data row, so checks, deletions and forced results
// are tried on known views. The tests act through buttons, signals and the model, then compare
// three things: the calls the service recorded, the notices shown and the rows or checks left.
// Rows are expected to follow the service's change event, not the page's own writes, which is why
// several tests flush or wait for events before comparing.
class TstViewConfigForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsCustomViewsOnly();
    void headerPressOnCheckColumn_data();
    void headerPressOnCheckColumn();
    void editNeedsOneCheck_data();
    void editNeedsOneCheck();
    void addOpensEmptyEditor();
    void deleteAsksAndClearsChecks_data();
    void deleteAsksAndClearsChecks();
    void rereadsOnViewEventOnly();
    void failedQueryShowsItsText();
    void builtBeforeLoginListsAfterIt();
    void modelKeepsWholeIdsAndPassesTester();

private:
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstViewConfigForm::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    // The temporary directory is removed when this statement ends, so whatever is needed from it
    // must be read within the call.
    QVERIFY(LoadViewSite(QTemporaryDir()));
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
    MyMessagBox::ClearTestAnswers();
}

void TstViewConfigForm::cleanup()
{
    // A queued answer may be left over when a test ends without a question being asked; it must
    // not answer a question in the next one.
    MyMessagBox::ClearTestAnswers();
    delete m_notices;
    delete m_site;
}

void TstViewConfigForm::listsCustomViewsOnly()
{
    ViewConfigForm page;
    // Ids 6, 7 and 10 remain; the added type-2 and type-0 views must not appear.
    QCOMPARE(Names(page), QStringList({"Front Door", "Whole Site", kUtf8Name}));
    QCOMPARE(Model(page)->index(2, 2).data().toString(), kUtf8Remarks);
    QCOMPARE(Model(page)->index(0, 2).data().toString(), QString("Gate cameras and the entrance sequence"));
    QVERIFY(Model(page)->index(0, 0).data().toString().isEmpty());
    QStringList headers;
    for (int column = 0; column < Model(page)->columnCount(); ++column)
        headers << Model(page)->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"\u221a", "Name", "Remarks"}));
    QVERIFY(page.findChild<QFrame*>("PanelBackgroud"));

    // A UTF-8 name and remarks survive a round trip through the library.
    CViewBean stored;
    QCOMPARE(Svc()->ViewGetElement(10, stored), 0);
    QCOMPARE(QString::fromUtf8(stored.strName.c_str()), kUtf8Name);
}

// A press on the check column checks the shown rows, and clears them only when all three views are
// checked already. One of three therefore goes to three and then to none, while three go to none
// and then back to three.
void TstViewConfigForm::headerPressOnCheckColumn_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("afterFirst");
    QTest::addColumn<QStringList>("afterSecond");
    const QStringList all{"Front Door", "Whole Site", kUtf8Name};
    QTest::newRow("one of three") << QString() << QStringList{"Whole Site"} << all << QStringList();
    QTest::newRow("all") << QString() << all << QStringList() << all;
    // The filter leaves two of the three views. After the first press both are checked, yet two
    // are still not all three, so the second press checks them again instead of clearing them.
    QTest::newRow("filter hides one") << "t" << QStringList{"Front Door"} << QStringList{"Front Door", "Whole Site"}
                                      << QStringList{"Front Door", "Whole Site"};
}

void TstViewConfigForm::headerPressOnCheckColumn()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, afterFirst);
    QFETCH(QStringList, afterSecond);
    ViewConfigForm page;
    // The filter has to be in place before the presses, as they are expected to act on the shown
    // rows only.
    if (!filter.isEmpty())
        emit page.findChild<SearchEdit*>("oSearchEdit")->input_changed(filter);
    for (const QString& name : checked)
        Check(page, name);
    PressHeader(page, 1);  // another column: the checks stay
    QCOMPARE(Checked(page).size(), checked.size());
    PressHeader(page, 0);
    QCOMPARE(Checked(page), afterFirst);
    PressHeader(page, 0);
    QCOMPARE(Checked(page), afterSecond);
}

void TstViewConfigForm::editNeedsOneCheck_data()
{
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("none") << QStringList();
    QTest::newRow("two") << QStringList{"Front Door", "Whole Site"};
    QTest::newRow("one") << QStringList{"Whole Site"};
}

void TstViewConfigForm::editNeedsOneCheck()
{
    QFETCH(QStringList, checked);
    ViewConfigForm page;
    for (const QString& name : checked)
        Check(page, name);
    EditorCloser editor;
    Click(page, "btnEdit");
    // None and two checks take the same path: no editor and one notice. Only exactly one check
    // opens the editor.
    QCOMPARE(editor.opened, checked.size() == 1);
    m_notices->Settle();
    QCOMPARE(m_notices->texts,
             checked.size() == 1 ? QStringList() : QStringList({"Please select one item."}));
    QCOMPARE(m_notices->types, checked.size() == 1 ? QList<int>() : QList<int>({0}));
    // Neither the refusal nor a cancelled editor may touch the checks.
    QCOMPARE(Checked(page), checked);
}

void TstViewConfigForm::addOpensEmptyEditor()
{
    ViewConfigForm page;
    EditorCloser editor;
    Click(page, "btnAdd");
    QVERIFY(editor.opened);
    // The editor was rejected, so nothing may be stored. The log is not cleared in this test, so
    // the zero also relies on no earlier ViewAddElement call being left in it.
    QCOMPARE(Calls("ViewAddElement"), 0);
}

// An answer of 1 means yes and 0 means no; a forced value of -1 leaves the service's own result in
// place. The ids are expected in the order of checking, not of the rows: "Whole Site" then "Front
// Door" gives [7,6].
void TstViewConfigForm::deleteAsksAndClearsChecks_data()
{
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("forced");
    QTest::addColumn<QString>("args");  // of the one call, empty for none
    QTest::addColumn<QString>("notice");
    QTest::newRow("none checked") << QStringList() << 1 << -1 << "" << "Please select at least one item.";
    QTest::newRow("answered no") << QStringList{"Whole Site", "Front Door"} << 0 << -1 << "" << "";
    QTest::newRow("yes") << QStringList{"Whole Site", "Front Door"} << 1 << -1 << "[7,6]" << "";
    QTest::newRow("refused") << QStringList{"Front Door"} << 1 << 5 << "[6]" << TxtErrCode::GetInstance()->GetErrorText(5);
}

void TstViewConfigForm::deleteAsksAndClearsChecks()
{
    QFETCH(QStringList, checked);
    QFETCH(int, answer);
    QFETCH(int, forced);
    QFETCH(QString, args);
    QFETCH(QString, notice);
    ViewConfigForm page;
    for (const QString& name : checked)
        Check(page, name);
    if (forced >= 0)
        SimControl::ForceResult("ViewDelElements", forced);
    // Drops what was recorded while the page was built, so that only calls caused by the click are
    // counted.
    SimControl::ClearCalls();
    // Must come before the click, which asks its question before it returns.
    MyMessagBox::QueueTestAnswer(answer);
    Click(page, "btnDel");
    const auto calls = SimControl::CallsOf("ViewDelElements");
    // Several checked views go out in a single call, so two ids still count as one.
    QCOMPARE(int(calls.size()), args.isEmpty() ? 0 : 1);
    if (!args.isEmpty())
        QCOMPARE(QString::fromStdString(calls.front().args), args);
    // The checks go once anything was sent, also when refused.
    QCOMPARE(Checked(page).size(), args.isEmpty() ? checked.size() : 0);
    QCOMPARE(Rows(page), 3);  // rows change with the event only
    m_notices->Settle();
    QCOMPARE(m_notices->texts, notice.isEmpty() ? QStringList() : QStringList({notice}));
    // Only the row answered yes and not refused gets here. Once the event arrives, views 6 and 7
    // are gone and id 10 is left.
    if (args == "[7,6]")
        QTRY_COMPARE_WITH_TIMEOUT(Names(page), QStringList({kUtf8Name}), kServiceWaitMs);
}

void TstViewConfigForm::rereadsOnViewEventOnly()
{
    // Enough views to scroll a small table.
    for (int i = 0; i < 30; ++i)
        QVERIFY(AddView("View " + std::to_string(i)) > 0);
    // Lets the events of the 30 additions pass before the page exists; a late one could set off a
    // re-read and spoil the counts below.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    const int attachedBefore = SimControl::AttachedCount(SvcEvent::Views::kGroup);
    // Created on the heap so that the test can delete it midway and see its event handler
    // detached.
    auto* page = new ViewConfigForm;
    QCOMPARE(SimControl::AttachedCount(SvcEvent::Views::kGroup), attachedBefore + 1);
    page->resize(660, 300);
    page->show();
    // The 30 added views plus the three that the site already lists.
    QCOMPARE(Rows(*page), 33);
    QScrollBar* bar = Table(*page)->verticalScrollBar();
    // With a smaller range setValue(10) would be clamped, and the later comparison with 10 would
    // fail for the wrong reason.
    QVERIFY(bar->maximum() > 10);
    bar->setValue(10);
    Check(*page, "Whole Site");

    // A write of the page's own or of anyone else changes nothing until the event comes.
    SimControl::ClearCalls();
    SimControl::RaiseEvent(SvcEvent::Views::kGroup, SvcEvent::Views::kChanged + 1);
    SimControl::RaiseEvent(SvcEvent::Views::kGroup, SvcEvent::Views::kChanged - 1);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // Runs work already queued for this thread; without it a count of zero could just mean that
    // the page had not yet reacted.
    QCoreApplication::processEvents();
    QCOMPARE(Calls("ViewQueryElement"), 0);
    QCOMPARE(Checked(*page), QStringList({"Whole Site"}));

    SimControl::RaiseEvent(SvcEvent::Views::kGroup, kViewChanged);
    QTRY_COMPARE_WITH_TIMEOUT(Calls("ViewQueryElement"), 1, kServiceWaitMs);
    // A re-read drops the checks but keeps the scroll position.
    QVERIFY(Checked(*page).isEmpty());
    QCOMPARE(bar->value(), 10);
    delete page;
    QCOMPARE(SimControl::AttachedCount(SvcEvent::Views::kGroup), attachedBefore);
}

void TstViewConfigForm::failedQueryShowsItsText()
{
    ViewConfigForm page;
    Check(page, "Front Door");
    // Forced only after the page is built, so the failure meets the explicit LoadViews() and not
    // the first read.
    SimControl::ForceResult("ViewQueryElement", 5, 1);
    page.LoadViews();
    // A failed read empties the table and the checks instead of keeping the old rows, so no stale
    // view can be edited or deleted.
    QCOMPARE(Rows(page), 0);
    QVERIFY(Model(page)->Ticks().Ids().isEmpty());
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList({TxtErrCode::GetInstance()->GetErrorText(5)}));
    QCOMPARE(m_notices->types, QList<int>({0}));
}

void TstViewConfigForm::builtBeforeLoginListsAfterIt()
{
    // init() has already logged in, so the state before login has to be restored first.
    QCOMPARE(Svc()->SessionLogout(), 0);
    // The main window builds its pages before anyone logs in; the library may list nothing then.
    SimControl::ForceResult("ViewQueryElement", 0, 1);
    ViewConfigForm page;
    QCOMPARE(Rows(page), 0);
    QCOMPARE(m_site->Login(), 0);
    page.InitPage();
    QCOMPARE(Names(page), QStringList({"Front Door", "Whole Site", kUtf8Name}));
}

void TstViewConfigForm::modelKeepsWholeIdsAndPassesTester()
{
    ViewConfigForm page;
    {
        // The tester checks the model's consistency as its signals arrive, so the lines below only
        // need to drive it through checks, sorting, filtering, a reload and an event.
        QAbstractItemModelTester tester(Model(page), QAbstractItemModelTester::FailureReportingMode::QtTest);
        Check(page, "Whole Site");
        PressHeader(page, 0);
        Model(page)->sort(1, Qt::DescendingOrder);
        emit page.findChild<SearchEdit*>("oSearchEdit")->input_changed("o");
        page.LoadViews();
        QVERIFY(AddView("Nord") > 0);
        QTRY_COMPARE_WITH_TIMEOUT(Rows(page), 4, kServiceWaitMs);
    }

    // Two views whose ids share their low 32 bits stay apart in the checks.
    QList<CViewBean*> list;
    // The second id is 4294967296 + 6 = 4294967302. Cut to 32 bits it would be 6 again, and
    // checking one view would check the other.
    for (qint64 id : {kFrontDoor, (qint64(1) << 32) | kFrontDoor, kWholeSite}) {
        auto* view = new CViewBean;
        view->lId = id;
        view->strName = "V" + std::to_string(id);
        list << view;
    }
    // The model works on the caller's list through a pointer, so the list must outlive it.
    auto* model = new ViewConfigModel(nullptr, &list);
    {
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(model->Ticks().Ids(), QList<qint64>({(qint64(1) << 32) | kFrontDoor}));
        // Checks are accepted in column 0 only; another column or an invalid index must return
        // false.
        QVERIFY(!model->setData(model->index(0, 1), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(!model->setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole));
        model->sort(1, Qt::DescendingOrder);
    }
    // The check follows its view through the sort.
    QCOMPARE(list.front()->lId, kWholeSite);
    // Names sort as text, so descending gives V7, V6, V4294967302. The sort reorders the caller's
    // list itself, and the checked view moves from row 1 to row 2.
    QCOMPARE(list.back()->lId, (qint64(1) << 32) | kFrontDoor);
    QCOMPARE(model->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    delete model;
    // Deleting the model leaves the beans with the list's owner, so the test frees them itself.
    QCOMPARE(list.size(), 3);
    qDeleteAll(list);
}

HALVERN_TEST_MAIN(TstViewConfigForm)
#include "tst_view_config_form.moc"
} // namespace tst_view_config_form
