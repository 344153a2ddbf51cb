// The host's settings repositories, preference files and catalogs.
#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <thread>

#include "KELCatalogs.h"
#include "KELDiagnostics.h"
#include "KELMgnMagnitude.h"
#include "KELTestToolbars.h"

namespace fs = std::filesystem;

// Gives each test a settings folder of its own and a host without leftovers from other tests.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KELDiagnostics::Clear();
    KELTestResetHostState();
  }
  // The host is reset before the log is cleared, so anything the reset logs is removed as well.
  // The folder is a member and outlives this call.
  void TearDown() override {
    KELTestResetHostState();
    KELDiagnostics::Clear();
  }
  // Reads the raw bytes, so comparisons are exact. A file that cannot be opened gives an empty
  // string, not an error.
  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Replaces the whole content. The stream is closed on return, so the file is complete when the
  // next line of a test runs.
  static void Write(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
  }
  // A part of a line is enough, so tests can look for a path or a phrase without repeating the
  // full message.
  static bool ErrorLogMentions(const std::string& what) {
    for (const std::string& line : KELDiagnostics::ErrorLog())
      if (line.find(what) != std::string::npos) return true;
    return false;
  }
  KELTestSettingsFolder folder;
};

// ---- settings repositories ----

TEST_F(SettingsTest, ReadAnswersTheValueOrLeavesTheDefault) {
  KELSettingRepository* options = KELSysSettingRepository::GetRepository("DraftingOptions", 0);
  ASSERT_NE(options, nullptr);
  int mode = 7;
  // The result is the number of values read, here 1, and 0 when nothing was read.
  EXPECT_EQ(options->ReadAttr("KELDrwTbBoldSetting", &mode, 1), 1);
  EXPECT_EQ(mode, 2);  // declared default
  int missing = 7;
  EXPECT_EQ(options->ReadAttr("NoSuchSetting", &missing, 1), 0);
  EXPECT_EQ(missing, 7);
  // The setting exists but holds an integer. Asking for a double reads nothing and leaves 1.5,
  // with no conversion.
  double wrongType = 1.5;
  EXPECT_EQ(options->ReadAttr("KELDrwTbBoldSetting", &wrongType, 1), 0);
  EXPECT_EQ(wrongType, 1.5);
  KELString size = "huge";
  EXPECT_EQ(KELSettingRepository::GetRepository("FrameGeneral")->ReadAttr("IconSize", size), 1);
  EXPECT_EQ(size, "normal");
  EXPECT_EQ(KELSettingRepository::GetRepository("NoSuchRepository"), nullptr);
  KELSettingRepository::SetAvailable("KELTPSEditor", false);
  // A repository made unavailable answers like one that does not exist.
  EXPECT_EQ(KELSysSettingRepository::GetRepository("KELTPSEditor"), nullptr);
}

// Records each notification as a list of names, so both the number of notifications and their
// content are checked.
TEST_F(SettingsTest, AChangeIsAnnouncedWithTheNamesOfTheChangedSettings) {
  KELSettingRepository* options = KELSettingRepository::GetRepository("DraftingOptions");
  auto* listener = new KELEventSubscriber();
  std::vector<std::vector<std::string>> heard;
  // The callback writes into heard by reference, so the listener is released before that variable
  // goes away.
  listener->AddCallback(options, KELSettingRepository::Repository_Modified(), [&](const KELCallbackEvent& e) {
    // The cast needs no check, because the callback is registered for this one kind of event.
    auto* n = static_cast<KELRepositoryModifiedNotification*>(e.notification);
    std::vector<std::string> names;
    for (const KELString& s : n->GetAttributeNames()) names.push_back(s.str());
    heard.push_back(names);
  });
  // The declared default is 2, so 0 is a change.
  options->WriteAttr("KELDrwTbBoldSetting", 0);
  options->WriteAttr("KELDrwTbBoldSetting", 0);  // no change, no notification
  options->WriteAttr("KELDrwTbItalicSetting", 1);
  // Both settings differ from their defaults by now. The reset puts them into one notification and
  // not one for each.
  options->ResetToDefaults();
  // Stops the test before the indexing below if the count is wrong.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0], std::vector<std::string>{"KELDrwTbBoldSetting"});
  EXPECT_EQ(heard[1], std::vector<std::string>{"KELDrwTbItalicSetting"});
  EXPECT_EQ(heard[2], (std::vector<std::string>{"KELDrwTbBoldSetting", "KELDrwTbItalicSetting"}));
  listener->Release();
}

