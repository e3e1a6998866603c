#pragma once
// Accounts and sessions (ops_users.cpp, ops_session.cpp).

#include <QString>
#include <map>
#include <set>

#include "svc_session.h"

class CServiceManagerPrivate;

// Opens the session again for an account as the site now stores it (ResetSite keeps a
// session); no password check.
int SimReopenSession(CServiceManagerPrivate* d, const CUserBean& user);
// Id lists of stored resource rights (the users' res_ids column) by right number.
std::map<int, std::set<long long>> SimParseResIds(const QString& json);
