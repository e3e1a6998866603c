#include "log_util.h"
