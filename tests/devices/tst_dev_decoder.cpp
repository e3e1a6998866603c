// The decoding-device page and the decoder dialog against the stand-in: rows, texts and
// reloads, limits, discovered decoders, edit, delete, ticks, rights, remote
// configuration, and the dialog's modes, checks, record and remembered credentials.
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QThreadPool>
#include <QtTest>

#include "client_codes.h"
#include "decoder_dev_model_ex.h"
#include "dev_credentials.h"
#include "dev_decoder.h"
#include "dev_decoder_info.h"
#include "dev_fixture.h"
#include "dev_page_case.h"
#include "device_gone.h"
#include "my_messag_box.h"
#include "notices.h"
#include "svc_events.h"
#include "table_view_ex.h"
#include "test_main.h"
#include "txt_err_code.h"

namespace tst_dev_decoder {

using namespace DevFixture;

namespace {

// Ids of devices a fresh site already holds. The cases lean on their state: 20 starts online and
// is the first decoder the page reads, 21 starts offline, 23 and 24 have type texts of their own,
// 25 has none.
const long long kDc1 = 20;
const long long kDc2 = 21; // offline 2005
const long long kKvj = 23;
const long long kTmq = 24;
const long long kDc130 = 25;
// An encoding device, used to raise an event that concerns no decoder.
const long long kNvrA = 1;

// Asks the service itself, not a page, so a case can hold the page's rows against it. List kind 1
// holds the decoding devices, where DevFixture::Encoders asks for kind 0.
int Decoders()
{
    std::list<long long> ids;
    Svc()->DevGetDeviceList(1, ids);
    return int(ids.size());
}

// Tops the site up to count: with 5 decoders held and count 31 it adds n = 5 to 30, 26 devices.
// Stops at the first refused add, and also gives false when the site already holds more than
// count, as the loop then adds nothing and the final comparison fails.
bool FillDecoders(int count)
{
    for (int n = Decoders(); n < count; ++n) {
        CDeviceBean dev;
        dev.strName = "Dc" + std::to_string(n);
        dev.strAddress = "10.210.0." + std::to_string(n);
        // Category 1 puts the device in the list Decoders() counts; without it the final
        // comparison would not be met.
        dev.nCategory = 1;
        dev.nType = 130;
        if (Svc()->DevAddElement(dev, -1) != 0)
            return false;
    }
    return Decoders() == count;
}

// Decoders as a search would hand them to the page; nothing is added to the site here. Names and
// addresses differ from those of FillDecoders, so both can be used in one case.
QList<CDeviceBean> Found(int count)
{
    QList<CDeviceBean> out;
    for (int n = 1; n <= count; ++n) {
        CDeviceBean dev;
        dev.strName = "FoundDc" + std::to_string(n);
        dev.strAddress = "10.78.0." + std::to_string(n);
        dev.nPort = 82;
        dev.nCategory = 1;
        dev.nType = 130;
        dev.strUser = "admin";
        out << dev;
    }
    return out;
}

// Owner of the timers Expect starts. It is at file level because Expect is a free function; init
// makes it for each case, and cleanup deletes it before it waits for anything, so a poller whose
// dialog did not come cannot fire into a case's locals that are gone.
QObject* g_pollers = nullptr;

// Reads the label of the one shared message box, so the text can still be read after a queued
// answer has closed the question.
QString BoxText()
{
    return MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
}

// A decoder ready to add; DevAddElement fills in its lId. The address is the same for each call,
// so a case deletes one such decoder before it adds the next.
CDeviceBean Decoder(const std::string& name)
{
    CDeviceBean dev;
    dev.strName = name;
    dev.strAddress = "10.79.0.1";
    dev.nCategory = 1;
    dev.nType = 130;
    return dev;
}

// Runs the next modal dialog of type T through act; records that it came.
template <class T> void Expect(bool& came, const std::function<void(T*)>& act)
{
    // came is set to false here and written later from the timer by reference, so it must stay in
    // scope for as long as an event loop may run in the case.
    ExpectModal<T>(g_pollers, came, act);
}

// The texts of the context menu of the row, or "none" when no menu ran.
QStringList MenuOf(DevDecoder& page, long long id)
{
    QTableView* view = page.findChild<QTableView*>("oTableView");
    // The menu is asked for at the same point for each device, so the current row is what tells
    // the page which device is meant. Column 1 keeps clear of the tick column.
    view->setCurrentIndex(page.Model()->index(RowOf(page, id), 1));
    // Tells two outcomes apart: "none" stays when no menu opened, while an empty list means a menu
    // opened without entries.
    QStringList texts{QStringLiteral("none")};
    // Has to run before the menu is asked for: that call returns only once the menu is closed, and
    // this timer, firing in the menu's own event loop, is what reads and closes it.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        texts.clear();
        for (QAction* action : menu->actions())
            texts << action->text();
        // Ends the menu's event loop, so show_ViewContextMenu returns and the local timer goes
        // with this function.
        menu->close();
    });
    poll.start();
    page.show_ViewContextMenu(QPoint(5, 5));
    return texts;
}

} // namespace

