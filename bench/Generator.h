/*
 * Produces repeatable random values: one mt19937 with the fixed seed 12345 serves every method, so
 * the same sequence of calls gives the same output, and changing the order of calls changes all
 * later results.
 */
#pragma once

// Deterministic names and sentences for the generated benchmark records.

#include <iterator>
#include <random>
#include <string>

namespace Bench {

class Generator {
public:
    // Both bounds are inclusive.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_Random); }

    std::string Sentence(int words)
    {
        static const char* const Words[] = {
            "welcome", "traveller", "the",   "road",  "north",  "is",    "dangerous", "bring", "three", "wolf",
            "pelts",   "and",       "gold",  "old",   "mine",   "beware", "dark",     "goblin", "guards", "its",
            "hoard",   "with",      "rusty", "blades", "sharp", "teeth", "never",     "trust", "a",      "troll"};
        std::string text;
        for (int i = 0; i < words; ++i) {
            // A space goes before every word but the first; zero words give an empty string.
            text += i ? " " : "";
            text += Words[Between(0, static_cast<int>(std::size(Words)) - 1)];
        }
        return text;
    }

    // For example "item_417"; with only 1 to 9999 as numbers, names can repeat.
    std::string Name(const char* kind) { return std::string(kind) + "_" + std::to_string(Between(1, 9999)); }

private:
    std::mt19937 m_Random{12345};
};

}  // namespace Bench
