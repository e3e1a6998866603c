// The alarm level selectors: the level boxes' texts and swatches, and the drop-down's
// text and "Select All".
#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

#include "alarm_level_check.h"
#include "custom_check.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_alarm_level_check {

namespace {

// Builds the exact style sheet expected from a level box; it is compared as a string, so spacing
// and order count. Each arg fills the lowest marker left: Swatch(250, 66, 9) ends up with
// rgb(250,66,9).
QString Swatch(int r, int g, int b)
{
    return QStringLiteral("QFrame {max-height:12px;min-height:12px;max-width:12px;min-width:12px;"
                          "background-color: rgb(%1,%2,%3);border-radius:2px;}")
        .arg(r)
        .arg(g)
        .arg(b);
}

// Clicks the box inside a level check or "Select All" as the operator does.
void Click(QWidget* check)
{
    // The click goes to the inner QCheckBox, the first one found below the given widget, and not
    // to the wrapper around it.
    QTest::mouseClick(check->findChild<QCheckBox*>(), Qt::LeftButton);
}

} // namespace

// The site is made once without a login and shared, while each test builds its own selector, so
// ticks do not carry over from one test to the next.
class TstAlarmLevelCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { m_site.reset(); }
    void levelCheck_data();
    void levelCheck();
    void comboText();
    void comboSelectAll();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstAlarmLevelCheck::initTestCase()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
}

// Levels count from 0 and their texts from 1, so level 2 reads "Level 3". Level 5 is past the end
// and must give an empty text and a white swatch.
void TstAlarmLevelCheck::levelCheck_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("swatch");
    QTest::newRow("0") << 0 << "Level 1" << Swatch(255, 0, 0);
    QTest::newRow("1") << 1 << "Level 2" << Swatch(250, 66, 9);
    QTest::newRow("2") << 2 << "Level 3" << Swatch(255, 120, 0);
    QTest::newRow("3") << 3 << "Level 4" << Swatch(254, 173, 16);
    QTest::newRow("4") << 4 << "Level 5" << Swatch(255, 206, 57);
    QTest::newRow("outside") << 5 << "" << Swatch(255, 255, 255);
}

void TstAlarmLevelCheck::levelCheck()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    QFETCH(QString, swatch);
    AlarmLevelCheck check(level);
    QCOMPARE(check.objectName(), QStringLiteral("AlarmLevelCheck"));
    QCOMPARE(check.Text(), text);
    QCOMPARE(check.SwatchStyleSheet(), swatch);
    QVERIFY(!check.IsChecked());
    // SetChecked from code must change the state silently, and only a real click may emit clicked.
    // The box is ticked by then, so the one click also unticks it.
    QSignalSpy clicked(&check, &AlarmLevelCheck::clicked);
    check.SetChecked(true);
    QVERIFY(check.IsChecked());
    QCOMPARE(clicked.count(), 0);
    check.show();
    Click(&check);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!check.IsChecked());
}

void TstAlarmLevelCheck::comboText()
{
    AlarmLevelComboBox combo;
    QCOMPARE(combo.count(), 6);
    // Item 0 is not a level and carries -1; levels 0 to 4 follow in items 1 to 5, hence the level
    // + 1 below.
    QCOMPARE(combo.itemData(0, Qt::UserRole).toInt(), -1);
    for (int level = 0; level < 5; ++level)
        QCOMPARE(combo.itemData(level + 1, Qt::UserRole).toInt(), level);
    QVERIFY(combo.lineEdit()->isReadOnly());
    // The text shows levels from 1, each followed by "; ", the last one too, whereas
    // GetCheckedLevels returns them from 0.
    QCOMPARE(combo.lineEdit()->text(), QStringLiteral("1; 2; 3; 4; 5; "));
    QList<int> levels;
    combo.GetCheckedLevels(levels);
    QCOMPARE(levels, QList<int>({0, 1, 2, 3, 4}));

    combo.LevelCheck(1)->SetChecked(false);
    combo.LevelCheck(3)->SetChecked(false);
    // SetChecked emits no clicked signal, so the test calls the slot itself to bring the text up
    // to date.
    combo.OnCheckStateChanged();
    QCOMPARE(combo.lineEdit()->text(), QStringLiteral("1; 3; 5; "));
    combo.GetCheckedLevels(levels);
    // The same list is passed again without being cleared, so this also shows that
    // GetCheckedLevels replaces its content: appending would leave eight entries.
    QCOMPARE(levels, QList<int>({0, 2, 4}));

    combo.OncheckAll(false);
    QCOMPARE(combo.lineEdit()->text(), QString());
    combo.GetCheckedLevels(levels);
    QVERIFY(levels.isEmpty());
}

void TstAlarmLevelCheck::comboSelectAll()
{
    AlarmLevelComboBox combo;
    combo.show();
    combo.showPopup();
    AlarmLevelCheck* level2 = combo.LevelCheck(2);
    // The boxes sit in the drop-down, so the clicks have to wait until it is really visible.
    QTRY_VERIFY_WITH_TIMEOUT(level2->isVisible(), kServiceWaitMs);
    QVERIFY(combo.SelectAllCheck()->IsChecked());
    // Unticking one level must also untick "Select All". Level 2 is shown as 3, so "3; " drops out
    // of the text.
    Click(level2);
    QVERIFY(!combo.SelectAllCheck()->IsChecked());
    QCOMPARE(combo.lineEdit()->text(), QStringLiteral("1; 2; 4; 5; "));
    // With the fifth level ticked again, "Select All" must tick itself.
    Click(level2);
    QVERIFY(combo.SelectAllCheck()->IsChecked());
    QCOMPARE(combo.lineEdit()->text(), QStringLiteral("1; 2; 3; 4; 5; "));
    // "Select All" is ticked at this point, so clicking it clears every level and empties the
    // text.
    Click(combo.SelectAllCheck());
    QCOMPARE(combo.lineEdit()->text(), QString());
    QVERIFY(!level2->IsChecked());
}

HALVERN_TEST_MAIN(TstAlarmLevelCheck)
#include "tst_alarm_level_check.moc"
} // namespace tst_alarm_level_check