// Each test function, and each row of those with a _data function, runs between its own init and
// cleanup. Deleted decoders, saved credentials and recorded notices of one case therefore do not
// show in the next.
class TstDevDecoder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsAndTexts();
    void unreadableAndFailingList();
    void reloadOnEveryEvent();
    void contextMenu();
    void addLimit();
    void addDiscovered();
    void addDiscoveredFailure();
    void editNeedsOne_data();
    void editNeedsOne();
    void doubleClickTicksAndEdits();
    void deleteTicked();
    void deleteRefused();
    void ticksLeaveWithTheirDecoders();
    void deleteAnsweredAfterAReplacement();
    void tickHeader();
    void remoteConfig();
    void rights();

    void dialogModes();
    void dialogChecks_data();
    void dialogChecks();
    void dialogAddsRecord();
    void dialogEditsRecord_data();
    void dialogEditsRecord();
    void deletedDecoderToldBeforeFieldChecks_data();
    void deletedDecoderToldBeforeFieldChecks();
    void dialogRefused();

private:
    // Made by init and deleted last in cleanup, after the page's pool work and the notices that
    // may still need the service.
    TestSite* m_site = nullptr;
    // Collects the notices of one case. Counts run on through the case, so a second Settle names
    // the total: 1 after the first notice, 2 after the next.
    Notices* m_notices = nullptr;
};

void TstDevDecoder::init()
{
    BeginPageCase(m_site, m_notices, g_pollers);
}

void TstDevDecoder::cleanup()
{
    EndPageCase(m_site, m_notices, g_pollers);
}

void TstDevDecoder::rowsAndTexts()
{
    DevDecoder page;
    // Watches the model through the whole case, the reload after the status change included.
    // Declared after the page, so it goes before the model it watches.
    QAbstractItemModelTester tester(page.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    DecoderDevModelEx* model = page.Model();
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers << model->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"√", "Device Name", "IP Address", "Model", "Type", "Status"}));
    QCOMPARE(page.Devices().size(), Decoders());
    QCOMPARE(page.findChild<QLabel*>("lblNum")->text(), QStringLiteral("Managed Device(%1)").arg(Decoders()));
    // Looks the row up by id at each call, so a cell is still found if a reload has moved it. It
    // relies on the model's rows being in the order of Devices().
    auto cell = [&](long long id, int column, int role = Qt::DisplayRole) {
        return model->index(RowOf(page, id), column).data(role);
    };
    QCOMPARE(cell(kKvj, 4).toString(), QStringLiteral("KVJ"));
    QCOMPARE(cell(kTmq, 4).toString(), QStringLiteral("TMQ"));
    // A type without a text leaves the cell blank; no number is shown in its place.
    QCOMPARE(cell(kDc130, 4).toString(), QString());
    QCOMPARE(cell(kDc1, 4).toString(), QString());
    QCOMPARE(cell(kDc1, 5).toString(), QStringLiteral("Online"));
    // Online rows are white and offline ones grey. The offline colour is checked on the name
    // column, so it covers more than the status cell.
    QCOMPARE(cell(kDc1, 3, Qt::ForegroundRole).value<QColor>(), QColor("#ffffff"));
    QCOMPARE(cell(kDc2, 5).toString(),
        QStringLiteral("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrorTextInSentence(2005)));
    QCOMPARE(cell(kDc2, 1, Qt::ForegroundRole).value<QColor>(), QColor("#939fb1"));
    // A status other than 0 need not mean offline: 5095 shows as Online, without a code, and turns
    // the text white again.
    QVERIFY(SimControl::SetDeviceStatus(kDc2, 5095));
    Deliver();
    QCOMPARE(cell(kDc2, 5).toString(), QStringLiteral("Online"));
    QCOMPARE(cell(kDc2, 5, Qt::ForegroundRole).value<QColor>(), QColor("#ffffff"));
}

void TstDevDecoder::unreadableAndFailingList()
{
    // Counted before any result is forced, so the forced failures hit the page's own calls.
    const int all = Decoders();
    // Fails one read only, the first the page makes while it loads, which is that of kDc1. That
    // device is left out of the rows and of the count, and no notice tells of it: the only one
    // expected at the end is for 2005.
    SimControl::ForceResult("DevGetElement", 8, 1);
    DevDecoder page;
    QCOMPARE(page.Devices().size(), all - 1);
    QCOMPARE(RowOf(page, kDc1), -1);
    QCOMPARE(page.findChild<QLabel*>("lblNum")->text(), QStringLiteral("Managed Device(%1)").arg(all - 1));
    // Here the whole list fails. The rows go, the row header too, and one notice gives the error,
    // but the label keeps the count of the last list that was read, all - 1.
    SimControl::ForceResult("DevGetDeviceList", 2005, 1);
    page.RefreshList();
    QVERIFY(page.Devices().isEmpty());
    QCOMPARE(page.findChild<QTableView*>("oTableView")->verticalHeader()->count(), 0);
    QCOMPARE(page.findChild<QLabel*>("lblNum")->text(), QStringLiteral("Managed Device(%1)").arg(all - 1));
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2005)});
}

