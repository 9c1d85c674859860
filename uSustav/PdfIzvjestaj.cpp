#include "PdfIzvjestaj.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "SigurnoPisanje.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

const std::string NemaLibreOfficea =
    "LibreOffice nije pronađen, pa se PDF ne može napraviti. Instalirajte paket "
    "libreoffice-writer-nogui ili spremite izvještaj kao Word dokument.";

// A private folder (mode 0700, a name nobody can foresee) removed with everything in it when
// the conversion ends, whatever the way out.
class TPrivremenaMapa {
 public:
  explicit TPrivremenaMapa(int& greska) {
    const char* tmp = std::getenv("TMPDIR");
    std::string uzorak = std::string(tmp && *tmp ? tmp : "/tmp") + "/dunvek-pdf.XXXXXX";
    if (::mkdtemp(uzorak.data()) == nullptr) {
      greska = errno;
      return;
    }
    FPut = uzorak;
  }
  ~TPrivremenaMapa() {
    std::error_code ec;
    if (!FPut.empty()) fs::remove_all(FPut, ec);
  }
  TPrivremenaMapa(const TPrivremenaMapa&) = delete;
  TPrivremenaMapa& operator=(const TPrivremenaMapa&) = delete;
  const std::string& Put() const { return FPut; }

 private:
  std::string FPut;
};

// A path as a file URL, for LibreOffice's -env:UserInstallation: every byte outside the
// unreserved characters and "/" percent-encoded.
std::string FileUrl(const std::string& put) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : put) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
        c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += Hex[c >> 4];
      url += Hex[c & 15];
    }
  }
  return url;
}

