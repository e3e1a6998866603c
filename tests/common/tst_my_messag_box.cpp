// The application's message box: buttons per type, answers, placement and the
// single instance.
#include <QDesktopWidget>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>
#include <functional>

#include "dialog_title.h"
#include "my_messag_box.h"
#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_my_messag_box {

namespace {

// Drives a modal message box from inside its own event loop and checks what it showed and what it
// returned. Run queues a callback and then blocks in ShowMessage; once the box is up, the callback
// copies its state into a Seen and answers it by a button, a key or the title bar. The tests share
// the one box that GetInstance hands out, so init clears queued answers and releases the box
// before each test function and data row. Geometry and text are also checked without the loop,
// through SetMessage and PlaceOnScreen.
struct Seen {
    QString ok;
    QString cancel;
    bool cancelVisible = false;
    QString text;
    bool modal = false;
};

// Asks for the instance on every call, so it finds the buttons of a box rebuilt after
// ReleaseInstance. Callers use the result unchecked, so the name must be that of an existing
// child.
QPushButton* Button(const char* name)
{
    return MyMessagBox::GetInstance()->findChild<QPushButton*>(name);
}

// Runs ShowMessage, records the box while it is up and answers it with answer.
// A box still open after 3 s is rejected, so a failing case cannot hang the run.
int Run(int type, const QString& text, const std::function<void(MyMessagBox*)>& answer, Seen* seen = nullptr)
{
    // The zero timer can fire only when an event loop runs, which is inside ShowMessage below. The
    // lambda copies the seen pointer; the caller's Seen stays alive because Run blocks until the
    // box is answered.
    QTimer::singleShot(0, [=] {
        MyMessagBox* box = MyMessagBox::GetInstance();
        if (seen) {
            seen->ok = Button("btnOk")->text();
            seen->cancel = Button("btnCancel")->text();
            // The label is read even when the button is hidden, so a row can expect the text
            // "Cancel" together with cancelShown false.
            seen->cancelVisible = Button("btnCancel")->isVisible();
            seen->text = box->findChild<QLabel*>("Poplabel")->text();
            // Being visible is not enough: a box opened with plain show() would not be the active
            // modal widget.
            seen->modal = box->isVisible() && QApplication::activeModalWidget() == box;
        }
        // The answer has to close the box, or ShowMessage goes on waiting until the guard fires.
        answer(box);
    });
    // A local timer stops when Run returns, so it cannot reject the box of a later Run.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { MyMessagBox::GetInstance()->reject(); });
    guard.start(3000);
    return MyMessagBox::ShowMessage(type, text);
}

// The unused parameter gives the function the signature that Answer needs.
void ClickOk(MyMessagBox*)
{
    Button("btnOk")->click();
}
void ClickCancel(MyMessagBox*)
{
    Button("btnCancel")->click();
}
void PressEscape(MyMessagBox* box)
{
    QTest::keyClick(box, Qt::Key_Escape);
}
void CloseFromTitle(MyMessagBox* box)
{
    box->findChild<QPushButton*>("FrameClose")->click();
}

} // namespace

using Answer = std::function<void(MyMessagBox*)>;
} // namespace tst_my_messag_box
// The macro specialises a Qt template and must stand at global scope, hence the namespace closed
// and reopened around it. Without it Answer could not be a test data column.
Q_DECLARE_METATYPE(tst_my_messag_box::Answer)
namespace tst_my_messag_box {

class TstMyMessagBox : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void formContract();
    void buttonsAndAnswers_data();
    void buttonsAndAnswers();
    void secondButtonComesBack();
    void placement_data();
    void placement();
    void placedOnMainWindowScreenOnly();
    void neverMaximisesOrResizes();
    void dragByBody();
    void releaseBuildsFreshBox();
    void testAnswerSkipsTheBox();
    void errorIcon();
};

void TstMyMessagBox::init()
{
    // A failed check returns early and may leave answers queued; the next ShowMessage would take
    // one instead of waiting for the click.
    MyMessagBox::ClearTestAnswers();
    MyMessagBox::ReleaseInstance();
}

