/*
 * Gives Qt's run-time type system the ids it needs to copy these argument types into events, as a
 * queued signal does when it crosses threads. For the pointer types only the pointer is copied, so
 * the container behind it has to stay alive until the receiving slot has run.
 */
#include "video_types.h"

void RegisterVideoTypes()
{
    qRegisterMetaType<CHN_ID>("CHN_ID");
    qRegisterMetaType<N_TIME_T>("N_TIME_T");
    qRegisterMetaType<N_HWND>("N_HWND");
    qRegisterMetaType<VIDEO_PLAY_TYPE_E>("VIDEO_PLAY_TYPE_E");
    // Qt looks up a queued argument by the type name in the signal's signature, so the quoted text
    // is registered beside the alias; a different spelling would be a different name.
    qRegisterMetaType<CHN_ID_LIST*>("QList<CHN_ID>*");
    qRegisterMetaType<CSearchRecordInfo*>("CSearchRecordInfo*");
    qRegisterMetaType<RECORD_LIST*>("RECORD_LIST*");
    qRegisterMetaType<CRecordBean*>("CRecordBean*");
    qRegisterMetaType<N_BOOL*>("N_BOOL*");
    qRegisterMetaType<CPlaybackTagInfo*>("CPlaybackTagInfo*");
    qRegisterMetaType<CPlaybackLockInfo*>("CPlaybackLockInfo*");
    qRegisterMetaType<CRecMonthInfo*>("CRecMonthInfo*");
    qRegisterMetaType<CRecMonthResult*>("CRecMonthResult*");
    qRegisterMetaType<CEventBean*>("CEventBean*");
    qRegisterMetaType<SRC_RECORD_MAP*>("QMap<RECORD_SRC_E,RECORD_LIST>*");
    qRegisterMetaType<CHN_RECORD_MAP*>("std::map<CHN_ID,RECORD_LIST>*");
    qRegisterMetaType<CHN_SNAP_MAP*>("std::map<CHN_ID,SNAP_LIST>*");
    qRegisterMetaType<CHN_SRC_RECORD_MAP*>("QMap<CHN_ID,QMap<RECORD_SRC_E,RECORD_LIST> >*");
    qRegisterMetaType<SRC_RECORD_PAIR*>("QPair<RECORD_SRC_E,RECORD_LIST>*");
    qRegisterMetaType<RECORDTAG_LIST*>("RECORDTAG_LIST*");
    qRegisterMetaType<CHN_TAG_MAP*>("std::map<CHN_ID,RECORDTAG_LIST>*");
    qRegisterMetaType<RECORDLOCK_LIST*>("RECORDLOCK_LIST*");
    qRegisterMetaType<CHN_LOCK_MAP*>("std::map<CHN_ID,RECORDLOCK_LIST>*");
}
