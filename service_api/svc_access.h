#pragma once
// Access control: door and alarm-point commands, persons, cards and entry/exit records.

#include <list>
#include <string>

#include "svc_types.h"