void TstMyMessagBox::formContract()
{
    MyMessagBox* box = MyMessagBox::GetInstance();
    QCOMPARE(MyMessagBox::GetInstance(), box);
    // The base's name stays: the form only names a dialog that has none.
    QCOMPARE(box->objectName(), QString("DialogBK"));
    QCOMPARE(int(box->windowFlags()), 0x803);
    // Without a parent no other widget deletes the box; its life ends with ReleaseInstance.
    QVERIFY(!box->parent());
    QCOMPARE(box->windowTitle(), QString("Message"));
    QVERIFY(box->findChild<QPushButton*>("PopIcon"));
    QVERIFY(box->findChild<QLabel*>("Poplabel")->wordWrap());
    QCOMPARE(Button("btnOk")->size(), QSize(70, 25));
    QCOMPARE(Button("btnOk")->text(), QString("OK"));
    QCOMPARE(Button("btnCancel")->text(), QString("Cancel"));
}

// Type 2 shows OK alone, type 1 Yes and No, type 0 OK and Cancel; 7 is expected to look like 0.
// The first button returns 1; the second button, Escape and the title's close return 0.
void TstMyMessagBox::buttonsAndAnswers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<bool>("cancelShown");
    // The function is wrapped in Answer because a data value must have exactly its column's type;
    // a bare function pointer would not match.
    QTest::newRow("2 OK") << 2 << Answer(ClickOk) << 1 << "OK"
                          << "Cancel" << false;
    QTest::newRow("2 Escape") << 2 << Answer(PressEscape) << 0 << "OK"
                              << "Cancel" << false;
    QTest::newRow("2 title close") << 2 << Answer(CloseFromTitle) << 0 << "OK"
                                   << "Cancel" << false;
    QTest::newRow("1 Yes") << 1 << Answer(ClickOk) << 1 << "Yes"
                           << "No" << true;
    QTest::newRow("1 No") << 1 << Answer(ClickCancel) << 0 << "Yes"
                          << "No" << true;
    QTest::newRow("0 OK") << 0 << Answer(ClickOk) << 1 << "OK"
                          << "Cancel" << true;
    QTest::newRow("0 Cancel") << 0 << Answer(ClickCancel) << 0 << "OK"
                              << "Cancel" << true;
    QTest::newRow("7 Escape") << 7 << Answer(PressEscape) << 0 << "OK"
                              << "Cancel" << true;
}

void TstMyMessagBox::buttonsAndAnswers()
{
    QFETCH(int, type);
    QFETCH(Answer, answer);
    QFETCH(int, result);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    QFETCH(bool, cancelShown);
    Seen seen;
    QCOMPARE(Run(type, "Delete the selected view?", answer, &seen), result);
    QVERIFY(seen.modal);
    QCOMPARE(seen.text, QString("Delete the selected view?"));
    QCOMPARE(seen.ok, ok);
    QCOMPARE(seen.cancel, cancel);
    QCOMPARE(seen.cancelVisible, cancelShown);
    // Answering hides the box but keeps the instance for the next message.
    QVERIFY(!MyMessagBox::GetInstance()->isVisible());
}

// Both messages use the same box, as init does not run between them: type 2 hides the second
// button and type 1 must show it again with new labels.
void TstMyMessagBox::secondButtonComesBack()
{
    Seen seen;
    QCOMPARE(Run(2, "Saved.", ClickOk, &seen), 1);
    QVERIFY(!seen.cancelVisible);
    QCOMPARE(Run(1, "Continue?", ClickCancel, &seen), 0);
    QVERIFY(seen.cancelVisible);
    QCOMPARE(seen.ok, QString("Yes"));
    QCOMPARE(seen.cancel, QString("No"));
}

