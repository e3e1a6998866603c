#pragma once
// What the settings page tests share: the operator's actions on a page (picking list
// items, clicking "Default" with an answer to its question), the box's question, the
// store's record of a number and a restart of the stand-in.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <string>

#include "my_messag_box.h"
#include "test_site.h"

namespace SysConfigFixture {

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

template <class Record> Record Stored(int number)
{
    Record record;
    Svc()->GetSysConfig(number, &record);
    return record;
}

template <class Record> void Store(int number, Record record)
{
    QCOMPARE(Svc()->SetSysConfig(number, &record), 0);
}

// The next start of the program: the stand-in shut down and started on the same folder,
// and the account of the session before (the shut-down ends it) in a session again.
inline void Restart()
{
    CUserBean account;
    if (Svc()->SessionGetLoginStatus() == 1)
        Svc()->SessionQueryUserInfo(account);
    Svc()->CleanupService();
    QCOMPARE(RestartService(), 0);
    if (!account.strName.empty())
        QVERIFY(SimControl::OpenSession(kSiteAddress, kSitePort, account.strName));
}

// The operator picks an item with the keyboard, as activated() reports it.
inline void Pick(QComboBox* box, int index)
{
    QVERIFY(index >= 0 && index < box->count());
    if (box->currentIndex() < 0)
        QTest::keyClick(box, Qt::Key_Home);
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->currentIndex(), index);
}

// Texts and data of a list, "text=data" each.
inline QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i) + QLatin1Char('=') + box->itemData(i).toString();
    return items;
}

// Clicks the page's "Default" button with answer queued for its question.
inline void ClickDefault(QWidget* page, int answer)
{
    QPushButton* button = nullptr;
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Default"))
            button = b;
    QVERIFY(button);
    QCOMPARE(button->objectName(), QStringLiteral("btnPublic"));
    MyMessagBox::QueueTestAnswer(answer);
    button->click();
    MyMessagBox::ClearTestAnswers();
}

// The question the message box was last given, with its first button.
inline QString LastQuestion()
{
    QWidget* box = MyMessagBox::GetInstance();
    const auto* label = box->findChild<QLabel*>(QStringLiteral("Poplabel"));
    const auto* yes = box->findChild<QPushButton*>(QStringLiteral("btnOk"));
    return label && yes ? label->text() + QLatin1Char('|') + yes->text() : QString();
}

inline int CallCount(const std::string& name, const std::string& args = std::string())
{
    int n = 0;
    for (const auto& call : SimControl::CallsOf(name))
        if (args.empty() || call.args == args)
            ++n;
    return n;
}

} // namespace SysConfigFixture
