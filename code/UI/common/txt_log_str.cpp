/*
 * Turns an operation-log code into its translated text. The first GetInstance call creates the
 * object and fills a map from code to text; GetLogText then only reads that map. A text comes back
 * as a template, so the caller must know how many values it takes and in which order, and this
 * changes from group to group. ShownText stands apart: it works on the text passed to it and uses
 * neither the map nor the instance.
 */
#include "txt_log_str.h"

#include "svc_common_util.h"

TxtLogStr* TxtLogStr::s_instance = nullptr;

TxtLogStr::TxtLogStr(QObject* parent) : QObject(parent) {}

TxtLogStr* TxtLogStr::GetInstance()
{
    if (!s_instance) {
        // Made without a parent, so no other object deletes it through Qt ownership.
        s_instance = new TxtLogStr;
        // The application's translator must be installed before this first call; one installed
        // later changes no text already in the map.
        s_instance->InitLogTable();
    }
    return s_instance;
}

// QMap::value returns an empty string for an absent key and does not add the key. Calling arg on
// that empty string leaves it empty and makes Qt print a warning about the missing placeholder.
QString TxtLogStr::GetLogText(int code) const { return m_table.value(code); }

QString TxtLogStr::ShownText(const QString& text)
{
    // Kept as stored: what the stand-in escaped already is not escaped twice.
    return CCommonUtil::VisibleText(text, false);
}

