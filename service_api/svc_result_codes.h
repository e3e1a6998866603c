#pragma once
// Result codes the service library returns; 0 is success. The client turns any
// code into words through its own text table.

enum SVC_RESULT_E {
    SVC_OK = 0,
    SVC_ERR_FAILED = 1,
    SVC_ERR_INVALID_PARAM = 2,
    SVC_ERR_NOT_SUPPORTED = 4,
    SVC_ERR_IO = 6,
    SVC_ERR_NAME_EXISTS = 7,
    SVC_ERR_NOT_FOUND = 8,
    // GetSysConfig of an install-wide number: the record is filled all the same.
    SVC_ERR_SETTINGS_DEFAULTS = 1010,     // stored record unreadable: the defaults were given
    SVC_ERR_SECRET_UNREADABLE = 1011,     // a saved password could not be opened: given empty
    SVC_ERR_DISCONNECTED = 2005,          // offline status of a device or channel
    SVC_ERR_CONNECT_SERVER = 2035,        // "Failed to connect to server."
    SVC_ERR_USER_LOCKED = 2061,
    SVC_ERR_TIMEOUT = 5023,
    SVC_ERR_ROUTE_MISSING = 5040,         // "The route does not exist."
    SVC_ERR_AUTH_FAILED = 5092            // "Incorrect Username or Password."
};

// Statuses 0, 2014 and 5095 mean online; every other status is an offline reason.
inline bool SvcStatusOnline(int status) { return status == 0 || status == 2014 || status == 5095; }
