#include "bottom.h"
#include "middle.h"