void TstDevDecoder::reloadOnEveryEvent()
{
    DevDecoder page;
    // Drops the page's first load from the record. The counts below then start at 0 and run on, as
    // nothing clears them again.
    SimControl::ClearCalls();
    // An encoding device's status change reloads the decoders too.
    QVERIFY(SimControl::SetDeviceStatus(kNvrA, 2005));
    Deliver();
    QCOMPARE(int(SimControl::CallsOf("DevGetDeviceList").size()), 1);
    for (int i = 0; i < 3; ++i)
        SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kDeviceList, kDc1, 2);
    // Four events are raised, yet the count goes from 1 to 4, so three more reloads are expected:
    // that fits one for each device list event, without merging them, and none for this one.
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kChanged, kDc1, 2);
    Deliver();
    QCOMPARE(int(SimControl::CallsOf("DevGetDeviceList").size()), 4);
    // The fifth reload also brings the new status into the page's own list, which is checked by
    // id.
    QVERIFY(SimControl::SetDeviceStatus(kDc2, 0));
    Deliver();
    QCOMPARE(int(SimControl::CallsOf("DevGetDeviceList").size()), 5);
    QCOMPARE(page.Devices()[RowOf(page, kDc2)].statusCode, 0);
}

void TstDevDecoder::contextMenu()
{
    DevDecoder page;
    QCOMPARE(MenuOf(page, kDc1), QStringList{"Configuration"});
    // For the offline decoder the menu opens but holds no entry, as the empty list differs from
    // "none".
    QCOMPARE(MenuOf(page, kDc2), QStringList());
    SimControl::ClearCalls();
    page.ConfigAction()->trigger(); // the current row is not what counts: the tick is
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please select a device."});
}

// The limit is 32 decoding devices. With 31 held the Add button still opens the dialog; with 32 it
// gives a notice and no dialog.
void TstDevDecoder::addLimit()
{
    QVERIFY(FillDecoders(31));
    DevDecoder page;
    bool came = false;
    bool addMode = false;
    // The dialog runs inside on_btnAdd_clicked, so the answer must be waiting before the click.
    // Rejecting it leaves the site at 31.
    Expect<DevDecoderInfo>(came, [&addMode](DevDecoderInfo* dlg) {
        addMode = !dlg->IsEditMode();
        dlg->reject();
    });
    page.on_btnAdd_clicked();
    QVERIFY(came);
    QVERIFY(addMode);
    QVERIFY(FillDecoders(32));
    // The page stays open while the site fills up, so it has to get the event of the new device
    // before it is asked to add again.
    Deliver();
    // No dialog is expected now. The poller is there so that one which did come would be closed
    // and fail the check on came, instead of holding the case up.
    Expect<DevDecoderInfo>(came, [](DevDecoderInfo* dlg) { dlg->reject(); });
    page.on_btnAdd_clicked();
    m_notices->Settle(1);
    QVERIFY(!came);
    QCOMPARE(m_notices->texts, QStringList{"The number of decoding devices reached the upper limit."});
    QCOMPARE(m_notices->types, QList<int>{1});
}

// With 30 held, 2 places are left. Three discovered decoders are refused as a whole, two fill the
// site to 32, and one more then meets the limit notice.
void TstDevDecoder::addDiscovered()
{
    QVERIFY(FillDecoders(30));
    DevDecoder page;
    QList<CDeviceBean> three = Found(3);
    page.addToGroup_slot(-1, three);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts.size(), 1);
    QVERIFY(m_notices->texts[0].startsWith("Up to 32 devices are allowed and 2 more can be added."));
    QCOMPARE(m_notices->types, QList<int>{1});
    // None of the three went in, not even the two there was room for.
    QCOMPARE(Decoders(), 30);
    SimControl::ClearCalls();
    QList<CDeviceBean> two = Found(2);
    page.addToGroup_slot(1, two); // whatever group is sent, none is used
    // The adds go on after the slot has returned, so the case waits for the task before it counts.
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsTaskRunning(), kServiceWaitMs);
    QCOMPARE(Decoders(), 32);
    // One add call for each device, and the group, the last argument, is -1 although 1 was passed
    // in.
    const QStringList adds = CallArgs("DevAddElement");
    QCOMPARE(adds.size(), 2);
    for (const QString& args : adds)
        QVERIFY2(args.endsWith(QLatin1String(",-1")), qPrintable(args));
    QList<CDeviceBean> one = Found(1);
    page.addToGroup_slot(-1, one);
    // The second notice of the case, hence 2. No further add is sent to the service: the calls
    // stay at the two from before.
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts.last(), QStringLiteral("The number of decoding devices reached the upper limit."));
    QCOMPARE(CallArgs("DevAddElement").size(), 2);
}

