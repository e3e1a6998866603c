// The member table with its icons (one lit under the pointer) and the member editor on a
// real X server with the shipped style sheet, kept as PNGs for people to look at.
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest>

#include "face_lib_member_delegate.h"
#include "face_lib_member_dlg.h"
#include "face_lib_member_view_ex.h"
#include "face_lib_memeber_model.h"
#include "face_pictures.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_face_member_screens {

namespace {

const int kWidths[] = {20, 100, 80, 120, 150, 150, 100, 100, 100, 100, 100, 150};
const QColor kLit(51, 156, 255);

CFaceInfo Sample(long long id, const char* name, int gender, const char* birth, const char* idNo)
{
    CFaceInfo m;
    m.lId = id;
    m.strName = name;
    m.nGender = gender;
    m.strBirth = birth;
    m.strCountry = "China";
    m.strProvince = "Guangdong";
    m.strCity = "Shenzhen";
    m.strIdNo = idNo;
    m.mapProperty = {{1, "Staff"}, {2, "B-204"}, {3, ""}, {5, "Night shift"}};
    return m;
}

}  // namespace

class TstFaceMemberScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_site; }
    void memberTable();
    void memberEditor();

private:
    TestSite* m_site = nullptr;
};

void TstFaceMemberScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstFaceMemberScreens::memberTable()
{
    QList<CFaceInfo*> members{new CFaceInfo(Sample(1, "Zhang Wei", 1, "1990/12/5", "440300199012050011")),
        new CFaceInfo(Sample(2, "Anna Smith", 0, "1985/3/7", "P1234567")),
        new CFaceInfo(Sample(3, "Li Lei", 1, "1979/11/23", "440300197911230033"))};
    FaceLibMemberViewEx view;
    FaceLibMemeberModel model(&view, &members);
    // The library page's headers: the fixed texts and the attribute names.
    QStringList headers;
    for (int c = 0; c < 12; ++c)
        headers << model.headerData(c, Qt::Horizontal).toString();
    for (int n = 1; n <= 5; ++n)
        headers[5 + n] = QStringLiteral("Attribute%1").arg(n);
    model.SetHeaderLabels(headers);
    view.setModel(&model);
    view.setItemDelegate(new FaceLibMemberDelegate(&view, &view));
    for (int c = 0; c < 12; ++c)
        view.setColumnWidth(c, kWidths[c]);
    model.RefreshModel();
    model.setData(model.index(2, 0), Qt::Checked, Qt::CheckStateRole);
    view.selectRow(0);
    view.resize(1500, 160);
    view.show();
    QVERIFY(WaitPainted(&view));
    // The pointer on row 1's edit icon.
    const QRect cell = view.visualRect(model.index(1, FaceLibMemberViewEx::kOperationColumn));
    const QRect edit = FaceLibMemberViewEx::EditIconRect(cell);
    QMouseEvent move(QEvent::MouseMove, edit.center(), view.viewport()->mapToGlobal(edit.center()), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QCOMPARE(view.ButtonState(1), int(FaceLibMemberViewEx::BtnEdit));
    QVERIFY(WaitPainted(&view));

    const QImage shot = ShootScreen(&view, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_member_table"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&view), QString());
    // The lit square shows at the edit icon's corner; the delete icon beside it is not lit.
    QWidget* port = view.viewport();
    QCOMPARE(ShotColour(shot, &view, port, edit.topLeft() + QPoint(1, 1)), kLit);
    const QRect del = FaceLibMemberViewEx::DelIconRect(cell);
    QVERIFY(ShotColour(shot, &view, port, del.topLeft() + QPoint(1, 1)) != kLit);
    // Every other icon is drawn: more than the row's background inside its square.
    for (int row = 0; row < 3; ++row) {
        const QRect c = view.visualRect(model.index(row, FaceLibMemberViewEx::kOperationColumn));
        for (const QRect& square : {FaceLibMemberViewEx::EditIconRect(c), FaceLibMemberViewEx::DelIconRect(c)})
            if (square != edit)
                QVERIFY(ShotColours(shot, &view, QRect(port->mapToGlobal(square.topLeft()), square.size())) > 2);
    }
    qDeleteAll(members);
}

void TstFaceMemberScreens::memberEditor()
{
    CFaceInfo member = Sample(1, "Zhang Wei", 1, "1990/12/5", "440300199012050011");
    member.strProvince = "Hubei";
    member.strCity = "Wuhan";
    member.baPic = PngBytes(Filled(120, 150, QColor(90, 120, 160), QRect(30, 30, 60, 80), QColor(230, 200, 170)));
    member.nIdType = 1;
    FaceLibMemberDlg dlg(1, member, nullptr);
    dlg.show();
    QVERIFY(WaitPainted(&dlg));
    const QImage shot = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_member_editor"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&dlg), QString());
    // The form's 448 x 603, grown to what its rows need.
    QVERIFY(dlg.width() >= 448 && dlg.height() >= 603);
    QCOMPARE(dlg.size(), dlg.size().expandedTo(dlg.minimumSizeHint()));
    // The photo fills its 154 x 186 area; the member's attributes 1, 2, 3 and 5 have rows.
    auto* pic = dlg.findChild<QLabel*>("labelPic");
    QCOMPARE(ShotColour(shot, &dlg, pic, QPoint(5, 5)), QColor(90, 120, 160));
    QCOMPARE(ShotColour(shot, &dlg, pic, QPoint(77, 93)), QColor(230, 200, 170));
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("oProperty%1").arg(n))->isVisible(), n != 4);
    QCOMPARE(dlg.findChild<QLabel*>("labelProperty5")->text(), QStringLiteral("Attribute5"));
}

HALVERN_TEST_MAIN(TstFaceMemberScreens)
#include "tst_face_member_screens.moc"
} // namespace tst_face_member_screens
