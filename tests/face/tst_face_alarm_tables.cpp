// The live alarm tables and their models over lists the owner keeps, and the snapshot
// list's item.
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include "custom_list_widget_item.h"
#include "face_black_alarm_record_ex.h"
#include "face_black_alarm_record_model.h"
#include "face_white_alarm_record_ex.h"
#include "face_white_alarm_record_model.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_face_alarm_tables {

namespace {

const long long kBigId = 0x123456789abcLL;  // needs more than 32 bits

// Times rise from row to row while similarity and source number fall, so a model that sorted by
// one of those columns would show a different order from the list.
QList<CFaceBalckAlarmInfo> BlackAlarms()
{
    QList<CFaceBalckAlarmInfo> list;
    for (int i = 0; i < 3; ++i) {
        CFaceBalckAlarmInfo a;
        a.lAlarmId = kBigId + i;
        a.nSimilarity = 87 - i * 40;  // 87, 47, 7
        a.strName = i == 0 ? "\xe5\xbc\xa0\xe4\xb8\x89" : "Name " + std::to_string(i);  // UTF-8
        a.strTime = "2026-12-17 10:0" + std::to_string(i) + ":00";
        a.strIdNo = "ID" + std::to_string(100 - i);
        a.strAlarmSrc = "Gate " + std::to_string(3 - i);
        list << a;
    }
    return list;
}

// Fills only the id, the time and the source. The ids are the ones BlackAlarms uses, and the
// source numbers fall from 3 to 1 as the times rise.
QList<CFaceWhiteAlarmInfo> WhiteAlarms()
{
    QList<CFaceWhiteAlarmInfo> list;
    for (int i = 0; i < 3; ++i) {
        CFaceWhiteAlarmInfo a;
        a.lAlarmId = kBigId + i;
        a.strTime = "2026-12-17 11:0" + std::to_string(i) + ":00";
        a.strAlarmSrc = "Door " + std::to_string(3 - i);
        list << a;
    }
    return list;
}

// Reads the titles in column order, so one comparison checks their text, their order and how many
// there are.
QStringList Headers(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int c = 0; c < model.columnCount(); ++c)
        texts << model.headerData(c, Qt::Horizontal).toString();
    return texts;
}

// Reads display text through index() and data(), the same path a view takes, for as many rows as
// the model reports now.
QStringList Column(const QAbstractItemModel& model, int column)
{
    QStringList texts;
    for (int r = 0; r < model.rowCount(); ++r)
        texts << model.index(r, column).data().toString();
    return texts;
}

}  // namespace

class TstFaceAlarmTables : public QObject
{
    Q_OBJECT

private slots:
    void blackModel();
    void whiteModel();
    void shrunkList();
    void headerClickKeepsOrder();
    void rowSelectChanged();
    void snapItemOwnsCopy();
};

void TstFaceAlarmTables::blackModel()
{
    // Declared before the view and the model because the model reads this list in place. Locals
    // are destroyed in reverse order, so the list outlives both.
    QList<CFaceBalckAlarmInfo> list = BlackAlarms();
    FaceBlackAlarmRecordEx view;
    FaceBlackAlarmRecordModel model(&view, &list);
    view.setModel(&model);
    // Stays attached for the rest of the test and checks the model's signals and indexes as it
    // changes, so the refresh below is covered too. In this mode a broken rule is reported as a
    // test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(Headers(model), QStringList({"Alarm Time", "Name", "ID No.", "Similarity", "Alarm Source"}));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(Column(model, 0), QStringList({"2026-12-17 10:00:00", "2026-12-17 10:01:00", "2026-12-17 10:02:00"}));
    QCOMPARE(Column(model, 1), QStringList({QString::fromUtf8("\xe5\xbc\xa0\xe4\xb8\x89"), "Name 1", "Name 2"}));
    QCOMPARE(Column(model, 2), QStringList({"ID100", "ID99", "ID98"}));
    QCOMPARE(Column(model, 3), QStringList({"87%", "47%", "7%"}));
    QCOMPARE(Column(model, 4), QStringList({"Gate 3", "Gate 2", "Gate 1"}));
    // 132 is Qt::AlignCenter: 0x80 for the vertical centre plus 0x04 for the horizontal one. The
    // user role carries the alarm id, read as long long because an int could not hold it.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 5; ++c)
            QCOMPARE(model.index(r, c).data(Qt::TextAlignmentRole).toInt(), 132);
        QCOMPARE(model.index(r, 4).data(Qt::UserRole).toLongLong(), kBigId + r);
    }
    QVERIFY(model.index(0, 0).data(Qt::BackgroundRole).isValid());  // the base colours

    // Clearing the list tells the model nothing, so RefreshModel has to follow before the row
    // counts are read.
    list.clear();
    model.RefreshModel();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(view.model()->rowCount(), 0);
}

