// What the progress window asks: per row of the exercise menus the evaluated runs with the last
// and best percentage, the runs of a row over time, the most frequent diagnosis codes of the
// last 30 days, and what to practise next.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <algorithm>
#include <map>
#include <random>
#include <tuple>

#include "progress/progress_store.h"
#include "store_fixture.h"

namespace kalkora::progress::test {
namespace {

using practice::Verdict;

// Three levels of one kind, so the suggestion cases can test moving to the next level; `kKuerzen`
// is a row of a different kind.
const ExerciseRow kEinsetzen1{"terme-einsetzen", 1};
const ExerciseRow kEinsetzen2{"terme-einsetzen", 2};
const ExerciseRow kEinsetzen3{"terme-einsetzen", 3};
const ExerciseRow kBinome2{"terme-binome", 2};
const ExerciseRow kKuerzen{"bruchterme-kuerzen", 1};

std::string Name(ExerciseRow row) {
  return std::string(row.kind) + " " + std::to_string(row.level);
}

// Each test gets its own folder, a test clock and a store built on that clock, so every time stamp
// the store writes comes from `clock_` and the tests can move time forward by days without
// waiting.
class Queries : public testing::Test {
 protected:
  void SetUp() override { qputenv("USER", "mia"); }

  // A run of `row` evaluated with `percentage` (a multiple of 5): 20 attempts, percentage / 5
  // points. Its answers have the diagnosis codes given. It ends `minutes` later.
  void Evaluated(ExerciseRow row, int percentage, const std::vector<std::string>& codes = {""},
                 bool finished = true) {
    // Each answer is judged one minute after the one before, and the run ends one minute after its
    // last answer, so a run with one code lasts two minutes. Points are percentage / 5 out of 20
    // attempts: 60 % gives 12 points, and 12 / 20 is 60 %.
    store_.runStarted({"TfrmTest", row.kind, row.level});
    for (const std::string& code : codes) {
      clock_.advance(60 * 1000);
      // An ASSERT in a helper returns only from the helper, so a failed record lets the calling
      // test go on.
      ASSERT_TRUE(store_.recordAnswer({1, 1, Verdict::WrongFirst, code}).get());
    }
    clock_.advance(60 * 1000);
    store_.runEnded({percentage / 5.0f, 20, finished});
  }

  const RowSummary& SummaryOf(const std::vector<RowSummary>& summaries, ExerciseRow row) {
    return *std::find_if(summaries.begin(), summaries.end(),
                         [&](const RowSummary& summary) { return summary.row == row; });
  }

