#include "Faze.h"

void ProvjeriUlaz(const TUlaz&, TRez&) {}
void UpozorenjaUlaza(const TUlaz&, TRez&) {}
