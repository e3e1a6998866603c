// The alarm table (model, view and delegate) and its video pop-up windows against the
// stand-in and its media engine: checks, level filter, level painting, the preview
// button, and the windows a preview opens, keeps and closes.
#include <QAbstractItemModelTester>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "alarm_delegate.h"
#include "alarm_record_form.h"
#include "alarm_record_model_ex.h"
#include "alarm_record_view_ex.h"
#include "notices.h"
#include "pane_worker.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"
#include "video_play.h"
#include "video_play_dlg.h"
#include "video_types.h"
#include "widget_form.h"

namespace tst_alarm_record_table {

namespace {

const CHN_ID kDomeChn = MakeChnId(6, 1); // device type 36865: recordings searched
const CHN_ID kGateChn = MakeChnId(3, 1); // plain camera: live only

// The source name is built from the id, so id 1 gives the "Src 1" that columns() looks for. The
// source defaults to the live-only camera and the time to a fixed text.
CAlarmBean Alarm(long long id, int level, long long source = kGateChn, const std::string& time = "2026-03-04 05:06:07")
{
    CAlarmBean alarm;
    alarm.lAlarmId = id;
    alarm.nType = ALARM_TYPE_MOTION_START;
    alarm.nLevel = level;
    alarm.lSrcId = source;
    alarm.strSrcName = "Src " + std::to_string(id);
    alarm.strTime = time;
    return alarm;
}

// Owns one full table for a test. Members are destroyed in reverse order: the host goes first and
// takes the view and the model tester with it, then the model, then the records. Keep the
// declaration order when adding members.
struct Table {
    // Model and delegate are both given the address of this copy, so it has to outlive them and
    // stands first.
    QList<CAlarmBean> alarms;
    AlarmRecordViewEx* view;
    std::unique_ptr<ALarmRecordModelEx> model;
    QWidget host;

    explicit Table(const QList<CAlarmBean>& records) : alarms(records)
    {
        // Wide enough for the columns fitted to their texts.
        host.resize(1200, 500);
        view = new AlarmRecordViewEx(&host);
        view->setGeometry(0, 0, 1200, 500);
        model.reset(new ALarmRecordModelEx(view, &alarms));
        // Attached before the first level change and refresh, so the tester watches those too. As
        // a child of the host it is gone before the model it observes.
        new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, &host);
        // An empty set hides every row, as levelFilter() shows, so all the levels used by these
        // tests are switched on here.
        model->SetShownLevels({0, 1, 2, 3, 4});
        view->setModel(model.get());
        view->setItemDelegate(new AlarmDelegate(&host, view, &alarms));
        for (int c = 0; c < ALarmRecordModelEx::ColCount; ++c)
            view->setColumnWidth(c, 120);
        // These two links let a hidden view close the play windows and a button press open one.
        // Tests that want to count the press signal alone cut them with disconnect().
        QObject::connect(view, &AlarmRecordViewEx::hideViewSig, model.get(), &ALarmRecordModelEx::hideViewSlot);
        QObject::connect(view, &AlarmRecordViewEx::openPreviewSig, model.get(), &ALarmRecordModelEx::openPreviewSlot);
        // Runs after setModel() because the level filter shows up as hidden rows of the view. The
        // tests likewise call it after each later SetShownLevels().
        model->RefreshModel();
    }
    // The body runs while view and model both still exist, so the view lets go of the model before
    // either is destroyed.
    ~Table() { view->setModel(nullptr); }
    // Reads the tick through the model's data, as a view would. A missing check state converts to
    // 0, which is Qt::Unchecked.
    Qt::CheckState Check(int row) const
    {
        return Qt::CheckState(model->index(row, 0).data(Qt::CheckStateRole).toInt());
    }
    // The result of setData() is dropped, so a test has to confirm the effect through Check() or
    // Ticks().
    void SetCheck(int row, Qt::CheckState state) { model->setData(model->index(row, 0), state, Qt::CheckStateRole); }
    // The rectangle is in viewport coordinates and holds only for the current column widths and
    // scroll position; fetch it again after either changes.
    QRect Cell(int row) const { return view->visualRect(model->index(row, ALarmRecordModelEx::ColPreview)); }
    // Every play window's pane has answered what it was asked, the answers delivered.
    void WaitPlayWindows() const
    {
        // Iterating the map gives its values, the windows, not the channel ids they are filed
        // under.
        for (WidgetForm* wnd : model->PlayWindows())
            WaitPaneAnswers(*wnd->GetVideoPlayDlg()->GetPane());
    }
};

} // namespace

class TstAlarmRecordTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void columns();
    void checkAll();
    void checkedTwice();
    void idsSharingLowHalf();
    void levelFilter();
    void levelPainting();
    void previewButton();
    void noButtonFrom300();
    void hideSignal();
    void recordedPopup();
    void popupFallsBackToLive_data();
    void popupFallsBackToLive();
    void popupRefused_data();
    void popupRefused();
    void popupPlacement();

private:
    std::unique_ptr<TestSite> m_site;
};

// Runs before each test function and each data row. If a check fails here, Qt Test skips the test
// itself, so the tests can count on a valid, logged-in site.
void TstAlarmRecordTable::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstAlarmRecordTable::cleanup()
{
    // Pending events are flushed while the site they belong to still exists.
    SimControl::FlushEvents();
    // Emptied here because reset(new TestSite()) in init() would build the new site before
    // deleting an old one, and two would briefly exist side by side.
    m_site.reset();
}

void TstAlarmRecordTable::columns()
{
    Table t({Alarm(1, 2)});
    QCOMPARE(t.model->columnCount(), 7);
    const QStringList headers{"√", "Alarm Time", "Alarm Source", "Alarm Type", "Alarm Level", "Remarks", "Preview"};
    for (int c = 0; c < 7; ++c)
        QCOMPARE(t.model->headerData(c, Qt::Horizontal).toString(), headers.at(c));
    QCOMPARE(t.model->index(0, 1).data().toString(), QStringLiteral("2026-03-04 05:06:07"));
    QCOMPARE(t.model->index(0, 2).data().toString(), QStringLiteral("Src 1"));
    QCOMPARE(t.model->index(0, 3).data().toString(), QStringLiteral("Motion Detection Started"));
    // Row 1 is one past the only record; the model must answer with an invalid QVariant.
    QVERIFY(!t.model->index(1, 1).data().isValid());
}

void TstAlarmRecordTable::checkAll()
{
    Table t({Alarm(1, 0), Alarm(2, 1), Alarm(3, 2), Alarm(4, 3), Alarm(5, 4)});
    t.SetCheck(0, Qt::Checked);
    t.SetCheck(2, Qt::Checked);
    t.SetCheck(4, Qt::Checked);
    // Three ticks out of five do not count as all, so this call adds ids 2 and 4. The next call
    // finds five out of five and clears them.
    t.model->CheckAllRows();
    QCOMPARE(t.model->Ticks().Ids(), (QList<long long>{1, 2, 3, 4, 5}));
    t.model->CheckAllRows();
    QVERIFY(t.model->Ticks().Ids().isEmpty());
    // With a hidden row, all visible rows are checked, and again (the counts differ).
    t.model->SetShownLevels({0, 1, 2, 4});
    t.model->RefreshModel();
    t.model->CheckAllRows();
    // Id 4 has level 3, the one left out, so its hidden row gets no tick.
    QCOMPARE(t.model->Ticks().Ids(), (QList<long long>{1, 2, 3, 5}));
    // Four ticks stand against five records, so the model does not see everything as ticked and
    // ticks the visible rows again instead of clearing them.
    t.model->CheckAllRows();
    QCOMPARE(t.model->Ticks().Ids(), (QList<long long>{1, 2, 3, 5}));
}

