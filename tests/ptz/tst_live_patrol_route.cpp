// The patrol-route editor and its rows against the stand-in: rows and their fields,
// the checks of Preview and OK, loading and storing a route, and the preview. The
// panel's side of the editor's signals is done here with the library calls the panel
// makes for them.
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTableWidget>

#include "custom_edit.h"
#include "live_patrol_route.h"
#include "ptz_dialog_fixture.h"
#include "table_row_data.h"
#include "test_main.h"
#include "widget_title.h"
#include "txt_err_code.h"
#include "test_site.h"

namespace tst_live_patrol_route {

using namespace ptz_test;

namespace {

// The panel's reactions, as the library calls and an ordered log of the signals.
struct PanelSide {
    // Filled in the order the signals arrive, so a case can compare the whole sequence and not
    // just its parts.
    QStringList log;
    // Set only for a dialog made with new; one on the stack would be destroyed a second time at
    // the end of its scope.
    bool destroyOnClose = false;

    // Call it after SetChannel, because the channel is read once here and copied into the
    // handlers. The handlers also keep a pointer to this object, so it must outlive the dialog;
    // the cases declare it first for that reason.
    void Attach(LivePatrolRoute* dlg)
    {
        const CHN_ID chn = dlg->GetChannel();
        QObject::connect(dlg, &LivePatrolRoute::getPatrolList, dlg, [this] { log << "getPatrolList"; });
        QObject::connect(dlg, &LivePatrolRoute::sendCruiseInfo, dlg, [this](int n) { log << QString("sendCruiseInfo %1").arg(n); });
        QObject::connect(dlg, &QDialog::accepted, dlg, [this] { log << "accepted"; });
        // The dialog may be deleted while it is still emitting closeDlg, so the editor must not
        // use its own members after that signal. The log entry is written before the delete.
        QObject::connect(dlg, &LivePatrolRoute::closeDlg, dlg, [this, dlg] {
            log << "closeDlg";
            if (destroyOnClose)
                delete dlg;
        });
        QObject::connect(dlg, &LivePatrolRoute::lStartCruiseId, dlg, [this, chn](int n) {
            log << QString("start %1").arg(n);
            CServiceManager::GetInstance()->PtzStartCruise(chn, n);
        });
        // The flag is logged as 1 for a route that is being added and 0 for one that is being
        // edited, as in "stop 6 1" and "stop 3 0".
        QObject::connect(dlg, &LivePatrolRoute::lStopCruiseId, dlg, [this, chn](int n, bool adding) {
            log << QString("stop %1 %2").arg(n).arg(adding);
            CServiceManager::GetInstance()->PtzStopCruise(chn, n);
        });
        QObject::connect(dlg, &LivePatrolRoute::lDelCruiseId, dlg, [this, chn](int n) {
            log << QString("delete %1").arg(n);
            CServiceManager::GetInstance()->PtzDelCruise(chn, n);
        });
    }
};

QLineEdit* Number(LivePatrolRoute& dlg) { return dlg.findChild<QLineEdit*>("oNumber"); }
QLineEdit* Name(LivePatrolRoute& dlg) { return dlg.findChild<QLineEdit*>("oName"); }
QTableWidget* Table(LivePatrolRoute& dlg) { return dlg.findChild<QTableWidget*>("tableWidget"); }
QPushButton* Button(LivePatrolRoute& dlg, const char* name) { return dlg.findChild<QPushButton*>(name); }

// A missing button fails the case, but the check returns only from this helper and the caller runs
// on. click() does nothing on a disabled button, and it toggles a checkable one.
void Click(LivePatrolRoute& dlg, const char* name)
{
    QPushButton* button = Button(dlg, name);
    QVERIFY2(button, name);
    button->click();
}

// Adds n rows choosing the given presets (by number) and pauses.
void AddRows(LivePatrolRoute& dlg, const QList<QPair<int, QString>>& rows)
{
    for (const auto& r : rows) {
        Click(dlg, "btnAddRoute");
        // Takes the last row as the new one, which holds only below the limit of 32 rows; at the
        // limit the last row would be an old one.
        TableRowData* row = dlg.Rows().last();
        // findData gives -1 for a preset that is not listed, which leaves the row without a
        // preset.
        row->PresetBox()->setCurrentIndex(row->PresetBox()->findData(r.first));
        // setText does not end editing, so the pause is not brought into range here; pass values
        // that are already valid.
        row->PauseEdit()->setText(r.second);
    }
}

// The rows as "preset box text/pause/checked".
QStringList Shown(LivePatrolRoute& dlg)
{
    // Row 0 of init's presets with pause 11 reads "1[Gate]/11", and "1[Gate]/11/x" once checked. A
    // row without a preset starts with the slash.
    QStringList out;
    for (TableRowData* row : dlg.Rows())
        out << QString("%1/%2%3")
                   .arg(row->PresetBox()->currentText(), row->PauseEdit()->text(),
                       row->CheckBox()->isChecked() ? "/x" : "");
    return out;
}

// Sets every row, not just the listed ones: rows outside the list are unchecked, and an empty list
// clears them all.
void Check(LivePatrolRoute& dlg, const QList<int>& rows)
{
    for (int r = 0; r < dlg.Rows().size(); ++r)
        dlg.Rows().at(r)->CheckBox()->setChecked(rows.contains(r));
}

} // namespace

// Each case builds an editor for a channel, calls LoadRoute, fills the rows and clicks, then
// compares the stored route, the notices and the log of PanelSide. Cases where closing destroys
// the editor create it with new and watch it through a QPointer.
class TstLivePatrolRoute : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void form();
    void newRow();
    void pauseField_data();
    void pauseField();
    void rowListReloads();
    void rowListReadFails();
    void addAtLimit();
    void deleteRows();
    void moves_data();
    void moves();
    void headerPress();
    void keysIgnored();
    void operationButton();
    void checks_data();
    void checks();
    void smallDeviceNumberField();
    void loadRoute();
    void loadCollectsFirst32();
    void okStoresTable();
    void okModifyMissingRoute();
    void okOtherRefusalKeepsDialog();
    void previewNewRoute();
    void previewEditedRouteWritesBack();
    void patrolEndsByItself();
    void previewStoreRefused();
    void previewWriteBackMissing();
    void closeDuringPreview();

private:
    std::unique_ptr<TestSite> m_site;
};

