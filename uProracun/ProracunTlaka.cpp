#include "Faze.h"
void ProracunTlaka(const TUlaz&, TRez&) {}