void TstAlarmRecordTable::checkedTwice()
{
    Table t({Alarm(1, 0), Alarm(2, 0)});
    t.SetCheck(1, Qt::Checked);
    t.SetCheck(1, Qt::Checked);
    // The id must be held once. If it were held twice, the single untick below could leave one
    // behind and the row would still show as checked.
    QCOMPARE(t.model->Ticks().Ids(), QList<long long>{2});
    t.SetCheck(1, Qt::Unchecked);
    QCOMPARE(t.Check(1), Qt::Unchecked);
    QVERIFY(t.model->Ticks().Ids().isEmpty());
}

void TstAlarmRecordTable::idsSharingLowHalf()
{
    // This is 4294967305, whose low 32 bits are 9. Ids cut to 32 bits anywhere on the way would
    // make both rows look ticked.
    const long long high = (1LL << 32) + 9;
    Table t({Alarm(9, 0), Alarm(high, 0)});
    t.SetCheck(1, Qt::Checked);
    QCOMPARE(t.Check(0), Qt::Unchecked);
    QCOMPARE(t.Check(1), Qt::Checked);
    QCOMPARE(t.model->Ticks().Ids(), QList<long long>{high});
}

void TstAlarmRecordTable::levelFilter()
{
    Table t({Alarm(1, 0), Alarm(2, 3), Alarm(3, 4)});
    t.model->SetShownLevels({0, 4});
    t.model->RefreshModel();
    QVERIFY(!t.view->isRowHidden(0));
    QVERIFY(t.view->isRowHidden(1));
    QVERIFY(!t.view->isRowHidden(2));
    t.model->SetShownLevels({});
    t.model->RefreshModel();
    // Filtering hides rows in the view but takes none out of the model, so row numbers keep
    // matching positions in the alarm list.
    QCOMPARE(t.model->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        QVERIFY(t.view->isRowHidden(row));
}

void TstAlarmRecordTable::levelPainting()
{
    Table t({Alarm(1, 0)});
    // A separate delegate paints straight into an image, so the result does not depend on the
    // window being shown or on a screen.
    AlarmDelegate delegate(nullptr, t.view, &t.alarms);
    QImage image(120, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 120, 30);
    option.palette.setColor(QPalette::Text, Qt::white);
    delegate.paint(&painter, option, t.model->index(0, ALarmRecordModelEx::ColLevel));
    // Measured before painter.end(), while the painter is still active and carries the font used
    // for the text.
    const int w = AlarmRecordForm::GetTextPixelWidth(&painter, QStringLiteral("Level 1"));
    painter.end();
    // Square centred in the cell: (cx - 6, y0) with cx = 59 and y0 = 9.
    QCOMPARE(QColor(image.pixel(59, 15)), QColor(255, 0, 0));
    // x = 51 lies in the gap between the text, which ends before 48, and the square, which begins
    // at 53. The ink count below uses the same pixel as its background colour.
    QVERIFY(QColor(image.pixel(59 - 8, 15)) != QColor(255, 0, 0));
    // The text lies left of it, from cx - w - 11.
    int inked = 0;
    for (int x = 59 - w - 11; x < 59 - 11; ++x)
        for (int y = 5; y < 22; ++y)
            inked += QColor(image.pixel(x, y)) != QColor(image.pixel(59 - 8, 15)) ? 1 : 0;
    // The threshold asks just for some ink, so the check does not hang on the exact letter shapes
    // of a font.
    QVERIFY(inked > 10);
    // The bottom line.
    QCOMPARE(QColor(image.pixel(5, 29)), QColor(38, 48, 64));
}

void TstAlarmRecordTable::previewButton()
{
    Table t({Alarm(1, 0), Alarm(2, 0)});
    t.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.host));
    QSignalSpy opened(t.view, &AlarmRecordViewEx::openPreviewSig);
    QWidget* port = t.view->viewport();
    // The columns fit their texts once the view shows (a queued call): the cell is
    // where it stays.
    QCoreApplication::processEvents();
    const QRect cell = t.Cell(1);
    // A move marks the cell changed, so its button is painted and then found.
    const auto hoverButton = [&](int x) {
        // Row 1 is the second record; HoverButtonRow() gives a row number, not an alarm id.
        QTest::mouseMove(port, QPoint(cell.left() + x, cell.center().y()));
        return t.view->HoverButtonRow() == 1;
    };
    // One move may only get the button painted and a later one find it. Two positions a pixel
    // apart keep the pointer really moving on each try.
    QVERIFY(QTest::qWaitFor([&] { return hoverButton(34) || hoverButton(35); }, kServiceWaitMs));
    QCOMPARE(t.view->cursor().shape(), Qt::PointingHandCursor);
    // Offsets 26 and 42 and the cell's top edge must all miss, while 27 hits further down. So the
    // button's active width starts at 27 and ends before 42.
    QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 26, cell.center().y()));
    QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 42, cell.center().y()));
    QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 34, cell.top()));
    QCOMPARE(opened.count(), 0);
    // Cuts the model off, so the coming hit is only recorded by the spy and opens no play window.
    t.view->disconnect(t.model.get());
    QVERIFY(QTest::qWaitFor([&] { return hoverButton(34) || hoverButton(35); }, kServiceWaitMs));
    QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 27, cell.center().y()));
    QCOMPARE(opened.count(), 1);
    // The signal carries row 1, although the alarm in that row has id 2.
    QCOMPARE(opened.first().first().toInt(), 1);
    QTest::mouseMove(port, QPoint(cell.left() + 60, cell.center().y()));
    QCOMPARE(t.view->HoverButtonRow(), -1);
    QCOMPARE(t.view->cursor().shape(), Qt::ArrowCursor);
}

