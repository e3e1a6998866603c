// The network keyboard page against the stand-in: both sections' tables, reloads on the
// keyboard's device updates, checks, edit and delete, and both pickers.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "camera_info_model_ex.h"
#include "client_codes.h"
#include "custom_edit.h"
#include "keyboard_cam_modify_dlg.h"
#include "keyboard_camera_cfg.h"
#include "keyboard_device_dlg.h"
#include "keyboard_jq_wall_cfg.h"
#include "keyboard_jq_wall_dlg.h"
#include "keyboard_jq_wall_mod_dlg.h"
#include "keyboard_widget.h"
#include "my_messag_box.h"
#include "next_dialog.h"
#include "notices.h"
#include "table_view_ex.h"
#include "test_main.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "txt_err_code.h"

namespace tst_keyboard_page {

namespace {

// Packs a camera id as the service stores it: the group in the high 32 bits, the device in the low
// 32. Key(2, 5) is 2 * 4294967296 + 5 = 8589934597. The shift is done unsigned so that it can't
// overflow a signed value.
long long Key(long long group, long long device)
{
    return static_cast<long long>((static_cast<unsigned long long>(group) << 32) | static_cast<unsigned long long>(device));
}

// Unlike Key, the high half holds the channel number and the device is the low half: Chn(4, 1) is
// 4294967296 + 4 = 4294967300. Swapping the two helpers compiles without a warning but addresses
// something else.
long long Chn(long long device, int number)
{
    return (static_cast<long long>(number) << 32) | device;
}

// Expected error texts are looked up by code in the application's own table, so a reworded message
// doesn't break these tests while a wrong code still does.
QString ErrText(int code)
{
    return TxtErrCode::GetInstance()->GetErrorText(code);
}

// Gives null when the page has no table of that object name, and the callers dereference the
// result at once, so a renamed widget crashes the test instead of failing a comparison.
TableViewEx* Table(QWidget* page, const char* name)
{
    return page->findChild<TableViewEx*>(QLatin1String(name));
}

// Joins the cells in the model's current row order, so one comparison covers the contents, the
// number of rows and the sorting together.
QString Column(QAbstractItemModel* model, int column)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, column).data().toString();
    return out.join(QLatin1Char('|'));
}

// Names the ticked rows by column 1, the keyboard number, in row order and not in the order of
// ticking. With no tick the result is an empty string.
QString Checked(QAbstractItemModel* model)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            out << model->index(row, 1).data().toString();
    return out.join(QLatin1Char('|'));
}

// Ticks the row by its number and leaves other ticks as they are. A number that isn't in the table
// ticks nothing and reports nothing, so the failure shows up only in a later check.
void Check(QAbstractItemModel* model, int keyNo)
{
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 1).data().toInt() == keyNo)
            model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
}

// The click runs the connected slots before it returns. Queued answers and dialog handlers must
// therefore be set up before this call.
void Click(QWidget* page, const char* button)
{
    page->findChild<QPushButton*>(QLatin1String(button))->click();
}

// The cast to int lets QCOMPARE take the count next to a plain int, since it needs both sides to
// have the same type.
int CallCount(const char* operation)
{
    return int(SimControl::CallsOf(operation).size());
}

// Asks the service and not the page, so a table that merely looks right can't pass. Each entry
// reads number:device:stream; the mask drops the group half of the camera id, so Key(2, 5) with
// number 10 and stream 0 becomes "10:5:0".
QString Stored()
{
    std::list<CNetKBCameraInfo> entries;
    Svc()->NetKBGetCamera(entries);
    QStringList out;
    for (const CNetKBCameraInfo& e : entries)
        out << QStringLiteral("%1:%2:%3").arg(e.nKeyNo).arg(e.lCameraId & 0xFFFFFFFF).arg(e.nStreamType);
    return out.join(' ');
}

// The top-level names of a picker's tree, each with its children in brackets.
QString Tree(QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList out;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QString children = Tree(model, index);
        // A leaf is written without brackets, so a decoder with nothing below it reads "DC-2" and
        // a group with one camera "Gate[IPC-Hall]".
        out << index.data().toString() + (children.isEmpty() ? QString() : QStringLiteral("[%1]").arg(children));
    }
    return out.join(QLatin1Char(','));
}

// Searches depth first: a node is compared before its children, and its children before its next
// sibling. The first match wins, so a name used twice finds the upper one. The result is invalid
// when nothing matches.
QModelIndex Node(QAbstractItemModel* model, const QString& name, const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data().toString() == name)
            return index;
        const QModelIndex below = Node(model, name, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// Delivers waiting service events, then runs the timers that are due. In this order a timer
// started by one of those events still gets its turn here.
void Settle()
{
    // A failed QVERIFY returns from this helper only: the timers are skipped and the test is
    // marked failed, but the calling test function goes on.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    RunTimersDueWithin(0);
}

} // namespace

