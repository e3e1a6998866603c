#pragma once
// Small helpers shared by the playback manager's source files.

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "svc_types.h"

namespace PlaybackMgrUtil {

const uint kAllSources = RECORD_SRC_CENTER | RECORD_SRC_DEVICE | RECORD_SRC_BACKUP;
const uint kNoSource = 65535;
const RECORD_SRC_E kPlaySources[] = {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP};
const N_TIME_T kDayLastSecond = 86399;
const int kPosTimerMs = 1000;
const int kSliderMax = 1000;
const int kSmartCells = 22 * 18;

inline QDate LocalDate(N_TIME_T secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).date();
}

inline N_TIME_T DayStart(const QDate& date)
{
    return N_TIME_T(QDateTime(date, QTime(0, 0, 0)).toSecsSinceEpoch());
}

// Slider position of time t within [begin, end]; the caller makes sure end != begin.
inline int SliderPos(N_TIME_T begin, N_TIME_T end, N_TIME_T t)
{
    return int((qint64(t) - begin) * kSliderMax / (qint64(end) - begin));
}

// Time of slider position pos within [begin, end].
inline N_TIME_T SliderTime(N_TIME_T begin, N_TIME_T end, int pos)
{
    return N_TIME_T(begin + (qint64(end) - begin) * pos / kSliderMax);
}

} // namespace PlaybackMgrUtil
