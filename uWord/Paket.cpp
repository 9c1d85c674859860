/*
 * Builds a zip archive entirely in memory and returns its bytes. An empty buffer source is opened
 * as an archive, and each part is added as a buffer source over the caller's strings. After
 * zip_close the finished archive is read back out of that same source. Every failure throws
 * std::runtime_error through Greska, after discarding the open archive.
 */
#include "Paket.h"

#include <zip.h>

#include <ctime>
#include <memory>
#include <stdexcept>

namespace {
[[noreturn]] void Greska(const std::string& razlog) {
  throw std::runtime_error("Word dokument se ne može složiti: " + razlog);
}

// zip_error_strerror's text is copied into the std::string before zip_error_fini releases the
// error.
std::string PorukaZip(zip_error_t* e) {
  std::string s = zip_error_strerror(e);
  zip_error_fini(e);
  return s;
}

// libzip stores local time in the DOS date of each entry; a fixed local moment gives the same
// stored date in every time zone.
time_t FiksniDatum() {
  std::tm t{};
  t.tm_year = 2000 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 1;
  t.tm_hour = 12;
  // tm_isdst = -1 lets mktime decide whether daylight saving applies on that day, so the moment
  // stays at local noon instead of shifting by an hour.
  t.tm_isdst = -1;
  return std::mktime(&t);
}
}  // namespace

std::string SloziPaket(const std::vector<TDioPaketa>& dijelovi) {
  zip_error_t e;
  zip_error_init(&e);
  zip_source_t* izvor = zip_source_buffer_create(nullptr, 0, 0, &e);
  if (!izvor) Greska(PorukaZip(&e));
  // The guard frees the buffer source on every exit, including after zip_close, because
  // zip_source_keep below holds an extra reference for it.
  std::unique_ptr<zip_source_t, decltype(&zip_source_free)> cuvar(izvor, zip_source_free);

  zip_t* z = zip_open_from_source(izvor, ZIP_TRUNCATE, &e);
  if (!z) Greska(PorukaZip(&e));
  zip_source_keep(izvor);  // the archive's close must leave the buffer to be read

  const time_t datum = FiksniDatum();
  for (const TDioPaketa& d : dijelovi) {
    // With freep 0, libzip neither copies nor frees the part's bytes; it reads them from
    // `dijelovi` at zip_close, so the vector must stay alive until then.
    zip_source_t* s = zip_source_buffer(z, d.Sadrzaj.data(), d.Sadrzaj.size(), 0);
    zip_int64_t i = s ? zip_file_add(z, d.Ime.c_str(), s, ZIP_FL_ENC_UTF_8) : -1;
    if (i < 0) {
      // A source that zip_file_add refused still belongs to the caller and is freed here.
      if (s) zip_source_free(s);
      const std::string razlog = zip_strerror(z);
      zip_discard(z);
      Greska(razlog);
    }
    if (zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 6) != 0 ||
        zip_file_set_mtime(z, static_cast<zip_uint64_t>(i), datum, 0) != 0) {
      const std::string razlog = zip_strerror(z);
      zip_discard(z);
      Greska(razlog);
    }
  }
  if (zip_close(z) != 0) {
    const std::string razlog = zip_strerror(z);
    zip_discard(z);
    Greska(razlog);
  }

  // After the close, the buffer source holds the whole archive: stat gives its size, then it is
  // read in one call.
  zip_stat_t st;
  if (zip_source_stat(izvor, &st) != 0 || zip_source_open(izvor) != 0)
    Greska(zip_error_strerror(zip_source_error(izvor)));
  std::string bajtovi(static_cast<size_t>(st.size), '\0');
  const zip_int64_t procitano = zip_source_read(izvor, bajtovi.data(), st.size);
  zip_source_close(izvor);
  if (procitano < 0 || static_cast<zip_uint64_t>(procitano) != st.size)
    Greska("spremnik se ne može pročitati");
  return bajtovi;
}