TEST_F(SettingsTest, AChangeOfTheUsersUnitsIsAnnouncedByTheUnitsAndDraftingOptions) {
  auto* listener = new KELEventSubscriber();
  std::vector<std::string> heard;
  // The third repository is subscribed to show that it stays silent: its name must not appear
  // among the results. The name is captured by value, since the loop variable changes before the
  // callbacks run.
  for (const char* name : {"mgn", "DraftingOptions", "KELTPSEditor"})
    listener->AddCallback(KELSettingRepository::GetRepository(name), KELSettingRepository::Repository_Modified(),
                          [&heard, name](const KELCallbackEvent& e) {
                            auto* n = static_cast<KELRepositoryModifiedNotification*>(e.notification);
                            for (const KELString& s : n->GetAttributeNames())
                              heard.push_back(std::string(name) + " " + s.str());
                          });
  KELMgnMagnitude::Length()->SetCurrentUnit("INCH");
  KELMgnMagnitude::Angle()->SetCurrentUnit("RADIAN");
  // The order is part of the check: for each unit the units repository speaks first and the
  // drafting options follow.
  EXPECT_EQ(heard, (std::vector<std::string>{"mgn LengthUnit", "DraftingOptions LengthUnit", "mgn AngleUnit",
                                             "DraftingOptions AngleUnit"}));
  listener->Release();
}

// ---- preference files ----

TEST_F(SettingsTest, ValuesSavedAreReadBackAfterARestart) {
  // Writes a value of each kind, drops everything held in memory and reads the values back from
  // the file.
  KELSysPreferenceRepository* prefs = KELSysPreferenceRepository::GetPreferenceRepository("DraftingToolbars");
  ASSERT_NE(prefs, nullptr);
  EXPECT_EQ(prefs->GetFilePath(), folder.File("DraftingToolbars").string());
  int width = 7;
  double steps[2] = {0.25, 1e-3};
  prefs->WriteAttr("Drafting.DrwFontSize_visibleTextWidth", &width, 1);
  // The key contains a tab, which also separates the fields of a line in the file, along with an
  // equals sign and a percent sign. It must come back unchanged.
  prefs->WriteAttr("odd key\twith = tab and %", steps, 2);
  // The line break and the quotes must not end the entry early, and the last letter is outside
  // ASCII.
  prefs->WriteAttr("text", KELUnicodeString("line one\nline \"two\" ü"));
  prefs->WriteAttr("empty", KELUnicodeString(""));
  ASSERT_EQ(prefs->SaveRepository(), S_OK);

  // Stands for the restart: the repository has to be fetched again afterwards, and that loads the
  // file.
  KELSysPreferenceRepository::CloseAll();
  prefs = KELSysPreferenceRepository::GetPreferenceRepository("DraftingToolbars");
  int w = 0;
  double s[2] = {0, 0};
  // The second text starts as "x", so finding it empty proves that an empty value was stored and
  // read, and not merely missing.
  KELUnicodeString text, empty = "x";
  EXPECT_EQ(prefs->ReadAttr("Drafting.DrwFontSize_visibleTextWidth", &w, 1), 1);
  EXPECT_EQ(prefs->ReadAttr("odd key\twith = tab and %", s, 2), 2);
  EXPECT_EQ(prefs->ReadAttr("text", text), 1);
  EXPECT_EQ(prefs->ReadAttr("empty", empty), 1);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(s[0], 0.25);
  // 0.001 has no exact binary form, so equality holds only if the file keeps enough digits to
  // restore the same double.
  EXPECT_EQ(s[1], 1e-3);
  EXPECT_EQ(text, KELUnicodeString("line one\nline \"two\" ü"));
  EXPECT_TRUE(empty.IsEmpty());
  // The entry holds one value. Asking for two reads nothing rather than a part.
  int wrongCount[2];
  EXPECT_EQ(prefs->ReadAttr("Drafting.DrwFontSize_visibleTextWidth", wrongCount, 2), 0);
  EXPECT_TRUE(KELDiagnostics::ErrorLog().empty());
}