void TstMyMessagBox::placement_data()
{
    QTest::addColumn<QRect>("avail");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QPoint>("expected");
    const QRect primary(0, 0, 1920, 1040);
    QTest::newRow("pointer on the main screen")
        << primary << 1920 << QPoint(1000, 500) << QSize(317, 180) << QPoint((1920 - 317) / 2, (1040 - 180) / 2);
    // A pointer past the right edge moves the box by one screen width: x is 1920 + 801 = 2721, y
    // stays 430.
    QTest::newRow("pointer on the screen to the right")
        << primary << 1920 << QPoint(2000, 500) << QSize(317, 180) << QPoint(1920 + (1920 - 317) / 2, (1040 - 180) / 2);
    // x 1920 equals the edge and still counts as the main screen; only a larger x shifts the box.
    // Integer division gives (1920 - 317) / 2 = 801.
    QTest::newRow("pointer at the right edge")
        << primary << 1920 << QPoint(1920, 10) << QSize(317, 180) << QPoint(801, 430);
    // The edge is the area's left plus the width, 1920 + 1280 = 3200, so 3000 lies inside it.
    // Comparing with the width alone would shift the box wrongly.
    QTest::newRow("main screen not at x 0")
        << QRect(1920, 0, 1280, 1000) << 1280 << QPoint(3000, 10) << QSize(300, 200) << QPoint(1920 + 490, 400);
    // The box may start above the area: (101 - 200) / 2 truncates to -49, so y is 40 - 49 = -9 and
    // is not clamped.
    QTest::newRow("offset top, box taller than the area")
        << QRect(0, 40, 800, 101) << 800 << QPoint(10, 10) << QSize(300, 200) << QPoint(250, 40 + (101 - 200) / 2);
}

void TstMyMessagBox::placement()
{
    QFETCH(QRect, avail);
    QFETCH(int, screenWidth);
    QFETCH(QPoint, cursor);
    QFETCH(QSize, box);
    QFETCH(QPoint, expected);
    QCOMPARE(MyMessagBox::PlaceOnScreen(avail, screenWidth, cursor, box), expected);
}

void TstMyMessagBox::placedOnMainWindowScreenOnly()
{
    MyMessagBox* box = MyMessagBox::GetInstance();
    // With no main frame set, SetMessage must leave the box where it was put.
    box->move(7, 9);
    box->SetMessage(2, "Before any main window.");
    QCOMPARE(box->pos(), QPoint(7, 9));

    QWidget mainWindow;
    mainWindow.show();
    const QRect avail = QApplication::desktop()->availableGeometry(&mainWindow);
    box->SetMainFrame(&mainWindow, avail.width());
    box->SetMessage(2, "Centred.");
    QCOMPARE(box->pos(), MyMessagBox::PlaceOnScreen(avail, avail.width(), QCursor::pos(), box->size()));
}