std::string Procitaj(const std::string& put) {
  std::ifstream f(put, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The last non-empty line of LibreOffice's output, to name the reason of a failure.
std::string ZadnjiRed(const std::string& tekst) {
  std::istringstream s(tekst);
  std::string red, zadnji;
  while (std::getline(s, red))
    if (red.find_first_not_of(" \t\r") != std::string::npos) zadnji = red;
  return zadnji;
}

// Starts `argv` in a process group of its own with standard input from /dev/null and both
// outputs into `dnevnik`; the process id, or -1 with the errno value in `greska`.
pid_t Pokreni(const std::vector<std::string>& argv, const std::string& dnevnik, int& greska) {
  posix_spawn_file_actions_t radnje;
  posix_spawnattr_t svojstva;
  posix_spawn_file_actions_init(&radnje);
  posix_spawnattr_init(&svojstva);
  posix_spawn_file_actions_addopen(&radnje, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&radnje, 1, dnevnik.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&radnje, 1, 2);
  // Its own group, so that a conversion that does not end can be stopped with every process
  // the launcher started, and nothing else.
  posix_spawnattr_setpgroup(&svojstva, 0);
  posix_spawnattr_setflags(&svojstva, POSIX_SPAWN_SETPGROUP);
  std::vector<char*> a;
  for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
  a.push_back(nullptr);
  pid_t pid = -1;
  greska = posix_spawnp(&pid, a[0], &radnje, &svojstva, a.data(), environ);
  posix_spawnattr_destroy(&svojstva);
  posix_spawn_file_actions_destroy(&radnje);
  return greska == 0 ? pid : -1;
}

constexpr int IstekloVrijeme = -1;
constexpr int Prekinuto = -2;

// Ends the process group of `pid` (the launcher and everything it started) and reaps the
// launcher.
void Zaustavi(pid_t pid) {
  ::kill(-pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// Waits for the process; its wait status, IstekloVrijeme when it ran past `sekundi`, or
// Prekinuto when `prekid` was used; in both it is stopped. Between looks at the process it
// sleeps in poll on the pipe of `prekid`, so that a stop ends the wait at once.
int Cekaj(pid_t pid, int sekundi, const TPrekidPretvorbe* prekid) {
  const auto kraj = std::chrono::steady_clock::now() + std::chrono::seconds(sekundi);
  for (;;) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) return status;
    if (r < 0 && errno != EINTR) return 0;
    if (prekid && prekid->Prekinuto()) {
      Zaustavi(pid);
      return Prekinuto;
    }
    if (std::chrono::steady_clock::now() >= kraj) {
      Zaustavi(pid);
      return IstekloVrijeme;
    }
    pollfd p{prekid ? prekid->Citanje() : -1, POLLIN, 0};
    ::poll(&p, 1, 50);
  }
}

// The pipe of the conversion stopped by a signal, and the signal: all the handler touches.
volatile sig_atomic_t GSignal = 0;
int GCijevSignala = -1;

extern "C" void RukovateljSignala(int signal) {
  const int e = errno;
  GSignal = signal;
  if (GCijevSignala >= 0) {
    const char b = 's';
    [[maybe_unused]] const ssize_t n = ::write(GCijevSignala, &b, 1);
  }
  errno = e;
}

constexpr int SignaliPrekida[2] = {SIGINT, SIGTERM};
}  // namespace

TPrekidPretvorbe::TPrekidPretvorbe() {
  if (::pipe2(FCijev, O_CLOEXEC | O_NONBLOCK) != 0) FCijev[0] = FCijev[1] = -1;
}

TPrekidPretvorbe::~TPrekidPretvorbe() {
  for (int fd : FCijev)
    if (fd >= 0) ::close(fd);
}

void TPrekidPretvorbe::Prekini() const noexcept {
  const char b = 'p';
  [[maybe_unused]] const ssize_t n = ::write(FCijev[1], &b, 1);
}

bool TPrekidPretvorbe::Prekinuto() const {
  // The byte stays in the pipe, so every later look sees it too.
  pollfd p{FCijev[0], POLLIN, 0};
  return FCijev[0] >= 0 && ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
}

TPrekidSignalom::TPrekidSignalom(const TPrekidPretvorbe& prekid) : FStari{} {
  GSignal = 0;
  GCijevSignala = prekid.Pisanje();
  struct sigaction novi {};
  novi.sa_handler = RukovateljSignala;
  sigemptyset(&novi.sa_mask);
  novi.sa_flags = SA_RESTART;
  for (int i = 0; i < 2; ++i) ::sigaction(SignaliPrekida[i], &novi, &FStari[i]);
}

TPrekidSignalom::~TPrekidSignalom() {
  for (int i = 0; i < 2; ++i) ::sigaction(SignaliPrekida[i], &FStari[i], nullptr);
  GCijevSignala = -1;
}

int TPrekidSignalom::Signal() const {
  return GSignal;
}

std::string DocxUPdf(std::string_view docx, std::string& pdf, const std::string& libreOffice,
                     int sekundi, const TPrekidPretvorbe* prekid) {
  pdf.clear();
  int greska = 0;
  const TPrivremenaMapa mapa(greska);
  if (mapa.Put().empty())
    return "Privremena mapa za PDF se ne može napraviti: " + RazlogGreske(greska) + ".";
  const std::string ulaz = mapa.Put() + "/izvjestaj.docx";
  if (const int e = ZapisiDatoteku(ulaz, docx); e != 0)
    return "Privremena datoteka za PDF se ne može zapisati: " + RazlogGreske(e) + ".";

  const std::string dnevnik = mapa.Put() + "/libreoffice.txt";
  const pid_t pid = Pokreni(
      {libreOffice, "-env:UserInstallation=" + FileUrl(mapa.Put() + "/profil"), "--headless",
       "--norestore", "--nologo", "--convert-to", "pdf", "--outdir", mapa.Put(), ulaz},
      dnevnik, greska);
  if (pid < 0) {
    if (greska == ENOENT) return NemaLibreOfficea;
    return "LibreOffice se ne može pokrenuti: " + RazlogGreske(greska) + ".";
  }
  const int status = Cekaj(pid, sekundi, prekid);
  if (status == Prekinuto) return TekstPrekinutePretvorbe;
  if (status == IstekloVrijeme)
    return "LibreOffice nije pretvorio izvještaj u PDF u " + std::to_string(sekundi) +
           " s, pa je zaustavljen.";
  pdf = Procitaj(mapa.Put() + "/izvjestaj.pdf");
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && pdf.rfind("%PDF", 0) == 0) return "";
  pdf.clear();
  // A launcher that is not found by the shell script around it ends with 127.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return NemaLibreOfficea;
  std::string razlog = ZadnjiRed(Procitaj(dnevnik));
  if (razlog.size() > 300) razlog = razlog.substr(0, 300) + "…";
  return "LibreOffice nije pretvorio izvještaj u PDF" + (razlog.empty() ? "" : ": " + razlog) + ".";
}
