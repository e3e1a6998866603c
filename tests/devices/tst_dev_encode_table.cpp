// The encoding-device table: texts and colours of the model, numeric address sort,
// ticks, check-all, the operation icons' zones, hover and cursor, presses and
// releases, and a table longer than 64 rows.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include "decode_delegate.h"
#include "decode_manager_view_ex.h"
#include "encode_dev_model_ex.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "txt_rc.h"

namespace tst_dev_encode_table {

namespace {

// Exercises the device table at two levels: the model alone for texts, colours, sorting and ticks,
// and a shown view for anything that depends on pixels. The model works on the caller's own device
// list through a pointer, so a test can change that list and a sort reorders it. Mouse events go
// to the view's viewport, and the results are read back as ticks by device id, hover codes, cursor
// shapes and signals. The view must have been painted before its icons react, which the Table
// helper takes care of.
CDeviceBean Dev(long long id, const char* name, const char* address, int status = 0)
{
    CDeviceBean d;
    d.lId = id;
    d.strName = name;
    d.strAddress = address;
    d.statusCode = status;
    return d;
}

// A shown table over a device list, painted once so that every row's operation
// cell is known to the view.
struct Table {
    // The model receives the addresses of the view and of the copied list, not of the caller's
    // list, so a temporary such as Rows(2) may be passed in.
    explicit Table(const QList<CDeviceBean>& list) : devices(list), model(&view, &devices)
    {
        view.setModel(&model);
        view.setItemDelegate(new DecodeDelegate(&view));
        view.verticalHeader()->setDefaultSectionSize(36);
        // One width for each of the eight columns; column 0 holds the tick and column 7 the
        // operation icons.
        const int widths[] = {25, 100, 100, 80, 40, 40, 40, 150};
        for (int c = 0; c < 8; ++c)
            view.setColumnWidth(c, widths[c]);
        // Wide enough for every column once the view fits them to their headers.
        view.resize(1100, 36 * (list.size() + 1) + 40);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.viewport()->repaint();
    }
    // In viewport coordinates, the same that the mouse events use. The tests add their icon
    // offsets to its left edge.
    QRect Cell(int row) const { return view.visualRect(model.index(row, 7)); }
    QList<long long> Ticks() const { return model.Ticks().Ids(); }

