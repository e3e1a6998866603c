#pragma once
// The logged-in user's rights as the library stores them: a right number held at all, or
// held for one channel or device, whose stored id list narrows it (exclusions at levels 0
// and 1, selections for an operator; a right without a list covers every resource).

#include <QCoreApplication>

class UserRights
{
    Q_DECLARE_TR_FUNCTIONS(UserRights)
public:
    // Stored right numbers the pane and page actions ask for.
    enum Number {
        kAlarmConfiguration = 2,
        kPtzControl = 34,
        kSnapshot = 35,
        kLocalRecording = 36,
        kRecordingSchedule = 49,
    };

    // GUI thread.
    static bool Holds(int right, long long resource);
    // As Holds; when the right is not held, shows the information notice "You do not
    // have permission for this operation." and answers false.
    static bool CheckHolds(int right, long long resource);
    static QString NoPermissionText();
};
