#include "middle.h"
#include "up/top.h"
