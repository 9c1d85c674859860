#include "Faze.h"
void ProracunPosmika(const TUlaz&, TRez&) {}
