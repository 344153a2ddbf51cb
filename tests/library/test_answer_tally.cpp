// The answer tally kept up from list changes gives what a tally read from scratch gives: the same
// answers in the order of their first objects, after removals that take first objects, remove
// whole answers, or leave many objects at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "KELDocument.h"
#include "KELDrwAnswerTally.h"
#include "KELDrwModel.h"

namespace {

class AnswerTallyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    document = new KELDocument("Tally");
    for (int i = 0; i < 64; ++i)
      objects.push_back(document->CreateElement(KELDrwElementKind::Text, "t" + std::to_string(i))->AsUnknown());
  }
  void TearDown() override {
    lists.clear();
    document->Release();
  }
  // The list of these objects, as the version after the last one made, with what changed since.
  KELDrwWorkList Next(const std::vector<KELBaseUnknown*>& now, const std::vector<KELBaseUnknown*>& added,
                      const std::vector<KELBaseUnknown*>& removed) {
    auto list = std::make_shared<KELDrwObjectList>();
    for (KELBaseUnknown* o : now) list->Append(o);
    auto change = std::make_shared<KELDrwListChange>();
    change->from = version;
    for (KELBaseUnknown* o : added) change->added.Append(o);
    for (KELBaseUnknown* o : removed) change->removed.Append(o);
    lists.push_back(list);
    return KELDrwWorkList(list, ++version, change);
  }
  // Appends to the answer, or assigns it whole (leaving it as it was for an object without one).
  KELDrwAnswerTally::Read Reader(KELDrwAnswerTally::Fill fill = KELDrwAnswerTally::Fill::Appends) {
    return [this, fill](KELBaseUnknown* object, KELDrwAnswerTally::Answer& answer) {
      ++reads;
      auto it = answers.find(object);
      if (it == answers.end()) return false;
      if (fill == KELDrwAnswerTally::Fill::Replaces) answer = KELDrwAnswerTally::Answer{KELUnicodeString(it->second)};
      else answer.Append(KELUnicodeString(it->second));
      return true;
    };
  }
  static std::vector<std::string> Answers(const KELDrwAnswerTally& tally) {
    std::vector<std::string> out;
    for (const KELDrwAnswerTally::Entry& e : tally.Entries()) out.push_back(e.answer[1].str());
    return out;
  }
  // What a tally that reads every object of the list finds.
  std::vector<std::string> FromScratch(const std::vector<KELBaseUnknown*>& now) {
    KELDrwAnswerTally fresh;
    auto list = std::make_shared<KELDrwObjectList>();
    for (KELBaseUnknown* o : now) list->Append(o);
    fresh.Update(KELDrwWorkList(list), Reader());
    return Answers(fresh);
  }

  KELDocument* document = nullptr;
  std::vector<KELBaseUnknown*> objects;
  std::map<KELBaseUnknown*, std::string> answers;
  std::vector<std::shared_ptr<KELDrwObjectList>> lists;
  std::uint64_t version = 0;
  int reads = 0;
};

TEST_F(AnswerTallyTest, AnAnswerWhoseFirstObjectLeftIsFoundAgainAtItsNextObject) {
  // A B A B … then C at the end: removing the first A reads up to the next A, not the whole list.
  std::vector<KELBaseUnknown*> now(objects.begin(), objects.begin() + 40);
  for (std::size_t i = 0; i < now.size(); ++i) answers[now[i]] = i == 39 ? "C" : i % 2 ? "B" : "A";
  KELDrwAnswerTally tally;
  tally.Update(Next(now, now, {}), Reader());
  EXPECT_EQ(Answers(tally), (std::vector<std::string>{"A", "B", "C"}));
  reads = 0;
  KELBaseUnknown* firstA = now[0];
  now.erase(now.begin());
  tally.Update(Next(now, {}, {firstA}), Reader());
  // B now comes first; A follows at its next object.
  EXPECT_EQ(Answers(tally), (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_LE(reads, 3);  // the one that left, then B and A
  // The only C leaves: its answer goes, without reading what stays.
  reads = 0;
  KELBaseUnknown* c = now.back();
  now.pop_back();
  tally.Update(Next(now, {}, {c}), Reader());
  EXPECT_EQ(Answers(tally), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(reads, 1);
}

TEST_F(AnswerTallyTest, ChangesOfEveryLengthGiveWhatAReadFromScratchGives) {
  // One seed's changes, stopping at its first wrong step (every later step follows from it);
  // the other seeds still run.
  const auto play = [&](unsigned seed) {
    std::mt19937 random(seed);
    const char* const names[] = {"A", "B", "C", "D"};
    answers.clear();
    for (KELBaseUnknown* o : objects)
      if (random() % 8) answers[o] = names[random() % 4];  // some objects give no answer
    std::vector<KELBaseUnknown*> now, out(objects);
    KELDrwAnswerTally tally;
    for (int step = 0; step < 300; ++step) {
      std::vector<KELBaseUnknown*> added, removed;
      // Removals of one to all objects, at any place; additions at the end.
      if (!now.empty() && random() % 2) {
        const std::size_t count = 1 + random() % (random() % 3 ? 3 : now.size());
        for (std::size_t k = 0; k < count && !now.empty(); ++k) {
          const std::size_t at = random() % now.size();
          removed.push_back(now[at]);
          out.push_back(now[at]);
          now.erase(now.begin() + static_cast<std::ptrdiff_t>(at));
        }
      }
      const std::size_t adding = out.empty() ? 0 : random() % 4;
      for (std::size_t k = 0; k < adding && !out.empty(); ++k) {
        const std::size_t at = random() % out.size();
        added.push_back(out[at]);
        now.push_back(out[at]);
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(at));
      }
      const auto fill = seed % 2 ? KELDrwAnswerTally::Fill::Replaces : KELDrwAnswerTally::Fill::Appends;
      tally.Update(Next(now, added, removed), Reader(fill), fill);
      ASSERT_EQ(Answers(tally), FromScratch(now)) << "seed " << seed << ", step " << step;
    }
  };
  for (unsigned seed = 1; seed <= 8; ++seed) play(seed);
}

}  // namespace