// The numbers are the keys callers pass to GetLogText, so a text must keep its number. A number
// inserted twice would silently keep only the later text. tr finds a translation by the exact
// source text, so even a changed space or bracket here loses the translation until the translation
// files are changed too.
void TxtLogStr::InitLogTable()
{
    m_table.insert(0, tr("User %1 login, result: succeeded"));
    // Takes two values in one call: arg("op1", "x") gives "User op1 login, result: failed, cause:
    // incorrect password (x)".
    m_table.insert(1, tr("User %1 login, result: failed, cause: incorrect password (%2)"));
    m_table.insert(2, tr("User %1 logout, result: succeeded"));
    m_table.insert(3, tr("add device(%1)(%2)"));
    m_table.insert(4, tr("edit device(%1)(%2)"));
    m_table.insert(5, tr("delete device(%1)(%2)"));
    m_table.insert(6, tr("add group(%1)"));
    m_table.insert(7, tr("modify group(%1)"));
    m_table.insert(8, tr("delete group(%1)"));
    m_table.insert(9, tr("add user(%1)(%2)"));
    m_table.insert(10, tr("delete user(%1)(%2)"));
    m_table.insert(11, tr("edit user(%1)(%2)"));
    m_table.insert(12, tr("alarm-triggered storage(%1)"));
    // Codes 12 and 14 to 16 take one value, while 13 and 17 to 20 have no placeholder and are used
    // as they stand.
    m_table.insert(13, tr("alarm-triggered live view"));
    m_table.insert(14, tr("alarm-triggered preset(%1)"));
    m_table.insert(15, tr("alarm-triggered alarm output(%1)"));
    m_table.insert(16, tr("alarm-triggered sending email(%1)"));
    m_table.insert(17, tr("add alarm-triggered recording"));
    m_table.insert(18, tr("delete alarm-triggered recording"));
    m_table.insert(19, tr("add alarm record"));
    m_table.insert(20, tr("acknowledge alarm"));
    // Codes 21 to 32 come in threes, add, delete, modify, for live view, preset, record and alarm
    // output. Each takes two values, so code 25 with "A" and "B" gives "delete A alarm-triggered B
    // preset configuration".
    m_table.insert(21, tr("add %1 alarm-triggered %2 live view configuration"));
    m_table.insert(22, tr("delete %1 alarm-triggered %2 live view configuration"));
    m_table.insert(23, tr("modify %1 alarm-triggered %2 live view configuration"));
    m_table.insert(24, tr("add %1 alarm-triggered %2 preset configuration"));
    m_table.insert(25, tr("delete %1 alarm-triggered %2 preset configuration"));
    m_table.insert(26, tr("modify %1 alarm-triggered %2 preset configuration"));
    m_table.insert(27, tr("add %1 alarm-triggered %2 record configuration"));
    m_table.insert(28, tr("delete %1 alarm-triggered %2 record configuration"));
    m_table.insert(29, tr("modify %1 alarm-triggered %2 record configuration"));
    m_table.insert(30, tr("add %1 alarm-triggered %2 alarm output configuration"));
    m_table.insert(31, tr("delete %1 alarm-triggered %2 alarm output configuration"));
    m_table.insert(32, tr("modify %1 alarm-triggered %2 alarm output configuration"));
    // The email texts have no second placeholder, unlike the twelve before them, so they take one
    // value only.
    m_table.insert(33, tr("add %1 alarm-triggered sending email configuration"));
    m_table.insert(34, tr("delete %1 alarm-triggered sending email configuration"));
    m_table.insert(35, tr("modify %1 alarm-triggered sending email configuration"));
    m_table.insert(36, tr("add Storage Device(%1)"));
    m_table.insert(37, tr("delete Storage Device(%1)"));
    m_table.insert(38, tr("modify Storage Device(%1)"));
    m_table.insert(39, tr("modify the system configuration items(%1)(%2)"));
    m_table.insert(40, tr("save system configuration"));
    m_table.insert(41, tr("add video records(%1)"));
    m_table.insert(42, tr("start live view(%1)"));
    m_table.insert(43, tr("start reqMode(%1)"));
    m_table.insert(44, tr("stop live view(%1)"));
    // The one text with five values; each time is filled in two parts. With "CH01", "a", "b", "c",
    // "d" it gives "start playback(CH01)(start time: a b, end time: c d)".
    m_table.insert(45, tr("start playback(%1)(start time: %2 %3, end time: %4 %5)"));
    m_table.insert(46, tr("stop playback(%1)"));
    m_table.insert(47, tr("play file(%1)"));
    m_table.insert(48, tr("stop playing file"));
    m_table.insert(49, tr("pause play"));
    m_table.insert(50, tr("start downloading recording(%1)"));
    m_table.insert(51, tr("stop downloading recording"));
    m_table.insert(52, tr("snapshot(%1)"));
    m_table.insert(53, tr("start local recording(%1)"));
    m_table.insert(54, tr("stop local recording(%1)"));
    m_table.insert(55, tr("start remote recording(%1)"));
    m_table.insert(56, tr("stop remote recording(%1)"));
    m_table.insert(57, tr("start voice broadcast(%1)"));
    m_table.insert(58, tr("stop voice broadcast(%1)"));
    m_table.insert(59, tr("start two-way audio(%1)"));
    m_table.insert(60, tr("stop two-way audio(%1)"));
    // From here to code 76, in the texts with two values, %2 stands before %1 in the sentence, but
    // the device is still the first argument. Passing "Dome" and then "Gate" gives "set
    // preset(Gate) for device[Dome]".
    m_table.insert(61, tr("set preset(%2) for device[%1]"));
    m_table.insert(62, tr("delete preset(%2) for device[%1]"));
    m_table.insert(63, tr("activate preset (%2) for device [%1]"));
    // The space at the end here, and in codes 68 to 71 and 76, is part of the key tr looks up, so
    // trimming it would miss the translation.
    m_table.insert(64, tr("set home position(%2) for device[%1] "));
    m_table.insert(65, tr("cancel home position"));
    m_table.insert(66, tr("set patrol route(%2) for device[%1]"));
    m_table.insert(67, tr("delete patrol route(%2) for device[%1]"));
    m_table.insert(68, tr("start recording patrol route(%2) for device[%1] "));
    m_table.insert(69, tr("stop recording patrol route(%2) for device[%1] "));
    m_table.insert(70, tr("start patrol route(%2) for device[%1] "));
    m_table.insert(71, tr("stop patrol route(%2) for device[%1] "));
    m_table.insert(72, tr("set patrol plan of device[%1]"));
    m_table.insert(73, tr("start patrol plan of device[%1]"));
    m_table.insert(74, tr("stop patrol plan of device[%1]"));
    m_table.insert(75, tr("set System Time(%2) for device[%1]"));
    m_table.insert(76, tr("set NTP Server(%2) for device[%1] "));
    // In codes 77 to 80 the camera is the second value, while in the device texts above the device
    // is the first.
    m_table.insert(77, tr("configure storage resource(%1) for camera(%2)"));
    m_table.insert(78, tr("delete storage resource(%1) of camera(%2)"));
    m_table.insert(79, tr("configure recording plan(%1) of camera(%2)"));
    m_table.insert(80, tr("delete recording schedule(%1) of camera(%2)"));
    m_table.insert(81, tr("add schedule template(%1)"));
    m_table.insert(82, tr("modify schedule template(%1)"));
    m_table.insert(83, tr("delete schedule template(%1)"));
    m_table.insert(84, tr("add video wall(%1)"));
    m_table.insert(85, tr("delete video wall(%1)"));
    m_table.insert(86, tr("modify video wall(%1)"));
    m_table.insert(87, tr("bind video wall(%1) channel"));
    m_table.insert(88, tr("unbind video wall(%1) channel"));
    m_table.insert(89, tr("set layout of video wall(%1)"));
    // Codes 90 and 91 repeat the wording of 42 and 44, so a shown text cannot be traced back to a
    // single code.
    m_table.insert(90, tr("start live view(%1)"));
    m_table.insert(91, tr("stop live view(%1)"));
    m_table.insert(92, tr("add e-map(%1)"));
    m_table.insert(93, tr("delete e-map(%1)"));
    m_table.insert(94, tr("modify e-map(%1)"));
    m_table.insert(95, tr("add hot spot (%1)"));
    m_table.insert(96, tr("delete hot spot(%1)"));
    m_table.insert(97, tr("modify hot spot(%1)"));
    m_table.insert(98, tr("clear hot spot(%1) alarm"));
    m_table.insert(99, tr("add hot zone(%1)"));
    m_table.insert(100, tr("delete hot zone(%1)"));
    m_table.insert(101, tr("modify hot zone(%1)"));
    // Codes 102 to 113 have the section written into the text and take no value, unlike code 39,
    // which is filled with two.
    m_table.insert(102, tr("modify the system configuration (Video)"));
    m_table.insert(103, tr("modify the system configuration (Audio)"));
    m_table.insert(104, tr("modify the system configuration (Picture)"));
    m_table.insert(105, tr("modify the system configuration (Recording)"));
    m_table.insert(106, tr("modify the system configuration (Startup)"));
    m_table.insert(107, tr("modify the system configuration (Serial Port)"));
    m_table.insert(108, tr("modify the system configuration (Log)"));
    m_table.insert(109, tr("modify the system configuration (Alarm)"));
    m_table.insert(110, tr("modify the system configuration (Service)"));
    m_table.insert(111, tr("modify the system configuration (Email)"));
    m_table.insert(112, tr("modify the system configuration (File Management)"));
    m_table.insert(113, tr("modify the system configuration (Language)"));
    m_table.insert(114, tr("add %1 alarm-triggered %2 playing on video wall configuration"));
    m_table.insert(115, tr("delete %1 alarm-triggered %2 playing on video wall configuration"));
    m_table.insert(116, tr("modify %1 alarm-triggered %2 playing on video wall configuration"));
    m_table.insert(117, tr("alarm triggered playing on video wall(%1)"));
    // Codes 118 to 121 carry the same wording as 114 to 117, under numbers of their own.
    m_table.insert(118, tr("add %1 alarm-triggered %2 playing on video wall configuration"));
    m_table.insert(119, tr("delete %1 alarm-triggered %2 playing on video wall configuration"));
    m_table.insert(120, tr("modify %1 alarm-triggered %2 playing on video wall configuration"));
    m_table.insert(121, tr("alarm triggered playing on video wall(%1)"));
}
