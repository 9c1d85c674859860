// The words for what stops a joint, shared by the diagram's drawing, the report and the design
// search's messages of the command line and the window.
#pragma once

#include <string>

#include "Prepreka.h"

// The short names of the disqualifying warnings among `upozorenja`, joined by "; ".
std::string OpisUpozorenja(unsigned upozorenja);

// An input error as its text ("pogreška u ulaznim podacima" when the calculation gave none);
// else the check over 1 as "name (eta = 1,23)" or "name (eta = 1,23, kombinacija K2)", and the
// warnings, joined by "; ".
std::string TekstPrepreke(const TPrepreka& P);
