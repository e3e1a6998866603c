/*
 * Keeps the alarm window's state in memory and mirrors it to an ini file, one group per section.
 * Callers change the public members and then call SaveConfig with a section, or with SECTION_ALL
 * for the lot; LoadConfig overwrites the members of the chosen sections from the settings.
 * Construction loads an existing file and then saves, so the file has the complete set of groups
 * from the start.
 */
#include "alarm_pz_wall_ini.h"

#include <QFile>
#include <QSettings>

#include "private_files.h"
#include "svc_common_util.h"

namespace {

const char* const kAlarmGroup = "Alarm";
const char* const kWallGroup = "WallInfo";
const char* const kPatrolGroup = "PatrolInfo";
const char* const kPaneGroup = "PaneParm";

bool Has(int section, int part)
{
    // A request matches its own section or SECTION_ALL; any other number matches nothing, so a
    // save or load with it changes no values.
    return section == part || section == CAlarmPZWallIni::SECTION_ALL;
}

// A 64-bit value, read as unsigned and kept bit for bit.
long long Read64(const QSettings& settings, const QString& key)
{
    // A missing key gives 0.
    return static_cast<long long>(settings.value(key).toULongLong());
}

QString PaneKey(int entry, const char* field)
{
    // Entry 2 with field "ChnId" gives "Pane2ChnId". The number is the position in the saved list,
    // not the sub-window id.
    return QStringLiteral("Pane%1%2").arg(entry).arg(QLatin1String(field));
}

} // namespace

CAlarmPZWallIni* CAlarmPZWallIni::Instance()
{
    // Built once, on the first call, and not deleted here, so the pointer stays valid until the
    // process ends.
    static CAlarmPZWallIni* store = new CAlarmPZWallIni(
        QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("/AlarmLinkPz.ini"));
    return store;
}

CAlarmPZWallIni::CAlarmPZWallIni(const QString& path)
{
    m_path = path;
    const bool exists = QFile::exists(path);
    m_settings = new QSettings(path, QSettings::IniFormat);
    // Without a file the load is skipped to keep the member defaults: missing keys read as 0 or
    // false, which would turn the TaskNo default of -1 into 0.
    if (exists)
        LoadConfig(SECTION_ALL);
    SaveConfig(SECTION_ALL);
}

void CAlarmPZWallIni::SaveConfig(int section)
{
    if (!m_settings)
        return;
    // The mutex is not recursive, so a caller inside this class must not hold it when calling
    // SaveConfig or LoadConfig.
    QMutexLocker lock(&m_mutex);
    QSettings& s = *m_settings;
    if (Has(section, SECTION_ALARM)) {
        s.beginGroup(QLatin1String(kAlarmGroup));
        s.setValue(QStringLiteral("IsAlarming"), IsAlarming);
        s.setValue(QStringLiteral("TaskNo"), TaskNo);
        s.endGroup();
    }
    if (Has(section, SECTION_WALL)) {
        s.beginGroup(QLatin1String(kWallGroup));
        s.setValue(QStringLiteral("TVWallId"), qlonglong(WndInfo.TVWallId));
        s.setValue(QStringLiteral("WndId"), qlonglong(WndInfo.WndId));
        s.setValue(QStringLiteral("PaneLayout"), WndInfo.PaneLayout);
        s.endGroup();
    }
    if (Has(section, SECTION_PATROL)) {
        s.beginGroup(QLatin1String(kPatrolGroup));
        s.setValue(QStringLiteral("GroupId"), qlonglong(GroupId));
        s.endGroup();
    }
    if (Has(section, SECTION_PANES)) {
        s.beginGroup(QLatin1String(kPaneGroup));
        // An empty key removes the whole current group. Without this, going from four panes to one
        // would leave the old Pane1, Pane2 and Pane3 keys in the file.
        s.remove(QString());
        // Entries are numbered from 0 in order of sub-window id: ids 3 and 7 become Pane0 and
        // Pane1, and PaneNum is 2.
        int entry = 0;
        for (const auto& pane : PaneList) {
            const CVideoWallSceneSubWndInfo& sub = pane.second;
            s.setValue(PaneKey(entry, "Id"), sub.nSubId);
            s.setValue(PaneKey(entry, "PlayType"), sub.nState);
            s.setValue(PaneKey(entry, "ChnId"), qlonglong(sub.lChnId));
            s.setValue(PaneKey(entry, "ChnType"), sub.nChnKind);
            s.setValue(PaneKey(entry, "Stream"), sub.nStream);
            ++entry;
        }
        s.setValue(QStringLiteral("PaneNum"), entry);
        s.endGroup();
    }
    PrivateFiles::Prepare(m_path);
    // Writes the pending values out now instead of leaving that to QSettings at some later time,
    // so the state can be found again after a restart.
    s.sync();
}

void CAlarmPZWallIni::LoadConfig(int section)
{
    if (!m_settings)
        return;
    QMutexLocker lock(&m_mutex);
    QSettings& s = *m_settings;
    if (Has(section, SECTION_ALARM)) {
        s.beginGroup(QLatin1String(kAlarmGroup));
        IsAlarming = s.value(QStringLiteral("IsAlarming")).toBool();
        TaskNo = s.value(QStringLiteral("TaskNo")).toInt();
        s.endGroup();
    }
    if (Has(section, SECTION_WALL)) {
        s.beginGroup(QLatin1String(kWallGroup));
        WndInfo.TVWallId = Read64(s, QStringLiteral("TVWallId"));
        // Window ids are 32-bit: the low 32 bits with their sign.
        WndInfo.WndId = static_cast<int>(Read64(s, QStringLiteral("WndId")));
        WndInfo.PaneLayout = s.value(QStringLiteral("PaneLayout")).toInt();
        s.endGroup();
    }
    if (Has(section, SECTION_PATROL)) {
        s.beginGroup(QLatin1String(kPatrolGroup));
        // Sequence ids are 64-bit; ids within 32 bits read as they always did.
        GroupId = Read64(s, QStringLiteral("GroupId"));
        s.endGroup();
    }
    if (Has(section, SECTION_PANES)) {
        // Cleared before the count is checked, so a missing or unusable count leaves an empty list
        // and not the previous panes.
        PaneList.clear();
        s.beginGroup(QLatin1String(kPaneGroup));
        const int count = s.value(QStringLiteral("PaneNum")).toInt();
        // Bounds the loop against a damaged count: 0, a negative number or 65 loads no entries,
        // while 64 still loads.
        if (count >= 1 && count <= kMaxPanes) {
            for (int entry = 0; entry < count; ++entry) {
                CVideoWallSceneSubWndInfo sub;
                sub.nSubId = s.value(PaneKey(entry, "Id")).toInt();
                sub.nState = s.value(PaneKey(entry, "PlayType")).toInt();
                sub.lChnId = Read64(s, PaneKey(entry, "ChnId"));
                sub.nChnKind = s.value(PaneKey(entry, "ChnType")).toInt();
                sub.nStream = s.value(PaneKey(entry, "Stream")).toInt();
                // The entry read first keeps its id.
                PaneList.insert({sub.nSubId, sub});
            }
        }
        s.endGroup();
    }
}

void CAlarmPZWallIni::ClearAlarm()
{
    {
        // The inner block releases the mutex before SaveConfig takes it again; holding it across
        // that call would deadlock.
        QMutexLocker lock(&m_mutex);
        IsAlarming = false;
        // These values repeat the member initialisers in the header and have to change together
        // with them.
        TaskNo = -1;
        WndInfo = CJQWndIniInfo();
        GroupId = -1;
        PaneList.clear();
    }
    SaveConfig(SECTION_ALL);
}