  StoreFolder folder_;
  TestClock clock_;
  ProgressStore store_{folder_.settings(clock_)};
};

TEST_F(Queries, EveryRowWithItsEvaluatedRunsAndTheLastAndBestPercentage) {
  const qint64 mia = store_.chosenLearner()->id;
  ASSERT_EQ(store_.addLearner("Ben"), LearnerChange::Done);
  Evaluated(kEinsetzen1, 60);
  Evaluated(kEinsetzen1, 95);
  Evaluated(kBinome2, 40);
  Evaluated(kEinsetzen1, 70);
  // This run is not finished, so binome stays at one run with 40 % as its last and best, not 100
  // %.
  Evaluated(kBinome2, 100, {""}, false);  // left before the evaluation: no percentage to show
  // Taken after the unfinished binome run ended, so the last evaluated einsetzen run must have
  // ended before it.
  const qint64 lastEinsetzen = clock_.now();
  // Ben's runs are his.
  ASSERT_EQ(store_.learners()->back().name, "Ben");
  ASSERT_TRUE(store_.chooseLearner(store_.learners()->back().id));
  Evaluated(kKuerzen, 90);

  const std::vector<RowSummary> summaries = store_.rowSummaries(mia).value();
  ASSERT_EQ(summaries.size(), ExerciseRows().size());
  for (std::size_t i = 0; i < summaries.size(); ++i) EXPECT_EQ(summaries[i].row, ExerciseRows()[i]);
  const RowSummary& einsetzen = SummaryOf(summaries, kEinsetzen1);
  EXPECT_EQ(einsetzen.runs, 3);
  EXPECT_EQ(einsetzen.lastPercentage, 70);
  EXPECT_EQ(einsetzen.bestPercentage, 95);
  EXPECT_LT(einsetzen.lastEnded, lastEinsetzen);
  const RowSummary& binome = SummaryOf(summaries, kBinome2);
  EXPECT_EQ(binome.runs, 1);
  EXPECT_EQ(binome.lastPercentage, 40);
  EXPECT_EQ(binome.bestPercentage, 40);
  for (const RowSummary& other : summaries) {
    if (other.row == kEinsetzen1 || other.row == kBinome2) continue;
    EXPECT_EQ(other.runs, 0) << Name(other.row);
    EXPECT_EQ(other.lastPercentage, std::nullopt);
  }
}

TEST_F(Queries, TheRunsOfARowOverSeveralDays) {
  const qint64 mia = store_.chosenLearner()->id;
  std::vector<qint64> ends;
  // After each level-2 run comes a level-3 run and 27 hours pass. 55 after 60 shows that runs come
  // in the order they ended, not sorted by percentage.
  for (int percentage : {45, 60, 55, 80}) {
    Evaluated(kEinsetzen2, percentage);
    ends.push_back(clock_.now());
    Evaluated(kEinsetzen3, 100);
    clock_.advance(kDay + 3 * 60 * 60 * 1000);
  }
  const std::vector<RunResult> runs = store_.runsOfRow(mia, kEinsetzen2).value();
  ASSERT_EQ(runs.size(), 4u);
  std::vector<int> percentages;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    percentages.push_back(runs[i].percentage);
    EXPECT_EQ(runs[i].ended, ends[i]);
    EXPECT_EQ(runs[i].attempts, 20);
    // Points follow from the helper, e.g. 45 % gives 9.0.
    EXPECT_DOUBLE_EQ(runs[i].points, runs[i].percentage / 5.0);
  }
  EXPECT_EQ(percentages, (std::vector<int>{45, 60, 55, 80}));
  EXPECT_EQ(store_.runsOfRow(mia, kKuerzen)->size(), 0u);
}

TEST_F(Queries, TheThreeMostFrequentCodesOfTheLast30Days) {
  const qint64 mia = store_.chosenLearner()->id;
  // 31 days ago: old enough to be forgotten.
  Evaluated(kEinsetzen1, 50, {"alt", "alt", "alt", "alt", "alt"});
  // From here the clock moves 2 + 10 + 10 + 9 = 31 days before the query, so the five "alt"
  // answers fall outside the window and the next run's fall just inside it.
  clock_.advance(2 * kDay);
  // 29 days ago and later.
  Evaluated(kEinsetzen1, 50, {"vorzeichen", "klammer", "", "klammer"});
  clock_.advance(10 * kDay);
  Evaluated(kBinome2, 50, {"binom-mittelglied-fehlt", "vorzeichen", "hochzahl"});
  clock_.advance(10 * kDay);
  Evaluated(kEinsetzen2, 50, {"hochzahl", "", ""});
  clock_.advance(9 * kDay);
  // vorzeichen 2 (last on day 10), klammer 2 (day 0), hochzahl 2 (day 20): equal counts, the
  // more recent first; binom-mittelglied-fehlt 1 is the fourth.
  const std::vector<FrequentMistake> mistakes = store_.frequentMistakes(mia).value();
  // Empty codes are not counted. Each mistake carries the row of its latest answer, and ties are
  // ordered by that answer's time: hochzahl (last run), then vorzeichen (binome run), then
  // klammer.
  ASSERT_EQ(mistakes.size(), 3u);
  EXPECT_EQ(mistakes[0].code, "hochzahl");
  EXPECT_EQ(mistakes[0].count, 2);
  EXPECT_EQ(mistakes[0].row, kEinsetzen2);
  EXPECT_EQ(mistakes[1].code, "vorzeichen");
  EXPECT_EQ(mistakes[1].row, kBinome2);
  EXPECT_EQ(mistakes[2].code, "klammer");
  EXPECT_EQ(mistakes[2].row, kEinsetzen1);
  // A day later the answers of day 0 are older than 30 days.
  clock_.advance(kDay);
  const std::vector<FrequentMistake> later = store_.frequentMistakes(mia).value();
  ASSERT_EQ(later.size(), 3u);
  EXPECT_EQ(later[2].code, "binom-mittelglied-fehlt");
  EXPECT_EQ(later[1].code, "vorzeichen");
  EXPECT_EQ(later[1].count, 1);
}

// A row with one evaluated run whose last and best percentage are equal. `lastEnded` only orders
// the rows in time: the smaller value was practised longer ago.
RowSummary Practised(ExerciseRow row, int lastPercentage, qint64 lastEnded) {
  RowSummary summary;
  summary.row = row;
  summary.runs = 1;
  summary.lastPercentage = lastPercentage;
  summary.bestPercentage = lastPercentage;
  summary.lastEnded = lastEnded;
  return summary;
}

// `expected` empty means no suggestion at all. `reason` stays Weakest unless a case asks for
// NextLevel.
struct SuggestionCase {
  const char* name;
  std::vector<RowSummary> practised;
  std::optional<ExerciseRow> expected;
  SuggestionReason reason = SuggestionReason::Weakest;
};

TEST(SuggestNext, TheWeakestPractisedRowOrTheNextLevelAfterEightyPercent) {
  // 79 % counts as weak and 80 % as mastered. A weak row wins over any next level. Among mastered
  // rows, the next level follows the one with the largest `lastEnded`, and levels already
  // practised are skipped.
  const std::vector<SuggestionCase> cases{
      {"nothing practised", {}, std::nullopt},
      {"one weak row", {Practised(kEinsetzen1, 50, 1)}, kEinsetzen1},
      {"the weakest of several",
       {Practised(kEinsetzen1, 70, 1), Practised(kBinome2, 45, 2), Practised(kKuerzen, 60, 3)},
       kBinome2},
      {"equally weak: the one practised longest ago",
       {Practised(kEinsetzen1, 60, 5), Practised(kBinome2, 60, 2)},
       kBinome2},
      {"79 % is not yet mastered", {Practised(kEinsetzen1, 79, 1)}, kEinsetzen1},
      {"80 %: the next level",
       {Practised(kEinsetzen1, 80, 1)},
       kEinsetzen2,
       SuggestionReason::NextLevel},
      {"a weak row comes before a next level",
       {Practised(kEinsetzen1, 95, 2), Practised(kBinome2, 50, 1)},
       kBinome2},
      {"the next level after the most recent mastered run",
       {Practised(kEinsetzen1, 85, 1), Practised(kBinome2, 90, 2)},
       ExerciseRow{"terme-binome", 3},
       SuggestionReason::NextLevel},
      {"a next level practised already is not suggested again",
       {Practised(kEinsetzen1, 85, 3), Practised(kEinsetzen2, 90, 2)},
       kEinsetzen3,
       SuggestionReason::NextLevel},
      {"no level to come: the weakest all the same",
       {Practised(kEinsetzen3, 85, 1), Practised(kKuerzen, 95, 2)},
       kEinsetzen3},
  };
  for (const SuggestionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The summaries as the query gives them: every row, practised or not.
    std::vector<RowSummary> summaries;
    for (const ExerciseRow& row : ExerciseRows()) {
      const auto practised = std::find_if(c.practised.begin(), c.practised.end(),
                                          [&](const RowSummary& s) { return s.row == row; });
      // A default summary stands for a row never practised, as the store gives it.
      RowSummary unpractised;
      unpractised.row = row;
      summaries.push_back(practised != c.practised.end() ? *practised : unpractised);
    }
    const std::optional<Suggestion> suggestion = SuggestNext(summaries);
    ASSERT_EQ(suggestion.has_value(), c.expected.has_value());
    if (!suggestion) continue;
    EXPECT_EQ(Name(suggestion->row), Name(*c.expected));
    EXPECT_EQ(suggestion->reason, c.reason);
  }
}

// Random histories of two learners over 60 days, written straight into a file of the store's:
// the store's answers agree with a count over the history itself.
TEST(QueriesOverRandomHistories, AgreeWithCountingTheHistory) {
  // One run of the random history: the index of its learner, its row, end time, percentage,
  // whether it was evaluated, and its answers as judged time and code.
  struct HistoryRun {
    int learner;
    ExerciseRow row;
    qint64 ended;
    int percentage;
    bool finished;
    std::vector<std::pair<qint64, QString>> answers;  // judged, code
  };
  // Empty codes appear twice so that about two answers in seven carry no code, which the store
  // must leave out of the count.
  const std::vector<QString> codePool{
      "", "", "vorzeichen", "klammer", "hochzahl", "binom-mittelglied-fehlt", "kuerzen-summe"};
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    StoreFolder folder;
    TestClock clock;
    ProgressStore store(folder.settings(clock));
    ASSERT_EQ(store.addLearner("Lea"), LearnerChange::Done);
    ASSERT_EQ(store.addLearner("Ben"), LearnerChange::Done);
    const std::vector<Learner> learners = store.learners().value();

    std::vector<HistoryRun> history;
    qint64 time = clock.now();
    // Between 20 and 79 runs per seed.
    const int runs = 20 + static_cast<int>(random() % 60);
    for (int i = 0; i < runs; ++i) {
      // At least one minute between run ends, while a run's answers lie at most 15 s before its
      // end, so answer times never collide across runs.
      time += 60 * 1000 + static_cast<qint64>(random() % (2 * kDay));  // no two answers at once
      // A braced list evaluates its elements left to right, so each seed always gives the same
      // history.
      HistoryRun run{
          static_cast<int>(random() % 2),
          ExerciseRows()[random() % 8 == 0 ? random() % ExerciseRows().size() : random() % 4],
          time,
          5 * static_cast<int>(random() % 21),
          random() % 4 != 0,
          {}};
      // Zero to 15 answers per run, one second apart, the last one second before the run ends.
      const int answers = static_cast<int>(random() % 16);
      for (int a = 0; a < answers; ++a) {
        run.answers.push_back({time - (answers - a) * 1000, codePool[random() % codePool.size()]});
      }
      history.push_back(run);
    }
    {
      FileReader file(folder.file());
      // All rows go in through a connection of the test's own, in one transaction. Each run starts
      // ten minutes before it ends and has points of percentage / 5 out of 20 attempts.
      QSqlQuery(file.db()).exec("BEGIN");
      for (const HistoryRun& run : history) {
        QSqlQuery insert(file.db());
        insert.prepare(
            "INSERT INTO runs (learner_id, window, kind, level, started, ended, points, "
            "attempts, percentage, finished) VALUES (?, 'TfrmTest', ?, ?, ?, ?, ?, 20, ?, ?)");
        for (const QVariant& value :
             QVariantList{learners[run.learner].id, QString::fromLatin1(run.row.kind),
                          run.row.level, run.ended - 600'000, run.ended, run.percentage / 5.0,
                          run.percentage, run.finished ? 1 : 0}) {
          insert.addBindValue(value);
        }
        ASSERT_TRUE(insert.exec());
        const qint64 runId = insert.lastInsertId().toLongLong();
        for (const auto& [judged, code] : run.answers) {
          ASSERT_TRUE(QSqlQuery(file.db()).exec(
              QStringLiteral("INSERT INTO answers (run_id, judged, pass, item, verdict, code) "
                             "VALUES (%1, %2, 1, 1, 'wrong-first', '%3')")
                  .arg(runId)
                  .arg(judged)
                  .arg(code)));
        }
      }
      ASSERT_TRUE(QSqlQuery(file.db()).exec("COMMIT"));
    }
    // The query time is up to a day after the last run, so the 30-day border falls at a different
    // place for each seed.
    clock.set(time + static_cast<qint64>(random() % kDay));
    const qint64 since = clock.now() - 30 * kDay;

    for (int learner = 0; learner < 2; ++learner) {
      SCOPED_TRACE(learner);
      // Counted over the history: evaluated runs per row, in the order they ended.
      std::map<std::pair<std::string, int>, std::vector<int>> percentages;
      // A new entry starts at zero count and time 0, so its first answer always sets the latest
      // time and row.
      std::map<QString, std::tuple<int, qint64, ExerciseRow>> codes;  // count, latest, row
      for (const HistoryRun& run : history) {
        if (run.learner != learner) continue;
        if (run.finished) {
          percentages[{std::string(run.row.kind), run.row.level}].push_back(run.percentage);
        }
        for (const auto& [judged, code] : run.answers) {
          if (code.isEmpty() || judged < since) continue;
          auto& [count, latest, row] = codes[code];
          ++count;
          if (judged >= latest) {
            latest = judged;
            row = run.row;
          }
        }
      }
      const std::vector<RowSummary> summaries = store.rowSummaries(learners[learner].id).value();
      for (const RowSummary& summary : summaries) {
        const auto found = percentages.find({std::string(summary.row.kind), summary.row.level});
        if (found == percentages.end()) {
          EXPECT_EQ(summary.runs, 0);
          continue;
        }
        EXPECT_EQ(summary.runs, static_cast<int>(found->second.size()));
        EXPECT_EQ(summary.lastPercentage, found->second.back());
        EXPECT_EQ(summary.bestPercentage,
                  *std::max_element(found->second.begin(), found->second.end()));
      }
      // Ranked as the store must rank them: more answers first, then the more recent latest
      // answer, then the code in ascending order.
      std::vector<std::tuple<int, qint64, QString>> ranked;  // count, latest, code
      for (const auto& [code, counted] : codes) {
        ranked.push_back({std::get<0>(counted), std::get<1>(counted), code});
      }
      std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) > std::get<0>(b);
        if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) > std::get<1>(b);
        return std::get<2>(a) < std::get<2>(b);
      });
      const std::vector<FrequentMistake> mistakes =
          store.frequentMistakes(learners[learner].id).value();
      // At most three, and fewer when fewer codes fell inside the window.
      ASSERT_EQ(mistakes.size(), std::min<std::size_t>(3, ranked.size()));
      for (std::size_t i = 0; i < mistakes.size(); ++i) {
        EXPECT_EQ(mistakes[i].code, std::get<2>(ranked[i]));
        EXPECT_EQ(mistakes[i].count, std::get<0>(ranked[i]));
        // The row expected is the row of the latest answer with that code inside the window.
        EXPECT_EQ(mistakes[i].row, std::get<2>(codes[mistakes[i].code])) << i;
      }
    }
  }
}

}  // namespace
}  // namespace kalkora::progress::test
