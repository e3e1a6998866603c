// The full-screen picture viewer: one picture at 1:1, Escape only, modal to its parent.
#include <QGraphicsPixmapItem>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "face_pic_full_screen.h"
#include "face_pic_view.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_face_pic_viewer {

namespace {

QPixmap Picture(int w, int h, QColor colour)
{
    // A new pixmap has undefined content until it is filled.
    QPixmap pic(w, h);
    pic.fill(colour);
    return pic;
}

}  // namespace

class TstFacePicViewer : public QObject
{
    Q_OBJECT

private slots:
    void onePictureAtNaturalSize();
    void escapeOnly_data();
    void escapeOnly();
    void blocksParentWhileShown();
};

void TstFacePicViewer::onePictureAtNaturalSize()
{
    QWidget owner;
    // The owner deletes the viewer as its child, so the test does not. The viewer is still a
    // window of its own, which isWindow checks.
    auto* viewer = new FacePicFullScreen(&owner);
    QVERIFY(viewer->isWindow());
    QCOMPARE(viewer->windowModality(), Qt::WindowModal);
    QCOMPARE(viewer->parentWidget(), &owner);
    QCOMPARE(viewer->size(), QSize(400, 300));
    QGraphicsScene* scene = viewer->View()->scene();
    QVERIFY(scene);
    // The scene's class is known here only by its meta-object name. QCOMPARE compares the
    // characters of the two strings, not their addresses.
    QCOMPARE(scene->metaObject()->className(), "MapScene");

    viewer->SetPixmap(Picture(640, 480, Qt::red));
    // The second picture must replace the first, so the scene holds one item and not two.
    viewer->SetPixmap(Picture(2000, 1500, Qt::green));
    QCOMPARE(scene->items().size(), 1);
    auto* item = qgraphicsitem_cast<QGraphicsPixmapItem*>(scene->items().first());
    QVERIFY(item);
    QCOMPARE(item->pixmap().size(), QSize(2000, 1500));
    QCOMPARE(item->pixmap().toImage().pixelColor(5, 5), QColor(Qt::green));
    QCOMPARE(item->pos(), QPointF(0, 0));
    QCOMPARE(item->sceneBoundingRect(), QRectF(0, 0, 2000, 1500));
    // An identity transform means one picture pixel for each view pixel, even though 2000 x 1500
    // does not fit into the 400 x 300 window.
    QVERIFY(viewer->View()->transform().isIdentity());

    // A null pixmap clears the scene and leaves no empty item behind.
    viewer->SetPixmap(QPixmap());
    QVERIFY(scene->items().isEmpty());

    // The view on its own does the same.
    FacePicView view;
    view.SetPixmap(Picture(30, 20, Qt::blue));
    view.SetPixmap(Picture(40, 10, Qt::blue));
    QCOMPARE(view.scene()->items().size(), 1);
    // The sizes are chosen to expose a leftover: with the 30 x 20 picture still there, the bounds
    // would be 40 x 20.
    QCOMPARE(view.scene()->itemsBoundingRect(), QRectF(0, 0, 40, 10));
}

void TstFacePicViewer::escapeOnly_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("hides");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << false;
    QTest::newRow("A") << int(Qt::Key_A) << false;
}

void TstFacePicViewer::escapeOnly()
{
    QFETCH(int, key);
    QFETCH(bool, hides);
    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    auto* viewer = new FacePicFullScreen(&owner);
    viewer->SetPixmap(Picture(100, 100, Qt::red));
    viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    // Only a release is sent, with no press before it, so the viewer has to act on the release of
    // the key.
    QTest::keyRelease(viewer, Qt::Key(key));
    QCOMPARE(viewer->isVisible(), !hides);
    QVERIFY(owner.isVisible());
    if (hides) {
        // Shown again by the owner with the last picture.
        viewer->show();
        QCOMPARE(viewer->View()->scene()->items().size(), 1);
    }
}

void TstFacePicViewer::blocksParentWhileShown()
{
    QWidget owner;
    owner.resize(300, 200);
    auto* button = new QPushButton(QStringLiteral("Press"), &owner);
    button->resize(200, 100);
    QSignalSpy clicked(button, &QPushButton::clicked);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    auto* viewer = new FacePicFullScreen(&owner);
    viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QVERIFY(QApplication::activeModalWidget() == viewer);
    // Clicks through the window system, which keeps them from a blocked window.
    const QPoint at = button->mapTo(&owner, button->rect().center());
    QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(clicked.count(), 0);
    QTest::keyRelease(viewer, Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
    // The block must be gone before the second click. The wait ends as soon as no modal widget is
    // left.
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, kServiceWaitMs);
    QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {}, at);
    // One click in all: the blocked one was dropped and not kept for later delivery.
    QCOMPARE(clicked.count(), 1);
}

HALVERN_TEST_MAIN(TstFacePicViewer)
#include "tst_face_pic_viewer.moc"
} // namespace tst_face_pic_viewer
