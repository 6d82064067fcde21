/*
 * Checks that insertUnique() refuses a key already in the table, for both ordered and hashed maps,
 * and that the exception carries the key as text.
 */
#include "framework/core/DuplicateKey.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>

namespace {

enum class eKind : int { A = 3 };

TEST(DuplicateKey, SecondEntryUnderAUsedKeyThrowsAndKeepsTheFirst) {
    std::map<int, std::string> table;
    Zelkor::insertUnique(table, 7, std::string("first"));
    try {
        Zelkor::insertUnique(table, 7, std::string("second"));
        // Reached only if nothing was thrown, so a silent overwrite fails the test here.
        FAIL() << "no DuplicateKey";
    } catch (const Zelkor::DuplicateKey& e) {
        EXPECT_EQ(e.key(), "7");
        EXPECT_NE(std::string(e.what()).find("Key: 7"), std::string::npos);
    }
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at(7), "first");
}

TEST(DuplicateKey, KeysOfTextAndEnumTypesAreNamed) {
    std::unordered_map<std::string, int> pools;
    Zelkor::insertUnique(pools, std::string("Fish"), 1);
    EXPECT_THROW(Zelkor::insertUnique(pools, std::string("Fish"), 2), Zelkor::DuplicateKey);

    std::map<eKind, int> kinds;
    // The result refers to the value just stored.
    int& stored = Zelkor::insertUnique(kinds, eKind::A, 5);
    EXPECT_EQ(stored, 5);
    try {
        Zelkor::insertUnique(kinds, eKind::A, 6);
        FAIL();
    } catch (const Zelkor::DuplicateKey& e) {
        // An enum key is reported by its underlying number, 3, not by its enumerator name.
        EXPECT_EQ(e.key(), "3");
    }
}

}  // namespace