// QtTest runs init and cleanup around each test function and each data row, so the tests may
// renumber, delete and force results without seeing one another's changes.
class TstKeyboardPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cameraTable();
    void failedLoad();
    void reloads_data();
    void reloads();
    void headerChecks();
    void nothingChecked();
    void deleteEntries();
    void editCamera();
    void editStreams_data();
    void editStreams();
    void editRefusedByLibrary();
    void cameraPicker();
    void cameraPickerFailure();
    void wallTable();
    void editWall();
    void wallPicker();
    void wallPickerOrder_data();
    void wallPickerOrder();
    void destroyDuringUpdates();

private:
    // Owned by the class and replaced for each run; null between cleanup and the next init. Pages
    // and dialogs are locals of the test functions, so they are gone before the site is deleted.
    TestSite* m_site = nullptr;
};

// When a check fails here, QtTest skips the test function, so no test works on a site that is
// invalid or not logged in.
void TstKeyboardPage::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

// Removes what a test that ended early may have left behind: queued answers, armed dialog handlers
// and forced results would otherwise act in the next test.
void TstKeyboardPage::cleanup()
{
    MyMessagBox::ClearTestAnswers();
    // The result is only kept here and checked on the last line. A failing check returns at once,
    // and made here it would leave the forced results set and the site undeleted.
    const bool dialogsCame = DisarmNextDialogs();
    SimControl::ClearForced();
    delete m_site;
    m_site = nullptr;
    QVERIFY2(dialogsCame, "an awaited dialog never opened");
}

void TstKeyboardPage::cameraTable()
{
    KeyboardWidget page;
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("cameraTitle"))->text(), QStringLiteral("Camera Relation"));
    TableViewEx* table = Table(&page, "cameraTableView");
    QAbstractItemModel* model = table->model();
    QStringList headers;
    for (int c = 0; c < model->columnCount(); ++c)
        headers << model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({QStringLiteral("\u221A"), "Keyboard No.", "Name", "Stream Type"}));
    QCOMPARE(table->columnWidth(0), 25);
    QCOMPARE(table->columnWidth(1), 100);
    QCOMPARE(table->columnWidth(2), 200);
    // Sorted by camera name, not by number.
    QCOMPARE(Column(model, 2), QStringLiteral("IPC-Gate|IPC-Hall|IPC-Yard"));
    // Numbers in name order: IPC-Gate has 1, IPC-Hall 10 and IPC-Yard 2. The other camera tests
    // rely on these fixture values.
    QCOMPARE(Column(model, 1), QStringLiteral("1|10|2"));
    QCOMPARE(Column(model, 3), QStringLiteral("Main Stream|Main Stream|Sub Stream"));
    // By number, the numbers sort as numbers.
    model->sort(1, Qt::AscendingOrder);
    // Sorted as text, the same numbers would come out as 1|10|2, which is also the order by name,
    // so only this result proves a numeric sort.
    QCOMPARE(Column(model, 1), QStringLiteral("1|2|10"));
    model->sort(1, Qt::DescendingOrder);
    QCOMPARE(Column(model, 1), QStringLiteral("10|2|1"));
}

void TstKeyboardPage::failedLoad()
{
    // Created before the page, because the page loads during its construction and the notice about
    // the failure may come from there.
    Notices notices;
    // Has to be in place before the page is built, since the constructor already loads the tables.
    SimControl::ForceResult("NetKBGetCamera", 2, 1);
    KeyboardWidget page;
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>({0}));
    QCOMPARE(notices.texts, QStringList({ErrText(2)}));
    QCOMPARE(Table(&page, "cameraTableView")->model()->rowCount(), 0);
    // The two sections load independently: the refused camera list leaves its own table empty, and
    // the wall table still shows the fixture's one wall.
    QCOMPARE(Table(&page, "JQWallTableView")->model()->rowCount(), 1);
}

// Each row states the expected loads of both sections, so it also proves that the other section
// stays quiet. An update of kind 1 concerns neither.
void TstKeyboardPage::reloads_data()
{
    QTest::addColumn<int>("device");  // a device whose status changes; 0: raise the kind itself
    QTest::addColumn<long long>("kind");
    QTest::addColumn<int>("cameraLoads");
    QTest::addColumn<int>("wallLoads");
    QTest::newRow("camera kind") << 0 << 2LL << 1 << 0;
    QTest::newRow("KVJ kind") << 0 << 128LL << 0 << 1;
    QTest::newRow("wall kind") << 0 << 32768LL << 0 << 1;
    QTest::newRow("other kind") << 0 << 1LL << 0 << 0;
    // Device 3 is the camera IPC-Gate and device 23 the decoder KVJ-1. The kind column is not used
    // in these two rows.
    QTest::newRow("camera status") << 3 << 0LL << 1 << 0;
    QTest::newRow("KVJ status") << 23 << 0LL << 0 << 1;
}

