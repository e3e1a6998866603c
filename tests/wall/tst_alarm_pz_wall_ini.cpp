// The alarm-linkage wall file: first use, sections, pane entries, wide ids and reset.
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "alarm_pz_wall_ini.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_alarm_pz_wall_ini {

namespace {

// Checks how CAlarmPZWallIni keeps alarm, wall, patrol and pane settings in an INI file. Most
// tests fill the file through one store or as raw text with WriteFile, then open another store or
// a QSettings on the same path, so the values compared are those that were saved and not the first
// store's fields. Pane makes entries for a store in memory, PaneSection makes the same kind of
// entries as file text, and PaneKeys shows which keys are left. The file does not exist when a
// test begins, since init supplies a new folder each time.
CVideoWallSceneSubWndInfo Pane(int id, CHN_ID chn, int state = WALL_SUBWND_LIVE)
{
    CVideoWallSceneSubWndInfo sub;
    sub.nSubId = id;
    sub.lChnId = chn;
    sub.nChnKind = 0;
    sub.nStream = 1;
    sub.nState = state;
    return sub;
}

// childKeys() leaves out the group name, so a section without entries yields just PaneNum.
QStringList PaneKeys(const QString& file)
{
    QSettings s(file, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("PaneParm"));
    QStringList keys = s.childKeys();
    keys.sort();
    return keys;
}

void WriteFile(const QString& file, const QByteArray& text)
{
    QFile f(file);
    // On failure QVERIFY leaves only this helper; the calling test runs on, already marked as
    // failed.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is closed when f goes out of scope, so a store made after the call finds the whole
    // text.
    f.write(text);
}

// [PaneParm] of count entries with ids from ids (cycled) and channel 100 + entry.
QByteArray PaneSection(int count, const QList<int>& ids)
{
    QByteArray out = "[PaneParm]\n";
    out += "PaneNum=" + QByteArray::number(count) + "\n";
    // PaneNum keeps the count as given, but a negative count writes no entries. The limit of 70
    // lies above the 65 used below, so that row has all its entries and can only be turned down
    // for its count.
    for (int k = 0; k < qMax(count, 0) && k < 70; ++k) {
        const QByteArray n = QByteArray::number(k);
        // A single id is a starting value, several are taken as they stand: 3 entries from {7} get
        // 7, 8, 9, and from {3, 3, 1} get 3, 3, 1.
        out += "Pane" + n + "Id=" + QByteArray::number(ids.at(k % ids.size()) + (ids.size() > 1 ? 0 : k)) + "\n";
        out += "Pane" + n + "ChnId=" + QByteArray::number(100 + k) + "\n";
        out += "Pane" + n + "PlayType=2\nPane" + n + "ChnType=0\nPane" + n + "Stream=1\n";
    }
    return out;
}

} // namespace

class TstAlarmPzWallIni : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void firstUseWritesDefaults();
    void instanceLivesInDataFolder();
    void paneEntries_data();
    void paneEntries();
    void sectionsSaveAlone();
    void wideIdsRoundTrip();
    void missingKeysReadZero();
    void clearAlarmWritesDefaults();

private:
    // Owns the folder on disk. Replacing the object in init, which runs before every data row too,
    // removes the previous folder with its file.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

void TstAlarmPzWallIni::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_file = m_dir->filePath(QStringLiteral("AlarmLinkPz.ini"));
}

