// The download list of the task window on its own: what the delegate shows in each cell
// by state, the check marks of the model and where a press on the table lands.
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

#include "download_info_model.h"
#include "rec_download_table_view.h"
#include "record_download_delegate.h"
#include "svc_common_util.h"
#include "test_main.h"

namespace tst_download_list {

namespace {

// Layout is asked for positions inside this cell; its offset from (0, 0) shows up results given
// relative to the cell instead of the table.
const QRect kCell(100, 46, 60, 46); // left 100, top 46, right 159, bottom 91

CDownloadTaskRow Row(unsigned id, int state, unsigned progress = 0)
{
    CDownloadTaskRow row;
    row.bean.uTaskId = id;
    row.bean.nState = state;
    row.bean.uProgress = progress;
    return row;
}

} // namespace

// The cell tests call RecordDownloadDelegate::Layout directly and paint nothing. The model tests
// change m_rows first and then call RefreshModel, because the model works on that list through a
// pointer.
class TstDownloadList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void progressCell_data();
    void progressCell();
    void nameAndTimeCells();
    void buttonCells_data();
    void buttonCells();
    void checkAllTogglesShownRows();
    void pressesReportTheirCell_data();
    void pressesReportTheirCell();

private:
    // The model keeps this list's address, so the list has to outlive it; as a member it does.
    DownloadRowList m_rows;
    RecDownloadTableView* m_view = nullptr;
    DownloadInfoModel* m_model = nullptr;
};

void TstDownloadList::init()
{
    // One test object serves all functions and data rows, so rows left by the previous one would
    // show up here.
    m_rows.clear();
    m_view = new RecDownloadTableView;
    m_model = new DownloadInfoModel(m_view, &m_rows);
    m_view->setModel(m_model);
}

void TstDownloadList::cleanup()
{
    // The model is deleted by hand after the view, which works only as long as the view does not
    // own it.
    delete m_view;
    delete m_model;
    m_view = nullptr;
    m_model = nullptr;
}

void TstDownloadList::progressCell_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<QString>("word");
    // Offset from the top of the cell: 24 puts the word under the bar, 12 is for the state that
    // has no bar.
    QTest::addColumn<int>("wordTop");
    QTest::newRow("downloading") << 0 << true << "Downloading" << 24;
    QTest::newRow("finished") << 1 << true << "Finished" << 24;
    QTest::newRow("stopped") << 2 << true << "Stopped" << 24;
    QTest::newRow("waiting") << 3 << true << "Waiting" << 24;
    QTest::newRow("no recording: lower, no bar") << 4 << false << "No Recording" << 12;
    QTest::newRow("other value: nothing") << 7 << false << QString() << 0;
}

void TstDownloadList::progressCell()
{
    QFETCH(int, state);
    QFETCH(bool, bar);
    QFETCH(QString, word);
    QFETCH(int, wordTop);
    // Every state gets progress 37, so a row without a bar shows that the state, not the number,
    // decides.
    const auto cell = RecordDownloadDelegate::Layout(Row(1, state, 37), 3, kCell, false);
    QCOMPARE(cell.bar, bar);
    QCOMPARE(cell.text2, word);
    if (bar) {
        QCOMPARE(cell.barText, QString("37%"));
        QCOMPARE(cell.barValue, 37);
        // A QRect made from two points includes both: y runs from 51 to 68, 18 pixels high, over
        // the full cell width.
        QCOMPARE(cell.barRect, QRect(QPoint(100, 46 + 5), QPoint(159, 46 + 22)));
    }
    if (!word.isEmpty())
        QCOMPARE(cell.textRect2.top(), 46 + wordTop);
    QVERIFY(cell.image.isEmpty());
}

