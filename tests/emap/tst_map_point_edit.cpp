// The map colours and "Hot Spot Info" on the demo site: names and colours by index,
// the form, the name rule and the OK step with the library's refusals.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "custom_edit.h"
#include "map_point_edit.h"
#include "notices.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_map_point_edit {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Reads the spot back through the service, so comparisons made after OK see what the store holds
// and not the dialog's own copy. The result code is not passed on.
CEmapPointBean Stored(long long id)
{
    CEmapPointBean point;
    Svc()->EmapGetElement(id, point);
    return point;
}

// Alpha is the fourth number because the fills are partly transparent. As text, four colours
// compare in one list.
QString Rgba(const QColor& c)
{
    return QStringLiteral("%1,%2,%3,%4").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, so each row of save() changes spot 21
// on a newly built, logged-in site and the rows cannot affect one another.
class TstMapPointEdit : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_site.reset(new TestSite());
        QVERIFY(m_site->IsValid());
        QCOMPARE(m_site->Login(), 0);
    }
    void cleanup()
    {
        // Pending events are flushed while the site still exists; the reset comes after.
        SimControl::FlushEvents();
        m_site.reset();
    }
    void colours_data();
    void colours();
    void form();
    void save_data();
    void save();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstMapPointEdit::colours_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("colours");
    // The order is outline, fill, selected outline, selected fill, as colours() builds its list.
    // Index 0 and the out-of-range rows share this list, since both must give Green.
    const QStringList green({"115,203,72,255", "114,193,75,102", "69,152,29,255", "94,188,47,255"});
    QTest::newRow("0") << 0 << "Green" << green;
    QTest::newRow("1") << 1 << "White"
                       << QStringList({"255,255,255,255", "255,255,255,178", "255,255,255,255", "255,255,255,255"});
    QTest::newRow("2") << 2 << "Red"
                       << QStringList({"230,0,0,255", "241,142,137,127", "234,61,61,255", "235,108,101,255"});
    QTest::newRow("3") << 3 << "Yellow"
                       << QStringList({"242,211,5,255", "231,202,5,127", "216,190,20,255", "238,210,23,255"});
    QTest::newRow("4") << 4 << "Blue"
                       << QStringList({"103,178,255,255", "61,139,220,166", "68,125,249,255", "120,186,255,255"});
    QTest::newRow("5") << 5 << "Gray"
                       << QStringList({"153,153,153,255", "96,100,104,127", "101,101,101,255", "154,154,154,255"});
    QTest::newRow("6") << 6 << "Black" << QStringList({"94,94,94,255", "57,56,56,127", "51,51,51,255", "77,77,77,255"});
    // The table ends at index 6, so 7 is the first index past it. Like -1 and 1000, it falls back
    // to Green for both the name and the colours.
    QTest::newRow("7 outside") << 7 << "Green" << green;
    QTest::newRow("-1 outside") << -1 << "Green" << green;
    QTest::newRow("large outside") << 1000 << "Green" << green;
}

void TstMapPointEdit::colours()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QStringList, colours);
    QCOMPARE(GetMapColorName(index), name);
    // A default QColor reads as "0,0,0,255", which no row expects, so an output left unset fails
    // the comparison.
    QColor outline, fill, selOutline, selFill;
    GetMapColors(index, outline, fill, selOutline, selFill);
    QCOMPARE(QStringList({Rgba(outline), Rgba(fill), Rgba(selOutline), Rgba(selFill)}), colours);
}

// Spot 21 places channel 1.2 in White.
void TstMapPointEdit::form()
{
    // Declared before the dialog so that it is destroyed after it; in the other order the parent
    // would delete a child that lives on the stack.
    QWidget parent;
    MapPointEdit dlg(Stored(21), &parent);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Hot Spot Info"));
    QCOMPARE(dlg.size(), QSize(342, 205));
    QVERIFY(dlg.findChild<QPushButton*>("btnOk"));
    QVERIFY(dlg.findChild<QPushButton*>("btnCancel"));
    // Object names are case-sensitive, and save() finds the button by the "btnOk" spelling.
    QVERIFY(!dlg.findChild<QPushButton*>("btnOK"));
    auto* name = dlg.findChild<CustomEdit*>("oNameEdit");
    QCOMPARE(name->text(), QStringLiteral("NVR-A-CH02"));
    QCOMPARE(name->maxLength(), 64);
    // Emptied first so that the 64 characters come from the typing alone: 70 keys are sent and the
    // last 6 are dropped.
    name->clear();
    QTest::keyClicks(name, QString(70, QLatin1Char('n')));
    QCOMPARE(name->text().size(), 64);

    auto* chn = dlg.findChild<QLineEdit*>("oChnEdit");
    CChannelBean channel;
    QCOMPARE(Svc()->GetChnInfo(MakeChnId(1, 2), channel), 0);
    QCOMPARE(chn->text(), QString::fromStdString(channel.strName));
    QVERIFY(!chn->isEnabled());

    auto* colours = dlg.findChild<QComboBox*>("cbxColor");
    QVERIFY(qobject_cast<QListView*>(colours->view()));
    QStringList names;
    for (int i = 0; i < colours->count(); ++i) {
        names << colours->itemText(i);
        // Each item's data must equal its row. Missing data would also read as 0, so row 0 alone
        // would not reveal it, but rows 1 to 6 do.
        QCOMPARE(colours->itemData(i).toInt(), i);
    }
    QCOMPARE(names, QStringList({"Green", "White", "Red", "Yellow", "Blue", "Gray", "Black"}));
    QCOMPARE(colours->currentIndex(), 1);
    QCOMPARE(dlg.findChild<QLabel*>("label_3")->text(), QStringLiteral("Link Channel"));
}

