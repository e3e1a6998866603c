// The main window under a real X server with the shipped style sheet: the home page,
// then pages opened from it, one dragged out to a window of its own and back. The
// screenshots are kept under the build tree.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QtTest>

#include "auxiliary_monitor_form.h"
#include "custom_form.h"
#include "custom_tab_widget.h"
#include "frame_fixture.h"
#include "screen_shot.h"

namespace {

void Save(QWidget* w, const QString& name)
{
    QVERIFY(HasContent(ShootScreen(w, HALVERN_ARTIFACTS_DIR, name)));
}

} // namespace

class TstFrameScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void homePageAndTabs();
};

void TstFrameScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
}

void TstFrameScreens::homePageAndTabs()
{
    FrameFixture fx;
    QVERIFY(fx.IsValid());
    Frame& frame = *fx.frame;
    SimControl::ClearLog();
    frame.InitAfterLogin();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    Save(&frame, "frame_home");

    // Every module the home page offers, by its buttons.
    auto* home = qobject_cast<CustomForm*>(frame.Page(TAB_HOME));
    QVERIFY(home);
    int clicked = 0;
    for (QButtonGroup* group : {home->ModuleGroup(), home->IconGroup()}) {
        for (QAbstractButton* button : group->buttons()) {
            if (group->id(button) == BTN_CLIENT_CONFIG) {
                QTimer::singleShot(100, [] {
                    if (QWidget* modal = QApplication::activeModalWidget())
                        modal->close();
                });
            }
            button->click();
            ++clicked;
        }
    }
    QVERIFY(clicked >= 10);
    QVERIFY(frame.MainTabBar()->GetOpenPages().size() >= 10);
    frame.OpenPage(TAB_PLAYBACK);
    Save(&frame, "frame_tabs_playback");
    frame.OpenPage(TAB_EMAP);
    Save(&frame, "frame_tabs_emap");

    // Out to a window of its own and back.
    CCustomTabWidget* tabs = frame.MainTabBar();
    tabs->ClosePage(TAB_EMAP, false);
    emit tabs->dragTab_out(TAB_EMAP);
    AuxiliaryMonitorForm* aux = frame.AuxWindows().value(0);
    QVERIFY(aux);
    QVERIFY(QTest::qWaitForWindowExposed(aux));
    Save(aux, "frame_aux_window");
    QPointer<AuxiliaryMonitorForm> gone = aux;
    aux->TabBar()->ClosePage(TAB_EMAP, false);
    tabs->OnDropEvent(TAB_EMAP);
    emit aux->TabBar()->shut_down_aux();
    QTRY_VERIFY_WITH_TIMEOUT(gone.isNull(), kServiceWaitMs);
    QVERIFY(tabs->GetOpenPages().contains(TAB_EMAP));
    frame.OpenPage(TAB_LIVE_1);
    Save(&frame, "frame_tabs_live");

    for (const QString& line : SimControl::LogLines())
        QVERIFY2(!line.startsWith("L4") && !line.startsWith("L5"), qPrintable(line));
}

QTEST_MAIN(TstFrameScreens)
#include "tst_frame_screens.moc"
