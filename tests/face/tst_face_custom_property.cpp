// The custom attribute list and its rename dialog: buttons per enabled flag, a switch
// sent and shown only after event 80, fetches on every press, and the dialog's checks.
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

#include "face_custom_property.h"
#include "next_dialog.h"
#include "notices.h"
#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"
#include "tree_item.h"
#include "tree_model.h"
#include "txt_err_code.h"

namespace tst_face_custom_property {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Attributes 1 to 5, "Attribute1" to "Attribute5", 2 and 4 disabled.
void SeedAttributes()
{
    std::list<CCustomProperty> props;
    for (int id = 1; id <= 5; ++id) {
        CCustomProperty prop;
        prop.lId = id;
        prop.strName = QStringLiteral("Attribute%1").arg(id).toStdString();
        props.push_back(prop);
    }
    // A failed check in this helper returns only from the helper, but it marks the test as failed,
    // and after a failure during init Qt Test does not run the test function.
    QCOMPARE(Svc()->InitCustomProperty(props), 0);
    for (CCustomProperty prop : props) {
        // Replaces the loop's own copy with the record as the service holds it, so the edit below
        // changes the flag and sends the rest back as read.
        QCOMPARE(Svc()->FaceGetPropertyInfo(prop.lId, prop), 0);
        prop.nEnable = prop.lId == 2 || prop.lId == 4 ? 0 : 1;
        QCOMPARE(Svc()->FaceEditProperty(prop), 0);
    }
    // Gets the events of these edits out of the way, so they do not reload a list that a test
    // builds later.
    QVERIFY(SimControl::FlushEvents());
}

// "id name button:icon:hover ..." per row.
QStringList Rows(TreeModel* model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const TreeItem* node = static_cast<TreeItem*>(model->index(row, 0).internalPointer());
        QStringList parts{QString::number(node->bean.IdValue()), node->bean.name};
        // Each part is the button number and the bare file names of its two icons. A button
        // without a hover icon gives an empty last field, because value() returns an empty string
        // past the end.
        for (int i = 0; i < node->buttons.size(); ++i)
            parts << QStringLiteral("%1:%2:%3")
                         .arg(node->buttons[i].first)
                         .arg(QFileInfo(node->buttons[i].second).baseName(),
                             QFileInfo(node->buttonHoverIcons.value(i)).baseName());
        if (!node->icon.isEmpty())
            parts << "icon";
        rows << parts.join(' ');
    }
    return rows;
}

// Button 0 is Edit and stands on every row. The second button is the switch on offer: 1 (Enable)
// on the disabled attributes 2 and 4, 2 (Disable) on the others.
const QStringList kSeeded = {
    "1 Attribute1 0:edit_normal:edit_active 2:disable_normal:disable_active",
    "2 Attribute2 0:edit_normal:edit_active 1:enable_normal:enable_active",
    "3 Attribute3 0:edit_normal:edit_active 2:disable_normal:disable_active",
    "4 Attribute4 0:edit_normal:edit_active 1:enable_normal:enable_active",
    "5 Attribute5 0:edit_normal:edit_active 2:disable_normal:disable_active",
};

// The argument texts of the recorded calls. For FaceEditProperty they read id, enabled flag and
// name, so "1,0,Attribute1" disables attribute 1.
QStringList CallsOf(const char* name)
{
    QStringList out;
    for (const SimControl::Call& call : SimControl::CallsOf(name))
        out << QString::fromUtf8(call.args.c_str());
    return out;
}

}  // namespace

// Each test builds its own list on the site that init has just made and seeded, so all of them
// start from the rows in kSeeded.
class TstFaceCustomProperty : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsAndTips();
    void switchShowsAfterEvent();
    void textPressFetches();
    void renameDialog();
    void otherEventsLeaveList();

private:
    TestSite* m_site = nullptr;
};

// The attributes must be in place before a test creates its list, which is expected to show them
// straight after construction.
void TstFaceCustomProperty::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    SeedAttributes();
}

