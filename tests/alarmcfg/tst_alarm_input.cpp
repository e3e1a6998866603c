// The alarm input panel against the demo recorder's four inputs and a small site whose
// inputs are numbered out of order: loading, selecting, saving and failures.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "alarm_input.h"
#include "alarmcfg_fixture.h"
#include "test_main.h"

namespace tst_alarm_input {

using namespace PanelFixture;

namespace {

const DEV_ID kRecorder = 1; // the demo's NVR-A
const DEV_ID kNoInputs = 2; // the demo's NVR-B

// Inputs numbered 2, 0, 1 in channel order; the first carries 77 in its second integer.
const char* const kNumberedSite = R"({"orgs": [{"id": 100, "name": "Site"}],
    "devices": [{"id": 1, "org": 100, "name": "Rec", "type": 1,
      "channels": [{"kind": 0, "count": 1, "cap": 8192},
        {"kind": 2, "count": 3, "cap": 64, "numbers": [2, 0, 1],
         "inputs": [{"name": "North", "alarmId": "N-2", "status": 1, "enable": 1, "reserved": 77},
                    {"name": "East", "alarmId": "E-0", "status": 2, "enable": 0, "reserved": 5},
                    {"name": "South", "alarmId": "S-1", "status": 2, "enable": 1}]}]}]})";

// The values one input should show in the panel's fields; the status is compared by its visible
// text, not by its stored number.
struct Shown {
    QString name;
    QString alarmId;
    QString status;
    bool enabled;
};

// The panel under test with its fields looked up by object name and every list it sends recorded.
// The pointers lead into the panel and the connection holds this object, so it has to stay where
// it was built.
class InputPanel
{
public:
    InputPanel()
    {
        selector = panel.findChild<QComboBox*>(QStringLiteral("oSwitchInIdCombo"));
        status = panel.findChild<QComboBox*>(QStringLiteral("oStatusCombo"));
        name = panel.findChild<QLineEdit*>(QStringLiteral("oAlarmNameEdit"));
        alarmId = panel.findChild<QLineEdit*>(QStringLiteral("oAlarmIdEdit"));
        enable = panel.findChild<QCheckBox*>(QStringLiteral("oEnableCheck"));
        // One entry is added per signal, so the size of sent counts the signals as well as keeping
        // their lists.
        QObject::connect(&panel, &AlarmInput::showInputNumberSig,
            [this](std::list<CResourceBean> inputs) { sent.push_back(inputs); });
    }
    void Expect(const Shown& s) const
    {
        // A failed comparison marks the test as failed but returns from here only, so the test
        // goes on after the call.
        QCOMPARE(name->text(), s.name);
        QCOMPARE(alarmId->text(), s.alarmId);
        QCOMPARE(status->currentText(), s.status);
        QCOMPARE(enable->isChecked(), s.enabled);
    }
    QStringList Items() const
    {
        QStringList out;
        // Joins the visible text and the stored number, so one comparison covers both and the
        // order too: the input with number 2 reads "Alarm Input 3=2".
        for (int i = 0; i < selector->count(); ++i)
            out << QStringLiteral("%1=%2").arg(selector->itemText(i)).arg(selector->itemData(i).toLongLong());
        return out;
    }

    AlarmInput panel;
    QComboBox* selector;
    QComboBox* status;
    QLineEdit* name;
    QLineEdit* alarmId;
    QCheckBox* enable;
    std::vector<std::list<CResourceBean>> sent;
};

// Asks the service for the settings and so bypasses the panel and what it remembers. If the call
// fails or the number is missing, a default entry comes back, which shows up as a wrong name in
// the comparison.
tagAlarmInputParam Stored(DEV_ID device, long long number)
{
    std::list<tagAlarmInputParam> params;
    CServiceManager::GetInstance()->DevGetAlarmInputConfig(device, params);
    for (const tagAlarmInputParam& p : params) {
        if (p.lInputNo == number)
            return p;
    }
    return tagAlarmInputParam();
}

} // namespace

