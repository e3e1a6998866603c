// The live vehicle detail dialogs filled from the demo site's records, and the vehicle
// channel tree with a playing channel, on a real X server with the shipped style sheet,
// kept as PNGs for people to look at.
#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QLabel>
#include <QtTest>

#include "panel_fixture.h"
#include "screen_shot.h"
#include "settle_pictures.h"
#include "test_main.h"
#include "test_site.h"
#include "tree_view_ex.h"
#include "vehicle_form.h"
#include "vehicle_live_alarm_detail.h"
#include "vehicle_live_chn_panel.h"
#include "vehicle_live_snap_detail.h"
#include "vehicle_sim_fixture.h"

namespace tst_vehicle_screens {

using namespace PanelFixture;

namespace {

const int kNow = 1797500000;  // 2026-12-17 09:33:20 UTC

// A task's photo: a car drawn on a road, 320 x 240, as PNG bytes.
QByteArray CarPhoto()
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(70, 84, 100));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 170, 320, 70, QColor(48, 52, 58));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 40, 40));
    p.drawRoundedRect(40, 110, 240, 60, 14, 14);
    p.drawRoundedRect(95, 70, 130, 50, 18, 18);
    p.setBrush(QColor(170, 210, 235));
    p.drawRoundedRect(108, 80, 48, 32, 6, 6);
    p.drawRoundedRect(164, 80, 48, 32, 6, 6);
    p.setBrush(QColor(25, 25, 25));
    p.drawEllipse(QPoint(90, 172), 24, 24);
    p.drawEllipse(QPoint(230, 172), 24, 24);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The stored record of a type (0 passing, 1 alarm) that the score likes best, as the
// pages fetch it.
bool BestRecord(int type, const std::function<int(const CVehicleRecordLogInfo&)>& score, CVehicleRecordLogInfo& found)
{
    Count(Cond({}), type);
    int best = -1;
    for (const CVehicleRecordLogInfo& rec : All(type)) {
        if (score(rec) > best) {
            best = score(rec);
            found = rec;
        }
    }
    return best >= 0;
}

QSize ShownSize(QWidget* dialog, const char* label)
{
    return dialog->findChild<QLabel*>(QLatin1String(label))->pixmap(Qt::ReturnByValue).size();
}

}  // namespace

class TstVehicleScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void snapDetail();
    void alarmDetail();
    void channelTree();

private:
    TestSite* m_site = nullptr;
};

void TstVehicleScreens::initTestCase()
{
    qputenv("TZ", "UTC");
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    UseSmallMediaClips();
    SimControl::Freeze(true);
    SimControl::SetNow(kNow);
    QCOMPARE(m_site->Login(), 0);
}

void TstVehicleScreens::cleanupTestCase()
{
    VehicleLiveChnPanel::RemovePlayingWnd(reinterpret_cast<N_HWND>(1));
    delete m_site;
}

void TstVehicleScreens::snapDetail()
{
    CVehicleRecordLogInfo rec;
    // A passing record with a long plate type text and a plate picture.
    QVERIFY(BestRecord(0, [](const CVehicleRecordLogInfo& r) {
        return Decodes(r.baPlatePic) ? VehicleForm::GetPlateTypeText(r.nPlateType).size() : -1;
    }, rec));
    VehicleLiveSnapDetail dialog(nullptr);
    dialog.SetSnapInfo(rec);
    QVERIFY(!rec.baScenePic.isEmpty());  // fetched into the caller's record
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(SettlePictures());
    const QImage shot = ShootScreen(&dialog, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("vehicle_passing_detail"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&dialog), QString());
    QCOMPARE(ShownSize(&dialog, "label_largePic").width(), 400);
    QCOMPARE(ShownSize(&dialog, "label_littlePic").width(), 200);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelPlateNum"))->text(), QString::fromStdString(rec.strPlate));
    // The whole snapshot lies inside the window.
    auto* scene = dialog.findChild<QLabel*>(QStringLiteral("label_largePic"));
    QVERIFY(dialog.rect().contains(QRect(scene->mapTo(&dialog, QPoint(0, 0)), ShownSize(&dialog, "label_largePic"))));
}

void TstVehicleScreens::alarmDetail()
{
    CVehicleRecordLogInfo rec;
    // An alarm on a watched plate whose task has a photo.
    const int now = kNow;
    QVERIFY(SetTasks({{1, 1, now - 86400, now + 86400, 0, QString::fromUtf8("\xe7\xb2\xa4" "B52K07"), CarPhoto()}}));
    const long long id = SimControl::InjectVehicle(MakeChnId(10, 3), false, true);
    QVERIFY(id > 0);
    QVERIFY(BestRecord(1, [id](const CVehicleRecordLogInfo& r) { return r.nRecordId == id ? 1 : 0; }, rec));
    QCOMPARE(rec.nRecordId, int(id));
    // As the live tab does: the record's pictures first, then the dialog's photo fetch.
    CVehicleRecordLogInfo copy = rec;
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(copy), 0);
    VehicleLiveAlarmDetail dialog(nullptr);
    dialog.SetAlarmInfo(copy);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(SettlePictures());
    const QImage shot = ShootScreen(&dialog, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("vehicle_alarm_detail"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&dialog), QString());
    QCOMPARE(ShownSize(&dialog, "label_lConPic"), QSize(200, 150));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelCause"))->text(), VehicleForm::GetCauseText(0));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelPlateNum"))->text(), QString::fromUtf8("\xe7\xb2\xa4" "B52K07"));
}

void TstVehicleScreens::channelTree()
{
    const CHN_ID playing = MakeChnId(10, 2);
    VehicleLiveChnPanel panel;
    VehicleLiveChnPanel::SetVehiclePanel(&panel);
    VehicleLiveChnPanel::AddPlayingWnd(playing, reinterpret_cast<N_HWND>(1));
    panel.resize(300, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.ReloadTree();
    View(&panel)->expandAll();
    View(&panel)->setCurrentIndex(IndexOf(&panel, MakeChnId(10, 1), TREE_NODE_CHN_VIDEO));
    TreeItem* node = Node(&panel, playing, TREE_NODE_CHN_VIDEO);
    QVERIFY(node && node->marks.contains(QStringLiteral(":/pic/status/playing_sign.png")));
    QVERIFY(!Node(&panel, MakeChnId(10, 3), TREE_NODE_CHN_VIDEO)->marks.contains(QStringLiteral(":/pic/status/playing_sign.png")));
    const QImage shot = ShootScreen(&panel, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("vehicle_channel_tree"));
    QVERIFY(HasContent(shot));
    // The green playing mark shows on the playing channel's row, on no other.
    auto greenIn = [&](CHN_ID chn) {
        const QRect row = View(&panel)->visualRect(IndexOf(&panel, chn, TREE_NODE_CHN_VIDEO));
        const QRect inShot(View(&panel)->viewport()->mapTo(&panel, row.topLeft()) * shot.devicePixelRatio(),
                           row.size() * shot.devicePixelRatio());
        int n = 0;
        for (int y = inShot.top(); y <= inShot.bottom() && y < shot.height(); ++y)
            for (int x = inShot.left(); x <= inShot.right() && x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                n += c.green() > 140 && c.red() < 110 && c.blue() < 140 ? 1 : 0;
            }
        return n;
    };
    QVERIFY(greenIn(playing) > 10);
    for (int n : {1, 3, 4})
        QCOMPARE(greenIn(MakeChnId(10, n)), 0);
}

HALVERN_TEST_MAIN(TstVehicleScreens)
#include "tst_vehicle_screens.moc"
} // namespace tst_vehicle_screens
