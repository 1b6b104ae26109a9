// The time of one diagnosis. Every generator whose items are answered (the item sampler's
// list) makes 10 items, each answered wrongly 20 ways (an item answered in stages or lines
// spreads them over its stages, each diagnosed by the stage's own entry, as its window calls
// it): the expected answer with a sign turned,
// a number or an exponent changed, a term left out or added, terms swapped, the answer
// multiplied out of a bracket, typos, and random texts of the keys a learner can type (also
// ones that cannot be read). Each diagnosis is timed on its own in the CPU time of the thread
// (the machine is shared: a diagnosis preempted for a scheduler tick would count 4 ms it did
// not use). The counters give the median, the 99th percentile and the longest in microseconds
// over all of them (the bound: 1 ms), and the median and 99th percentile of the wall time; per
// generator the same for its own answers.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "base/random.h"
#include "diagnosis/diagnose.h"
#include "samplers.h"

namespace {

using kalkora::Text;
using kalkora::TextView;

struct Answered {
  const kalkora::sampler::AnswerRow* row;
  std::vector<Text> fields;
};

// Replaces the first character found of `from` by `to` (nothing when there is none).
Text ReplacedFirst(const Text& text, char16_t from, TextView to) {
  Text copy = text;
  const std::size_t at = copy.find(from);
  if (at != Text::npos) copy.replace(at, 1, to);
  return copy;
}

Text ChangedDigit(const Text& text, bool inExponent) {
  Text copy = text;
  for (std::size_t i = 0; i < copy.size(); ++i) {
    const bool digit = copy[i] >= u'1' && copy[i] <= u'8';
    if (digit && (i > 0 && copy[i - 1] == u'^') == inExponent) {
      ++copy[i];
      break;
    }
  }
  return copy;
}

// The summands of a typed answer at the top level ("–3a", "+5b").
std::vector<Text> Summands(const Text& text) {
  std::vector<Text> parts;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
    if (parts.empty() || (depth == 0 && i > 0 && (c == u'+' || c == u'–'))) parts.emplace_back();
    parts.back() += c;
  }
  return parts;
}

// A typo: one character of the text replaced by, or one inserted from, the keys, or one
// character deleted.
Text Typo(const Text& text, TextView keys, std::mt19937& random) {
  std::uniform_int_distribution<std::size_t> place(0, text.size());
  std::uniform_int_distribution<std::size_t> key(0, keys.size() - 1);
  std::uniform_int_distribution<int> kind(0, 2);
  Text copy = text;
  const std::size_t at = place(random);
  switch (kind(random)) {
    case 0:
      if (at < copy.size()) copy[at] = keys[key(random)];
      break;
    case 1: copy.insert(at, 1, keys[key(random)]); break;
    default:
      if (at < copy.size()) copy.erase(at, 1);
      break;
  }
  return copy;
}

// Twenty wrong answers to a field: the learner's usual slips where they change the answer,
// then typos, and four texts of random keys.
std::vector<Text> WrongAnswers(const Text& right, std::mt19937& random) {
  std::vector<Text> slips{right.starts_with(u'–') ? right.substr(1) : u"–" + right,
                          ReplacedFirst(right, u'+', u"–"),
                          ReplacedFirst(right, u'–', u"+"),
                          ChangedDigit(right, false),
                          ChangedDigit(right, true),
                          right + u"+1",
                          u"2(" + right + u")",
                          u"(" + right + u")^2",
                          u"(x+1)^99999"};
  std::vector<Text> summands = Summands(right);
  if (summands.size() > 1) {
    Text shorter;
    for (std::size_t i = 0; i + 1 < summands.size(); ++i) shorter += summands[i];
    slips.push_back(shorter);
    std::swap(summands[0], summands[1]);
    if (!summands[0].starts_with(u'–')) summands[0].insert(0, 1, u'+');
    Text swapped;
    for (const Text& s : summands) swapped += s;
    slips.push_back(swapped);
  }
  std::vector<Text> wrong;
  for (const Text& slip : slips) {
    if (slip != right) wrong.push_back(slip);
  }
  Text keys = u"0123456789+–^()";
  for (const char16_t c : right) {
    if (c >= u'a' && c <= u'z') keys += c;
  }
  while (wrong.size() < 16) {
    const Text typo = Typo(right, keys, random);
    if (typo != right) wrong.push_back(typo);
  }
  std::uniform_int_distribution<std::size_t> key(0, keys.size() - 1);
  std::uniform_int_distribution<int> length(1, 16);
  while (wrong.size() < 20) {
    Text noise;
    for (int i = length(random); i > 0; --i) noise += keys[key(random)];
    if (noise != right) wrong.push_back(noise);
  }
  wrong.resize(20);
  return wrong;
}

