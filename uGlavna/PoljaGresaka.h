// Which controls of the form an input error of the calculation concerns, so that the window can
// mark them: the plate for a plate smaller than the column, the anchor positions for anchors
// outside the plate, the foundation size, hef and Hf, and so on.
#pragma once

#include <string>
#include <vector>

#include "Obrazac.h"

struct TPoljaGreske {
  std::vector<TPolje> Polja;
  std::vector<TPopis> Popisi;
};

// The controls of one message of the calculation's error list; none for a message the table
// does not know (the result that is not a finite number concerns no single field).
TPoljaGreske PoljaGreske(const std::string& greska);
