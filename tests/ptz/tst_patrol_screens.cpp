// The sequence editor on the demo sequence "Entrance" with the shipped style sheet,
// kept as a PNG under the build tree.
#include <QComboBox>
#include <QTableWidget>
#include <QtTest>

#include "patrol_dlg.h"
#include "patrol_list.h"
#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_patrol_screens {

// Opens the editor on a stored sequence, checks that its table is filled, and only then saves the
// picture, so a half-empty editor fails before it is kept as a PNG.
class TstPatrolScreens : public QObject
{
    Q_OBJECT

private slots:
    void editorOnEntrance();
};

void TstPatrolScreens::editorOnEntrance()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    // Applied before the dialog is built, so it is laid out with the final style.
    QVERIFY(ApplyShippedStyleSheet());
    std::list<CPatrolBean> all;
    QCOMPARE(CServiceManager::GetInstance()->PatrolQueryElement(all, 1), 0);
    const auto entrance = std::find_if(all.begin(), all.end(), [](const CPatrolBean& p) { return p.strName == "Entrance"; });
    QVERIFY(entrance != all.end());

    // The dialog gets a pointer into the list above, which is declared earlier and so outlives it.
    PatrolDlg dlg(&*entrance);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTableWidget* table = dlg.findChild<PatrolList*>("oList")->findChild<QTableWidget*>("tableWidget");
    QCOMPARE(table->rowCount(), int(entrance->vecRes.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        QVERIFY(table->item(row, PatrolList::ColChannel));
        QComboBox* stream = qobject_cast<QComboBox*>(table->cellWidget(row, PatrolList::ColStream));
        // A combo box without a selection has index -1.
        QVERIFY(stream && stream->currentIndex() >= 0);
    }
    // The item with a preset shows it.
    bool preset = false;
    for (int row = 0; row < table->rowCount(); ++row) {
        QComboBox* box = qobject_cast<QComboBox*>(table->cellWidget(row, PatrolList::ColPreset));
        // One row with a preset is enough; a row without a combo box counts as having none.
        preset = preset || (box && box->currentData().toInt() > 0);
    }
    QVERIFY(preset);
    // Keeps the event loop running so that pending layout and painting can finish before the shot.
    QTest::qWait(200);
    const QImage shot = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("patrol_dlg_entrance"));
    QVERIFY(HasContent(shot));
}

HALVERN_TEST_MAIN(TstPatrolScreens)
#include "tst_patrol_screens.moc"
} // namespace tst_patrol_screens