void TstDevDecoder::addDiscoveredFailure()
{
    DevDecoder page;
    // Only the first of the two adds is refused; the batch goes on with the second.
    SimControl::ForceResult("DevAddElement", 2026, 1);
    QList<CDeviceBean> two = Found(2);
    page.addToGroup_slot(-1, two);
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsTaskRunning(), kServiceWaitMs);
    m_notices->Settle(1);
    // One result for each device in the order sent: the refused one with its code, then the one
    // that went in. A single notice sums up both.
    std::list<CBatchTaskResult> expected{{-1, 2026}, {0, 0}};
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetBatchResultText(expected)});
    QCOMPARE(m_notices->types, QList<int>{0});
}

// The counts on either side of the one tick that Edit and Configuration need.
void TstDevDecoder::editNeedsOne_data()
{
    QTest::addColumn<QList<long long>>("ticks");
    QTest::newRow("none") << QList<long long>{};
    QTest::newRow("two") << QList<long long>{kDc1, kKvj};
}

void TstDevDecoder::editNeedsOne()
{
    QFETCH(QList<long long>, ticks);
    DevDecoder page;
    Tick(page, ticks);
    bool came = false;
    // Set up for a dialog that must not come; see that came is still false at the end.
    Expect<DevDecoderInfo>(came, [](DevDecoderInfo* dlg) { dlg->reject(); });
    SimControl::ClearCalls();
    page.on_btnEdit_clicked();
    page.on_btnCfg_clicked();
    // One notice from Edit and one from Configuration, with the same text.
    m_notices->Settle(2);
    QVERIFY(!came);
    QCOMPARE(m_notices->texts, (QStringList{"Please select a device.", "Please select a device."}));
    QVERIFY(SimControl::CallsOf("DevGotoRemoteConfig").empty());
}

void TstDevDecoder::doubleClickTicksAndEdits()
{
    DevDecoder page;
    // Real mouse clicks need a shown page with room for the row, unlike the cases that call the
    // slots directly.
    page.resize(1200, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Two other decoders are ticked first, so the double click must replace the ticks and not just
    // add one.
    Tick(page, {kDc1, kTmq});
    QTableView* view = page.findChild<QTableView*>("oTableView");
    // Scrolled before the rectangle is taken: visualRect is in viewport coordinates and would be
    // out of date after a scroll.
    view->scrollTo(page.Model()->index(RowOf(page, kKvj), 2));
    const QRect cell = view->visualRect(page.Model()->index(RowOf(page, kKvj), 2));
    QString shownName;
    bool editMode = false;
    bool came = false;
    Expect<DevDecoderInfo>(came, [&](DevDecoderInfo* dlg) {
        shownName = dlg->findChild<QLineEdit*>("oDcNameEdit")->text();
        editMode = dlg->IsEditMode();
        dlg->reject();
    });
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // A single click on the row opens nothing.
    QVERIFY(!came);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // The modal dialog ran and was answered inside the double click, so came is already settled
    // here.
    QVERIFY(came);
    QCOMPARE(page.Model()->Ticks().Ids(), QList<long long>{kKvj});
    QVERIFY(editMode);
    QCOMPARE(shownName, QStringLiteral("KVJ-1"));
}

void TstDevDecoder::deleteTicked()
{
    DevDecoder page;
    // With nothing ticked there is a notice in place of the question, so no answer needs to be
    // queued.
    page.on_btnDel_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please select one or more devices."});
    // Ticked as 25 and then 20, against the order of the ids. The ticks and the delete call keep
    // the order of ticking, so "25,20" is expected.
    Tick(page, {kDc130, kDc1});
    SimControl::ClearCalls();
    // 0 declines the question: no delete is sent and the ticks stay. 1, queued further down,
    // confirms it.
    MyMessagBox::QueueTestAnswer(0);
    page.on_btnDel_clicked();
    QVERIFY(SimControl::CallsOf("DevDelElements").empty());
    QCOMPARE(page.Model()->Ticks().Ids(), (QList<long long>{kDc130, kDc1}));
    MyMessagBox::QueueTestAnswer(1);
    page.on_btnDel_clicked();
    QCOMPARE(CallArgs("DevDelElements"), QStringList{QStringLiteral("%1,%2").arg(kDc130).arg(kDc1)});
    // The ticks are gone as soon as the slot returns, before the events are delivered; the rows
    // are looked at after that.
    QVERIFY(page.Model()->Ticks().Ids().isEmpty());
    Deliver();
    QCOMPARE(RowOf(page, kDc130), -1);
    QCOMPARE(RowOf(page, kDc1), -1);
}

void TstDevDecoder::deleteRefused()
{
    DevDecoder page;
    Tick(page, {kTmq});
    SimControl::ForceResult("DevDelElements", 8, 1);
    MyMessagBox::QueueTestAnswer(1);
    page.on_btnDel_clicked();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(8)});
    // A refused delete keeps the tick, so the user can try again without choosing anew.
    QCOMPARE(page.Model()->Ticks().Ids(), QList<long long>{kTmq});
}

