#include "Faze.h"
void UdaljenostiPloce(const TUlaz&, TRez&) {}
void ProracunTElementa(const TUlaz&, TRez&) {}
