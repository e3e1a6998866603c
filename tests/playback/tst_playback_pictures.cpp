// The picture list and the picture viewer over the stand-in's pictures, wired as the
// playback page wires them.
#include <QAbstractItemModelTester>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "pictures_fixture.h"
#include "test_main.h"
#include "tree_view_ex.h"
#include "test_site.h"

namespace tst_playback_pictures {

using namespace pictures;
using lists::Node;

namespace {
QRgb Rgb(const QColor& c)
{
    // QColor::rgb sets the alpha byte to 0xff, and pixels from a grab carry one too. Masking
    // leaves the 24 colour bits, so #0f1721 becomes 0x0f1721.
    return c.rgb() & 0xffffff;
}

// Where the viewer's picture point under the viewer point lies.
QColor PixelOf(CShowPictureWidget* viewer, const QPoint& at)
{
    // grab renders the widget even while it is hidden, so a test need not show it first. Viewer
    // points index the image directly, which holds at a device pixel ratio of 1.
    return QColor(viewer->grab().toImage().pixel(at));
}
} // namespace

// Site, list and viewer are rebuilt around each test function and data row. Wire connects the two
// widgets: a choice in the list moves the viewer, and a step in the viewer moves the list's
// selection. Show hands a search result to both. The zoom and pan tests work on the viewer through
// Wheel and Drag, whose events are delivered before they return.
class TstPlaybackPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void searchShowsFirstPicture();
    void nonAsciiPath();
    void walk_data();
    void walk();
    void listChoice();
    void pictureChangedSelectsLastEqual();
    void unreadableFile();
    void emptyResult();
    void unknownChannel();
    void wheelZoom_data();
    void wheelZoom();
    void everyWheelStep();
    void panLimits_data();
    void panLimits();
    void resizeUndoesZoom();
    void mouseMoveSignal();
    void modelTester();

private:
    void Wheel(const QPoint& at, int delta);
    void Drag(const QPoint& from, const QPoint& to);
    TestSite* m_site = nullptr;
    PlaybackPictureView* m_list = nullptr;
    CShowPictureWidget* m_viewer = nullptr;
};

void TstPlaybackPictures::initTestCase()
{
    lists::FixZone();
    // Registered by name so that QSignalSpy can record signal arguments of this type as QVariant.
    qRegisterMetaType<CHN_ID>("CHN_ID");
}

void TstPlaybackPictures::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    SimControl::SetNow(At(kDay.addDays(1), 12));
    m_list = new PlaybackPictureView;
    m_list->resize(270, 400);
    m_viewer = new CShowPictureWidget;
    // The expected sizes and offsets in the zoom and pan tests are worked out from 534 x 353.
    // Changing this size means recalculating them.
    m_viewer->resize(534, 353);
    Wire(m_list, m_viewer);
}

void TstPlaybackPictures::cleanup()
{
    // The reverse of the order in init: both widgets go before the site.
    delete m_viewer;
    m_viewer = nullptr;
    delete m_list;
    m_list = nullptr;
    delete m_site;
    m_site = nullptr;
}

void TstPlaybackPictures::Wheel(const QPoint& at, int delta)
{
    // The delta goes in as the angle delta and the pixel delta stays empty, as with an ordinary
    // mouse wheel. sendEvent is synchronous, so zoom and offset can be read straight after the
    // call.
    QWheelEvent event(QPointF(at), QPointF(m_viewer->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_viewer, &event);
}

void TstPlaybackPictures::Drag(const QPoint& from, const QPoint& to)
{
    QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_viewer, &press);
    // A move event has no button of its own. The held left button is in the button state, and that
    // is what marks the move as a drag. One move is sent per call, a number mouseMoveSignal counts
    // on.
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_viewer, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_viewer, &release);
}

