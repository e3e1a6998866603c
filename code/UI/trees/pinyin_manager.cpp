#include "pinyin_manager.h"