void TstDevDecoder::ticksLeaveWithTheirDecoders()
{
    DevDecoder page;
    CDeviceBean added = Decoder("DC-New");
    QCOMPARE(Svc()->DevAddElement(added, -1), 0);
    // Tick needs the new decoder in the page's list, so the event of the add must have arrived
    // first.
    Deliver();
    Tick(page, {kDc1, added.lId, kTmq});
    // Only the new decoder stays in view. The other two ticked ones are hidden but still count,
    // hence 3 in the question with 2 of them hidden.
    page.onFilter(QStringLiteral("DC-New"));
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(0);
    page.on_btnDel_clicked();
    QCOMPARE(BoxText(),
        QStringLiteral("Deleting 3 device(s) may affect existing services; the search hides 2 of them. Continue?"));
    QVERIFY(SimControl::CallsOf("DevDelElements").empty());
    page.onFilter(QString());
    // Deleted, another decoder added at once: a new id, not ticked, and the deleted one's
    // tick gone.
    std::list<long long> gone{added.lId};
    QCOMPARE(Svc()->DevDelElements(gone), 0);
    CDeviceBean again = Decoder("DC-Again");
    QCOMPARE(Svc()->DevAddElement(again, -1), 0);
    // Ticks are held by id. As a later decoder gets a higher id, it cannot take over the tick of
    // the deleted one, even with the same address.
    QVERIFY(again.lId > added.lId);
    // The delete and the add reach the page together, without a reload forced in between.
    Deliver();
    QCOMPARE(page.Model()->Ticks().Ids(), (QList<long long>{kDc1, kTmq}));
    // A reload keeps the ticks of the decoders still listed only.
    std::list<long long> tmq{kTmq};
    QCOMPARE(Svc()->DevDelElements(tmq), 0);
    // Reloads by a direct call this time, without waiting for the event of the delete.
    page.RefreshList();
    QCOMPARE(page.Model()->Ticks().Ids(), QList<long long>{kDc1});
}