void TstKeyboardPage::reloads()
{
    QFETCH(int, device);
    QFETCH(long long, kind);
    QFETCH(int, cameraLoads);
    QFETCH(int, wallLoads);
    KeyboardWidget page;
    // Building the page has already loaded both lists once. Without this the counts below would
    // include those loads.
    SimControl::ClearCalls();
    if (device)
        QVERIFY(SimControl::SetDeviceStatus(device, 2005));
    else
        SimControl::RaiseKeyboardUpdate(kind);
    Settle();
    // The counts are exact: a missing reload fails, and so does a second load for the same update.
    QCOMPARE(CallCount("NetKBGetCamera"), cameraLoads);
    QCOMPARE(CallCount("NetKBGetJQWall"), wallLoads);
    // The reload has to run on the thread that owns the page, here the test's own, because it
    // fills a model that a view is showing.
    for (const SimControl::Call& call : SimControl::CallsOf("NetKBGetCamera"))
        QCOMPARE(call.thread, static_cast<void*>(QThread::currentThreadId()));
}

void TstKeyboardPage::headerChecks()
{
    KeyboardWidget page;
    auto* section = page.findChild<KeyboardCameraCfg*>(QStringLiteral("cameraInfo"));
    QAbstractItemModel* model = Table(&page, "cameraTableView")->model();
    // Calls the section's slot by name, as a click on the header of column 0 would. Both objects
    // live on this thread, so the slot has finished when the call returns.
    auto header = [section] { QMetaObject::invokeMethod(section, "onCameraInfoViewHeaderClicked", Q_ARG(int, 0)); };
    header();
    QCOMPARE(Checked(model), QStringLiteral("1|10|2"));
    // Three of three rows are ticked now, so the counts agree and the second click clears them.
    // With any other count the click ticks the visible rows.
    header();
    QCOMPARE(Checked(model), QString());
    // The filter ignores case, as "hall" finds IPC-Hall. One visible row against three in the list
    // is what keeps the counts apart in the next two clicks.
    QMetaObject::invokeMethod(section, "onFilter", Q_ARG(QString, QStringLiteral("hall")));
    header();
    QCOMPARE(Checked(model), QStringLiteral("10"));
    header();  // counts still differ: the visible rows are checked again
    QCOMPARE(Checked(model), QStringLiteral("10"));
    // Checks survive a reload; a number deleted elsewhere takes its check with it.
    SimControl::RaiseKeyboardUpdate(2);
    Settle();
    QCOMPARE(Checked(model), QStringLiteral("10"));
    // Deleted directly through the service, as another client would do it; the page learns of it
    // from the update raised next.
    QCOMPARE(Svc()->NetKBRemoveCamera(10), 0);
    SimControl::RaiseKeyboardUpdate(2);
    Settle();
    // Looks at the stored ticks and not at the rows: the row is gone, so a tick left behind would
    // not show in Checked.
    QVERIFY(qobject_cast<CameraInfoModelEx*>(model)->Ticks().IsEmpty());
}

// No dialog handler or answer is set up, because with nothing ticked the four buttons must stop at
// a notice.
void TstKeyboardPage::nothingChecked()
{
    Notices notices;
    KeyboardWidget page;
    Click(&page, "oModifyCameraInfo");
    Click(&page, "oDelCameraInfo");
    Click(&page, "btn_ModifyJQWallInfo");
    Click(&page, "btn_DelJQWallInfo");
    notices.Settle(4);
    // Edit and delete differ in the type of their notice as well as in the text: 1 for edit, 0 for
    // delete, and the same in both sections.
    QCOMPARE(notices.types, QList<int>({1, 0, 1, 0}));
    QCOMPARE(notices.texts, QStringList({"Please select an item.", "Please select one or more items.",
                                         "Please select an item.", "Please select one or more items."}));
}