void TstPlaybackPictures::searchShowsFirstPicture()
{
    // The channels are asked for in the opposite order to the one expected in the tree, so the row
    // checks below prove the sorting.
    const auto result = Search({kPtz, kNvr});
    QCOMPARE(int(result.at(kNvr).size()), 5);
    // Created before Show, because showing the result is itself what should announce the first
    // picture.
    QSignalSpy changed(m_viewer, &CShowPictureWidget::picture_changed);
    Show(m_list, m_viewer, result);
    QCOMPARE(m_viewer->CurrentChannel(), kNvr);
    QCOMPARE(m_viewer->CurrentIndex(), 0);
    QVERIFY(m_viewer->HasPicture());
    // One announcement for the whole result, not one for each channel or picture.
    QCOMPARE(changed.count(), 1);
    // Channel rows in id order, picture rows by time with the picture icon.
    TreeModel* model = m_list->Model();
    QCOMPARE(model->rowCount(), 2);
    const QModelIndex nvr = model->index(0, 0);
    QCOMPARE(Node(nvr)->bean.IdValue(), qlonglong(kNvr));
    QCOMPARE(Node(nvr)->bean.nodeType, 8);
    QCOMPARE(Node(model->index(1, 0))->bean.IdValue(), qlonglong(kPtz));
    QCOMPARE(model->rowCount(nvr), 5);
    int row = 0;
    for (const CSnapBean& snap : result.at(kNvr)) {
        TreeItem* node = Node(model->index(row++, 0, nvr));
        QCOMPARE(node->bean.name, lists::Text(snap.nTime));
        QCOMPARE(node->icon, QString(":/pic/button/picture_active.png"));
        QVERIFY(node->buttons.isEmpty() && node->marks.isEmpty());
    }
    // The list follows the viewer: the first picture is the current row.
    QCOMPARE(m_list->View()->currentIndex(), model->index(0, 0, nvr));
    QCOMPARE(m_list->View()->objectName(), QString("RecordTreeList"));
    QVERIFY(m_viewer->findChild<QPushButton*>("btnPrevPicture"));
    QVERIFY(m_viewer->findChild<QPushButton*>("btnNextPicture"));
}

void TstPlaybackPictures::nonAsciiPath()
{
    const auto result = Search({kNvr});
    const CSnapBean& third = *std::next(result.at(kNvr).begin(), 2);
    const QString path = QString::fromUtf8(third.strPath.c_str());
    // Pure ASCII text has the same bytes in UTF-8 and Latin-1. A difference proves the path really
    // holds other characters, without which the test would show nothing.
    QVERIFY2(path.toUtf8() != path.toLatin1(), qPrintable(path));
    // Loaded directly, apart from the viewer, to have a reference for the colour.
    const QImage file(path);
    QVERIFY(!file.isNull());
    Show(m_list, m_viewer, result);
    m_viewer->PicturePreview(kNvr, 2);
    QCOMPARE(m_viewer->CurrentIndex(), 2);
    QVERIFY(m_viewer->HasPicture());
    // The picture is stretched over the viewer: its middle shows the file's middle.
    const QColor shown = PixelOf(m_viewer, QPoint(534 * 30 / 160, 353 * 10 / 90));
    // Pixel (30, 10) of a 160 x 90 picture lands at 534 * 30 / 160 = 100 and 353 * 10 / 90 = 39 in
    // the viewer after integer division.
    QCOMPARE(Rgb(shown), Rgb(file.pixelColor(30, 10)));
}

void TstPlaybackPictures::walk_data()
{
    QTest::addColumn<QList<CHN_ID>>("channels");
    QTest::addColumn<CHN_ID>("fromChannel");
    QTest::addColumn<int>("fromIndex");
    QTest::addColumn<bool>("next");
    QTest::addColumn<CHN_ID>("toChannel");
    QTest::addColumn<int>("toIndex");
    const QList<CHN_ID> one{kNvr};
    const QList<CHN_ID> two{kNvr, kPtz};
    // The search returns an empty list for kUnknown, so the channel is present in the result but
    // has nothing to stop at.
    const QList<CHN_ID> withEmpty{kNvr, kPtz, kUnknown};
    QTest::newRow("next inside") << two << kNvr << 1 << true << kNvr << 2;
    QTest::newRow("previous inside") << two << kPtz << 3 << false << kPtz << 2;
    // Five pictures per channel give indexes 0 to 4. With a single channel, a step past either end
    // wraps round inside it.
    QTest::newRow("next from the last of one channel") << one << kNvr << 4 << true << kNvr << 0;
    QTest::newRow("previous from the first of one channel") << one << kNvr << 0 << false << kNvr << 4;
    // With two channels a step past the end enters the neighbour: forwards at its first picture,
    // backwards at its last.
    QTest::newRow("next to the next channel") << two << kNvr << 4 << true << kPtz << 0;
    QTest::newRow("next from the last channel") << two << kPtz << 4 << true << kNvr << 0;
    QTest::newRow("previous to the previous channel") << two << kPtz << 0 << false << kNvr << 4;
    QTest::newRow("previous from the first channel") << two << kNvr << 0 << false << kPtz << 4;
    // The empty channel must be skipped wherever it falls in the order, and the wrap must still
    // end at a real picture.
    QTest::newRow("next over a channel without pictures") << withEmpty << kPtz << 4 << true << kNvr << 0;
    QTest::newRow("previous over a channel without pictures") << withEmpty << kNvr << 0 << false << kPtz << 4;
}