void TstAlarmRecordTable::noButtonFrom300()
{
    QList<CAlarmBean> alarms;
    // Rows 0 to 301 exist, so row 300, the first that must have no button, is not the end of the
    // list.
    for (int i = 0; i < 302; ++i)
        alarms << Alarm(i + 1, 0);
    Table t(alarms);
    t.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.host));
    t.view->disconnect(t.model.get());
    QSignalSpy opened(t.view, &AlarmRecordViewEx::openPreviewSig);
    const QModelIndex last = t.model->index(300, ALarmRecordModelEx::ColPreview);
    // Without scrolling, the row's rectangle would lie outside the viewport and the moves and the
    // click would miss it for the wrong reason.
    t.view->scrollTo(last);
    const QRect cell = t.view->visualRect(last);
    // Hovering works only after a paint, so a single move would prove nothing. Several moves with
    // events processed between them give a button the chance to appear.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseMove(t.view->viewport(), QPoint(cell.left() + 34 + i, cell.center().y()));
        QCoreApplication::processEvents();
    }
    QCOMPARE(t.view->HoverButtonRow(), -1);
    QTest::mouseClick(t.view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 34, cell.center().y()));
    QCOMPARE(opened.count(), 0);
}

void TstAlarmRecordTable::hideSignal()
{
    Table t({Alarm(1, 0)});
    t.host.show();
    // The view must really be visible first; hiding a widget that was never shown sends no hide
    // event.
    QVERIFY(QTest::qWaitForWindowExposed(&t.host));
    QSignalSpy hidden(t.view, &AlarmRecordViewEx::hideViewSig);
    t.view->hide();
    QCOMPARE(hidden.count(), 1);
}

