// The face library list of both kinds and the library dialog on a real X server with
// the shipped style sheet, kept as PNGs for people to look at.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "face_custom_property.h"
#include "face_custom_property_dlg.h"
#include "face_lib_dlg.h"
#include "face_lib_list.h"
#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"
#include "tree_item.h"
#include "tree_model.h"
#include "tree_view_ex.h"

namespace tst_face_lib_screens {

// Each test builds its own widget on the stack, waits until the window is exposed, takes the shot
// and only then checks what painting left behind, such as a row's button position. The service
// data behind the widgets comes from one site shared by the whole run.
class TstFaceLibScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_site; }
    void libraryList_data();
    void libraryList();
    void libraryDialog();
    void attributes();

private:
    // Owned here: made once in initTestCase() and deleted in cleanupTestCase(). It stays null if
    // an earlier check there fails, which the delete tolerates.
    TestSite* m_site = nullptr;
};

void TstFaceLibScreens::initTestCase()
{
    // Applied before any widget exists, so every shot and size check below sees the styled
    // widgets.
    QVERIFY(ApplyShippedStyleSheet());
    // mkpath() also succeeds when the directory is already there, so repeated runs pass.
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstFaceLibScreens::libraryList_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("blacklist") << 0;
    QTest::newRow("whitelist") << 1;
}

void TstFaceLibScreens::libraryList()
{
    QFETCH(int, type);
    FaceLibList list;
    list.SetLibType(type);
    list.resize(260, 320);
    list.show();
    // show() only asks for the window. Without this wait the shot could be taken before the X
    // server has exposed it.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(list.Model()->rowCount() > 0);
    auto* view = list.findChild<TreeViewEx*>("treeView");
    // Needs the row check above, because an empty model would give an invalid index here.
    view->setCurrentIndex(list.Model()->index(0, 0));
    const QImage shot = ShootScreen(&list, QStringLiteral(HALVERN_SCREENSHOT_DIR),
        QStringLiteral("face_library_list_%1").arg(type == 0 ? "black" : "white"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&list), QString());
    // The mark of the first library is painted inside the view.
    const TreeItem* node = static_cast<TreeItem*>(list.Model()->index(0, 0).internalPointer());
    // The marker value is ruled out first, so a row whose buttons were never placed fails here and
    // not in the range check.
    QVERIFY(node->buttonsLeft != TreeItem::kNoButtonsLeft);
    QVERIFY(node->buttonsLeft > 0 && node->buttonsLeft < view->viewport()->width());
    // The three buttons sit at the bar's right, in order.
    const int add = list.findChild<QPushButton*>("ScenebtnAdd")->x();
    const int edit = list.findChild<QPushButton*>("ScenebtnEdit")->x();
    const int del = list.findChild<QPushButton*>("ScenebtnDel")->x();
    // At the requested width of 260 the leftmost button has to start beyond x 130.
    QVERIFY(add < edit && edit < del && add > list.width() / 2);
}

void TstFaceLibScreens::libraryDialog()
{
    CFaceLibInfo lib;
    lib.lId = 3;
    lib.nType = 1;
    lib.strName = "Visitors";
    FaceLibDlg dlg(lib, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QImage shot = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_library_dialog"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&dlg), QString());
    // An exact size, so a layout or style change that makes the dialog grow or shrink fails here.
    QCOMPARE(dlg.size(), QSize(318, 192));
    QVERIFY(!dlg.findChild<QLabel*>("lblType")->text().isEmpty());
}

void TstFaceLibScreens::attributes()
{
    std::list<CCustomProperty> props;
    for (int id = 1; id <= 5; ++id) {
        CCustomProperty prop;
        prop.lId = id;
        prop.strName = QStringLiteral("Attribute%1").arg(id).toStdString();
        props.push_back(prop);
    }
    CServiceManager::GetInstance()->InitCustomProperty(props);
    CCustomProperty off;
    // Reads the stored attribute 2 into off, so the edit below changes nothing but nEnable and the
    // name is still there for the dialog at the end.
    QCOMPARE(CServiceManager::GetInstance()->FaceGetPropertyInfo(2, off), 0);
    off.nEnable = 0;
    QCOMPARE(CServiceManager::GetInstance()->FaceEditProperty(off), 0);
    QVERIFY(SimControl::FlushEvents());

    FaceCustomProperty list;
    list.resize(260, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Polled, since the rows may come in after show(). All five are expected: the attribute
    // disabled above keeps its row.
    QTRY_COMPARE_WITH_TIMEOUT(list.Model()->rowCount(), 5, kServiceWaitMs);
    const QImage shot = ShootScreen(&list, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_attribute_list"));
    QVERIFY(HasContent(shot));
    // Both buttons of every row are painted without hovering.
    for (int row = 0; row < 5; ++row) {
        const TreeItem* node = static_cast<TreeItem*>(list.Model()->index(row, 0).internalPointer());
        QCOMPARE(node->buttons.size(), 2);
        QVERIFY(node->buttonsLeft != TreeItem::kNoButtonsLeft);
    }

    FaceCustomPropertyDlg dlg(off, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QImage dlgShot = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_attribute_dialog"));
    QVERIFY(HasContent(dlgShot));
    QCOMPARE(FirstBlankButton(&dlg), QString());
    // The name was set as "Attribute%1" with id 2 and has passed through the service's read and
    // edit before reaching the dialog.
    QCOMPARE(dlg.findChild<QLineEdit*>("lineEdit")->text(), QStringLiteral("Attribute2"));
}

HALVERN_TEST_MAIN(TstFaceLibScreens)
#include "tst_face_lib_screens.moc"
} // namespace tst_face_lib_screens
