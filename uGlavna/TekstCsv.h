// The cells of the CSV texts the program writes for a spreadsheet to open.
#pragma once

#include <string>
#include <vector>

// A name as a cell of the CSV output: a spreadsheet takes a cell beginning with "=", "+", "-" or
// "@" for a formula and would run it, so such a name gets a leading "'", which the spreadsheet
// shows as text and drops. Every other name is written as it is.
std::string NazivZaCsv(const std::string& naziv);

// One line of cells separated by ";" with its LF: each cell that is not a number as NazivZaCsv
// gives it, and quoted
// ("a ""b""") when it holds a ";", a quote or a line break.
std::string RedakCsv(const std::vector<std::string>& celije);