// Besides four presets the gate channel gets routes 1 and 3, which leaves numbers such as 6 and 7
// free for new routes.
void TstLivePatrolRoute::init()
{
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    SetPresets(GateChannel(), {{1, "Gate"}, {2, "Yard"}, {3, "Door"}, {4, "Hall"}});
    SimControl::SetPtzRoutes(GateChannel(),
        {Route(1, "Perimeter", {Track(1, 10), Track(2, 20)}), Route(3, "Parking", {Track(3, 30), Track(1, 40)})});
    // Drops the calls made by login and set-up, so that form can expect a single AvSetScreenWnd
    // call, the one of its own dialog.
    SimControl::ClearCalls();
}

void TstLivePatrolRoute::cleanup()
{
    SimControl::FlushEvents();
    m_site.reset();
}

void TstLivePatrolRoute::form()
{
    LivePatrolRoute dlg;
    QCOMPARE(dlg.objectName(), QStringLiteral("DialogBK"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Add Patrol"));
    QCOMPARE(dlg.windowModality(), Qt::ApplicationModal);
    QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
    for (const char* name : {"VerLine", "HorLine", "PanelBackground8"})
        QVERIFY2(dlg.findChild<QWidget*>(name), name);
    for (const char* name : {"btnCruisePreview", "btnCruiseOk", "btnCruiseCancel"})
        QVERIFY2(Button(dlg, name), name);
    QVERIFY(!Button(dlg, "btnPreview"));
    QVERIFY(Button(dlg, "btnCruisePreview")->isCheckable());
    // The checked state runs against intuition: checked means idle with the text "Preview",
    // unchecked means that a preview runs. Later cases rely on this.
    QVERIFY(Button(dlg, "btnCruisePreview")->isChecked());
    QCOMPARE(Button(dlg, "btnCruisePreview")->text(), QStringLiteral("Preview"));
    for (const char* name : {"btnAddRoute", "btnDelRoute", "btnTop", "btnUp", "btnDown", "btnBottom", "btnNewPreset"})
        QVERIFY2(!Button(dlg, name)->icon().isNull(), name);

    QTableWidget* table = Table(dlg);
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, (QStringList{"√", "Go to Preset", "Pause(s)", "Operation"}));
    QCOMPARE(table->columnWidth(0), 55);
    QCOMPARE(table->columnWidth(1), 200);
    QCOMPARE(table->columnWidth(2), 122);
    QCOMPARE(dlg.findChild<QLabel*>("label_tip")->text(),
        QStringLiteral("Tip: When the mouse pointer has changed the shape, you may click or hold down the button to "
                       "rotate the camera."));
    // isHidden tells whether the label itself was hidden; isVisible would be false for any child
    // here, as the dialog is not shown.
    QVERIFY(dlg.findChild<QLabel*>("label_layout")->isHidden());
    // The preview pane is registered as screen 8.
    QVERIFY(dlg.PreviewPane());
    QCOMPARE(CallArgs("AvSetScreenWnd"), QStringList{"8"});
}

void TstLivePatrolRoute::newRow()
{
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    dlg.LoadRoute();
    Click(dlg, "btnAddRoute");
    QCOMPARE(dlg.RowCount(), 1);
    TableRowData* row = dlg.Rows().first();
    QCOMPARE(row->GetChannel(), GateChannel());
    // A new row has no preset until one is chosen, and Preview and OK refuse it in that state.
    QCOMPARE(row->PresetBox()->currentIndex(), -1);
    QCOMPARE(row->PresetBox()->count(), 4);
    QCOMPARE(row->PresetBox()->itemText(1), QStringLiteral("2[Yard]"));
    // The number is kept as item data beside the "number[name]" text; AddRows finds presets by
    // this data.
    QCOMPARE(row->PresetBox()->itemData(1).toInt(), 2);
    QCOMPARE(row->PauseEdit()->text(), QStringLiteral("10"));
    // The table cells must hold the very widgets that the row object hands out, since the cases
    // edit through the row and expect the table to follow.
    QCOMPARE(Table(dlg)->cellWidget(0, 0), row->CheckBox());
    QCOMPARE(Table(dlg)->cellWidget(0, 1), row->PresetBox());
    QCOMPARE(Table(dlg)->cellWidget(0, 2), row->PauseEdit());
    // The operation cell holds a container, so the button is looked up as its child.
    QVERIFY(Table(dlg)->cellWidget(0, 3)->findChild<QPushButton*>("btnOperator_pre"));
}

void TstLivePatrolRoute::pauseField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    // The pause is limited to 5 to 1800 seconds: 3 becomes 5 and, in the next row, 2000 becomes
    // 1800.
    QTest::newRow("below") << "3" << "5" << 5;
    QTest::newRow("above") << "2000" << "1800" << 1800;
    // The fifth digit is refused while typing; 1234 lies within the limits and is kept.
    QTest::newRow("four digits at most") << "12345" << "1234" << 1234;
    QTest::newRow("in range") << "45" << "45" << 45;
}

