#pragma once
// Base of the client's own ini-file stores: the file's path and its settings object,
// read and written by numbered section.

#include <QString>

class QSettings;

class CIniFlieCfgBase
{
public:
    CIniFlieCfgBase() = default;
    virtual ~CIniFlieCfgBase();
    CIniFlieCfgBase(const CIniFlieCfgBase&) = delete;
    CIniFlieCfgBase& operator=(const CIniFlieCfgBase&) = delete;

    virtual void SaveConfig(int section) = 0;
    virtual void LoadConfig(int section) = 0;

protected:
    QString m_path;
    QSettings* m_settings = nullptr; // owned
};
