// The map and hot-zone dialog on the stand-in: its four cases, the colour list, the
// checks of OK in their order, the library's refusals and Cancel.
#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "custom_edit.h"
#include "emap_fixture.h"
#include "map_picmanage.h"
#include "map_zone_edit.h"
#include "notices.h"
#include "test_main.h"

namespace tst_map_zone_edit {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// A record to be added: its id is left at the default, and the kind is 1 for a top-level map too.
// The position, 12 and -7, has two different nonzero values, so checks notices when the dialog
// drops or swaps them.
CEmapPointBean Fresh(long long parent)
{
    CEmapPointBean point;
    point.nKind = 1;
    point.lParentId = parent;
    point.nX = 12;
    point.nY = -7;
    return point;
}

// Pictures 1 and 2; map 1 on picture 1 with zone 2 (picture 2, colour 3) and zone 3.
bool LoadZoneSite(const TestSite& site)
{
    // Colour 11 of zone 3 lies outside the seven entries, 0 to 6, that the dialog lists; a row of
    // checks_data saves that zone. Zone A and Zone B share parent 1, so a new zone there can clash
    // with their names.
    return LoadEmapSite(site, PicJson(1, 320, 200) + "," + PicJson(2, 320, 200),
        MapJson(1, 1) + "," + R"({"id": 2, "parent": 1, "name": "Zone A", "pic": 2, "x": 5, "y": 6, "color": 3})" + ","
            + R"({"id": 3, "parent": 1, "name": "Zone B", "pic": 1, "x": 9, "y": 9, "color": 11})");
}

} // namespace

class TstMapZoneEdit : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_site.reset(new TestSite());
        QVERIFY(m_site->IsValid());
        QCOMPARE(m_site->Login(), 0);
        QVERIFY(LoadZoneSite(*m_site));
        SimControl::SetCallLogging(true);
    }
    void cleanup()
    {
        // The chooser set by cancelKeepsImports refers to that function's local path, so it must
        // be gone before another test could call it.
        MapPicManage::SetFilesChooser({});
        SimControl::FlushEvents();
        m_site.reset();
    }
    void cases_data();
    void cases();
    void checks_data();
    void checks();
    void cancelKeepsImports();
    void bigIds();

private:
    std::unique_ptr<TestSite> m_site;
};

// The four cases: the record handed in, the OK text, the colours and the current one.
void TstMapZoneEdit::cases_data()
{
    QTest::addColumn<long long>("id");
    QTest::addColumn<long long>("parent");
    QTest::addColumn<QString>("okText");
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("currentColour");
    QTest::addColumn<long long>("currentPic");
    // A top-level map has no colour: the list is empty and disabled, and an empty combo box has
    // index -1.
    QTest::newRow("new top-level map") << -1LL << 0LL << "Add" << 0 << -1 << -1LL;
    QTest::newRow("new hot zone") << -1LL << 1LL << "Add" << 7 << 0 << -1LL;
    QTest::newRow("hot zone edited") << 2LL << 1LL << "OK" << 7 << 3 << 2LL;
    QTest::newRow("top-level map edited") << 1LL << 0LL << "OK" << 0 << -1 << 1LL;
}

void TstMapZoneEdit::cases()
{
    QFETCH(long long, id);
    QFETCH(long long, parent);
    QFETCH(QString, okText);
    QFETCH(int, colours);
    QFETCH(int, currentColour);
    QFETCH(long long, currentPic);
    const CEmapPointBean point = id == -1 ? Fresh(parent) : Stored(id);
    QWidget owner;
    MapZoneEdit dlg(point, &owner);
    // The title is the same for adding and editing; the OK text is what tells them apart.
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Add Map"));
    QCOMPARE(dlg.size(), QSize(835, 508));
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
    auto* ok = dlg.findChild<QPushButton*>("btnOk");
    QVERIFY(ok);
    QCOMPARE(ok->text(), okText);
    QCOMPARE(dlg.findChild<QPushButton*>("btnCancel")->text(), QStringLiteral("Cancel"));
    QVERIFY(!dlg.findChild<QPushButton*>("okBtn"));
    auto* name = dlg.findChild<CustomEdit*>("mapNameEdit");
    QCOMPARE(name->maxLength(), 64);
    QCOMPARE(name->text(), QString::fromStdString(point.strName));
    auto* colour = dlg.findChild<QComboBox*>("cbxColor");
    QVERIFY(qobject_cast<QListView*>(colour->view()));
    QCOMPARE(colour->count(), colours);
    QCOMPARE(colour->isEnabled(), parent != 0);
    QCOMPARE(colour->currentIndex(), currentColour);
    if (colours)
        QCOMPARE(colour->itemText(6), QStringLiteral("Black"));
    QCOMPARE(dlg.PicList()->GetCurrentPicId(), currentPic);
    // The list holds both pictures and the tile, single selection.
    QCOMPARE(dlg.PicList()->List()->count(), 3);
    QCOMPARE(dlg.PicList()->List()->selectionMode(), QAbstractItemView::SingleSelection);
}