void TstLivePatrolRoute::pauseField()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    dlg.LoadRoute();
    dlg.show();
    // Two rows are needed for OK to pass. The first keeps its pause of 10 and shows that
    // correcting the second leaves it alone.
    AddRows(dlg, {{1, "10"}, {2, "10"}});
    // Typed and not set with setText, as the correction depends on editing being ended.
    Type(dlg.Rows().at(1)->PauseEdit(), typed);
    QCOMPARE(dlg.Rows().at(1)->PauseEdit()->text(), shown);
    Type(Number(dlg), "7");
    Type(Name(dlg), "Pier");
    Click(dlg, "btnCruiseOk");
    // Reads the route back from the library to show that the corrected pause, and not the typed
    // one, was stored.
    QCOMPARE(Stored(GateChannel(), 7), QString("Pier:1/10,2/%1").arg(stored));
}

void TstLivePatrolRoute::rowListReloads()
{
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    dlg.LoadRoute();
    dlg.show();
    AddRows(dlg, {{2, "10"}});
    PresetCmbInTabWgt* box = dlg.Rows().first()->PresetBox();
    CResourceBean added(9, "Pier");
    // Added after the row was filled, so the row's box can only learn of preset 9 by reading the
    // list again when it opens.
    QCOMPARE(CServiceManager::GetInstance()->PtzSetPreset(GateChannel(), added), 0);
    box->showPopup();
    QCOMPARE(box->count(), 5);
    QCOMPARE(box->itemText(4), QStringLiteral("9[Pier]"));
    // Closed without a choice: the row has no preset any more.
    box->hidePopup();
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->currentText(), QString());
}

void TstLivePatrolRoute::rowListReadFails()
{
    Notices notices;
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    dlg.LoadRoute();
    dlg.show();
    AddRows(dlg, {{2, "10"}});
    // Forced after the row was added, so that the single failure hits the read made by opening the
    // list.
    SimControl::ForceResult("PtzGetPresetList", 5023, 1);
    PresetCmbInTabWgt* box = dlg.Rows().first()->PresetBox();
    box->showPopup();
    box->hidePopup();
    notices.Settle();
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(5023)});
    // A failed read leaves the list empty; the four presets read earlier are not kept.
    QCOMPARE(box->count(), 0);
}

void TstLivePatrolRoute::addAtLimit()
{
    Notices notices;
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    dlg.LoadRoute();
    // The first 32 clicks add rows; the 33rd adds none and raises the one notice.
    for (int i = 0; i < 33; ++i)
        Click(dlg, "btnAddRoute");
    notices.Settle();
    QCOMPARE(dlg.RowCount(), 32);
    QCOMPARE(Table(dlg)->rowCount(), 32);
    QCOMPARE(notices.texts, QStringList{"Up to 32 presets are allowed."});
}

void TstLivePatrolRoute::deleteRows()
{
    Notices notices;
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    dlg.LoadRoute();
    dlg.show();
    AddRows(dlg, {{1, "11"}, {2, "12"}, {3, "13"}, {4, "14"}});
    // Nothing is checked yet, so the click only raises a notice and all four rows stay.
    Click(dlg, "btnDelRoute");
    notices.Settle();
    QCOMPARE(notices.texts, QStringList{"Please select at least one item."});
    QCOMPARE(dlg.RowCount(), 4);

    // A QPointer turns null when its widget is destroyed, which lets the case observe a deletion
    // that happens later.
    QPointer<QWidget> removedBox = dlg.Rows().at(1)->PresetBox();
    // The checked rows are not adjacent: once row 1 is gone, row 3 has become row 2. Removal has
    // to allow for that shift or it would hit the wrong row.
    Check(dlg, {1, 3});
    Click(dlg, "btnDelRoute");
    QCOMPARE(Shown(dlg), (QStringList{"1[Gate]/11", "3[Door]/13"}));
    QCOMPARE(dlg.RowCount(), 2);
    QCOMPARE(Table(dlg)->rowCount(), 2);
    // The removed row's widgets are gone once events run; nothing is deleted twice.
    QTRY_VERIFY_WITH_TIMEOUT(!removedBox, kServiceWaitMs);
    // The third row is now at index 1 in both the table and the row list; the two must stay in
    // step after a removal.
    QCOMPARE(Table(dlg)->cellWidget(1, 1), dlg.Rows().at(1)->PresetBox());
}

void TstLivePatrolRoute::moves_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QStringList>("after");
    // Used as a yes or no: any value but 0 means that the select-one notice is expected.
    QTest::addColumn<int>("notices");

    const QStringList same{"1[Gate]/11", "2[Yard]/12", "3[Door]/13"};
    // The moved row keeps its preset, pause and check mark, so pressing the button again moves the
    // same row on.
    QTest::newRow("up") << QByteArray("btnUp") << QList<int>{2}
                        << QStringList{"1[Gate]/11", "3[Door]/13/x", "2[Yard]/12"} << 0;
    QTest::newRow("down") << QByteArray("btnDown") << QList<int>{0}
                          << QStringList{"2[Yard]/12", "1[Gate]/11/x", "3[Door]/13"} << 0;
    // Moving to the top shifts the other rows down and does not swap: rows 1, 2, 3 become 3, 1, 2.
    QTest::newRow("top") << QByteArray("btnTop") << QList<int>{2}
                         << QStringList{"3[Door]/13/x", "1[Gate]/11", "2[Yard]/12"} << 0;
    QTest::newRow("bottom") << QByteArray("btnBottom") << QList<int>{0}
                            << QStringList{"2[Yard]/12", "3[Door]/13", "1[Gate]/11/x"} << 0;
    // At the edge a move does nothing and raises no notice.
    QTest::newRow("up on the first row") << QByteArray("btnUp") << QList<int>{0}
                                         << QStringList{"1[Gate]/11/x", "2[Yard]/12", "3[Door]/13"} << 0;
    QTest::newRow("bottom on the last row") << QByteArray("btnBottom") << QList<int>{2}
                                            << QStringList{"1[Gate]/11", "2[Yard]/12", "3[Door]/13/x"} << 0;
    // Each button needs exactly one checked row. With none or two the order and the check marks
    // stay and the notice appears.
    for (const char* b : {"btnUp", "btnDown", "btnTop", "btnBottom"}) {
        QTest::newRow(QByteArray(b) + " none checked") << QByteArray(b) << QList<int>{} << same << 1;
        QTest::newRow(QByteArray(b) + " two checked")
            << QByteArray(b) << QList<int>{0, 1} << QStringList{"1[Gate]/11/x", "2[Yard]/12/x", "3[Door]/13"} << 1;
    }
}

