// The factory's keys as a user meets them: listed with what each makes (kel-session --keys), and
// the nearest ones offered for a key that is not one.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

class KELCommandHeader;

struct KELSessionKey {
  std::string key, toolbar, kind, id, title;
};

// What kind of control the header shows ("check button", "combo", "spinner", …).
std::string KELSessionControlKind(KELCommandHeader* header);
// Every factory key in the factory's order, with its toolbar, its control kind, the header's
// identifier and its title from the catalog. Each header is made and released again, so the
// host's frame must stand (a runner's).
std::vector<KELSessionKey> KELSessionKeys();
// The table of KELSessionKeys, one key a line, its columns aligned.
void KELSessionPrintKeys(std::ostream& out);
// The known keys nearest to a word that is none (case and a few letters apart, or a part of
// one), nearest first; empty when none is near.
std::vector<std::string> KELSessionNearestKeys(const std::string& word);
