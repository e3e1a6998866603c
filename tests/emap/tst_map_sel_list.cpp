// The spot chooser (ticked ids and the button pressed, whole 64-bit ids) and the e-map's
// playback window (its hosted page on screen 10, ticking, reset on close, full screen).
#include <QDateTimeEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "client_codes.h"
#include "emap_fixture.h"
#include "map_playback_dlg.h"
#include "map_sel_list.h"
#include "playback_form.h"
#include "test_main.h"

namespace tst_map_sel_list {

namespace {

// Two to the 32nd. An id built on it, such as kBig + 1, would shrink to 1 if a step kept only 32
// bits, and the id comparisons would then fail.
const long long kBig = 1LL << 32;

const QByteArray kDevices = R"("orgs": [{"id": 100, "name": "Site"}],
    "devices": [{"id": 1, "org": 100, "name": "NVR", "type": 1, "status": 0,
                 "channels": [{"kind": 0, "count": 2, "cap": 14343}]}])";

CEmapPointBean Element(long long id, const char* name, int kind, long long link)
{
    CEmapPointBean point;
    point.lId = id;
    point.strName = name;
    point.nKind = kind;
    point.lLinkId = link;
    return point;
}

// Channel 1.1 is in kDevices, so the first row gets an icon. Device 9 is not, and the third row is
// the one whose icon must be null.
QList<CEmapPointBean> Three()
{
    return {Element(kBig + 1, "Cam 1", 0, MakeChnId(1, 1)), Element(kBig + 2, "Zone", 1, 1),
        Element(kBig + 3, "Lost", 0, MakeChnId(9, 9))};
}

} // namespace

// Qt Test runs init and cleanup around each data row, so each row of chooser_data starts from a
// freshly loaded site.
class TstMapSelList : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_site.reset(new TestSite());
        QVERIFY(m_site->IsValid());
        QCOMPARE(m_site->Login(), 0);
        QVERIFY(LoadEmapSite(*m_site, PicJson(1, 320, 200), MapJson(1, 1), kDevices));
    }
    void cleanup()
    {
        SimControl::FlushEvents();
        // The old site goes here, not in init: reset there builds the new TestSite before it would
        // delete a previous one, so two would exist at once.
        m_site.reset();
    }
    void chooser_data();
    void chooser();
    void playbackWindow();

private:
    std::unique_ptr<TestSite> m_site;
};

// rows unticked, the button ("" closes from the title bar), exec's result, ids, choice.
void TstMapSelList::chooser_data()
{
    QTest::addColumn<QList<int>>("untick");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<long long>>("ids");
    QTest::addColumn<int>("choice");
    QTest::newRow("live, middle off") << QList<int>{1} << "btnOk" << 1 << QList<long long>{kBig + 1, kBig + 3} << 0;
    QTest::newRow("playback, middle off")
        << QList<int>{1} << "btnStep" << 1 << QList<long long>{kBig + 1, kBig + 3} << 1;
    // Unticking all rows does not stop the button: exec still returns 1 and the id list is empty.
    QTest::newRow("playback, all off") << QList<int>{0, 1, 2} << "btnStep" << 1 << QList<long long>{} << 1;
    QTest::newRow("title bar") << QList<int>{} << "" << 0 << QList<long long>{kBig + 1, kBig + 2, kBig + 3} << 2;
}

void TstMapSelList::chooser()
{
    QFETCH(QList<int>, untick);
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(QList<long long>, ids);
    QFETCH(int, choice);
    MapSelList chooser(Three());
    QListWidget* list = chooser.findChild<QListWidget*>(QStringLiteral("listWidget"));
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(1)->text(), QStringLiteral("Zone"));
    QVERIFY(!list->item(0)->icon().isNull());
    QVERIFY(!list->item(1)->icon().isNull());
    QVERIFY(list->item(2)->icon().isNull());
    for (int row = 0; row < 3; ++row)
        QCOMPARE(list->item(row)->checkState(), Qt::Checked);
    // The choice is 2 until a button is pressed; btnOk turns it into 0 and btnStep into 1, while
    // closing from the title bar leaves it as it is.
    QCOMPARE(chooser.GetChoice(), 2);
    for (int row : untick)
        list->item(row)->setCheckState(Qt::Unchecked);
    // Queued before exec, because exec blocks until the dialog ends; the timer fires inside its
    // event loop and presses the button from there.
    QTimer::singleShot(0, &chooser, [&chooser, button] {
        if (button.isEmpty())
            chooser.OnCloseWindow();
        else
            chooser.findChild<QPushButton*>(button)->click();
    });
    QCOMPARE(chooser.exec(), result);
    QCOMPARE(chooser.GetCheckedIds(), ids);
    QCOMPARE(chooser.GetChoice(), choice);
}

// The page plays on screen 10 with the channels ticked; a title-bar close resets its
// search before hiding; full screen hides the window until it ends.
void TstMapSelList::playbackWindow()
{
    QWidget canvas;
    // The canvas is the parent and deletes the dialog, and with it the page, at the end of the
    // function.
    auto* dlg = new MapPlaybackDlg(&canvas);
    PlayBackForm* page = dlg->Page();
    QCOMPARE(page->GetScreen(), 10);
    QCOMPARE(page->parentWidget(), dlg);
    dlg->SetChannels({MakeChnId(1, 2)});
    QVERIFY(page->GetSelectedChannels().contains(MakeChnId(1, 2)));

    dlg->show();
    // The search's begin and end.
    const QList<QDateTimeEdit*> times = page->findChildren<QDateTimeEdit*>(QStringLiteral("CustomPopDateTimeEdit"));
    QVERIFY(!times.isEmpty());
    // An old date makes the reset visible: if closing left the search untouched, the later
    // comparison with today would fail.
    for (QDateTimeEdit* time : times)
        time->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    dlg->OnCloseWindow();
    QVERIFY(dlg->isHidden());
    for (QDateTimeEdit* time : times)
        QCOMPARE(time->dateTime().date(), QDate::currentDate());

    dlg->SetChannels({MakeChnId(1, 1)});
    dlg->show();
    QVERIFY(page->GetSelectedChannels().contains(MakeChnId(1, 1)));
    // Emitted by hand, so only the window's answer to the signal is under test: true hides it,
    // false brings it back.
    emit page->sig_full_screen(TAB_PLAYBACK, true);
    QVERIFY(dlg->isHidden());
    emit page->sig_full_screen(TAB_PLAYBACK, false);
    QVERIFY(dlg->isVisible());
}

HALVERN_TEST_MAIN(TstMapSelList)
#include "tst_map_sel_list.moc"
} // namespace tst_map_sel_list
