#include "action_manager.h"

ActionManager::ActionManager(QObject* parent) : QObject(parent) { }

ActionManager::~ActionManager() = default;