void TstPlaybackPictures::walk()
{
    QFETCH(QList<CHN_ID>, channels);
    QFETCH(CHN_ID, fromChannel);
    QFETCH(int, fromIndex);
    QFETCH(bool, next);
    QFETCH(CHN_ID, toChannel);
    QFETCH(int, toIndex);
    const auto result = Search(std::list<CHN_ID>(channels.begin(), channels.end()));
    Show(m_list, m_viewer, result);
    // Sets the starting point of the row. The spy is created afterwards, so it counts nothing but
    // the button click.
    m_viewer->PicturePreview(fromChannel, fromIndex);
    QCOMPARE(m_viewer->CurrentChannel(), fromChannel);
    QSignalSpy changed(m_viewer, &CShowPictureWidget::picture_changed);
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer));
    auto* button = m_viewer->findChild<QPushButton*>(next ? "btnNextPicture" : "btnPrevPicture");
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_viewer->CurrentChannel(), toChannel);
    QCOMPARE(m_viewer->CurrentIndex(), toIndex);
    QVERIFY(m_viewer->HasPicture());
    // One signal per click, even when the step passes over an empty channel or wraps round.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<CHN_ID>(), toChannel);
    QCOMPARE(changed.at(0).at(1).toInt(), toIndex);
    // The list selects the picture the viewer reached.
    TreeItem* current = m_list->Model()->GetCurrentItem();
    QVERIFY(current);
    // The row number alone would not tell the channels apart, so the parent row is checked as
    // well.
    QCOMPARE(current->Parent()->bean.IdValue(), qlonglong(toChannel));
    QCOMPARE(current->Row(), toIndex);
}

void TstPlaybackPictures::listChoice()
{
    Show(m_list, m_viewer, Search({kNvr, kPtz}));
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list));
    TreeViewEx* view = m_list->View();
    // Picture rows need an expanded channel to have a place on screen that can be clicked.
    view->expandAll();
    TreeModel* model = m_list->Model();
    QSignalSpy preview(m_list, &PlaybackPictureView::picture_preview);
    // Created after Show, so the announcement of the first picture is not counted and the final
    // count of zero is meaningful.
    QSignalSpy changed(m_viewer, &CShowPictureWidget::picture_changed);
    // A left press anywhere on a picture row shows it.
    const QModelIndex ptz = model->index(1, 0);
    for (int row : {3, 1}) {
        const QRect rect = view->visualRect(model->index(row, 0, ptz));
        // Both edges and the middle of the row. The second and third press hit a row that is
        // already current, so the choice must be reported on the press and not just when the
        // current row changes.
        for (int x : {rect.left() + 2, rect.center().x(), rect.right() - 2}) {
            QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(x, rect.center().y()));
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(x, rect.center().y()));
            QCOMPARE(preview.count(), 1);
            // takeFirst also empties the spy, so the count of one holds again for the next press.
            QCOMPARE(preview.takeFirst(), QVariantList({QVariant::fromValue(kPtz), row}));
            QCOMPARE(m_viewer->CurrentChannel(), kPtz);
            QCOMPARE(m_viewer->CurrentIndex(), row);
        }
    }
    // A double click does the same.
    const QRect second = view->visualRect(model->index(2, 0, model->index(0, 0)));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, second.center());
    QVERIFY(!preview.isEmpty());
    // A double click includes ordinary presses, so several signals may have come. The last one
    // decides what the viewer shows.
    QCOMPARE(preview.last(), QVariantList({QVariant::fromValue(kNvr), 2}));
    QCOMPARE(m_viewer->CurrentChannel(), kNvr);
    QCOMPARE(m_viewer->CurrentIndex(), 2);
    preview.clear();
    // A channel row does nothing.
    const QRect channel = view->visualRect(ptz);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, channel.center());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, channel.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, channel.center());
    QCOMPARE(preview.count(), 0);
    QCOMPARE(m_viewer->CurrentChannel(), kNvr);
    // The viewer does not report back a choice made in the list.
    QCOMPARE(changed.count(), 0);
}

