#include "Obrazac.h"