void TstLivePatrolRoute::moves()
{
    QFETCH(QByteArray, button);
    QFETCH(QList<int>, checked);
    QFETCH(QStringList, after);
    QFETCH(int, notices);

    // Named apart from the column notices, which is fetched above and holds only the expectation.
    Notices shown;
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    dlg.LoadRoute();
    AddRows(dlg, {{1, "11"}, {2, "12"}, {3, "13"}});
    Check(dlg, checked);
    Click(dlg, button.constData());
    shown.Settle();
    QCOMPARE(Shown(dlg), after);
    QCOMPARE(shown.texts, notices ? QStringList{"Please select one item."} : QStringList());
}

void TstLivePatrolRoute::headerPress()
{
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    dlg.LoadRoute();
    AddRows(dlg, {{1, "11"}, {2, "12"}});
    QHeaderView* header = Table(dlg)->horizontalHeader();
    Check(dlg, {1});
    // Only section 0, the check column, reacts; a press on another header leaves the check marks
    // as they are.
    emit header->sectionPressed(1);
    QCOMPARE(Shown(dlg), (QStringList{"1[Gate]/11", "2[Yard]/12/x"}));
    // With one of two rows checked, the press checks the rest. Only when all are checked does the
    // next press clear them.
    emit header->sectionPressed(0);
    QCOMPARE(Shown(dlg), (QStringList{"1[Gate]/11/x", "2[Yard]/12/x"}));
    emit header->sectionPressed(0);
    QCOMPARE(Shown(dlg), (QStringList{"1[Gate]/11", "2[Yard]/12"}));
}

void TstLivePatrolRoute::keysIgnored()
{
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    dlg.LoadRoute();
    dlg.show();
    // Focus and key events need a window that is really on screen, so the case waits for it before
    // it sends keys.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    AddRows(dlg, {{1, "11"}, {2, "12"}});
    // Number, name and two rows make a route that OK would accept. Without them a key that wrongly
    // triggered OK would be stopped by the checks and go unnoticed.
    Type(Number(dlg), "7");
    Type(Name(dlg), "Pier");
    QSignalSpy closed(&dlg, &LivePatrolRoute::closeDlg);
    QSignalSpy finished(&dlg, &QDialog::finished);
    // The keys are tried with the focus on the dialog, on the OK button and in a field, as each
    // could handle them differently.
    for (QWidget* target : {static_cast<QWidget*>(&dlg), static_cast<QWidget*>(Button(dlg, "btnCruiseOk")),
             static_cast<QWidget*>(Name(dlg))}) {
        target->setFocus();
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(target, key);
    }
    QVERIFY(dlg.isVisible());
    QCOMPARE(closed.count(), 0);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(Stored(GateChannel(), 7), QStringLiteral("missing"));
}

void TstLivePatrolRoute::operationButton()
{
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    dlg.LoadRoute();
    AddRows(dlg, {{3, "11"}});
    Click(dlg, "btnAddRoute");
    QSignalSpy spy(&dlg, &LivePatrolRoute::prePresetId);
    Table(dlg)->cellWidget(0, 3)->findChild<QPushButton*>("btnOperator_pre")->click();
    Table(dlg)->cellWidget(1, 3)->findChild<QPushButton*>("btnOperator_pre")->click();
    QCOMPARE(spy.count(), 2);
    // The signal carries the row's preset number and whether a preset is chosen.
    QCOMPARE(spy.at(0), (QVariantList{3, true}));
    // For the row without a preset only the flag is checked; receivers should not rely on the
    // number then.
    QCOMPARE(spy.at(1).at(1).toBool(), false);
}

void TstLivePatrolRoute::checks_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<int>("editMode");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");         // rows added, each with preset 1 (-1: second row without preset)
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("notice");   // empty: the check passes

    const QString busy = "Cannot preview or save settings during a patrol or when a patrol route is being recorded.";
    const QString number = "Please enter the route number.";
    const QString used = "The route number already exists. Please try another one.";
    const QString nameUsed = "The route name already exists. Please try another one.";
    const QString two = "A patrol route must include at least two presets.";
    const QString empty = "The preset cannot be empty.";
    // Both buttons must refuse these cases in the same way, so each row is made once for Preview
    // and once for OK.
    for (bool preview : {true, false}) {
        const QByteArray p = preview ? "preview: " : "ok: ";
        QTest::newRow(p + "patrol runs") << preview << 0 << "7" << "Pier" << 2 << "running" << busy;
        QTest::newRow(p + "patrol recorded") << preview << 0 << "7" << "Pier" << 2 << "recording" << busy;
        QTest::newRow(p + "empty number") << preview << 0 << "" << "Pier" << 2 << "" << number;
        // Number 0 is the recorded patrol's entry. It is refused as if no number had been entered,
        // even though it is being edited and has two rows.
        QTest::newRow(p + "recorded patrol entry") << preview << 1 << "0" << "Recorded Patrol" << 2 << "recorded"
                                                   << number;
        QTest::newRow(p + "used number") << preview << 0 << "3" << "Pier" << 2 << "" << used;
        QTest::newRow(p + "one row") << preview << 0 << "7" << "Pier" << 1 << "" << two;
        // The value -1 gives one row with a preset and one without. That makes two rows, so the
        // count check passes and the empty preset is what gets refused.
        QTest::newRow(p + "row without preset") << preview << 0 << "7" << "Pier" << -1 << "" << empty;
        QTest::newRow(p + "preset beyond 255") << preview << 0 << "7" << "Pier" << 2 << "preset300"
                                               << "Preset number ranges from 1 to 255.";
        // An edited route is not compared with itself: 3 and "Parking" are both in use, but by
        // this very route.
        QTest::newRow(p + "edited route keeps its number and name") << preview << 1 << "3" << "Parking" << 2 << ""
                                                                    << QString();
        QTest::newRow(p + "number 15") << preview << 0 << "15" << "Pier" << 2 << "" << QString();
    }
    // Preview accepts an empty name and stores the route that way; the next row shows that OK
    // requires one.
    QTest::newRow("preview: empty name stored") << true << 0 << "7" << "" << 2 << "" << QString();
    QTest::newRow("ok: empty name") << false << 0 << "7" << "" << 2 << "" << "Please enter the route name.";
    QTest::newRow("ok: another route's name") << false << 0 << "7" << "Parking" << 2 << "" << nameUsed;
    // Editing exempts only the route's own name; "Perimeter" belongs to route 1 and is refused for
    // route 3.
    QTest::newRow("ok: another route's name, edited") << false << 1 << "3" << "Perimeter" << 2 << "" << nameUsed;
    // Route names are compared with case, as preset names are.
    QTest::newRow("ok: name differs in case") << false << 0 << "7" << "parking" << 2 << "" << QString();
}