void TstPlaybackPictures::pictureChangedSelectsLastEqual()
{
    auto result = Search({kNvr});
    SNAP_LIST& list = result[kNvr];
    // The list now has six entries, rows 0 to 5, where the first and the last are equal.
    list.push_back(list.front()); // the first picture once more, at row 5
    m_list->SetPictures(result);
    TreeModel* model = m_list->Model();
    const QModelIndex nvr = model->index(0, 0);
    m_list->PictureChanged(kNvr, 0);
    // Index 0 leads to row 5: the row is found by comparing pictures, and the last equal one wins.
    // Code that takes the index for the row would fail here.
    QCOMPARE(m_list->View()->currentIndex(), model->index(5, 0, nvr));
    // This picture occurs once, so index and row agree again.
    m_list->PictureChanged(kNvr, 3);
    QCOMPARE(m_list->View()->currentIndex(), model->index(3, 0, nvr));
    // Out of the list, or another channel: the selection stays.
    m_list->PictureChanged(kNvr, 6);
    m_list->PictureChanged(kNvr, -1);
    m_list->PictureChanged(kPtz, 0);
    QCOMPARE(m_list->View()->currentIndex(), model->index(3, 0, nvr));
    m_list->ClearPictures();
    // With the list emptied, a late notice from the viewer must be harmless and add no rows.
    m_list->PictureChanged(kNvr, 0);
    QCOMPARE(model->rowCount(), 0);
}

void TstPlaybackPictures::unreadableFile()
{
    QTemporaryDir dir;
    const QString broken = dir.filePath("broken.png");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    auto result = Search({kNvr});
    // Index 1 is a file that exists but cannot be decoded, index 2 one that does not exist. Index
    // 0 stays readable as the starting point.
    std::next(result[kNvr].begin(), 1)->strPath = broken.toStdString();
    std::next(result[kNvr].begin(), 2)->strPath = dir.filePath("missing.png").toStdString();
    Show(m_list, m_viewer, result);
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer));
    QVERIFY(m_viewer->HasPicture());
    const QPoint middle(267, 300);
    // The good picture must differ from the background at this point. Otherwise the later
    // comparisons could pass with a picture still drawn.
    QVERIFY(Rgb(PixelOf(m_viewer, middle)) != Rgb(QColor("#0f1721")));
    for (int index : {1, 2}) {
        m_viewer->PicturePreview(kNvr, index);
        // The viewer moves to the unreadable entry and drops the old picture, so no earlier image
        // stays under the new position.
        QVERIFY(!m_viewer->HasPicture());
        QCOMPARE(Rgb(PixelOf(m_viewer, middle)), Rgb(QColor("#0f1721")));
        // Zoom and drag change nothing visible.
        Wheel(middle, 120);
        Drag(middle, middle + QPoint(-40, -40));
        // With no picture loaded, wheel and drag must leave the plain background at the same
        // point.
        QCOMPARE(Rgb(PixelOf(m_viewer, middle)), Rgb(QColor("#0f1721")));
    }
}

