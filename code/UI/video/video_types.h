#pragma once
// Argument types of the pane's queued requests and results. Heap containers travel
// as plain pointers; whoever the contract names frees them (video_background.h).

#include <QDate>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <map>

#include "svc_observer.h"
#include "svc_player.h"
#include "svc_record_month.h"
#include "svc_types.h"

using CHN_ID_LIST = QList<CHN_ID>;
using SRC_RECORD_MAP = QMap<RECORD_SRC_E, RECORD_LIST>;
using CHN_RECORD_MAP = std::map<CHN_ID, RECORD_LIST>;
using CHN_SNAP_MAP = std::map<CHN_ID, SNAP_LIST>;
using CHN_SRC_RECORD_MAP = QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>;
using SRC_RECORD_PAIR = QPair<RECORD_SRC_E, RECORD_LIST>;
using CHN_TAG_MAP = std::map<CHN_ID, RECORDTAG_LIST>;
using CHN_LOCK_MAP = std::map<CHN_ID, RECORDLOCK_LIST>;

Q_DECLARE_METATYPE(VIDEO_PLAY_TYPE_E)
Q_DECLARE_METATYPE(CHN_ID_LIST*)
Q_DECLARE_METATYPE(CSearchRecordInfo*)
Q_DECLARE_METATYPE(RECORD_LIST*)
Q_DECLARE_METATYPE(CRecordBean*)
Q_DECLARE_METATYPE(N_BOOL*)
Q_DECLARE_METATYPE(CPlaybackTagInfo*)
Q_DECLARE_METATYPE(CPlaybackLockInfo*)
Q_DECLARE_METATYPE(CRecMonthInfo*)
Q_DECLARE_METATYPE(CRecMonthResult*)
Q_DECLARE_METATYPE(CEventBean*)
Q_DECLARE_METATYPE(SRC_RECORD_MAP*)
Q_DECLARE_METATYPE(CHN_RECORD_MAP*)
Q_DECLARE_METATYPE(CHN_SNAP_MAP*)
Q_DECLARE_METATYPE(CHN_SRC_RECORD_MAP*)
Q_DECLARE_METATYPE(SRC_RECORD_PAIR*)
Q_DECLARE_METATYPE(RECORDTAG_LIST*)
Q_DECLARE_METATYPE(CHN_TAG_MAP*)
Q_DECLARE_METATYPE(RECORDLOCK_LIST*)
Q_DECLARE_METATYPE(CHN_LOCK_MAP*)

// Registers the pane contract's argument types by name for queued signals. Call once
// on the GUI thread before the first pane is built; further calls do nothing.
void RegisterVideoTypes();