void TstMyMessagBox::neverMaximisesOrResizes()
{
    QPushButton* maxBtn = nullptr;
    QSize shownSize;
    // Starts true so that the test fails if the callback never runs.
    bool maximised = true;
    const QString longText = QString("A long message that wraps over several lines. ").repeated(12);
    QCOMPARE(Run(2, longText,
                 [&](MyMessagBox* box) {
                     maxBtn = box->findChild<QPushButton*>("FrameMaxRestore");
                     shownSize = box->size();
                     QTest::mouseDClick(box->findChild<DialogTitle*>(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
                     // The slot is called directly as well, so the check does not depend on the
                     // title bar passing on the double click.
                     box->OnMaxWindow();
                     maximised = box->isMaximized();
                     ClickOk(box);
                 }),
        1);
    // isHidden tells whether the button itself was hidden; isVisible would be false for any child
    // of the box, now closed.
    QVERIFY(maxBtn && maxBtn->isHidden());
    QVERIFY(!maximised);
    MyMessagBox* box = MyMessagBox::GetInstance();
    QCOMPARE(box->minimumSize(), box->maximumSize());
    QCOMPARE(shownSize, box->size());
    // The long text made the box taller than its design height.
    QVERIFY(shownSize.height() > 180);
}

void TstMyMessagBox::dragByBody()
{
    MyMessagBox* box = MyMessagBox::GetInstance();
    box->SetMessage(2, "Drag me.");
    box->show();
    box->move(100, 100);
    // The move must have taken effect before the press, since the drag is measured from the box's
    // position then.
    QTRY_COMPARE_WITH_TIMEOUT(box->pos(), QPoint(100, 100), kServiceWaitMs);
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(50, 80));
    // Built by hand so that it reports the left button as held. The pointer goes from (50, 80) to
    // (60, 95), so the box must move by (10, 15), from (100, 100) to (110, 115).
    QMouseEvent move(QEvent::MouseMove, QPoint(60, 95), box->mapToGlobal(QPoint(60, 95)), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QTRY_COMPARE_WITH_TIMEOUT(box->pos(), QPoint(110, 115), kServiceWaitMs);
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(60, 95));
    box->hide();
}

// After a release the next box is built in the language then in force.
void TstMyMessagBox::releaseBuildsFreshBox()
{
    class Chinese : public QTranslator
    {
    public:
        QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
        {
            static const QHash<QByteArray, QString> texts = {{"Message", QString::fromUtf8("提示")},
                {"OK", QString::fromUtf8("确定")}, {"Cancel", QString::fromUtf8("取消")}};
            // A null string means no translation here, so texts of other contexts keep their
            // source wording.
            return QByteArray(context) == "MyMessagBox" ? texts.value(source) : QString();
        }
        // The base class calls a translator without loaded data empty, and installTranslator
        // returns false for an empty one.
        bool isEmpty() const override { return false; }
    };

    // The QPointer turns null when the box is destroyed, which shows that ReleaseInstance deletes
    // it at once.
    QPointer<MyMessagBox> first = MyMessagBox::GetInstance();
    first->SetMessage(1, "Question?");
    Chinese chinese;
    QCoreApplication::installTranslator(&chinese);
    MyMessagBox::ReleaseInstance();
    QVERIFY(first.isNull());
    MyMessagBox::ReleaseInstance(); // nothing to release
    MyMessagBox* second = MyMessagBox::GetInstance();
    // The texts are copied first and compared after the clean-up, so a failed comparison leaves
    // neither the translator nor the translated box behind.
    const QString title = second->windowTitle();
    const QString ok = Button("btnOk")->text();
    const QString cancel = Button("btnCancel")->text();
    const QString text = second->findChild<QLabel*>("Poplabel")->text();
    QCoreApplication::removeTranslator(&chinese);
    MyMessagBox::ReleaseInstance();

    QCOMPARE(title, QString::fromUtf8("提示"));
    QCOMPARE(ok, QString::fromUtf8("确定"));
    QCOMPARE(cancel, QString::fromUtf8("取消"));
    QCOMPARE(text, QString());
}

void TstMyMessagBox::testAnswerSkipsTheBox()
{
    // Answers are used in the order queued: 1 for the first message, 0 for the second. The message
    // is still set on the box, though it is never shown.
    MyMessagBox::QueueTestAnswer(1);
    MyMessagBox::QueueTestAnswer(0);
    QCOMPARE(MyMessagBox::ShowMessage(1, "First?"), 1);
    QCOMPARE(MyMessagBox::GetInstance()->findChild<QLabel*>("Poplabel")->text(), QString("First?"));
    QCOMPARE(MyMessagBox::ShowMessage(1, "Second?"), 0);
    QVERIFY(!MyMessagBox::GetInstance()->isVisible());
    // Both queued answers are used up, so this message waits for the click again.
    QCOMPARE(Run(2, "Runs again.", ClickOk), 1);
}

// ShowError shows the alarm icon of the style sheet's pictures; the next box its
// information icon again.
void TstMyMessagBox::errorIcon()
{
    QVERIFY(ApplyShippedStyleSheet(QString()));
    const auto icon = [](bool error) {
        // The queued answer lets the call return without a click; grab then renders the button
        // although the box is hidden.
        MyMessagBox::QueueTestAnswer(1);
        if (error)
            MyMessagBox::ShowError("Broken.");
        else
            MyMessagBox::ShowMessage(2, "Told.");
        return MyMessagBox::GetInstance()->findChild<QPushButton*>("PopIcon")->grab().toImage();
    };
    const QImage info = icon(false);
    const QImage alarm = icon(true);
    const QImage infoAgain = icon(false);
    // The style sheet is removed before the comparisons, as a failed one returns and would leave
    // it set for later tests.
    qApp->setStyleSheet(QString());
    // With equal sizes, the difference checked next can only come from the picture.
    QCOMPARE(alarm.size(), info.size());
    QVERIFY(alarm != info);
    QCOMPARE(infoAgain, info);
    // Each is the picture it names, not an empty button.
    QVERIFY(info.pixelColor(info.width() / 2, info.height() / 2).alpha() > 0);
    QVERIFY(alarm.pixelColor(alarm.width() / 2, alarm.height() / 2).alpha() > 0);
}

HALVERN_TEST_MAIN(TstMyMessagBox)
#include "tst_my_messag_box.moc"
} // namespace tst_my_messag_box
