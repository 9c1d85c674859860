/*
 * Reads the decimal separator and the LibreOffice command from the environment, each with a
 * fallback when it is missing or empty.
 */
#include "Okolina.h"

#include <clocale>
#include <cstdlib>

#include "PdfIzvjestaj.h"

std::string DecimalniZnakOkoline() {
  const std::lconv* lc = std::localeconv();
  return (lc && lc->decimal_point && *lc->decimal_point) ? lc->decimal_point : ".";
}

std::string LibreOfficeOkoline() {
  const char* program = std::getenv("DUNVEK_LIBREOFFICE");
  return program && *program ? program : ZadaniLibreOffice;
}