void TstFaceCustomProperty::cleanup()
{
    QVERIFY(DisarmNextDialogs());
    delete m_site;
}

void TstFaceCustomProperty::rowsAndTips()
{
    FaceCustomProperty list;
    QCOMPARE(Rows(list.Model()), kSeeded);
    const QStringList tips = {"Edit", "Enable", "Disable", "before"};
    for (int button = 0; button < 4; ++button) {
        // A known text is put up first, so a button without a tip can be told apart: button 3 must
        // leave "before" standing.
        QToolTip::showText(QPoint(10, 10), QStringLiteral("before"));
        list.OnMouseOverTreeButton(button);
        QCOMPARE(QToolTip::text(), tips[button]);
    }
}

void TstFaceCustomProperty::switchShowsAfterEvent()
{
    FaceCustomProperty list;
    Notices notices;
    // Drops the five edits made by the seeding from the record.
    SimControl::ClearCalls();
    QModelIndex first = list.Model()->index(0, 0);
    list.on_pushTreeItemButton(2, first);  // Disable attribute 1
    QCOMPARE(CallsOf("FaceEditProperty"), QStringList({"1,0,Attribute1"}));
    QCOMPARE(Rows(list.Model()), kSeeded);  // unchanged until the event
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(Rows(list.Model()).first(),
        QStringLiteral("1 Attribute1 0:edit_normal:edit_active 1:enable_normal:enable_active"), kServiceWaitMs);

    // Asked for after the reload, because an index taken earlier would belong to the rows that
    // were replaced.
    QModelIndex second = list.Model()->index(1, 0);
    list.on_pushTreeItemButton(1, second);  // Enable attribute 2
    QCOMPARE(CallsOf("FaceEditProperty").last(), QStringLiteral("2,1,Attribute2"));
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(Rows(list.Model()).at(1),
        QStringLiteral("2 Attribute2 0:edit_normal:edit_active 2:disable_normal:disable_active"), kServiceWaitMs);

    // A refused switch: its text, the list as it was.
    SimControl::ForceResult("FaceEditProperty", 8, 1);
    const QStringList before = Rows(list.Model());
    // Attribute 2 was enabled above, so the switch its row now offers is button 2.
    second = list.Model()->index(1, 0);
    list.on_pushTreeItemButton(2, second);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList({TxtErrCode::GetInstance()->GetErrorText(8)}));
    QCOMPARE(notices.types, QList<int>({0}));
    // The comparison comes after the flush, so a change that arrived by event would be seen as
    // well.
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(Rows(list.Model()), before);
}

void TstFaceCustomProperty::textPressFetches()
{
    FaceCustomProperty list;
    Notices notices;
    SimControl::ClearCalls();
    QModelIndex third = list.Model()->index(2, 0);
    // -1 stands for a press on the row's text, outside its buttons. It fetches the attribute but
    // must not edit it.
    list.on_pushTreeItemButton(-1, third);
    QCOMPARE(CallsOf("FaceGetPropertyInfo").size(), 1);
    QVERIFY(CallsOf("FaceEditProperty").isEmpty());

    SimControl::ForceResult("FaceGetPropertyInfo", 8, 1);
    list.on_pushTreeItemButton(-1, third);
    // The refusal is forced again so that the switch button meets it too. Its edit depends on the
    // fetched record, so without one nothing may be sent.
    SimControl::ForceResult("FaceGetPropertyInfo", 8, 1);
    list.on_pushTreeItemButton(2, third);  // a failed fetch sends nothing
    notices.Settle(2);
    QCOMPARE(notices.types, QList<int>({0, 0}));
    QCOMPARE(notices.texts.first(), TxtErrCode::GetInstance()->GetErrorText(8));
    QVERIFY(CallsOf("FaceEditProperty").isEmpty());
}

