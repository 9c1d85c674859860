// dunvek-cli izvjestaj --format pdf with stand-ins for LibreOffice: the program is started from
// an argument vector (a file name cannot change the command), its temporary folder and profile
// are private and removed, and each failure gives its message, status 3 and no file.
#include "PdfIzvjestaj.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Cli.h"
#include "Pomoc.h"

namespace fs = std::filesystem;

namespace {
const std::string NemaLibreOfficea =
    "LibreOffice nije pronađen, pa se PDF ne može napraviti. Instalirajte paket "
    "libreoffice-writer-nogui ili spremite izvještaj kao Word dokument.\n";

// What the command says on standard error while LibreOffice runs.
const std::string Pretvaram = std::string(TekstPretvorbe) + "\n";

// A folder of its own for each test, TMPDIR pointing into it while the test runs, so that the
// converter's temporary folder can be seen to go away.
class PdfIzvjestaj : public TPrivremenaMapa {
 protected:
  void SetUp() override {
    TPrivremenaMapa::SetUp();
    fs::create_directories(Mapa / "tmp");
    if (const char* t0 = std::getenv("TMPDIR")) FStariTmp = t0;
    ::setenv("TMPDIR", (Mapa / "tmp").c_str(), 1);
  }
  void TearDown() override {
    if (FStariTmp)
      ::setenv("TMPDIR", FStariTmp->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
    TPrivremenaMapa::TearDown();
  }
  // A stand-in for LibreOffice: a shell script with the given body.
  std::string Program(const std::string& tijelo) {
    const fs::path p = Mapa / "lazni-soffice";
    std::ofstream(p) << "#!/bin/sh\n" << tijelo << "\n";
    fs::permissions(p, fs::perms::owner_all);
    return p.string();
  }
  // dunvek-cli writes the report of the default joint as PDF through the given program.
  static TIshodCli Pokreni(const std::string& libreOffice, const std::string& izlaz) {
    return PokreniCli({"izvjestaj", "--format", "pdf", "-o", izlaz, "--datum", "07.03.2025."}, {},
                      libreOffice);
  }
  bool TmpPrazan() const { return fs::is_empty(Mapa / "tmp"); }

  std::optional<std::string> FStariTmp;
};

// The stand-in records its arguments one a line and "converts" by writing a PDF mark followed
// by the bytes it was given, where LibreOffice would put the PDF.
constexpr const char* Pretvarac = R"(printf '%s\n' "$@" > "$(dirname "$0")/argumenti.txt"
while [ $# -gt 1 ]; do [ "$1" = --outdir ] && out=$2; shift; done
{ printf '%%PDF-1.4 lazni\n'; cat "$1"; } > "$out/$(basename "$1" .docx).pdf")";

TEST_F(PdfIzvjestaj, ArgumentiBezLjuskeIPrivatniProfil) {
  const std::string ime = "a b; touch pwned $(touch pwned2) `touch pwned3`.pdf";
  const TIshodCli p = Pokreni(Program(Pretvarac), (Mapa / ime).string());
  ASSERT_EQ(p.Status, IzlazOk) << p.Greske;
  EXPECT_EQ(p.Greske, Pretvaram);
  EXPECT_EQ(p.Izlaz, "Izvještaj je zapisan u datoteku " + (Mapa / ime).string() + "\n");
  const std::string pdf = Procitaj(Mapa / ime);
  const std::string znak = "%PDF-1.4 lazni\n";
  ASSERT_EQ(pdf.rfind(znak, 0), 0u);
  EXPECT_EQ(pdf.substr(znak.size(), 2), "PK");  // the .docx package went in
  for (const char* trag : {"pwned", "pwned2", "pwned3"}) EXPECT_FALSE(fs::exists(Mapa / trag));
  for (const char* trag : {"pwned", "pwned2", "pwned3"}) EXPECT_FALSE(fs::exists(trag));

  std::istringstream s(Procitaj(Mapa / "argumenti.txt"));
  std::vector<std::string> a;
  for (std::string red; std::getline(s, red);) a.push_back(red);
  ASSERT_EQ(a.size(), 9u);
  const std::string tmp = (Mapa / "tmp").string() + "/dunvek-pdf.";
  EXPECT_EQ(a[0].rfind("-env:UserInstallation=file://" + tmp, 0), 0u) << a[0];
  EXPECT_EQ(std::vector<std::string>(a.begin() + 1, a.begin() + 7),
            (std::vector<std::string>{"--headless", "--norestore", "--nologo", "--convert-to",
                                      "pdf", "--outdir"}));
  EXPECT_EQ(a[7].rfind(tmp, 0), 0u);
  EXPECT_EQ(a[8], a[7] + "/izvjestaj.docx");
  EXPECT_EQ(a[0], "-env:UserInstallation=file://" + a[7] + "/profil");
  EXPECT_TRUE(TmpPrazan()) << "the temporary folder stays";
}

TEST_F(PdfIzvjestaj, GreskeLibreOfficea) {
  struct TRed {
    const char* Opis;
    const char* Tijelo;  // nullptr: no such program
    std::string Poruka;
  };
  const TRed redovi[] = {
      {"not installed", nullptr, NemaLibreOfficea},
      {"fails with a reason", "echo 'Error: source file could not be loaded' >&2; exit 1",
       "LibreOffice nije pretvorio izvještaj u PDF: Error: source file could not be loaded.\n"},
      {"ends well without a PDF", "exit 0", "LibreOffice nije pretvorio izvještaj u PDF.\n"},
      {"writes what is no PDF",
       "while [ $# -gt 1 ]; do [ \"$1\" = --outdir ] && out=$2; shift; done\n"
       "echo nije > \"$out/izvjestaj.pdf\"",
       "LibreOffice nije pretvorio izvještaj u PDF.\n"},
      {"launcher finds no program", "exit 127", NemaLibreOfficea},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    const std::string program = r.Tijelo ? Program(r.Tijelo) : (Mapa / "nema" / "soffice").string();
    const fs::path izlaz = Mapa / "izvjestaj.pdf";
    const TIshodCli p = Pokreni(program, izlaz.string());
    EXPECT_EQ(p.Status, IzlazDatoteka);
    EXPECT_EQ(p.Izlaz, "");
    EXPECT_EQ(p.Greske, Pretvaram + r.Poruka);
    EXPECT_FALSE(fs::exists(izlaz));
    EXPECT_TRUE(TmpPrazan());
  }
}

// A conversion that does not end is stopped with the processes the launcher started.
TEST_F(PdfIzvjestaj, PredugaPretvorbaSeZaustavlja) {
  const std::string program = Program("sleep 30 & echo $! > \"$(dirname \"$0\")/dijete\"; wait");
  const auto pocetak = std::chrono::steady_clock::now();
  std::string pdf = "staro";
  EXPECT_EQ(DocxUPdf("PK", pdf, program, 1),
            "LibreOffice nije pretvorio izvještaj u PDF u 1 s, pa je zaustavljen.");
  EXPECT_LT(std::chrono::steady_clock::now() - pocetak, std::chrono::seconds(10));
  EXPECT_EQ(pdf, "");
  EXPECT_TRUE(TmpPrazan());
  const std::string dijete = Procitaj(Mapa / "dijete");
  ASSERT_FALSE(dijete.empty());
  // The child is gone, or a zombie left for its new parent to reap.
  const std::string stanje = "/proc/" + std::to_string(std::stoi(dijete)) + "/stat";
  const auto zivo = [&] {
    const std::string s = Procitaj(stanje);
    const std::size_t z = s.rfind(')');
    return z != std::string::npos && z + 2 < s.size() && s[z + 2] != 'Z';
  };
  for (int i = 0; i < 100 && zivo(); ++i) ::usleep(20000);
  EXPECT_FALSE(zivo()) << "the sleeping child still runs";
}
// Ctrl+C (SIGINT) or SIGTERM while LibreOffice runs: the command ends its process group, removes
// the temporary folder, writes nothing and ends with status 3 and a message, and the handlers
// that were there before are back. Once the signal ended the command at once and left both
// behind. The command runs in a forked child, which the signal is sent to as a terminal would.
TEST_F(PdfIzvjestaj, SignalZaustavljaPretvorbuIPosprema) {
  // The stand-in writes its process group, starts a child that sleeps, and waits.
  const std::string program = Program(
      "echo $$ > \"$(dirname \"$0\")/grupa.tmp\"; mv \"$(dirname \"$0\")/grupa.tmp\" "
      "\"$(dirname \"$0\")/grupa\"; sleep 60 & wait");
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
    fs::remove(Mapa / "grupa");
    const fs::path izlaz = Mapa / "izvjestaj.pdf";
    const fs::path ishod = Mapa / "ishod.txt";
    const pid_t dijete = ::fork();
    ASSERT_GE(dijete, 0);
    if (dijete == 0) {
      const TIshodCli p = Pokreni(program, izlaz.string());
      struct sigaction sada {};
      ::sigaction(signal, nullptr, &sada);
      std::ofstream(ishod) << p.Status << '\n'
                           << (sada.sa_handler == SIG_DFL ? "SIG_DFL" : "drugi") << '\n'
                           << p.Greske;
      ::_exit(0);
    }
    // The signal goes once the converter runs; a bounded wait, so that a broken command fails
    // the test instead of hanging it.
    for (int i = 0; i < 1000 && !fs::exists(Mapa / "grupa"); ++i) ::usleep(10000);
    ASSERT_TRUE(fs::exists(Mapa / "grupa")) << "the converter did not start";
    const pid_t grupa = std::stoi(Procitaj(Mapa / "grupa"));
    ::kill(dijete, signal);
    int status = 0;
    pid_t r = 0;
    for (int i = 0; i < 2000 && (r = ::waitpid(dijete, &status, WNOHANG)) == 0; ++i)
      ::usleep(10000);
    if (r == 0) {
      ::kill(dijete, SIGKILL);
      ::kill(-grupa, SIGKILL);
      ::waitpid(dijete, &status, 0);
      FAIL() << "the command did not end on the signal";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the signal ended the command";
    EXPECT_EQ(Procitaj(ishod), std::to_string(IzlazDatoteka) + "\nSIG_DFL\n" + Pretvaram +
                                   TekstPrekinutePretvorbe + "\n");
    EXPECT_FALSE(fs::exists(izlaz));
    EXPECT_TRUE(TmpPrazan()) << "the temporary folder stays";
    // No process of the converter's group runs (a child may linger as a zombie until its new
    // parent reaps it).
    bool ziva = true;
    for (int i = 0; i < 200 && (ziva = ZivaGrupaProcesa(grupa)); ++i) ::usleep(10000);
    EXPECT_FALSE(ziva) << "the converter's process group still runs";
    if (ziva) ::kill(-grupa, SIGKILL);
  }
}
}  // namespace