void TstPlaybackPictures::emptyResult()
{
    Show(m_list, m_viewer, Search({kNvr, kPtz}));
    QVERIFY(m_viewer->HasPicture());
    // The page's search finds nothing: every channel asked about has an empty list.
    const auto none = Search({kUnknown});
    // The result is not an empty map but one channel with an empty list, so the viewer has to look
    // past the number of channels.
    QCOMPARE(int(none.size()), 1);
    Show(m_list, m_viewer, none);
    QCOMPARE(m_list->Model()->rowCount(), 0);
    QVERIFY(!m_viewer->HasPicture());
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer));
    QCOMPARE(Rgb(PixelOf(m_viewer, QPoint(267, 300))), Rgb(QColor("#0f1721")));
    QSignalSpy changed(m_viewer, &CShowPictureWidget::picture_changed);
    // With nothing to walk to, both buttons must return quietly, without a signal and without
    // circling through empty channels for ever.
    QTest::mouseClick(m_viewer->findChild<QPushButton*>("btnNextPicture"), Qt::LeftButton);
    QTest::mouseClick(m_viewer->findChild<QPushButton*>("btnPrevPicture"), Qt::LeftButton);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!m_viewer->HasPicture());
    // Leaving picture mode clears both the same way.
    Show(m_list, m_viewer, Search({kNvr}));
    // Show has just announced a picture. Dropping that signal lets the last count stand for the
    // click alone.
    changed.clear();
    m_list->ClearPictures();
    m_viewer->ClearPictures();
    QCOMPARE(m_list->Model()->rowCount(), 0);
    QVERIFY(!m_viewer->HasPicture());
    QTest::mouseClick(m_viewer->findChild<QPushButton*>("btnNextPicture"), Qt::LeftButton);
    QCOMPARE(changed.count(), 0);
}

void TstPlaybackPictures::unknownChannel()
{
    auto result = Search({kNvr});
    // The same files filed under a channel the library does not know.
    SNAP_LIST lost = result[kNvr];
    for (CSnapBean& snap : lost) {
        // The 64-bit id is split into two 32-bit halves: 0x100000063 would give 0x63 as the low
        // part and 1 as the high part. Going through quint64 keeps a sign bit out of the shift.
        snap.uChnLow = unsigned(kUnknown & 0xffffffff);
        snap.uChnHigh = unsigned(quint64(kUnknown) >> 32);
    }
    result[kUnknown] = lost;
    Show(m_list, m_viewer, result);
    // The tree leaves out the channel it cannot resolve, while the viewer, as the next steps show,
    // still walks through its pictures.
    QCOMPARE(m_list->Model()->rowCount(), 1);
    QCOMPARE(Node(m_list->Model()->index(0, 0))->bean.IdValue(), qlonglong(kNvr));
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer));
    m_viewer->PicturePreview(kNvr, 4);
    QTest::mouseClick(m_viewer->findChild<QPushButton*>("btnNextPicture"), Qt::LeftButton);
    // From the last picture of kNvr the walk enters the channel that has no row in the list.
    QCOMPARE(m_viewer->CurrentChannel(), kUnknown);
    QCOMPARE(m_viewer->CurrentIndex(), 0);
    QVERIFY(m_viewer->HasPicture());
    // A second step proves the walk goes on inside that channel and does not fall back to kNvr.
    QTest::mouseClick(m_viewer->findChild<QPushButton*>("btnNextPicture"), Qt::LeftButton);
    QCOMPARE(m_viewer->CurrentIndex(), 1);
}

void TstPlaybackPictures::wheelZoom_data()
{
    QTest::addColumn<int>("stepsUp");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("zoom");
    // A wheel step is worth 0.5, and stepsUp brings the zoom to the starting value: 6 steps give
    // 1.0 + 6 * 0.5 = 4.0, and one more gives 4.5.
    QTest::newRow("1.0 up") << 0 << 120 << 1.5;
    QTest::newRow("4.0 up") << 6 << 120 << 4.5;
    QTest::newRow("4.5 up") << 7 << 120 << 5.0;
    // The upper limit of 5.0 is reached after eight steps. The ninth and tenth must change
    // nothing.
    QTest::newRow("ten steps up") << 9 << 120 << 5.0;
    QTest::newRow("5.0 down") << 8 << -120 << 4.5;
    QTest::newRow("2.0 down") << 2 << -120 << 1.5;
    QTest::newRow("1.5 down") << 1 << -120 << 1.0;
    // The lower limit: the picture never gets smaller than the viewer.
    QTest::newRow("1.0 down") << 0 << -120 << 1.0;
    QTest::newRow("a zero delta counts as down") << 2 << 0 << 1.5;
}