void TstLivePatrolRoute::checks()
{
    QFETCH(bool, preview);
    QFETCH(int, editMode);
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(int, rows);
    QFETCH(QString, situation);
    QFETCH(QString, notice);

    // Only the demo site's recording head records a patrol by hand.
    const CHN_ID chn = situation == "recording" ? MakeChnId(1, 2) : GateChannel();
    // Narrows init's four presets to two, or gives the recording channel its own. Preset 1 must
    // exist, since the rows are built with it.
    SetPresets(chn, {{1, "Gate"}, {2, "Yard"}});
    SimControl::SetPtzRoutes(chn,
        {Route(0, "Recorded Patrol", {Track(1, 10), Track(2, 10)}), Route(1, "Perimeter", {Track(1, 10), Track(2, 20)}),
            Route(3, "Parking", {Track(2, 30), Track(1, 40)})});

    Notices notices;
    PanelSide panel;
    LivePatrolRoute dlg;
    dlg.SetChannel(chn);
    if (editMode) {
        dlg.SetEditMode(1);
        // The text names the route to load as "number[name]", so it has to be set before
        // LoadRoute.
        dlg.SetRouteText(number == "0" ? "0[Recorded Patrol]" : number + "[Parking]");
    }
    panel.Attach(&dlg);
    dlg.LoadRoute();
    dlg.show();
    // In edit mode the number field is disabled and already filled, so only a new route gets a
    // number typed.
    if (!editMode)
        Type(Number(dlg), number);
    Type(Name(dlg), name);
    // The rows: all with preset 1, or one row without preset, or a far preset.
    while (dlg.RowCount() > 0) {
        // An edited route arrives with its stored tracks as rows. They are deleted one at a time
        // from the top, so that each case starts from an empty table.
        Check(dlg, {0});
        Click(dlg, "btnDelRoute");
    }
    if (situation == "preset300") {
        // A device that lists a preset beyond 255.
        AddRows(dlg, {{1, "10"}});
        Click(dlg, "btnAddRoute");
        // The entry is put straight into this row's box, so the number 300 reaches the range check
        // without being stored on the channel.
        PresetCmbInTabWgt* far = dlg.Rows().last()->PresetBox();
        far->addItem("300[Far]", 300);
        far->setCurrentIndex(far->count() - 1);
    } else {
        // With rows at -1 this loop runs once, and the line after it adds the row without a
        // preset.
        for (int i = 0; i < qAbs(rows); ++i)
            AddRows(dlg, {{1, "10"}});
        if (rows < 0)
            Click(dlg, "btnAddRoute");
    }
    // Discards notices raised while the rows were set up, so that the count below covers only the
    // click under test.
    notices.Settle();
    notices.texts.clear();

    // Started after the dialog has loaded, so the check must ask for the state at the click and
    // cannot rely on what was true at loading.
    if (situation == "running")
        QCOMPARE(CServiceManager::GetInstance()->PtzStartCruise(chn, 1), 0);
    if (situation == "recording") {
        CTrackCruiseBean track;
        QCOMPARE(CServiceManager::GetInstance()->PtzRecordCruiseTrackRec(chn, track), 0);
    }
    // The recorded calls must start from here; the stored flag below would otherwise count calls
    // made before the click.
    SimControl::ClearCalls();
    Click(dlg, preview ? "btnCruisePreview" : "btnCruiseOk");
    notices.Settle();

    // A new route is stored by adding and an edited one by modifying, so either call counts.
    const bool stored = !SimControl::CallsOf("PtzAddCruise").empty() || !SimControl::CallsOf("PtzModifyCruise").empty();
    if (notice.isEmpty()) {
        QCOMPARE(notices.texts, QStringList());
        QVERIFY(stored);
        if (preview) {
            QVERIFY(dlg.IsPreviewing());
            QVERIFY(!Button(dlg, "btnCruisePreview")->isChecked());
            // The second click ends the preview, so the case does not leave a patrol running.
            Click(dlg, "btnCruisePreview");
            QVERIFY(!dlg.IsPreviewing());
        } else {
            QCOMPARE(panel.log.last(), QStringLiteral("closeDlg"));
        }
    } else {
        // Long notices are elided at the end.
        QCOMPARE(notices.texts.size(), 1);
        const QString shown = notices.texts.first();
        // An elided text matches if, without its final ellipsis, it is the beginning of the
        // expected notice.
        QVERIFY2(shown == notice || (shown.endsWith(QChar(0x2026)) && notice.startsWith(shown.chopped(1))),
            qPrintable(shown));
        QVERIFY(!stored);
        QVERIFY(!dlg.IsPreviewing());
        // The click itself unchecks the button, so a refusal has to check it again; otherwise it
        // would look as if a preview ran.
        QVERIFY(Button(dlg, "btnCruisePreview")->isChecked());
        QCOMPARE(Button(dlg, "btnCruisePreview")->text(), QStringLiteral("Preview"));
        QVERIFY(!panel.log.contains("closeDlg"));
        // A refused click must leave the channel alone: in the running case a stop here would end
        // a patrol that the dialog did not start.
        QVERIFY(SimControl::CallsOf("PtzStopCruise").empty());
        QVERIFY(SimControl::CallsOf("PtzDelCruise").empty());
    }
}

