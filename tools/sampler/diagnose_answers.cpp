#include "diagnose_answers.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include "base/shared_functions.h"
#include "diagnosis/diagnose.h"
#include "json_line.h"

namespace kalkora::sampler {
namespace {

// The texts between the tabs.
std::vector<Text> Split(TextView text, char16_t separator) {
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
std::optional<std::vector<Text>> FieldsOf(TextView answer, const diagnosis::DiagnosisTask& task) {
  std::vector<Text> fields = Split(answer, u'\t');
  const std::size_t wanted = task.expected.size();
  if (task.layout == diagnosis::FieldLayout::Fraction && fields.size() == 1 &&
      fields.front().find(u'/') != Text::npos) {
    fields = Split(fields.front(), u'/');
  }
  if (fields.size() > wanted) return std::nullopt;
  fields.resize(wanted);
  for (Text& field : fields) field = ReplaceChar(field, u'-', u'–');
  return fields;
}

std::optional<long> LineNumber(TextView text) {
  const std::optional<int> n = TextInt(text);
  if (!n) return std::nullopt;
  return *n;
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
  for (int n = 0; n < count; ++n) items.push_back(sampler.answer(item));

  int status = 0;
  std::string line;
  while (std::getline(input, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const Text text = TextFromUtf8(line);
    const std::size_t tab = text.find(u'\t');
    const std::optional<long> n =
        tab == Text::npos ? std::nullopt : LineNumber(text.substr(0, tab));
    if (!n || *n < 1 || *n > count) {
      std::fprintf(stderr, "not \"N<TAB>answer\" with N in 1 … %d: %s\n", count, line.c_str());
      status = 2;
      continue;
    }
    const Answering& answering = items[static_cast<std::size_t>(*n - 1)];
    const Text answer = text.substr(tab + 1);
    const std::optional<std::vector<Text>> fields = FieldsOf(answer, answering.task);
    if (!fields) {
      std::fprintf(stderr, "more fields than the row has: %s\n", line.c_str());
      status = 2;
      continue;
    }
    const bool right = answering.right(*fields);
    std::optional<diagnosis::Diagnosis> diagnosis;
    if (!right) diagnosis = diagnosis::Diagnose(answering.task, *fields);
    std::printf("%s\n", JsonLine()
                            .add("n", static_cast<int>(*n))
                            .add("answer", answer)
                            .add("verdict", right ? u"right" : u"wrong")
                            .add("code", diagnosis ? TextFromUtf8(diagnosis->code) : Text())
                            .add("hint", diagnosis ? diagnosis->hint : Text())
                            .str()
                            .c_str());
  }
  return status;
}

}  // namespace kalkora::sampler