// Each test builds a panel, loads a recorder's inputs into it and moves the selector, then
// compares the fields with the expected values. The panel remembers the loaded settings, so
// choosing another input and coming back shows what it remembers and not what was typed. Saving
// tests therefore look twice: at the panel after such a change, and at the service through Stored.
// Failures are made by forcing the result of a named service operation.
class TstAlarmInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsDemoRecorder();
    void inputRules_data();
    void inputRules();
    void nothingToShow_data();
    void nothingToShow();
    void loadFailures_data();
    void loadFailures();
    void savedValuesShowAgain();
    void failedSaveShowsDevice();
    void numbersOutOfOrder();
    void secondIntegerCarried();

private:
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

void TstAlarmInput::init()
{
    m_site = new TestSite;
    m_dir = new QTemporaryDir;
    QVERIFY(m_site->IsValid());
}

void TstAlarmInput::cleanup()
{
    // A forced result that a test did not use up would otherwise hit the first matching call of
    // the next test.
    SimControl::ClearForced();
    delete m_dir;
    delete m_site;
}

void TstAlarmInput::loadsDemoRecorder()
{
    InputPanel p;
    // The status choices are there before anything is loaded; their stored numbers 1 and 2 are
    // what is saved, not the positions 0 and 1.
    QCOMPARE(p.status->count(), 2);
    QCOMPARE(p.status->itemText(0), QStringLiteral("N.O."));
    QCOMPARE(p.status->itemData(0).toInt(), 1);
    QCOMPARE(p.status->itemText(1), QStringLiteral("N.C."));
    QCOMPARE(p.status->itemData(1).toInt(), 2);
    QCOMPARE(p.enable->text(), QStringLiteral("Enable Alarm Input"));

    QCOMPARE(p.panel.LoadAlarmInput(kRecorder), 0);
    // The text counts from 1 and the stored number from 0.
    QCOMPARE(p.Items(), (QStringList{"Alarm Input 1=0", "Alarm Input 2=1", "Alarm Input 3=2", "Alarm Input 4=3"}));
    QCOMPARE(p.selector->currentIndex(), 0);
    // Loading selects the first input and fills the fields without any choice by the user.
    p.Expect({"Front Door", "A-100", "N.O.", true});
    QCOMPARE(int(p.sent.size()), 1);
    QCOMPARE(int(p.sent[0].size()), 4);
    // The list sent out keeps the numbers from 0, so the last of the four inputs has number 3.
    QCOMPARE(p.sent[0].back().lNumber, 3LL);
    QCOMPARE(p.sent[0].back().strName, std::string("NVR-A-CH04"));

    p.selector->setCurrentIndex(2);
    p.Expect({"Window Contact", "A-102", "N.O.", false});
    p.selector->setCurrentIndex(1);
    p.Expect({"Back Door", "A-101", "N.C.", true});
}

void TstAlarmInput::inputRules_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");
    // The length left in the field after the text is set, which tells a text that was cut from one
    // that is only refused.
    QTest::addColumn<int>("kept");

    // One character more than the 20 that are allowed.
    const QString long21(21, QLatin1Char('a'));
    QTest::newRow("name: letters, digits, signs, spaces") << "oAlarmNameEdit" << "Gate_1 -+." << true << 10;
    // A validator does not stop text set by the program, so all 6 characters stay and only
    // hasAcceptableInput reports the fault.
    QTest::newRow("name: other signs refused") << "oAlarmNameEdit" << "Gate#1" << false << 6;
    QTest::newRow("name: empty refused") << "oAlarmNameEdit" << "" << false << 0;
    QTest::newRow("name: 21 characters refused") << "oAlarmNameEdit" << long21 << false << 21;
    // The last letter takes two bytes in UTF-8 but counts as one character, which makes 6.
    QTest::newRow("alarm ID: any text") << "oAlarmIdEdit" << "ID#1/ä" << true << 6;
    // The alarm ID is limited by length, so 21 characters become 20 and the rest is acceptable;
    // the name above keeps all 21 and is refused.
    QTest::newRow("alarm ID: cut at 20") << "oAlarmIdEdit" << long21 << true << 20;
}