void TstDownloadList::nameAndTimeCells()
{
    CDownloadTaskRow row = Row(1, 0);
    // The three escaped bytes are one character in UTF-8; the check below fails if the delegate
    // reads the name in another encoding.
    row.strChnName = "Gate \xe9\x97\xa8 camera with a long name that runs past the cell";
    row.bean.strFile = std::string(80, 'f') + ".ts";
    // Begin and end lie 3600 seconds apart, so swapped times give different texts. The expected
    // texts come from the same GetLocalTimeString, which keeps the check independent of the
    // machine's time zone.
    row.bean.nBegin = 1773964800;
    row.bean.nEnd = 1773968400;
    const QRect wide(0, 0, 350, 46);
    const auto names = RecordDownloadDelegate::Layout(row, 1, wide, false);
    QCOMPARE(names.text1, QString::fromUtf8(row.strChnName.c_str())); // never elided
    // The character is the ellipsis that Qt puts where it cuts a text, here at the end of the file
    // name.
    QVERIFY(names.text2.endsWith(QChar(0x2026)));
    // The cell is 350 wide, so the cut text has to leave at least 10 pixels free.
    QVERIFY(QFontMetrics(QApplication::font()).horizontalAdvance(names.text2) <= 340);

    const auto times = RecordDownloadDelegate::Layout(row, 2, wide, false);
    QCOMPARE(times.text1, "Start Time:" + QString::fromStdString(CCommonUtil::GetLocalTimeString(row.bean.nBegin)));
    QCOMPARE(times.text2, "End Time:" + QString::fromStdString(CCommonUtil::GetLocalTimeString(row.bean.nEnd)));
}

void TstDownloadList::buttonCells_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("x");
    // Centred: 100 + (159 - 100 - 31) / 2 = 114; y: 46 + (91 - 46 - 31) / 2 = 53.
    const QString big = ":/pic/bigbtn/";
    for (int state : {0, 1, 3, 4, 9})
        QTest::addRow("column 4, state %d: none", state) << state << 4 << false << QString() << QString() << 0;
    // The picture's x is compared as it stands: 119 is 5 right of the centred 114, and the 108 of
    // column 7 is 6 left of it. Rows without a picture carry 0, which is not compared.
    QTest::newRow("column 4 stopped: play right of centre") << 2 << 4 << false << big + "download_play_normal.png"
                                                            << "Play" << 119;
    QTest::newRow("column 5 downloading") << 0 << 5 << false << big + "download_stop_normal.png"
                                          << "Stop" << 114;
    QTest::newRow("column 5 finished") << 1 << 5 << true << big + "download_play_active.png"
                                       << "Play" << 114;
    // The hovered picture ends in "_hover" here but in "_active" in the other hovered rows, so the
    // names do not follow one pattern.
    QTest::newRow("column 5 stopped") << 2 << 5 << true << big + "reload_hover.png"
                                      << "Resume" << 114;
    QTest::newRow("column 5 waiting") << 3 << 5 << false << big + "download_stop_normal.png"
                                      << "Stop" << 114;
    QTest::newRow("column 5 no recording") << 4 << 5 << false << QString() << QString() << 0;
    QTest::newRow("column 6 other value") << 9 << 6 << false << big + "open_folder_normal.png"
                                          << "Open Folder" << 114;
    QTest::newRow("column 7 hovered") << 1 << 7 << true << big + "download_del_active.png"
                                      << "Delete" << 108;
    QTest::newRow("column 7 other value") << 9 << 7 << false << big + "download_del_normal.png"
                                          << "Delete" << 108;
}

void TstDownloadList::buttonCells()
{
    QFETCH(int, state);
    QFETCH(int, column);
    QFETCH(bool, hovered);
    QFETCH(QString, image);
    QFETCH(QString, tip);
    QFETCH(int, x);
    const auto cell = RecordDownloadDelegate::Layout(Row(1, state), column, kCell, hovered);
    QCOMPARE(cell.image, image);
    QCOMPARE(cell.toolTip, tip);
    if (!image.isEmpty()) {
        QCOMPARE(cell.imageRect, QRect(x, 53, 32, 32));
        // Loading the picture catches a path that the layout and this table agree on but that the
        // resources lack.
        QVERIFY(!QPixmap(image).isNull());
    }
}