void TstAlarmPzWallIni::firstUseWritesDefaults()
{
    QVERIFY(!QFile::exists(m_file));
    // No save is called, so the constructor alone has to create the file.
    CAlarmPZWallIni store(m_file);
    QVERIFY(QFile::exists(m_file));
    QSettings s(m_file, QSettings::IniFormat);
    QCOMPARE(s.value("Alarm/IsAlarming").toString(), QString("false"));
    QCOMPARE(s.value("Alarm/TaskNo").toInt(), -1);
    QCOMPARE(s.value("WallInfo/TVWallId").toLongLong(), -1LL);
    QCOMPARE(s.value("WallInfo/WndId").toLongLong(), -1LL);
    QCOMPARE(s.value("WallInfo/PaneLayout").toInt(), 0);
    QCOMPARE(s.value("PatrolInfo/GroupId").toLongLong(), -1LL);
    // Compared as text because a missing key gives an empty string, while toInt() would turn it
    // into 0 and hide the gap.
    QCOMPARE(s.value("PaneParm/PaneNum").toString(), QString("0"));
    // A second store reads it back as it was.
    CAlarmPZWallIni again(m_file);
    QCOMPARE(again.WndInfo.TVWallId, -1LL);
    QCOMPARE(again.WndInfo.WndId, -1LL);
    QCOMPARE(again.GroupId, -1LL);
    QCOMPARE(again.TaskNo, -1);
}

void TstAlarmPzWallIni::instanceLivesInDataFolder()
{
    TestSite site;
    QVERIFY(site.IsValid());
    CAlarmPZWallIni* store = CAlarmPZWallIni::Instance();
    QCOMPARE(CAlarmPZWallIni::Instance(), store);
    // The file name is appended directly, so the data path has to end in a separator.
    QVERIFY(QFile::exists(QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + "AlarmLinkPz.ini"));
}

void TstAlarmPzWallIni::paneEntries_data()
{
    QTest::addColumn<QByteArray>("before"); // file text before the store is made
    QTest::addColumn<QList<int>>("saved"); // sub-window ids saved after it, empty: none
    QTest::addColumn<QList<int>>("ids"); // ids a fresh store then holds
    QTest::addColumn<QList<qlonglong>>("chns"); // and their channels
    QTest::addColumn<QStringList>("idKeys"); // PaneN Id values in the file, by entry

    // Entries are numbered by position, not by id: ids 5, 0, 2 become Pane0Id=0, Pane1Id=2 and
    // Pane2Id=5. Each channel is 1000 plus the id.
    QTest::newRow("dense by ascending id") << QByteArray() << QList<int>{5, 0, 2} << QList<int>{0, 2, 5}
                                           << QList<qlonglong>{1000, 1002, 1005} << QStringList{"0", "2", "5"};
    // The file starts with ids 7, 8 and 9. Saving only id 4 has to remove the keys of Pane1 and
    // Pane2 as well as rewrite Pane0.
    QTest::newRow("shorter save leaves no stale keys")
        << PaneSection(3, {7}) << QList<int>{4} << QList<int>{4} << QList<qlonglong>{1004} << QStringList{"4"};
    QTest::newRow("count 0") << PaneSection(0, {1}) << QList<int>() << QList<int>() << QList<qlonglong>()
                             << QStringList();
    // Nothing is saved in this row, yet paneEntries expects PaneNum to be 0 afterwards, so opening
    // a store has to correct the file itself.
    QTest::newRow("count negative") << PaneSection(-1, {1}) << QList<int>() << QList<int>() << QList<qlonglong>()
                                    << QStringList();
    QTest::newRow("count 1") << PaneSection(1, {9}) << QList<int>() << QList<int>{9} << QList<qlonglong>{100}
                             << QStringList{"9"};
    QList<int> all;
    QList<qlonglong> allChns;
    QStringList allKeys;
    for (int k = 0; k < 64; ++k) {
        all << k;
        allChns << 100 + k;
        allKeys << QString::number(k);
    }
    QTest::newRow("count 64") << PaneSection(64, {0}) << QList<int>() << all << allChns << allKeys;
    // 64 is the highest count accepted. One more drops the whole list, not just the last entry.
    QTest::newRow("count 65") << PaneSection(65, {0}) << QList<int>() << QList<int>() << QList<qlonglong>()
                              << QStringList();
    // The entries carry channels 100, 101 and 102. The second id 3 is dropped with channel 101,
    // which leaves id 1 with 102 and id 3 with 100, and the file is renumbered to two entries.
    QTest::newRow("duplicate id keeps the first") << PaneSection(3, {3, 3, 1}) << QList<int>() << QList<int>{1, 3}
                                                  << QList<qlonglong>{102, 100} << QStringList{"1", "3"};
}