void TstLivePatrolRoute::smallDeviceNumberField()
{
    SetPresets(DomeChannel(), {{1, "North"}, {2, "South"}});
    // No routes exist on this channel, so a refusal could not come from a number or name in use.
    SimControl::SetPtzRoutes(DomeChannel(), {});
    LivePatrolRoute dlg;
    dlg.SetChannel(DomeChannel());
    dlg.LoadRoute();
    dlg.show();
    // On this device the field takes one digit, so the 2 is dropped.
    Type(Number(dlg), "12");
    QCOMPARE(Number(dlg)->text(), QStringLiteral("1"));
    // A single digit can still be too high: the field ends at 4, so 7 is lowered to it.
    Type(Number(dlg), "7");
    QCOMPARE(Number(dlg)->text(), QStringLiteral("4"));
    // Preview and OK take the full range: a number set otherwise passes the checks.
    Number(dlg)->setText("9");
    Type(Name(dlg), "Pier");
    AddRows(dlg, {{1, "10"}, {2, "10"}});
    SimControl::ClearCalls();
    Click(dlg, "btnCruiseOk");
    QCOMPARE(SimControl::CallsOf("PtzAddCruise").size(), size_t(1));
    QVERIFY(CallArgs("PtzAddCruise").first().contains("number=9"));
}

void TstLivePatrolRoute::loadRoute()
{
    // Preset 7 of the route is no longer listed; preset 0 is no preset at all.
    SimControl::SetPtzRoutes(GateChannel(),
        {Route(5, "North[A]", {Track(2, 15), Track(7, 25), Track(0, 5), Track(4, 35)})});
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    // The stored name is "North[A]" but the text given here says "North", and that is what the
    // name field shows.
    dlg.SetRouteText("5[North]");
    dlg.SetEditMode(1);
    dlg.LoadRoute();
    QCOMPARE(Number(dlg)->text(), QStringLiteral("5"));
    QVERIFY(!Number(dlg)->isEnabled());
    QCOMPARE(Name(dlg)->text(), QStringLiteral("North"));
    // Four tracks give three rows. Track 7 keeps its pause with an empty box, so the user can
    // choose another preset, while track 0 gets no row.
    QCOMPARE(Shown(dlg), (QStringList{"2[Yard]/15", "/25", "4[Hall]/35"}));
    QCOMPARE(Table(dlg)->rowCount(), 3);

    Notices notices;
    // The row left without a preset blocks OK until a preset is chosen or the row is deleted.
    Click(dlg, "btnCruiseOk");
    notices.Settle();
    QCOMPARE(notices.texts, QStringList{"The preset cannot be empty."});
}

void TstLivePatrolRoute::loadCollectsFirst32()
{
    std::list<CTrackBean> tracks;
    // Presets cycle through 1 to 4 and pauses run from 10 to 43, so each track can be told apart
    // by its pause.
    for (int i = 0; i < 34; ++i)
        tracks.push_back(Track(1 + i % 4, 10 + i));
    SimControl::SetPtzRoutes(GateChannel(), {Route(2, "Long", tracks)});
    PanelSide panel;
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    dlg.SetRouteText("2[Long]");
    dlg.SetEditMode(1);
    panel.Attach(&dlg);
    dlg.LoadRoute();
    // The limit of 32 applies to adding rows; loading shows every track of a longer route.
    QCOMPARE(dlg.RowCount(), 34);
    Click(dlg, "btnCruiseOk");
    QCOMPARE(panel.log.last(), QStringLiteral("closeDlg"));
    CCruiseBean stored;
    stored.nNumber = 2;
    QCOMPARE(CServiceManager::GetInstance()->PtzGetCruise(GateChannel(), stored), 0);
    QCOMPARE(int(stored.lstTrack.size()), 32);
    // Rows 0 to 31 are stored, so the last pause is 41; the tracks with 42 and 43 are cut off.
    QCOMPARE(stored.lstTrack.back().nPause, 10 + 31);
}

void TstLivePatrolRoute::okStoresTable()
{
    PanelSide panel;
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    panel.Attach(&dlg);
    dlg.LoadRoute();
    dlg.show();
    Type(Number(dlg), "6");
    Type(Name(dlg), "Pier");
    // Preset 4 appears twice, which a route allows; only the order of the rows matters.
    AddRows(dlg, {{4, "40"}, {2, "25"}, {4, "6"}});
    Click(dlg, "btnCruiseOk");
    // The list is refreshed and the route's number sent before the dialog is accepted and closed,
    // because the receiver of closeDlg may destroy the dialog.
    QCOMPARE(panel.log, (QStringList{"getPatrolList", "sendCruiseInfo 6", "accepted", "closeDlg"}));
    QCOMPARE(Stored(GateChannel(), 6), QStringLiteral("Pier:4/40,2/25,4/6"));
    CCruiseBean route;
    route.nNumber = 6;
    CServiceManager::GetInstance()->PtzGetCruise(GateChannel(), route);
    QList<int> positions;
    for (const CTrackBean& t : route.lstTrack)
        positions << t.nPosition;
    // Positions count from 0 in the order of the rows, without gaps.
    QCOMPARE(positions, (QList<int>{0, 1, 2}));
}

