#include "samplers.h"

#include <utility>

namespace kalkora::sampler {

SamplerList AllSamplers() {
  SamplerList samplers;
  // Each topic appends its generators here.
  AddTermsSamplers(samplers);
  AddPolynomialsSamplers(samplers);
  AddPowersSamplers(samplers);
  AddFractionsSamplers(samplers);
  return samplers;
}

std::function<bool(const std::vector<Text>&)> ExactVerdict(std::vector<Text> expected) {
  return [expected = std::move(expected)](const std::vector<Text>& fields) {
    return fields == expected;
  };
}

}  // namespace kalkora::sampler