void TstPlaybackPictures::wheelZoom()
{
    QFETCH(int, stepsUp);
    QFETCH(int, delta);
    QFETCH(double, zoom);
    Show(m_list, m_viewer, Search({kNvr}));
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer));
    for (int i = 0; i < stepsUp; ++i)
        Wheel(QPoint(0, 0), 120);
    Wheel(QPoint(0, 0), delta);
    QCOMPARE(m_viewer->Zoom(), zoom);
    // Sizes are cut to whole pixels, not rounded, so 353 * 1.5 = 529.5 becomes 529.
    QCOMPARE(m_viewer->DisplaySize(), QSize(int(534 * zoom), int(353 * zoom)));
    // The cursor was on the top left corner throughout, and that corner stays under it, so the
    // offset never leaves zero.
    QCOMPARE(m_viewer->Offset(), QPoint(0, 0));
}

void TstPlaybackPictures::everyWheelStep()
{
    Show(m_list, m_viewer, Search({kNvr}));
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer));
    // One step up from 1.0 at (100, 100): 801 x 529, the cursor's point kept.
    Wheel(QPoint(100, 100), 120);
    QCOMPARE(m_viewer->Zoom(), 1.5);
    QCOMPARE(m_viewer->DisplaySize(), QSize(801, 529));
    // The point under the cursor was 100 pixels into the picture and is now at 100 * 1.5 = 150, so
    // the picture has to start at 100 - 150 = -50.
    QCOMPARE(m_viewer->Offset(), QPoint(-50, -50));
    // Every step up and then down: the picture point under the cursor stays under it
    // (to a pixel of the larger picture) unless the picture would leave the viewer.
    const QPoint cursor(300, 200);
    for (int delta : {120, -120}) {
        // Nine steps are more than the range needs: from 1.5 upwards 5.0 is reached after seven,
        // and from there down 1.0 after eight. The rest run against the limits.
        for (int step = 0; step < 9; ++step) {
            const double oldZoom = m_viewer->Zoom();
            const QPoint oldOffset = m_viewer->Offset();
            Wheel(cursor, delta);
            const double zoom = m_viewer->Zoom();
            QVERIFY(zoom >= 1.0 && zoom <= 5.0);
            const QSize size = m_viewer->DisplaySize();
            QCOMPARE(size, QSize(int(534 * zoom), int(353 * zoom)));
            const QPoint offset = m_viewer->Offset();
            QVERIFY(offset.x() <= 0 && offset.y() <= 0);
            // The right and bottom edges of the picture must not come inside the viewer, so no
            // strip of background shows.
            QVERIFY(offset.x() + size.width() >= 534 && offset.y() + size.height() >= 353);
            // An edge lying exactly on the viewer's border may have been held there by the limit.
            // The cursor's point can then shift, so the distance check is skipped.
            const bool pinned = offset.x() == 0 || offset.y() == 0 || offset.x() + size.width() == 534
                || offset.y() + size.height() == 353;
            if (!pinned) {
                const double ratio = zoom / oldZoom;
                // From 1.5 to 2.0 with offset -50, the cursor at 300 is 350 pixels into the
                // picture, which grows to 466.7. The new offset is then about -166, and cutting to
                // whole pixels costs less than one.
                QVERIFY(qAbs((cursor.x() - offset.x()) - (cursor.x() - oldOffset.x()) * ratio) < 1.0);
                QVERIFY(qAbs((cursor.y() - offset.y()) - (cursor.y() - oldOffset.y()) * ratio) < 1.0);
            }
        }
    }
    QCOMPARE(m_viewer->Zoom(), 1.0);
    // At zoom 1.0 picture and viewer are the same size, which leaves zero as the only offset
    // without a gap.
    QCOMPARE(m_viewer->Offset(), QPoint(0, 0));
}

void TstPlaybackPictures::panLimits_data()
{
    QTest::addColumn<int>("stepsUp");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("1.0 left") << 0 << QPoint(-80, -60) << QPoint(0, 0);
    QTest::newRow("1.0 right") << 0 << QPoint(80, 60) << QPoint(0, 0);
    QTest::newRow("2.0 inside") << 2 << QPoint(-100, -60) << QPoint(-100, -60);
    // The furthest offset is viewer size minus picture size: 534 - 1068 = -534 and 353 - 706 =
    // -353 at zoom 2.0.
    QTest::newRow("2.0 beyond the far ends") << 2 << QPoint(-900, -900) << QPoint(-534, -353);
    QTest::newRow("2.0 beyond the near ends") << 2 << QPoint(300, 300) << QPoint(0, 0);
    // The axes are limited separately: x stops at its end while y keeps its small move.
    QTest::newRow("2.0 to the far x end only") << 2 << QPoint(-534, -10) << QPoint(-534, -10);
    // At 5.0 the picture is 2670 x 1765, which gives 534 - 2670 = -2136 and 353 - 1765 = -1412.
    QTest::newRow("5.0 beyond the far ends") << 8 << QPoint(-5000, -5000) << QPoint(-2136, -1412);
}

