// Editor panes and the layout bar on a real X server with the shipped style sheet: a
// selected bound pane, a hovered bound pane with its close button, an empty pane and a
// sequence pane, kept as a PNG for people to look at.
#include <QDir>
#include <QGridLayout>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include "live_fixture.h"
#include "screen_shot.h"
#include "test_main.h"
#include "view_config_pane.h"
#include "view_layout.h"
#include "wall_pane_status.h"

namespace tst_view_config_pane_screen {

class TstViewConfigPaneScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void panes();

private:
    TestSite* m_site = nullptr;
};

void TstViewConfigPaneScreen::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstViewConfigPaneScreen::cleanupTestCase() { delete m_site; }

void TstViewConfigPaneScreen::panes()
{
    QWidget window;
    window.resize(640, 330);
    auto* grid = new QGridLayout(&window);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    ViewConfigPane* pane[4];
    for (int i = 0; i < 4; ++i) {
        pane[i] = new ViewConfigPane(&window);
        pane[i]->SetPaneIndex(i);
        grid->addWidget(pane[i], i / 2, i % 2);
    }
    auto* bar = new ViewLayout(&window);
    grid->addWidget(bar, 2, 0, 1, 2);

    CViewRes live;
    live.nType = 0;
    live.lChnId = MakeChnId(1, 1);
    pane[0]->SetViewRes(live);
    pane[0]->SetSelected(true);
    live.lChnId = MakeChnId(1, 2);
    pane[1]->SetViewRes(live);
    CViewRes sequence;
    sequence.nType = 1;
    sequence.nSeqId = 1;
    pane[3]->SetViewRes(sequence);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(pane[1], &enter);
    QTest::qWait(200);

    const QImage shot = ShootScreen(&window, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("view_editor_panes"));
    QVERIFY(HasContent(shot));
    const qreal scale = qreal(shot.width()) / window.width();
    auto at = [&](ViewConfigPane* p, QPoint local) {
        const QPoint point = p->mapTo(&window, local) * scale;
        return shot.pixelColor(point);
    };
    // Orange border of the selected pane, the two backgrounds inside.
    QCOMPARE(at(pane[0], QPoint(0, pane[0]->height() / 2)), QColor("#ff9933"));
    QCOMPARE(at(pane[0], QPoint(6, pane[0]->height() - 6)), QColor("#1b2738"));
    QCOMPARE(at(pane[2], QPoint(6, pane[2]->height() - 6)), QColor("#18212e"));
    QCOMPARE(at(pane[3], QPoint(6, pane[3]->height() - 6)), QColor("#1b2738"));
    // The caption's label shows the pane's background, not a box of its own.
    QCOMPARE(at(pane[2], pane[2]->rect().center()), QColor("#18212e"));
    // The hovered bound pane shows a drawn close button in its corner, the others none.
    // A flat area holds one colour; a drawn picture several (antialiased edges).
    auto drawn = [&](QWidget* w, QPoint local, QSize size) {
        QSet<QRgb> colours;
        const QImage part = shot.copy(QRect(w->mapTo(&window, local) * scale, size * scale));
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                colours.insert(part.pixel(x, y));
        return colours.size() > 4;
    };
    QVERIFY(drawn(pane[1], QPoint(pane[1]->width() - 17, 1), QSize(16, 16)));
    QVERIFY(!drawn(pane[3], QPoint(pane[3]->width() - 17, 1), QSize(16, 16)));
    // The layout bar's buttons are drawn, "Layout" included.
    for (const char* name : {"Screen1", "Screen9", "btnLayout"}) {
        QPushButton* btn = bar->findChild<QPushButton*>(name);
        QVERIFY(btn);
        QVERIFY2(drawn(btn, QPoint(0, 0), btn->size()), name);
    }
}

HALVERN_TEST_MAIN(TstViewConfigPaneScreen)
#include "tst_view_config_pane_screen.moc"
} // namespace tst_view_config_pane_screen