void TstLivePatrolRoute::okModifyMissingRoute()
{
    Notices notices;
    PanelSide panel;
    panel.destroyOnClose = true;
    // Created with new because the closeDlg handler deletes it; the QPointer then turns null and
    // shows that this happened.
    QPointer<LivePatrolRoute> dlg = new LivePatrolRoute;
    dlg->SetChannel(GateChannel());
    dlg->SetRouteText("3[Parking]");
    dlg->SetEditMode(1);
    panel.Attach(dlg);
    dlg->LoadRoute();
    dlg->show();
    // The route goes behind the dialog's back.
    QCOMPARE(CServiceManager::GetInstance()->PtzDelCruise(GateChannel(), 3), 0);
    Click(*dlg, "btnCruiseOk");
    notices.Settle();
    QCOMPARE(notices.texts, QStringList{"The route does not exist."});
    // With the route gone there is nothing to keep editing, so the dialog still refreshes the list
    // and closes, but it sends no sendCruiseInfo.
    QCOMPARE(panel.log, (QStringList{"getPatrolList", "accepted", "closeDlg"}));
    QVERIFY(!dlg);
}

void TstLivePatrolRoute::okOtherRefusalKeepsDialog()
{
    Notices notices;
    PanelSide panel;
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    panel.Attach(&dlg);
    dlg.LoadRoute();
    dlg.show();
    Type(Number(dlg), "6");
    Type(Name(dlg), "Pier");
    AddRows(dlg, {{1, "10"}, {2, "10"}});
    // Any refusal other than a missing route leaves the dialog open, so that the user can try
    // again.
    SimControl::ForceResult("PtzAddCruise", 2, 1);
    Click(dlg, "btnCruiseOk");
    notices.Settle();
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2)});
    // No signal at all may be sent; the panel must not take the route as stored.
    QCOMPARE(panel.log, QStringList());
    QVERIFY(dlg.isVisible());
    QCOMPARE(Name(dlg)->text(), QStringLiteral("Pier"));
    QCOMPARE(dlg.RowCount(), 2);
}

void TstLivePatrolRoute::previewNewRoute()
{
    PanelSide panel;
    panel.destroyOnClose = true;
    QPointer<LivePatrolRoute> dlg = new LivePatrolRoute;
    dlg->SetChannel(GateChannel());
    panel.Attach(dlg);
    dlg->LoadRoute();
    dlg->show();
    Type(Number(*dlg), "6");
    AddRows(*dlg, {{1, "10"}, {2, "10"}});
    Click(*dlg, "btnCruisePreview");
    QCOMPARE(panel.log, QStringList{"start 6"});
    QVERIFY(dlg->IsPreviewing());
    QCOMPARE(Button(*dlg, "btnCruisePreview")->text(), QStringLiteral("Stop Preview"));
    QVERIFY(!Button(*dlg, "btnCruisePreview")->isChecked());
    // The preview patrols a stored route, so the new one is written first. No name was typed,
    // hence the empty part before the colon.
    QCOMPARE(Stored(GateChannel(), 6), QStringLiteral(":1/10,2/10"));
    QCOMPARE(SimControl::PtzHeadOf(GateChannel()).running, 6);
    // Everything that could change, store or close the route is locked while it runs; only the
    // preview button stays usable.
    for (const char* name : {"btnAddRoute", "btnDelRoute", "btnTop", "btnUp", "btnDown", "btnBottom",
             "btnCruiseCancel", "btnCruiseOk", "btnNewPreset"})
        QVERIFY2(!Button(*dlg, name)->isEnabled(), name);
    QVERIFY(!Number(*dlg)->isEnabled());
    QVERIFY(!Name(*dlg)->isEnabled());
    QVERIFY(!Table(*dlg)->isEnabled());
    QVERIFY(Button(*dlg, "btnCruisePreview")->isEnabled());

    // Cancel (here through the title bar) stops, then deletes the route, then closes.
    emit dlg->findChild<WidgetTitle*>("widgetTitle")->closeWdtSig();
    // The patrol is stopped before its route is deleted. The deletion is needed because the route
    // was stored only for the preview and the user never confirmed it.
    QCOMPARE(panel.log, (QStringList{"start 6", "stop 6 1", "delete 6", "closeDlg"}));
    QVERIFY(!dlg);
    QVERIFY(!RouteListed(GateChannel(), 6));
    // The head reports -1 when no route is running.
    QCOMPARE(SimControl::PtzHeadOf(GateChannel()).running, -1);
}

void TstLivePatrolRoute::previewEditedRouteWritesBack()
{
    PanelSide panel;
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    dlg.SetRouteText("3[Parking]");
    dlg.SetEditMode(1);
    panel.Attach(&dlg);
    dlg.LoadRoute();
    dlg.show();
    AddRows(dlg, {{4, "50"}});
    Type(Name(dlg), "Lot");
    Click(dlg, "btnCruisePreview");
    // Previewing an edited route overwrites the stored one with the table's content, the new name
    // included.
    QCOMPARE(Stored(GateChannel(), 3), QStringLiteral("Lot:3/30,1/40,4/50"));
    QVERIFY(dlg.IsPreviewing());

    Click(dlg, "btnCruisePreview");
    // There is no delete entry, unlike with a new route: route 3 existed before and has to survive
    // the preview.
    QCOMPARE(panel.log, (QStringList{"start 3", "stop 3 0"}));
    // The content from before the preview is written back, so edits are kept only by OK.
    QCOMPARE(Stored(GateChannel(), 3), QStringLiteral("Parking:3/30,1/40"));
    QVERIFY(!dlg.IsPreviewing());
    QVERIFY(Button(dlg, "btnCruisePreview")->isChecked());
    QCOMPARE(Button(dlg, "btnCruisePreview")->text(), QStringLiteral("Preview"));
    QVERIFY(Button(dlg, "btnCruiseOk")->isEnabled());
    // Unlocking the controls must not unlock the number, which stays fixed as long as a route is
    // being edited.
    QVERIFY(!Number(dlg)->isEnabled());
}

