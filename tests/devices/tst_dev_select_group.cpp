// "Select Group" against the stand-in: the default group's name, the filter, OK without
// a group, and new groups (refused names, taken names, large ids).
#include <QTranslator>
#include <QtTest>

#include "dev_fixture.h"
#include "dev_select_group_dlg.h"
#include "group_info.h"
#include "notices.h"
#include "search_edit.h"
#include "test_main.h"
#include "tree_model.h"
#include "tree_view_ex.h"

namespace tst_dev_select_group {

using namespace DevFixture;

namespace {

// Walks only the top-level rows in model order and leaves out those the view hides. A filter that
// hides rows without removing them from the model therefore still shows in the result.
QStringList Shown(TreeViewEx* tree)
{
    QStringList names;
    for (int row = 0; row < tree->model()->rowCount(); ++row)
        if (!tree->isRowHidden(row, QModelIndex()))
            names << tree->model()->index(row, 0).data().toString();
    return names;
}

// Marks the texts of the dialog's own context, as another language would read them.
class MarkingTranslator : public QTranslator
{
public:
    // A null string tells Qt that this translator has no answer, so texts of other contexts go on
    // to the next translator or keep their source text.
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (QLatin1String(context) != QLatin1String("DevSelectGroupDlg"))
            return QString();
        return QStringLiteral("<%1>").arg(QLatin1String(sourceText));
    }
    // The base class counts as empty until a file is loaded, and installTranslator() would then
    // report failure and send no language change event.
    bool isEmpty() const override { return false; }
};

// Answers the name dialog with text and closes it when it stays open.
void AnswerName(const QString& text)
{
    // Call this before the click that opens the name dialog. The text is captured by value because
    // the lambda can run after AnswerName() has returned, when a temporary such as the one made
    // from "High" is gone.
    WhenModal<GroupInfo>([text](GroupInfo* dlg) {
        dlg->findChild<QLineEdit*>()->setText(text);
        Button(dlg, "Add")->click();
        if (dlg->isVisible())
            dlg->reject();
    });
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so call counts
// and notices start afresh for every row of newGroup().
class TstDevSelectGroup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsGroupsWithDefaultName();
    void filter();
    void okNeedsAGroup();
    void newGroup_data();
    void newGroup();
    void bigGroupIdIsKept();

private:
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstDevSelectGroup::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
    // Comes after the login, so the calls a test counts begin with its own.
    SimControl::ClearCalls();
}

void TstDevSelectGroup::cleanup()
{
    // Reverse order of init(): the site outlives the notices.
    delete m_notices;
    delete m_site;
}

void TstDevSelectGroup::listsGroupsWithDefaultName()
{
    // Group 1 is renamed in the service before the dialog is built, so the list below proves that
    // the dialog shows its own default name instead of the stored one.
    CGroupBean stored;
    stored.lId = 1;
    stored.strName = "Stored Name";
    QCOMPARE(CServiceManager::GetInstance()->GroupModifyElement(stored), 0);
    DevSelectGroupDlg dlg(nullptr);
    QCOMPARE(dlg.windowTitle(), QString("Select Group"));
    auto* tree = dlg.findChild<TreeViewEx*>("oGroupTree");
    QCOMPARE(Shown(tree), (QStringList{"Default Group", "Gate", "Empty"}));
    // With no row current, the id is already that of the default group.
    QCOMPARE(dlg.GetGroupId(), 1LL);
    QVERIFY(!tree->currentIndex().isValid());

    // The translator is installed only while the second dialog is constructed. The name is read
    // after its removal, so the marked text must have been fixed during construction.
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    DevSelectGroupDlg translated(nullptr);
    QCoreApplication::removeTranslator(&marking);
    QCOMPARE(Shown(translated.findChild<TreeViewEx*>("oGroupTree")).first(), QString("<Default Group>"));
}

void TstDevSelectGroup::filter()
{
    DevSelectGroupDlg dlg(nullptr);
    auto* tree = dlg.findChild<TreeViewEx*>("oGroupTree");
    auto* search = dlg.findChild<SearchEdit*>("oGroupFilter");
    // The match may lie inside a word: "at" occurs in "Gate" but in neither "Default Group" nor
    // "Empty".
    emit search->input_changed(QStringLiteral("at"));
    QCOMPARE(Shown(tree), QStringList{"Gate"});
    emit search->input_changed(QString());
    QCOMPARE(Shown(tree).size(), 3);
}

void TstDevSelectGroup::okNeedsAGroup()
{
    DevSelectGroupDlg dlg(nullptr);
    dlg.show();
    // OK is refused while no row is selected, even though GetGroupId() starts at 1.
    Button(&dlg, "OK")->click();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please select a group."});
    QCOMPARE(m_notices->types, QList<int>{1});
    QVERIFY(dlg.isVisible());
    auto* tree = dlg.findChild<TreeViewEx*>("oGroupTree");
    static_cast<TreeModel*>(tree->model())->SelectItem(QVariant(qlonglong(2)), TREE_NODE_ANY);
    Button(&dlg, "OK")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.GetGroupId(), 2LL);
}

void TstDevSelectGroup::newGroup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("called");
    QTest::addColumn<QString>("notice");

    QTest::newRow("new") << "Lobby" << true << "";
    // An empty notice marks a name that is accepted. The default name is refused in either case
    // without a service call, while "Gate" is refused only after the service was asked.
    QTest::newRow("default name, lower case") << "default group" << false << "The name already exists.";
    QTest::newRow("default name") << "Default Group" << false << "The name already exists.";
    QTest::newRow("taken") << "Gate" << true << "The name already exists.";
}

void TstDevSelectGroup::newGroup()
{
    QFETCH(QString, name);
    QFETCH(bool, called);
    QFETCH(QString, notice);

    DevSelectGroupDlg dlg(nullptr);
    dlg.show();
    auto* tree = dlg.findChild<TreeViewEx*>("oGroupTree");
    AnswerName(name);
    dlg.findChild<QPushButton*>("addBtn")->click();
    QCOMPARE(SimControl::CallsOf("GroupAddElement").size(), size_t(called ? 1 : 0));
    // An accepted name is appended as the fourth row and is not selected.
    if (notice.isEmpty()) {
        QCOMPARE(Shown(tree), (QStringList{"Default Group", "Gate", "Empty", name}));
        QVERIFY(!tree->currentIndex().isValid());
        return;
    }
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{notice});
    QCOMPARE(m_notices->types, QList<int>{0});
    QCOMPARE(Shown(tree).size(), 3);
}

void TstDevSelectGroup::bigGroupIdIsKept()
{
    SimControl::SetBigIds(true);
    DevSelectGroupDlg dlg(nullptr);
    dlg.show();
    AnswerName("High");
    dlg.findChild<QPushButton*>("addBtn")->click();
    std::list<CGroupBean> groups;
    QCOMPARE(CServiceManager::GetInstance()->GroupQueryElement(groups, 1), 0);
    const long long id = groups.back().lId;
    // 1LL << 31 is 2147483648, one more than a signed 32-bit integer holds. Without an id this
    // large, the last comparison could pass even if the dialog cut ids down to int.
    QVERIFY(id >= (1LL << 31));
    auto* tree = dlg.findChild<TreeViewEx*>("oGroupTree");
    static_cast<TreeModel*>(tree->model())->SelectItem(QVariant(qlonglong(id)), TREE_NODE_ANY);
    Button(&dlg, "OK")->click();
    QCOMPARE(dlg.GetGroupId(), id);
}

HALVERN_TEST_MAIN(TstDevSelectGroup)
#include "tst_dev_select_group.moc"
} // namespace tst_dev_select_group
