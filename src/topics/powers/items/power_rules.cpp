#include "topics/powers/items/power_rules.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "diagnosis/expression_rewrite.h"
#include "diagnosis/like_summands.h"
#include "diagnosis/work_bounds.h"

namespace kalkora::powers {
namespace {

using diagnosis::Node;
using diagnosis::NodeKind;
using diagnosis::Polynomial;
using Ways = std::vector<Node>;

// A letter or a power of a letter: the letter and its exponent.
struct LetterPower {
  char16_t letter = 0;
  std::int64_t exponent = 1;
};

std::optional<LetterPower> LetterPowerOf(const Node& node) {
  if (node.kind == NodeKind::Letter) return LetterPower{node.letter, 1};
  if (node.kind == NodeKind::Power && node.children[0].kind == NodeKind::Letter) {
    return LetterPower{node.children[0].letter, node.exponent};
  }
  return std::nullopt;
}

bool Proves(const diagnosis::RuleCheck& check, Ways (*ways)(const Node&)) {
  return check.provesAny(diagnosis::RewrittenTrees(check.source(), ways));
}

// ---- exponents multiplied ----

// The product with the factors of one letter put together into one power of it.
Node Combined(const Node& product, char16_t letter, std::int64_t exponent) {
  std::vector<Node> factors;
  bool placed = false;
  for (const Node& factor : product.children) {
    const std::optional<LetterPower> power = LetterPowerOf(factor);
    if (!power || power->letter != letter || factor.divisor) {
      factors.push_back(factor);
    } else if (!placed) {
      factors.push_back(diagnosis::PowerNode(diagnosis::LetterNode(letter), exponent));
      placed = true;
    }
  }
  return diagnosis::ProductNode(std::move(factors));
}

Ways MultipliedExponents(const Node& node) {
  if (node.kind != NodeKind::Product) return {};
  std::map<char16_t, std::vector<std::int64_t>> exponents;
  for (const Node& factor : node.children) {
    const std::optional<LetterPower> power = LetterPowerOf(factor);
    if (power && !factor.divisor) exponents[power->letter].push_back(power->exponent);
  }
  Ways ways;
  std::vector<std::pair<char16_t, std::int64_t>> allMultiplied;
  std::vector<std::pair<char16_t, std::int64_t>> allPlainAdded;
  for (const auto& [letter, list] : exponents) {
    std::int64_t written = 1;  // the product of the written exponents
    std::int64_t product = 1;  // of all exponents
    int writtenCount = 0;
    int plain = 0;
    for (const std::int64_t e : list) {
      if (e >= 2) {
        written = std::min(written * e, diagnosis::kLargestDegree + 1);
        ++writtenCount;
      } else {
        plain += static_cast<int>(e);
      }
      product = std::min(product * e, diagnosis::kLargestDegree + 1);
    }
    if (writtenCount < 2) continue;
    ways.push_back(Combined(node, letter, product));
    if (plain > 0) ways.push_back(Combined(node, letter, written + plain));
    allMultiplied.emplace_back(letter, product);
    allPlainAdded.emplace_back(letter, written + plain);
  }
  if (allMultiplied.size() > 1) {
    for (const auto* all : {&allMultiplied, &allPlainAdded}) {
      Node combined = node;
      for (const auto& [letter, exponent] : *all) combined = Combined(combined, letter, exponent);
      ways.push_back(std::move(combined));
    }
  }
  return ways;
}

// ---- bases multiplied ----

// A factor as a base and exponent when its base is a number or a bracket.
std::optional<std::pair<Node, std::int64_t>> NumberOrBracketPower(const Node& factor) {
  if (factor.divisor) return std::nullopt;
  const Node& base = factor.kind == NodeKind::Power ? factor.children[0] : factor;
  if (base.kind != NodeKind::Number && base.kind != NodeKind::Group) return std::nullopt;
  return std::pair{base, factor.kind == NodeKind::Power ? factor.exponent : 1};
}

Ways MultipliedBases(const Node& node) {
  if (node.kind != NodeKind::Product) return {};
  Ways ways;
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    const auto first = NumberOrBracketPower(node.children[i]);
    if (!first) continue;
    for (std::size_t j = i + 1; j < node.children.size(); ++j) {
      const auto second = NumberOrBracketPower(node.children[j]);
      if (!second || (first->second < 2 && second->second < 2)) continue;
      std::vector<Node> factors = node.children;
      factors[i] = diagnosis::PowerNode(
          diagnosis::GroupNode(diagnosis::ProductNode({first->first, second->first})),
          first->second + second->second);
      factors.erase(factors.begin() + static_cast<std::ptrdiff_t>(j));
      ways.push_back(diagnosis::ProductNode(std::move(factors)));
    }
  }
  return ways;
}

// ---- exponents added when raising ----

// The factor raised to n with the outer exponent added to each written exponent; a plain
// letter gets n, or n + 1 with `plainAdded`.
Node RaisedByAdding(const Node& factor, std::int64_t n, bool plainAdded) {
  Node raised;
  switch (factor.kind) {
    case NodeKind::Letter: raised = diagnosis::PowerNode(factor, plainAdded ? n + 1 : n); break;
    case NodeKind::Number: raised = diagnosis::PowerNode(factor, n); break;
    case NodeKind::Group: raised = RaisedByAdding(factor.children[0], n, plainAdded); break;
    case NodeKind::Product: {
      std::vector<Node> factors;
      for (const Node& child : factor.children) {
        factors.push_back(RaisedByAdding(child, n, plainAdded));
        factors.back().divisor = child.divisor;
      }
      raised = diagnosis::ProductNode(std::move(factors));
      break;
    }
    case NodeKind::Power:
      if (factor.children[0].kind == NodeKind::Letter) {
        raised = diagnosis::PowerNode(factor.children[0], factor.exponent + n);
        break;
      }
      [[fallthrough]];
    default: raised = diagnosis::PowerNode(diagnosis::GroupNode(factor), n); break;
  }
  return raised;
}

Ways AddedExponents(const Node& node) {
  if (node.kind != NodeKind::Power || node.exponent < 2) return {};
  const Node& base = diagnosis::WithoutBrackets(node.children[0]);
  if (base.kind != NodeKind::Product && !LetterPowerOf(base)) return {};
  if (base.kind == NodeKind::Letter) return {};
  return {RaisedByAdding(base, node.exponent, false), RaisedByAdding(base, node.exponent, true)};
}

// ---- number not raised ----

Ways NumberKept(const Node& node) {
  if (node.kind != NodeKind::Power || node.exponent < 2) return {};
  const Node* base = &diagnosis::WithoutBrackets(node.children[0]);
  bool negative = false;
  if (base->kind == NodeKind::Sum && base->children.size() == 1 && base->children[0].negated) {
    negative = true;
    base = &base->children[0];
  }
  if (base->kind != NodeKind::Product || base->children[0].kind != NodeKind::Number ||
      base->children[0].divisor || base->children[0].number < 2) {
    return {};
  }
  const Node rest =
      diagnosis::ProductNode(std::vector<Node>(base->children.begin() + 1, base->children.end()));
  Node kept = diagnosis::ProductNode(
      {base->children[0], diagnosis::PowerNode(diagnosis::GroupNode(rest), node.exponent)});
  if (!negative) return {kept};
  return {diagnosis::Negated(kept), kept};
}

// ---- exponents divided ----

// The numbers and letter powers above or below the bar of a quotient.
struct QuotientSide {
  std::vector<Node> numbers;
  std::vector<LetterPower> letters;
};

bool Collect(const Node& node, QuotientSide& side) {
  switch (node.kind) {
    case NodeKind::Number: side.numbers.push_back(node); return true;
    case NodeKind::Group: return Collect(node.children[0], side);
    case NodeKind::Product:
      for (const Node& child : node.children) {
        if (child.divisor || !Collect(child, side)) return false;
      }
      return true;
    default: {
      const std::optional<LetterPower> power = LetterPowerOf(node);
      if (power) side.letters.push_back(*power);
      return power.has_value();
    }
  }
}

std::optional<std::int64_t> ExponentOf(const QuotientSide& side, char16_t letter) {
  for (const LetterPower& power : side.letters) {
    if (power.letter == letter) return power.exponent;
  }
  return std::nullopt;
}

// The exponent a letter of both sides gets above (positive) or below (negative) when its
// exponents are divided; nothing where they do not divide.
std::optional<std::int64_t> DividedExponent(std::int64_t above, std::int64_t below) {
  if (above > below && below > 0 && above % below == 0) return above / below;
  if (below > above && above > 0 && below % above == 0) return -(below / above);
  return std::nullopt;
}

Node SideNode(std::vector<Node> factors) {
  if (factors.empty()) return diagnosis::NumberNode(1);
  return diagnosis::GroupNode(diagnosis::ProductNode(std::move(factors)));
}

// The quotient with the letters in `divided` given their divided exponents, every other letter
// cancelled as it should be.
Node QuotientWith(const QuotientSide& above, const QuotientSide& below,
                  const std::map<char16_t, std::int64_t>& divided) {
  std::vector<Node> top = above.numbers;
  std::vector<Node> bottom = below.numbers;
  const auto power = [](char16_t letter, std::int64_t e) {
    return diagnosis::PowerNode(diagnosis::LetterNode(letter), e);
  };
  for (const LetterPower& p : above.letters) {
    const std::optional<std::int64_t> other = ExponentOf(below, p.letter);
    const auto faulty = divided.find(p.letter);
    const std::int64_t e =
        faulty != divided.end() ? faulty->second : p.exponent - other.value_or(0);
    if (e > 0) top.push_back(power(p.letter, e));
    if (e < 0) bottom.push_back(power(p.letter, -e));
  }
  for (const LetterPower& p : below.letters) {
    if (!ExponentOf(above, p.letter)) bottom.push_back(power(p.letter, p.exponent));
  }
  Node denominator = SideNode(std::move(bottom));
  denominator.divisor = true;
  return diagnosis::ProductNode({SideNode(std::move(top)), std::move(denominator)});
}

Ways DividedExponents(const Node& node) {
  if (node.kind != NodeKind::Product) return {};
  QuotientSide above;
  QuotientSide below;
  for (const Node& factor : node.children) {
    if (!Collect(factor, factor.divisor ? below : above)) return {};
  }
  if (below.letters.empty() && below.numbers.empty()) return {};
  std::map<char16_t, std::int64_t> all;
  Ways ways;
  for (const LetterPower& p : above.letters) {
    const std::optional<std::int64_t> other = ExponentOf(below, p.letter);
    const std::optional<std::int64_t> e =
        other ? DividedExponent(p.exponent, *other) : std::nullopt;
    if (!e) continue;
    all[p.letter] = *e;
    ways.push_back(QuotientWith(above, below, {{p.letter, *e}}));
  }
  if (all.size() > 1) ways.push_back(QuotientWith(above, below, all));
  return ways;
}

}  // namespace

