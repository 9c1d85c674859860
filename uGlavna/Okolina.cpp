/*
 * Reads the decimal separator from the process's current C numeric locale.
 */
#include "Okolina.h"

#include <clocale>

std::string DecimalniZnakOkoline() {
  const std::lconv* lc = std::localeconv();
  return (lc && lc->decimal_point && *lc->decimal_point) ? lc->decimal_point : ".";
}