// While the delete's question waits, a ticked decoder is deleted and another added (a new
// id): Yes deletes the rest, not the new decoder.
void TstDevDecoder::deleteAnsweredAfterAReplacement()
{
    DevDecoder page;
    CDeviceBean added = Decoder("DC-New");
    QCOMPARE(Svc()->DevAddElement(added, -1), 0);
    Deliver();
    Tick(page, {kDc1, added.lId});
    bool came = false;
    // Declared outside the answer so that its new id can be looked up once the question is closed.
    CDeviceBean again = Decoder("DC-Again");
    // Runs inside the question's own event loop, while on_btnDel_clicked is still waiting for its
    // answer.
    Expect<MyMessagBox>(came, [&](MyMessagBox* box) {
        std::list<long long> gone{added.lId};
        QCOMPARE(Svc()->DevDelElements(gone), 0);
        QCOMPARE(Svc()->DevAddElement(again, -1), 0);
        QVERIFY(again.lId > added.lId);
        // Lets the page reload under the open question, so Yes has to work with the ticks as they
        // are now and not as they were when it was asked.
        Deliver();
        box->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    SimControl::ClearCalls();
    page.on_btnDel_clicked();
    QVERIFY(came);
    // The case's own delete first, then the page's.
    QCOMPARE(CallArgs("DevDelElements"), (QStringList{QString::number(added.lId), QString::number(kDc1)}));
    // The decoder added in the meantime is still listed.
    QVERIFY(RowOf(page, again.lId) >= 0);
}

void TstDevDecoder::tickHeader()
{
    DevDecoder page;
    QAbstractItemModelTester tester(page.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QHeaderView* header = page.findChild<QTableView*>("oTableView")->horizontalHeader();
    page.onFilter(QStringLiteral("DC-"));
    QList<long long> shown{kDc1, kDc2};
    // With a filter on, a press ticks what is shown. The second press leaves those ticks as they
    // are, since decoders outside the filter are still unticked.
    for (int pass = 0; pass < 2; ++pass) {
        emit header->sectionPressed(0);
        QCOMPARE(page.Model()->Ticks().Ids(), shown);
    }
    page.onFilter(QString());
    // Two ticks are held from before; as not all decoders are ticked, the press ticks them all.
    // Only with all ticked does a press of column 0, as in the last step, clear them.
    emit header->sectionPressed(0);
    QCOMPARE(page.Model()->Ticks().Ids().size(), page.Devices().size());
    // Presses on other columns leave the ticks alone.
    emit header->sectionPressed(1);
    QCOMPARE(page.Model()->Ticks().Ids().size(), page.Devices().size());
    emit header->sectionPressed(0);
    QVERIFY(page.Model()->Ticks().Ids().isEmpty());
}

void TstDevDecoder::remoteConfig()
{
    DevDecoder page;
    Tick(page, {kKvj});
    SimControl::ClearCalls();
    page.on_btnCfg_clicked();
    // The button and the menu's slot lead to the same call for the ticked decoder, so two calls
    // are expected, the first beginning "23,0,".
    page.on_remoteCfg();
    const QStringList args = CallArgs("DevGotoRemoteConfig");
    QCOMPARE(args.size(), 2);
    QVERIFY(args[0].startsWith(QStringLiteral("%1,0,").arg(kKvj)));
}

void TstDevDecoder::rights()
{
    SimControl::Grant(28, false);
    DevDecoder page;
    // Puts the rights on the buttons; called again below to bring a changed right to the living
    // page.
    page.InitPermission();
    for (const char* name : {"btnAdd", "btnEdit", "btnDel", "btnCfg"}) {
        QWidget* button = page.findChild<QWidget*>(name);
        QVERIFY2(!button->isEnabled(), name);
        QCOMPARE(button->toolTip(), QStringLiteral("No Rights"));
    }
    // The search panel has a button of the same name, so this one is looked up inside the panel.
    QWidget* panelAdd = page.findChild<QWidget*>("oSearch")->findChild<QWidget*>("btnAdd");
    QVERIFY(!panelAdd->isEnabled());
    Tick(page, {kDc1});
    bool came = false;
    // Waits for any dialog at all, whatever its type.
    Expect<QDialog>(came, [](QDialog* dlg) { dlg->reject(); });
    SimControl::ClearCalls();
    // From here the slots are called directly, past the disabled buttons, so they must hold the
    // right back themselves even with a decoder ticked.
    page.on_oTableView_doubleClicked(page.Model()->index(RowOf(page, kDc1), 1));
    QCOMPARE(MenuOf(page, kDc1), QStringList());
    page.on_remoteCfg();
    page.on_btnCfg_clicked();
    // The poller fires at 10 ms intervals; without this wait a dialog could not yet have been
    // noticed when came is checked.
    RunTimersDueWithin(50);
    QVERIFY(!came);
    QVERIFY(SimControl::CallsOf("DevGotoRemoteConfig").empty());
    SimControl::Grant(28, true);
    page.InitPermission();
    QVERIFY(page.findChild<QWidget*>("btnCfg")->isEnabled());
    QVERIFY(panelAdd->isEnabled());
}

void TstDevDecoder::dialogModes()
{
    // Credentials are saved for decoders and for encoders with different values, so the texts
    // below show which group the dialog reads.
    DevCredentials::Save(QStringLiteral("DecoderUserInfo"), DevCredentials::UserKey(), DevCredentials::PasswordKey(),
        QStringLiteral("dcuser"), QStringLiteral("Dc#Pass9"));
    DevCredentials::Save(DevCredentials::EncoderGroup(), DevCredentials::UserKey(), DevCredentials::PasswordKey(),
        QStringLiteral("encuser"), QStringLiteral("Enc#Pass"));
    auto text = [](DevDecoderInfo& dlg, const char* name) { return dlg.findChild<QLineEdit*>(name)->text(); };
    DevDecoderInfo add;
    // A null device puts the dialog in add mode: the fields start empty except for port 82 and the
    // saved credentials.
    add.SetDeviceInfo(nullptr);
    QCOMPARE(add.windowTitle(), QStringLiteral("Device Info"));
    QCOMPARE(text(add, "oDcPortEdit"), QStringLiteral("82"));
    QCOMPARE(text(add, "oDcNameEdit"), QString());
    QCOMPARE(text(add, "oDcUserNameEdit"), QStringLiteral("dcuser"));
    QCOMPARE(text(add, "oDcPasswordEdit"), QStringLiteral("Dc#Pass9"));
    QCOMPARE(add.findChild<QPushButton*>("btnPublic")->text(), QStringLiteral("Add"));
    QCOMPARE(add.findChild<QPushButton*>("btnCancel")->text(), QStringLiteral("Cancel"));

    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(kKvj, dev), 0);
    // Changed in the local copy only. The dialog is expected to show the saved user "dcuser" and
    // not the one the device brings.
    dev.strUser = "ownuser";
    DevDecoderInfo edit;
    edit.SetDeviceInfo(&dev);
    QCOMPARE(text(edit, "oDcNameEdit"), QStringLiteral("KVJ-1"));
    QCOMPARE(text(edit, "ipWidget"), QString::fromStdString(dev.strAddress));
    QCOMPARE(text(edit, "oDcPortEdit"), QString::number(dev.nPort));
    QCOMPARE(text(edit, "oDcUserNameEdit"), QStringLiteral("dcuser"));
    QCOMPARE(text(edit, "oDcPasswordEdit"), QStringLiteral("Dc#Pass9"));
    QCOMPARE(edit.findChild<QPushButton*>("btnPublic")->text(), QStringLiteral("OK"));
}

// Each row fills one field more than the row before, which pins the order of the checks: name,
// address present, address valid, user, port. Later fields left empty must not be told of yet.
void TstDevDecoder::dialogChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("type");
    QTest::newRow("all empty") << ""
                               << ""
                               << ""
                               << ""
                               << "The device name cannot be empty." << 0;
    QTest::newRow("no address") << "Dc"
                                << ""
                                << ""
                                << ""
                                << "The IP/domain cannot be empty." << 0;
    QTest::newRow("impossible address") << "Dc"
                                        << "999.1.1.1"
                                        << ""
                                        << ""
                                        << "Invalid IP." << 0;
    QTest::newRow("no user") << "Dc"
                             << "10.9.9.9"
                             << ""
                             << ""
                             << "The username cannot be empty." << 0;
    QTest::newRow("no port") << "Dc"
                             << "10.9.9.9"
                             << "u"
                             << ""
                             << "The port must be from 1 to 65535." << 1;
}

void TstDevDecoder::dialogChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, user);
    QFETCH(QString, port);
    QFETCH(QString, notice);
    QFETCH(int, type);
    DevDecoderInfo dlg;
    dlg.SetDeviceInfo(nullptr);
    Type(&dlg, "oDcNameEdit", name);
    Type(&dlg, "ipWidget", address);
    Type(&dlg, "oDcUserNameEdit", user);
    // Also needed when the text is empty, as the add dialog starts with port 82 and the port check
    // would not be reached.
    Type(&dlg, "oDcPortEdit", port);
    SimControl::ClearCalls();
    QSignalSpy finished(&dlg, &QDialog::finished);
    dlg.findChild<QPushButton*>("btnPublic")->click();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{notice});
    QCOMPARE(m_notices->types, QList<int>{type});
    // The dialog stays open for the user to correct the field, and nothing has been sent.
    QCOMPARE(finished.count(), 0);
    QVERIFY(SimControl::CallsOf("DevAddElement").empty());
}

