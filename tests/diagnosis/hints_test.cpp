// Every code has one hint: German, short enough for two lines under the window's message, and
// with its place-holders filled.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "diagnosis/hints.h"

namespace kalkora::diagnosis {
namespace {

// The message label holds about 85 characters a line at its size.
constexpr std::size_t kTwoShortLines = 160;

TEST(Hints, EveryCodeHasOneShortHint) {
  std::set<std::string_view> codes;
  for (const CodeHint& entry : CodeHints()) {
    EXPECT_TRUE(codes.insert(entry.code).second) << entry.code << " twice";
    // The longest quote a hint takes, the longest order rule and form of the kinds.
    const HintDetails details{u"–12a^10b^10+99", false,
                              u"schreibe die Zahl zuerst, die Variablen wie in der Angabe",
                              u"kürze vollständig und schreibe jede Variable als eine Potenz"};
    const Text hint = HintText(entry.code, details);
    EXPECT_FALSE(hint.empty()) << entry.code;
    EXPECT_EQ(hint.find(u'{'), Text::npos) << entry.code;
    EXPECT_LE(hint.size(), kTwoShortLines) << entry.code << ": " << Utf8FromText(hint);
    EXPECT_EQ(hint.find(u'\n'), Text::npos) << entry.code;
  }
  EXPECT_EQ(codes.size(), 41u);
  EXPECT_TRUE(HintText("kein-code", {}).empty());
}

TEST(Hints, QuoteTheLearnersTermOrSpeakOfTheResult) {
  EXPECT_EQ(HintText("vorzeichen", {u"–10b", false, {}, {}}),
            u"Tipp: Prüfe das Vorzeichen von „–10b“.");
  EXPECT_EQ(HintText("hochzahl", {}), u"Tipp: Prüfe die Hochzahl in deinem Ergebnis.");
  EXPECT_EQ(HintText("form-reihenfolge", {{}, true, u"ordne die Variablen alphabetisch", {}}),
            u"Dein Ergebnis ist gleichwertig, aber die Faktoren stehen in einer anderen "
            u"Reihenfolge als verlangt: ordne die Variablen alphabetisch.");
}

}  // namespace
}  // namespace kalkora::diagnosis
