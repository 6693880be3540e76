#pragma once
#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace enginetests {

// Deterministic mutants of a sample input for tests of readers that must never fail hard: each is the
// sample with a few bytes changed, a stretch cut or repeated, or one of the given troublesome tokens put in.
class Mutants {
public:
    Mutants(std::string sample, std::vector<std::string> tokens, unsigned seed)
        : sample_(std::move(sample)), tokens_(std::move(tokens)), random_(seed) {}

    // The next mutant.
    std::string Next() {
        std::string text = sample_;
        const int edits = 1 + int(Pick(3));
        for (int i = 0; i < edits && !text.empty(); ++i) {
            const size_t at = Pick(text.size());
            switch (Pick(tokens_.empty() ? 4 : 5)) {
                case 0: text[at] = char(Pick(256)); break;
                case 1: text.erase(at, 1 + Pick(16)); break;
                case 2: text.insert(at, text.substr(at, 1 + Pick(32))); break;
                case 3: text.resize(at); break;
                default: text.insert(at, tokens_[Pick(tokens_.size())]); break;
            }
        }
        return text;
    }

private:
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    std::string sample_;
    std::vector<std::string> tokens_;
    std::mt19937 random_;
};

}  // namespace enginetests