bool ExponentsMultiplied(const diagnosis::RuleCheck& check) {
  return Proves(check, MultipliedExponents);
}

bool ExponentsAddedWhenRaising(const diagnosis::RuleCheck& check) {
  return Proves(check, AddedExponents);
}

bool ExponentsDivided(const diagnosis::RuleCheck& check) { return Proves(check, DividedExponents); }

bool NumberNotRaised(const diagnosis::RuleCheck& check) { return Proves(check, NumberKept); }

bool BasesMultiplied(const diagnosis::RuleCheck& check) { return Proves(check, MultipliedBases); }

bool LikePowersAddedWithExponents(const diagnosis::RuleCheck& check) {
  const diagnosis::PolynomialRing& ring = check.ring();
  const auto summands = diagnosis::SummandsOf(check.source(), ring);
  if (!summands) return false;
  const std::vector<diagnosis::LikeGroup> groups = diagnosis::GroupLikeSummands(*summands);
  Polynomial right(ring);
  for (const Polynomial& summand : *summands) right += summand;
  // The coefficients added or multiplied, the exponents added.
  for (const bool multiplied : {false, true}) {
    Polynomial everywhere = right;
    for (const diagnosis::LikeGroup& group : groups) {
      if (group.members.size() < 2 || diagnosis::IsConstant(group.exponents)) continue;
      Polynomial coefficient = Polynomial::Constant(ring, multiplied ? 1 : 0);
      Polynomial sum(ring);
      for (const Polynomial& member : group.members) {
        const Polynomial c = diagnosis::CoefficientOf(member);
        coefficient = multiplied ? coefficient * c : coefficient + c;
        sum += member;
      }
      std::vector<std::uint64_t> exponents = group.exponents;
      for (std::uint64_t& e : exponents) e *= group.members.size();
      const Polynomial faulty = coefficient * diagnosis::MonomialWith(ring, exponents);
      if (check.proves(right - sum + faulty)) return true;
      everywhere = everywhere - sum + faulty;
    }
    if (check.proves(everywhere)) return true;
  }
  return false;
}

}  // namespace kalkora::powers
