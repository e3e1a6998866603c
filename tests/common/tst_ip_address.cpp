// The IPv4 address editor.
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "ip_address.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_ip_address {

namespace {

// Exercises the address editor from two sides: program calls such as SetText, SetPartText and
// Clear, and key events sent to single parts, with signal spies telling the two apart. init gives
// each test a fresh editor on screen, and the tests reach its fields through Parts, which sorts
// them by x so that index 0 is the first number of the address. That order holds only once the
// parts have been laid out, so Parts belongs after show(). The test of moving between parts builds
// two more editors in a window of its own, because the focus has to cross from one to the other.
QList<IpPartLineEdit*> Parts(IpAddress& ip)
{
    QList<IpPartLineEdit*> parts = ip.findChildren<IpPartLineEdit*>();
    std::sort(parts.begin(), parts.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    return parts;
}

// Gives the raw texts, so an empty part shows as "" here, while GetText reads it as 0.
QStringList PartTexts(IpAddress& ip)
{
    QStringList texts;
    for (IpPartLineEdit* part : Parts(ip))
        texts << part->text();
    return texts;
}

} // namespace

class TstIpAddress : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void formAndNames();
    void setText_data();
    void setText();
    void emptyPartsReadAsZero();
    void editedOnlyByTheOperator();
    void hostAddress_data();
    void hostAddress();
    void mask_data();
    void mask();
    void valueAndNextAddress();
    void partOnlyTakesNumbersUpTo255();
    void periodAndBackspaceMoveBetweenParts();
    void setPartTextAndEnable();

private:
    IpAddress* m_ip = nullptr;
};

void TstIpAddress::init()
{
    m_ip = new IpAddress;
    m_ip->resize(397, 39);
    m_ip->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ip));
}

void TstIpAddress::cleanup()
{
    delete m_ip;
    // Qt Test uses one test object for all functions, so the pointer is reset and does not dangle
    // until the next init.
    m_ip = nullptr;
}

void TstIpAddress::formAndNames()
{
    QCOMPARE(m_ip->objectName(), QString("IpAddress"));
    QVERIFY(m_ip->findChild<QFrame*>("IPEdit"));
    const QList<IpPartLineEdit*> parts = Parts(*m_ip);
    QCOMPARE(parts.size(), 4);
    for (IpPartLineEdit* part : parts) {
        QCOMPARE(part->objectName(), QString("CustomEdit"));
        QCOMPARE(part->placeholderText(), QString("0"));
        QCOMPARE(part->maxLength(), 3);
    }
}

// A text is taken whole or not at all: one bad part, a missing or extra part, or a stray space
// leaves all four parts empty. Accepted parts keep their leading zeros, so "003" is not shortened
// to "3".
void TstIpAddress::setText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");
    const QStringList empty = {"", "", "", ""};
    QTest::newRow("valid") << "192.168.1.64" << QStringList({"192", "168", "1", "64"});
    QTest::newRow("leading zeros") << "01.02.003.4" << QStringList({"01", "02", "003", "4"});
    QTest::newRow("bounds") << "0.0.255.255" << QStringList({"0", "0", "255", "255"});
    QTest::newRow("three parts") << "192.168.1" << empty;
    QTest::newRow("part above 255") << "256.1.1.1" << empty;
    QTest::newRow("five parts") << "1.2.3.4.5" << empty;
    QTest::newRow("trailing dot") << "1.2.3.4." << empty;
    QTest::newRow("spaces") << " 1.2.3.4" << empty;
    QTest::newRow("letters") << "a.b.c.d" << empty;
    QTest::newRow("empty") << "" << empty;
}

void TstIpAddress::setText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, parts);
    // A valid address goes in first, so that a refused text has to clear the parts; on a fresh
    // editor they would be empty anyway.
    m_ip->SetText("10.20.30.40");
    m_ip->SetText(text);
    QCOMPARE(PartTexts(*m_ip), parts);
    if (!parts.first().isEmpty())
        QCOMPARE(m_ip->GetText(), text);
}

