// Which controls of the form an input error of the calculation concerns, so that the window can
// mark them: the plate for a plate smaller than the column, the anchor positions for anchors
// outside the plate, the foundation size, hef and Hf, and so on.
#pragma once

#include <vector>

#include "Obrazac.h"
#include "TablicaGresaka.h"

struct TPoljaGreske {
  std::vector<TPolje> Polja;
  std::vector<TPopis> Popisi;
};

// The controls of error `greska`: its keys of the input (KljuceviGreske) as the form's fields
// and lists, in the order of the keys; none for an error that no single value causes.
TPoljaGreske PoljaGreske(TIdGreske greska);