// OK on a record with the given name typed and the given picture row made current
// (-1 none, 2 the tile): the notice, whether the dialog stays, what the store holds.
void TstMapZoneEdit::checks_data()
{
    QTest::addColumn<long long>("id");
    QTest::addColumn<long long>("parent");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("fileGone");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("noticeType");
    // Name, picture choice and file are all wrong here. Only the name notice comes, so that check
    // runs first.
    QTest::newRow("empty name first") << -1LL << 1LL << "" << 2 << true << "Please enter the map name." << 0;
    QTest::newRow("no picture") << -1LL << 1LL << "Zone C" << -1 << false << "Please select a picture." << 0;
    QTest::newRow("tile current") << -1LL << 1LL << "Zone C" << 2 << false << "Please select a picture." << 0;
    QTest::newRow("picture file removed")
        << -1LL << 1LL << "Zone C" << 1 << true << "The picture file cannot be found or is not a regular file." << 0;
    QTest::newRow("zone name taken") << -1LL << 1LL << "Zone A" << 0 << false << "The hot zone name already exists."
                                     << 0;
    // Map 1 breaks two rules, a taken name and a second top-level map, and the name is reported
    // first.
    QTest::newRow("top-level name taken")
        << -1LL << 0LL << "Map 1" << 0 << false << "The emap name already exists." << 0;
    QTest::newRow("second top-level map")
        << -1LL << 0LL << "Other" << 0 << false << "The root map already exists." << 0;
    // Spaces count as a name and are stored untrimmed. The -1 is not compared, as no notice is
    // expected.
    QTest::newRow("blank name added") << -1LL << 1LL << "   " << 1 << false << "" << -1;
    QTest::newRow("zone edited") << 2LL << 1LL << "Zone A2" << 0 << false << "" << -1;
    // The zone keeps its own name, which must not count as taken.
    QTest::newRow("stored colour outside the table") << 3LL << 1LL << "Zone B" << 0 << false << "" << -1;
    QTest::newRow("top-level map edited") << 1LL << 0LL << "Site" << 1 << false << "" << -1;
}

void TstMapZoneEdit::checks()
{
    QFETCH(long long, id);
    QFETCH(long long, parent);
    QFETCH(QString, typed);
    QFETCH(int, row);
    QFETCH(bool, fileGone);
    QFETCH(QString, notice);
    QFETCH(int, noticeType);
    const CEmapPointBean before = id == -1 ? Fresh(parent) : Stored(id);
    // Removed before the dialog is built. The picture must still have its row in the list, since
    // the test makes row 1 current to reach the file check of OK.
    if (fileGone)
        QVERIFY(QFile::remove(PicPath(2)));
    Notices shown;
    QWidget owner;
    MapZoneEdit dlg(before, &owner);
    dlg.show();
    dlg.findChild<CustomEdit*>("mapNameEdit")->setText(typed);
    QListWidget* list = dlg.PicList()->List();
    list->setCurrentRow(row);
    SimControl::ClearCalls();
    dlg.findChild<QPushButton*>("btnOk")->click();
    shown.Settle(notice.isEmpty() ? 0 : 1);
    QCOMPARE(shown.texts, notice.isEmpty() ? QStringList() : QStringList({notice}));
    if (!notice.isEmpty())
        QCOMPARE(shown.types, QList<int>({noticeType}));
    // A refusal leaves the dialog open with the typed name still in it; a save closes it.
    QCOMPARE(dlg.isVisible(), !notice.isEmpty());
    if (!notice.isEmpty()) {
        QCOMPARE(dlg.findChild<CustomEdit*>("mapNameEdit")->text(), typed);
        if (id != -1) {
            const CEmapPointBean after = Stored(id);
            QCOMPARE(after.strName, before.strName);
        }
        return;
    }
    // Saved: the name as typed, the chosen picture, colour 0 where none is current, the
    // position and kind as they came.
    std::list<CEmapPointBean> children;
    // Parent 0 lists the top-level maps, so one lookup serves maps and zones. The record is found
    // by name because the id of a new one is not known here.
    Svc()->EmapGetHotZone(parent, children);
    CEmapPointBean saved;
    for (const CEmapPointBean& c : children)
        if (QString::fromStdString(c.strName) == typed)
            saved = c;
    QVERIFY(saved.lId > 0);
    // Editing must update the record, not add another under a new id.
    if (id != -1)
        QCOMPARE(saved.lId, id);
    QCOMPARE(saved.lLinkId, row == 0 ? 1LL : 2LL);
    QCOMPARE(saved.nX, before.nX);
    QCOMPARE(saved.nY, before.nY);
    // Zone 2 keeps its colour 3. Zone 3 goes from 11 to 0, as its stored colour matches no entry,
    // and the other records end with 0 as well.
    QCOMPARE(saved.nColor, id == 2 ? 3 : 0);
    QCOMPARE(saved.nKind, 1);
    if (id == -1 && parent != 0) {
        CEmapBean zone;
        QCOMPARE(Svc()->EmapGetElement(saved.lId, zone), 0);
        // A zone directly below the top-level map is on layer 1.
        QCOMPARE(zone.nLayer, 1);
    }
}