void TstAlarmRecordTable::recordedPopup()
{
    Notices notices;
    CAlarmParam param;
    CServiceManager* svc = CServiceManager::GetInstance();
    // The settings are read first, so writing them back changes just the two play times.
    QCOMPARE(svc->GetSysConfig(SYS_CFG_ALARM, &param), 0);
    param.nPlayBefore = 10;
    param.nPlayAfter = 20;
    QCOMPARE(svc->SetSysConfig(SYS_CFG_ALARM, &param), 0);
    int now = 0;
    CCommonUtil::GetCurTime(now);
    // The alarm lies an hour back, and the recording around it, 300 seconds to either side, fully
    // covers the searched span.
    const int t0 = now - 3600;
    const QDateTime when = QDateTime::fromSecsSinceEpoch(t0);
    QVERIFY(SimControl::SetRecordings(kDomeChn, 2, t0 - 600, t0 + 600, {{t0 - 300, t0 + 300, 18}}));
    Table t({Alarm(1, 0, kDomeChn, when.toString("yyyy-MM-dd HH:mm:ss").toStdString()), Alarm(2, 0, kGateChn)});
    t.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.host));
    // Drops the calls made so far, so the search counted below can only come from the button
    // press.
    SimControl::ClearCalls();

    t.model->openPreviewSlot(0);
    const auto searches = SimControl::CallsOf("AvSearchRecord");
    QCOMPARE(searches.size(), size_t(1));
    // The span is the alarm time widened by the settings above: 10 seconds before to 20 seconds
    // after.
    QCOMPARE(QString::fromStdString(searches.front().args),
        QStringLiteral("chn=%1 source=2 type=18 %2-%3").arg(kDomeChn).arg(t0 - 10).arg(t0 + 20));
    QCOMPARE(t.model->PlayWindows().size(), 1);
    // Windows are filed by channel id. value() gives a null pointer for a missing key, hence the
    // check that follows.
    WidgetForm* wnd = t.model->PlayWindows().value(kDomeChn);
    QVERIFY(wnd);
    QCOMPARE(wnd->parentWidget(), static_cast<QWidget*>(t.view));
    QVERIFY(wnd->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(wnd->m_key, kDomeChn);
    QVERIFY(wnd->isVisible());
    CDeviceBean dome;
    QCOMPARE(svc->DevGetElement(kDomeChn, dome), 0);
    QCOMPARE(wnd->GetTitle(), QString::fromStdString(dome.strName));
    VideoPlay* pane = wnd->GetVideoPlayDlg()->GetPane();
    // Playback starts asynchronously, so the pane's state is refreshed and read again until it
    // reports a recording or the wait runs out.
    QVERIFY(QTest::qWaitFor(
        [&] {
            pane->RefreshPlayStatus();
            return pane->GetPlayState().nPlayType >= VIDEO_PLAY_RECORD;
        },
        kServiceWaitMs));

    // A second press for the same source opens no second window; another source does.
    t.model->openPreviewSlot(0);
    QCOMPARE(t.model->PlayWindows().size(), 1);
    QCOMPARE(t.view->findChildren<WidgetForm*>().size(), 1);
    t.model->openPreviewSlot(1);
    QCOMPARE(t.model->PlayWindows().size(), 2);
    // The panes' answers are awaited first, so a late failure would already have raised its notice
    // when the list is checked for being empty.
    t.WaitPlayWindows();
    notices.Settle();
    QVERIFY(notices.texts.isEmpty());

    // Hiding the table closes both and empties the map.
    t.view->hide();
    QVERIFY(t.model->PlayWindows().isEmpty());
    // The map is empty at once, but the window objects may go a little later through the event
    // loop, so their number is polled.
    QTRY_COMPARE_WITH_TIMEOUT(t.view->findChildren<WidgetForm*>().size(), 0, kServiceWaitMs);
}

void TstAlarmRecordTable::popupFallsBackToLive_data()
{
    QTest::addColumn<int>("forced");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    // A forced value of 0 leaves the search alone, so it runs and finds nothing. The two rows also
    // expect different notice types, 1 and 0.
    QTest::newRow("nothing found") << 0 << 1 << "No recording found within the specified period of time.";
    QTest::newRow("search failed") << 5023 << 0 << "Request timed out.";
}