void TstFaceAlarmTables::whiteModel()
{
    QList<CFaceWhiteAlarmInfo> list = WhiteAlarms();
    FaceWhiteAlarmRecordEx view;
    FaceWhiteAlarmRecordModel model(&view, &list);
    view.setModel(&model);
    // Attached before the first read, so it also watches the refresh at the end.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(Headers(model), QStringList({"Alarm Time", "Alarm Source"}));
    QCOMPARE(Column(model, 0), QStringList({"2026-12-17 11:00:00", "2026-12-17 11:01:00", "2026-12-17 11:02:00"}));
    QCOMPARE(Column(model, 1), QStringList({"Door 3", "Door 2", "Door 1"}));
    // The id is read from column 0 here and from the last column in blackModel.
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(model.index(r, 1).data(Qt::TextAlignmentRole).toInt(), 132);
        QCOMPARE(model.index(r, 0).data(Qt::UserRole).toLongLong(), kBigId + r);
    }
    // As in blackModel, the owner changes its list first and then refreshes the model.
    list.clear();
    model.RefreshModel();
    QCOMPARE(model.rowCount(), 0);
}

// The owner shortened its list before refreshing: the rows past its end read nothing.
void TstFaceAlarmTables::shrunkList()
{
    QList<CFaceBalckAlarmInfo> black = BlackAlarms();
    // No view is needed: data() is called directly with indexes made by hand.
    FaceBlackAlarmRecordModel blackModel(nullptr, &black);
    // Taken while row 2 still exists. A plain QModelIndex only stores its position and is not
    // updated, so after the removal it points one past the last row.
    const QModelIndex blackLast = blackModel.index(2, 3);
    QList<CFaceWhiteAlarmInfo> white = WhiteAlarms();
    FaceWhiteAlarmRecordModel whiteModel(nullptr, &white);
    const QModelIndex whiteLast = whiteModel.index(2, 1);
    // RefreshModel is left out on purpose. The model gets no word of the change, so data() has to
    // compare the row with the list's present size.
    black.removeLast();
    white.removeLast();
    // Each role is asked separately, since an early answer for one role could skip the row check
    // that the others go through.
    for (int role : {int(Qt::DisplayRole), int(Qt::UserRole), int(Qt::TextAlignmentRole), int(Qt::BackgroundRole)}) {
        QVERIFY(!blackModel.data(blackLast, role).isValid());
        QVERIFY(!whiteModel.data(whiteLast, role).isValid());
    }
    // The row before the removed one still answers: 87 - 1 * 40 = 47.
    QCOMPARE(blackModel.index(1, 3).data().toString(), QStringLiteral("47%"));
}

