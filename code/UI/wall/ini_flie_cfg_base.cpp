/*
 * Frees the settings object, whose destructor also writes pending changes out.
 */
#include "ini_flie_cfg_base.h"

#include <QSettings>

CIniFlieCfgBase::~CIniFlieCfgBase()
{
    delete m_settings;
}
