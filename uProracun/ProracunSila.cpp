#include "Faze.h"
void ProracunSila(const TUlaz&, TRez&) {}