struct Workload {
  std::vector<std::string> generators;
  std::vector<std::vector<kalkora::sampler::Answering>> items;  // per generator
  std::vector<std::vector<Answered>> answers;                   // per generator
};

const Workload& TheWorkload() {
  static const Workload workload = [] {
    Workload w;
    std::mt19937 random(20261213);
    for (const auto& sampler : kalkora::sampler::AllSamplers()) {
      if (!sampler.answer) continue;
      kalkora::SetRandomSeed(7);
      w.generators.push_back(sampler.name);
      auto& items = w.items.emplace_back();
      for (int item = 1; item <= 10; ++item) items.push_back(sampler.answer(item % 5 + 1));
      auto& answers = w.answers.emplace_back();
      for (std::size_t item = 0; item < items.size(); ++item) {
        const auto& rows = items[item].rows;
        for (std::size_t k = 0; k < rows.size(); ++k) {
          // Each wrong answer in one field, the others as expected.
          const auto& row = rows[k];
          const std::size_t field = item % row.expected.size();
          const std::vector<Text> wrongs = WrongAnswers(row.expected[field], random);
          for (std::size_t j = k; j < wrongs.size(); j += rows.size()) {
            std::vector<Text> fields = row.expected;
            fields[field] = wrongs[j];
            answers.push_back(Answered{&row, fields});
          }
        }
      }
    }
    kalkora::ClearFixedRandomSeed();
    return w;
  }();
  return workload;
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[index];
}

double ThreadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Diagnoses each answer once per iteration, timing each alone.
void Measure(benchmark::State& state, const std::vector<const Answered*>& answers) {
  std::vector<double> cpu;
  std::vector<double> wall;
  for (auto _ : state) {
    for (const Answered* answer : answers) {
      const double cpuStart = ThreadMicros();
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(answer->row->diagnose(answer->fields));
      const auto end = std::chrono::steady_clock::now();
      cpu.push_back(ThreadMicros() - cpuStart);
      wall.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
  }
  state.counters["answers"] = static_cast<double>(answers.size());
  state.counters["median_us"] = Percentile(cpu, 0.5);
  state.counters["p99_us"] = Percentile(cpu, 0.99);
  state.counters["longest_us"] = Percentile(cpu, 1.0);
  state.counters["wall_median_us"] = Percentile(wall, 0.5);
  state.counters["wall_p99_us"] = Percentile(wall, 0.99);
}

void EveryGenerator(benchmark::State& state) {
  std::vector<const Answered*> all;
  for (const auto& answers : TheWorkload().answers) {
    for (const Answered& a : answers) all.push_back(&a);
  }
  Measure(state, all);
}
BENCHMARK(EveryGenerator)->Unit(benchmark::kMillisecond)->Iterations(3);

void OneGenerator(benchmark::State& state, std::size_t generator) {
  std::vector<const Answered*> own;
  for (const Answered& a : TheWorkload().answers[generator]) own.push_back(&a);
  Measure(state, own);
}

// One benchmark per generator, named after it (only the names are asked for here; the items
// are made when the first benchmark runs).
const bool kRegistered = [] {
  std::size_t index = 0;
  for (const auto& sampler : kalkora::sampler::AllSamplers()) {
    if (!sampler.answer) continue;
    benchmark::RegisterBenchmark(("Generator/" + sampler.name).c_str(), OneGenerator, index++)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
  }
  return true;
}();

}  // namespace