void TstIpAddress::emptyPartsReadAsZero()
{
    QSignalSpy changed(m_ip, &IpAddress::textchanged);
    QSignalSpy sections(m_ip, &IpAddress::text_changed);
    m_ip->SetPartText("192", 0);
    m_ip->SetPartText("168", 1);
    m_ip->SetPartText("5", 3);
    QCOMPARE(m_ip->GetText(), QString("192.168.0.5"));
    // One signal for each SetPartText. The third part was never set, so textchanged carries the
    // gap as it stands, "192.168..5", where GetText fills in a 0.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.last().at(0).toString(), QString("192.168..5"));
    // text_changed passes the four parts as four arguments, so one recorded emission equals the
    // list of the parts.
    QCOMPARE(sections.last(), QVariantList({"192", "168", "", "5"}));

    m_ip->Clear();
    QCOMPARE(m_ip->GetText(), QString("0.0.0.0"));
}

// textedited reports the operator's typing, with the parts as they stand; changes made
// by the program are not edits.
void TstIpAddress::editedOnlyByTheOperator()
{
    QSignalSpy edited(m_ip, &IpAddress::textedited);
    m_ip->SetText("192.168.1.64");
    m_ip->SetPartText("", 2);
    m_ip->Clear();
    QCOMPARE(edited.count(), 0);

    m_ip->SetText("192.168.1.64");
    IpPartLineEdit* partC = Parts(*m_ip).at(2);
    // clear() is a change by the program and adds no edit; the two keys typed after it account for
    // the count of 2.
    partC->clear();
    QTest::keyClicks(partC, "20");
    QCOMPARE(edited.count(), 2);
    QCOMPARE(edited.at(0).at(0).toString(), QString("192.168.2.64"));
    QCOMPARE(edited.at(1).at(0).toString(), QString("192.168.20.64"));

    QTest::keyClick(partC, Qt::Key_Backspace);
    QTest::keyClick(partC, Qt::Key_Backspace);
    QCOMPARE(edited.last().at(0).toString(), QString("192.168..64"));
    // A refused key is no edit.
    QTest::keyClick(partC, Qt::Key_A);
    // Two typed digits and two backspaces make 4; the refused letter adds nothing.
    QCOMPARE(edited.count(), 4);
}

// The rows sit on the edges of what counts as a host: a first part from 1 to 223 but not 127, and
// a last part from 1 to 254.
void TstIpAddress::hostAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("loopback") << "127.0.0.1" << false;
    QTest::newRow("multicast") << "224.0.0.1" << false;
    QTest::newRow("first part 0") << "0.1.1.1" << false;
    QTest::newRow("last part 0") << "10.0.0.0" << false;
    QTest::newRow("last part 255") << "10.0.0.255" << false;
    QTest::newRow("ordinary") << "10.0.0.1" << true;
    QTest::newRow("highest") << "223.255.255.254" << true;
    QTest::newRow("lowest") << "1.0.0.1" << true;
}

void TstIpAddress::hostAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    m_ip->SetText(address);
    QCOMPARE(m_ip->IsValidHostIp(), valid);
}

void TstIpAddress::mask_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("class C") << "255.255.255.0" << true;
    QTest::newRow("hole") << "255.255.0.255" << false;
    QTest::newRow("leading zero bits") << "0.255.255.255" << false;
    QTest::newRow("all zero") << "0.0.0.0" << true;
    QTest::newRow("all one") << "255.255.255.255" << true;
    QTest::newRow("31 bits") << "255.255.255.254" << true;
    QTest::newRow("/20") << "255.255.240.0" << true;
    QTest::newRow("one bit low") << "255.255.255.1" << false;
    QTest::newRow("gap in a byte") << "255.253.0.0" << false;
}

void TstIpAddress::mask()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    m_ip->SetText(address);
    QCOMPARE(m_ip->IsValidMask(), valid);
}

void TstIpAddress::valueAndNextAddress()
{
    m_ip->SetText("192.168.0.1");
    // The first part is the highest byte: 192, 168, 0, 1 are C0, A8, 00, 01.
    QCOMPARE(m_ip->GetIpValue(), quint32(0xC0A80001));
    QCOMPARE(IpAddress::IpValueToString(m_ip->GetIpValue() + 1), std::string("192.168.0.2"));
    QCOMPARE(IpAddress::IpValueToString(0xC0A800FF + 1), std::string("192.168.1.0"));
    // A leading zero does not mean octal: "010" reads as 10 (0A), not 8.
    m_ip->SetText("010.0.0.9");
    QCOMPARE(m_ip->GetIpValue(), quint32(0x0A000009));
}