void TstKeyboardPage::deleteEntries()
{
    Notices notices;
    KeyboardWidget page;
    QAbstractItemModel* model = Table(&page, "cameraTableView")->model();
    Check(model, 10);
    MyMessagBox::QueueTestAnswer(0);  // No
    Click(&page, "oDelCameraInfo");
    // Answering No changes neither the rows nor the tick, so the user can press the button again
    // without selecting anew.
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(Checked(model), QStringLiteral("10"));
    MyMessagBox::QueueTestAnswer(1);
    Click(&page, "oDelCameraInfo");
    QCOMPARE(Column(model, 1), QStringLiteral("1|2"));
    QCOMPARE(Stored(), QStringLiteral("1:3:0 2:4:1"));
    QCOMPARE(Checked(model), QString());

    // The first refusal ends the batch; the checks are cleared.
    Check(model, 1);
    Check(model, 2);
    SimControl::ForceResult("NetKBRemoveCamera", 8, 1);
    // The successful deletion of 10 above was a call too; it must not be counted with the batch.
    SimControl::ClearCalls();
    MyMessagBox::QueueTestAnswer(1);
    Click(&page, "oDelCameraInfo");
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList({ErrText(8)}));
    // Two rows were ticked and one call was made, so the second number was not tried after the
    // refusal of the first.
    QCOMPARE(CallCount("NetKBRemoveCamera"), 1);
    QCOMPARE(Column(model, 1), QStringLiteral("1|2"));
    QCOMPARE(Checked(model), QString());
}