void TstDownloadList::checkAllTogglesShownRows()
{
    // No rows: nothing to check (0 equals 0).
    m_model->CheckAll();
    QVERIFY(m_model->Ticks().Ids().isEmpty());

    // The ids differ from the row numbers, so the lists below show that ticks are kept by task id.
    m_rows << Row(11, 0) << Row(12, 1) << Row(13, 3);
    // The rows were added behind the model's back; this makes it take them in.
    m_model->RefreshModel();
    QVERIFY(m_model->setData(m_model->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(m_model->setData(m_model->index(2, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(m_model->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Two of three rows are ticked: CheckAll ticks the missing one instead of inverting, and only
    // the next call, with all three ticked, clears them.
    m_model->CheckAll();
    QCOMPARE(m_model->Ticks().Ids(), (QList<unsigned>{11, 12, 13}));
    QCOMPARE(m_model->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    m_model->CheckAll();
    QVERIFY(m_model->Ticks().Ids().isEmpty());

    // Hidden rows are left out.
    m_view->setRowHidden(1, true);
    // The row is hidden in the view, yet the model leaves it out: it asks the view it was built
    // with.
    m_model->CheckAll();
    QCOMPARE(m_model->Ticks().Ids(), (QList<unsigned>{11, 13}));
    // An invalid index is refused, and row 3 of a three-row model gives an invalid index, so its
    // data is empty too.
    QVERIFY(!m_model->setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(!m_model->index(3, 0).data(Qt::CheckStateRole).isValid());
}

void TstDownloadList::pressesReportTheirCell_data()
{
    // Columns 4 and 5 report through one signal, 6 and 7 through the other. The right-button row
    // shows that the kind of button does not matter.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("signal"); // "operator", "folder" or none
    QTest::newRow("column 1") << 1 << int(Qt::LeftButton) << QString();
    QTest::newRow("column 4") << 4 << int(Qt::LeftButton) << "operator";
    QTest::newRow("column 5, right button") << 5 << int(Qt::RightButton) << "operator";
    QTest::newRow("column 6") << 6 << int(Qt::LeftButton) << "folder";
    QTest::newRow("column 7") << 7 << int(Qt::LeftButton) << "folder";
}

void TstDownloadList::pressesReportTheirCell()
{
    QFETCH(int, column);
    QFETCH(int, button);
    QFETCH(QString, signal);
    m_rows << Row(21, 0) << Row(22, 2);
    m_model->RefreshModel();
    // Without selection, the report has to come from the press itself and not from a changed
    // selection.
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->resize(900, 200);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    m_model->CheckAll();
    QCOMPARE(m_model->Ticks().Ids().size(), 2);

    // The press clears every check mark before the signal goes out.
    QList<int> checkedAtSignal;
    QList<QList<int>> reports;
    // The connections are direct, so this runs inside mousePress and sees the ticks as they are at
    // that moment. A report holds 1 for operator or 2 for folder, then row and column.
    auto record = [&](const QString& name, int row, int col) {
        checkedAtSignal << m_model->Ticks().Ids().size();
        reports << QList<int>{name == "operator" ? 1 : 2, row, col};
    };
    connect(m_view, &RecDownloadTableView::btn_operator, this, [&](int r, int c) { record("operator", r, c); });
    connect(m_view, &RecDownloadTableView::btn_openfolder_del, this, [&](int r, int c) { record("folder", r, c); });
    const QRect cell = m_view->visualRect(m_model->index(1, column));
    // visualRect is in viewport coordinates, so the press goes to the viewport. Near the corner it
    // misses the 32-pixel picture: the whole cell counts, not just the button.
    QTest::mousePress(m_view->viewport(), Qt::MouseButton(button), Qt::NoModifier, cell.bottomRight() - QPoint(1, 1));
    // Checked before the early return, since a press in column 1 clears the ticks too although it
    // sends no signal.
    QVERIFY(m_model->Ticks().Ids().isEmpty());
    if (signal.isEmpty()) {
        QVERIFY(reports.isEmpty());
        return;
    }
    // Comparing the whole list also proves that a single signal came: a press in column 4 gives
    // {{1, 1, 4}}.
    QCOMPARE(reports, (QList<QList<int>>{{signal == "operator" ? 1 : 2, 1, column}}));
    QCOMPARE(checkedAtSignal, QList<int>{0});
}

HALVERN_TEST_MAIN(TstDownloadList)
#include "tst_download_list.moc"
} // namespace tst_download_list