void TstIpAddress::partOnlyTakesNumbersUpTo255()
{
    IpPartLineEdit* part = Parts(*m_ip).at(0);
    // "2" and "25" are accepted, but the 6 would make 256, so that key is dropped and "25" stays.
    QTest::keyClicks(part, "256");
    QCOMPARE(part->text(), QString("25"));
    part->clear();
    // Here the length of three is the limit: "007" is full, so the final 1 is dropped although 71
    // would be in range.
    QTest::keyClicks(part, "0071");
    QCOMPARE(part->text(), QString("007"));
    part->clear();
    QTest::keyClicks(part, "1a.");
    QCOMPARE(part->text(), QString("1"));
}

void TstIpAddress::periodAndBackspaceMoveBetweenParts()
{
    // Two editors in a row, then a button, as in a discovery range form.
    QWidget window;
    QVBoxLayout* layout = new QVBoxLayout(&window);
    IpAddress* first = new IpAddress(&window);
    IpAddress* second = new IpAddress(&window);
    QPushButton* ok = new QPushButton("OK", &window);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(ok);
    window.show();
    // hasFocus() is true only in the active window, so the window has to be active before any
    // focus check can pass.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->SetText("10.20.30.40");
    second->SetText("10.20.30.50");
    const QList<IpPartLineEdit*> parts = Parts(*first);
    const QList<IpPartLineEdit*> next = Parts(*second);

    parts.at(1)->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(parts.at(1)->hasFocus(), kServiceWaitMs);
    QTest::keyClick(parts.at(1), Qt::Key_Period);
    QTRY_VERIFY_WITH_TIMEOUT(parts.at(2)->hasFocus(), kServiceWaitMs);
    // The part reached by a period has its text selected, so that typing replaces it.
    QCOMPARE(parts.at(2)->selectedText(), QString("30"));
    QCOMPARE(parts.at(1)->text(), QString("20"));

    parts.at(2)->clear();
    // Backspace in an empty part goes back one part without deleting there: "20" stays,
    // unselected, with the cursor behind its last digit at position 2.
    QTest::keyClick(parts.at(2), Qt::Key_Backspace);
    QTRY_VERIFY_WITH_TIMEOUT(parts.at(1)->hasFocus(), kServiceWaitMs);
    QCOMPARE(parts.at(1)->text(), QString("20"));
    QVERIFY(!parts.at(1)->hasSelectedText());
    QCOMPARE(parts.at(1)->cursorPosition(), 2);

    // Across editors in the tab order.
    parts.at(3)->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(parts.at(3)->hasFocus(), kServiceWaitMs);
    QTest::keyClick(parts.at(3), Qt::Key_Period);
    QTRY_VERIFY_WITH_TIMEOUT(next.at(0)->hasFocus(), kServiceWaitMs);
    QCOMPARE(next.at(0)->selectedText(), QString("10"));
    next.at(0)->clear();
    QTest::keyClick(next.at(0), Qt::Key_Backspace);
    QTRY_VERIFY_WITH_TIMEOUT(parts.at(3)->hasFocus(), kServiceWaitMs);
    QCOMPARE(parts.at(3)->text(), QString("40"));

    // The button after the last part is no part: the focus stays.
    next.at(3)->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(next.at(3)->hasFocus(), kServiceWaitMs);
    QTest::keyClick(next.at(3), Qt::Key_Period);
    QVERIFY(next.at(3)->hasFocus());
    QCOMPARE(next.at(3)->text(), QString("50"));
}

void TstIpAddress::setPartTextAndEnable()
{
    m_ip->SetText("1.2.3.4");
    QSignalSpy changed(m_ip, &IpAddress::textchanged);
    // Part numbers run from 0 to 3. One past either end is ignored: no text changes and no signal
    // is sent.
    m_ip->SetPartText("9", 4);
    m_ip->SetPartText("9", -1);
    QCOMPARE(PartTexts(*m_ip), QStringList({"1", "2", "3", "4"}));
    QCOMPARE(changed.count(), 0);

    m_ip->setEnabled(false);
    for (IpPartLineEdit* part : Parts(*m_ip))
        QVERIFY(!part->isEnabled());
    QVERIFY(!m_ip->isEnabled());
    m_ip->setEnabled(true);
    for (IpPartLineEdit* part : Parts(*m_ip))
        QVERIFY(part->isEnabled());
}

HALVERN_TEST_MAIN(TstIpAddress)
#include "tst_ip_address.moc"
} // namespace tst_ip_address