void TstKeyboardPage::editCamera()
{
    Notices notices;
    KeyboardWidget page;
    QAbstractItemModel* model = Table(&page, "cameraTableView")->model();
    Check(model, 1);
    bool stayed = false;
    // The handler runs while the page is still inside the click below, so the dialog is open here
    // and results have to leave through captured variables.
    OnNextDialog([&stayed](QDialog* dlg) {
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Edit Item"));
        auto* code = dlg->findChild<CustomEdit*>(QStringLiteral("keyboardCode"));
        QCOMPARE(dlg->findChild<QLineEdit*>(QStringLiteral("editPublic"))->text(), QStringLiteral("IPC-Gate"));
        code->clear();
        // Typed key by key so that the length limit of the edit applies. Nine digits go in and
        // eight stay, as many as the highest number, 99999999, has.
        QTest::keyClicks(code, QStringLiteral("123456789"));
        QCOMPARE(code->text(), QStringLiteral("12345678"));
        // 0 stays as typed and is refused, not taken for another number.
        code->setText(QStringLiteral("0"));
        // Setting the text from code doesn't emit this signal, so it is sent by hand to run what
        // leaving the field would run.
        emit code->editingFinished();
        QCOMPARE(code->text(), QStringLiteral("0"));
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        code->clear();
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        code->setText(QStringLiteral("10"));  // another camera's
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        // Taken after three refused attempts (0, empty, and a number in use) and before the one
        // that succeeds and closes the dialog.
        stayed = dlg->isVisible();
        code->setText(QStringLiteral("7"));
        dlg->findChild<QComboBox*>(QStringLiteral("cbxStreamType"))->setCurrentIndex(2);
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    Click(&page, "oModifyCameraInfo");
    QVERIFY(stayed);
    notices.Settle(3);
    QCOMPARE(notices.types, QList<int>({1, 1, 1}));
    QCOMPARE(notices.texts,
             QStringList({"The keyboard number must be from 1 to 99999999.", "Please enter a keyboard number.",
                          "The keyboard number already exists. Please try again."}));
    // The rows stay in name order, so the new number 7 of IPC-Gate is still first. The stored list
    // below starts with 2 instead.
    QCOMPARE(Column(model, 1), QStringLiteral("7|10|2"));
    QCOMPARE(Column(model, 3), QStringLiteral("Third Stream|Main Stream|Sub Stream"));
    QCOMPARE(Stored(), QStringLiteral("2:4:1 7:3:2 10:5:0"));
    QCOMPARE(Checked(model), QString());

    // The unchanged number is accepted.
    Check(model, 7);
    OnNextDialog([](QDialog* dlg) { dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click(); });
    Click(&page, "oModifyCameraInfo");
    QCOMPARE(Stored(), QStringLiteral("2:4:1 7:3:2 10:5:0"));
    // Still the three notices from before: a camera's own number doesn't count as already taken
    // when it is saved unchanged.
    QCOMPARE(notices.types.size(), 3);
}

// The number of streams the camera has decides the items offered. In the first row the stored
// stream 1 has no item, so the box shows "Main Stream" instead.
void TstKeyboardPage::editStreams_data()
{
    QTest::addColumn<int>("streams");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one") << 1 << 1 << "Main Stream" << "Main Stream";
    QTest::newRow("two") << 2 << 1 << "Main Stream|Sub Stream" << "Sub Stream";
    QTest::newRow("three") << 3 << 1 << "Main Stream|Sub Stream|Third Stream" << "Sub Stream";
}

void TstKeyboardPage::editStreams()
{
    QFETCH(int, streams);
    QFETCH(int, stored);
    QFETCH(QString, items);
    QFETCH(QString, shown);
    // Channel 1 of device 4, IPC-Yard, whose stored entry is 2:4:1. It is set before the page and
    // its dialog exist.
    QVERIFY(SimControl::SetChannelStreams(Chn(4, 1), streams));
    KeyboardWidget page;
    QAbstractItemModel* model = Table(&page, "cameraTableView")->model();
    Check(model, 2);  // IPC-Yard, stored stream 1
    // The column is not written to the fixture; this check holds the data rows to the stream that
    // the fixture really stores.
    QCOMPARE(stored, 1);
    OnNextDialog([&items, &shown](QDialog* dlg) {
        auto* box = dlg->findChild<QComboBox*>(QStringLiteral("cbxStreamType"));
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        QCOMPARE(texts.join('|'), items);
        QCOMPARE(box->currentText(), shown);
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    Click(&page, "oModifyCameraInfo");
    // A stored stream beyond the items opens on the main stream and is saved as 0.
    QCOMPARE(Stored(), QStringLiteral("1:3:0 2:4:%1 10:5:0").arg(streams == 1 ? 0 : 1));
}

// The number is free when the dialog opens and is taken before OK. The page's own check lets it
// pass, so the library has to refuse it and its error text is shown.
void TstKeyboardPage::editRefusedByLibrary()
{
    Notices notices;
    KeyboardWidget page;
    QAbstractItemModel* model = Table(&page, "cameraTableView")->model();
    Check(model, 1);
    OnNextDialog([](QDialog* dlg) {
        // Another client takes 7 meanwhile.
        CNetKBCameraInfo other;
        // IPC-Hall, device 5 in group 2, which holds number 10 until this change.
        other.lCameraId = Key(2, 5);
        other.nKeyNo = 7;
        QCOMPARE(Svc()->NetKBModifyCamera(other), 0);
        dlg->findChild<CustomEdit*>(QStringLiteral("keyboardCode"))->setText(QStringLiteral("7"));
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    Click(&page, "oModifyCameraInfo");
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>({0}));
    QCOMPARE(notices.texts, QStringList({ErrText(2053)}));
    // After the refusal the table shows the library's state: IPC-Hall has its new 7 and IPC-Gate
    // keeps 1, although no update was raised here.
    QCOMPARE(Column(model, 1), QStringLiteral("1|7|2"));
    QCOMPARE(Stored(), QStringLiteral("1:3:0 2:4:1 7:5:0"));
}

void TstKeyboardPage::cameraPicker()
{
    // Takes the number from IPC-Hall, as a camera that has one is not offered by the picker.
    QCOMPARE(Svc()->NetKBRemoveCamera(10), 0);
    {
        Keyboard_Device_Dlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Add Item"));
        auto* tree = dlg.findChild<TreeViewEx*>(QStringLiteral("cameraTree"));
        // Group 1: IPC-Gate numbered, IPC-Yard offline; Cloud-Cam a cloud device; group 3 empty.
        // IPC-Gate, numbered under group 1, is not offered under "Gate" either.
        QCOMPARE(Tree(tree->model()), QStringLiteral("Gate[IPC-Hall]"));
        QVERIFY(tree->isExpanded(tree->model()->index(0, 0)));
        // With a filter, a group checks only its visible cameras.
        auto* model = static_cast<TreeModel*>(tree->model());
        model->SetFilter(QStringLiteral("hall"));
        model->setData(Node(model, "Gate"), Qt::Checked, Qt::CheckStateRole);
        // The two are the group itself and its one visible camera, with the group first.
        QCOMPARE(model->CheckedIndexes().size(), 2);
        QCOMPARE(model->CheckedIndexes().last().data().toString(), QStringLiteral("IPC-Hall"));
    }

    Notices notices;
    KeyboardWidget page;
    QAbstractItemModel* table = Table(&page, "cameraTableView")->model();
    Check(table, 2);
    bool stayed = false;
    OnNextDialog([&stayed](QDialog* dlg) {
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        stayed = dlg->isVisible();
        auto* model = static_cast<TreeModel*>(dlg->findChild<TreeViewEx*>(QStringLiteral("cameraTree"))->model());
        // A group ticked while the filter hides its cameras adds nothing.
        model->SetFilter(QStringLiteral("nothing"));
        model->setData(Node(model, "Gate"), Qt::Checked, Qt::CheckStateRole);
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        // The click below comes after the recorded calls were cleared, so an empty list proves
        // that neither attempt so far reached the library.
        stayed = stayed && dlg->isVisible() && SimControl::CallsOf("NetKBSetCamera").empty();
        model->SetFilter(QString());
        model->setData(Node(model, "Gate"), Qt::Checked, Qt::CheckStateRole);
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        // A successful add clears the ticks, so the same cameras can't be sent a second time from
        // this dialog.
        QVERIFY(model->CheckedIndexes().isEmpty());
    });
    SimControl::ClearCalls();
    Click(&page, "oAddCameraInfo");
    QVERIFY(stayed);
    notices.Settle(2);
    QCOMPARE(notices.types, QList<int>({1, 1}));
    QCOMPARE(notices.texts, QStringList({"Select a camera.", "Select a camera."}));
    // Only the camera's id is passed, although its group was ticked too.
    QCOMPARE(QString::fromStdString(SimControl::CallsOf("NetKBSetCamera").front().args),
             QStringLiteral("%1").arg(Key(2, 5)));
    QCOMPARE(Column(table, 2), QStringLiteral("IPC-Gate|IPC-Hall|IPC-Yard"));
    // IPC-Hall gets 3, since 1 and 2 are in use; its old 10 is not given back.
    QCOMPARE(Column(table, 1), QStringLiteral("1|3|2"));
    // The tick set before the picker opened is still there. The wall section behaves differently
    // and drops its ticks when its picker closes.
    QCOMPARE(Checked(table), QStringLiteral("2"));

    // The new number has to survive a restart of the service, which also ends the login, so the
    // site logs in again before reading.
    QCOMPARE(RestartService(), 0);
    QCOMPARE(m_site->Login(), 0);
    QCOMPARE(Stored(), QStringLiteral("1:3:0 2:4:1 3:5:0"));
}

void TstKeyboardPage::cameraPickerFailure()
{
    QCOMPARE(Svc()->NetKBRemoveCamera(10), 0);  // IPC-Hall offered again
    Notices notices;
    KeyboardWidget page;
    SimControl::ForceResult("NetKBSetCamera", 2, 1);
    bool stayed = false;
    OnNextDialog([&stayed](QDialog* dlg) {
        auto* model = static_cast<TreeModel*>(dlg->findChild<TreeViewEx*>(QStringLiteral("cameraTree"))->model());
        model->setData(Node(model, "IPC-Hall"), Qt::Checked, Qt::CheckStateRole);
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        // After a refused add the picker stays open with its ticks cleared, so another attempt
        // starts with a new selection.
        stayed = dlg->isVisible() && model->CheckedIndexes().isEmpty();
        // The failure didn't close the dialog, so the handler has to.
        dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    Click(&page, "oAddCameraInfo");
    QVERIFY(stayed);
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>({0}));
    QCOMPARE(notices.texts, QStringList({ErrText(2)}));
    QCOMPARE(Stored(), QStringLiteral("1:3:0 2:4:1"));
}

void TstKeyboardPage::wallTable()
{
    std::list<long long> walls = {1, 3};
    // The new walls are numbered in list order after the PZ wall's 1: wall 1 gets 2 and wall 3
    // gets 3.
    QCOMPARE(Svc()->NetKBSetJQWall(walls), 0);
    KeyboardWidget page;
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("JQWallTitle"))->text(), QStringLiteral("PZ Video Wall Relation"));
    TableViewEx* table = Table(&page, "JQWallTableView");
    QAbstractItemModel* model = table->model();
    QStringList headers;
    for (int c = 0; c < model->columnCount(); ++c)
        headers << model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({QStringLiteral("\u221A"), "Keyboard No.", "PZ Video Wall"}));
    QCOMPARE(table->columnWidth(0), 25);
    QCOMPARE(table->columnWidth(1), 100);
    QCOMPARE(Column(model, 2), QStringLiteral("DC-1-DC Wall|Decoding-Card-Card Wall|KVJ-1-PZ Wall"));
    QCOMPARE(Column(model, 1), QStringLiteral("2|3|1"));
    // A decoder that cannot be read leaves the dash and the wall's name.
    SimControl::ForceResult("DevGetElement", 8);
    // The failure is forced after the table was loaded and still changes the text, so the
    // decoder's name is looked up when the cell is read and not kept from the load.
    QCOMPARE(model->index(2, 2).data().toString(), QStringLiteral("-PZ Wall"));
}

void TstKeyboardPage::editWall()
{
    std::list<long long> walls = {1};
    QCOMPARE(Svc()->NetKBSetJQWall(walls), 0);
    Notices notices;
    KeyboardWidget page;
    QAbstractItemModel* model = Table(&page, "JQWallTableView")->model();
    Check(model, 1);
    OnNextDialog([](QDialog* dlg) {
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Edit Item"));
        QCOMPARE(dlg->findChild<QLineEdit*>(QStringLiteral("editPublic"))->text(), QStringLiteral("KVJ-1-PZ Wall"));
        auto* code = dlg->findChild<CustomEdit*>(QStringLiteral("keyboardCode"));
        code->clear();
        // Three digits are kept, enough for the limit of 254. The length alone still lets 300
        // through, which is why the range is checked on OK as well.
        QTest::keyClicks(code, QStringLiteral("1234"));
        QCOMPARE(code->text(), QStringLiteral("123"));
        code->setText(QStringLiteral("300"));
        emit code->editingFinished();
        QCOMPARE(code->text(), QStringLiteral("300"));
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        code->clear();
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        code->setText(QStringLiteral("2"));  // the other wall's
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        code->setText(QStringLiteral("10"));  // a camera's number is no obstacle
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    Click(&page, "btn_ModifyJQWallInfo");
    notices.Settle(3);
    QCOMPARE(notices.types, QList<int>({1, 1, 1}));
    QCOMPARE(notices.texts,
             QStringList({"The keyboard number must be from 1 to 254.", "Please input a keyboard number.",
                          "The keyboard number already exists. Please try again."}));
    // Wall 1 keeps 2 and the PZ wall now has 10, a number that IPC-Hall also holds: cameras and
    // walls are numbered separately.
    QCOMPARE(Column(model, 1), QStringLiteral("2|10"));
    QCOMPARE(Checked(model), QString());

    // A number another wall took meanwhile: the library's refusal and the stored numbers.
    Check(model, 10);
    OnNextDialog([](QDialog* dlg) {
        CNetKBJQWallInfo other;
        other.lWallId = 1;
        other.nKeyNo = 20;
        // Wall 1 moves from 2 to 20 while the dialog is open, so the page still takes 20 for free
        // and the refusal comes from the library.
        QCOMPARE(Svc()->NetKBModifyJQWall(other), 0);
        dlg->findChild<CustomEdit*>(QStringLiteral("keyboardCode"))->setText(QStringLiteral("20"));
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    Click(&page, "btn_ModifyJQWallInfo");
    // The notices add up over the whole test: three from the first dialog and one from this
    // refusal.
    notices.Settle(4);
    QCOMPARE(notices.texts.last(), ErrText(2055));
    QCOMPARE(Column(model, 1), QStringLiteral("20|10"));
}

void TstKeyboardPage::wallPicker()
{
    // The argument is the keyboard number and not the wall's id: number 1 belongs to wall 2, the
    // PZ wall, and the wall table is empty afterwards.
    QCOMPARE(Svc()->NetKBRemoveJQWall(1), 0);
    {
        Keyboard_JQWall_Dlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Add Item"));
        auto* model = static_cast<TreeModel*>(dlg.findChild<TreeViewEx*>(QStringLiteral("JQWallTree"))->model());
        // Decoders are listed even when they have no wall to offer. Only an unnumbered PZ wall
        // appears below its decoder.
        QCOMPARE(Tree(model), QStringLiteral("DC-1,DC-2,Decoding-Card,KVJ-1[PZ Wall],TMQ-1,Decoder-2Out"));
        // The positions follow the list above: child 1 is DC-2, shown with the offline picture,
        // and child 3 is KVJ-1.
        QCOMPARE(model->RootItem()->children[1]->icon, QStringLiteral(":/pic/tree_node/dev_KVJ_offline.png"));
        QCOMPARE(model->RootItem()->children[3]->icon, QStringLiteral(":/pic/tree_node/dev_KVJ.png"));
    }
    Notices notices;
    KeyboardWidget page;
    QAbstractItemModel* table = Table(&page, "JQWallTableView")->model();
    QCOMPARE(table->rowCount(), 0);
    OnNextDialog([](QDialog* dlg) {
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        auto* model = static_cast<TreeModel*>(dlg->findChild<TreeViewEx*>(QStringLiteral("JQWallTree"))->model());
        // Ticking the decoder ticks the wall below it, which is what makes the OK after it succeed
        // where the first one was refused.
        model->setData(Node(model, "KVJ-1"), Qt::Checked, Qt::CheckStateRole);
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    SimControl::ClearCalls();
    Click(&page, "btn_AddJQWallInfo");
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList({"Please select a PZ video wall."}));
    // The argument is the wall's id, 2, and neither its decoder's id, 23, nor the keyboard number
    // 1 it is given.
    QCOMPARE(QString::fromStdString(SimControl::CallsOf("NetKBSetJQWall").front().args), QStringLiteral("2"));
    QCOMPARE(Column(table, 2), QStringLiteral("KVJ-1-PZ Wall"));

    // The wall now has a number: a decoder ticked alone adds nothing, says so and the
    // picker stays. After the picker closes, by OK or Cancel, no row stays checked.
    Check(table, 1);
    bool stayed = false;
    OnNextDialog([&stayed](QDialog* dlg) {
        auto* model = static_cast<TreeModel*>(dlg->findChild<TreeViewEx*>(QStringLiteral("JQWallTree"))->model());
        QCOMPARE(Tree(model), QStringLiteral("DC-1,DC-2,Decoding-Card,KVJ-1,TMQ-1,Decoder-2Out"));
        model->setData(Node(model, "KVJ-1"), Qt::Checked, Qt::CheckStateRole);
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        stayed = dlg->isVisible();
        dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    SimControl::ClearCalls();
    Click(&page, "btn_AddJQWallInfo");
    QVERIFY(stayed);
    notices.Settle(2);
    QCOMPARE(notices.texts.last(), QStringLiteral("Please select a PZ video wall."));
    QVERIFY(SimControl::CallsOf("NetKBSetJQWall").empty());
    QCOMPARE(Column(table, 2), QStringLiteral("KVJ-1-PZ Wall"));
    QCOMPARE(Checked(table), QString());
    // Ticked again because the first picker has already cleared the row; without this the Cancel
    // case would pass with nothing to clear.
    Check(table, 1);
    OnNextDialog([](QDialog* dlg) { dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); });
    Click(&page, "btn_AddJQWallInfo");
    QCOMPARE(Checked(table), QString());
}

// The expected numbers stand in row order: PZ North, PZ South, PZ Wall. With South checked first,
// South gets 2 and North 3, which reads "3|2|1".
void TstKeyboardPage::wallPickerOrder_data()
{
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<QStringList>("passed");
    QTest::addColumn<QString>("numbers");  // of the rows, sorted by wall text
    QTest::newRow("walls in row order") << QStringList{"PZ North", "PZ South"} << QStringList{"PZ North", "PZ South"}
                                        << "2|3|1";
    QTest::newRow("walls against row order") << QStringList{"PZ South", "PZ North"}
                                             << QStringList{"PZ South", "PZ North"} << "3|2|1";
    QTest::newRow("decoder: its walls in row order") << QStringList{"KVJ-1"} << QStringList{"PZ North", "PZ South"}
                                                     << "2|3|1";
}

// Two more PZ walls on the KVJ decoder (its fixture wall keeps number 1): the library gets
// the walls in the order they were checked and numbers them in that order.
void TstKeyboardPage::wallPickerOrder()
{
    QFETCH(QStringList, checks);
    QFETCH(QStringList, passed);
    QFETCH(QString, numbers);
    QMap<QString, long long> ids;
    for (const char* name : {"PZ North", "PZ South"}) {
        CVideoWallInfo wall;
        wall.nWallType = VIDEO_WALL_PZ;
        wall.lDecDevId = 23;  // KVJ-1
        wall.strName = name;
        QCOMPARE(Svc()->VideoWallAddWall(wall), 0);
        // The service assigns the id while adding the wall, so it is read back afterwards and kept
        // by name for the expected call.
        ids.insert(QLatin1String(name), wall.lWallId);
    }
    KeyboardWidget page;
    QAbstractItemModel* table = Table(&page, "JQWallTableView")->model();
    QCOMPARE(Column(table, 2), QStringLiteral("KVJ-1-PZ Wall"));
    OnNextDialog([checks](QDialog* dlg) {
        auto* model = static_cast<TreeModel*>(dlg->findChild<TreeViewEx*>(QStringLiteral("JQWallTree"))->model());
        QCOMPARE(Tree(model), QStringLiteral("DC-1,DC-2,Decoding-Card,KVJ-1[PZ North,PZ South],TMQ-1,Decoder-2Out"));
        // The order of these ticks is what the test is about; the tree itself lists PZ North first
        // in all the data rows.
        for (const QString& name : checks)
            model->setData(Node(model, name), Qt::Checked, Qt::CheckStateRole);
        dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    SimControl::ClearCalls();
    Click(&page, "btn_AddJQWallInfo");
    QStringList expected;
    for (const QString& name : passed)
        expected << QString::number(ids.value(name));
    // Ids joined in the order passed, so the same two walls in the wrong order fail here, before
    // the numbers are compared.
    QCOMPARE(QString::fromStdString(SimControl::CallsOf("NetKBSetJQWall").front().args), expected.join(','));
    QCOMPARE(Column(table, 2), QStringLiteral("KVJ-1-PZ North|KVJ-1-PZ South|KVJ-1-PZ Wall"));
    QCOMPARE(Column(table, 1), numbers);
}

// Deletes pages while updates are on their way to them. A page that stayed registered would be
// called after its deletion.
void TstKeyboardPage::destroyDuringUpdates()
{
    for (int round = 0; round < 20; ++round) {
        auto* page = new KeyboardWidget;
        for (long long kind : {2LL, 128LL, 32768LL})
            SimControl::RaiseKeyboardUpdate(kind);
        // Odd rounds let the page start on the updates before it goes; even rounds delete it with
        // them still waiting.
        if (round % 2)
            QCoreApplication::processEvents();
        delete page;
    }
    // Runs what the twenty pages left in the queues, so an update that still points to a deleted
    // page would strike inside this test.
    Settle();
    QCOMPARE(SimControl::DetachesWaiting(), 0);
}

HALVERN_TEST_MAIN(TstKeyboardPage)
#include "tst_keyboard_page.moc"
} // namespace tst_keyboard_page
