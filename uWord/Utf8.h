// UTF-8 helpers of the document writer, on top of the shared decoder (Utf8UZnakove): encoding
// code points back, UTF-16 for the metafile texts and the clean-up of characters that XML 1.0
// cannot carry.
#pragma once

#include <string>
#include <string_view>

#include "ZnakoviUtf8.h"

std::string ZnakoviUUtf8(std::u32string_view znakovi);
std::u16string Utf8UUtf16(std::string_view tekst);

// The text as valid UTF-8 without the control characters that XML 1.0 forbids; a tab, a line
// feed or a carriage return becomes a space, since a report line never breaks inside a run.
std::string CistiZaXml(std::string_view tekst);