void TstFaceCustomProperty::renameDialog()
{
    FaceCustomProperty list;
    Notices notices;
    SimControl::ClearCalls();
    // The handler only collects values, and the checks come after the dialog has closed: a failing
    // QCOMPARE inside would return from the handler alone and could leave the dialog open.
    QString title;
    QString shown;
    bool stayedOpen = false;
    OnNextDialog([&](QDialog* dialog) {
        title = dialog->windowTitle();
        auto* edit = dialog->findChild<QLineEdit*>("lineEdit");
        shown = edit->text();
        edit->clear();
        dialog->findChild<QPushButton*>("btnOk")->click();
        // Has to be read between the two presses: an empty name must keep the dialog open and send
        // nothing, while the second press does send an edit.
        stayedOpen = dialog->isVisible() && CallsOf("FaceEditProperty").isEmpty();
        edit->setText("  ");
        dialog->findChild<QPushButton*>("btnOk")->click();
    });
    QModelIndex second = list.Model()->index(1, 0);
    // Returns only once the dialog has closed, so the values collected by the handler are ready
    // below.
    list.on_pushTreeItemButton(0, second);
    QCOMPARE(title, QStringLiteral("Custom Attribute"));
    QCOMPARE(shown, QStringLiteral("Attribute2"));
    QVERIFY(stayedOpen);
    // The one notice comes from the empty name; the two blanks are accepted without any.
    notices.Settle(1);
    QCOMPARE(notices.texts.first(), QStringLiteral("Please enter a name."));
    // Blanks are a name; the fetched enabled flag goes along.
    QCOMPARE(CallsOf("FaceEditProperty"), QStringList({"2,0,  "}));

    // A refusal keeps the dialog open with the name typed.
    SimControl::ForceResult("FaceEditProperty", 8, 1);
    QString kept;
    bool open = false;
    OnNextDialog([&](QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>("lineEdit");
        edit->setText("Height");
        dialog->findChild<QPushButton*>("btnOk")->click();
        open = dialog->isVisible();
        kept = edit->text();
        // After the refusal the dialog does not close by itself, so the handler has to end it for
        // the press below to return.
        dialog->reject();
    });
    // The save's event reloaded the list: the row is asked for again, as a click gives it.
    second = list.Model()->index(1, 0);
    list.on_pushTreeItemButton(0, second);
    QVERIFY(open);
    QCOMPARE(kept, QStringLiteral("Height"));
    // Counts from the start of the test: the notice about the empty name and now the refusal.
    notices.Settle(2);
    QCOMPARE(notices.texts.last(), TxtErrCode::GetInstance()->GetErrorText(8));
}

void TstFaceCustomProperty::otherEventsLeaveList()
{
    FaceCustomProperty list;
    auto* view = list.findChild<QTreeView*>("treeView");
    // The current row serves as the probe: it stays at 3 as long as the model is left alone.
    view->setCurrentIndex(list.Model()->index(3, 0));
    // A rebuild drops the current row: library and member events must not rebuild, attribute events must.
    for (int type : {SvcEvent::FaceLibs::kLibs, SvcEvent::FaceLibs::kMembers}) {
        SimControl::RaiseEvent(SvcEvent::FaceLibs::kGroup, type, 1, 2);
        QVERIFY(SimControl::FlushEvents());
        // Runs work still queued for the list, so that an unwanted rebuild would happen before the
        // row is compared.
        QCoreApplication::processEvents();
        QCOMPARE(view->currentIndex().row(), 3);
    }
    SimControl::RaiseEvent(SvcEvent::FaceLibs::kGroup, SvcEvent::FaceLibs::kProperties);
    QVERIFY(SimControl::FlushEvents());
    // Proves the probe works: the same group with the attribute type does cost the list its
    // current row, so the passes above did not hold merely because no event arrives.
    QTRY_VERIFY_WITH_TIMEOUT(view->currentIndex().row() != 3, kServiceWaitMs);
}

HALVERN_TEST_MAIN(TstFaceCustomProperty)
#include "tst_face_custom_property.moc"
} // namespace tst_face_custom_property