void TstDevDecoder::dialogAddsRecord()
{
    DevDecoderInfo dlg;
    dlg.SetDeviceInfo(nullptr);
    Type(&dlg, "oDcNameEdit", QStringLiteral("Wall Dc"));
    Type(&dlg, "ipWidget", QStringLiteral("10.9.9.9"));
    Type(&dlg, "oDcPortEdit", QStringLiteral("8200"));
    Type(&dlg, "oDcUserNameEdit", QStringLiteral("wall"));
    Type(&dlg, "oDcPasswordEdit", QStringLiteral("Pw#1"));
    SimControl::ClearCalls();
    QSignalSpy finished(&dlg, &QDialog::finished);
    dlg.findChild<QPushButton*>("btnPublic")->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The case compares from the second field on, as the first is an id it does not set. The
    // password is not among the arguments, so it is read back from the stored record below.
    const QStringList args = CallArgs("DevAddElement");
    QCOMPARE(args.size(), 1);
    // id, name, address, port, user, kind, type, address type, group
    QCOMPARE(args[0].section(QLatin1Char(','), 1), QStringLiteral("Wall Dc,10.9.9.9,8200,wall,1,130,1,-1"));
    // The new decoder's id is not taken from the dialog; the case finds it by name among the
    // decoders.
    long long added = -1;
    std::list<long long> ids;
    QCOMPARE(Svc()->DevGetDeviceList(1, ids), 0);
    for (long long id : ids) {
        CDeviceBean dev;
        if (Svc()->DevGetElement(id, dev) == 0 && dev.strName == "Wall Dc")
            added = id;
    }
    QVERIFY(added > 0);
    CDeviceBean stored;
    QCOMPARE(Svc()->DevGetElement(added, stored), 0);
    QCOMPARE(stored.strPassword, std::string("Pw#1"));
    // A successful add also saves the credentials for the next dialog. ReadPassword gives the
    // password back, while the raw value in the file must differ from it.
    QCOMPARE(Stored("DecoderUserInfo", "User"), QStringLiteral("wall"));
    QCOMPARE(DataConfigIni::ReadPassword(QStringLiteral("DecoderUserInfo"), QStringLiteral("Password")),
        QStringLiteral("Pw#1"));
    QVERIFY(Stored("DecoderUserInfo", "Password") != QStringLiteral("Pw#1"));
    // The encoders' credentials are a separate group and stay unset.
    QCOMPARE(Stored("EncoderUserInfo", "User"), QString());
    QCOMPARE(Stored("EncoderUserInfo", "Password"), QString());
}

// One row for each field whose check could otherwise speak first.
void TstDevDecoder::deletedDecoderToldBeforeFieldChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("name") << "oDcNameEdit";
    QTest::newRow("address") << "ipWidget";
    QTest::newRow("user name") << "oDcUserNameEdit";
    QTest::newRow("port") << "oDcPortEdit";
}

