// Runs the estimate once per catalogue block and writes the quantities a builder compares.
#include "cli/comparetable.h"

#include <array>

#include "cli/capturedrun.h"
#include "estimate/catalogue.h"

namespace cli {

namespace {

// Sets both the header's columns and the order of cells in a row, since both loops in CompareTable
// walk this array. Each name is also the key looked up in a run's values, so it has to be spelled
// as the report writes it.
constexpr std::array<std::string_view, 8> kQuantities{"BlockCount",  "BlocksWeight",  "BlocksVolume",
                                                      "BlocksPrice", "MortarVolume",  "MortarWeight",
                                                      "TotalWeight", "FoundationLoad"};

}  // namespace

// Copies the text character by character and puts an extra quote before each quote it meets, so
// 5"x becomes "5""x". Text with none of the four special characters returns bare, and empty text
// gives an empty field.
std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CompareTable(const estimate::EstimateInputs& inputs) {
    std::string table = "Brick,Name";
    for (const std::string_view name : kQuantities) table.append(",").append(name);
    table += ",Error\n";
    for (int row = 1; row <= static_cast<int>(estimate::BlockCatalogue.size()); ++row) {
        // A fresh copy for each row, so every block starts from the caller's values and not from
        // those the row before it left.
        estimate::EstimateInputs in = inputs;
        for (const estimate::FieldText& ft : estimate::BrickChoice(row)) {
            switch (ft.field) {
                case estimate::PresetField::BrickLong:
                    in.BrickLong = ft.text;
                    break;
                case estimate::PresetField::BrickWidth:
                    in.BrickWidth = ft.text;
                    break;
                case estimate::PresetField::BrickHeight:
                    in.BrickHeight = ft.text;
                    break;
                case estimate::PresetField::BrickWeight:
                    in.BrickWeight = ft.text;
                    break;
                default:
                    break;  // the price stays the input's, for every block alike
            }
        }
        const CapturedRun run = RunCaptured(in);
        // Rows count from 1 but the array from 0: row 1 takes the name at index 0.
        table +=
            std::to_string(row) + "," + CsvField(estimate::BlockCatalogue[static_cast<std::size_t>(row - 1)].name);
        for (const std::string_view name : kQuantities) {
            // Null when the run has no such number, as after an early failure. The comma is
            // written all the same, which keeps later cells under their headings.
            const std::string* text = run.Value(name);
            table += "," + (text ? CsvField(*text) : std::string());
        }
        table += "," + CsvField(run.error.value_or("")) + "\n";
    }
    return table;
}

}  // namespace cli