void TstPlaybackPictures::panLimits()
{
    QFETCH(int, stepsUp);
    QFETCH(QPoint, move);
    QFETCH(QPoint, offset);
    Show(m_list, m_viewer, Search({kNvr}));
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer));
    for (int i = 0; i < stepsUp; ++i)
        Wheel(QPoint(0, 0), 120);
    // Zooming at the corner keeps the offset at zero, so the expected offsets can be read as the
    // move itself, cut to the limits.
    QCOMPARE(m_viewer->Offset(), QPoint(0, 0));
    // Dragging in two halves ends where one drag would.
    const QPoint start(267, 176);
    Drag(start, start + move / 2);
    // The second part is the remainder, not another half, so the two add up to the full move even
    // if halving rounds. It starts from the same point, so the offset must carry over from the
    // first drag.
    Drag(start, start + move - move / 2);
    QCOMPARE(m_viewer->Offset(), offset);
    // Back the other way, past the near ends.
    Drag(start, start + QPoint(3000, 3000));
    // 3000 is more than the largest offset in the table, 2136, so this reaches the near ends from
    // any row.
    QCOMPARE(m_viewer->Offset(), QPoint(0, 0));
}

void TstPlaybackPictures::resizeUndoesZoom()
{
    Show(m_list, m_viewer, Search({kNvr}));
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer));
    Wheel(QPoint(200, 150), 120);
    Wheel(QPoint(200, 150), 120);
    Drag(QPoint(200, 150), QPoint(150, 100));
    // Makes sure there is something to undo. Two steps at (200, 150) give the offset (-200, -150),
    // and the drag adds (-50, -50).
    QVERIFY(m_viewer->Offset() != QPoint(0, 0));
    m_viewer->resize(600, 400);
    // The resize of a shown window may take effect only after the event loop has run, so the size
    // is polled. Once it fits, zoom and offset must already be reset.
    QTRY_COMPARE_WITH_TIMEOUT(m_viewer->DisplaySize(), QSize(600, 400), kServiceWaitMs);
    QCOMPARE(m_viewer->Zoom(), 1.0);
    QCOMPARE(m_viewer->Offset(), QPoint(0, 0));
}

void TstPlaybackPictures::mouseMoveSignal()
{
    Show(m_list, m_viewer, Search({kNvr}));
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer));
    QSignalSpy moved(m_viewer, &CShowPictureWidget::mouse_move);
    for (int i = 0; i < 3; ++i) {
        // No button is held, so a plain hover has to emit the signal too, once for each move.
        QMouseEvent move(QEvent::MouseMove, QPointF(100 + i, 100), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_viewer, &move);
    }
    QCOMPARE(moved.count(), 3);
    Drag(QPoint(100, 100), QPoint(120, 120));
    // Drag sends a press, one move and a release. Just the move counts, which takes the total from
    // 3 to 4.
    QCOMPARE(moved.count(), 4);
    // A drag must not leave another pointer shape behind.
    QCOMPARE(m_viewer->cursor().shape(), Qt::ArrowCursor);
}

void TstPlaybackPictures::modelTester()
{
    // Attached to the empty model before any result. The second Show replaces a filled tree with a
    // smaller one, the case where stale indexes would be noticed, and clearing ends the run.
    QAbstractItemModelTester tester(m_list->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    Show(m_list, m_viewer, Search({kNvr, kPtz}));
    Show(m_list, m_viewer, Search({kPtz}));
    m_list->ClearPictures();
}

HALVERN_TEST_MAIN(TstPlaybackPictures)
#include "tst_playback_pictures.moc"
} // namespace tst_playback_pictures
