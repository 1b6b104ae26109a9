/*
 * Wraps FLINT's multivariate rational polynomials in PolynomialRing and Polynomial, reaching every
 * FLINT function through the table that F returns. A ring owns one FLINT context in lexicographic
 * order. Each polynomial owns a Data block that holds the FLINT polynomial and a pointer to its
 * ring's context, so the ring must outlive every polynomial made in it. Arithmetic works in place
 * on that block, and operations that can fail return nothing when FLINT reports failure. terms()
 * converts FLINT's terms back into decimal coefficient text and exponent lists.
 */
#include "diagnosis/polynomial.h"

#include <cassert>

#include "diagnosis/flint_library.h"

namespace kalkora::diagnosis {
namespace {

// FLINT's functions; Diagnose makes no polynomial when the library could not be loaded.
const FlintFunctions& F() {
  const FlintFunctions* functions = Flint();
  // NDEBUG removes the assert, so in such builds the dereference below depends on callers alone.
  assert(functions != nullptr);
  return *functions;
}

}  // namespace

struct PolynomialRing::Context {
  fmpq_mpoly_ctx_struct ctx;
  // ORD_LEX fixes the order in which terms() reports the terms.
  explicit Context(slong variables) { F().fmpq_mpoly_ctx_init(&ctx, variables, ORD_LEX); }
  ~Context() { F().fmpq_mpoly_ctx_clear(&ctx); }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
};

// With no letters the context still gets one variable, which matches variables().
PolynomialRing::PolynomialRing(TextView letters)
    : context_(std::make_unique<Context>(static_cast<slong>(letters.empty() ? 1 : letters.size()))),
      letters_(letters) {}

PolynomialRing::~PolynomialRing() = default;

int PolynomialRing::variable(char16_t letter) const {
  // For a letter that appears more than once, its first position is its variable.
  const std::size_t index = letters_.find(letter);
  return index == Text::npos ? -1 : static_cast<int>(index);
}

std::size_t PolynomialRing::variables() const { return letters_.empty() ? 1 : letters_.size(); }

// ctx is kept so that the destructor and every operation can reach the context without going
// through the ring.
struct Polynomial::Data {
  fmpq_mpoly_struct poly;
  const fmpq_mpoly_ctx_struct* ctx;
  explicit Data(const fmpq_mpoly_ctx_struct* context) : ctx(context) {
    F().fmpq_mpoly_init(&poly, ctx);
  }
  ~Data() { F().fmpq_mpoly_clear(&poly, ctx); }
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;
};

Polynomial::Polynomial(const PolynomialRing& ring)
    : ring_(&ring), data_(std::make_unique<Data>(&ring.context_->ctx)) {}

Polynomial Polynomial::Constant(const PolynomialRing& ring, std::int64_t value) {
  Polynomial p(ring);
  // value is passed to FLINT as a slong.
  F().fmpq_mpoly_set_si(&p.data_->poly, static_cast<slong>(value), p.data_->ctx);
  return p;
}

Polynomial Polynomial::Letter(const PolynomialRing& ring, char16_t letter) {
  Polynomial p(ring);
  const int variable = ring.variable(letter);
  // A letter the ring lacks leaves the polynomial at zero.
  if (variable >= 0) F().fmpq_mpoly_gen(&p.data_->poly, variable, p.data_->ctx);
  return p;
}

std::optional<Polynomial> Polynomial::Term(const PolynomialRing& ring,
                                           const std::string& coefficient,
                                           const std::vector<std::uint64_t>& exponents) {
  // The exponent count must equal the ring's variable count, or nothing is returned.
  if (exponents.size() != ring.variables()) return std::nullopt;
  fmpq_t c;
  F().fmpq_init(c);
  // fmpq_set_str returns 0 on success and reads text such as "-3" or "5/2" in base 10.
  const bool read = F().fmpq_set_str(c, coefficient.c_str(), 10) == 0;
  std::optional<Polynomial> term;
  if (read) {
    term.emplace(ring);
    std::vector<ulong> exps(exponents.begin(), exponents.end());
    F().fmpq_mpoly_push_term_fmpq_ui(&term->data_->poly, c, exps.data(), term->data_->ctx);
    // push_term appends without ordering, so sorting and combining restore the canonical form that
    // FLINT's other functions expect.
    F().fmpq_mpoly_sort_terms(&term->data_->poly, term->data_->ctx);
    F().fmpq_mpoly_combine_like_terms(&term->data_->poly, term->data_->ctx);
  }
  // c is cleared whether or not the text could be read.
  F().fmpq_clear(c);
  return term;
}

// The copy delegates to the ring constructor for a fresh Data block, then copies the value into
// it.
Polynomial::Polynomial(const Polynomial& other) : Polynomial(*other.ring_) {
  F().fmpq_mpoly_set(&data_->poly, &other.data_->poly, data_->ctx);
}

Polynomial& Polynomial::operator=(const Polynomial& other) {
  if (this != &other) {
    // A new Data block is needed when the rings differ, because the old block points to the wrong
    // context. It is also needed when this object was moved from and data_ is null.
    if (ring_ != other.ring_ || !data_) {
      ring_ = other.ring_;
      data_ = std::make_unique<Data>(&other.ring_->context_->ctx);
    }
    F().fmpq_mpoly_set(&data_->poly, &other.data_->poly, data_->ctx);
  }
  return *this;
}

// A move hands over the Data pointer and leaves the source with a null data_.
Polynomial::Polynomial(Polynomial&& other) noexcept = default;
Polynomial& Polynomial::operator=(Polynomial&& other) noexcept = default;
Polynomial::~Polynomial() = default;

Polynomial& Polynomial::operator+=(const Polynomial& other) {
  // This polynomial is both the output and the first input, and other must belong to the same ring
  // because this context is used.
  F().fmpq_mpoly_add(&data_->poly, &data_->poly, &other.data_->poly, data_->ctx);
  return *this;
}

Polynomial& Polynomial::operator-=(const Polynomial& other) {
  F().fmpq_mpoly_sub(&data_->poly, &data_->poly, &other.data_->poly, data_->ctx);
  return *this;
}

Polynomial& Polynomial::operator*=(const Polynomial& other) {
  F().fmpq_mpoly_mul(&data_->poly, &data_->poly, &other.data_->poly, data_->ctx);
  return *this;
}

Polynomial Polynomial::operator-() const {
  Polynomial negated(*ring_);
  F().fmpq_mpoly_neg(&negated.data_->poly, &data_->poly, data_->ctx);
  return negated;
}

std::optional<Polynomial> Polynomial::power(std::uint64_t n) const {
  Polynomial result(*ring_);
  // pow_ui returns 0 when it cannot build the power, and that becomes nothing.
  if (!F().fmpq_mpoly_pow_ui(&result.data_->poly, &data_->poly, static_cast<ulong>(n), data_->ctx)) {
    return std::nullopt;
  }
  return result;
}

std::optional<Polynomial> Polynomial::dividedExactlyBy(const Polynomial& divisor) const {
  // A zero divisor is refused before FLINT is called.
  if (divisor.isZero()) return std::nullopt;
  Polynomial quotient(*ring_);
  // Over the rationals every nonzero constant divides, so 6x divided by 4x gives 3/2.
  // WholeQuotient filters such results out.
  if (!F().fmpq_mpoly_divides(&quotient.data_->poly, &data_->poly, &divisor.data_->poly, data_->ctx)) {
    return std::nullopt;
  }
  return quotient;
}

std::optional<Polynomial> Polynomial::gcd(const Polynomial& other) const {
  Polynomial result(*ring_);
  if (!F().fmpq_mpoly_gcd(&result.data_->poly, &data_->poly, &other.data_->poly, data_->ctx)) {
    return std::nullopt;
  }
  return result;
}

bool Polynomial::operator==(const Polynomial& other) const {
  return F().fmpq_mpoly_equal(&data_->poly, &other.data_->poly, data_->ctx) != 0;
}

bool Polynomial::isZero() const { return F().fmpq_mpoly_is_zero(&data_->poly, data_->ctx) != 0; }

std::size_t Polynomial::termCount() const {
  return static_cast<std::size_t>(F().fmpq_mpoly_length(&data_->poly, data_->ctx));
}

std::vector<PolynomialTerm> Polynomial::terms() const {
  std::vector<PolynomialTerm> terms;
  const slong count = F().fmpq_mpoly_length(&data_->poly, data_->ctx);
  fmpq_t c;
  F().fmpq_init(c);
  // One exponent buffer, sized to the ring, is reused for every term.
  std::vector<ulong> exps(ring_->variables());
  for (slong i = 0; i < count; ++i) {
    PolynomialTerm term;
    F().fmpq_mpoly_get_term_coeff_fmpq(c, &data_->poly, i, data_->ctx);
    // With a null buffer FLINT allocates the text itself. It is copied into the string and then
    // released with flint_free.
    char* digits = F().fmpq_get_str(nullptr, 10, c);
    term.coefficient = digits;
    F().flint_free(digits);
    // An exponent too large for an unsigned word cannot be read, so every exponent of that term is
    // set to the maximum instead.
    if (F().fmpq_mpoly_term_exp_fits_ui(&data_->poly, i, data_->ctx)) {
      F().fmpq_mpoly_get_term_exp_ui(exps.data(), &data_->poly, i, data_->ctx);
      term.exponents.assign(exps.begin(), exps.end());
    } else {
      term.exponents.assign(exps.size(), UINT64_MAX);  // beyond every bound the caller knows
    }
    terms.push_back(std::move(term));
  }
  F().fmpq_clear(c);
  return terms;
}

}  // namespace kalkora::diagnosis
