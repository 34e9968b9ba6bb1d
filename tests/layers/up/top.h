#pragma once

#include "down/bottom.h"
