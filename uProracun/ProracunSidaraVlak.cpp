#include "Faze.h"
void ProracunSidaraVlak(const TUlaz&, TRez&) {}
