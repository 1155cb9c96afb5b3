// What a choice in the block, window or door list writes into the fields.
#include "estimate/catalogue.h"

namespace estimate {

namespace {

template <typename Table>
const typename Table::value_type* Row(const Table& table, int index) {
    if (index < 1 || index > static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(index - 1)];
}

}  // namespace

std::vector<FieldText> BrickChoice(int index) {
    const BlockRow* row = Row(BlockCatalogue, index);
    if (!row) return {};
    return {{PresetField::BrickLong, row->length},
            {PresetField::BrickWidth, row->width},
            {PresetField::BrickHeight, row->height},
            {PresetField::BrickWeight, row->weight},
            {PresetField::BrickPrice, row->price}};
}

std::vector<FieldText> WindowChoice(int index) {
    const OpeningPreset* row = Row(WindowPresets, index);
    if (!row) return {};
    return {{PresetField::WindowWidth, row->width}, {PresetField::WindowHeight, row->height}};
}

// The height goes first for doors.
std::vector<FieldText> DoorChoice(int index) {
    const OpeningPreset* row = Row(DoorPresets, index);
    if (!row) return {};
    return {{PresetField::DoorHeight, row->height}, {PresetField::DoorWidth, row->width}};
}

}  // namespace estimate
