// What a program takes from the user's environment at its edge, once, to pass down: the decimal
// separator of the sketches' one-decimal labels and the LibreOffice that makes the PDF report.
#pragma once

#include <string>

// The decimal separator of the process locale (LC_NUMERIC) that the program's main() set from
// the user's regional settings; "." when it has none.
std::string DecimalniZnakOkoline();

// The LibreOffice program for the PDF report: DUNVEK_LIBREOFFICE when it is set and not empty,
// otherwise "soffice" from PATH.
std::string LibreOfficeOkoline();