// Writes 3 and saves, then writes 4 without saving. Closing must not save by itself, so the 3
// comes back.
TEST_F(SettingsTest, UnsavedValuesDoNotSurviveARestart) {
  KELSysPreferenceRepository* prefs = KELSysPreferenceRepository::GetPreferenceRepository("DraftingToolbars");
  int v = 3;
  prefs->WriteAttr("kept", &v, 1);
  prefs->SaveRepository();
  v = 4;
  prefs->WriteAttr("kept", &v, 1);
  KELSysPreferenceRepository::CloseAll();
  int read = 0;
  KELSysPreferenceRepository::GetPreferenceRepository("DraftingToolbars")->ReadAttr("kept", &read, 1);
  EXPECT_EQ(read, 3);
}

// Loads one damaged file per case, then saves over it. The bad content must end up beside the new
// file, byte for byte.
TEST_F(SettingsTest, ADamagedFileGivesDefaultsAReportAndIsKeptAsideOnTheNextSave) {
  struct Case {
    const char* what;
    std::string content;
  };
  // A good file has a heading line, then key, type and value separated by tabs, and a last line
  // giving the number of entries. The second row lacks that last line, and the fourth claims 2
  // entries but has 1.
  const Case cases[] = {
      {"garbage", "\x01\x02 not a preference file"},
      {"cut short", "KELPreferences 1\nDrafting.DrwBold_visibleTextWidth\ti\t7\n"},
      {"bad number", "KELPreferences 1\nkey\ti\tseven\nend\t1\n"},
      {"count off", "KELPreferences 1\nkey\ti\t7\nend\t2\n"},
      {"empty file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KELDiagnostics::Clear();
    // A repository that is still open would be handed out again without reading the new content.
    KELSysPreferenceRepository::CloseAll();
    fs::path file = folder.File("DraftingToolbars");
    // Removes what the previous case set aside. If it stayed, this case's file would go under
    // another name and the comparison below would read the old one.
    fs::remove(fs::path(file.string() + ".damaged"));
    Write(file, c.content);
    KELSysPreferenceRepository* prefs = KELSysPreferenceRepository::GetPreferenceRepository("DraftingToolbars");
    EXPECT_NE(prefs, nullptr);
    // The test moves on to the next case instead of stopping, so one failure does not hide the
    // others.
    if (!prefs) continue;
    // Nothing is taken over from a damaged file, not even entries that could be read before the
    // damage.
    EXPECT_EQ(prefs->GetAttrCount(), 0);
    EXPECT_TRUE(ErrorLogMentions(file.string()));
    int v = 5;
    prefs->WriteAttr("after", &v, 1);
    EXPECT_EQ(prefs->SaveRepository(), S_OK);
    EXPECT_EQ(Slurp(file.string() + ".damaged"), c.content);  // the user's file is not lost
    KELSysPreferenceRepository::CloseAll();
    int read = 0;
    // Loads the new file, which shows that saving after damage leaves a file that can be read
    // again.
    EXPECT_EQ(KELSysPreferenceRepository::GetPreferenceRepository("DraftingToolbars")->ReadAttr("after", &read, 1), 1);
    EXPECT_EQ(read, 5);
  }
}

TEST_F(SettingsTest, AFolderInThePlaceOfTheFileIsReportedAndNeverCrashes) {
  fs::create_directories(folder.File("DraftingToolbars"));
  KELSysPreferenceRepository* prefs = KELSysPreferenceRepository::GetPreferenceRepository("DraftingToolbars");
  // The repository is still usable in memory; only its file is missing.
  ASSERT_NE(prefs, nullptr);
  EXPECT_EQ(prefs->GetAttrCount(), 0);
  EXPECT_TRUE(ErrorLogMentions("is not a file"));
}

TEST_F(SettingsTest, ASaveInterruptedBeforeItsRenameLeavesThePreviousFileWhole) {
  KELSysPreferenceRepository* prefs = KELSysPreferenceRepository::GetPreferenceRepository("DraftingToolbars");
  int v = 9;
  prefs->WriteAttr("kept", &v, 1);
  ASSERT_EQ(prefs->SaveRepository(), S_OK);
  // A save that died half-way leaves its partial new file beside the real one.
  const fs::path leftover = folder.File("DraftingToolbars").string() + ".0123456789abcdef.tmp";
  // The text breaks off in the middle of an entry, so loading it by mistake would lose the 9.
  Write(leftover, "KELPreferences 1\nkept\ti\t");
  KELSysPreferenceRepository::CloseAll();
  prefs = KELSysPreferenceRepository::GetPreferenceRepository("DraftingToolbars");
  int read = 0;
  EXPECT_EQ(prefs->ReadAttr("kept", &read, 1), 1);
  EXPECT_EQ(read, 9);
  v = 10;
  prefs->WriteAttr("kept", &v, 1);
  ASSERT_EQ(prefs->SaveRepository(), S_OK);
  // Another process may still be writing it: a save touches no file but its own.
  EXPECT_EQ(Slurp(leftover), "KELPreferences 1\nkept\ti\t");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  // The new file of the second save is gone too, since it was renamed to the real name.
  EXPECT_EQ(names, (std::vector<std::string>{"DraftingToolbars.prefs", leftover.filename().string()}));
}

// What saves killed before their rename left is cleared at the next load and the next save: only
// the repository's own new files, and only those older than any running save's.
TEST_F(SettingsTest, StaleNewFilesOfKilledSavesAreClearedAtTheNextLoadAndSave) {
  // One minute past the age limit, so the planted files count as stale beyond doubt.
  const auto old =
      fs::file_time_type::clock::now() - KELSysPreferenceRepository::StaleTemporaryAge - std::chrono::minutes(1);
  auto plant = [&](const std::string& name, bool stale) {
    const fs::path p = folder.Path() / name;
    Write(p, "KELPreferences 1\nkept\ti\t");
    // The time is set after writing, because writing sets it to now.
    if (stale) fs::last_write_time(p, old);
    return p;
  };
  Write(folder.Path() / "outside", "the user's file");
  struct Planted {
    std::string name;
    bool stale, cleared;
  };
  // To be cleared, a name must be the repository's file name, a dot, exactly 16 lower-case
  // hexadecimal digits and ".tmp", and the file must be old enough. The rows break one of these at
  // a time: a fresh file, other repositories, capital digits, 15 digits and a word.
  const Planted planted[] = {
      {"DraftingToolbars.prefs.0123456789abcdef.tmp", true, true},
      {"DraftingToolbars.prefs.fedcba9876543210.tmp", true, true},
      {"DraftingToolbars.prefs.00000000000000aa.tmp", false, false},  // a save running now
      {"DraftingToolbarsX.prefs.0123456789abcdef.tmp", true, false},  // another repository's
      {"Drafting.prefs.0123456789abcdef.tmp", true, false},
      {"DraftingToolbars.prefs.0123456789ABCDEF.tmp", true, false},  // no name a save gives
      {"DraftingToolbars.prefs.0123456789abcde.tmp", true, false},
      {"DraftingToolbars.prefs.notes.tmp", true, false},
  };
  for (const Planted& p : planted) plant(p.name, p.stale);
  const fs::path link = folder.Path() / "DraftingToolbars.prefs.1111111111111111.tmp";
  fs::create_symlink(folder.Path() / "outside", link);
  // A folder with a matching name and a stale time. It must stay, so name and age are not enough.
  const fs::path tree = folder.Path() / "DraftingToolbars.prefs.2222222222222222.tmp";
  fs::create_directories(tree);
  fs::last_write_time(tree, old);

  // Looks at the entry itself and does not follow a link, so a link counts as present whatever it
  // points to.
  auto present = [&](const std::string& name) { return fs::exists(fs::symlink_status(folder.Path() / name)); };
  // This load does the first clearing; the following checks see its result before any save.
  KELSysPreferenceRepository* prefs = KELSysPreferenceRepository::GetPreferenceRepository("DraftingToolbars");
  for (const Planted& p : planted) EXPECT_EQ(present(p.name), !p.cleared) << p.name;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Slurp(folder.Path() / "outside"), "the user's file");
  EXPECT_TRUE(fs::is_directory(tree));

  // A save clears what was left since the load.
  plant("DraftingToolbars.prefs.3333333333333333.tmp", true);
  int v = 4;
  prefs->WriteAttr("kept", &v, 1);
  ASSERT_EQ(prefs->SaveRepository(), S_OK);
  EXPECT_FALSE(present("DraftingToolbars.prefs.3333333333333333.tmp"));
  EXPECT_TRUE(present("DraftingToolbars.prefs.00000000000000aa.tmp"));
  // A copy saved elsewhere clears the stale new files of that copy.
  plant("copy.prefs.4444444444444444.tmp", true);
  // The clearing goes by the name of the file being written and not by the repository's own name.
  ASSERT_EQ(prefs->SaveRepository((folder.Path() / "copy.prefs").string().c_str()), S_OK);
  EXPECT_FALSE(present("copy.prefs.4444444444444444.tmp"));
  EXPECT_TRUE(present("DraftingToolbarsX.prefs.0123456789abcdef.tmp"));
}