void TstLivePatrolRoute::patrolEndsByItself()
{
    PanelSide panel;
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    panel.Attach(&dlg);
    dlg.LoadRoute();
    dlg.show();
    Type(Number(dlg), "6");
    Type(Name(dlg), "Pier");
    AddRows(dlg, {{1, "10"}, {2, "10"}});
    Click(dlg, "btnCruisePreview");
    QVERIFY(dlg.IsPreviewing());
    // The panel reports the end with the status's number, which names another route.
    dlg.OnStopPreview(1);
    // There is no stop entry, as the patrol has already ended. The dialog deletes its own route 6
    // and ignores the reported 1; following the report would delete "Perimeter".
    QCOMPARE(panel.log, (QStringList{"start 6", "delete 6"}));
    QVERIFY(!dlg.IsPreviewing());
    QCOMPARE(Button(dlg, "btnCruisePreview")->text(), QStringLiteral("Preview"));
    // Here no click has toggled the button, so it stays unchecked although its text is back to
    // "Preview".
    QVERIFY(!Button(dlg, "btnCruisePreview")->isChecked());
    QVERIFY(Button(dlg, "btnCruiseOk")->isEnabled());
    QVERIFY(!RouteListed(GateChannel(), 6));
    QVERIFY(RouteListed(GateChannel(), 1));
    // A second report does nothing.
    dlg.OnStopPreview(6);
    // Still only the start and the delete; with the preview over, a late report must not delete
    // anything again.
    QCOMPARE(panel.log.size(), 2);
}

void TstLivePatrolRoute::previewStoreRefused()
{
    Notices notices;
    PanelSide panel;
    LivePatrolRoute dlg;
    dlg.SetChannel(GateChannel());
    panel.Attach(&dlg);
    dlg.LoadRoute();
    dlg.show();
    Type(Number(dlg), "6");
    AddRows(dlg, {{1, "10"}, {2, "10"}});
    // Fails a single call, so the second click below can succeed without further set-up.
    SimControl::ForceResult("PtzAddCruise", 2, 1);
    Click(dlg, "btnCruisePreview");
    notices.Settle();
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2)});
    QVERIFY(!dlg.IsPreviewing());
    QVERIFY(Button(dlg, "btnCruisePreview")->isChecked());
    QVERIFY(Button(dlg, "btnCruiseOk")->isEnabled());
    // The start signal is sent only once the route is stored; otherwise the panel would start a
    // route that the device does not have.
    QCOMPARE(panel.log, QStringList());
    // The next click starts a preview.
    Click(dlg, "btnCruisePreview");
    QVERIFY(dlg.IsPreviewing());
    QCOMPARE(panel.log, QStringList{"start 6"});
}

void TstLivePatrolRoute::previewWriteBackMissing()
{
    Notices notices;
    PanelSide panel;
    panel.destroyOnClose = true;
    QPointer<LivePatrolRoute> dlg = new LivePatrolRoute;
    dlg->SetChannel(GateChannel());
    dlg->SetRouteText("3[Parking]");
    dlg->SetEditMode(1);
    panel.Attach(dlg);
    dlg->LoadRoute();
    dlg->show();
    Click(*dlg, "btnCruisePreview");
    QVERIFY(dlg->IsPreviewing());
    // Stops and deletes the route through the library directly, so neither step shows in the
    // panel's log and the dialog does not know of them.
    QCOMPARE(CServiceManager::GetInstance()->PtzStopCruise(GateChannel(), 3), 0);
    QCOMPARE(CServiceManager::GetInstance()->PtzDelCruise(GateChannel(), 3), 0);
    Click(*dlg, "btnCruisePreview");
    notices.Settle();
    QCOMPARE(notices.texts, QStringList{"The route does not exist."});
    // The stop is still sent first. The write-back then finds no route and the dialog closes as it
    // does when OK meets a missing one, without sendCruiseInfo.
    QCOMPARE(panel.log, (QStringList{"start 3", "stop 3 0", "getPatrolList", "accepted", "closeDlg"}));
    QVERIFY(!dlg);
}

void TstLivePatrolRoute::closeDuringPreview()
{
    // Destroying the dialog with rows in its table runs clean (the sanitizer build
    // checks that no row widget is deleted twice).
    PanelSide panel;
    auto* dlg = new LivePatrolRoute;
    dlg->SetChannel(GateChannel());
    panel.Attach(dlg);
    dlg->LoadRoute();
    dlg->show();
    Type(Number(*dlg), "6");
    AddRows(*dlg, {{1, "10"}, {2, "10"}, {3, "10"}});
    Check(*dlg, {1});
    // A removed row's widgets are destroyed only when events run, so they may still be waiting
    // when the dialog itself is destroyed.
    Click(*dlg, "btnDelRoute");
    Click(*dlg, "btnCruisePreview");
    QVERIFY(dlg->IsPreviewing());
    // Holds the remaining rows weakly, so the case can tell after the dialog's end whether they
    // went with it.
    QList<QPointer<TableRowData>> rows;
    for (TableRowData* row : dlg->Rows())
        rows << row;
    QCOMPARE(rows.size(), 2);
    // Deleted in the middle of a preview, with no cancel or stop before it.
    delete dlg;
    // Lets events that are still posted run, so that a late access to a destroyed row would show
    // up within this case.
    QCoreApplication::processEvents();
    for (const QPointer<TableRowData>& row : rows)
        QVERIFY(row.isNull());
}

HALVERN_TEST_MAIN(TstLivePatrolRoute)
#include "tst_live_patrol_route.moc"
} // namespace tst_live_patrol_route
