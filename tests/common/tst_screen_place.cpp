// Windows the client places itself, kept wholly inside the screen that holds the window
// they open from: frameless dialogs, the message box over a window, the date edit's
// calendar.
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "custom_calendar.h"
#include "custom_edit.h"
#include "dialog_ex.h"
#include "my_messag_box.h"
#include "test_main.h"

namespace tst_screen_place {

namespace {

QRect Screen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The message box's frame while it is up over a 200 x 100 window whose frame's top-left
// is at; answered at once, or rejected after 3 s so that a failing case cannot hang.
QRect MessageBoxOver(const QPoint& at)
{
    QWidget window;
    window.resize(200, 100);
    window.move(at);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return QRect();
    QRect frame;
    QTimer::singleShot(0, [&frame] {
        MyMessagBox* box = MyMessagBox::GetInstance();
        frame = box->frameGeometry();
        box->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { MyMessagBox::GetInstance()->reject(); });
    guard.start(3000);
    MyMessagBox::ShowMessage(2, QStringLiteral("Delete the selected device?"), &window);
    return frame;
}

// The calendar's frame, opened from a date edit at the top-left of a 300 x 100 window
// whose frame's top-left is at; below the edit when above is false.
QRect CalendarBesides(const QPoint& at, bool above)
{
    QWidget window;
    window.resize(300, 100);
    auto* edit = new CustomDateTimeEdit(&window);
    edit->setGeometry(20, 40, 200, 26);
    edit->SetPopupAbove(above);
    window.move(at);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return QRect();
    QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(edit->width() - 6, 5));
    auto* calendar = edit->findChild<CustomCalendar*>();
    const QRect frame = calendar && calendar->isVisible() ? calendar->frameGeometry() : QRect();
    if (calendar)
        calendar->hide();
    return frame;
}

} // namespace

using Open = std::function<QRect()>;
} // namespace tst_screen_place
Q_DECLARE_METATYPE(tst_screen_place::Open)
namespace tst_screen_place {

class TstScreenPlace : public QObject
{
    Q_OBJECT
private slots:
    void dialogKeptInside_data();
    void dialogKeptInside();
    void windowsOpenInsideScreen_data();
    void windowsOpenInsideScreen();
};

void TstScreenPlace::dialogKeptInside_data()
{
    // A 300 x 200 dialog moved there before it shows, on the 800 x 600 screen.
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QPoint>("shown");
    QTest::newRow("inside: stays") << QPoint(120, 80) << QPoint(120, 80);
    QTest::newRow("past the right edge") << QPoint(700, 80) << QPoint(500, 80);
    QTest::newRow("past the lower edge") << QPoint(120, 550) << QPoint(120, 400);
    QTest::newRow("past the left edge") << QPoint(-200, 80) << QPoint(0, 80);
    QTest::newRow("past the upper edge") << QPoint(120, -150) << QPoint(120, 0);
    QTest::newRow("past the lower right corner") << QPoint(790, 590) << QPoint(500, 400);
    QTest::newRow("wholly off the screen") << QPoint(2000, 1500) << QPoint(500, 400);
}

// A frameless dialog shows where it was moved, or as near as it fits inside the screen.
void TstScreenPlace::dialogKeptInside()
{
    QFETCH(QPoint, wanted);
    QFETCH(QPoint, shown);
    QCOMPARE(Screen(), QRect(0, 0, 800, 600));
    DialogEx dialog(nullptr);
    dialog.resize(300, 200);
    dialog.move(wanted);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.frameGeometry(), QRect(shown, QSize(300, 200)));
}

void TstScreenPlace::windowsOpenInsideScreen_data()
{
    QTest::addColumn<Open>("open");
    QTest::newRow("message box over a window in the lower right corner") << Open([] { return MessageBoxOver(QPoint(650, 530)); });
    QTest::newRow("message box over a window in the upper left corner") << Open([] { return MessageBoxOver(QPoint(-120, -60)); });
    QTest::newRow("calendar below an edit at the lower edge") << Open([] { return CalendarBesides(QPoint(100, 520), false); });
    QTest::newRow("calendar above an edit at the upper edge") << Open([] { return CalendarBesides(QPoint(100, 0), true); });
    QTest::newRow("calendar of an edit at the right edge") << Open([] { return CalendarBesides(QPoint(650, 200), true); });
}

// The message box and the calendar lie wholly inside the screen, wherever their window is.
void TstScreenPlace::windowsOpenInsideScreen()
{
    QFETCH(Open, open);
    const QRect frame = open();
    QVERIFY(frame.isValid());
    QVERIFY2(Screen().contains(frame),
        qPrintable(QStringLiteral("%1, %2 %3 x %4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
}

HALVERN_TEST_MAIN(TstScreenPlace)
#include "tst_screen_place.moc"
} // namespace tst_screen_place