TEST_F(SettingsTest, AFailedSaveIsReportedAndKeepsThePreviousFile) {
  KELSysPreferenceRepository* prefs = KELSysPreferenceRepository::GetPreferenceRepository("DraftingToolbars");
  int v = 1;
  prefs->WriteAttr("kept", &v, 1);
  ASSERT_EQ(prefs->SaveRepository(), S_OK);
  // Taken before the failing save, so the comparison at the end shows that the 2 held in memory
  // did not reach the file.
  const std::string before = Slurp(folder.File("DraftingToolbars"));
  v = 2;
  prefs->WriteAttr("kept", &v, 1);
  // No file can be made where a file stands in the place of a folder.
  EXPECT_EQ(prefs->SaveRepository((folder.File("DraftingToolbars") / "copy.prefs").string().c_str()), E_FAIL);
  EXPECT_TRUE(ErrorLogMentions("cannot be written"));
  EXPECT_EQ(Slurp(folder.File("DraftingToolbars")), before);
}

// Puts three different things in the place of the file. In each case the save must fail and leave
// both the thing and what it points to as they were.
TEST_F(SettingsTest, WhatStandsInThePlaceOfTheFileAndIsNotAFileIsNeitherWrittenThroughNorReplaced) {
  const fs::path file = folder.File("DraftingToolbars");
  const fs::path outside = folder.Path() / "outside.txt";
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"a link to a file elsewhere", [&] { fs::create_symlink(outside, file); }},
      {"a link to nothing", [&] { fs::create_symlink(folder.Path() / "nothing", file); }},
      {"a folder", [&] { fs::create_directories(file / "inside"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KELDiagnostics::Clear();
    KELSysPreferenceRepository::CloseAll();
    // For a link this removes the link and not its target; for a folder it removes the content
    // too. The place must be empty before the next one is made.
    fs::remove_all(file);
    Write(outside, "the user's own file");
    c.make();
    // Noted before the load and the save, and without following links, so a link replaced by a
    // file would be noticed.
    const fs::file_type type = fs::symlink_status(file).type();
    KELSysPreferenceRepository* prefs = KELSysPreferenceRepository::GetPreferenceRepository("DraftingToolbars");
    int v = 3;
    prefs->WriteAttr("kept", &v, 1);
    EXPECT_EQ(prefs->SaveRepository(), E_FAIL);
    EXPECT_TRUE(ErrorLogMentions("is not a regular file"));
    EXPECT_EQ(fs::symlink_status(file).type(), type);
    EXPECT_EQ(Slurp(outside), "the user's own file");
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(fs::exists(folder.Path() / "nothing"));
  }
  fs::remove_all(file);
  // The name an earlier save used for its new file, planted as a link, is not followed either.
  fs::create_symlink(outside, file.string() + ".tmp");
  KELSysPreferenceRepository::CloseAll();
  KELSysPreferenceRepository* prefs = KELSysPreferenceRepository::GetPreferenceRepository("DraftingToolbars");
  int v = 4;
  prefs->WriteAttr("kept", &v, 1);
  EXPECT_EQ(prefs->SaveRepository(), S_OK);
  EXPECT_EQ(Slurp(outside), "the user's own file");
  // The real file was created normally although a link stood under the neighbouring name.
  EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
}

TEST_F(SettingsTest, ADamagedFileIsKeptUnderAFreshNameAndWhatStandsUnderTheOthersStays) {
  const fs::path file = folder.File("DraftingToolbars");
  const std::string damaged = file.string() + ".damaged";
  // The usual name for a damaged file is taken by a folder with content, and the first numbered
  // name by an older file, so the next free one is ".damaged.2".
  fs::create_directories(damaged + "/tree/of/the/user");
  Write(damaged + "/tree/of/the/user/notes.txt", "keep me");
  Write(damaged + ".1", "an older damaged file");
  Write(file, "not a preference file");
  KELSysPreferenceRepository* prefs = KELSysPreferenceRepository::GetPreferenceRepository("DraftingToolbars");
  int v = 5;
  prefs->WriteAttr("after", &v, 1);
  ASSERT_EQ(prefs->SaveRepository(), S_OK);
  EXPECT_EQ(Slurp(damaged + "/tree/of/the/user/notes.txt"), "keep me");
  EXPECT_EQ(Slurp(damaged + ".1"), "an older damaged file");
  EXPECT_EQ(Slurp(damaged + ".2"), "not a preference file");
  EXPECT_TRUE(ErrorLogMentions("kept as " + damaged + ".2"));
  // Set aside once: the next save replaces the good file it wrote.
  v = 6;
  prefs->WriteAttr("after", &v, 1);
  ASSERT_EQ(prefs->SaveRepository(), S_OK);
  // A second setting aside would have used number 3, as 2 is taken.
  EXPECT_FALSE(fs::exists(damaged + ".3"));
}

TEST_F(SettingsTest, SavesFromTwoProcessesAtOnceAllSucceedAndAReaderNeverSeesAPartialFile) {
  // Two repositories saving to one file stand for two processes sharing a settings folder.
  const fs::path file = folder.File("Shared");
  // Two names are needed to get two separate objects, since one name gives one repository. Both
  // then save to the shared path and not to their own files.
  KELSysPreferenceRepository* writers[2] = {KELSysPreferenceRepository::GetPreferenceRepository("WriterA"),
                                            KELSysPreferenceRepository::GetPreferenceRepository("WriterB")};
  std::string texts[2];
  for (int w = 0; w < 2; ++w) {
    // 200 values of 0 or 1 make the two contents differ in many places, so a mixture of both can
    // be recognised.
    std::vector<int> values(200, w);
    writers[w]->WriteAttr("values", values.data(), static_cast<int>(values.size()));
    ASSERT_EQ(writers[w]->SaveRepository(file.string().c_str()), S_OK);
    // Keeps the complete text of each writer. The reader accepts these two and nothing else.
    texts[w] = Slurp(file);
  }
  // Atomic, because the threads change and read them at the same time. The threads just count, and
  // the checks are made after they have been joined.
  std::atomic<int> failures{0}, torn{0};
  std::atomic<bool> done{false};
  std::thread reader([&] {
    while (!done) {
      std::string seen = Slurp(file);
      // A missing file reads as an empty string and counts as torn too, so a save may not remove
      // the old file before the new one is in place.
      if (seen != texts[0] && seen != texts[1]) ++torn;
    }
  });
  std::vector<std::thread> savers;
  for (KELSysPreferenceRepository* w : writers)
    savers.emplace_back([&, w] {
      for (int i = 0; i < 300; ++i)
        if (w->SaveRepository(file.string().c_str()) != S_OK) ++failures;
    });
  for (std::thread& t : savers) t.join();
  // Set after the savers have finished, so the reader keeps looking during all 600 saves, and
  // before the join, which would otherwise wait forever.
  done = true;
  reader.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(torn, 0);
  // One entry is left in the folder: the shared file. No new file of a save remains, and the two
  // writers made no files under their own names.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsTest, RepositoryNamesCannotLeadOutOfTheSettingsFolder) {
  // Separators and leading dots are refused, and so are a plain dot within a name, a space and the
  // empty name.
  for (const char* name : {"../escape", "a/b", "", "x.prefs", "..", "name with space"})
    EXPECT_EQ(KELSysPreferenceRepository::GetPreferenceRepository(name), nullptr) << name;
}

TEST_F(SettingsTest, ARepositoryNameThatCouldNotBeSavedIsRefusedWhenTheRepositoryIsAskedFor) {
  // The longest name allowed has to work for every file derived from it, not just for the main
  // one.
  const std::string longest(KELSysPreferenceRepository::MaxNameLength, 'n');
  KELSysPreferenceRepository* prefs = KELSysPreferenceRepository::GetPreferenceRepository(longest.c_str());
  ASSERT_NE(prefs, nullptr);
  int v = 1;
  prefs->WriteAttr("k", &v, 1);
  Write(prefs->GetFilePath(), "damaged");  // the longest name set aside must fit too
  KELSysPreferenceRepository::CloseAll();
  prefs = KELSysPreferenceRepository::GetPreferenceRepository(longest.c_str());
  // Occupies ".damaged" and ".damaged.1", so the save must set the file aside under a name that
  // carries a further number.
  for (int i = 0; i < 2; ++i) Write(prefs->GetFilePath() + (i ? ".damaged." + std::to_string(i) : ".damaged"), "x");
  prefs->WriteAttr("k", &v, 1);
  EXPECT_EQ(prefs->SaveRepository(), S_OK);
  // Starts with one character more than allowed. The refusal comes when the repository is asked
  // for, before any value could be written and lost.
  for (std::size_t length : {longest.size() + 1, std::size_t{246}, std::size_t{4096}})
    EXPECT_EQ(KELSysPreferenceRepository::GetPreferenceRepository(std::string(length, 'n').c_str()), nullptr) << length;
}

// ---- catalogs ----

TEST_F(SettingsTest, MessagesComeFromTheCatalogFilesOrTheDefault) {
  struct Case {
    const char* catalog;
    const char* key;
    const char* expected;
  };
  // The last row names an existing catalog by way of a parent folder. It gets the fallback like an
  // unknown catalog, so a catalog name may not contain a path.
  const Case cases[] = {
      {"KELDrwControlHeader", "WIDTH.Title", "Width..."},
      {"KELDrwError", "KELDrwError.CanNotResetToStandardProperties",
       "The toolbar cannot be reset to the standard properties while objects are selected. Clear the selection and "
       "try again."},
      {"KELDrwCheckButtonHeader", "KELDrwCheckButtonHeader.DrwBold.Title", "Bold"},
      {"KELDrwControlHeader", "NO_SUCH_KEY", "fallback"},
      {"NoSuchCatalog", "WIDTH.Title", "fallback"},
      {"../msg/KELDrwControlHeader", "WIDTH.Title", "fallback"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KELMsgCatalog::BuildMessage(c.catalog, c.key, nullptr, 0, "fallback"), KELUnicodeString(c.expected))
        << c.catalog << " " << c.key;
  EXPECT_EQ(KELRscCatalog::GetResource("KELDrwComboHeader", "KELDrwComboHeader.DrwFontName.LongHelpId"),
            "KELDrwComboHeader.DrwFontName");
  // The third argument is returned when the key is missing from an existing catalog.
  EXPECT_EQ(KELRscCatalog::GetResource("KELDrwComboHeader", "Nothing", "none"), "none");
}

TEST_F(SettingsTest, MessageParametersAreReplaced) {
  fs::path folderPath = folder.Path() / "catalogs";
  fs::create_directories(folderPath / "msg");
  // The third line has no key and value. It must be reported by its number, and the line after it
  // must still be read.
  Write(folderPath / "msg" / "Sample.msg",
        "# comment\nGreeting = \"Hello /p1, you have /p2 \\\"new\\\" items\";\nbroken line\nPlain = \"a\\nb\";\n");
  KELSetResourceFolder(folderPath.c_str());
  KELUnicodeString params[] = {"Ann", "3"};
  // /p1 takes the first parameter and /p2 the second, and the escaped quotes in the file become
  // plain quotes.
  EXPECT_EQ(KELMsgCatalog::BuildMessage("Sample", "Greeting", params, 2),
            KELUnicodeString("Hello Ann, you have 3 \"new\" items"));
  // With a count of 1 the second parameter is not used although the array holds it, and /p2 stays
  // in the text.
  EXPECT_EQ(KELMsgCatalog::BuildMessage("Sample", "Greeting", params, 1),
            KELUnicodeString("Hello Ann, you have /p2 \"new\" items"));
  EXPECT_EQ(KELMsgCatalog::BuildMessage("Sample", "Plain"), KELUnicodeString("a\nb"));
  EXPECT_TRUE(ErrorLogMentions("Sample.msg:3"));
  // Null ends the use of the test's own folder, so the message found a moment ago is no longer
  // available and the default is returned.
  KELSetResourceFolder(nullptr);
  EXPECT_EQ(KELMsgCatalog::BuildMessage("Sample", "Plain", nullptr, 0, "gone"), KELUnicodeString("gone"));
}
