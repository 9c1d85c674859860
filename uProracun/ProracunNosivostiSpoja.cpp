#include "Faze.h"
void ProracunNosivostiSpoja(const TUlaz&, TRez&) {}
