#pragma once
// Row and table types shared by the table tests.

#include <optional>
#include <string>
#include <vector>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"

namespace table_test {

// id, value.
class IntRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override {
        TableRow::parse(cells, i);
        value = toInt(cells, i);
    }
    int32_t value = -1;
};

// id, text with line breaks.
class TextRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override {
        TableRow::parse(cells, i);
        text = toString(cells, i, true);
        plain = cells.size() > 2 ? toString(cells, i) : std::string();
    }
    std::string text;
    std::string plain;
};

// id, speed float, active bool.
class MixedRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override {
        TableRow::parse(cells, i);
        speed = toFloat(cells, i);
        active = toBool(cells, i);
    }
    float speed = -1.0f;
    bool active = false;
};

// id, a comma list of ints, a semicolon list of texts.
class ListRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override {
        TableRow::parse(cells, i);
        numbers = toList<int32_t>(cells, ',', i);
        if (cells.size() > 2) words = toList<std::string>(cells, ';', i);
        if (cells.size() > 3) flags = toList<bool>(cells, ',', i);
        if (cells.size() > 4) ratios = toList<float>(cells, ',', i);
    }
    std::optional<std::vector<int32_t>> numbers;
    std::optional<std::vector<std::string>> words;
    std::optional<std::vector<bool>> flags;
    std::optional<std::vector<float>> ratios;
};

// A table that counts its loadDone calls.
template <class T>
class CountingTable : public Zelkor::Table<T> {
public:
    int loadDoneCalls = 0;

protected:
    void loadDone() override { ++loadDoneCalls; }
};

class IntTable : public CountingTable<IntRow> {};
class MixedTable : public CountingTable<MixedRow> {};

// A base row and a row type that a Table<IntRow> never holds.
class OtherRow : public Zelkor::TableRow {};

// The key pair of the enciphered fixtures (made with the openssl command line).
inline constexpr const char* kKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
inline constexpr const char* kIv = "8ODQwLCgkIBwYFBAMCAQAA==";
// "5\t7.5\t1", "2\t-3\t0", "9\t0.25\t1" enciphered with that key pair.
inline constexpr const char* kLine5 = "5CyF2s1uCMbBvX9Z/eIPPA==";
inline constexpr const char* kLine2 = "fvusNswsitXTV2ZWOSkDYg==";
inline constexpr const char* kLine9 = "5t/ZCPs5zZKPq/vw/pnOQg==";

}  // namespace table_test
