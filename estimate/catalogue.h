// The block catalogue and the window and door size presets behind the window's three lists, and the
// rule by which choosing a list item fills fields. Qt-free, so the report tool uses it too.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace estimate {

// Item 0 of each list; it stands for sizes typed by the user and fills nothing.
inline constexpr std::string_view kOwnSizes = "Свои размеры";

struct BlockRow {
    std::string_view name;  // list text
    std::string_view length, width, height, weight, price;
};

// Row i is item i of the block list (rows count from 1; index 0 here is row 1).
inline constexpr std::array<BlockRow, 20> BlockCatalogue{{
    {"600*200*300 (D300)", "600", "200", "300", "11.7", "0"},
    {"600*200*300 (D400)", "600", "200", "300", "15.6", "0"},
    {"600*200*300 (D500)", "600", "200", "300", "19.4", "0"},
    {"600*200*300 (D600)", "600", "200", "300", "23.3", "0"},
    {"600*200*300 (D700)", "600", "200", "300", "27.2", "0"},
    {"600*200*300 (D800)", "600", "200", "300", "31.7", "0"},
    {"600*200*300 (D900)", "600", "200", "300", "35.6", "0"},
    {"600*200*300 (D1000)", "600", "200", "300", "39.6", "0"},
    {"600*200*300 (D1100)", "600", "200", "300", "43.6", "0"},
    {"600*200*300 (D1200)", "600", "200", "300", "47.5", "0"},
    {"600*100*300 (D300)", "600", "100", "300", "5.8", "0"},
    {"600*100*300 (D400)", "600", "100", "300", "7.8", "0"},
    {"600*100*300 (D500)", "600", "100", "300", "9.7", "0"},
    {"600*100*300 (D600)", "600", "100", "300", "11.7", "0"},
    {"600*100*300 (D700)", "600", "100", "300", "13.6", "0"},
    {"600*100*300 (D800)", "600", "100", "300", "15.8", "0"},
    {"600*100*300 (D900)", "600", "100", "300", "17.8", "0"},
    {"600*100*300 (D1000)", "600", "100", "300", "19.8", "0"},
    {"600*100*300 (D1100)", "600", "100", "300", "21.8", "0"},
    {"600*100*300 (D1200)", "600", "100", "300", "23.8", "0"},
}};

struct OpeningPreset {
    std::string_view text;  // list text
    std::string_view width, height;
};

// Window list texts use a decimal comma and the Cyrillic "х"; the written sizes use a point.
inline constexpr std::array<OpeningPreset, 6> WindowPresets{{
    {"1,15 х 1,90 м Одностворчатые", "1.15", "1.90"},
    {"0,85 х 1,15 м Одностворчатые", "0.85", "1.15"},
    {"1,15 х 1,90 м Двустворчатые", "1.15", "1.90"},
    {"1,30 х 2,20 м Двустворчатые", "1.30", "2.20"},
    {"1,50 х 1,90 м Двустворчатые", "1.50", "1.90"},
    {"2,40 х 2,10 м Трехстворчатые", "2.40", "2.10"},
}};

// Door list texts use a point and the Latin "x".
inline constexpr std::array<OpeningPreset, 3> DoorPresets{{
    {"0.6 x 2", "0.6", "2"},
    {"0.7 x 2", "0.7", "2"},
    {"0.8 x 2", "0.8", "2"},
}};

// The fields a list choice writes, named as in the window.
enum class PresetField {
    BrickLong,
    BrickWidth,
    BrickHeight,
    BrickWeight,
    BrickPrice,
    WindowWidth,
    WindowHeight,
    DoorHeight,
    DoorWidth,
};

struct FieldText {
    PresetField field;
    std::string_view text;
    bool operator==(const FieldText&) const = default;
};

// What choosing list item `index` writes, in the order it is written. Item 0 ("Свои размеры"), no
// selection (negative) and an index past the table write nothing.
std::vector<FieldText> BrickChoice(int index);
std::vector<FieldText> WindowChoice(int index);
std::vector<FieldText> DoorChoice(int index);

}  // namespace estimate