void TstAlarmRecordTable::popupFallsBackToLive()
{
    QFETCH(int, forced);
    QFETCH(int, type);
    QFETCH(QString, text);
    Notices notices;
    const QDateTime when = QDateTime::currentDateTime().addDays(-2);
    const int t0 = int(when.toSecsSinceEpoch());
    QVERIFY(SimControl::SetRecordings(kDomeChn, 2, t0 - 3600, t0 + 3600, {}));
    if (forced)
        SimControl::ForceResult("AvSearchRecord", forced, 1);
    Table t({Alarm(1, 0, kDomeChn, when.toString("yyyy-MM-dd HH:mm:ss").toStdString())});
    t.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.host));
    t.model->openPreviewSlot(0);
    t.WaitPlayWindows();
    notices.Settle();
    // Comparing the whole list also proves that falling back to live raises no second notice.
    QCOMPARE(notices.texts, QStringList{text});
    QCOMPARE(notices.types, QList<int>{type});
    WidgetForm* wnd = t.model->PlayWindows().value(kDomeChn);
    QVERIFY(wnd);
    VideoPlay* pane = wnd->GetVideoPlayDlg()->GetPane();
    QVERIFY(QTest::qWaitFor(
        [&] {
            pane->RefreshPlayStatus();
            return pane->GetPlayState().nPlayType == VIDEO_PLAY_LIVE && pane->GetPlayState().lChnId == kDomeChn;
        },
        kServiceWaitMs));
}

void TstAlarmRecordTable::popupRefused_data()
{
    QTest::addColumn<qlonglong>("source");
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown device") << 999LL << "The device does not exist.";
    QTest::newRow("offline device") << 17LL << "The device is offline.";
    // An empty text means that the press is refused without any notice.
    QTest::newRow("no second id") << 20LL << "";
}

void TstAlarmRecordTable::popupRefused()
{
    QFETCH(qlonglong, source);
    QFETCH(QString, text);
    Notices notices;
    Table t({Alarm(1, 0, source)});
    SimControl::ClearCalls();
    t.model->openPreviewSlot(0);
    notices.Settle();
    QCOMPARE(notices.texts, text.isEmpty() ? QStringList() : QStringList{text});
    if (!text.isEmpty())
        QCOMPARE(notices.types, QList<int>{0});
    QVERIFY(t.model->PlayWindows().isEmpty());
    // No live request may have gone out either, so the refusal comes before anything is played.
    QVERIFY(SimControl::CallsOf("AvPlayLive").empty());
}

void TstAlarmRecordTable::popupPlacement()
{
    Table t({Alarm(1, 0, kGateChn), Alarm(2, 0, MakeChnId(1, 1))});
    t.host.move(100, 40);
    t.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.host));
    // The limits are taken in screen coordinates, as are the cursor position and the windows'
    // frames.
    const int top = t.view->mapToGlobal(QPoint(0, 0)).y();
    const int bottom = top + t.view->height();

    QCursor::setPos(700, top + 50);
    t.model->openPreviewSlot(0);
    WidgetForm* wnd = t.model->PlayWindows().value(kGateChn);
    QVERIFY(wnd);
    // The window opens to the left of the cursor: with the cursor at 700 its last pixel column is
    // 667, and its top is level with the cursor.
    QCOMPARE(wnd->frameGeometry().right(), 700 - 33);
    QCOMPARE(wnd->frameGeometry().top(), top + 50);
    // Near the table's bottom the window is moved up to end there.
    QCursor::setPos(780, bottom - 10);
    t.model->openPreviewSlot(1);
    WidgetForm* second = t.model->PlayWindows().value(MakeChnId(1, 1));
    QVERIFY(second);
    QCOMPARE(second->frameGeometry().right(), 780 - 33);
    // Top plus height is compared because QRect::bottom() is one less, while the limit is computed
    // as top plus height too.
    QCOMPARE(second->frameGeometry().top() + second->frameGeometry().height(), bottom);
    // Above the table it comes down to its top.
    wnd->move(wnd->x(), top - 40);
    t.model->KeepPlayWindowInView(wnd);
    QCOMPARE(wnd->frameGeometry().top(), top);
    const QRect kept = wnd->frameGeometry();
    // A null window must be accepted and leave the open one where it is.
    t.model->KeepPlayWindowInView(nullptr);
    QCOMPARE(wnd->frameGeometry(), kept);
}

HALVERN_TEST_MAIN(TstAlarmRecordTable)
#include "tst_alarm_record_table.moc"
} // namespace tst_alarm_record_table
