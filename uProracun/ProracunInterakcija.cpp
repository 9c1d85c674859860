#include "Faze.h"
void ProracunInterakcija(const TUlaz&, TRez&) {}
