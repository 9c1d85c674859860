// The report as PDF: the same .docx the Word command writes, converted by LibreOffice in
// headless mode. LibreOffice runs as a separate process from an argument vector (no shell, so no
// file name can change the command), with its own temporary profile so that a LibreOffice the
// user has open is neither used nor disturbed; the temporary folder is removed afterwards.
#pragma once

#include <signal.h>

#include <string>
#include <string_view>

// The program started when no other is set: LibreOffice's launcher, searched on PATH.
inline constexpr const char* ZadaniLibreOffice = "soffice";

// What a conversion says on standard error while it runs, since it can take a minute.
inline constexpr const char* TekstPretvorbe = "Pretvaram u PDF (LibreOffice)…";

// The message of a conversion that was stopped before it ended.
inline constexpr const char* TekstPrekinutePretvorbe =
    "Pretvorba u PDF je prekinuta, pa PDF nije zapisan.";

// A way to stop a running conversion: from another thread, or from a signal handler. Prekini
// only writes one byte into a pipe, which is async-signal-safe; the conversion's waiting loop
// watches the other end of the pipe.
class TPrekidPretvorbe {
 public:
  TPrekidPretvorbe();
  ~TPrekidPretvorbe();
  TPrekidPretvorbe(const TPrekidPretvorbe&) = delete;
  TPrekidPretvorbe& operator=(const TPrekidPretvorbe&) = delete;
  void Prekini() const noexcept;
  bool Prekinuto() const;  // whether Prekini was called
  int Citanje() const { return FCijev[0]; }
  int Pisanje() const { return FCijev[1]; }

 private:
  int FCijev[2] = {-1, -1};
};

// While it lives, SIGINT and SIGTERM stop the conversion of `prekid` instead of ending the
// program at once, which would leave LibreOffice running (it runs in a process group of its own,
// out of reach of the terminal's Ctrl+C) and the temporary folder behind. The handlers that were
// there before come back when it ends. One at a time in a process.
class TPrekidSignalom {
 public:
  explicit TPrekidSignalom(const TPrekidPretvorbe& prekid);
  ~TPrekidSignalom();
  TPrekidSignalom(const TPrekidSignalom&) = delete;
  TPrekidSignalom& operator=(const TPrekidSignalom&) = delete;
  int Signal() const;  // the signal that came, or 0

 private:
  struct sigaction FStari[2];  // the previous handlers of SIGINT and SIGTERM
};

// Converts the bytes of a .docx into the bytes of a PDF (`pdf`). An empty text on success,
// otherwise the Croatian message: LibreOffice is missing, failed, wrote no PDF, ran longer
// than `sekundi` or was stopped through `prekid` (TekstPrekinutePretvorbe); in the last two
// cases LibreOffice's whole process group is ended. The temporary folder is removed in every
// case.
std::string DocxUPdf(std::string_view docx, std::string& pdf,
                     const std::string& libreOffice = ZadaniLibreOffice, int sekundi = 180,
                     const TPrekidPretvorbe* prekid = nullptr);