void TstAlarmPzWallIni::paneEntries()
{
    QFETCH(QByteArray, before);
    QFETCH(QList<int>, saved);
    QFETCH(QList<int>, ids);
    QFETCH(QList<qlonglong>, chns);
    QFETCH(QStringList, idKeys);
    // With no text the file stays absent, and the store below starts from its defaults.
    if (!before.isEmpty())
        WriteFile(m_file, before);
    {
        // The inner block ends this store's life before the fresh one opens the file.
        CAlarmPZWallIni store(m_file);
        if (!saved.isEmpty()) {
            // The store may have loaded entries from the file, and they would be saved along with
            // the new ones.
            store.PaneList.clear();
            for (int id : saved)
                store.PaneList[id] = Pane(id, 1000 + id);
            store.SaveConfig(CAlarmPZWallIni::SECTION_PANES);
        }
    }
    CAlarmPZWallIni fresh(m_file);
    QList<int> gotIds;
    QList<qlonglong> gotChns;
    for (const auto& pane : fresh.PaneList) {
        gotIds << pane.first;
        gotChns << pane.second.lChnId;
    }
    QCOMPARE(gotIds, ids);
    QCOMPARE(gotChns, chns);
    QSettings s(m_file, QSettings::IniFormat);
    QCOMPARE(s.value("PaneParm/PaneNum").toInt(), idKeys.size());
    QStringList written;
    for (int k = 0; k < idKeys.size(); ++k)
        written << s.value(QString("PaneParm/Pane%1Id").arg(k)).toString();
    QCOMPARE(written, idKeys);
    // Five keys per entry and the count, nothing left over.
    QCOMPARE(PaneKeys(m_file).size(), idKeys.size() * 5 + 1);
}

void TstAlarmPzWallIni::sectionsSaveAlone()
{
    CAlarmPZWallIni store(m_file);
    store.IsAlarming = true;
    store.TaskNo = 12;
    store.WndInfo.TVWallId = 2;
    store.GroupId = 4;
    store.SaveConfig(CAlarmPZWallIni::SECTION_ALARM);
    CAlarmPZWallIni read(m_file);
    QCOMPARE(read.IsAlarming, true);
    QCOMPARE(read.TaskNo, 12);
    // The changed wall and group ids were not saved, so these are still the -1 defaults from the
    // first opening.
    QCOMPARE(read.WndInfo.TVWallId, -1LL);
    QCOMPARE(read.GroupId, -1LL);
    // Loading one section leaves the others as they are in memory.
    store.SaveConfig(CAlarmPZWallIni::SECTION_WALL);
    // 9 differs from the -1 in the file, so a load that touched the patrol section would show.
    store.GroupId = 9;
    store.LoadConfig(CAlarmPZWallIni::SECTION_WALL);
    QCOMPARE(store.WndInfo.TVWallId, 2LL);
    QCOMPARE(store.GroupId, 9LL);
    store.LoadConfig(CAlarmPZWallIni::SECTION_PATROL);
    // SECTION_PATROL was never saved, so loading it replaces the 9 in memory with the default.
    QCOMPARE(store.GroupId, -1LL);
}

