/*
 * Replays typed answers against freshly generated sampler items. Each input line is split into an
 * item number, an optional stage and the answer fields. The answer is then judged by that row's
 * verdict, diagnosed only when it is wrong, and printed as one JSON line. Bad lines are reported
 * and set the status to 2, but the remaining lines are still processed.
 */
#include "diagnose_answers.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include "base/shared_functions.h"
#include "json_line.h"

namespace kalkora::sampler {
namespace {

// The texts between the separators.
std::vector<Text> Split(TextView text, char16_t separator) {
  // "a\tb" gives {"a","b"}, an empty text gives one empty part, and a trailing separator adds a
  // trailing empty part.
  std::vector<Text> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == TextView::npos ? TextView::npos : end - start));
    if (end == TextView::npos) return parts;
    start = end + 1;
  }
}

// The fields of a row as the answer fields hold them: a typed "-" becomes "–".
std::optional<std::vector<Text>> FieldsOf(TextView answer, const AnswerRow& row) {
  std::vector<Text> fields = Split(answer, u'\t');
  const std::size_t wanted = row.expected.size();
  // Only a fraction row whose answer is a single field containing '/' is split again, e.g. "5/12"
  // becomes {"5","12"}.
  if (row.fraction && fields.size() == 1 && fields.front().find(u'/') != Text::npos) {
    fields = Split(fields.front(), u'/');
  }
  // Too many fields fail. Too few are padded with empty fields, so typing only "5" into a
  // two-field row gives {"5",""}.
  if (fields.size() > wanted) return std::nullopt;
  fields.resize(wanted);
  for (Text& field : fields) field = ReplaceChar(field, u'-', u'–');
  return fields;
}

// The number before the next tab of `rest`, which then starts after that tab.
std::optional<int> LeadingNumber(TextView& rest) {
  const std::size_t tab = rest.find(u'\t');
  // Without a tab, `rest` is left untouched and nothing is read.
  if (tab == TextView::npos) return std::nullopt;
  const std::optional<int> n = TextInt(rest.substr(0, tab));
  // `rest` advances past the tab even when the number before it could not be read.
  rest.remove_prefix(tab + 1);
  return n;
}

}  // namespace

int DiagnoseAnswers(const Sampler& sampler, int count, int item, const std::string& file) {
  if (!sampler.answer) {
    std::fprintf(stderr, "%s: its items are not answered in an exercise\n", sampler.name.c_str());
    return 1;
  }
  std::ifstream input(file);
  if (!input) {
    std::fprintf(stderr, "cannot read %s\n", file.c_str());
    return 1;
  }
  std::vector<Answering> items;
  // Every item uses the same `item` slot; the Nth answering produced here is the one that line N
  // refers to.
  for (int n = 0; n < count; ++n) items.push_back(sampler.answer(item));

  int status = 0;
  std::string line;
  while (std::getline(input, line)) {
    // Drops the carriage return of CRLF line ends, so that a file saved that way does not leave
    // '\r' at the end of the last field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const Text text = TextFromUtf8(line);
    TextView rest = text;
    const std::optional<int> n = LeadingNumber(rest);
    // A line whose number is missing or outside 1 … count is reported and skipped.
    if (!n || *n < 1 || *n > count) {
      std::fprintf(stderr, "not \"N<TAB>answer\" with N in 1 … %d: %s\n", count, line.c_str());
      status = 2;
      continue;
    }
    const Answering& answering = items[static_cast<std::size_t>(*n - 1)];
    std::optional<int> stage = 1;
    // Unstaged items always use their single row, so their lines carry no stage number.
    if (answering.staged) stage = LeadingNumber(rest);
    if (!stage || *stage < 1 || *stage > static_cast<int>(answering.rows.size())) {
      std::fprintf(stderr, "not \"N<TAB>stage<TAB>answer\" with a stage in 1 … %zu: %s\n",
                   answering.rows.size(), line.c_str());
      status = 2;
      continue;
    }
    const AnswerRow& row = answering.rows[static_cast<std::size_t>(*stage - 1)];
    const Text answer(rest);
    const std::optional<std::vector<Text>> fields = FieldsOf(answer, row);
    if (!fields) {
      std::fprintf(stderr, "more fields than the row has: %s\n", line.c_str());
      status = 2;
      continue;
    }
    const bool right = row.right(*fields);
    std::optional<diagnosis::Diagnosis> diagnosis;
    // Right answers are not diagnosed, which leaves code and hint empty in the output.
    if (!right) diagnosis = row.diagnose(*fields);
    JsonLine json;
    json.add("n", *n);
    if (answering.staged) json.add("stage", *stage);
    std::printf("%s\n", json.add("answer", answer)
                            .add("verdict", right ? u"right" : u"wrong")
                            .add("code", diagnosis ? TextFromUtf8(diagnosis->code) : Text())
                            .add("hint", diagnosis ? diagnosis->hint : Text())
                            .str()
                            .c_str());
  }
  return status;
}

}  // namespace kalkora::sampler
