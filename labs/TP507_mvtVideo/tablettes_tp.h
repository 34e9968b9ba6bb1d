#pragma once

#include "tablette.h"

namespace tp507 {

// The four TP tablets, each placed as `tablette3` of its TP screen.
class OrdiTabletteTP1 : public TabletteTP {
public:
    OrdiTabletteTP1();
};
class OrdiTabletteTP2 : public TabletteTP {
public:
    OrdiTabletteTP2();
};
class OrdiTabletteTP3 : public TabletteTP {
public:
    OrdiTabletteTP3();
};
class OrdiTabletteTP4 : public TabletteTP {
public:
    OrdiTabletteTP4();
};

// The cannon video of TP 2: it halts before the shot and at the end of it.
class Canon2 : public rt::Clip {
public:
    Canon2();
};

}  // namespace tp507