void TstFaceAlarmTables::headerClickKeepsOrder()
{
    QList<CFaceBalckAlarmInfo> list = BlackAlarms();
    FaceBlackAlarmRecordEx view;
    FaceBlackAlarmRecordModel model(&view, &list);
    view.setModel(&model);
    view.resize(800, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QHeaderView* header = view.horizontalHeader();
    const QStringList before = Column(model, 3);
    // Guards the test data. If the rows already stood in ascending order, a click that sorted them
    // could go unnoticed.
    QVERIFY(before != QStringList({"7%", "47%", "87%"}));
    // The middle of section 3 in the header viewport's coordinates, away from the edges where a
    // press would start a resize.
    const QPoint at(header->sectionViewportPosition(3) + header->sectionSize(3) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    // The indicator has to react to the click although the rows do not move.
    QTRY_VERIFY_WITH_TIMEOUT(header->isSortIndicatorShown(), kServiceWaitMs);
    QCOMPARE(header->sortIndicatorSection(), 3);
    QCOMPARE(Column(model, 3), before);
    // The id is compared as well as the text, so the row still stands for the same alarm.
    QCOMPARE(model.index(0, 0).data(Qt::UserRole).toLongLong(), kBigId);
    // A second click on the same section flips the indicator's order, so both directions are
    // tried.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(Column(model, 3), before);
}

void TstFaceAlarmTables::rowSelectChanged()
{
    QList<CFaceWhiteAlarmInfo> white = WhiteAlarms();
    FaceWhiteAlarmRecordEx whiteView;
    FaceWhiteAlarmRecordModel whiteModel(&whiteView, &white);
    whiteView.setModel(&whiteModel);
    QList<CFaceBalckAlarmInfo> black = BlackAlarms();
    FaceBlackAlarmRecordEx blackView;
    FaceBlackAlarmRecordModel blackModel(&blackView, &black);
    blackView.setModel(&blackModel);

    // The casts give both pointers one type, which the braced list needs for its element type to
    // be deduced. Each view runs through the same steps with its own spy.
    for (TableViewEx* view : {static_cast<TableViewEx*>(&whiteView), static_cast<TableViewEx*>(&blackView)}) {
        QSignalSpy spy(view, SIGNAL(rowSelectChanged(int)));
        QCOMPARE(view->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(view->hasMouseTracking());
        view->resize(600, 300);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        // Focus comes before the current index is cleared, because an item view without a current
        // index may pick one when it gains focus.
        view->setFocus();

        // A selection without a current index says nothing.
        view->selectionModel()->clearCurrentIndex();
        view->selectionModel()->select(view->model()->index(1, 1),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QVERIFY(!view->currentIndex().isValid());
        QCOMPARE(spy.count(), 0);

        // Setting the current index also selects its row, and the two changes together must give
        // one signal, carrying row 0.
        view->setCurrentIndex(view->model()->index(0, 1));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).toInt(), 0);
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->currentIndex().row(), 1);
        // The number of signals for a key press is only bounded from below. The argument of the
        // last one is what must be right.
        QVERIFY(spy.count() >= 2);
        QCOMPARE(spy.last().at(0).toInt(), 1);
        // Clearing the current index and then the selection must add nothing to this count, so a
        // listener never gets a row that is no longer current.
        const int seen = spy.count();
        view->selectionModel()->clearCurrentIndex();
        view->clearSelection();
        QVERIFY(!view->currentIndex().isValid());
        QCOMPARE(spy.count(), seen);
        view->hide();
    }
}

void TstFaceAlarmTables::snapItemOwnsCopy()
{
    // Every field gets a value of its own, so a field that was dropped or swapped in the copy
    // shows up.
    CFaceSnapLogInfo snap;
    snap.lId = kBigId;
    snap.nTime = 1800000000;
    snap.strAlarmSrc = "Gate 1";
    snap.strBigPicName = "scene.jpg";
    snap.strFacePicName = "face.jpg";
    snap.baBigPic = QByteArray("scene bytes");
    snap.baFacePic = QByteArray("face bytes");
    snap.nFaceLeft = 1;
    snap.nFaceTop = 2;
    snap.nFaceRight = 3;
    snap.nFaceBottom = 4;
    snap.lReserve1 = 5;
    snap.lReserve2 = 6;
    snap.nReserve = 7;

    auto* list = new QListWidget;
    // Takes position 0, so finding the custom item at position 1 shows that its constructor
    // appended it to the list.
    new QListWidgetItem(QStringLiteral("first"), list);
    auto* item = new CustomListWidgetItem(list, snap);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1), item);
    // 0 is QListWidgetItem::Type, the type of a plain item.
    QCOMPARE(item->type(), 0);
    // The source is changed after the item was made: a string replaced, a byte array overwritten
    // and a number altered. An item that only referred to the source would now show the new
    // values.
    snap.strAlarmSrc = "changed";
    snap.baBigPic.fill('x');
    snap.nFaceRight = 99;
    // A reference into the item, so it must not be used once the list is deleted.
    const CFaceSnapLogInfo& copy = item->SnapInfo();
    QCOMPARE(copy.lId, kBigId);
    QCOMPARE(copy.nTime, 1800000000);
    QCOMPARE(copy.strAlarmSrc, std::string("Gate 1"));
    QCOMPARE(copy.strBigPicName, std::string("scene.jpg"));
    QCOMPARE(copy.strFacePicName, std::string("face.jpg"));
    QCOMPARE(copy.baBigPic, QByteArray("scene bytes"));
    QCOMPARE(copy.baFacePic, QByteArray("face bytes"));
    // Gathered as long long so that fields of different widths fit one comparison.
    QCOMPARE(QList<long long>({copy.nFaceLeft, copy.nFaceTop, copy.nFaceRight, copy.nFaceBottom, copy.lReserve1,
                               copy.lReserve2, copy.nReserve}),
             QList<long long>({1, 2, 3, 4, 5, 6, 7}));
    delete list;  // frees the item and its copy
}

HALVERN_TEST_MAIN(TstFaceAlarmTables)
#include "tst_face_alarm_tables.moc"
} // namespace tst_face_alarm_tables
