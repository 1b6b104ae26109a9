/*
 * Supplies the fixed texts and page settings of the fraction worked examples, each chosen by a
 * switch on topic, level or step. It also holds the table that maps a topic and level to the
 * builder that fills an example record. PrepareExamplesPlan tells the caller how many examples to
 * build and which controls to show. FractionExampleBuilder gives the function that fills each
 * record, and the caption, heading, instruction, note and label functions supply the rest of the
 * page.
 */
#include "topics/fractions/examples/fraction_example_texts.h"

#include "topics/fractions/examples/fraction_examples.h"

namespace kalkora::fractions {

Text FractionExamplesCaption() { return u"Musterbeispiele: Bruchterme"; }

Text FractionExampleHeading(int topic, int level) {
  switch (topic) {
    case 1: return u"Definitionsmenge";
    case 2: return u"Kürzen von Bruchtermen";
    case 3: return u"kgV – kleinstes gemeinsames Vielfaches";
    case 4: return u"Addieren und Subtrahieren gleichnamiger Bruchterme";
    case 5: return u"Addieren und Subtrahieren ungleichnamiger Bruchterme";
    case 6: return u"Multiplizieren von Bruchtermen";
    case 7: return u"Dividieren von Bruchtermen";
    case 8:
      // Only topic 8 varies its heading by level; every other topic ignores the level.
      return level == 1   ? u"Dividieren durch eingliedrige Terme"
             : level == 2 ? u"Dividieren durch mehrgliedrige Terme ohne Rest"
                          : u"Dividieren durch mehrgliedrige Terme mit Rest";
    default: return {};
  }
}

Text FractionExampleInstruction(int topic, int level, int step) {
  switch (topic) {
    case 3:
      return level == 1 ? u"Zerlege jede Zahl in Faktoren.\n"
                          u"Verwende alle Daten der 1.Zahl und ergänze was fehlt."
                        : u"Zerlege jeden Term in Faktoren.\n"
                          u"Verwende alle Daten des 1.Terms und ergänze was fehlt.";
    case 4:
      return u"Zerlege, wenn nötig die Nenner in Faktoren. Ermittle die Definitionsmenge und "
             u"Addiere bzw. Subtrahiere die Terme. Kürze das Ergebnis, wenn möglich.";
    case 5:
      // Any step other than 1, 2 or 3, including 0, gives the last step's text.
      switch (step) {
        case 1:
          return u"Zerlege die Nenner in Faktoren (wenn nötig) und ermittle die "
                 u"Definitionsmenge.";
        case 2: return u"Bestimme den Hauptnenner (kgV) und die Erweiterungsfaktoren.";
        case 3: return u"Erweitere die ungleichnamigen Bruchterme entsprechend.";
        default:
          return u"Addiere bzw. Subtrahiere die Bruchterme und kürze das Ergebnis, wenn "
                 u"möglich.";
      }
    case 6:
      return level == 1 ? u"Ermittle die Definitionsmenge.\n"
                          u"Schau, ob du kürzen kannst bevor du die Brüche ausmultiplizierst!"
                        : u"Zerlege die Zähler und Nenner in Faktoren (wenn nötig) und ermittle "
                          u"die Definitionsmenge.\n"
                          u"Schau, ob du kürzen kannst bevor du die Brüche ausmultiplizierst!";
    case 7:
      return u"Zerlege die Zähler und Nenner in Faktoren (wenn nötig) und ermittle die "
             u"Definitionsmenge.\n"
             u"(Beachte auch den Zähler des 2.Bruchs). Schau, ob du kürzen kannst bevor du die "
             u"Brüche ausmultiplizierst!";
    case 8:
      return level == 1 ? u"Ordne die Terme nach fallenden Potenzen, wenn nicht geordnet und "
                          u"ermittle die Definitionsmenge.\n"
                          u"Verwende das Verteilungsgesetz oder hebe heraus!"
                        : u"Ordne die Terme nach fallenden Potenzen und ermittle die "
                          u"Definitionsmenge.\n"
                          u"Dividiere analog zum Dividieren ganzer Zahlen!";
    default: return {};  // topics 1 and 2
  }
}

Text FractionExampleNote(int topic) {
  if (topic != 2) return {};
  return u"$Zähler und Nenner werden in Faktoren zerlegt und die Definitionsmenge ermittelt.$";
}

std::vector<ExampleLabel> FractionExampleLabels(int topic, int count) {
  const bool division = topic == 8;
  // A single example gets one unnumbered label at 32 (28 for topic 8).
  if (count == 1) return {{u"~Beispiel~", division ? 28.0 : 32.0}};
  std::vector<ExampleLabel> labels;
  for (int i = 1; i <= count; ++i) {
    Text text = u"~Beispiel ";
    // Adding i to '0' gives digit i as one character, so i = 2 yields "~Beispiel 2~".
    text += static_cast<char16_t>(u'0' + i);
    text += u'~';
    // The start value 46 (51 for topic 8), less 20 per example, follows the same 20-unit spacing
    // as the example rows.
    labels.push_back({text, (division ? 51.0 : 46.0) - 20.0 * i});
  }
  return labels;
}

ExamplePlan PrepareExamplesPlan(int topic, int level) {
  // Topic 5 shows one stepwise example with "Weiter", no further examples, and four steps. Topic 8
  // at levels 2 and 3 shows one example with "Weiter" and the step menu item, with StepCount 0.
  // Every other case takes the defaults of three examples.
  if (topic == 5) return ExamplePlan{1, true, false, false, 4};
  if (topic == 8 && level >= 2) return ExamplePlan{1, true, false, true, 0};
  return ExamplePlan{};
}

ExampleBuilder FractionExampleBuilder(int topic, int level) {
  // Rows follow topic order 1 … 8, and topics 6 and 7 share the MultDiv builders, so the same
  // builder fills both the multiplying and the dividing examples.
  static constexpr ExampleBuilder kBuilders[kFractionExampleTopics][3] = {
      {DefmengeM1, DefmengeM2, DefmengeM3},
      {KuerzenM1, KuerzenM2, KuerzenM3},
      {KgvM1, KgvM2, KgvM3},
      {AddSubGleichM1, AddSubGleichM2, AddSubGleichM3},
      {AddSubUngleichM1, AddSubUngleichM2, AddSubUngleichM3},
      {MultDivM1, MultDivM2, MultDivM3},
      {MultDivM1, MultDivM2, MultDivM3},
      {TermDivM1, TermDivM2, TermDivM3},
  };
  // The range check comes before indexing, so topic 0 or level 4 gives null instead of reading
  // outside the table.
  if (topic < 1 || topic > kFractionExampleTopics || level < 1 || level > 3) return nullptr;
  return kBuilders[topic - 1][level - 1];
}

}  // namespace kalkora::fractions