// Cancel stores no element, but a picture imported meanwhile stays.
void TstMapZoneEdit::cancelKeepsImports()
{
    QTemporaryDir dir;
    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    const QString path = dir.path() + "/new.png";
    QVERIFY(image.save(path));
    // Takes the place of the file dialog, which would wait for a user. It holds path by reference,
    // so path must outlive the click below.
    MapPicManage::SetFilesChooser(
        [&](QWidget*, const QString&, const QString&, const QString&) { return QStringList({path}); });
    QWidget owner;
    MapZoneEdit dlg(Fresh(1), &owner);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QListWidget* list = dlg.PicList()->List();
    // The tile is the last item. Its rectangle is in viewport coordinates, hence the click on the
    // viewport, and the window is exposed first so that the list is laid out.
    const QRect tile = list->visualItemRect(list->item(list->count() - 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, tile.center());
    // The import adds one item, 3 to 4, makes it current and names it after the file without its
    // extension.
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("new"));
    dlg.findChild<CustomEdit*>("mapNameEdit")->setText("Zone N");
    // Drops the calls made so far, so the log shows only what Cancel does.
    SimControl::ClearCalls();
    dlg.findChild<QPushButton*>("btnCancel")->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(SimControl::CallsOf("EmapAddElement").empty());
    std::list<CEmapPic> pics;
    Svc()->PicQueryElement(pics);
    QCOMPARE(int(pics.size()), 3);
}

// With big ids a zone's picture is found and kept by its whole id.
void TstMapZoneEdit::bigIds()
{
    // Switched on after init has loaded the site, so ids 1 to 3 stay small and the ones added
    // below get big.
    SimControl::SetBigIds(true);
    QTemporaryDir dir;
    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString path = dir.path() + "/big.png";
    QVERIFY(image.save(path));
    CEmapPic pic;
    pic.strName = "Big";
    pic.strPath = path.toStdString();
    QCOMPARE(Svc()->PicAddElement(pic), 0);
    // PicAddElement writes the new id back into pic. From 2^31 on it no longer fits a signed
    // 32-bit integer.
    QVERIFY(pic.lId >= (1LL << 31));
    CEmapPointBean zone = Fresh(1);
    zone.strName = "Big zone";
    zone.lLinkId = pic.lId;
    QCOMPARE(Svc()->EmapAddElement(zone), 0);
    QVERIFY(zone.lId >= (1LL << 31));

    QWidget owner;
    MapZoneEdit dlg(Stored(zone.lId), &owner);
    QCOMPARE(dlg.PicList()->GetCurrentPicId(), pic.lId);
    dlg.findChild<CustomEdit*>("mapNameEdit")->setText("Big zone 2");
    // The picture choice is not touched, so the id saved must be the one the dialog found when it
    // opened.
    dlg.findChild<QPushButton*>("btnOk")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const CEmapPointBean after = Stored(zone.lId);
    QCOMPARE(after.strName, std::string("Big zone 2"));
    QCOMPARE(after.lLinkId, pic.lId);
}

HALVERN_TEST_MAIN(TstMapZoneEdit)
#include "tst_map_zone_edit.moc"
} // namespace tst_map_zone_edit
