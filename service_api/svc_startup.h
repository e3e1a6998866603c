#pragma once
// Why the library's service could not start.

#include <string>

class CStartupFailure
{
public:
    // After CServiceManager::StartupService failed: the store file it could not use and
    // SQLite's reason for it (UTF-8); the reason is empty when the store opened and a later
    // step failed.
    static int Get(std::string& file, std::string& reason);
};
