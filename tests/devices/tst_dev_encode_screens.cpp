// The encoding-device page with devices, a lit operation icon, and the discovery
// results shown and hidden, and the question of a delete with ticks the search hides, on
// a real X server with the shipped style sheet.
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QThreadPool>
#include <QtTest>

#include "decode_manager_view_ex.h"
#include "dev_encode.h"
#include "dev_fixture.h"
#include "dev_page_screens.h"
#include "dev_search_form.h"
#include "dev_ticks.h"
#include "encode_dev_model_ex.h"
#include "my_messag_box.h"
#include "test_main.h"

namespace tst_dev_encode_screens {

// Renders the encoding-device page and its delete question on screen and saves pictures of them,
// checking states that a picture alone would not prove. One site and login serve all tests, so
// each test builds its own page, stretches the search interval, loads the permissions and settles
// the page before taking pictures. Neither test deletes a device, which keeps the shared site the
// same for both.
class TstDevEncodeScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void page();
    void deleteQuestion();

private:
    TestSite* m_site = nullptr;
};

void TstDevEncodeScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    // mkpath() also succeeds when the folder already exists, so repeated runs work.
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstDevEncodeScreens::cleanupTestCase()
{
    // Pool jobs are finished first, then the events they may have queued are delivered, and only
    // then is the site deleted, so none of them meets a deleted site.
    QThreadPool::globalInstance()->waitForDone(kServiceWaitMs);
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_site;
}

void TstDevEncodeScreens::page()
{
    DevEncode page;
    DevSearchForm* search = page.findChild<DevSearchForm*>("oSearch");
    // One hour in milliseconds, so that no repeated search changes the results between pictures.
    search->SetCycleInterval(3600000);
    page.InitPermission();
    page.resize(1240, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    SettlePage();
    EncodeDevModelEx* model = page.Model();
    model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    ShootPage(&page, "dev_encode_page", {"NVR-B"});

    DecodeManagerViewEx* view = page.findChild<DecodeManagerViewEx*>("oEncTableView");
    // Painted first, because the view learns where its operation cells are while painting.
    view->viewport()->repaint();
    const QRect cell = view->visualRect(model->index(2, 7));
    // Icons start 32 pixels apart, so 44 is 32 + 12, the middle of the second icon. That gives
    // hover code 2.
    const QPoint at(cell.left() + 44, cell.center().y());
    QMouseEvent move(
        QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QCOMPARE(view->HoverCode(2), 2);
    ShootPage(&page, "dev_encode_icon_lit", {"NVR-B"});

    page.on_pushButton_clicked();
    QVERIFY(!search->IsListVisible());
    ShootPage(&page, "dev_encode_results_hidden", {"NVR-B"});
}

void TstDevEncodeScreens::deleteQuestion()
{
    DevEncode page;
    page.findChild<DevSearchForm*>("oSearch")->SetCycleInterval(3600000);
    page.InitPermission();
    page.resize(1240, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    SettlePage();
    // Ticks three rows before the filter is set. The filter then hides two of them, which gives
    // the 3 and 2 expected in the question.
    for (int row = 0; row < 3; ++row)
        page.Model()->setData(page.Model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    page.onFilter(QStringLiteral("NVR-B"));
    bool shot = false;
    // The delete handler does not return while the question is open, so a timer started beforehand
    // has to answer it.
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&]() {
        MyMessagBox* box = MyMessagBox::GetInstance();
        // Tries again every 20 ms until the box is really on screen.
        if (!box->isVisible() || !QTest::qWaitForWindowExposed(box))
            return;
        // Stopped before the waiting below, which runs the event loop and could otherwise enter
        // this handler again.
        answer.stop();
        const QString question = box->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
        QCOMPARE(question, DevTicks::DeleteQuestion(3, 2));
        QVERIFY(WaitPainted(box));
        const QImage image = ShootScreen(box, QStringLiteral(HALVERN_SCREENSHOT_DIR), "dev_encode_delete_question");
        QVERIFY(HasContent(image));
        QCOMPARE(MissingText(image, box, {question}), QString());
        shot = true;
        box->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    answer.start(20);
    page.on_oDelBtn_clicked();
    // A failed check in the handler leaves just the handler, so this flag proves that it ran to
    // its end.
    QVERIFY(shot);
    QCOMPARE(page.Model()->Ticks().Ids().size(), 3);
}

HALVERN_TEST_MAIN(TstDevEncodeScreens)
#include "tst_dev_encode_screens.moc"
} // namespace tst_dev_encode_screens