    // The order of these three members matters. C++ builds them as declared, so the list and the
    // view exist before the model that points to them, and the model is destroyed first.
    QList<CDeviceBean> devices;
    DecodeManagerViewEx view;
    EncodeDevModelEx model;
};

// Sends the move straight to the viewport with no button held, so hovering is tested without
// depending on where the real pointer is.
void Move(QWidget* viewport, const QPoint& pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

QList<CDeviceBean> Rows(int count)
{
    // Row i holds id i + 1 and the name "Dev" with the same number, so a press on row 1 is
    // expected to tick id 2.
    QList<CDeviceBean> list;
    for (int i = 0; i < count; ++i)
        list << Dev(i + 1, qPrintable(QStringLiteral("Dev%1").arg(i + 1)), "10.0.0.1");
    return list;
}

} // namespace

// The tests share no members; each builds its own list and model, so they can run alone or in any
// order.
class TstDevEncodeTable : public QObject
{
    Q_OBJECT

private slots:
    void statusTextsAndColours_data();
    void statusTextsAndColours();
    void secondAddressAndTester();
    void sortsAddressesNumerically();
    void tickOncePerDevice();
    void checkAll_data();
    void checkAll();
    void pressZones_data();
    void pressZones();
    void hoverLightsIcons();
    void leftPressTicksRowAlone();
    void rightPressTicksOnRelease();
    void disabledIcons();
    void iconTips();
    void longTable();
};

void TstDevEncodeTable::statusTextsAndColours_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    // The colour as QColor::name() writes it: lower-case hex with a leading #.
    QTest::addColumn<QString>("colour");
    QTest::newRow("online") << 0 << "Online"
                            << "#ffffff";
    // A status other than 0 does not have to mean offline: 5095 and 2014 keep the white of an
    // online row and add a remark.
    QTest::newRow("bind alarm fail") << 5095 << "Online(bind alarm fail)"
                                     << "#ffffff";
    QTest::newRow("server mode") << 2014 << "Online(server mode)"
                                 << "#ffffff";
    // The empty text marks an offline row. The test builds the expected text itself from the error
    // text of the code, so the wording is not repeated here.
    QTest::newRow("offline") << 2005 << ""
                             << "#939fb1";
    QTest::newRow("offline other") << 2009 << ""
                                   << "#939fb1";
}

void TstDevEncodeTable::statusTextsAndColours()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    if (text.isEmpty())
        text = QStringLiteral("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrorTextInSentence(status));
    QList<CDeviceBean> list{Dev(1, "A", "10.0.0.1", status)};
    EncodeDevModelEx model(nullptr, &list);
    QCOMPARE(model.index(0, 3).data().toString(), text);
    // The colour belongs to the whole row, the tick and operation columns included.
    for (int column = 0; column < 8; ++column)
        QCOMPARE(model.index(0, column).data(Qt::ForegroundRole).value<QColor>().name(), colour);
    // The operation column gives no text, because its content is drawn as icons.
    QVERIFY(!model.index(0, 7).data().isValid());
}

void TstDevEncodeTable::secondAddressAndTester()
{
    QList<CDeviceBean> list{Dev(1, "A", "10.0.0.1"), Dev(2, "B", "10.0.0.2")};
    list[1].strAddress2 = "cam.example";
    list[0].strModel = "M";
    list[0].deviceConfig = "C";
    list[0].strVersion = "V";
    TableViewEx view;
    EncodeDevModelEx model(&view, &list);
    // Attached before the view and before any change, so it can check the model's signals and
    // indexes during the calls at the end. What it finds is reported as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.setModel(&model);
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("10.0.0.1"));
    QCOMPARE(model.index(1, 2).data().toString(), QStringLiteral("cam.example"));
    // Joined into one string, so a wrong order of the three columns fails as well as a wrong
    // value.
    QCOMPARE(
        model.index(0, 4).data().toString() + model.index(0, 5).data().toString() + model.index(0, 6).data().toString(),
        QStringLiteral("MCV"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("IP Address"));
    QVERIFY(!model.index(5, 0).isValid());
    // No result is compared for these two calls; they run so that the tester can watch them.
    model.CheckAll();
    model.RefreshModel();
}

void TstDevEncodeTable::sortsAddressesNumerically()
{
    QList<CDeviceBean> list{Dev(1, "A", "192.168.0.10"), Dev(2, "B", "192.168.0.9"), Dev(3, "C", "10.0.0.200")};
    TableViewEx view;
    EncodeDevModelEx model(&view, &list);
    view.setModel(&model);
    model.sort(2, Qt::AscendingOrder);
    // Read from the list itself, because the sort moves the devices in it.
    QCOMPARE(list[0].lId, 3LL);
    QCOMPARE(list[1].lId, 2LL);
    QCOMPARE(list[2].lId, 1LL);
}

void TstDevEncodeTable::tickOncePerDevice()
{
    // The id 7 differs from the row number 0, so a model that stored rows instead of ids would
    // fail.
    QList<CDeviceBean> list{Dev(7, "A", "10.0.0.1")};
    EncodeDevModelEx model(nullptr, &list);
    const QModelIndex tick = model.index(0, 0);
    QVERIFY(model.setData(tick, Qt::Checked, Qt::CheckStateRole));
    // Ticking a ticked row succeeds but must not add the id again, or one untick would leave a
    // copy behind.
    QVERIFY(model.setData(tick, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(model.Ticks().Ids(), QList<long long>{7});
    QVERIFY(model.setData(tick, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(tick.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Other columns and roles change nothing but are accepted.
    QVERIFY(model.setData(model.index(0, 1), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model.Ticks().Ids().isEmpty());
    // An invalid index is the case here that returns false.
    QVERIFY(!model.setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole));
}

void TstDevEncodeTable::checkAll_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<long long>>("before");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<long long>>("after");
    // Rows are named Dev1 .. DevN; the filter "Dev1" shows Dev1 and Dev10 .. of them.
    QTest::newRow("one shown unticked: ticks the shown") << 3 << QList<long long>{1} << "" << QList<long long>{1, 2, 3};
    // The choice depends on the shown rows: if all of them are ticked, everything is cleared,
    // otherwise the shown rows become the whole set of ticks.
    QTest::newRow("all shown ticked: clears all") << 3 << QList<long long>{1, 2, 3} << "" << QList<long long>{};
    // Of three rows the filter shows Dev1, which is not ticked. So Dev1 gets a tick, and the
    // hidden 2 and 3 lose theirs.
    QTest::newRow("hidden rows lose their ticks") << 3 << QList<long long>{2, 3} << "Dev1" << QList<long long>{1};
    // The one shown row, Dev1, is ticked, so this counts as all ticked. Clearing takes the hidden
    // 2 along.
    QTest::newRow("shown ticked, hidden ticked: clears hidden too")
        << 3 << QList<long long>{1, 2} << "Dev1" << QList<long long>{};
    // Id 99 is ticked while it is still listed and then removed. Rows 1 and 2 are all ticked, so
    // the clearing also drops 99.
    QTest::newRow("ticks of unlisted devices go") << 2 << QList<long long>{1, 2, 99} << "" << QList<long long>{};
    QTest::newRow("no rows") << 0 << QList<long long>{5} << "" << QList<long long>{};
}

void TstDevEncodeTable::checkAll()
{
    QFETCH(int, rows);
    QFETCH(QList<long long>, before);
    QFETCH(QString, filter);
    QFETCH(QList<long long>, after);
    QList<CDeviceBean> list = Rows(rows);
    // Ticks are set through a row of the model, so a device that is to be unlisted later has to be
    // listed for a moment.
    list.append(Dev(99, "Gone", "1.1.1.1"));
    TableViewEx view;
    EncodeDevModelEx model(&view, &list);
    view.setModel(&model);
    for (long long id : before)
        for (int row = 0; row < list.size(); ++row)
            if (list[row].lId == id)
                model.setData(model.index(row, 0), Qt::Checked, Qt::CheckStateRole);
    list.removeLast(); // a ticked device that is no longer listed keeps its tick
    // The list was changed behind the model's back, so the model is told before it filters or
    // counts rows.
    model.RefreshModel();
    model.FilterRows(filter);
    model.CheckAll();
    QList<long long> ticks = model.Ticks().Ids();
    // Sorted because the expected lists are in ascending order and the order of the ticks is not
    // what this test is about.
    std::sort(ticks.begin(), ticks.end());
    QCOMPARE(ticks, after);
}

void TstDevEncodeTable::pressZones_data()
{
    // The distance from the left edge of the operation cell. Icon n, counted from 0, answers from
    // 32n + 1 to 32n + 23: the first from 1 to 23, the third from 65 to 87, the fourth from 97 to
    // 119. Its borders, such as 0, 24 and 120, and the gaps between icons do not answer.
    QTest::addColumn<int>("dx");
    // A position in the counts list of pressZones(): 0 edit, 1 configuration, 2 remote, 3 restart.
    QTest::addColumn<int>("signal"); // -1 none
    QTest::newRow("L+0 edge") << 0 << -1;
    QTest::newRow("L+1 edit") << 1 << 0;
    QTest::newRow("L+23 edit") << 23 << 0;
    QTest::newRow("L+24 edge") << 24 << -1;
    QTest::newRow("L+28 between") << 28 << -1;
    QTest::newRow("L+32 edge") << 32 << -1;
    QTest::newRow("L+40 configure") << 40 << 1;
    QTest::newRow("L+56 edge") << 56 << -1;
    QTest::newRow("L+65 remote") << 65 << 2;
    QTest::newRow("L+87 remote") << 87 << 2;
    QTest::newRow("L+97 restart") << 97 << 3;
    QTest::newRow("L+119 restart") << 119 << 3;
    QTest::newRow("L+120 edge") << 120 << -1;
}

void TstDevEncodeTable::pressZones()
{
    QFETCH(int, dx);
    QFETCH(int, signal);
    Table t(Rows(2));
    QSignalSpy edit(&t.view, &DecodeManagerViewEx::sigDevEdit);
    QSignalSpy cfg(&t.view, &DecodeManagerViewEx::sigOpenCfgDlg);
    QSignalSpy remote(&t.view, &DecodeManagerViewEx::sigRemote);
    QSignalSpy restart(&t.view, &DecodeManagerViewEx::sigRestart);
    const QRect cell = t.Cell(1);
    QTest::mousePress(t.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + dx, cell.center().y()));
    // All four counts are compared together, so a press that also set off a neighbour's signal
    // would fail.
    const QList<int> counts{edit.count(), cfg.count(), remote.count(), restart.count()};
    QList<int> expected{0, 0, 0, 0};
    if (signal >= 0)
        expected[signal] = 1;
    QCOMPARE(counts, expected);
    // The press ticked its row alone.
    QCOMPARE(t.Ticks(), QList<long long>{2});
}

void TstDevEncodeTable::hoverLightsIcons()
{
    Table t(Rows(2));
    QWidget* port = t.view.viewport();
    const QRect cell = t.Cell(0);
    const int y = cell.center().y();
    for (int button = 0; button < 4; ++button) {
        // 12 pixels in is the middle of an icon. Hover codes start at 1 because 0 means that no
        // icon is lit, so button 2 reads as code 3.
        Move(port, QPoint(cell.left() + button * 32 + 12, y));
        QCOMPARE(t.view.HoverCode(0), button + 1);
        QCOMPARE(port->cursor().shape(), Qt::PointingHandCursor);
        // Checks all four icons, so lighting one must leave the other three normal.
        for (int other = 0; other < 4; ++other)
            QCOMPARE(t.view.GetOperationIcon(0, other).endsWith(QLatin1String("_active.png")), other == button);
        // 28 pixels in falls in the gap before the next icon, where the icon must go dark and the
        // arrow return.
        Move(port, QPoint(cell.left() + button * 32 + 28, y));
        QCOMPARE(t.view.HoverCode(0), 0);
        QCOMPARE(port->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(t.view.GetOperationIcon(0, button).endsWith(QLatin1String("_normal.png")));
    }
    // Lit, then another row: the first goes dark; another column shows the arrow.
    Move(port, QPoint(cell.left() + 5, y));
    QCOMPARE(t.view.HoverCode(0), 1);
    Move(port, QPoint(t.Cell(1).left() + 5, t.Cell(1).center().y()));
    QCOMPARE(t.view.HoverCode(0), 0);
    QCOMPARE(t.view.HoverCode(1), 1);
    Move(port, t.view.visualRect(t.model.index(1, 1)).center());
    QCOMPARE(t.view.HoverCode(1), 0);
    QCOMPARE(port->cursor().shape(), Qt::ArrowCursor);
    // An icon number outside 0 to 3 gives an empty name, so a caller may ask without checking the
    // range first.
    QCOMPARE(t.view.GetOperationIcon(0, 4), QString());
    QCOMPARE(t.view.GetOperationIcon(0, -1), QString());
}

void TstDevEncodeTable::leftPressTicksRowAlone()
{
    Table t(Rows(3));
    // Two other rows are ticked first, to show that the press replaces the ticks instead of adding
    // to them.
    t.model.setData(t.model.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    t.model.setData(t.model.index(2, 0), Qt::Checked, Qt::CheckStateRole);
    const QPoint name = t.view.visualRect(t.model.index(1, 1)).center();
    QTest::mouseClick(t.view.viewport(), Qt::LeftButton, Qt::NoModifier, name);
    QCOMPARE(t.Ticks(), QList<long long>{2});
    // A press beside the rows clears the current row and leaves the ticks.
    QTest::mouseClick(t.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, t.view.viewport()->height() - 3));
    QVERIFY(!t.view.currentIndex().isValid());
    QCOMPARE(t.Ticks(), QList<long long>{2});
}

void TstDevEncodeTable::rightPressTicksOnRelease()
{
    Table t(Rows(3));
    t.model.setData(t.model.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    const QPoint name = t.view.visualRect(t.model.index(2, 1)).center();
    // Unlike the left button, the right one changes nothing when pressed: id 1 stays ticked until
    // the release, which then ticks id 3 alone.
    QTest::mousePress(t.view.viewport(), Qt::RightButton, Qt::NoModifier, name);
    QCOMPARE(t.Ticks(), QList<long long>{1});
    QTest::mouseRelease(t.view.viewport(), Qt::RightButton, Qt::NoModifier, name);
    QCOMPARE(t.Ticks(), QList<long long>{3});
}

void TstDevEncodeTable::disabledIcons()
{
    Table t(Rows(1));
    t.view.SetOperationEnabled(DecodeManagerViewEx::BtnRestart, false);
    QSignalSpy restart(&t.view, &DecodeManagerViewEx::sigRestart);
    QSignalSpy cfg(&t.view, &DecodeManagerViewEx::sigOpenCfgDlg);
    const QRect cell = t.Cell(0);
    // 100 lies in the restart icon, which spans 97 to 119. Disabled, it must neither light up nor
    // change the cursor.
    Move(t.view.viewport(), QPoint(cell.left() + 100, cell.center().y()));
    QCOMPARE(t.view.HoverCode(0), 0);
    QCOMPARE(t.view.viewport()->cursor().shape(), Qt::ArrowCursor);
    QTest::mousePress(t.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 100, cell.center().y()));
    // The configuration icon at 40 was left enabled and still sends its signal, so disabling works
    // for one icon at a time.
    QTest::mousePress(t.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 40, cell.center().y()));
    QCOMPARE(restart.count(), 0);
    QCOMPARE(cfg.count(), 1);
}

// Each icon names its operation in a tool tip; a disabled one tells it is not allowed;
// beside the icons no tip.
void TstDevEncodeTable::iconTips()
{
    Table t(Rows(1));
    t.view.SetOperationEnabled(DecodeManagerViewEx::BtnRemote, false);
    const QRect cell = t.Cell(0);
    const struct {
        // 12, 44, 76 and 108 are the middles of the four icons, 28 is a gap and 140 lies past the
        // last icon. The remote icon at 76 is the disabled one.
        int dx;
        QString tip;
    } cases[] = {{12, "Edit"}, {44, "Configuration"}, {76, TxtRc::NoRightsText()}, {108, "Restart"}, {28, QString()},
        {140, QString()}};
    for (const auto& c : cases) {
        // The tip of the previous case has to be gone first, or a case that expects no tip could
        // read the old one.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        const QPoint pos(cell.left() + c.dx, cell.center().y());
        QHelpEvent help(QEvent::ToolTip, pos, t.view.viewport()->mapToGlobal(pos));
        QApplication::sendEvent(t.view.viewport(), &help);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), c.tip);
    }
    // The names do not depend on what is enabled: 2 still gives its operation although its tip is
    // now the refusal. A number past the last icon gives an empty text.
    QCOMPARE(DecodeManagerViewEx::OperationName(1), QStringLiteral("Configuration"));
    QCOMPARE(DecodeManagerViewEx::OperationName(3), QStringLiteral("Restart"));
    QCOMPARE(DecodeManagerViewEx::OperationName(2), QStringLiteral("Remote Configuration"));
    QCOMPARE(DecodeManagerViewEx::OperationName(4), QString());
}

void TstDevEncodeTable::longTable()
{
    Table t(Rows(70));
    // 70 rows of 36 pixels need 2520, so at this height the last rows must be scrolled into view.
    // The repaint then makes their operation cells known to the view.
    t.view.resize(1100, 300);
    t.view.scrollToBottom();
    t.view.viewport()->repaint();
    QSignalSpy restart(&t.view, &DecodeManagerViewEx::sigRestart);
    // Rows 66 to 69 all lie beyond the 64th, so a view that kept hover or icon state for 64 rows
    // would fail here.
    for (int row = 66; row < 70; ++row) {
        const QRect cell = t.Cell(row);
        // Confirms that the row is really visible, as a press outside the viewport would prove
        // nothing.
        QVERIFY(t.view.viewport()->rect().contains(cell.center()));
        Move(t.view.viewport(), QPoint(cell.left() + 100, cell.center().y()));
        QCOMPARE(t.view.HoverCode(row), 4);
        QTest::mousePress(
            t.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 100, cell.center().y()));
        // Each press moves the single tick on, so row 66 leaves id 67 alone and row 67 leaves id
        // 68.
        QCOMPARE(t.Ticks(), QList<long long>{row + 1});
    }
    QCOMPARE(restart.count(), 4);
}

HALVERN_TEST_MAIN(TstDevEncodeTable)
#include "tst_dev_encode_table.moc"
} // namespace tst_dev_encode_table