void TstAlarmInput::inputRules()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(bool, acceptable);
    QFETCH(int, kept);

    InputPanel p;
    QLineEdit* field = p.panel.findChild<QLineEdit*>(edit);
    field->setText(text);
    QCOMPARE(field->hasAcceptableInput(), acceptable);
    QCOMPARE(field->text().size(), kept);
}

void TstAlarmInput::nothingToShow_data()
{
    QTest::addColumn<qlonglong>("device");
    QTest::addColumn<QString>("empty");
    // The number of inputs in the list sent out, which can be 4 even when there are no settings to
    // show.
    QTest::addColumn<int>("inputs");

    QTest::newRow("no inputs") << qlonglong(kNoInputs) << "" << 0;
    // A call forced to succeed leaves the settings list empty.
    QTest::newRow("no settings") << qlonglong(kRecorder) << "DevGetAlarmInputConfig" << 4;
}

void TstAlarmInput::nothingToShow()
{
    QFETCH(qlonglong, device);
    QFETCH(QString, empty);
    QFETCH(int, inputs);

    InputPanel p;
    if (!empty.isEmpty())
        SimControl::ForceResult(empty.toStdString(), 0, 1);
    // The result 1 means that nothing can be shown, as opposed to 0 for success and the service's
    // own code for a failure. The input list is sent in this case too.
    QCOMPARE(p.panel.LoadAlarmInput(device), 1);
    QCOMPARE(int(p.sent.size()), 1);
    QCOMPARE(int(p.sent[0].size()), inputs);
}

void TstAlarmInput::loadFailures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("items");

    // The selector keeps the inputs of the earlier load when the list fails.
    QTest::newRow("input list") << "DevGetSwitchInList" << 2005 << 4;
    // Here the input list itself arrives and only the settings fail, so the selector has its four
    // inputs but nothing to show for them.
    QTest::newRow("settings") << "DevGetAlarmInputConfig" << 8 << 4;
}

void TstAlarmInput::loadFailures()
{
    QFETCH(QString, operation);
    QFETCH(int, code);
    QFETCH(int, items);

    InputPanel p;
    // A good load comes first, so that there are remembered settings which the failing load has to
    // clear.
    QCOMPARE(p.panel.LoadAlarmInput(kRecorder), 0);
    SimControl::ForceResult(operation.toStdString(), code, 1);
    QCOMPARE(p.panel.LoadAlarmInput(kRecorder), code);
    // One list for each load: the failed one sends its signal as well.
    QCOMPARE(int(p.sent.size()), 2);
    QCOMPARE(p.selector->count(), items);
    // The cache was emptied: selecting shows nothing new.
    p.name->setText(QStringLiteral("typed"));
    // If the settings of the first load were still remembered, this choice would replace the typed
    // text with those of the fourth input.
    p.selector->setCurrentIndex(3);
    QCOMPARE(p.name->text(), QStringLiteral("typed"));
}

void TstAlarmInput::savedValuesShowAgain()
{
    InputPanel p;
    QCOMPARE(p.panel.LoadAlarmInput(kRecorder), 0);
    p.selector->setCurrentIndex(2);
    p.name->setText(QStringLiteral("Garage"));
    p.alarmId->setText(QStringLiteral("G-9"));
    p.status->setCurrentIndex(1);
    p.enable->setChecked(true);
    QCOMPARE(p.panel.SaveAlarmInput(kRecorder), 0);

    // Leaving the input and coming back refills the fields from what the panel remembers, so this
    // proves that the save updated it without a new load.
    p.selector->setCurrentIndex(0);
    p.Expect({"Front Door", "A-100", "N.O.", true});
    p.selector->setCurrentIndex(2);
    p.Expect({"Garage", "G-9", "N.C.", true});

    const tagAlarmInputParam stored = Stored(kRecorder, 2);
    QCOMPARE(stored.strName, std::string("Garage"));
    QCOMPARE(stored.strAlarmId, std::string("G-9"));
    // Position 1 in the status box is "N.C.", which is stored as 2.
    QCOMPARE(stored.nStatus, 2);
    QCOMPARE(stored.nEnable, 1);
    QCOMPARE(Stored(kRecorder, 0).strName, std::string("Front Door"));
}