// A field left empty on a decoder deleted meanwhile: OK says the decoder is gone, not what
// the field lacks, and closes the dialog.
void TstDevDecoder::deletedDecoderToldBeforeFieldChecks()
{
    QFETCH(QString, field);
    // Fills in the user name when the dialog opens, so the field of the row is the only one
    // emptied by the case.
    DevCredentials::Save(QStringLiteral("DecoderUserInfo"), DevCredentials::UserKey(), DevCredentials::PasswordKey(),
        QStringLiteral("dcuser"), QStringLiteral("Dc#Pass9"));
    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(kTmq, dev), 0);
    DevDecoderInfo dlg;
    dlg.SetDeviceInfo(&dev);
    Type(&dlg, field.toLatin1().constData(), QString());
    // Deleted after SetDeviceInfo, so the dialog still holds a record the service no longer has.
    std::list<long long> gone{kTmq};
    QCOMPARE(Svc()->DevDelElements(gone), 0);
    // Follows the case's own delete, so only what OK causes is on record.
    SimControl::ClearCalls();
    dlg.findChild<QPushButton*>("btnPublic")->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(SimControl::CallsOf("DevModifyElement").empty());
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{DeviceGone::Text()});
    QCOMPARE(m_notices->types, QList<int>{0});
}

void TstDevDecoder::dialogEditsRecord_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::newRow("stored") << false;
    // As by another client while the dialog is open: OK tells so and writes nothing back.
    QTest::newRow("decoder deleted meanwhile") << true;
}

void TstDevDecoder::dialogEditsRecord()
{
    QFETCH(bool, deleted);
    DevCredentials::Save(QStringLiteral("DecoderUserInfo"), DevCredentials::UserKey(), DevCredentials::PasswordKey(),
        QStringLiteral("dcuser"), QStringLiteral("Dc#Pass9"));
    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(kTmq, dev), 0);
    DevDecoderInfo dlg;
    dlg.SetDeviceInfo(&dev);
    // Only the name is typed; the address and port must come back as they were read.
    Type(&dlg, "oDcNameEdit", QStringLiteral("TMQ renamed"));
    std::list<long long> gone{kTmq};
    if (deleted)
        QCOMPARE(Svc()->DevDelElements(gone), 0);
    SimControl::ClearCalls();
    dlg.findChild<QPushButton*>("btnPublic")->click();
    if (deleted) {
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // Nothing is sent for a decoder that is gone, and the notice is the same text the field
        // checks case expects.
        QVERIFY(SimControl::CallsOf("DevModifyElement").empty());
        m_notices->Settle(1);
        QCOMPARE(m_notices->types, QList<int>{0});
        QCOMPARE(m_notices->texts, QStringList{DeviceGone::Text()});
        return;
    }
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // id, name, address, port, user, kind, type, address type
    const QStringList args = CallArgs("DevModifyElement");
    // For id 24 the call begins "24,TMQ renamed," and has the saved user "dcuser". Unlike an add
    // it ends with the address type, without a group.
    QCOMPARE(args.size(), 1);
    QCOMPARE(args[0],
        QStringLiteral("%1,TMQ renamed,%2,%3,dcuser,1,130,1")
            .arg(kTmq)
            .arg(QString::fromStdString(dev.strAddress))
            .arg(dev.nPort));
    // Read back from the service, as the password does not appear in the call's arguments.
    CDeviceBean stored;
    QCOMPARE(Svc()->DevGetElement(kTmq, stored), 0);
    QCOMPARE(stored.strName, std::string("TMQ renamed"));
    QCOMPARE(stored.strUser, std::string("dcuser"));
    QCOMPARE(stored.strPassword, std::string("Dc#Pass9"));
}

void TstDevDecoder::dialogRefused()
{
    DevCredentials::Save(QStringLiteral("DecoderUserInfo"), DevCredentials::UserKey(), DevCredentials::PasswordKey(),
        QStringLiteral("dcuser"), QStringLiteral("Dc#Pass9"));
    // The password as it stands in the file, taken before the attempt to compare with it
    // afterwards.
    const QString sealed = Stored("DecoderUserInfo", "Password");
    DevDecoderInfo dlg;
    dlg.SetDeviceInfo(nullptr);
    Type(&dlg, "oDcNameEdit", QStringLiteral("Dc"));
    Type(&dlg, "ipWidget", QStringLiteral("10.9.9.9"));
    // Differs from the saved user, so a save made in spite of the refusal would show. The port is
    // left at the dialog's own 82, which passes the check.
    Type(&dlg, "oDcUserNameEdit", QStringLiteral("other"));
    SimControl::ForceResult("DevAddElement", 2026, 1);
    QSignalSpy finished(&dlg, &QDialog::finished);
    dlg.findChild<QPushButton*>("btnPublic")->click();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2026)});
    // A refused add leaves the dialog open with its entries, and the saved credentials stay those
    // from before: they are replaced only once the service has taken the device.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(Stored("DecoderUserInfo", "User"), QStringLiteral("dcuser"));
    QCOMPARE(Stored("DecoderUserInfo", "Password"), sealed);
}

HALVERN_TEST_MAIN(TstDevDecoder)
#include "tst_dev_decoder.moc"
} // namespace tst_dev_decoder