// Window ids are 32-bit and keep their sign; sequence groups and channels are 64-bit.
void TstAlarmPzWallIni::wideIdsRoundTrip()
{
    {
        CAlarmPZWallIni store(m_file);
        // Needs 33 bits; cut to 32 it would come back as 3.
        store.WndInfo.TVWallId = 0x1'0000'0003LL;
        store.WndInfo.WndId = -5;
        store.WndInfo.PaneLayout = 3;
        // 2147483655 is 8 above the largest 32-bit signed value and would turn negative if stored
        // as one.
        store.GroupId = 2147483648LL + 7;
        // The top bit is set, so the id survives only if all 64 bits and the sign are kept.
        store.PaneList[0] = Pane(0, static_cast<CHN_ID>(0x8000'0001'0000'0002ULL), WALL_SUBWND_ALARM_LIVE);
        store.SaveConfig(CAlarmPZWallIni::SECTION_ALL);
    }
    CAlarmPZWallIni read(m_file);
    QCOMPARE(read.WndInfo.TVWallId, 0x1'0000'0003LL);
    QCOMPARE(read.WndInfo.WndId, -5LL);
    QCOMPARE(read.WndInfo.PaneLayout, 3);
    QCOMPARE(read.GroupId, 2147483648LL + 7);
    QCOMPARE(read.PaneList.at(0).lChnId, static_cast<CHN_ID>(0x8000'0001'0000'0002ULL));
    QCOMPARE(read.PaneList.at(0).nState, int(WALL_SUBWND_ALARM_LIVE));
    QCOMPARE(read.PaneList.at(0).nStream, 1);
    // A file written with 32-bit groups still loads.
    WriteFile(m_file, "[PatrolInfo]\nGroupId=12\n[WallInfo]\nWndId=4294967291\n");
    CAlarmPZWallIni old(m_file);
    QCOMPARE(old.GroupId, 12LL);
    // 4294967291 is 2^32 - 5, the unsigned spelling of -5 in 32 bits, so loading has to bring the
    // sign back.
    QCOMPARE(old.WndInfo.WndId, -5LL);
}

void TstAlarmPzWallIni::missingKeysReadZero()
{
    // The file exists, so the first-use defaults do not apply: a missing key reads as 0, where a
    // missing file gives -1.
    WriteFile(m_file, "[Alarm]\nIsAlarming=true\n");
    CAlarmPZWallIni store(m_file);
    QCOMPARE(store.IsAlarming, true);
    QCOMPARE(store.TaskNo, 0);
    QCOMPARE(store.WndInfo.TVWallId, 0LL);
    QCOMPARE(store.GroupId, 0LL);
    QVERIFY(store.PaneList.empty());
}

void TstAlarmPzWallIni::clearAlarmWritesDefaults()
{
    CAlarmPZWallIni store(m_file);
    store.IsAlarming = true;
    store.TaskNo = 3;
    store.WndInfo.TVWallId = 2;
    store.WndInfo.WndId = 1;
    store.WndInfo.PaneLayout = 11;
    store.GroupId = 5;
    store.PaneList[1] = Pane(1, 77);
    // Puts values other than the defaults into the file, so the checks on the second store show
    // that ClearAlarm saves by itself.
    store.SaveConfig(CAlarmPZWallIni::SECTION_ALL);
    store.ClearAlarm();
    QCOMPARE(store.IsAlarming, false);
    QCOMPARE(store.GroupId, -1LL);
    QVERIFY(store.PaneList.empty());
    CAlarmPZWallIni read(m_file);
    QCOMPARE(read.IsAlarming, false);
    QCOMPARE(read.TaskNo, -1);
    QCOMPARE(read.WndInfo.TVWallId, -1LL);
    QCOMPARE(read.WndInfo.WndId, -1LL);
    QCOMPARE(read.WndInfo.PaneLayout, 0);
    QCOMPARE(read.GroupId, -1LL);
    // The five keys of the saved pane must be gone, not merely left out of the count.
    QCOMPARE(PaneKeys(m_file), QStringList{"PaneNum"});
}

HALVERN_TEST_MAIN(TstAlarmPzWallIni)
#include "tst_alarm_pz_wall_ini.moc"
} // namespace tst_alarm_pz_wall_ini