// OK on a spot stored with the given colour (and, when set, its channel deleted first):
// the notice, whether the dialog closed, and what the store keeps.
void TstMapPointEdit::save_data()
{
    QTest::addColumn<int>("storedColor");
    QTest::addColumn<bool>("channelGone");
    QTest::addColumn<QString>("typed");
    // -1 means the combo box is left as the dialog set it up.
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("storedName");
    // Compared only in rows without a notice; a refused row must keep storedColor.
    QTest::addColumn<int>("savedColor");
    QTest::newRow("renamed and recoloured") << 1 << false << "Gate camera" << 4 << ""
                                            << "Gate camera" << 4;
    QTest::newRow("empty name") << 1 << false << "" << 4 << "Please enter the hot spot name."
                                << "NVR-A-CH02" << 1;
    QTest::newRow("name taken in the map") << 1 << false << "NVR-A-CH03" << 4 << "The hot spot name already exists."
                                           << "NVR-A-CH02" << 1;
    // Colour 9 has no entry, so the combo box starts at -1, and OK without a choice stores 0,
    // Green.
    QTest::newRow("colour outside the table, none picked") << 9 << false << "Gate" << -1 << ""
                                                           << "Gate" << 0;
    QTest::newRow("colour outside the table, one picked") << 9 << false << "Gate" << 6 << ""
                                                          << "Gate" << 6;
    QTest::newRow("channel deleted") << 1 << true << "Gate" << 2 << ""
                                     << "Gate" << 2;
}

void TstMapPointEdit::save()
{
    QFETCH(int, storedColor);
    QFETCH(bool, channelGone);
    QFETCH(QString, typed);
    QFETCH(int, picked);
    QFETCH(QString, notice);
    QFETCH(QString, storedName);
    QFETCH(int, savedColor);
    Notices notices;
    CEmapPointBean spot = Stored(21);
    spot.nColor = storedColor;
    QCOMPARE(Svc()->EmapModifyElement(spot), 0);
    // Forced before the dialog is built, so its channel lookup gets code 8 and the channel field
    // stays empty. The channel itself is not removed.
    if (channelGone)
        SimControl::ForceResult("GetChnInfo", 8);

    QWidget parent;
    // The spot is read again so that the dialog receives the colour stored just above.
    MapPointEdit dlg(Stored(21), &parent);
    auto* colours = dlg.findChild<QComboBox*>("cbxColor");
    QCOMPARE(colours->currentIndex(), storedColor < 7 ? storedColor : -1);
    QCOMPARE(dlg.findChild<QLineEdit*>("oChnEdit")->text().isEmpty(), channelGone);
    dlg.show();
    dlg.findChild<CustomEdit*>("oNameEdit")->setText(typed);
    if (picked >= 0)
        colours->setCurrentIndex(picked);
    // The forced code must last through the dialog's construction but not into the OK step.
    SimControl::ClearForced();
    // Drops the setup's own EmapModifyElement call, which would otherwise be counted with the one
    // made by OK.
    SimControl::ClearCalls();
    dlg.findChild<QPushButton*>("btnOk")->click();
    notices.Settle(notice.isEmpty() ? 0 : 1);
    QCOMPARE(notices.texts, notice.isEmpty() ? QStringList() : QStringList({notice}));
    QCOMPARE(dlg.isVisible(), !notice.isEmpty());
    // Rejected is also a QDialog's result before it has finished, so the visibility check above is
    // what shows that a refused dialog stayed open.
    QCOMPARE(dlg.result(), notice.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // An empty name is stopped before the service is called. A taken name does reach it, so that
    // row also counts one call.
    QCOMPARE(int(SimControl::CallsOf("EmapModifyElement").size()), typed.isEmpty() ? 0 : 1);
    // After a refusal the typed name stays in the field for correction.
    if (!notice.isEmpty())
        QCOMPARE(dlg.findChild<CustomEdit*>("oNameEdit")->text(), typed);

    const CEmapPointBean after = Stored(21);
    QCOMPARE(QString::fromStdString(after.strName), storedName);
    QCOMPARE(after.nColor, notice.isEmpty() ? savedColor : storedColor);
    // The link to channel 1.2 must survive every row, including the one where the channel lookup
    // failed.
    QCOMPARE(after.lLinkId, MakeChnId(1, 2));
    QCOMPARE(after.nX, spot.nX);
}

HALVERN_TEST_MAIN(TstMapPointEdit)
#include "tst_map_point_edit.moc"
} // namespace tst_map_point_edit
