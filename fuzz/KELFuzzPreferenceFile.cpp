// The preference files of the host. An input is a repository name on its first line and the
// content of the repository's file after it. Whatever the file holds: a name the host accepts
// can be saved; what the host finds damaged is kept aside under a fresh name and nothing that
// stood beside the file is lost or written through; a file the host wrote reads back as written.
#include <fstream>
#include <iterator>

#include "KELDiagnostics.h"
#include "KELFuzzSupport.h"
#include "KELPreferenceRepository.h"

namespace fs = std::filesystem;

namespace {
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void Write(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}
bool Damaged() {
  for (const std::string& line : KELDiagnostics::ErrorLog())
    if (line.find("default values are used") != std::string::npos) return true;
  return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = KELFuzzText(data, size);
  const std::size_t newline = input.find('\n');
  const std::string name = input.substr(0, newline);
  const std::string content = newline == std::string::npos ? std::string() : input.substr(newline + 1);
  const fs::path folder = KELFuzzFreshFolder("settings");
  KELSysPreferenceRepository::CloseAll();
  KELDiagnostics::Clear();
  KELSysPreferenceRepository* prefs = KELSysPreferenceRepository::GetPreferenceRepository(name.c_str());
  if (!prefs) return 0;
  const fs::path file = prefs->GetFilePath();
  KEL_FUZZ_CHECK(file.parent_path() == folder, "a repository's file stays in the settings folder");

  // The user's things beside the file: a folder under the first name a damaged file would take,
  // and a link, under the name saves once used for their new file, to a file outside.
  const fs::path user = KELFuzzFreshFolder("user");
  const fs::path aside = file.string() + ".damaged";
  // (A name too long for them leaves them out: the save must succeed all the same.)
  std::error_code ec;
  const bool planted = fs::create_directories(aside / "tree", ec) && !ec;
  if (planted) {
    Write(aside / "tree" / "notes", "the user's notes");
    Write(user / "outside", "the user's file");
    fs::create_symlink(user / "outside", file.string() + ".tmp", ec);
  }

  Write(file, content);
  KELSysPreferenceRepository::CloseAll();
  prefs = KELSysPreferenceRepository::GetPreferenceRepository(name.c_str());
  const bool damaged = Damaged();
  KEL_FUZZ_CHECK(!damaged || prefs->GetAttrCount() == 0, "a damaged file gives an empty repository");
  int value = 7;
  prefs->WriteAttr("fuzz.kept", &value, 1);
  KEL_FUZZ_CHECK(prefs->SaveRepository() == S_OK, "a repository the host accepted can be saved: " + name);
  if (planted) {
    KEL_FUZZ_CHECK(Slurp(aside / "tree" / "notes") == "the user's notes", "what stood under .damaged is kept");
    KEL_FUZZ_CHECK(Slurp(user / "outside") == "the user's file", "a save never writes through a link");
    KEL_FUZZ_CHECK(fs::is_symlink(file.string() + ".tmp"), "a save leaves a link it did not make");
  }
  if (damaged && planted) {
    bool kept = false;
    for (int i = 1; i < 4 && !kept; ++i) kept = Slurp(aside.string() + "." + std::to_string(i)) == content;
    KEL_FUZZ_CHECK(kept, "a damaged file is kept under a fresh name");
  }

  // What the host wrote reads back and saves again to the same bytes.
  const std::string written = Slurp(file);
  KELSysPreferenceRepository::CloseAll();
  KELDiagnostics::Clear();
  prefs = KELSysPreferenceRepository::GetPreferenceRepository(name.c_str());
  KEL_FUZZ_CHECK(!Damaged(), "a file the host wrote is not damaged");
  int read = 0;
  KEL_FUZZ_CHECK(prefs->ReadAttr("fuzz.kept", &read, 1) == 1 && read == 7, "a saved value reads back");
  KEL_FUZZ_CHECK(prefs->SaveRepository() == S_OK, "a second save succeeds");
  KEL_FUZZ_CHECK(Slurp(file) == written, "a file read and saved again is the same");
  KELSysPreferenceRepository::CloseAll();
  KELDiagnostics::Clear();
  return 0;
}
