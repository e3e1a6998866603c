// The library page over the demo site on a real X server with the shipped style sheet, in
// the table view and in the picture view, kept as PNGs.
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "face_lib_form.h"
#include "face_lib_member_view_ex.h"
#include "face_lib_memeber_model.h"
#include "face_pictures.h"
#include "face_show_pictrue_wdt.h"
#include "pic_table_widget.h"
#include "screen_shot.h"
#include "settle_pictures.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_face_libpage_screens {

namespace {

// The demo's second blacklist library: ten members without photos.
const int kShownLib = 2;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// A face-like picture: a skin-coloured oval on a coloured ground.
QByteArray Portrait(QColor ground)
{
    QImage image(120, 150, QImage::Format_RGB32);
    image.fill(ground);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 120; ++x) {
            const double dx = (x - 60) / 38.0;
            const double dy = (y - 65) / 50.0;
            if (dx * dx + dy * dy <= 1.0)
                image.setPixelColor(x, y, QColor(232, 196, 160));
        }
    return PngBytes(image);
}

} // namespace

class TstFaceLibpageScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_site; }
    void tableView();
    void pictureView();

private:
    TestSite* m_site = nullptr;
};

void TstFaceLibpageScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // Six members with photos beside the demo's ten without.
    const QColor grounds[] = {Qt::darkCyan, Qt::darkBlue, Qt::darkGreen, Qt::darkMagenta, Qt::darkRed, Qt::gray};
    const char* names[] = {"Olga Berg", "Ken Ito", "Rosa Diaz", "Paul Weber", "Mei Lin", "Omar Aziz"};
    for (int i = 0; i < 6; ++i) {
        CFaceInfo m;
        m.strName = names[i];
        m.nGender = i % 2;
        m.strBirth = "1988/4/" + std::to_string(i + 1);
        m.strCountry = "China";
        m.strProvince = "Guangdong";
        m.strCity = "Shenzhen";
        m.strIdNo = "4403001988040" + std::to_string(10 + i);
        m.baPic = Portrait(grounds[i]);
        m.mapProperty = {{1, "Visitor"}, {2, "Gate " + std::to_string(i + 1)}};
        QCOMPARE(Svc()->FaceImport(kShownLib, m), 0);
    }
    QVERIFY(SimControl::FlushEvents());
}

void TstFaceLibpageScreens::tableView()
{
    FaceLibForm form;
    form.resize(1720, 760);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.OnQueryLib(kShownLib);
    QCOMPARE(form.Members().size(), 16);
    const QImage shot = ShootScreen(&form, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_lib_page_table"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&form), QString());
    auto* view = form.findChild<FaceLibMemberViewEx*>(QStringLiteral("tableView"));
    QCOMPARE(view->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Attribute1"));
    // The page's widths at least; the view widens a column its texts need.
    const int widths[] = {20, 100, 80, 120, 150, 150, 100, 100, 100, 100, 100};
    for (int c = 0; c < 11; ++c)
        QVERIFY(view->columnWidth(c) >= widths[c]);
    // One page: the label and all four paging buttons disabled.
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("totalNumberLable"))->text(), QStringLiteral("/1"));
    for (const char* name : {"FirstPage", "PrevPage", "NextPage", "LastPage"})
        QVERIFY(!form.findChild<QPushButton*>(QLatin1String(name))->isEnabled());
    // The operation column is on screen with its icons painted.
    QVERIFY(view->OperationRect(0).isValid());
    QVERIFY(view->OperationRect(0).right() <= view->viewport()->width());
}

void TstFaceLibpageScreens::pictureView()
{
    FaceLibForm form;
    form.resize(1720, 760);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.OnQueryLib(kShownLib);
    form.on_btnPic_clicked();
    // The photos are decoded on workers.
    SettlePictures();
    auto* grid = form.findChild<PicTableWidget*>(QStringLiteral("tableWidget"));
    grid->PicAt(0, 1)->GetCheckBox()->click();
    grid->PicAt(1, 3)->GetCheckBox()->click();
    const QImage shot = ShootScreen(&form, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_lib_page_pictures"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&form), QString());
    QVERIFY(form.findChild<QCheckBox*>(QStringLiteral("AllChk"))->isVisible());
    QCOMPARE(grid->rowCount(), 2);
    // Eight cells of the Part's size fit side by side.
    FaceShowPictrueWdt* last = grid->PicAt(0, 7);
    QVERIFY(last);
    QCOMPARE(last->size(), QSize(156, 188));
    const QRect inGrid(last->mapTo(grid->viewport(), QPoint(0, 0)), last->size());
    QVERIFY(grid->viewport()->rect().contains(inGrid));
    // A photo member shows its portrait's skin colour mid-picture, the others the load-failure picture.
    FaceShowPictrueWdt* photo = grid->PicAt(1, 7);
    QVERIFY(photo);
    const QPoint centre = photo->mapTo(&form, QPoint(78, 94));
    const QColor skin = shot.pixelColor(centre.x() * shot.width() / form.width(), centre.y() * shot.height() / form.height());
    QVERIFY2(qAbs(skin.red() - 232) < 20 && qAbs(skin.green() - 196) < 20, qPrintable(skin.name()));
}

HALVERN_TEST_MAIN(TstFaceLibpageScreens)
#include "tst_face_libpage_screens.moc"
} // namespace tst_face_libpage_screens
