#include "Sazetak.h"

std::vector<std::string> IspisiSazetak(const TRez&) { return {}; }
