#include "SigurnoPisanje.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace {

// Symbolic links followed before giving up, as the kernel does (ELOOP).
constexpr int NajviseVeza = 40;

std::string Mapa(const std::string& put) {
  const std::size_t kosa = put.find_last_of('/');
  if (kosa == std::string::npos) return ".";
  if (kosa == 0) return "/";
  return put.substr(0, kosa);
}

std::string Ime(const std::string& put) {
  const std::size_t kosa = put.find_last_of('/');
  return kosa == std::string::npos ? put : put.substr(kosa + 1);
}

// The file a write to `put` must replace: links followed one by one, also the last one whose
// target does not exist yet (a save through it creates the target). 0 or an errno value.
int KonacniPut(std::string& put) {
  for (int veza = 0; veza <= NajviseVeza; ++veza) {
    struct stat st {};
    if (::lstat(put.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) return 0;
    std::string cilj(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(put.c_str(), cilj.data(), cilj.size());
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) >= cilj.size()) return ENAMETOOLONG;  // changed meanwhile
    cilj.resize(static_cast<std::size_t>(n));
    if (cilj.empty()) return ENOENT;
    put = cilj.front() == '/' ? cilj : Mapa(put) + "/" + cilj;
  }
  return ELOOP;
}

// Opens a new file beside `put` under a name nobody can foresee (O_EXCL, so an existing file or
// a planted link is never opened). `prava` as for open(): 0666 gives the umask's default.
int NovaPrivremena(const std::string& put, mode_t prava, std::string& privremena) {
  std::random_device izvor;
  std::uniform_int_distribution<unsigned> znak(0, 61);
  constexpr char Znakovi[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const std::string mapa = Mapa(put);
  for (int pokusaj = 0; pokusaj < 100; ++pokusaj) {
    std::string oznaka(8, 'x');
    for (char& c : oznaka) c = Znakovi[znak(izvor)];
    privremena = (mapa == "/" ? "" : mapa) + "/." + Ime(put) + "." + oznaka;
    const int fd = ::open(privremena.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, prava);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

int ZapisiSve(int fd, std::string_view bajtovi) {
  std::size_t zapisano = 0;
  while (zapisano < bajtovi.size()) {
    const ssize_t n = ::write(fd, bajtovi.data() + zapisano, bajtovi.size() - zapisano);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    zapisano += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

int ZapisiDatoteku(const std::string& datoteka, std::string_view bajtovi) {
  if (datoteka.empty()) return ENOENT;
  std::string put = datoteka;
  if (const int e = KonacniPut(put); e != 0) return e;

  struct stat st {};
  const bool postoji = ::stat(put.c_str(), &st) == 0;
  if (!postoji && errno != ENOENT) return errno;
  if (postoji && S_ISDIR(st.st_mode)) return EISDIR;

  std::string privremena;
  const int fd = NovaPrivremena(put, 0666, privremena);
  if (fd < 0) return errno;
  int greska = 0;
  // An existing file keeps its permission bits (a private 0600 file stays private).
  if (postoji && ::fchmod(fd, st.st_mode & 07777) != 0) greska = errno;
  if (greska == 0) greska = ZapisiSve(fd, bajtovi);
  // On disk before the name moves, so a crash leaves the old file or the whole new one.
  if (greska == 0 && ::fsync(fd) != 0) greska = errno;
  if (::close(fd) != 0 && greska == 0) greska = errno;
  if (greska == 0 && ::rename(privremena.c_str(), put.c_str()) != 0) greska = errno;
  if (greska != 0) {
    ::unlink(privremena.c_str());
    return greska;
  }
  // The new name itself on disk; a folder that cannot be synced does not undo the write.
  if (const int mapa = ::open(Mapa(put).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); mapa >= 0) {
    ::fsync(mapa);
    ::close(mapa);
  }
  return 0;
}

std::string RazlogGreske(int greska) {
  switch (greska) {
    case ENOENT:
      return "mapa ne postoji";
    case ENOTDIR:
      return "dio puta nije mapa";
    case EACCES:
    case EPERM:
      return "nema dozvole";
    case EISDIR:
      return "to je mapa, a ne datoteka";
    case ENOSPC:
      return "na disku nema mjesta";
    case EDQUOT:
      return "prekoračena je kvota diska";
    case EFBIG:
      return "datoteka bi bila prevelika";
    case EROFS:
      return "datotečni sustav dopušta samo čitanje";
    case ENAMETOOLONG:
      return "ime je predugačko";
    case ELOOP:
      return "previše simboličkih poveznica u putu";
    case EIO:
      return "greška pri čitanju ili pisanju diska";
    case EMFILE:
    case ENFILE:
      return "otvoreno je previše datoteka";
    case ENOMEM:
      return "nema dovoljno memorije";
    case EBUSY:
    case ETXTBSY:
      return "datoteka je zauzeta";
    default:
      return "pogreška sustava " + std::to_string(greska);
  }
}

std::string ZapisiIzlaz(const std::string& datoteka, std::string_view bajtovi) {
  const int greska = ZapisiDatoteku(datoteka, bajtovi);
  if (greska == 0) return {};
  return "Datoteka \"" + datoteka + "\" se ne može zapisati: " + RazlogGreske(greska) + ".";
}
