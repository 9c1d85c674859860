#include "Izlaz.h"
