#pragma once
// Shared parts of the stand-in's face subsystem (ops_face*.cpp).

#include <QByteArray>
#include <QString>
#include <list>
#include <string>

#include "svc_face.h"

class CServiceManagerPrivate;
class SimStore;

namespace SimFace {

const int kRightLive = 21;
const int kRightPassing = 23;
const int kRightVehicleLive = 24;

// Whether the session user holds the right.
bool HasRight(CServiceManagerPrivate* d, int right);
// A member's photo as stored, or drawn from its id when the fixture left it empty.
QByteArray MemberPhoto(long long memberId, const QByteArray& stored);
// Reads one member (all five attribute keys); false when there is none.
bool ReadMember(SimStore& store, long long memberId, CFaceInfo& member, long long* lib = nullptr);
// 19/81 for the libraries whose members changed.
void RaiseMembers(CServiceManagerPrivate* d, const std::list<long long>& libs);
// Stores a capture as a pass-through record and raises 20/83; the record's id, -1 on failure.
long long Capture(CServiceManagerPrivate* d, long long chn, int secs);
// Stores an alarm record on the channel (member 0 or below: none) and raises 20/84.
long long Alarm(CServiceManagerPrivate* d, long long chn, int secs, int libType, unsigned similarity, long long member);
// The kept queries, subscriptions, generator and switches back to a fresh site's.
void ClearLive();
void ClearRecords();

}  // namespace SimFace
