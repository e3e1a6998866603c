// The frameless dialog base and its title bar: resize zones, dragging, maximise,
// restore and close.
#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "dialog_ex.h"
#include "dialog_title.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_dialog_ex {

namespace {

// Reaches the dialog's own mouse handlers: without mouse tracking the application
// drops button-less moves before they reach the dialog.
class TestDialog : public DialogEx
{
public:
    TestDialog() : DialogEx(nullptr) { }
    DialogTitle* Title() const { return m_pTitle; }
    // Calls the protected handler directly, so no event filter or event queue is involved. The
    // local position is worked out from the dialog's current place on each call, so global points
    // stay right after a resize has moved the dialog. With no buttons it is a hover.
    void Move(const QPoint& global, Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent e(QEvent::MouseMove, mapFromGlobal(global), global, Qt::NoButton, buttons, Qt::NoModifier);
        mouseMoveEvent(&e);
    }
    void Press(const QPoint& global)
    {
        QMouseEvent e(
            QEvent::MouseButtonPress, mapFromGlobal(global), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        mousePressEvent(&e);
    }
    void Release(const QPoint& global)
    {
        // After a release the held buttons no longer include the left one, so the event names it
        // as its button but leaves it out of the button state.
        QMouseEvent e(
            QEvent::MouseButtonRelease, mapFromGlobal(global), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        mouseReleaseEvent(&e);
    }
    // Drags from one global point to another with the left button.
    void Drag(const QPoint& from, const QPoint& to)
    {
        // The hover comes before the press, as with a real pointer, so the dialog sees the
        // starting point with no button held first.
        Move(from);
        Press(from);
        Move(to, Qt::LeftButton);
        Release(to);
    }
};

// Delivers the move through sendEvent, so it takes the title bar's full event path. The local
// point is mapped to global when called: once the window has moved, the same local point means
// another place on screen.
void SendTitleMove(QWidget* title, const QPoint& local, Qt::MouseButtons buttons)
{
    QMouseEvent e(QEvent::MouseMove, local, title->mapToGlobal(local), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(title, &e);
}

// Looks the button up by object name at any depth. The result is null if no child has that name,
// and callers other than constructionContract use it unchecked.
QPushButton* MaxButton(TestDialog& d)
{
    return d.findChild<QPushButton*>("FrameMaxRestore");
}

} // namespace

// QtTest runs each private slot as a test and takes the rows of a test from the slot of the same
// name with _data added. Apart from zones(), each test builds its own dialog, so no state passes
// between them. Points are global screen pixels, so the window must really land at the geometry
// asked for.
class TstDialogEx : public QObject
{
    Q_OBJECT
private slots:
    void constructionContract();
    void zones_data();
    void zones();
    void cursorFollowsZone();
    void leftEdgeStopsAtMinimumWidth();
    void cornerDragResizes();
    void fixedDialogNeverResizes_data();
    void fixedDialogNeverResizes();
    void titleGeometryNormalAndMaximised();
    void doubleClickNearButtonsDoesNothing();
    void titleDragMovesWindowUnlessMaximised();
    void closeMaximisedRestoresThenRejects();
    void maximiseForbidden();
};

// Checks what holds straight after construction: the dialog is never shown here, so nothing may
// depend on a show or on the window system.
void TstDialogEx::constructionContract()
{
    TestDialog d;
    QCOMPARE(d.objectName(), QString("DialogBK"));
    // The flags are compared as one whole number, so an extra flag fails the test just as a
    // missing one does.
    QCOMPARE(int(d.windowFlags()), 0xC01);
    QCOMPARE(d.contentsMargins(), QMargins(1, 1, 1, 1));
    QVERIFY(!d.hasMouseTracking());
    DialogTitle* title = d.Title();
    QCOMPARE(title->pos(), QPoint(1, 1));
    QCOMPARE(title->objectName(), QString("DialogTitle"));
    QCOMPARE(int(title->windowFlags()), 0x800);
    QVERIFY(title->findChild<QFrame*>("FrameTitle"));
    QVERIFY(title->findChild<QPushButton*>("FrameClose"));
    QPushButton* maxBtn = MaxButton(d);
    // The null check comes first, so a missing button fails the test instead of crashing it.
    QVERIFY(maxBtn && maxBtn->isCheckable() && !maxBtn->isChecked());
    QCOMPARE(title->GetMaxButton(), maxBtn);
    QCOMPARE(title->findChild<QFrame*>("titleFrame")->frameShape(), QFrame::NoFrame);

    // The title bar's signals reach the dialog through the renamed buttons.
    QSignalSpy maxSig(title, &DialogTitle::maxWdtSig);
    // Both signals are watched while only one button is clicked, so crossed connections would show
    // up as a wrong count on either spy.
    QSignalSpy closeSig(title, &DialogTitle::closeWdtSig);
    title->findChild<QPushButton*>("FrameClose")->click();
    QCOMPARE(closeSig.count(), 1);
    QCOMPARE(maxSig.count(), 0);
}

// A zone reaches from 2 pixels outside an edge to 4 inside it. For the left edge at x 100 that is
// 98 to 104, for the right edge at 499 it is 495 to 501. The rows sit on the last pixel that
// counts and on the first that does not.
void TstDialogEx::zones_data()
{
    // Dialog pixels span x 100..499 and y 100..399.
    QTest::addColumn<QPoint>("pointer");
    // Zone and cursor travel as plain ints, which the test table can store without registering the
    // enum types.
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("cursor");
    QTest::newRow("4 inside left and top")
        << QPoint(104, 104) << int(DialogEx::ZoneTopLeft) << int(Qt::SizeFDiagCursor);
    QTest::newRow("2 outside left and top") << QPoint(98, 98) << int(DialogEx::ZoneTopLeft) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right") << QPoint(495, 395) << int(DialogEx::ZoneBottomRight) << int(Qt::SizeFDiagCursor);
    // The row 401 is 2 below the last pixel row, 399, and still counts, while 402 further down is
    // the first that does not.
    QTest::newRow("bottom-left") << QPoint(100, 401) << int(DialogEx::ZoneBottomLeft) << int(Qt::SizeBDiagCursor);
    QTest::newRow("top-right") << QPoint(501, 100) << int(DialogEx::ZoneTopRight) << int(Qt::SizeBDiagCursor);
    QTest::newRow("left") << QPoint(104, 250) << int(DialogEx::ZoneLeft) << int(Qt::SizeHorCursor);
    QTest::newRow("5 inside left") << QPoint(105, 250) << int(DialogEx::ZoneNone) << int(Qt::ArrowCursor);
    QTest::newRow("3 outside left") << QPoint(97, 250) << int(DialogEx::ZoneNone) << int(Qt::ArrowCursor);
    QTest::newRow("right") << QPoint(495, 250) << int(DialogEx::ZoneRight) << int(Qt::SizeHorCursor);
    QTest::newRow("5 inside right") << QPoint(494, 250) << int(DialogEx::ZoneNone) << int(Qt::ArrowCursor);
    QTest::newRow("top") << QPoint(300, 98) << int(DialogEx::ZoneTop) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << QPoint(300, 401) << int(DialogEx::ZoneBottom) << int(Qt::SizeVerCursor);
    QTest::newRow("3 outside bottom") << QPoint(300, 402) << int(DialogEx::ZoneNone) << int(Qt::ArrowCursor);
    QTest::newRow("middle") << QPoint(300, 250) << int(DialogEx::ZoneNone) << int(Qt::ArrowCursor);
}

// Both calls are static and work on plain values, so the table is checked without a window or a
// screen.
void TstDialogEx::zones()
{
    QFETCH(QPoint, pointer);
    QFETCH(int, zone);
    QFETCH(int, cursor);
    const QRect frame(100, 100, 400, 300);
    QCOMPARE(int(DialogEx::ZoneAt(frame, pointer)), zone);
    QCOMPARE(int(DialogEx::ZoneCursor(DialogEx::ResizeZone(zone))), cursor);
}

void TstDialogEx::cursorFollowsZone()
{
    TestDialog d;
    d.setGeometry(100, 100, 400, 300);
    d.show();
    // The window system may place the window late. Move() maps global points through the dialog's
    // position, so the geometry has to settle before any pointer event is sent.
    QTRY_COMPARE_WITH_TIMEOUT(d.geometry(), QRect(100, 100, 400, 300), kServiceWaitMs);
    d.Move(QPoint(104, 104));
    QCOMPARE(d.cursor().shape(), Qt::SizeFDiagCursor);
    d.Move(QPoint(105, 250));
    QCOMPARE(d.cursor().shape(), Qt::ArrowCursor);
    // 398 lies in the bottom strip, 395 to 401, and sets a resize cursor again, so that the leave
    // event below has something to reset.
    d.Move(QPoint(300, 398));
    QCOMPARE(d.cursor().shape(), Qt::SizeVerCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&d, &leave);
    QCOMPARE(d.cursor().shape(), Qt::ArrowCursor);
}

void TstDialogEx::leftEdgeStopsAtMinimumWidth()
{
    // The new left edge is one pixel left of the pointer: 200 gives 199. The right edge stays at
    // 499, so the width is 500 - 199 = 301.
    QCOMPARE(DialogEx::ResizedGeometry(
                 QRect(100, 100, 400, 300), DialogEx::ZoneLeft, QPoint(200, 250), QSize(200, 100), QSize(1000, 1000)),
        QRect(199, 100, 301, 300));

    TestDialog d;
    d.setMinimumSize(200, 100);
    d.setGeometry(100, 100, 400, 300);
    d.show();
    QTRY_COMPARE_WITH_TIMEOUT(d.geometry(), QRect(100, 100, 400, 300), kServiceWaitMs);
    // The press at 101 is inside the left zone, 98 to 104. The result must match the static
    // calculation above.
    d.Drag(QPoint(101, 250), QPoint(200, 250));
    QTRY_COMPARE_WITH_TIMEOUT(d.geometry(), QRect(199, 100, 301, 300), kServiceWaitMs);
    // Further right the width would fall to the minimum: the left edge stays and
    // the right edge does not move.
    d.Drag(QPoint(200, 250), QPoint(400, 250));
    QCoreApplication::processEvents(); // the window system's answers, if any
    // The pointer at 400 would put the left edge at 399 and leave a width of 101, below the
    // minimum of 200. The move is dropped as a whole: it is not cut down to a width of exactly
    // 200, which would put the left edge at 300.
    QCOMPARE(d.geometry(), QRect(199, 100, 301, 300));
}

void TstDialogEx::cornerDragResizes()
{
    TestDialog d;
    d.setGeometry(100, 100, 400, 300);
    d.show();
    QTRY_COMPARE_WITH_TIMEOUT(d.geometry(), QRect(100, 100, 400, 300), kServiceWaitMs);
    // The right and bottom edges land one pixel beyond the pointer: 549 gives a right edge of 550,
    // so the width is 550 - 100 + 1 = 451, and 449 gives a height of 351 in the same way.
    d.Drag(QPoint(498, 398), QPoint(549, 449));
    QTRY_COMPARE_WITH_TIMEOUT(d.geometry(), QRect(100, 100, 451, 351), kServiceWaitMs);
    // The opposite corner must stay at (550, 450) while the top left goes to (80, 70): 550 - 80 +
    // 1 = 471 wide and 450 - 70 + 1 = 381 high.
    d.Drag(QPoint(101, 101), QPoint(81, 71));
    QTRY_COMPARE_WITH_TIMEOUT(d.geometry(), QRect(80, 70, 471, 381), kServiceWaitMs);
    // A drag on the body (zone none) changes nothing.
    d.Drag(QPoint(300, 250), QPoint(320, 270));
    QCoreApplication::processEvents(); // the window system's answers, if any
    QCOMPARE(d.geometry(), QRect(80, 70, 471, 381));
}

void TstDialogEx::fixedDialogNeverResizes_data()
{
    QTest::addColumn<bool>("fixedSize");
    QTest::newRow("minimum equals maximum") << true;
    QTest::newRow("fixed horizontal policy") << false;
}

void TstDialogEx::fixedDialogNeverResizes()
{
    QFETCH(bool, fixedSize);
    TestDialog d;
    // Two separate ways to be fixed: equal size limits, or a fixed horizontal policy with the
    // limits left open. Either one alone has to switch off resizing and maximising.
    if (fixedSize)
        d.setFixedSize(400, 300);
    else
        d.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    d.setGeometry(100, 100, 400, 300);
    d.show();
    QTRY_COMPARE_WITH_TIMEOUT(d.geometry(), QRect(100, 100, 400, 300), kServiceWaitMs);
    QVERIFY(!MaxButton(d)->isVisible());

    // This point is the top left corner pixel, which would give a diagonal cursor on a resizable
    // dialog.
    d.Move(QPoint(100, 100));
    QCOMPARE(d.cursor().shape(), Qt::ArrowCursor);
    d.Drag(QPoint(499, 399), QPoint(600, 500));
    QTest::mouseDClick(d.Title(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    // Calls the slot directly, since the hidden button cannot show whether the slot itself
    // refuses.
    d.OnMaxWindow();
    // One check after the corner drag, the double click and the slot call covers all three,
    // because none of them may leave a change behind.
    QCoreApplication::processEvents(); // the window system's answers, if any
    QCOMPARE(d.geometry(), QRect(100, 100, 400, 300));
    QVERIFY(!d.isMaximized());
    QVERIFY(!d.Title()->m_bMax);
}

void TstDialogEx::titleGeometryNormalAndMaximised()
{
    TestDialog d;
    // Both calls set the title text; the later one, setWindowTitle, has to win.
    d.SetTitle("Set before show");
    d.setWindowTitle("Device List");
    d.setGeometry(50, 60, 400, 300);
    d.show();
    QCOMPARE(d.Title()->GetTitle(), QString("Device List"));
    QVERIFY(MaxButton(d)->isVisible());
    // The title bar lies inside the one-pixel margins: 400 - 2 = 398 wide, starting at (1, 1).
    QTRY_COMPARE_WITH_TIMEOUT(d.Title()->geometry(), QRect(1, 1, 398, 30), kServiceWaitMs);

    MaxButton(d)->click();
    QTRY_VERIFY_WITH_TIMEOUT(d.isMaximized(), kServiceWaitMs);
    // Waited for separately, since the maximised state can be reported before the new size
    // arrives.
    QTRY_COMPARE_WITH_TIMEOUT(d.geometry(), QGuiApplication::primaryScreen()->availableGeometry(), kServiceWaitMs);
    QCOMPARE(d.Title()->geometry(), QRect(0, 0, d.width(), 30));
    QCOMPARE(d.contentsMargins(), QMargins(0, 0, 0, 0));
    QVERIFY(MaxButton(d)->isChecked());
    QVERIFY(d.Title()->m_bMax);
    // While maximised the edges give no zone and change no cursor.
    d.setCursor(Qt::IBeamCursor);
    // The I-beam belongs to no zone and is not the arrow either, so finding it unchanged proves
    // that the dialog did not set a cursor at all.
    d.Move(d.geometry().topLeft());
    QCOMPARE(d.cursor().shape(), Qt::IBeamCursor);

    MaxButton(d)->click();
    QTRY_COMPARE_WITH_TIMEOUT(d.geometry(), QRect(50, 60, 400, 300), kServiceWaitMs);
    QCOMPARE(d.Title()->geometry(), QRect(1, 1, 398, 30));
    QCOMPARE(d.contentsMargins(), QMargins(1, 1, 1, 1));
    QVERIFY(!MaxButton(d)->isChecked());
    QVERIFY(!d.Title()->m_bMax);
}

void TstDialogEx::doubleClickNearButtonsDoesNothing()
{
    TestDialog d;
    d.setGeometry(50, 60, 400, 300);
    d.show();
    DialogTitle* title = d.Title();
    // The limit is measured from the right end of the title bar, so the points below are only
    // right once the bar has its final width.
    QTRY_COMPARE_WITH_TIMEOUT(title->width(), 398, kServiceWaitMs);
    QSignalSpy maxSig(title, &DialogTitle::maxWdtSig);
    // The last 70 pixels, x 328 to 397, belong to the buttons. 328 is the first of them and is
    // ignored; 327 is the last pixel where a double click counts.
    QTest::mouseDClick(title, Qt::LeftButton, Qt::NoModifier, QPoint(398 - 70, 10));
    QCOMPARE(maxSig.count(), 0);
    QTest::mouseDClick(title, Qt::LeftButton, Qt::NoModifier, QPoint(398 - 71, 10));
    QCOMPARE(maxSig.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(d.isMaximized(), kServiceWaitMs);
}

void TstDialogEx::titleDragMovesWindowUnlessMaximised()
{
    TestDialog d;
    d.setGeometry(50, 60, 400, 300);
    d.show();
    DialogTitle* title = d.Title();
    QTRY_COMPARE_WITH_TIMEOUT(d.pos(), QPoint(50, 60), kServiceWaitMs);

    QTest::mousePress(title, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    // The pointer moves by (25, 30) from the press point, so the window goes from (50, 60) to (75,
    // 90).
    SendTitleMove(title, QPoint(45, 40), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(d.pos(), QPoint(75, 90), kServiceWaitMs);
    QTest::mouseRelease(title, Qt::LeftButton, Qt::NoModifier, QPoint(45, 40));
    // After the release a move does nothing.
    SendTitleMove(title, QPoint(60, 60), Qt::LeftButton);
    // The move just sent still claims a held left button, so the title bar must go by its own
    // record of the drag, which the release ended.
    QCoreApplication::processEvents(); // the window system's answers, if any
    QCOMPARE(d.pos(), QPoint(75, 90));
    // A press on the buttons' 70 pixels starts no drag.
    QTest::mousePress(title, Qt::LeftButton, Qt::NoModifier, QPoint(title->width() - 70, 10));
    // If a drag had started, this would shift the window by (30, 20) to (105, 110).
    SendTitleMove(title, QPoint(title->width() - 40, 30), Qt::LeftButton);
    QCoreApplication::processEvents(); // the window system's answers, if any
    QCOMPARE(d.pos(), QPoint(75, 90));
    QTest::mouseRelease(title, Qt::LeftButton);

    d.OnMaxWindow();
    QTRY_COMPARE_WITH_TIMEOUT(d.geometry(), QGuiApplication::primaryScreen()->availableGeometry(), kServiceWaitMs);
    const QPoint maxPos = d.pos();
    // The same press point started a drag in the normal state, so only the maximised state can
    // make the difference here.
    QTest::mousePress(title, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    SendTitleMove(title, QPoint(60, 50), Qt::LeftButton);
    QCoreApplication::processEvents(); // the window system's answers, if any
    QCOMPARE(d.pos(), maxPos);
}

void TstDialogEx::closeMaximisedRestoresThenRejects()
{
    TestDialog d;
    d.setGeometry(50, 60, 400, 300);
    d.show();
    QTRY_COMPARE_WITH_TIMEOUT(d.geometry(), QRect(50, 60, 400, 300), kServiceWaitMs);
    d.OnMaxWindow();
    QTRY_VERIFY_WITH_TIMEOUT(d.isMaximized(), kServiceWaitMs);

    QRect geometryAtReject;
    // The geometry is taken inside the signal, which proves that the restore comes before the
    // rejection and not merely some time before the test looks.
    connect(&d, &QDialog::rejected, [&] { geometryAtReject = d.geometry(); });
    QSignalSpy rejected(&d, &QDialog::rejected);
    d.findChild<QPushButton*>("FrameClose")->click();
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(geometryAtReject, QRect(50, 60, 400, 300));
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));

    // Showing the dialog again must bring it up in the normal state, with no margins or title
    // width left over from the maximised one.
    d.show();
    QTRY_COMPARE_WITH_TIMEOUT(d.geometry(), QRect(50, 60, 400, 300), kServiceWaitMs);
    QVERIFY(!d.isMaximized());
    QCOMPARE(d.contentsMargins(), QMargins(1, 1, 1, 1));
    QCOMPARE(d.Title()->geometry(), QRect(1, 1, 398, 30));
}

void TstDialogEx::maximiseForbidden()
{
    TestDialog d;
    d.SetMaxEnable(true);
    d.setGeometry(50, 60, 400, 300);
    d.show();
    // The button is hidden whatever the argument; maximising stays allowed.
    QVERIFY(!MaxButton(d)->isVisible());
    d.OnMaxWindow();
    QTRY_VERIFY_WITH_TIMEOUT(d.isMaximized(), kServiceWaitMs);
    // The same slot works as a toggle: the first call maximises and the second restores.
    d.OnMaxWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!d.isMaximized(), kServiceWaitMs);

    d.SetMaxEnable(false);
    d.OnMaxWindow();
    QCoreApplication::processEvents(); // the window system's answers, if any
    QVERIFY(!d.isMaximized());
    // The corner pixel would normally give a diagonal cursor. With maximising forbidden the resize
    // zones are off as well.
    d.Move(QPoint(50, 60));
    QCOMPARE(d.cursor().shape(), Qt::ArrowCursor);
}

HALVERN_TEST_MAIN(TstDialogEx)
#include "tst_dialog_ex.moc"
} // namespace tst_dialog_ex