void TstAlarmInput::failedSaveShowsDevice()
{
    InputPanel p;
    QCOMPARE(p.panel.LoadAlarmInput(kRecorder), 0);
    p.selector->setCurrentIndex(1);
    p.name->setText(QStringLiteral("Lost"));
    // Only the next save fails, with 2026, and the panel hands that code on to its caller.
    SimControl::ForceResult("DevSetAlarmInputConfig", 2026, 1);
    QCOMPARE(p.panel.SaveAlarmInput(kRecorder), 2026);
    // The typed text stays after the failure, so the user can try again without entering it anew.
    QCOMPARE(p.name->text(), QStringLiteral("Lost"));
    p.selector->setCurrentIndex(0);
    p.selector->setCurrentIndex(1);
    // The failed save did not change the remembered settings either, so the values of the device
    // return once the input is chosen again.
    p.Expect({"Back Door", "A-101", "N.C.", true});
    QCOMPARE(Stored(kRecorder, 1).strName, std::string("Back Door"));
}

void TstAlarmInput::numbersOutOfOrder()
{
    QVERIFY(LoadSite(*m_dir, kNumberedSite));
    InputPanel p;
    QCOMPARE(p.panel.LoadAlarmInput(1), 0);
    // The selector keeps the channel order and does not sort by number, so here position and
    // number differ for every input: position 0 has number 2.
    QCOMPARE(p.Items(), (QStringList{"Alarm Input 3=2", "Alarm Input 1=0", "Alarm Input 2=1"}));
    p.Expect({"North", "N-2", "N.O.", true});
    p.selector->setCurrentIndex(1);
    p.Expect({"East", "E-0", "N.C.", false});
    p.selector->setCurrentIndex(2);
    p.Expect({"South", "S-1", "N.C.", true});

    p.selector->setCurrentIndex(1);
    // Position 1 has number 0. A save that went by position would write over number 1, "South",
    // which is why all three stored names are checked below.
    p.name->setText(QStringLiteral("East Gate"));
    QCOMPARE(p.panel.SaveAlarmInput(1), 0);
    QCOMPARE(Stored(1, 0).strName, std::string("East Gate"));
    QCOMPARE(Stored(1, 1).strName, std::string("South"));
    QCOMPARE(Stored(1, 2).strName, std::string("North"));
    p.selector->setCurrentIndex(0);
    p.selector->setCurrentIndex(1);
    // Shown again from the remembered settings, which therefore also have to be matched by number.
    p.Expect({"East Gate", "E-0", "N.C.", false});
}

void TstAlarmInput::secondIntegerCarried()
{
    QVERIFY(LoadSite(*m_dir, kNumberedSite));
    InputPanel p;
    QCOMPARE(p.panel.LoadAlarmInput(1), 0);
    // East was loaded with 5 in this field, so the 77 found after its save can only come from
    // North, the first entry.
    p.selector->setCurrentIndex(1);
    QCOMPARE(p.panel.SaveAlarmInput(1), 0);
    // The first loaded entry's value goes with every save.
    QCOMPARE(Stored(1, 0).nReserved, 77);
    // North was not saved and still has the 77 it was loaded with.
    QCOMPARE(Stored(1, 2).nReserved, 77);
}

HALVERN_TEST_MAIN(TstAlarmInput)
#include "tst_alarm_input.moc"
} // namespace tst_alarm_input
