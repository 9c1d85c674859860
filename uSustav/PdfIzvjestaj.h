// The report as PDF: the same .docx the Word command writes, converted by LibreOffice in
// headless mode. LibreOffice runs as a separate process from an argument vector (no shell, so no
// file name can change the command), with its own temporary profile so that a LibreOffice the
// user has open is neither used nor disturbed; the temporary folder is removed afterwards.
#pragma once

#include <string>
#include <string_view>

// The program started when no other is set: LibreOffice's launcher, searched on PATH.
inline constexpr const char* ZadaniLibreOffice = "soffice";

// Converts the bytes of a .docx into the bytes of a PDF (`pdf`). An empty text on success,
// otherwise the Croatian message: LibreOffice is missing, failed, wrote no PDF or ran longer
// than `sekundi` (then it is stopped).
std::string DocxUPdf(std::string_view docx, std::string& pdf,
                     const std::string& libreOffice = ZadaniLibreOffice, int sekundi = 180);
